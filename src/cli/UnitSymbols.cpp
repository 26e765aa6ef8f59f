/*
 * Maps command-line symbols to catalogue units by property name and display name, and looks up
 * units by name across the catalogue and those symbols. The symbol table is built once, on first
 * use. Each symbol is resolved to indexes through UConCalcs again every time it is examined, so a
 * symbol whose property name is not in the catalogue yields a negative property. FindUnit tries
 * catalogue names first, then symbols as written, then symbols with letter case ignored. SymbolsOf
 * and AllUnitNames read the same table for listings and suggestions.
 */
#include "cli/UnitSymbols.h"

#include "cli/CliSupport.h"
#include "engine/units/UConCalcs.h"

namespace zelcli {

const std::vector<UnitSymbol>& UnitSymbols() {
    // Several symbols may name one unit (um and µm, lb and lbm, F and degF). The property and unit
    // texts must match the catalogue's names for Resolve to find them.
    static const std::vector<UnitSymbol> symbols{
        {"in", "Length", "Inches"},
        {"ft", "Length", "Feet"},
        {"yd", "Length", "Yards"},
        {"mi", "Length", "Miles"},
        {"um", "Length", "Microns"},
        {"\u00b5m", "Length", "Microns"},
        {"mm", "Length", "Millimeters"},
        {"cm", "Length", "Centimeters"},
        {"m", "Length", "Meters"},
        {"km", "Length", "Kilometers"},
        {"gal", "Volume", "Gallons (US)"},
        {"L", "Volume", "Liters"},
        {"m3", "Volume", "Cubic Meters"},
        {"ft3", "Volume", "Cubic Feet"},
        {"in3", "Volume", "Cubic Inches"},
        {"bbl", "Volume", "Barrels (Oil)"},
        {"oz", "Mass", "Ounces (Avoir)"},
        {"lb", "Mass", "Pound (Avoir)"},
        {"lbm", "Mass", "Pound (Avoir)"},
        {"kg", "Mass", "Kilograms"},
        {"g", "Mass", "Grams"},
        {"t", "Mass", "Metric Tons"},
        {"psi", "Pressure", "lb[force]/sq in."},
        {"psia", "Pressure", "lb[force]/sq in."},
        {"bar", "Pressure", "Bars"},
        {"atm", "Pressure", "Atmospheres"},
        {"Pa", "Pressure", "Pascals"},
        {"mmHg", "Pressure", "mm Hg at 0 C"},
        {"inHg", "Pressure", "in. Hg at 32 F"},
        {"F", "Temperature", "\u00b0F"},
        {"degF", "Temperature", "\u00b0F"},
        {"C", "Temperature", "\u00b0C"},
        {"degC", "Temperature", "\u00b0C"},
        {"R", "Temperature", "\u00b0R"},
        {"degR", "Temperature", "\u00b0R"},
        {"K", "Temperature", "\u00b0K"},
        {"degK", "Temperature", "\u00b0K"},
        {"gpm", "Flow Rate", "gal(US)/min"},
        {"gph", "Flow Rate", "gal(US)/hr"},
        {"cfm", "Flow Rate", "cu ft/min"},
        {"cfs", "Flow Rate", "cu ft/sec"},
        {"bpd", "Flow Rate", "bbl(42)/day"},
        {"bph", "Flow Rate", "bbl(42)/hr"},
        {"L/s", "Flow Rate", "liters/sec"},
        {"m3/h", "Flow Rate", "cu m/hr"},
        {"cSt", "Kinematic Viscosity", "Centistokes"},
        {"St", "Kinematic Viscosity", "sq cm/sec (Stokes)"},
        {"cP", "Absolute Viscosity", "Centipoises"},
        {"J", "Energy", "Absolute Joules"},
        {"kJ", "Energy", "KiloJoules"},
        {"cal", "Energy", "Calories"},
        {"kcal", "Energy", "KiloCalories"},
        {"BTU", "Energy", "British Thermal Units"},
        {"kWh", "Energy", "Absolute KiloWatt-Hours"},
        {"W", "Power", "Watts (Absolute)"},
        {"hp", "Power", "Horsepower"},
        {"BTU/h", "Power", "Btu/hr"},
    };
    return symbols;
}

namespace {
// Scans the catalogue's properties in order and returns -1 when none has this name.
std::int16_t PropertyIndex(const char* name) {
    for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p)
        if (UConCalcs::GetPropertyName(p) == name) return p;
    return -1;
}

UnitRef Resolve(const UnitSymbol& s) {
    const std::int16_t p = PropertyIndex(s.property);
    // The unit is looked up only for a found property; otherwise both fields are -1.
    return {p, p < 0 ? std::int16_t(-1) : UConCalcs::UnitsIndex(p, s.unit)};
}
}  // namespace

UnitRef FindUnit(const std::string& name, std::int16_t property) {
    // With property -1 the loop covers every property, and the first match in catalogue order
    // wins; otherwise it runs once, for that property alone.
    for (std::int16_t p = property < 0 ? 0 : property; p < (property < 0 ? UConCalcs::kPropertyCount : property + 1);
         ++p)
        if (std::int16_t u = UConCalcs::UnitsIndex(p, name); u >= 0) return {p, u};
    // Symbols: as written first ("mm", "Pa"), then with letter case ignored when all such symbols agree.
    auto fits = [property](const UnitRef& r) { return property < 0 || r.property == property; };
    // Exact pass: "mm" finds Millimeters here before any case-insensitive comparison is tried.
    for (const UnitSymbol& s : UnitSymbols())
        if (name == s.symbol && fits(Resolve(s))) return Resolve(s);
    // Starts at -1, -1, so returning it unchanged means that no symbol matched.
    UnitRef found;
    for (const UnitSymbol& s : UnitSymbols()) {
        const UnitRef r = Resolve(s);
        if (Lower(name) != Lower(s.symbol) || !fits(r)) continue;
        // Compares resolved indexes, so two symbols of one unit do not count as ambiguous; "DEGC"
        // matches only "degC" and resolves to Celsius.
        if (found.property >= 0 && (found.property != r.property || found.unit != r.unit)) return {};  // ambiguous
        found = r;
    }
    return found;
}

std::vector<std::string> SymbolsOf(std::int16_t property, std::int16_t unit) {
    std::vector<std::string> out;
    for (const UnitSymbol& s : UnitSymbols()) {
        const UnitRef r = Resolve(s);
        // A unit reached by two symbols, such as um and µm for Microns, gets both, in table order.
        if (r.property == property && r.unit == unit) out.push_back(s.symbol);
    }
    return out;
}

std::vector<std::string> AllUnitNames() {
    std::vector<std::string> names;
    for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p)
        for (std::int16_t u = 0; u < UConCalcs::UnitCount(p); ++u)
            for (const std::string& n : UConCalcs::AcceptedNames(p, u)) names.push_back(n);
    // Catalogue names come first, by property and then unit order, followed by the symbols in
    // table order.
    for (const UnitSymbol& s : UnitSymbols()) names.push_back(s.symbol);
    return names;
}

}  // namespace zelcli
