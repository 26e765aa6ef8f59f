#include "engine/units/Vocabulary.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/numeric/Guard.h"
#include "engine/numeric/NumberText.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/UConGUI.h"

namespace Vocabulary {
namespace {

// Exact definitions the factors below are built from (NIST SP 811, Appendix B.8 and B.9).
constexpr long double kInch = 0.0254L;                     // m, exact
constexpr long double kFoot = 0.3048L;                     // m, exact
constexpr long double kMile = 1609.344L;                   // m, exact
constexpr long double kPound = 0.45359237L;                // kg, exact
constexpr long double kGravity = 9.80665L;                 // m/s2, standard acceleration of gravity, exact
constexpr long double kPoundForce = kPound * kGravity;    // N, exact
constexpr long double kGallon = 231 * kInch * kInch * kInch;  // m3, US gallon of 231 in3, exact
constexpr long double kBarrel = 42 * kGallon;             // m3, oil barrel, exact
constexpr long double kCalTh = 4.184L;                     // J, thermochemical calorie, exact
constexpr long double kCalIT = 4.1868L;                    // J, International Table calorie, exact
constexpr long double kBtu = 1055.05585262L;               // J, International Table Btu, exact
constexpr long double kFootPound = kFoot * kPoundForce;   // J, foot pound-force, exact
constexpr long double kHorsepower = 550 * kFootPound;     // W, 550 ft lbf/s, exact
constexpr long double kAtm = 101325;                      // Pa, standard atmosphere, exact
// The international joule as the US National Bureau of Standards converted it in 1948 (1.000 165 J); it is the
// one the catalogue's table uses (0.99984 international joules in a joule).
constexpr long double kJouleInt = 1.000165L;
// Columns of liquid at standard gravity: mercury at 0 degC (conventional, 13 595.1 kg/m3) and water at its
// densest, 39.2 degF (999.972 kg/m3). B.8 gives these rounded: 1.333 224 E+02 and 2.988 98 E+03 Pa.
constexpr long double kMmHg = 13595.1L * kGravity * 0.001L;
constexpr long double kFtH2O392 = 999.972L * kGravity * kFoot;
constexpr long double kRankine = 5.0L / 9.0L;               // K in one degree F or R
constexpr long double kGasConstant = 8.314462618L;         // J/(mol K): the Avogadro and Boltzmann constants, exact

// SI units in one catalogue unit, in the catalogue's order: constant data, a row a property and the row's first
// UnitCount places used. Temperatures are kelvins in one degree.
constexpr long double ft2 = kFoot * kFoot, ft3 = ft2 * kFoot, in2 = kInch * kInch, in3 = in2 * kInch;
constexpr long double kcalTh = 1000 * kCalTh;
constexpr std::size_t kMostUnits = 13;
constexpr long double kCatalogueSi[UConCalcs::kPropertyCount][kMostUnits] = {
    // Length, m
    {kInch, kFoot, 3 * kFoot, kMile, 1e-6L, 1e-3L, 1e-2L, 1, 1e3L},
    // Area, m2: the acre of 43 560 square feet
    {in2, ft2, 9 * ft2, 43560 * ft2, 1e-4L, 1},
    // Volume, m3: US fluid ounce, US liquid quart, US gallon, imperial gallon (4.546 09 L, exact), oil barrel
    {kGallon / 128, kGallon / 4, kGallon, 4.54609e-3L, kBarrel, in3, ft3, 27 * ft3, 1e-3L, 1e-6L, 1},
    // Mass, kg: grain, avoirdupois ounce and pound, troy ounce and pound, short and long ton, g, kg, tonne
    {kPound / 7000, kPound / 16, kPound, 480 * kPound / 7000, 5760 * kPound / 7000, 2000 * kPound, 2240 * kPound,
     1e-3L, 1, 1e3L},
    // Density, kg/m3
    {1e3L, kPound / in3, kPound / ft3, kPound / kGallon, 1},
    // Pressure, Pa: dyn/cm2, bar, atm, kgf/cm2, mmHg (0 degC), inHg (32 degF), psi, ftH2O (39.2 degF), Pa
    {0.1L, 1e5L, kAtm, kGravity * 1e4L, kMmHg, kMmHg * 25.4L, kPoundForce / in2, kFtH2O392, 1},
    // Temperature, K per degree: F, C, R, K
    {kRankine, 1, kRankine, 1},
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
    {1e3L, 1e3L * kJouleInt, 1e3L * kCalTh, 1e3L * kCalIT, kBtu / kPound / kRankine},
    // Heat flux, W/m2
    {kBtu / 3600 / ft2, kCalTh * 1e4L, kcalTh / 3600, 1e4L, 1},
    // Heat transfer coefficient, W/(m2 K)
    {kBtu / 3600 / ft2 / kRankine, kCalTh * 1e4L, kcalTh / 3600, 1e4L, 1},
    // Thermal conductivity, W/(m K)
        {kBtu / 3600 / ft2 / kRankine * kInch, kBtu / 3600 / ft2 / kRankine * kFoot, kCalTh * 1e2L, kcalTh / 3600, 1e2L,
         1},
};

// SI units in one of a property's catalogue units; std::out_of_range for a position it does not have.
long double CatalogueSi(std::int16_t property, std::int16_t unit) {
    if (property < 0 || property >= UConCalcs::kPropertyCount || unit < 0 || unit >= UConCalcs::UnitCount(property))
        throw std::out_of_range("no such catalogue unit");
    return kCatalogueSi[property][unit];
}

// The symbols a command line takes for catalogue units (psi, bar, cP, gpm ...). Each names a catalogue unit by its
// display name: a symbol adds a way to write a unit, never a unit or a factor.
struct Symbol {
    const char* symbol;
    std::int16_t property;
    const char* unit;
};
constexpr Symbol kSymbols[] = {
    {"in", 0, "Inches"},
    {"ft", 0, "Feet"},
    {"yd", 0, "Yards"},
    {"mi", 0, "Miles"},
    {"um", 0, "Microns"},
    {"\u00b5m", 0, "Microns"},
    {"mm", 0, "Millimeters"},
    {"cm", 0, "Centimeters"},
    {"m", 0, "Meters"},
    {"km", 0, "Kilometers"},
    {"gal", 2, "Gallons (US)"},
    {"L", 2, "Liters"},
    {"m3", 2, "Cubic Meters"},
    {"ft3", 2, "Cubic Feet"},
    {"in3", 2, "Cubic Inches"},
    {"bbl", 2, "Barrels (Oil)"},
    {"oz", 3, "Ounces (Avoir)"},
    {"lb", 3, "Pound (Avoir)"},
    {"lbm", 3, "Pound (Avoir)"},
    {"kg", 3, "Kilograms"},
    {"g", 3, "Grams"},
    {"t", 3, "Metric Tons"},
    {"psi", 5, "lb[force]/sq in."},
    {"psia", 5, "lb[force]/sq in."},
    {"bar", 5, "Bars"},
    {"atm", 5, "Atmospheres"},
    {"Pa", 5, "Pascals"},
    {"mmHg", 5, "mm Hg at 0 C"},
    {"inHg", 5, "in. Hg at 32 F"},
    {"F", 6, "\u00b0F"},
    {"degF", 6, "\u00b0F"},
    {"C", 6, "\u00b0C"},
    {"degC", 6, "\u00b0C"},
    {"R", 6, "\u00b0R"},
    {"degR", 6, "\u00b0R"},
    {"K", 6, "\u00b0K"},
    {"degK", 6, "\u00b0K"},
    {"gpm", 7, "gal(US)/min"},
    {"gph", 7, "gal(US)/hr"},
    {"cfm", 7, "cu ft/min"},
    {"cfs", 7, "cu ft/sec"},
    {"bpd", 7, "bbl(42)/day"},
    {"bph", 7, "bbl(42)/hr"},
    {"L/s", 7, "liters/sec"},
    {"m3/h", 7, "cu m/hr"},
    {"cSt", 8, "Centistokes"},
    {"St", 8, "sq cm/sec (Stokes)"},
    {"cP", 9, "Centipoises"},
    {"J", 10, "Absolute Joules"},
    {"kJ", 10, "KiloJoules"},
    {"cal", 10, "Calories"},
    {"kcal", 10, "KiloCalories"},
    {"BTU", 10, "British Thermal Units"},
    {"kWh", 10, "Absolute KiloWatt-Hours"},
    {"W", 11, "Watts (Absolute)"},
    {"hp", 11, "Horsepower"},
    {"BTU/h", 11, "Btu/hr"},
};

// Added units: names (display name first), quantity, and either the catalogue unit they are a multiple of or, for
// a new quantity, SI units in one. `prefixed`: letter case names another unit (mW is not MW).
struct Added {
    std::vector<std::string> names;
    std::int16_t quantity;
    const char* base;  // catalogue display name, or nullptr
    long double amount;     // base units in one, or SI units in one when there is no base
    bool prefixed = false;
    bool gauge = false;
};

// Standard gas volumes as amounts of substance (ideal gas, mol in one cubic metre at the reference state).
constexpr long double MolPerM3(long double pascals, long double kelvins) { return pascals / (kGasConstant * kelvins); }
constexpr long double kNormal = MolPerM3(kAtm, 273.15L);                        // 0 degC, 1 atm
constexpr long double kStandard = MolPerM3(kAtm, 288.15L);                      // 15 degC, 1 atm
constexpr long double kStdFt3 = MolPerM3(14.696L * kPoundForce / (kInch * kInch),  // 60 degF, 14.696 psia
                                    (60 + 459.67L) * kRankine) *
                           kFoot * kFoot * kFoot;

const std::vector<Added>& AddedUnits() {
    static const std::vector<Added> added{
        // Length
        {{"mil", "thou"}, 0, "Inches", 1e-3L},
        // Area
        {{"mm2"}, 1, "Square Centimeters", 1e-2L, true},
        {{"km2"}, 1, "Square Meters", 1e6L, true},
        {{"ha", "hectare"}, 1, "Square Meters", 1e4L},
        {{"yd2"}, 1, "Square Yards", 1},
        // Volume
        {{"mL", "ml"}, 2, "Cubic Centimeters", 1},
        {{"dm3"}, 2, "Liters", 1},
        {{"yd3"}, 2, "Cubic Yards", 1},
        {{"gal(imp)", "imp gal"}, 2, "Imperial Gallons", 1},
        // Mass
        {{"mg"}, 3, "Grams", 1e-3L, true},
        {{"tonne"}, 3, "Metric Tons", 1},
        {{"klb"}, 3, "Pound (Avoir)", 1e3L},
        {{"gr", "grain"}, 3, "Grains", 1},
        // Density
        {{"kg/m3"}, 4, "kg/cu m", 1},
        {{"g/cm3", "g/cc", "g/mL", "gm/cm3"}, 4, "g/cu cm", 1},
        {{"kg/L"}, 4, "g/cu cm", 1},
        {{"g/L"}, 4, "kg/cu m", 1},
        {{"lb/ft3", "lb/cft"}, 4, "lb/cu ft", 1},
        {{"lb/in3"}, 4, "lb/cu in.", 1},
        {{"lb/gal", "lb/gal(US)"}, 4, "lb/gal (US)", 1},
        // Pressure
        {{"kPa", "kPa a", "kPaa"}, 5, "Pascals", 1e3L, true},
        {{"MPa", "MPa a"}, 5, "Pascals", 1e6L, true},
        {{"hPa"}, 5, "Pascals", 1e2L, true},
        {{"mbar"}, 5, "Bars", 1e-3L, true},
        {{"bara", "bar a", "Bars a"}, 5, "Bars", 1},
        {{"ksi"}, 5, "lb[force]/sq in.", 1e3L, true},
        {{"kgf/cm2", "kg/cm2 a", "kg/cm2a", "kgf/cm2a"}, 5, "kg/sq cm", 1},
        {{"atm a", "atma"}, 5, "Atmospheres", 1},
        {{"Torr", "torr"}, 5, "Atmospheres", 1.0L / 760},
        {{"inH2O"}, 5, "ft H2O at 39.2 F", 1.0L / 12},
        {{"psig", "psi g"}, 5, "lb[force]/sq in.", 1, false, true},
        {{"barg", "bar g", "Bars g"}, 5, "Bars", 1, false, true},
        {{"kPag", "kPa g"}, 5, "Pascals", 1e3L, true, true},
        {{"MPag", "MPa g"}, 5, "Pascals", 1e6L, true, true},
        {{"kg/cm2g", "kg/cm2 g", "kgf/cm2g"}, 5, "kg/sq cm", 1, false, true},
        {{"atmg", "atm g"}, 5, "Atmospheres", 1, false, true},
        // Flow rate (volume)
        {{"m3/s"}, 7, "cu m/hr", 3600},
        {{"m3/d"}, 7, "cu m/hr", 1.0L / 24},
        {{"L/min", "lpm"}, 7, "liters/sec", 1.0L / 60},
        {{"L/h"}, 7, "liters/sec", 1.0L / 3600},
        {{"ft3/s", "cft/sec", "cft/s"}, 7, "cu ft/sec", 1},
        {{"ft3/min", "cft/min"}, 7, "cu ft/min", 1},
        {{"ft3/h", "cfh"}, 7, "cu ft/min", 1.0L / 60},
        {{"gal/min", "gpm(US)"}, 7, "gal(US)/min", 1},
        {{"gal/h", "gal/hr"}, 7, "gal(US)/hr", 1},
        {{"bbl/d", "bbl/day"}, 7, "bbl(42)/day", 1},
        {{"bbl/h", "bbl/hr"}, 7, "bbl(42)/hr", 1},
        // Kinematic viscosity
        {{"m2/s"}, 8, "sq m/hr", 3600},
        {{"mm2/s"}, 8, "Centistokes", 1, true},
        {{"cm2/s", "Stokes"}, 8, "sq cm/sec (Stokes)", 1},
        {{"ft2/s"}, 8, "sq ft/sec", 1},
        {{"ft2/h", "ft2/hr"}, 8, "sq ft/hr", 1},
        {{"m2/h", "m2/hr"}, 8, "sq m/hr", 1},
        // Absolute viscosity
        {{"Pa.s", "Pa-s", "Pas", "N.s/m2"}, 9, "Centipoises", 1e3L},
        {{"mPa.s", "mPa-s", "mPas"}, 9, "Centipoises", 1, true},
        {{"poise"}, 9, "Centipoises", 1e2L},
        {{"lb/ft-s", "lb/ft.s", "lb/s-ft"}, 9, "lb/sec-ft", 1},
        {{"lb/ft-h", "lb/ft.h", "lb/h-ft", "lb/ft-hr"}, 9, "lb/hr-ft", 1},
        {{"lbf-s/ft2"}, 9, "lb[force]-sec/sq ft", 1},
        {{"kg/m-h", "kg/m.h", "kg/h-m"}, 9, "kg/hr-m", 1},
        {{"kg/m-s", "kg/m.s"}, 9, "kg/hr-m", 3600},
        // Energy
        {{"MJ"}, 10, "Absolute Joules", 1e6L, true},
        {{"GJ"}, 10, "Absolute Joules", 1e9L, true},
        {{"Wh"}, 10, "Absolute KiloWatt-Hours", 1e-3L},
        {{"MWh"}, 10, "Absolute KiloWatt-Hours", 1e3L, true},
        {{"MMBtu"}, 10, "British Thermal Units", 1e6L},
        {{"ft-lbf", "ft.lbf", "ft-lb"}, 10, "Foot-Pounds[Force]", 1},
        {{"hp-h", "hp.h", "hph"}, 10, "Horsepower-Hours", 1},
        // Power
        {{"kW"}, 11, "Watts (Absolute)", 1e3L, true},
        {{"MW"}, 11, "Watts (Absolute)", 1e6L, true},
        {{"MMBtu/h", "MMBtu/hr"}, 11, "Btu/hr", 1e6L},
        {{"kcal/h", "kcal/hr"}, 11, "I.T. cal/sec", 1.0L / 3.6L},
        {{"TR", "ton of refrigeration"}, 11, "Btu/hr", 12000},
        {{"PS"}, 11, "Metric Horsepower", 1},
        // Specific energy
        {{"kJ/kg"}, 12, "joules(abs)/g", 1},
        {{"J/kg"}, 12, "joules(abs)/g", 1e-3L},
        {{"MJ/kg"}, 12, "joules(abs)/g", 1e3L, true},
        {{"J/g"}, 12, "joules(abs)/g", 1},
        {{"kcal/kg"}, 12, "cal/g", 1},
        // Specific energy per degree
        {{"kJ/kg-K", "kJ/kg-C", "kJ/kg.K", "kJ/kgK"}, 13, "joules(abs)/g-K", 1},
        {{"J/kg-K", "J/kg-C", "J/kg.K", "J/kgK"}, 13, "joules(abs)/g-K", 1e-3L},
        {{"J/g-K", "J/g-C"}, 13, "joules(abs)/g-K", 1},
        {{"kcal/kg-K", "kcal/kg-C"}, 13, "cal/g-K", 1},
        {{"Btu/lb-R"}, 13, "Btu/lb-\u00b0F", 1},
        // Heat flux
        {{"W/m2"}, 14, "joules (abs)/sec-sq m", 1},
        {{"kW/m2"}, 14, "joules (abs)/sec-sq m", 1e3L, true},
        {{"W/cm2"}, 14, "watts (abs)/sq cm", 1},
        {{"Btu/h-ft2", "Btu/hr-ft2", "Btu/ft2-h", "Btu/ft2-hr"}, 14, "Btu/hr-sq ft", 1},
        {{"kcal/h-m2", "kcal/hr-m2"}, 14, "kg-cal/hr-sq m", 1},
        // Heat transfer coefficient
        {{"W/m2-K", "W/m2-C", "W/m2.K", "W/m2K"}, 15, "joules (abs)/sec-sq m-K", 1},
        {{"kW/m2-K", "kW/m2-C", "kW/m2K"}, 15, "joules (abs)/sec-sq m-K", 1e3L, true},
        {{"Btu/h-ft2-F", "Btu/hr-ft2-F", "Btu/h-ft2-\u00b0F", "Btu/hr-ft2-\u00b0F"}, 15, "Btu/hr-sq ft-\u00b0F", 1},
        {{"kcal/h-m2-K", "kcal/h-m2-C", "kcal/hr-m2-C"}, 15, "kg-cal/hr-sq m-K", 1},
        // Thermal conductivity
        {{"W/m-K", "W/m-C", "W/m.K", "W/mK"}, 16, "joules (abs)/sec-sq m-K per m", 1},
        {{"Btu/h-ft-F", "Btu/hr-ft-F", "Btu/h-ft-\u00b0F", "Btu/hr-ft-\u00b0F"}, 16, "Btu/hr-sq ft-\u00b0F per ft", 1},
        {{"Btu-in/h-ft2-F", "Btu-in/hr-ft2-F"}, 16, "Btu/hr-sq ft-\u00b0F per in.", 1},
        {{"kcal/h-m-K", "kcal/h-m-C", "kcal/hr-m-C"}, 16, "kg-cal/hr-sq m-K per m", 1},
        {{"W/cm-K"}, 16, "watts (abs)/sq cm-K per cm", 1},
        // Mass flow, kg/s
        {{"kg/s"}, kMassFlow, nullptr, 1},
        {{"kg/min"}, kMassFlow, nullptr, 1.0L / 60},
        {{"kg/h", "kg/hr"}, kMassFlow, nullptr, 1.0L / 3600},
        {{"t/h", "tonne/h", "t/hr"}, kMassFlow, nullptr, 1000.0L / 3600},
        {{"t/d", "tonne/d", "t/day"}, kMassFlow, nullptr, 1000.0L / 86400},
        {{"lb/s", "lb/sec"}, kMassFlow, nullptr, kPound},
        {{"lb/min"}, kMassFlow, nullptr, kPound / 60},
        {{"lb/h", "lb/hr"}, kMassFlow, nullptr, kPound / 3600},
        {{"klb/h", "klb/hr"}, kMassFlow, nullptr, 1000 * kPound / 3600},
        // Velocity, m/s
        {{"m/s"}, kVelocity, nullptr, 1},
        {{"km/h"}, kVelocity, nullptr, 1 / 3.6L},
        {{"ft/s", "fps", "ft/sec"}, kVelocity, nullptr, kFoot},
        {{"ft/min", "fpm"}, kVelocity, nullptr, kFoot / 60},
        {{"in/s"}, kVelocity, nullptr, kInch},
        {{"mph"}, kVelocity, nullptr, kMile / 3600},
        // Standard gas flow, mol/s
        {{"Nm3/h", "Nm3/hr"}, kGasFlow, nullptr, kNormal / 3600},
        {{"Nm3/d"}, kGasFlow, nullptr, kNormal / 86400},
        {{"Sm3/h", "Sm3/hr"}, kGasFlow, nullptr, kStandard / 3600},
        {{"Sm3/d"}, kGasFlow, nullptr, kStandard / 86400},
        {{"scfm"}, kGasFlow, nullptr, kStdFt3 / 60},
        {{"scfh"}, kGasFlow, nullptr, kStdFt3 / 3600},
        {{"scfd"}, kGasFlow, nullptr, kStdFt3 / 86400},
        {{"MMscfd", "MMSCFD"}, kGasFlow, nullptr, 1e6L * kStdFt3 / 86400},
        {{"kmol/h", "kmol/hr"}, kGasFlow, nullptr, 1000.0L / 3600},
        {{"mol/s"}, kGasFlow, nullptr, 1},
    };
    return added;
}

// Spellings compared without blanks, joiners and exponent marks: "kg/m^3", "kg/m³", "W/(m2·K)", "Pa.s" and "Pa s"
// are "kg/m3", "W/m2K" and "Pas".
std::string Canonical(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const std::string_view rest = name.substr(i);
        if (c == ' ' || c == '-' || c == '.' || c == '*' || c == '^' || c == '(' || c == ')' || c == '\t') continue;
        if (rest.starts_with("\u00b7") || rest.starts_with("\u22c5")) {  // middle dot, dot operator
            i += rest.starts_with("\u00b7") ? 1 : 2;
            continue;
        }
        if (rest.starts_with("\u00b2") || rest.starts_with("\u00b3")) {  // superscript two, three
            out += rest[1] == '\xb2' ? '2' : '3';
            ++i;
            continue;
        }
        if (rest.starts_with("\u00b5") || rest.starts_with("\u03bc")) {  // micro sign, Greek mu
            out += 'u';
            ++i;
            continue;
        }
        if (rest.starts_with("\u00b0")) {  // the degree sign: "Btu/h-ft2-°F" is "Btu/h-ft2-F"
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

std::string Folded(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Built in steps, each once: a property's catalogue units (all a conversion between two of them needs), then, when
// a name is not the catalogue's, the added units and the index of every added name.
struct AddedIndex {
    std::vector<Unit> units;  // the added units, in table order
    std::vector<const Unit*> all;  // catalogue units, then added ones
    std::multimap<std::string, const Unit*> exact, folded;  // added names: canonical, and canonical folded
};

// One property's catalogue units, built when the property is first asked for: a conversion touches one. Built
// once even when threads ask at the same time (the Python package computes in several).
std::vector<Unit>& PropertyUnits(std::int16_t p) {
    static std::array<std::vector<Unit>, UConCalcs::kPropertyCount> properties;
    static std::array<std::once_flag, UConCalcs::kPropertyCount> built;
    const auto at = static_cast<std::size_t>(p);
    std::vector<Unit>& units = properties[at];
    std::call_once(built[at], [&] {
        units.reserve(static_cast<std::size_t>(UConCalcs::UnitCount(p)));
        for (std::int16_t u = 0; u < UConCalcs::UnitCount(p); ++u) {
            Unit unit;
            unit.quantity = p;
            unit.catalogueUnit = u;
            unit.si = CatalogueSi(p, u);
            unit.names = UConCalcs::AcceptedNames(p, u);
            units.push_back(std::move(unit));
        }
        if (p == UConCalcs::kTemperature) {  // kelvins at each scale's zero
            units[0].offset = 459.67L * kRankine;
            units[1].offset = 273.15L;
        }
        for (const Symbol& s : kSymbols)
            if (s.property == p)
                units[static_cast<std::size_t>(UConCalcs::UnitsIndex(p, s.unit))].names.push_back(s.symbol);
    });
    return units;
}

Unit& CatalogueUnit(std::int16_t property, std::int16_t index) {
    return PropertyUnits(property)[static_cast<std::size_t>(index)];
}

const AddedIndex& TheAddedIndex() {
    static const AddedIndex index = [] {
        AddedIndex ix;
        std::vector<std::pair<std::string, bool>> pending;  // added units' names until the units stop moving
        for (const Added& a : AddedUnits()) {
            if (a.base && a.amount == 1 && !a.gauge) {
                // Another spelling of a catalogue unit (kg/m3 is "kg/cu m"): more names for it, not a unit.
                Unit& unit = CatalogueUnit(a.quantity, UConCalcs::UnitsIndex(a.quantity, a.base));
                for (const std::string& n : a.names) {
                    unit.moreNames.push_back(n);
                    ix.exact.emplace(Canonical(n), &unit);
                    if (!a.prefixed) ix.folded.emplace(Folded(Canonical(n)), &unit);
                }
                continue;
            }
            Unit unit;
            unit.quantity = a.quantity;
            unit.gauge = a.gauge;
            unit.names = a.names;
            unit.caseMatters = a.prefixed;
            if (a.base) {
                unit.base = UConCalcs::UnitsIndex(a.quantity, a.base);
                unit.multiple = static_cast<double>(a.amount);
                unit.si = a.amount * CatalogueSi(a.quantity, unit.base);
            } else {
                unit.si = a.amount;
            }
            ix.units.push_back(std::move(unit));
        }
        for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p)
            for (const Unit& u : PropertyUnits(p)) ix.all.push_back(&u);
        for (const Unit& u : ix.units) {
            ix.all.push_back(&u);
            for (const std::string& n : u.names) {
                ix.exact.emplace(Canonical(n), &u);
                if (!u.caseMatters) ix.folded.emplace(Folded(Canonical(n)), &u);
            }
        }
        return ix;
    }();
    return index;
}

bool InQuantity(const Unit& u, std::int16_t quantity) { return quantity < 0 || u.quantity == quantity; }

// The one unit that `range` of index entries names within `quantity`, if they all agree.
template <class Range>
const Unit* Agreed(const Range& range, std::int16_t quantity) {
    const Unit* found = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        const Unit& u = *it->second;
        if (!InQuantity(u, quantity)) continue;
        if (found && found != &u) return nullptr;
        found = &u;
    }
    return found;
}

constexpr std::array<std::string_view, 9> kPrefixes{"k", "M", "m", "G", "h", "c", "u", "n", "d"};

// `a` and `b` are one name with different SI prefixes (or one with a prefix and one without).
bool DifferByPrefix(std::string_view a, std::string_view b) {
    auto stripped = [](std::string_view s, std::string_view prefix) -> std::optional<std::string> {
        if (prefix.empty()) return Folded(s);
        if (s.size() > prefix.size() && s.starts_with(prefix)) return Folded(s.substr(prefix.size()));
        return std::nullopt;
    };
    std::vector<std::string_view> all(kPrefixes.begin(), kPrefixes.end());
    all.push_back("");
    for (std::string_view pa : all)
        for (std::string_view pb : all) {
            if (Folded(pa) == Folded(pb)) continue;
            const auto ra = stripped(a, pa), rb = stripped(b, pb);
            if (ra && rb && *ra == *rb && !ra->empty()) return true;
        }
    return false;
}

// `a` and `b` differ only in the letters of temperature scales whose degrees differ (W/m2-F and W/m2-K: 1.8 times).
bool DifferByDegree(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a == b) return false;
    auto kind = [](char c) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return c == 'F' || c == 'R' ? 1 : c == 'C' || c == 'K' ? 2 : 0;
    };
    bool degrees = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (kind(a[i]) == 0 || kind(b[i]) == 0) return false;
        degrees = degrees || kind(a[i]) != kind(b[i]);
    }
    return degrees;
}

}  // namespace

