#pragma once
// The unit symbols engineers type on a command line (psi, bar, cP, gpm, kg, BTU, degF ...). Each names a unit
// the catalogue already has, by its display name: a symbol adds a way to write a unit, never a unit or a factor.
// The desktop pages keep the catalogue's own names and aliases.
#include <cstdint>
#include <string>
#include <vector>

namespace zelcli {

struct UnitSymbol {
    const char* symbol;
    const char* property;  // the catalogue's property name
    const char* unit;      // the catalogue's display name of the unit
};
const std::vector<UnitSymbol>& UnitSymbols();

struct UnitRef {
    std::int16_t property = -1, unit = -1;
};
// A unit by display name or alias (the pages' lookup, first property in catalogue order, or within `property`
// when it is not -1), else by symbol: exactly as written, else ignoring letter case where that names one unit.
UnitRef FindUnit(const std::string& name, std::int16_t property = -1);
// The symbols of one unit, for listings.
std::vector<std::string> SymbolsOf(std::int16_t property, std::int16_t unit);
// Every name, alias and symbol of every unit: the candidates for a suggestion.
std::vector<std::string> AllUnitNames();

}  // namespace zelcli
