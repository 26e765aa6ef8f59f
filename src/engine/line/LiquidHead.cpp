#include "engine/line/LiquidHead.h"

#include "engine/numeric/Definitions.h"
#include "engine/numeric/NameText.h"
#include "engine/units/Vocabulary.h"

namespace Line {

namespace {
// `text` without its last word when that word is `word` (letter case ignored), else none.
std::optional<std::string_view> WithoutLastWord(std::string_view text, std::string_view word) {
    const std::size_t blank = text.find_last_of(" \t");
    if (blank == std::string_view::npos || zel::Lower(text.substr(blank + 1)) != word) return std::nullopt;
    return zel::Trim(text.substr(0, blank));
}
}  // namespace

std::optional<LiquidHeadUnit> FindLiquidHead(std::string_view name) {
    const auto length = WithoutLastWord(zel::Trim(name), "liquid");
    if (!length) return std::nullopt;
    // The length unit before it (and an "of"), as typed: its letter case may matter, Mm is not mm.
    const std::string_view unitName = WithoutLastWord(*length, "of").value_or(*length);
    const Vocabulary::Unit* unit = Vocabulary::Find(unitName, Vocabulary::Quantity::Length);
    if (!unit) return std::nullopt;
    return LiquidHeadUnit{std::string(unitName) + " liquid", static_cast<double>(unit->si)};
}

double HeadOf(double psi, double densityLbPerFt3, const LiquidHeadUnit& unit) {
    // rho (lb/ft3) times a foot is rho/144 psi at standard gravity.
    return psi * 144 / densityLbPerFt3 * Definitions::kFoot / unit.metres;
}

}  // namespace Line