std::string QuantityName(std::int16_t quantity) {
    switch (quantity) {
        case kMassFlow: return "Mass Flow";
        case kVelocity: return "Velocity";
        case kGasFlow: return "Standard Gas Flow";
        default: return UConCalcs::GetPropertyName(quantity);
    }
}

std::int16_t QuantityIndex(std::string_view name) {
    for (std::int16_t q = 0; q < kQuantityCount; ++q)
        if (zel::SameUpper(QuantityName(q), name)) return q;
    return -1;
}

std::string QuantityNote(std::int16_t quantity) {
    switch (quantity) {
        case kGasFlow:
            return "Standard gas volumes as amounts of an ideal gas: Nm3 at 0 \u00b0C and 1 atm, Sm3 at 15 \u00b0C "
                   "and 1 atm, scf (scfm, scfh, scfd, MMscfd) at 60 \u00b0F and 14.696 psia.";
        default: return "";
    }
}

const std::vector<const Unit*>& All() { return TheAddedIndex().all; }

const std::vector<std::string>& MoreNames(const Unit& unit) {
    TheAddedIndex();  // fills them
    return unit.moreNames;
}

std::vector<const Unit*> Added(std::int16_t quantity) {
    std::vector<const Unit*> out;
    for (const Unit& u : TheAddedIndex().units)
        if (u.quantity == quantity) out.push_back(&u);
    return out;
}

