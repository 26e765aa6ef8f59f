#pragma once
// The steam page's vocabulary: options, input units, output unit systems and how results are shown.
#include <array>
#include <vector>
#include <string>

namespace Steam {

// The page's three calculations, in the order of its option list (the list index is the value).
enum class Option { None = -1, SaturationAtPressure = 0, SaturationAtTemperature = 1, Superheated = 2 };
// How the page computes: its own correlations (the default), or IAPWS-IF97 in the same layout and units.
enum class Method { Correlations, If97 };
inline Option OptionAt(int listIndex) {
    return listIndex >= 0 && listIndex <= 2 ? static_cast<Option>(listIndex) : Option::None;
}
// Whether the calculation reads a temperature, or a pressure, from the user.
inline bool TakesTemperature(Option o) { return o == Option::SaturationAtTemperature || o == Option::Superheated; }
inline bool TakesPressure(Option o) { return o == Option::SaturationAtPressure || o == Option::Superheated; }

inline const std::array<std::string, 3> kSteamOptions{"Saturated Steam: Pressures", "Saturated Steam: Temperatures",
                                                      "Superheated Steam / Water"};
inline const std::array<std::string, 4> kTempUnitNames{"\u00b0 F", "\u00b0 C", "\u00b0 R", "\u00b0 K"};
inline const std::array<std::string, 10> kPrUnitNames{"psia",   "psig",  "atm a", "atm g",    "Bars a",
                                                      "Bars g", "kPa a", "kPa g", "kg/cm2 a", "kg/cm2 g"};
// The page's own atmosphere, psia: its default for gauge units.
inline constexpr double kAtmospherePsia = 14.696;
// psi in one unit of each pressure unit; even indices are absolute, odd ones gauge.
inline constexpr std::array<double, 10> kPsiPerUnit{1,      1,       14.696,  14.696, 14.504,
                                                    14.504, 0.14504, 0.14504, 14.223, 14.223};
inline const std::array<std::string, 3> kUnitSystems{"English Units", "SI Units", "Metric Units"};
// Each list's items by the unit vocabulary's names for them, so that any name of the same unit chooses the item.
inline const std::vector<const char*> kTempUnitVocabulary{"degF", "degC", "degR", "degK"};
inline const std::vector<const char*> kPrUnitVocabulary{"psia", "psig", "atm",  "atmg",    "bar",
                                                        "barg", "kPa",  "kPag", "kgf/cm2", "kg/cm2g"};

inline bool IsGauge(int prUnit) { return prUnit >= 0 && prUnit % 2 == 1; }
inline bool IsAbsolute(int prUnit) { return prUnit >= 0 && prUnit % 2 == 0; }

// Rows of the result grid: enthalpy, density, specific heat, viscosity, thermal conductivity.
inline constexpr int kRows = 5;
inline constexpr std::array<std::array<double, 3>, kRows> kMultiplier{
    {{1, 2.326, 0.5556}, {1, 16.02, 16.02}, {1, 4.187, 1}, {1, 1, 1}, {1, 6.23, 1.488}}};
inline constexpr std::array<int, kRows> kLiquidDecimals{2, 2, 4, 4, 4};
inline constexpr std::array<int, kRows> kVapourDecimals{2, 4, 4, 4, 4};
inline const std::array<std::array<std::string, 3>, kRows> kRowCaptions{{
    {"Enthalpy, btu/lb", "Enthalpy, kJ/kg", "Enthalpy, kcal/kg"},
    {"Density, lb/ft3", "Density, kg/m3", "Density, kg/m3"},
    {"Sp. Heat, btu/lb-F", "Sp. Heat, kJ/kg-K", "Sp. Heat, kcal/kg-C"},
    {"Viscosity, cp", "Viscosity, milliPa-s", "Viscosity, cp"},
    {"Th Cond, btu/hr-ft-F", "Th Cond, kJ/hr-m-K", "Th Cond, kcal/hr-m-C"},
}};

}  // namespace Steam
