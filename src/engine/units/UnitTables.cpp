/*
 * Holds the constant data the unit lookup builds every unit from. There is a table of SI amounts
 * for each catalogue unit, indexed by property and unit, and the zero of each temperature scale. A
 * symbol list hangs short names on catalogue units by their display names, and a list of added
 * units gives each one as an amount of a catalogue unit or as a plain SI amount. UnitLookup reads
 * these through CatalogueSi, CatalogueOffset, Symbols and AddedUnits. It turns the added entries
 * into units or extra names, so a display name written here must match the catalogue's spelling
 * exactly.
 */
#include "engine/units/UnitTables.h"

#include <stdexcept>

#include "engine/numeric/Definitions.h"

namespace Vocabulary::Tables {
namespace {
using namespace Definitions::Extended;
using Q = Quantity;

// The international joule as the US National Bureau of Standards converted it in 1948 (1.000 165 J); it is the
// one the catalogue's table uses (0.99984 international joules in a joule).
constexpr long double kJouleInt = 1.000165L;

// SI units in one catalogue unit, in the catalogue's order: constant data, a row a property and the row's first
// UnitCount places used. Temperatures are kelvins in one degree.
constexpr long double ft2 = kFoot * kFoot, ft3 = ft2 * kFoot, in2 = kInch * kInch, in3 = in2 * kInch;
// A thousand thermochemical calories, for the kcal rows of energy, heat flux, heat transfer and
// conductivity.
constexpr long double kcalTh = 1000 * kCalTh;
// The energy row is the longest, with 13 entries. A longer row fails to compile, and the places
// after a shorter row's last entry are zero.
constexpr std::size_t kMostUnits = 13;
// Row p is read at Index(quantity) == p, and place u must be the catalogue's unit u, since
// PropertyUnits stores CatalogueSi(p, u) on the unit whose catalogueUnit is u. For example,
// Pressure place 1 is bar, 1e5 Pa, and place 6 is psi, a pound-force on a square inch.
constexpr long double kCatalogueSi[UConCalcs::kPropertyCount][kMostUnits] = {
    // Length, m
    {kInch, kFoot, 3 * kFoot, kMile, 1e-6L, 1e-3L, 1e-2L, 1, 1e3L},
    // Area, m2: the acre of 43 560 square feet
    {in2, ft2, 9 * ft2, 43560 * ft2, 1e-4L, 1},
    // Volume, m3: US fluid ounce, US liquid quart, US gallon, imperial gallon (4.546 09 L, exact), oil barrel
    {kGallon / 128, kGallon / 4, kGallon, kImperialGallon, kBarrel, in3, ft3, 27 * ft3, 1e-3L, 1e-6L, 1},
    // Mass, kg: grain, avoirdupois ounce and pound, troy ounce and pound, short and long ton, g, kg, tonne
    {kPound / 7000, kPound / 16, kPound, 480 * kPound / 7000, 5760 * kPound / 7000, 2000 * kPound, 2240 * kPound,
     1e-3L, 1, 1e3L},
    // Density, kg/m3
    {1e3L, kPound / in3, kPound / ft3, kPound / kGallon, 1},
    // Pressure, Pa: dyn/cm2, bar, atm, kgf/cm2, mmHg (0 degC), inHg (32 degF), psi, ftH2O (39.2 degF), Pa
    {0.1L, 1e5L, kAtm, kGravity * 1e4L, kMmHg, kMmHg * 25.4L, kPoundForce / in2, kFtH2O392, 1},
    // Temperature, K per degree: F, C, R, K
    {kKelvinPerRankine, 1, kKelvinPerRankine, 1},
    // Flow rate, m3/s
    {kGallon / 60, kGallon / 3600, ft3, ft3 / 60, kBarrel / 3600, kBarrel / 86400, 1e-3L, 1.0L / 3600},
    // Kinematic viscosity, m2/s
    {ft2 / 3600, ft2, 1.0L / 3600, 1e-4L, 1e-6L},
    // Absolute viscosity, Pa s
    {kPound / kFoot, kPound / kFoot / 3600, kPoundForce / ft2, 1e-3L, 1.0L / 3600},
    // Energy, J: the centigrade heat unit is 1.8 Btu
    {1, 1e3L, kJouleInt, kCalTh, kcalTh, kCalIT, kBtu, 3.6e6L, kHorsepower * 3600, kFootPound, 144 * kFootPound,
     kAtm * 1e-3L, 1.8L * kBtu},
    // Power, W: metric horsepower is 75 kgf m/s
    {kBtu / 60, kBtu / 3600, kFootPound, kFootPound / 60, kHorsepower, 75 * kGravity, 1, kCalTh, kCalIT, 1},
    // Specific energy, J/kg
    {1e3L, 1e3L * kJouleInt, 1e3L * kCalTh, 1e3L * kCalIT, kBtu / kPound},
    // Specific energy per degree, J/(kg K)
    {1e3L, 1e3L * kJouleInt, 1e3L * kCalTh, 1e3L * kCalIT, kBtu / kPound / kKelvinPerRankine},
    // Heat flux, W/m2
    {kBtu / 3600 / ft2, kCalTh * 1e4L, kcalTh / 3600, 1e4L, 1},
    // Heat transfer coefficient, W/(m2 K)
    {kBtu / 3600 / ft2 / kKelvinPerRankine, kCalTh * 1e4L, kcalTh / 3600, 1e4L, 1},
    // Thermal conductivity, W/(m K)
    {kBtu / 3600 / ft2 / kKelvinPerRankine * kInch, kBtu / 3600 / ft2 / kKelvinPerRankine * kFoot, kCalTh * 1e2L,
     kcalTh / 3600, 1e2L, 1},
};

// Each entry gives a symbol, its quantity and the catalogue display name it belongs to.
// PropertyUnits finds that unit with UnitsIndex and appends the symbol to its names. Several
// symbols may share one unit: um and µm, lb and lbm, and psi and psia. The catalogue's psi unit is
// not gauge, so psia names it too.
constexpr Symbol kSymbols[] = {
    {"in", Q::Length, "Inches"},
    {"ft", Q::Length, "Feet"},
    {"yd", Q::Length, "Yards"},
    {"mi", Q::Length, "Miles"},
    {"um", Q::Length, "Microns"},
    {"\u00b5m", Q::Length, "Microns"},
    {"mm", Q::Length, "Millimeters"},
    {"cm", Q::Length, "Centimeters"},
    {"m", Q::Length, "Meters"},
    {"km", Q::Length, "Kilometers"},
    {"gal", Q::Volume, "Gallons (US)"},
    {"L", Q::Volume, "Liters"},
    {"m3", Q::Volume, "Cubic Meters"},
    {"ft3", Q::Volume, "Cubic Feet"},
    {"in3", Q::Volume, "Cubic Inches"},
    {"bbl", Q::Volume, "Barrels (Oil)"},
    {"oz", Q::Mass, "Ounces (Avoir)"},
    {"lb", Q::Mass, "Pound (Avoir)"},
    {"lbm", Q::Mass, "Pound (Avoir)"},
    {"kg", Q::Mass, "Kilograms"},
    {"g", Q::Mass, "Grams"},
    {"t", Q::Mass, "Metric Tons"},
    {"psi", Q::Pressure, "lb[force]/sq in."},
    {"psia", Q::Pressure, "lb[force]/sq in."},
    {"bar", Q::Pressure, "Bars"},
    {"atm", Q::Pressure, "Atmospheres"},
    {"Pa", Q::Pressure, "Pascals"},
    {"mmHg", Q::Pressure, "mm Hg at 0 C"},
    {"inHg", Q::Pressure, "in. Hg at 32 F"},
    {"F", Q::Temp, "\u00b0F"},
    {"degF", Q::Temp, "\u00b0F"},
    {"C", Q::Temp, "\u00b0C"},
    {"degC", Q::Temp, "\u00b0C"},
    {"R", Q::Temp, "\u00b0R"},
    {"degR", Q::Temp, "\u00b0R"},
    {"K", Q::Temp, "\u00b0K"},
    {"degK", Q::Temp, "\u00b0K"},
    {"gpm", Q::FlowRate, "gal(US)/min"},
    {"gph", Q::FlowRate, "gal(US)/hr"},
    {"cfm", Q::FlowRate, "cu ft/min"},
    {"cfs", Q::FlowRate, "cu ft/sec"},
    {"bpd", Q::FlowRate, "bbl(42)/day"},
    {"bph", Q::FlowRate, "bbl(42)/hr"},
    {"L/s", Q::FlowRate, "liters/sec"},
    {"m3/h", Q::FlowRate, "cu m/hr"},
    {"cSt", Q::KinVisc, "Centistokes"},
    {"St", Q::KinVisc, "sq cm/sec (Stokes)"},
    {"cP", Q::AbsVisc, "Centipoises"},
    {"J", Q::Energy, "Absolute Joules"},
    {"kJ", Q::Energy, "KiloJoules"},
    {"cal", Q::Energy, "Calories"},
    {"kcal", Q::Energy, "KiloCalories"},
    {"BTU", Q::Energy, "British Thermal Units"},
    {"kWh", Q::Energy, "Absolute KiloWatt-Hours"},
    {"W", Q::Power, "Watts (Absolute)"},
    {"hp", Q::Power, "Horsepower"},
    {"BTU/h", Q::Power, "Btu/hr"},
};

}  // namespace

// The SI amount of catalogue unit `unit` of property `property`. Either index being negative or
// past the property's UnitCount throws std::out_of_range. A zero-filled place after a row's last
// entry is therefore never returned as a unit's size.
long double CatalogueSi(std::int16_t property, std::int16_t unit) {
    if (property < 0 || property >= UConCalcs::kPropertyCount || unit < 0 || unit >= UConCalcs::UnitCount(property))
        throw std::out_of_range("no such catalogue unit");
    return kCatalogueSi[property][unit];
}

// The SI value of a scale's zero, to go with its size. Only temperatures have one, and every other
// property's units start at zero.
long double CatalogueOffset(std::int16_t property, std::int16_t unit) {
    if (property != Index(Quantity::Temp)) return 0;
    // The cases follow the temperature row's order F, C, R, K. Reordering that row without these
    // cases would give degF the Celsius zero.
    switch (unit) {
        // The Fahrenheit zero lies kRankineAtZeroFahrenheit rankines above absolute zero, and
        // multiplying by kelvins per rankine puts it in kelvins.
        case 0: return kRankineAtZeroFahrenheit * kKelvinPerRankine;  // degF
        case 1: return kKelvinAtZeroCelsius;                          // degC
        default: return 0;                                            // degR and K start at absolute zero
    }
}

// A span over the static array, so it stays valid for the program's life and every caller sees the
// same entries in the same order.
std::span<const Symbol> Symbols() { return kSymbols; }

// Moles in one normal cubic metre. Standard gas flows are held in mol/s, so Nm3/h is this amount
// over 3600.
constexpr long double kNormal = kMolPerNm3;
// Moles in one standard cubic metre, the base of the Sm3 flows.
constexpr long double kStandard = kMolPerSm3;
// Moles in one standard cubic foot, the base of scfm, scfh, scfd and MMscfd.
constexpr long double kStdFt3 = kMolPerScf;

// Built once, on the first call, as a function-local static, whose initialisation C++ runs only
// once even when threads call at the same time. TheAddedIndex reads an entry with a base, an
// amount of 1 and no gauge mark as more names for that catalogue unit, so g/L and kg/m3 become
// names of kg/cu m. Every other entry becomes its own unit of amount times the base's SI size. For
// example, kPa is 1e3 times Pascals' 1, so 1000 Pa, and mm2 is 1e-2 times square centimetres'
// 1e-4, so 1e-6 m2.
const std::vector<Added>& AddedUnits() {
    // Each entry holds its names, its quantity, the base's display name, and the amount of the
    // base in one unit. It may also carry two flags. The first marks a prefixed name whose letter
    // case matters and which is kept out of the folded index, so kPa is never found as kpa. The
    // second marks a gauge pressure. A null base means the amount is already in SI units of a
    // quantity the catalogue lacks: kg/s, m/s or mol/s. Worked amounts include kcal/h as 1000 cal
    // in 3600 s, or 1/3.6 cal/sec, and m3/s as 3600 of cu m/hr, or 1 m3/s. Torr is 1/760 of an
    // atmosphere, and inH2O is a twelfth of a foot of water.
    static const std::vector<Added> added{
        // Length
        {{"mil", "thou"}, Q::Length, "Inches", 1e-3L},
        // Area
        {{"mm2"}, Q::Area, "Square Centimeters", 1e-2L, true},
        {{"km2"}, Q::Area, "Square Meters", 1e6L, true},
        {{"ha", "hectare"}, Q::Area, "Square Meters", 1e4L},
        {{"yd2"}, Q::Area, "Square Yards", 1},
        // Volume
        {{"mL", "ml"}, Q::Volume, "Cubic Centimeters", 1},
        {{"dm3"}, Q::Volume, "Liters", 1},
        {{"yd3"}, Q::Volume, "Cubic Yards", 1},
        {{"gal(imp)", "imp gal"}, Q::Volume, "Imperial Gallons", 1},
        // Mass
        {{"mg"}, Q::Mass, "Grams", 1e-3L, true},
        {{"tonne"}, Q::Mass, "Metric Tons", 1},
        {{"klb"}, Q::Mass, "Pound (Avoir)", 1e3L},
        {{"gr", "grain"}, Q::Mass, "Grains", 1},
        // Density
        {{"kg/m3"}, Q::Density, "kg/cu m", 1},
        {{"g/cm3", "g/cc", "g/mL", "gm/cm3"}, Q::Density, "g/cu cm", 1},
        {{"kg/L"}, Q::Density, "g/cu cm", 1},
        {{"g/L"}, Q::Density, "kg/cu m", 1},
        {{"lb/ft3", "lb/cft"}, Q::Density, "lb/cu ft", 1},
        {{"lb/in3"}, Q::Density, "lb/cu in.", 1},
        {{"lb/gal", "lb/gal(US)"}, Q::Density, "lb/gal (US)", 1},
        // Pressure
        {{"kPa", "kPa a", "kPaa"}, Q::Pressure, "Pascals", 1e3L, true},
        {{"MPa", "MPa a"}, Q::Pressure, "Pascals", 1e6L, true},
        {{"hPa"}, Q::Pressure, "Pascals", 1e2L, true},
        {{"mbar"}, Q::Pressure, "Bars", 1e-3L, true},
        {{"bara", "bar a", "Bars a"}, Q::Pressure, "Bars", 1},
        {{"ksi"}, Q::Pressure, "lb[force]/sq in.", 1e3L, true},
        {{"kgf/cm2", "kg/cm2 a", "kg/cm2a", "kgf/cm2a"}, Q::Pressure, "kg/sq cm", 1},
        {{"atm a", "atma"}, Q::Pressure, "Atmospheres", 1},
        {{"lb/in2", "lb/sq in"}, Q::Pressure, "lb[force]/sq in.", 1},  // a pressure's pound is its force
        {{"Torr", "torr"}, Q::Pressure, "Atmospheres", 1.0L / 760},
        {{"inH2O"}, Q::Pressure, "ft H2O at 39.2 F", 1.0L / 12},
        {{"psig", "psi g"}, Q::Pressure, "lb[force]/sq in.", 1, false, true},
        {{"barg", "bar g", "Bars g"}, Q::Pressure, "Bars", 1, false, true},
        {{"kPag", "kPa g"}, Q::Pressure, "Pascals", 1e3L, true, true},
        {{"MPag", "MPa g"}, Q::Pressure, "Pascals", 1e6L, true, true},
        {{"kg/cm2g", "kg/cm2 g", "kgf/cm2g"}, Q::Pressure, "kg/sq cm", 1, false, true},
        {{"atmg", "atm g"}, Q::Pressure, "Atmospheres", 1, false, true},
        // Temperature scales by their English names (a scale, not a difference)
        {{"kelvin", "kelvins"}, Q::Temp, "\u00b0K", 1},
        {{"Celsius", "degree Celsius", "degrees Celsius"}, Q::Temp, "\u00b0C", 1},
        {{"Fahrenheit", "degree Fahrenheit", "degrees Fahrenheit"}, Q::Temp, "\u00b0F", 1},
        {{"Rankine", "degree Rankine", "degrees Rankine"}, Q::Temp, "\u00b0R", 1},
        // Flow rate (volume)
        {{"m3/s"}, Q::FlowRate, "cu m/hr", 3600},
        {{"m3/d"}, Q::FlowRate, "cu m/hr", 1.0L / 24},
        {{"L/min", "lpm"}, Q::FlowRate, "liters/sec", 1.0L / 60},
        {{"L/h"}, Q::FlowRate, "liters/sec", 1.0L / 3600},
        {{"ft3/s", "cft/sec", "cft/s"}, Q::FlowRate, "cu ft/sec", 1},
        {{"ft3/min", "cft/min"}, Q::FlowRate, "cu ft/min", 1},
        {{"ft3/h", "cfh"}, Q::FlowRate, "cu ft/min", 1.0L / 60},
        {{"gal/min", "gpm(US)"}, Q::FlowRate, "gal(US)/min", 1},
        {{"gal/h", "gal/hr"}, Q::FlowRate, "gal(US)/hr", 1},
        {{"bbl/d", "bbl/day"}, Q::FlowRate, "bbl(42)/day", 1},
        {{"bbl/h", "bbl/hr"}, Q::FlowRate, "bbl(42)/hr", 1},
        // Kinematic viscosity
        {{"m2/s"}, Q::KinVisc, "sq m/hr", 3600},
        {{"mm2/s"}, Q::KinVisc, "Centistokes", 1, true},
        {{"cm2/s", "Stokes"}, Q::KinVisc, "sq cm/sec (Stokes)", 1},
        {{"ft2/s"}, Q::KinVisc, "sq ft/sec", 1},
        {{"ft2/h", "ft2/hr"}, Q::KinVisc, "sq ft/hr", 1},
        {{"m2/h", "m2/hr"}, Q::KinVisc, "sq m/hr", 1},
        // Absolute viscosity
        {{"Pa.s", "Pa-s", "Pas", "N.s/m2"}, Q::AbsVisc, "Centipoises", 1e3L},
        {{"mPa.s", "mPa-s", "mPas"}, Q::AbsVisc, "Centipoises", 1, true},
        {{"poise"}, Q::AbsVisc, "Centipoises", 1e2L},
        {{"lb/ft-s", "lb/ft.s", "lb/s-ft"}, Q::AbsVisc, "lb/sec-ft", 1},
        {{"lb/ft-h", "lb/ft.h", "lb/h-ft", "lb/ft-hr"}, Q::AbsVisc, "lb/hr-ft", 1},
        {{"lbf-s/ft2"}, Q::AbsVisc, "lb[force]-sec/sq ft", 1},
        {{"kg/m-h", "kg/m.h", "kg/h-m"}, Q::AbsVisc, "kg/hr-m", 1},
        {{"kg/m-s", "kg/m.s"}, Q::AbsVisc, "kg/hr-m", 3600},
        // Energy
        {{"MJ"}, Q::Energy, "Absolute Joules", 1e6L, true},
        {{"GJ"}, Q::Energy, "Absolute Joules", 1e9L, true},
        {{"Wh"}, Q::Energy, "Absolute KiloWatt-Hours", 1e-3L},
        {{"MWh"}, Q::Energy, "Absolute KiloWatt-Hours", 1e3L, true},
        {{"MMBtu"}, Q::Energy, "British Thermal Units", 1e6L},
        {{"ft-lbf", "ft.lbf", "ft-lb"}, Q::Energy, "Foot-Pounds[Force]", 1},
        {{"hp-h", "hp.h", "hph"}, Q::Energy, "Horsepower-Hours", 1},
        // Power
        {{"kW"}, Q::Power, "Watts (Absolute)", 1e3L, true},
        {{"MW"}, Q::Power, "Watts (Absolute)", 1e6L, true},
        {{"MMBtu/h", "MMBtu/hr"}, Q::Power, "Btu/hr", 1e6L},
        {{"kcal/h", "kcal/hr"}, Q::Power, "cal/sec", 1.0L / 3.6L},
        {{"kcal(IT)/h", "kcal(IT)/hr", "kcal_IT/h"}, Q::Power, "I.T. cal/sec", 1.0L / 3.6L},
        {{"TR", "ton of refrigeration"}, Q::Power, "Btu/hr", 12000},
        {{"PS"}, Q::Power, "Metric Horsepower", 1},
        // Specific energy
        {{"kJ/kg"}, Q::SpEnergy, "joules(abs)/g", 1},
        {{"J/kg"}, Q::SpEnergy, "joules(abs)/g", 1e-3L},
        {{"MJ/kg"}, Q::SpEnergy, "joules(abs)/g", 1e3L, true},
        {{"J/g"}, Q::SpEnergy, "joules(abs)/g", 1},
        {{"kcal/kg"}, Q::SpEnergy, "cal/g", 1},
        // Specific energy per degree
        {{"kJ/kg-K", "kJ/kg-C", "kJ/kg.K", "kJ/kgK"}, Q::SpEnergyPerDeg, "joules(abs)/g-K", 1},
        {{"J/kg-K", "J/kg-C", "J/kg.K", "J/kgK"}, Q::SpEnergyPerDeg, "joules(abs)/g-K", 1e-3L},
        {{"J/g-K", "J/g-C"}, Q::SpEnergyPerDeg, "joules(abs)/g-K", 1},
        {{"kcal/kg-K", "kcal/kg-C"}, Q::SpEnergyPerDeg, "cal/g-K", 1},
        {{"Btu/lb-R"}, Q::SpEnergyPerDeg, "Btu/lb-\u00b0F", 1},
        // Heat flux
        {{"W/m2"}, Q::HeatFlux, "joules (abs)/sec-sq m", 1},
        {{"kW/m2"}, Q::HeatFlux, "joules (abs)/sec-sq m", 1e3L, true},
        {{"W/cm2"}, Q::HeatFlux, "watts (abs)/sq cm", 1},
        {{"Btu/h-ft2", "Btu/hr-ft2", "Btu/ft2-h", "Btu/ft2-hr"}, Q::HeatFlux, "Btu/hr-sq ft", 1},
        {{"kcal/h-m2", "kcal/hr-m2"}, Q::HeatFlux, "kg-cal/hr-sq m", 1},
        // Heat transfer coefficient
        {{"W/m2-K", "W/m2-C", "W/m2.K", "W/m2K"}, Q::HTCoeff, "joules (abs)/sec-sq m-K", 1},
        {{"kW/m2-K", "kW/m2-C", "kW/m2K"}, Q::HTCoeff, "joules (abs)/sec-sq m-K", 1e3L, true},
        {{"Btu/h-ft2-F", "Btu/hr-ft2-F", "Btu/h-ft2-\u00b0F", "Btu/hr-ft2-\u00b0F"},
         Q::HTCoeff, "Btu/hr-sq ft-\u00b0F", 1},
        {{"kcal/h-m2-K", "kcal/h-m2-C", "kcal/hr-m2-C"}, Q::HTCoeff, "kg-cal/hr-sq m-K", 1},
        // Thermal conductivity
        {{"W/m-K", "W/m-C", "W/m.K", "W/mK"}, Q::ThCond, "joules (abs)/sec-sq m-K per m", 1},
        {{"Btu/h-ft-F", "Btu/hr-ft-F", "Btu/h-ft-\u00b0F", "Btu/hr-ft-\u00b0F"},
         Q::ThCond, "Btu/hr-sq ft-\u00b0F per ft", 1},
        {{"Btu-in/h-ft2-F", "Btu-in/hr-ft2-F"}, Q::ThCond, "Btu/hr-sq ft-\u00b0F per in.", 1},
        {{"kcal/h-m-K", "kcal/h-m-C", "kcal/hr-m-C"}, Q::ThCond, "kg-cal/hr-sq m-K per m", 1},
        {{"W/cm-K"}, Q::ThCond, "watts (abs)/sq cm-K per cm", 1},
        // Mass flow, kg/s
        {{"kg/s"}, Q::MassFlow, nullptr, 1},
        {{"kg/min"}, Q::MassFlow, nullptr, 1.0L / 60},
        {{"kg/h", "kg/hr"}, Q::MassFlow, nullptr, 1.0L / 3600},
        {{"t/h", "tonne/h", "t/hr"}, Q::MassFlow, nullptr, 1000.0L / 3600},
        {{"t/d", "tonne/d", "t/day"}, Q::MassFlow, nullptr, 1000.0L / 86400},
        {{"lb/s", "lb/sec"}, Q::MassFlow, nullptr, kPound},
        {{"lb/min"}, Q::MassFlow, nullptr, kPound / 60},
        {{"lb/h", "lb/hr"}, Q::MassFlow, nullptr, kPound / 3600},
        {{"klb/h", "klb/hr"}, Q::MassFlow, nullptr, 1000 * kPound / 3600},
        // Velocity, m/s
        {{"m/s"}, Q::Velocity, nullptr, 1},
        {{"km/h"}, Q::Velocity, nullptr, 1 / 3.6L},
        {{"ft/s", "fps", "ft/sec"}, Q::Velocity, nullptr, kFoot},
        {{"ft/min", "fpm"}, Q::Velocity, nullptr, kFoot / 60},
        {{"in/s"}, Q::Velocity, nullptr, kInch},
        {{"mph"}, Q::Velocity, nullptr, kMile / 3600},
        // Standard gas flow, mol/s
        {{"Nm3/h", "Nm3/hr"}, Q::GasFlow, nullptr, kNormal / 3600},
        {{"Nm3/d"}, Q::GasFlow, nullptr, kNormal / 86400},
        {{"Sm3/h", "Sm3/hr"}, Q::GasFlow, nullptr, kStandard / 3600},
        {{"Sm3/d"}, Q::GasFlow, nullptr, kStandard / 86400},
        {{"scfm"}, Q::GasFlow, nullptr, kStdFt3 / 60},
        {{"scfh"}, Q::GasFlow, nullptr, kStdFt3 / 3600},
        {{"scfd"}, Q::GasFlow, nullptr, kStdFt3 / 86400},
        {{"MMscfd", "MMSCFD"}, Q::GasFlow, nullptr, 1e6L * kStdFt3 / 86400},
        {{"kmol/h", "kmol/hr"}, Q::GasFlow, nullptr, 1000.0L / 3600},
        {{"mol/s"}, Q::GasFlow, nullptr, 1},
    };
    // A reference to the static list, valid for the program's life. The lookup copies names out of
    // it, so the list is read but never changed.
    return added;
}

}  // namespace Vocabulary::Tables