const Unit* Catalogue(std::int16_t property, std::int16_t index) {
    if (property < 0 || property >= UConCalcs::kPropertyCount || index < 0 || index >= UConCalcs::UnitCount(property))
        return nullptr;
    return &CatalogueUnit(property, index);
}

const Unit* Find(std::string_view name, std::int16_t quantity) {
    // The catalogue's names and aliases, as the Units page looks them up.
    const std::int16_t first = quantity < 0 ? 0 : quantity;
    const std::int16_t last =
        quantity < 0 ? UConCalcs::kPropertyCount : std::min<std::int16_t>(quantity + 1, UConCalcs::kPropertyCount);
    for (std::int16_t p = first; p < last; ++p)
        if (std::int16_t u = UConCalcs::UnitsIndex(p, name); u >= 0) return Catalogue(p, u);
    // Symbols: as written first ("mm", "Pa"), then with letter case ignored when all such symbols agree.
    for (const Symbol& s : kSymbols)
        if (name == s.symbol && (quantity < 0 || s.property == quantity))
            return Catalogue(s.property, UConCalcs::UnitsIndex(s.property, s.unit));
    const Unit* found = nullptr;
    for (const Symbol& s : kSymbols) {
        if (Folded(name) != Folded(s.symbol) || !(quantity < 0 || s.property == quantity)) continue;
        const Unit* u = Catalogue(s.property, UConCalcs::UnitsIndex(s.property, s.unit));
        if (found && found != u) return nullptr;  // ambiguous
        found = u;
    }
    if (found) return found;
    // The added names: as written, then letter case ignored where it cannot name another unit.
    const std::string key = Canonical(name);
    if (key.empty()) return nullptr;
    const AddedIndex& ix = TheAddedIndex();
    if (const Unit* u = Agreed(ix.exact.equal_range(key), quantity)) return u;
    return Agreed(ix.folded.equal_range(Folded(key)), quantity);
}

