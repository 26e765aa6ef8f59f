// The property and unit catalogue: display names and the aliases the name lookup accepts.
#include <array>

#include "engine/numeric/ErrorLog.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NumberText.h"
#include "engine/units/UConCalcs.h"

namespace UConCalcs {
namespace {

using Names = std::vector<std::string>;  // display name, then aliases

struct Property {
    const char* name;
    const char* key;
    std::vector<Names> units;
};

const std::array<Property, kPropertyCount>& Catalogue() {
    static const std::array<Property, kPropertyCount> catalogue{{
        {"Length",
         "Length",
         {{"Inches", "in"},
          {"Feet", "ft"},
          {"Yards", "yds"},
          {"Miles", "Mi"},
          {"Microns"},
          {"Millimeters", "mm"},
          {"Centimeters", "cm"},
          {"Meters", "m"},
          {"Kilometers", "km"}}},
        {"Area",
         "Area",
         {{"Square Inches", "Sq Inches", "Square In", "Sq In", "In2"},
          {"Square Feet", "Square Ft", "Sq Feet", "Sq Ft", "Ft2"},
          {"Square Yards", "Square Yds", "Sq Yards", "Sq Yds", "Yds2"},
          {"Acres", "Acre"},
          {"Square Centimeters", "Square Cm", "Sq Centimeters", "Sq Cm", "cm2"},
          {"Square Meters", "Sq Meters", "Square M", "Sq M", "M2"}}},
        {"Volume",
         "Volume",
         {{"Fluid Ounces (US)"},
          {"Quarts (US)"},
          {"Gallons (US)"},
          {"Imperial Gallons", "Imp Gallons", "Imp. Gallons"},
          {"Barrels (Oil)"},
          {"Cubic Inches", "Cu In", "Cubic In", "In3"},
          {"Cubic Feet", "Cu ft", "Cubic Ft", "ft3"},
          {"Cubic Yards", "Cu yds", "Cubic yds", "Yds3"},
          {"Liters", "Lts", "Lt"},
          {"Cubic Centimeters", "Cu cm", "Cubic cm", "cm3"},
          {"Cubic Meters", "Cu m", "Cubic m", "m3"}}},
        {"Mass",
         "Mass",
         {{"Grains"},
          {"Ounces (Avoir)"},
          {"Pound (Avoir)"},
          {"Ounces (Troy)"},
          {"Pound (Troy)"},
          {"Tons (Short)"},
          {"Tons (Long)"},
          {"Grams", "gms", "gm"},
          {"Kilograms", "Kgs", "Kg"},
          {"Metric Tons"}}},
        {"Density", "Density", {{"g/cu cm"}, {"lb/cu in.", "lb/cu in"}, {"lb/cu ft"}, {"lb/gal (US)"}, {"kg/cu m"}}},
        {"Pressure",
         "Pressure",
         {{"dynes/sq cm", "dynes/cm2"},
          {"Bars"},
          {"Atmospheres", "atm", "atm."},
          {"kg/sq cm", "kg/cm2"},
          {"mm Hg at 0 C"},
          {"in. Hg at 32 F", "in Hg at 32 F"},
          {"lb[force]/sq in.", "lb[force]/sq in", "lb[force]/in2"},
          {"ft H2O at 39.2 F", "feet H2O at 39.2 F"},
          {"Pascals", "pa"}}},
        {"Temperature", "Temp", {{"\u00b0F", "F"}, {"\u00b0C", "C"}, {"\u00b0R", "R"}, {"\u00b0K", "K"}}},
        {"Flow Rate",
         "FlowRate",
         {{"gal(US)/min"},
          {"gal(US)/hr"},
          {"cu ft/sec"},
          {"cu ft/min"},
          {"bbl(42)/hr"},
          {"bbl(42)/day"},
          {"liters/sec"},
          {"cu m/hr"}}},
        {"Kinematic Viscosity",
         "KinVisc",
         {{"sq ft/hr"}, {"sq ft/sec"}, {"sq m/hr"}, {"sq cm/sec (Stokes)"}, {"Centistokes"}}},
        {"Absolute Viscosity",
         "AbsVisc",
         {{"lb/sec-ft"}, {"lb/hr-ft"}, {"lb[force]-sec/sq ft"}, {"Centipoises"}, {"kg/hr-m"}}},
        {"Energy",
         "Energy",
         {{"Absolute Joules"},
          {"KiloJoules"},
          {"International Joules"},
          {"Calories"},
          {"KiloCalories"},
          {"I.T. Calories"},
          {"British Thermal Units"},
          {"Absolute KiloWatt-Hours"},
          {"Horsepower-Hours"},
          {"Foot-Pounds[Force]"},
          {"cu ft-lb[Force]/sq in."},
          {"Liter Atmospheres"},
          {"Centigrade Heat Units"}}},
        {"Power",
         "Power",
         {{"Btu/min", "Btu/m"},
          {"Btu/hr", "Btu/h"},
          {"ft-lb/sec", "ft-lb/s"},
          {"ft-lb/min", "ft-lb/m"},
          {"Horsepower", "hp"},
          {"Metric Horsepower", "Metric hp"},
          {"Watts (Absolute)", "W (Abs)", "Watts (Abs)"},
          {"cal/sec", "calories/sec", "cal/s", "calories/s"},
          {"I.T. cal/sec", "I.T. calories/sec", "I.T. cal/s", "I.T. calories/s"},
          {"joules (abs)/sec", "joules (abs)/s", "j (abs)/sec", "j (abs)/s", "joules/sec", "joules/s", "j/s",
           "j/sec"}}},
        {"Specific Energy", "SpEnergy", {{"joules(abs)/g"}, {"joules(int)/g"}, {"cal/g"}, {"I.T. cal/g"}, {"Btu/lb"}}},
        {"Specific Energy per Degree",
         "SpEnergyPerDeg",
         {{"joules(abs)/g-K"}, {"joules(int)/g-K"}, {"cal/g-K"}, {"I.T. cal/g-K"}, {"Btu/lb-\u00b0F", "Btu/lb-F"}}},
        {"Heat Flux",
         "HeatFlux",
         {{"Btu/hr-sq ft"}, {"cal/sec-sq cm"}, {"kg-cal/hr-sq m"}, {"watts (abs)/sq cm"}, {"joules (abs)/sec-sq m"}}},
        {"Heat Transfer Coefficient",
         "HTCoeff",
         {{"Btu/hr-sq ft-\u00b0F"},
          {"cal/sec-sq cm-K"},
          {"kg-cal/hr-sq m-K"},
          {"watts (abs)/sq cm-K"},
          {"joules (abs)/sec-sq m-K"}}},
        {"Thermal Conductivity",
         "ThCond",
         {{"Btu/hr-sq ft-\u00b0F per in.", "Btu/hr-sq ft-\u00b0F per in", "Btu/hr-sq ft-F per in.",
           "Btu/hr-sq ft-F per in"},
          {"Btu/hr-sq ft-\u00b0F per ft", "Btu/hr-sq ft-F per ft"},
          {"cal/sec-sq cm-K per cm"},
          {"kg-cal/hr-sq m-K per m"},
          {"watts (abs)/sq cm-K per cm"},
          {"joules (abs)/sec-sq m-K per m"}}},
    }};
    return catalogue;
}

const Property* Find(std::int16_t property) {
    if (property < 0 || property >= kPropertyCount) return nullptr;
    return &Catalogue()[static_cast<std::size_t>(property)];
}

std::string NameLogText(const Property& p) {
    // One text departs from the "UConCalcs : <name> " pattern; the log keeps it as it always was.
    if (std::string_view(p.key) == "ThCond") return "UConCalcs :  GetThCondUnitsName";
    return std::string("UConCalcs : Get") + p.key + "UnitsName ";
}

}  // namespace

std::string GetPropertyName(std::int16_t index) {
    const Property* p = Find(index);
    return p ? p->name : "";
}

std::string PropertyKey(std::int16_t index) {
    const Property* p = Find(index);
    return p ? p->key : "";
}

std::int16_t UnitCount(std::int16_t property) {
    const Property* p = Find(property);
    return p ? static_cast<std::int16_t>(p->units.size()) : 0;
}

std::string UnitsName(std::int16_t property, std::int16_t index) {
    const Property* p = Find(property);
    if (!p) return "";
    return zel::Guard(NameLogText(*p), [&]() -> std::string {
        // Slots 0..n-1 hold the names, slot n is a spare empty one; anything else is out of range.
        std::size_t slot = zel::CheckIndex(index, p->units.size() + 1);
        return slot < p->units.size() ? p->units[slot].front() : std::string();
    });
}

std::int16_t UnitsIndex(std::int16_t property, std::string_view name) {
    const Property* p = Find(property);
    if (!p) return -1;
    for (std::size_t i = 0; i < p->units.size(); ++i)
        for (const std::string& accepted : p->units[i])
            if (zel::SameUpper(accepted, name)) return static_cast<std::int16_t>(i);
    return -1;
}

const std::vector<std::string>& AcceptedNames(std::int16_t property, std::int16_t index) {
    static const std::vector<std::string> none;
    const Property* p = Find(property);
    if (!p || index < 0 || static_cast<std::size_t>(index) >= p->units.size()) return none;
    return p->units[static_cast<std::size_t>(index)];
}

}  // namespace UConCalcs
