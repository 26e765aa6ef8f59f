#pragma once
// The vocabulary's data: the catalogue units' amounts in SI, the symbols a command line takes for them, and the
// units added beside them. Read by the lookup, which builds the units from them once.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/units/Quantity.h"

namespace Vocabulary::Tables {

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