std::vector<std::string> SuggestionCandidates(std::string_view typed, std::int16_t quantity) {
    std::vector<std::string> out;
    const std::string t = Canonical(typed);
    for (const Unit* unit : All()) {
        const Unit& u = *unit;
        if (!InQuantity(u, quantity)) continue;
        std::vector<std::string> names = u.names;
        names.insert(names.end(), u.moreNames.begin(), u.moreNames.end());
        for (const std::string& n : names) {
            const std::string c = Canonical(n);
            // Letter case alone: safe unless the first letter, where a prefix sits, changes (mpa is not MPa).
            if (Folded(c) == Folded(t) && !c.empty() && !t.empty() && c[0] != t[0]) continue;
            if (DifferByPrefix(t, c) || DifferByDegree(t, c)) continue;
            // A prefix more or less and a degree of another size at once (W/m2-F and kW/m2-K).
            const bool prefixAndDegree = std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](std::string_view p) {
                return (c.starts_with(p) && DifferByDegree(t, c.substr(p.size()))) ||
                       (t.starts_with(p) && DifferByDegree(t.substr(p.size()), c));
            });
            if (prefixAndDegree) continue;
            // One of the two has a prefix the other lacks: kPascal is nearer to Pascals without its k.
            const std::size_t d = zel::EditDistance(t, c);
            const bool prefixMissing = std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](std::string_view p) {
                return (t.size() > p.size() + 1 && t.starts_with(p) && zel::EditDistance(t.substr(p.size()), c) < d) ||
                       (c.size() > p.size() + 1 && c.starts_with(p) && zel::EditDistance(t, c.substr(p.size())) < d);
            });
            if (prefixMissing) continue;
            out.push_back(n);
        }
    }
    return out;
}

