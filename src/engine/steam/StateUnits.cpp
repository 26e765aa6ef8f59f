/*
 * Each StateQuantity's key, vocabulary quantity and four unit names come from one table indexed by
 * the enum's value, so the table's rows must stay in StateQuantity's order. ShownUnitName chooses
 * a name by priority: the one asked, then the followed quantity's, then the system's column.
 * FindStateUnit turns a typed name into vocabulary units. Specific volume has no quantity of its
 * own, so its name is turned over and looked up as a density. FromSi and ToSi then convert through
 * that reciprocal.
 */
#include "engine/steam/StateUnits.h"

#include <cmath>

#include "engine/numeric/NameText.h"

namespace Steam {
namespace {
using Vocabulary::Quantity;

// Column 0 of units is SI; columns 1 to 3 are a UnitSystem's value plus one, which UnitOf relies
// on.
struct Row {
    const char* key;
    Quantity quantity;
    std::array<const char*, 4> units;  // SI, then the page's English, SI and Metric
};
// Named apart from the Steam page's kRows: the engine is compiled a batch of files at a time.
// clang-format off
constexpr std::array<Row, kStateQuantities.size()> kQuantityRows{{
    {"T",   Quantity::Temp,           {"K",       "F",          "C",       "C"}},
    {"p",   Quantity::Pressure,       {"MPa",     "psia",       "kPa",     "kg/cm2"}},
    {"h",   Quantity::SpEnergy,       {"kJ/kg",   "Btu/lb",     "kJ/kg",   "kcal/kg"}},
    {"s",   Quantity::SpEnergyPerDeg, {"kJ/kg-K", "Btu/lb-F",   "kJ/kg-K", "kcal/kg-C"}},
    {"u",   Quantity::SpEnergy,       {"kJ/kg",   "Btu/lb",     "kJ/kg",   "kcal/kg"}},
    {"v",   Quantity::Density,        {"m3/kg",   "ft3/lb",     "m3/kg",   "m3/kg"}},
    {"rho", Quantity::Density,        {"kg/m3",   "lb/ft3",     "kg/m3",   "kg/m3"}},
    {"cp",  Quantity::SpEnergyPerDeg, {"kJ/kg-K", "Btu/lb-F",   "kJ/kg-K", "kcal/kg-C"}},
    {"cv",  Quantity::SpEnergyPerDeg, {"kJ/kg-K", "Btu/lb-F",   "kJ/kg-K", "kcal/kg-C"}},
    {"w",   Quantity::Velocity,       {"m/s",     "ft/s",       "m/s",     "m/s"}},
    {"mu",  Quantity::AbsVisc,        {"Pa.s",    "cP",         "mPa.s",   "cP"}},
    {"k",   Quantity::ThCond,         {"W/m-K",   "Btu/h-ft-F", "W/m-K",   "kcal/h-m-C"}},
}};
// clang-format on

const Row& RowOf(StateQuantity q) { return kQuantityRows[static_cast<std::size_t>(q)]; }
}  // namespace

const char* QuantityKey(StateQuantity q) { return RowOf(q).key; }

Vocabulary::Quantity QuantityOf(StateQuantity q) { return RowOf(q).quantity; }

// Only a name with exactly one slash and text on both sides turns over: "ft3/lb" splits at 3 into
// "ft3" and "lb" and gives "lb/ft3". "kg", "/kg" and "a/b/c" all give "".
std::string ReciprocalName(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos || name.find('/', slash + 1) != std::string_view::npos) return "";
    const std::string_view over = name.substr(0, slash), under = name.substr(slash + 1);
    if (over.empty() || under.empty()) return "";
    return std::string(under) + "/" + std::string(over);
}

// u takes h's unit, and cp and cv take s's, because each shares its vocabulary quantity (see
// kQuantityRows).
std::optional<StateQuantity> Follows(StateQuantity q) {
    switch (q) {
        case StateQuantity::u: return StateQuantity::h;
        case StateQuantity::cp:
        case StateQuantity::cv: return StateQuantity::s;
        default: return std::nullopt;
    }
}

