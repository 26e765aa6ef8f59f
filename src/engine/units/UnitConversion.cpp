// Converting a value between two units of a quantity: by the catalogue's tables as the Units page does, or exactly
// by the definitions; gauge pressures by the atmosphere given.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NameText.h"
#include "engine/units/UConGUI.h"
#include "engine/units/Vocabulary.h"

namespace Vocabulary {

std::string Impossible(double value, const Unit& unit) {
    // A hair below zero is absolute zero typed in another scale (-459.67 F), not an impossible temperature.
    if (unit.quantity == Quantity::Temp && value * unit.si + unit.offset < -1e-9L)
        return "a temperature below absolute zero (under 0 K)";
    return "";
}

Result Convert(double value, const Unit& from, const Unit& to, const Options& options) {
    Result r;
    if (from.quantity != to.quantity) {
        r.error = "'" + from.name() + "' is a unit of " + QuantityName(from.quantity) + ", '" + to.name() +
                  "' of " + QuantityName(to.quantity);
        return r;
    }
    r.error = Impossible(value, from);
    if (!r.error.empty()) return r;
    const bool gauge = from.gauge || to.gauge;
    constexpr const char* vacuum = "a pressure below vacuum (an absolute pressure under 0)";
    constexpr std::int16_t kAtmospheres = 2;  // the pressure table's unit of the atmosphere
    using Definitions::Extended::kAtm;
    if (!options.exact) {
        const std::int16_t p = Index(from.quantity);
        const std::int16_t fromBase = from.catalogueUnit >= 0 ? from.catalogueUnit : from.base;
        const std::int16_t toBase = to.catalogueUnit >= 0 ? to.catalogueUnit : to.base;
        if (fromBase >= 0 && toBase >= 0) {
            // The catalogue's table between the two catalogue units, as the Units page converts; an error the
            // table trapped (and logged) leaves no value, as on the page.
            auto table = [&](double v, std::int16_t a, std::int16_t b) {
                double out = 0;
                if (!UConGUI::GetUCFinalValue(p, UConCalcs::UnitsName(p, a), v, UConCalcs::UnitsName(p, b), out))
                    r.trapped = true;
                return out;
            };
            const bool done = zel::GuardVoid("Vocabulary : Convert ", [&] {
                double v = zel::Mul(value, from.multiple);
                if (from.gauge != to.gauge) {
                    // The atmosphere in the gauge side's unit by the table from atmospheres (14.696 psi in one).
                    const double atm = options.atmospherePa / kAtm;
                    if (from.gauge) v = zel::Add(v, table(atm, kAtmospheres, fromBase));
                    if (v < 0) {
                        r.error = vacuum;
                        return;
                    }
                    v = table(v, fromBase, toBase);
                    if (to.gauge) v = zel::Sub(v, table(atm, kAtmospheres, toBase));
                    // A sum of table figures: twelve digits, not the last bits of the sum.
                    v = std::strtod(ExactText(v, 12).c_str(), nullptr);
                } else {
                    if (from.gauge && zel::Add(v, table(options.atmospherePa / kAtm, kAtmospheres, fromBase)) < 0) {
                        r.error = vacuum;
                        return;
                    }
                    v = table(v, fromBase, toBase);  // gauge to gauge: the atmosphere cancels
                }
                r.value = zel::Div(v, to.multiple);
            });
            if (!done) r.trapped = true;
            if (r.trapped) r.value = 0;
            return r;
        }
    }
    long double si = value * from.si + from.offset;
    if (from.gauge) si += options.atmospherePa;
    if (gauge && si < 0) {
        r.error = vacuum;
        return r;
    }
    if (to.gauge) si -= options.atmospherePa;
    r.value = static_cast<double>((si - to.offset) / to.si);
    return r;
}

std::string ExactText(double value, int digits) {
    std::array<char, 64> buf{};
    const auto res = digits > 0 ? std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general,
                                                std::min(digits, 17))
                                : std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

std::optional<double> PressureInPascals(std::string_view text) {
    text = zel::Trim(text);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    const std::string_view unit = zel::Trim(text.substr(static_cast<std::size_t>(res.ptr - text.data())));
    const Unit* u = unit.empty() ? nullptr : Find(unit, Quantity::Pressure);
    if (!u || u->gauge) return std::nullopt;
    const auto pa = static_cast<double>(v * u->si);
    if (!std::isfinite(pa)) return std::nullopt;  // 1e308 MPa is no atmosphere
    return pa;
}

}  // namespace Vocabulary
