// Converting a value between two units of a quantity: by the catalogue's tables as the Units page does, or exactly
// by the definitions; gauge pressures by the atmosphere given.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NameText.h"
#include "engine/numeric/Power.h"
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
    // Only a pair of the catalogue's own units goes by its table, as the Units page converts; any other unit by its
    // definition, so that no added unit carries a table's rounding (1 kg/m-s is 1000 cP, not 1000.08). An error
    // trapped (and logged) on the way leaves no value, as on the page.
    if (!options.exact && from.catalogueUnit >= 0 && to.catalogueUnit >= 0) {
        const std::int16_t p = Index(from.quantity);
        const bool done = zel::GuardVoid("Vocabulary : Convert ", [&] {
            if (!UConGUI::GetUCFinalValue(p, UConCalcs::UnitsName(p, from.catalogueUnit), value,
                                          UConCalcs::UnitsName(p, to.catalogueUnit), r.value))
                r.trapped = true;
        });
        if (!done || r.trapped) r = Result{0, "", true};
        return r;
    }
    long double si = value * from.si + from.offset;
    if (from.gauge) si += options.atmospherePa;
    if ((from.gauge || to.gauge) && si < 0) {
        r.error = "a pressure below vacuum (an absolute pressure under 0)";
        return r;
    }
    const long double larger = std::max(std::fabs(si), static_cast<long double>(options.atmospherePa));
    if (to.gauge) si -= options.atmospherePa;
    r.value = static_cast<double>((si - to.offset) / to.si);
    if (from.gauge != to.gauge && std::isfinite(r.value)) {
        // Near the atmosphere the difference keeps only the sum's digits: those past its 17th are noise (760 mmHg
        // is 1.44354E-05 kPag, not 1.44353999999893E-05).
        const long double step = zel::Power(10.0L, std::ceil(std::log10(larger * 1e-17L / to.si)));
        r.value = static_cast<double>(std::round(static_cast<long double>(r.value) / step) * step);
    }
    if (options.exact) return r;  // out of range: the face says so
    // By default a result beyond the double range (1e306 MW in W) is the overflow the engine traps, as the tables'.
    if (!zel::GuardVoid("Vocabulary : Convert ", [&] { zel::Checked(r.value); })) r = Result{0, "", true};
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
