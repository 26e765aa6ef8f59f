/*
 * Keeps one row per shown quantity, holding its key, its vocabulary quantity and four unit names.
 * Each lookup indexes that table by the Shown value's number, so the rows must stay in the order
 * of Shown.
 */
#include "engine/if97/StateUnits.h"

namespace IF97 {
namespace {
using Vocabulary::Quantity;

struct Row {
    const char* key;
    Quantity quantity;
    std::array<const char*, 4> units;  // SI, then the page's English, SI and Metric
};
// clang-format off
constexpr std::array<Row, kShown.size()> kRows{{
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

const Row& RowOf(Shown q) { return kRows[static_cast<std::size_t>(q)]; }
}  // namespace

const char* ShownKey(Shown q) { return RowOf(q).key; }

Vocabulary::Quantity QuantityOf(Shown q) { return RowOf(q).quantity; }

// Gives "" for no slash or for two slashes. For example, "kJ/kg-K" gives "kg-K/kJ", and "Pa.s"
// gives "".
std::string ReciprocalName(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos || name.find('/', slash + 1) != std::string_view::npos) return "";
    const std::string_view over = name.substr(0, slash), under = name.substr(slash + 1);
    // A leading or trailing slash, as "/kg", leaves one side empty and gives "".
    if (over.empty() || under.empty()) return "";
    return std::string(under) + "/" + std::string(over);
}

std::optional<Shown> Follows(Shown q) {
    switch (q) {
        // u takes h's unit, and cp and cv take s's. Their rows hold the same unit names, so the
        // unit follows without a conversion of its own.
        case Shown::u: return Shown::h;
        case Shown::cp:
        case Shown::cv: return Shown::s;
        default: return std::nullopt;
    }
}

const char* UnitOf(Shown q, std::optional<System> system) {
    // Index 0 is SI, and a system counts from index 1 on. English reads index 1, Si index 2 and
    // Metric index 3, so p in Metric gives "kg/cm2".
    return RowOf(q).units[system ? static_cast<std::size_t>(*system) + 1 : 0];
}

}  // namespace IF97
