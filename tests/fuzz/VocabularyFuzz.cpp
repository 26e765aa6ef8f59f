// The unit vocabulary's names: any two texts and a number. A name found is a unit of the quantity asked for; a
// suggestion is a name of that quantity; a refusal says why; a conversion either refuses,
// traps, or gives a value that converts back; a temperature answered is never below absolute zero.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/units/UConCalcs.h"
#include "engine/units/Vocabulary.h"

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}

std::string_view Field(std::string_view& rest) {
    const std::size_t bar = rest.find('|');
    const std::string_view field = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    return field;
}
}  // namespace

// Input: from|to|value (a value that is not a number converts 1).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Names as long as a unit's: a longer one only costs the suggestion's edit distances, which are no finding.
    const std::string from(Field(rest).substr(0, 40)), to(Field(rest).substr(0, 40)), valueText(Field(rest));
    char* end = nullptr;
    double value = std::strtod(valueText.c_str(), &end);
    if (!std::isfinite(value) || end == valueText.c_str()) value = 1;

    for (std::int16_t i = -1; i < Vocabulary::kQuantityCount; ++i) {
        const std::optional<Vocabulary::Quantity> q = Vocabulary::QuantityAt(i);
        const Vocabulary::Unit* u = Vocabulary::Find(from, q);
        if (u && q) Check(u->quantity == *q);
    }
    // A suggestion weighs every name, so one quantity a run (the fuzzer's speed), chosen by the input's length.
    const auto q = Vocabulary::QuantityAt(
        static_cast<std::int16_t>(static_cast<int>(size % (Vocabulary::kQuantityCount + 1)) - 1));
    const std::string suggestion = Vocabulary::Suggest(from, q);
    if (!suggestion.empty()) Check(Vocabulary::Find(suggestion, q) != nullptr);
    const Vocabulary::Unit* a = Vocabulary::Find(from);
    if (!a) return 0;
    const Vocabulary::Lookup b = Vocabulary::Require(to, a->quantity);
    Check((b.unit != nullptr) == b.error.empty());
    if (b.unit) Check(b.unit->quantity == a->quantity);
    if (!b.unit) return 0;
    for (bool exact : {false, true}) {
        const Vocabulary::Result r = Vocabulary::Convert(value, *a, *b.unit, {exact});
        if (!r.error.empty() || r.trapped || !std::isfinite(r.value)) continue;
        if (a->quantity == Vocabulary::Quantity::Temp)
            Check(Vocabulary::Impossible(r.value, *b.unit).empty() || r.value == 0);
        if (!exact) continue;
        // Exactly there and back: the value again, where neither way lost it under the double range.
        const Vocabulary::Result back = Vocabulary::Convert(r.value, *b.unit, *a, {true});
        if (a->gauge || b.unit->gauge || std::fabs(value) < 1e-280 || std::fabs(r.value) < 1e-280) continue;
        Check(back.error.empty() && std::fabs(back.value - value) <= 1e-9 * std::fabs(value) + 1e-9);
    }
    return 0;
}