std::string Suggest(std::string_view typed, std::int16_t quantity) {
    if (typed.size() > 64) return "";
    std::size_t best = zel::TypoLimit(typed.size()) + 1;
    std::string name;
    const Unit* unit = nullptr;
    bool ambiguous = false;
    for (const std::string& c : SuggestionCandidates(typed, quantity)) {
        const std::size_t d = zel::EditDistance(c, typed);
        const Unit* u = Find(c, quantity);
        if (d < best) {
            best = d;
            name = c;
            unit = u;
            ambiguous = false;
        } else if (d == best && u && unit && !SameUnit(*u, *unit)) {
            ambiguous = true;
        }
    }
    return ambiguous ? "" : name;
}

Lookup Require(const std::string& name, std::int16_t quantity, bool quantityKnown) {
    if (const Unit* u = Find(name, quantity)) return {u, ""};
    std::string folded = QuantityName(quantity);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (quantity >= 0 && quantityKnown) {
        if (const Unit* other = Find(name))
            return {nullptr, "'" + name + "' is a unit of " + QuantityName(other->quantity) + ", not of " +
                                 QuantityName(quantity)};
        return {nullptr, "'" + name + "' is not a unit of " + QuantityName(quantity) +
                             zel::DidYouMean(Suggest(name, quantity)) + " (see 'zel units " + folded + " --all')"};
    }
    return {nullptr, "'" + name + "' is not a unit of any property" + zel::DidYouMean(Suggest(name, quantity))};
}