// No system picks column 0 (SI). UnitSystem::Metric (2) picks column 3, so p gives "kg/cm2".
const char* UnitOf(StateQuantity q, std::optional<UnitSystem> system) {
    return RowOf(q).units[system ? static_cast<std::size_t>(*system) + 1 : 0];
}

// For example, cp with nothing asked for it but "kcal/kg-C" asked for s shows "kcal/kg-C". An
// asked name wins over the system even when the system is given.
std::string ShownUnitName(StateQuantity q, const AskedUnits& asked, std::optional<UnitSystem> system) {
    auto of = [&](StateQuantity x) -> const std::string& { return asked[static_cast<std::size_t>(x)]; };
    if (!of(q).empty()) return of(q);
    if (const auto followed = Follows(q); followed && !of(*followed).empty()) return of(*followed);
    return UnitOf(q, system);
}

// u is read from the point rather than its state. The other quantities come from the state.
double ValueOf(const IF97::Point& point, StateQuantity q) {
    const IF97::State& st = point.state;
    switch (q) {
        case StateQuantity::T: return st.T;
        case StateQuantity::p: return st.p;
        case StateQuantity::h: return st.h;
        case StateQuantity::s: return st.s;
        case StateQuantity::u: return point.u;
        case StateQuantity::v: return st.v;
        case StateQuantity::rho: return st.rho;
        case StateQuantity::cp: return st.cp;
        case StateQuantity::cv: return st.cv;
        case StateQuantity::w: return st.w;
        case StateQuantity::mu: return st.mu;
        case StateQuantity::k: return st.k;
    }
    // Reached only for a value outside the enum's twelve members; NaN marks it as no value.
    return std::nan("");
}

// The name is trimmed before lookup. For v, the SI name "m3/kg" is turned into "kg/m3" and found
// among the density units, and the typed name is turned the same way. Only the non-reciprocal path
// takes the vocabulary's own error text.
StateUnit FindStateUnit(StateQuantity q, const std::string& name) {
    StateUnit u;
    u.name = std::string(zel::Trim(name));
    u.reciprocal = IsReciprocal(q);
    const std::string si = u.reciprocal ? ReciprocalName(UnitOf(q)) : UnitOf(q);
    u.si = Vocabulary::Find(si, QuantityOf(q));
    if (!u.reciprocal) {
        const Vocabulary::Lookup found = Vocabulary::Require(u.name, QuantityOf(q));
        u.unit = found.unit;
        u.error = found.error;
    } else {
        const std::string density = ReciprocalName(u.name);
        u.unit = density.empty() ? nullptr : Vocabulary::Find(density, QuantityOf(q));
        // A name that does not turn over, or whose turned form is no density unit, ends here with
        // the message below.
        if (!u.unit)
            u.error = "'" + u.name + "' is not a unit of specific volume (a volume per mass: m3/kg, ft3/lb, cm3/g ...)";
    }
    return u;
}

// Units are compared by pointer, so the same vocabulary entry skips conversion. A reciprocal value
// is inverted into a density, converted and inverted back: 0.001 m3/kg becomes 1000 kg/m3 before
// conversion.
double StateUnit::FromSi(double v) const {
    if (unit == si) return v;
    return reciprocal ? 1 / Vocabulary::Convert(1 / v, *si, *unit, options).value
                      : Vocabulary::Convert(v, *si, *unit, options).value;
}

double StateUnit::ToSi(double v, std::string& why) const {
    if (unit == si) return v;
    const Vocabulary::Result r =
        reciprocal ? Vocabulary::Convert(1 / v, *unit, *si, options) : Vocabulary::Convert(v, *unit, *si, options);
    // On a refused conversion, `why` names the typed value and unit, and the result is NaN rather
    // than a partial value.
    if (!r.error.empty()) {
        why = Vocabulary::ExactText(v) + " " + name + " is " + r.error;
        return std::nan("");
    }
    return reciprocal ? 1 / r.value : r.value;
}

}  // namespace Steam
