/*
 * Names quantities, gives their SI unit names and notes, and finds quantities by name. Catalogue
 * properties take their names from UConCalcs::GetPropertyName, while the three added quantities
 * are named here. QuantityNamed and RequireQuantity compare against these names without regard to
 * letter case.
 */
#include "engine/units/Quantity.h"

#include <vector>

#include "engine/numeric/NameText.h"

namespace Vocabulary {

// The added quantities are named here; every catalogue property falls to the default and takes the
// catalogue's name for its index.
std::string QuantityName(Quantity quantity) {
    switch (quantity) {
        case Quantity::MassFlow: return "Mass Flow";
        case Quantity::Velocity: return "Velocity";
        case Quantity::GasFlow: return "Standard Gas Flow";
        default: return UConCalcs::GetPropertyName(Index(quantity));
    }
}

// Scans kQuantities in order and returns the first quantity whose name matches, ignoring case.
std::optional<Quantity> QuantityNamed(std::string_view name) {
    for (Quantity q : kQuantities)
        if (zel::SameUpper(QuantityName(q), name)) return q;
    return std::nullopt;
}

std::string SiUnitName(Quantity quantity) {
    switch (quantity) {
        case Quantity::Length: return "m";
        case Quantity::Area: return "m2";
        case Quantity::Volume: return "m3";
        case Quantity::Mass: return "kg";
        case Quantity::Density: return "kg/m3";
        case Quantity::Pressure: return "Pa";
        case Quantity::Temp: return "K";
        case Quantity::FlowRate: return "m3/s";
        case Quantity::KinVisc: return "m2/s";
        case Quantity::AbsVisc: return "Pa.s";
        case Quantity::Energy: return "J";
        case Quantity::Power: return "W";
        case Quantity::SpEnergy: return "J/kg";
        case Quantity::SpEnergyPerDeg: return "J/kg-K";
        case Quantity::HeatFlux: return "W/m2";
        case Quantity::HTCoeff: return "W/m2-K";
        case Quantity::ThCond: return "W/m-K";
        case Quantity::MassFlow: return "kg/s";
        case Quantity::Velocity: return "m/s";
        case Quantity::GasFlow: return "mol/s";
    }
    // Every enumerator returns above, so this empty text is only for a value outside them.
    return "";
}

std::string QuantityNote(Quantity quantity) {
    if (quantity == Quantity::GasFlow)
        return "Standard gas volumes as amounts of an ideal gas: Nm3 at 0 \u00b0C and 1 atm, Sm3 at 15 \u00b0C "
               "and 1 atm, scf (scfm, scfh, scfd, MMscfd) at 60 \u00b0F and 14.696 psia.";
    return "";
}

// On a miss, builds the error from the nearest name as a suggestion and then every quantity name
// joined by ", " in kQuantities order. error is left untouched when the name is found.
std::optional<Quantity> RequireQuantity(const std::string& name, std::string& error) {
    if (const auto q = QuantityNamed(name)) return q;
    std::vector<std::string> names;
    for (Quantity q : kQuantities) names.push_back(QuantityName(q));
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    error = "unknown property '" + name + "'" + zel::DidYouMean(zel::Nearest(names, name)) + "; accepted: " + all;
    return std::nullopt;
}

}  // namespace Vocabulary