std::int16_t RequireQuantity(const std::string& name, std::string& error) {
    if (std::int16_t q = QuantityIndex(name); q >= 0) return q;
    std::vector<std::string> names;
    for (std::int16_t q = 0; q < kQuantityCount; ++q) names.push_back(QuantityName(q));
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    error = "unknown property '" + name + "'" + zel::DidYouMean(zel::Nearest(names, name)) + "; accepted: " + all;
    return -1;
}

int PageItem(const PageList& list, const std::string& name, bool ignoreBlanks, std::string& error) {
    auto key = [ignoreBlanks](const std::string& text) {
        std::string out;
        for (unsigned char c : text)
            if (!(ignoreBlanks && std::isspace(c))) out += static_cast<char>(std::tolower(c));
        return out;
    };
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (key(list.items[i]) == key(name)) return static_cast<int>(i);
    const Unit* wanted = Find(name);
    std::vector<std::string> candidates = list.shortNames;
    candidates.insert(candidates.end(), list.items.begin(), list.items.end());
    for (std::size_t i = 0; i < list.vocabulary.size(); ++i) {
        const Unit* item = list.vocabulary[i] ? Find(list.vocabulary[i]) : nullptr;
        if (!item) continue;
        if (wanted && SameUnit(*wanted, *item)) return static_cast<int>(i);
        candidates.insert(candidates.end(), item->names.begin(), item->names.end());
        candidates.insert(candidates.end(), MoreNames(*item).begin(), MoreNames(*item).end());
    }
    std::string accepted;
    for (const auto* names : {&list.shortNames, &list.items})
        for (const std::string& n : *names) accepted += (accepted.empty() ? "" : ", ") + n;
    accepted = "; accepted: " + accepted;
    if (wanted && !list.vocabulary.empty())  // a unit, but not one the list offers: no near name is the same unit
        error = "'" + name + "' is not in the page's " + list.what + " list" + accepted;
    else
        error = "unknown " + list.what + " '" + name + "'" + zel::DidYouMean(zel::Nearest(candidates, name)) + accepted;
    return -1;
}

