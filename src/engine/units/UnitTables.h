#pragma once
// The vocabulary's data: the catalogue units' amounts in SI, the symbols a command line takes for them, and the
// units added beside them. Read by the lookup, which builds the units from them once.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/numeric/Definitions.h"
#include "engine/units/Quantity.h"

namespace Vocabulary::Tables {

// Standard gas volumes as amounts of substance (ideal gas, mol in one cubic metre at the reference state). The
// reference states are the units' own definitions: 0 degC and 15 degC at 1 atm; 60 degF at 14.696 psia for scf.
constexpr long double MolPerM3(long double pascals, long double kelvins) {
    return pascals / (Definitions::Extended::kGasConstant * kelvins);
}
inline constexpr long double kMolPerNm3 =
    MolPerM3(Definitions::Extended::kAtm, Definitions::Extended::kKelvinAtZeroCelsius);
inline constexpr long double kMolPerSm3 =
    MolPerM3(Definitions::Extended::kAtm, Definitions::Extended::kKelvinAtZeroCelsius + 15);
inline constexpr long double kMolPerScf = [] {
    using namespace Definitions::Extended;
    return MolPerM3(14.696L * kPoundForce / (kInch * kInch), (60 + kRankineAtZeroFahrenheit) * kKelvinPerRankine) *
           kFoot * kFoot * kFoot;
}();

// SI units in one of a property's catalogue units (temperatures: kelvins in one degree); std::out_of_range for a
// position the property does not have.
long double CatalogueSi(std::int16_t property, std::int16_t unit);
// Kelvins at the zero of a temperature scale of the catalogue; 0 for every other unit.
long double CatalogueOffset(std::int16_t property, std::int16_t unit);

// A symbol a command line takes for a catalogue unit (psi, bar, cP, gpm ...), naming the unit by its display name:
// a symbol adds a way to write a unit, never a unit or a factor.
struct Symbol {
    const char* symbol;
    Quantity quantity;
    const char* unit;
};
std::span<const Symbol> Symbols();

// An added unit: names (display name first), quantity, and either the catalogue unit it is a multiple of or, for a
// new quantity, SI units in one. `prefixed`: letter case names another unit (mW is not MW).
struct Added {
    std::vector<std::string> names;
    Quantity quantity;
    const char* base;    // catalogue display name, or nullptr
    long double amount;  // base units in one, or SI units in one when there is no base
    bool prefixed = false;
    bool gauge = false;
};
const std::vector<Added>& AddedUnits();

}  // namespace Vocabulary::Tables
