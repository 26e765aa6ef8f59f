// The property and unit catalogue: display names and the aliases the name lookup accepts.
#include <array>
#include <mutex>
#include <span>
#include <string_view>

#include "engine/numeric/ErrorLog.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NameText.h"
#include "engine/units/UConCalcs.h"

namespace UConCalcs {
namespace {

// Constant data, read where it lies: a unit is its display name and then its aliases, joined by '|'.
struct Property {
    // The property's display name, such as "Temperature".
    const char* name;
    // The name used for the property's procedures and log texts, such as "Temp"; it differs from
    // name for several properties.
    const char* key;
    // The property's units in index order; a unit's index, as UnitsIndex returns it, is its
    // position here.
    std::span<const char* const> units;
};

// Each entry is one unit: its display name, then '|' and its aliases. Entries are searched in
// order, so when two units share a name the earlier one wins.
constexpr const char* kLengthUnits[] = {
    "Inches|in",
    "Feet|ft",
    "Yards|yds",
    "Miles|Mi",
    "Microns",
    "Millimeters|mm",
    "Centimeters|cm",
    "Meters|m",
    "Kilometers|km"};
constexpr const char* kAreaUnits[] = {
    "Square Inches|Sq Inches|Square In|Sq In|In2",
    "Square Feet|Square Ft|Sq Feet|Sq Ft|Ft2",
    "Square Yards|Square Yds|Sq Yards|Sq Yds|Yds2",
    "Acres|Acre",
    "Square Centimeters|Square Cm|Sq Centimeters|Sq Cm|cm2",
    "Square Meters|Sq Meters|Square M|Sq M|M2"};
constexpr const char* kVolumeUnits[] = {
    "Fluid Ounces (US)",
    "Quarts (US)",
    "Gallons (US)",
    "Imperial Gallons|Imp Gallons|Imp. Gallons",
    "Barrels (Oil)",
    "Cubic Inches|Cu In|Cubic In|In3",
    "Cubic Feet|Cu ft|Cubic Ft|ft3",
    "Cubic Yards|Cu yds|Cubic yds|Yds3",
    "Liters|Lts|Lt",
    "Cubic Centimeters|Cu cm|Cubic cm|cm3",
    "Cubic Meters|Cu m|Cubic m|m3"};
constexpr const char* kMassUnits[] = {
    "Grains",
    "Ounces (Avoir)",
    "Pound (Avoir)",
    "Ounces (Troy)",
    "Pound (Troy)",
    "Tons (Short)",
    "Tons (Long)",
    "Grams|gms|gm",
    "Kilograms|Kgs|Kg",
    "Metric Tons"};
constexpr const char* kDensityUnits[] = {
    "g/cu cm",
    "lb/cu in.|lb/cu in",
    "lb/cu ft",
    "lb/gal (US)",
    "kg/cu m"};
// "pa" also matches "Pa", because UnitsIndex compares names ignoring letter case.
constexpr const char* kPressureUnits[] = {
    "dynes/sq cm|dynes/cm2",
    "Bars",
    "Atmospheres|atm|atm.",
    "kg/sq cm|kg/cm2",
    "mm Hg at 0 C",
    "in. Hg at 32 F|in Hg at 32 F",
    "lb[force]/sq in.|lb[force]/sq in|lb[force]/in2",
    "ft H2O at 39.2 F|feet H2O at 39.2 F",
    "Pascals|pa"};
// Indices 0 to 3 are F, C, R and K, the scale numbers the temperature functions take, so this
// order must match them.
constexpr const char* kTempUnits[] = {
    "\u00b0F|F",
    "\u00b0C|C",
    "\u00b0R|R",
    "\u00b0K|K"};
constexpr const char* kFlowRateUnits[] = {
    "gal(US)/min",
    "gal(US)/hr",
    "cu ft/sec",
    "cu ft/min",
    "bbl(42)/hr",
    "bbl(42)/day",
    "liters/sec",
    "cu m/hr"};
constexpr const char* kKinViscUnits[] = {
    "sq ft/hr",
    "sq ft/sec",
    "sq m/hr",
    "sq cm/sec (Stokes)",
    "Centistokes"};
constexpr const char* kAbsViscUnits[] = {
    "lb/sec-ft",
    "lb/hr-ft",
    "lb[force]-sec/sq ft",
    "Centipoises",
    "kg/hr-m"};
constexpr const char* kEnergyUnits[] = {
    "Absolute Joules",
    "KiloJoules",
    "International Joules",
    "Calories",
    "KiloCalories",
    "I.T. Calories",
    "British Thermal Units",
    "Absolute KiloWatt-Hours",
    "Horsepower-Hours",
    "Foot-Pounds[Force]",
    "cu ft-lb[Force]/sq in.",
    "Liter Atmospheres",
    "Centigrade Heat Units"};
constexpr const char* kPowerUnits[] = {
    "Btu/min|Btu/m",
    "Btu/hr|Btu/h",
    "ft-lb/sec|ft-lb/s",
    "ft-lb/min|ft-lb/m",
    "Horsepower|hp",
    "Metric Horsepower|Metric hp",
    "Watts (Absolute)|W (Abs)|Watts (Abs)",
    "cal/sec|calories/sec|cal/s|calories/s",
    "I.T. cal/sec|I.T. calories/sec|I.T. cal/s|I.T. calories/s",
    "joules (abs)/sec|joules (abs)/s|j (abs)/sec|j (abs)/s|joules/sec|joules/s|j/s|j/sec"};
constexpr const char* kSpEnergyUnits[] = {
    "joules(abs)/g",
    "joules(int)/g",
    "cal/g",
    "I.T. cal/g",
    "Btu/lb"};
constexpr const char* kSpEnergyPerDegUnits[] = {
    "joules(abs)/g-K",
    "joules(int)/g-K",
    "cal/g-K",
    "I.T. cal/g-K",
    "Btu/lb-\u00b0F|Btu/lb-F"};
constexpr const char* kHeatFluxUnits[] = {
    "Btu/hr-sq ft",
    "cal/sec-sq cm",
    "kg-cal/hr-sq m",
    "watts (abs)/sq cm",
    "joules (abs)/sec-sq m"};
constexpr const char* kHTCoeffUnits[] = {
    "Btu/hr-sq ft-\u00b0F",
    "cal/sec-sq cm-K",
    "kg-cal/hr-sq m-K",
    "watts (abs)/sq cm-K",
    "joules (abs)/sec-sq m-K"};
constexpr const char* kThCondUnits[] = {
    "Btu/hr-sq ft-\u00b0F per in.|Btu/hr-sq ft-\u00b0F per in|Btu/hr-sq ft-F per in.|Btu/hr-sq ft-F per in",
    "Btu/hr-sq ft-\u00b0F per ft|Btu/hr-sq ft-F per ft",
    "cal/sec-sq cm-K per cm",
    "kg-cal/hr-sq m-K per m",
    "watts (abs)/sq cm-K per cm",
    "joules (abs)/sec-sq m-K per m"};

// Indexed by property number, so the rows follow ZEL_UNIT_PROPERTIES' order, with Temperature at 6
// as kTemperature says.
constexpr Property kCatalogue[kPropertyCount] = {
    {"Length", "Length", kLengthUnits},
    {"Area", "Area", kAreaUnits},
    {"Volume", "Volume", kVolumeUnits},
    {"Mass", "Mass", kMassUnits},
    {"Density", "Density", kDensityUnits},
    {"Pressure", "Pressure", kPressureUnits},
    {"Temperature", "Temp", kTempUnits},
    {"Flow Rate", "FlowRate", kFlowRateUnits},
    {"Kinematic Viscosity", "KinVisc", kKinViscUnits},
    {"Absolute Viscosity", "AbsVisc", kAbsViscUnits},
    {"Energy", "Energy", kEnergyUnits},
    {"Power", "Power", kPowerUnits},
    {"Specific Energy", "SpEnergy", kSpEnergyUnits},
    {"Specific Energy per Degree", "SpEnergyPerDeg", kSpEnergyPerDegUnits},
    {"Heat Flux", "HeatFlux", kHeatFluxUnits},
    {"Heat Transfer Coefficient", "HTCoeff", kHTCoeffUnits},
    {"Thermal Conductivity", "ThCond", kThCondUnits},
};


// Null for an index outside 0 to kPropertyCount - 1; every public function below looks its
// property up through this.
const Property* Find(std::int16_t property) {
    if (property < 0 || property >= kPropertyCount) return nullptr;
    return &kCatalogue[static_cast<std::size_t>(property)];
}

// Calls `each` with every name of a unit, display name first, until it returns true.
template <class Each>
bool AnyName(const char* joined, Each each) {
    std::string_view rest(joined);
    for (;;) {
        const std::size_t bar = rest.find('|');
        // With no '|' left, bar is npos and substr(0, npos) is the whole rest, so the last name is
        // still passed before false is returned: "Feet|ft" calls each with "Feet" and then "ft".
        if (each(rest.substr(0, bar))) return true;
        if (bar == std::string_view::npos) return false;
        rest.remove_prefix(bar + 1);
    }
}

std::string NameLogText(const Property& p) {
    // One text departs from the "UConCalcs : <name> " pattern; the log keeps it as it always was.
    if (std::string_view(p.key) == "ThCond") return "UConCalcs :  GetThCondUnitsName";
    // Every other key gives text such as "UConCalcs : GetLengthUnitsName ", with a trailing space.
    return std::string("UConCalcs : Get") + p.key + "UnitsName ";
}

}  // namespace

// Empty text for any index outside the catalogue; PropertyKey below behaves the same way.
std::string GetPropertyName(std::int16_t index) {
    const Property* p = Find(index);
    return p ? p->name : "";
}

std::string PropertyKey(std::int16_t index) {
    const Property* p = Find(index);
    return p ? p->key : "";
}

// 0 for an unknown property, so a loop over its units runs no times.
std::int16_t UnitCount(std::int16_t property) {
    const Property* p = Find(property);
    return p ? static_cast<std::int16_t>(p->units.size()) : 0;
}

std::string UnitsName(std::int16_t property, std::int16_t index) {
    const Property* p = Find(property);
    if (!p) return "";
    // The index is checked inside zel::Guard, with NameLogText giving the text it logs under.
    return zel::Guard([p] { return NameLogText(*p); }, [&]() -> std::string {
        // Slots 0..n-1 hold the names, slot n is a spare empty one; anything else is out of range.
        std::size_t slot = zel::CheckIndex(index, p->units.size() + 1);
        if (slot == p->units.size()) return std::string();
        const std::string_view joined(p->units[slot]);
        // Only the display name before the first '|' is returned: "Inches|in" gives "Inches".
        return std::string(joined.substr(0, joined.find('|')));
    });
}

std::int16_t UnitsIndex(std::int16_t property, std::string_view name) {
    // A batch asks for the same two names on every line: the last few answers are kept, as the catalogue never
    // changes (one set a thread; a name is kept in place, so keeping it allocates nothing).
    struct Known {
        // A fresh entry has property -1 and an empty name; a match on it answers -1, which the
        // search gives for property -1 anyway.
        std::int16_t property = -1;
        std::int16_t index = -1;
        std::size_t size = 0;
        // Holds a copy of the name, with no terminator; size says how many characters are used.
        char name[40];
    };
    // Each thread keeps its own four answers and replaces them round robin through next.
    thread_local std::array<Known, 4> known;
    thread_local std::size_t next = 0;
    // A hit needs the same property and the very same text, so spellings that differ only in case
    // each take their own entry even though they give the same index.
    for (const Known& k : known)
        if (k.property == property && std::string_view(k.name, k.size) == name) return k.index;
    std::int16_t index = -1;
    // Units are searched in catalogue order, and the first with any name matching regardless of
    // case wins; a miss gives -1.
    if (const Property* p = Find(property))
        for (std::size_t i = 0; i < p->units.size() && index < 0; ++i)
            if (AnyName(p->units[i], [&](std::string_view accepted) { return zel::SameUpper(accepted, name); }))
                index = static_cast<std::int16_t>(i);
    if (name.size() <= sizeof(Known::name)) {  // a longer one is no unit's name
        Known& k = known[next];
        k.property = property;
        k.index = index;
        // With the size check above, copy takes the whole name and never writes past the 40
        // characters.
        k.size = name.copy(k.name, sizeof(k.name));
        // The oldest entry is overwritten next, so after four new names the first one is gone.
        next = (next + 1) % known.size();
    }
    return index;
}

// The reference returned stays valid: none is static, and each property's lists are built once and
// not changed afterwards.
const std::vector<std::string>& AcceptedNames(std::int16_t property, std::int16_t index) {
    static const std::vector<std::string> none;
    const Property* p = Find(property);
    // An unknown property or an index outside its units gives the shared empty list.
    if (!p || index < 0 || static_cast<std::size_t>(index) >= p->units.size()) return none;
    // Made for a property when first asked for: most calls of zel need one or two properties' names, if any.
    // Made once even when threads ask at the same time.
    static std::array<std::vector<std::vector<std::string>>, kPropertyCount> made;
    static std::array<std::once_flag, kPropertyCount> once;
    auto& names = made[static_cast<std::size_t>(property)];
    // call_once builds a property's names at most once and orders that build before any thread
    // reads them.
    std::call_once(once[static_cast<std::size_t>(property)], [&] {
        names.reserve(p->units.size());
        for (const char* joined : p->units) {
            names.emplace_back();
            // Returning false makes AnyName visit every name, so each unit's list holds its
            // display name first and then all its aliases: "Feet|ft" gives {"Feet", "ft"}.
            AnyName(joined, [&](std::string_view n) {
                names.back().emplace_back(n);
                return false;
            });
        }
    });
    // index was checked against units.size() above, and names holds one list per unit, so this
    // index is within range.
    return names[static_cast<std::size_t>(index)];
}

}  // namespace UConCalcs