bool SameUnit(const Unit& a, const Unit& b) {
    if (&a == &b) return true;
    return a.quantity == b.quantity && a.gauge == b.gauge && a.offset == b.offset &&
           std::fabs(a.si - b.si) <= 1e-12L * std::fabs(b.si);
}

std::string Impossible(double value, const Unit& unit) {
    // A hair below zero is absolute zero typed in another scale (-459.67 F), not an impossible temperature.
    if (unit.quantity == UConCalcs::kTemperature && value * unit.si + unit.offset < -1e-9L)
        return "a temperature below absolute zero (under 0 K)";
    return "";
}

Result Convert(double value, const Unit& from, const Unit& to, const Options& options) {
    Result r;
    if (from.quantity != to.quantity) {
        r.error = "'" + from.name() + "' is a unit of " + QuantityName(from.quantity) + ", '" + to.name() +
                  "' of " + QuantityName(to.quantity);
        return r;
    }
    r.error = Impossible(value, from);
    if (!r.error.empty()) return r;
    const bool gauge = from.gauge || to.gauge;
    constexpr const char* vacuum = "a pressure below vacuum (an absolute pressure under 0)";
    constexpr std::int16_t kAtmospheres = 2;  // the pressure table's unit of the atmosphere
    if (!options.exact) {
        const std::int16_t p = from.quantity;
        const std::int16_t fromBase = from.catalogueUnit >= 0 ? from.catalogueUnit : from.base;
        const std::int16_t toBase = to.catalogueUnit >= 0 ? to.catalogueUnit : to.base;
        if (fromBase >= 0 && toBase >= 0) {
            // The catalogue's table between the two catalogue units, as the Units page converts; an error the
            // table trapped (and logged) leaves no value, as on the page.
            auto table = [&](double v, std::int16_t a, std::int16_t b) {
                double out = 0;
                if (!UConGUI::GetUCFinalValue(p, UConCalcs::UnitsName(p, a), v, UConCalcs::UnitsName(p, b), out))
                    r.trapped = true;
                return out;
            };
            const bool done = zel::GuardVoid("Vocabulary : Convert ", [&] {
                double v = zel::Mul(value, from.multiple);
                if (from.gauge != to.gauge) {
                    // The atmosphere in the gauge side's unit by the table from atmospheres (14.696 psi in one).
                    const double atm = options.atmospherePa / kAtm;
                    if (from.gauge) v = zel::Add(v, table(atm, kAtmospheres, fromBase));
                    if (v < 0) {
                        r.error = vacuum;
                        return;
                    }
                    v = table(v, fromBase, toBase);
                    if (to.gauge) v = zel::Sub(v, table(atm, kAtmospheres, toBase));
                    // A sum of table figures: twelve digits, not the last bits of the sum.
                    v = std::strtod(ExactText(v, 12).c_str(), nullptr);
                } else {
                    if (from.gauge && zel::Add(v, table(options.atmospherePa / kAtm, kAtmospheres, fromBase)) < 0) {
                        r.error = vacuum;
                        return;
                    }
                    v = table(v, fromBase, toBase);  // gauge to gauge: the atmosphere cancels
                }
                r.value = zel::Div(v, to.multiple);
            });
            if (!done) r.trapped = true;
            if (r.trapped) r.value = 0;
            return r;
        }
    }
    long double si = value * from.si + from.offset;
    if (from.gauge) si += options.atmospherePa;
    if (gauge && si < 0) {
        r.error = vacuum;
        return r;
    }
    if (to.gauge) si -= options.atmospherePa;
    r.value = static_cast<double>((si - to.offset) / to.si);
    return r;
}

std::string ExactText(double value, int digits) {
    std::array<char, 64> buf{};
    const auto res = digits > 0 ? std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general,
                                                std::min(digits, 17))
                                : std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

std::optional<double> PressureInPascals(std::string_view text) {
    text = zel::Trim(text);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    const std::string_view unit = zel::Trim(text.substr(static_cast<std::size_t>(res.ptr - text.data())));
    const Unit* u = unit.empty() ? nullptr : Find(unit, kPressure);
    if (!u || u->gauge) return std::nullopt;
    const auto pa = static_cast<double>(v * u->si);
    if (!std::isfinite(pa)) return std::nullopt;  // 1e308 MPa is no atmosphere
    return pa;
}

}  // namespace Vocabulary
