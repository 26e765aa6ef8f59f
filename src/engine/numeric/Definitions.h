#pragma once
// The exact definitions of the units engineers use, in SI: NIST Special Publication 811 (2008 edition), Appendix B.8
// "Factors for units listed alphabetically" and B.9 "Factors for units listed by kind of quantity". A factor anywhere
// in the engine, zel or the Python package that is a definition is built from these and never typed again. (A page's
// own rounded constant, as the Steam page's 14.696 psia or the factor tables' written cells, is the page's, not this.)
//
// Two precisions. Extended (long double): factors built from several definitions keep the digits their product
// needs, so that 12 in is exactly 1 ft after rounding to double. Double: each the double nearest its definition, the
// very double its decimal literal gives, for computations in double that must give what they always gave.
namespace Definitions {
namespace Extended {

inline constexpr long double kInch = 0.0254L;                        // m
inline constexpr long double kFoot = 0.3048L;                        // m
inline constexpr long double kMile = 1609.344L;                      // m
inline constexpr long double kPound = 0.45359237L;                   // kg, avoirdupois
inline constexpr long double kGravity = 9.80665L;                    // m/s2, standard acceleration of gravity
inline constexpr long double kPoundForce = kPound * kGravity;        // N
inline constexpr long double kGallon = 231 * kInch * kInch * kInch;  // m3, US gallon of 231 in3
inline constexpr long double kImperialGallon = 4.54609e-3L;          // m3
inline constexpr long double kBarrel = 42 * kGallon;                 // m3, oil barrel
inline constexpr long double kCalTh = 4.184L;                        // J, thermochemical calorie
inline constexpr long double kCalIT = 4.1868L;                       // J, International Table calorie
inline constexpr long double kBtu = 1055.05585262L;                  // J, International Table Btu
inline constexpr long double kFootPound = kFoot * kPoundForce;       // J, foot pound-force
inline constexpr long double kHorsepower = 550 * kFootPound;         // W, 550 ft lbf/s
inline constexpr long double kAtm = 101325;                          // Pa, standard atmosphere
// Columns of liquid at standard gravity: mercury at 0 degC (conventional, 13 595.1 kg/m3) and water at its densest,
// 39.2 degF (999.972 kg/m3). B.8 gives these rounded: 1.333 224 E+02 and 2.988 98 E+03 Pa.
inline constexpr long double kMmHg = 13595.1L * kGravity * 0.001L;     // Pa
inline constexpr long double kFtH2O392 = 999.972L * kGravity * kFoot;  // Pa
// Temperature scales: kelvins at 0 degC, degrees Rankine at 0 degF, degrees F (or R) in one kelvin and back.
inline constexpr long double kKelvinAtZeroCelsius = 273.15L;
inline constexpr long double kRankineAtZeroFahrenheit = 459.67L;
inline constexpr long double kRankinePerKelvin = 1.8L;
inline constexpr long double kKelvinPerRankine = 5.0L / 9.0L;
// J/(mol K): the product of the Avogadro and Boltzmann constants, both exact since the SI of 2019.
inline constexpr long double kGasConstant = 8.314462618L;

}  // namespace Extended

inline constexpr double kInch = static_cast<double>(Extended::kInch);
inline constexpr double kFoot = static_cast<double>(Extended::kFoot);
inline constexpr double kMmPerInch = 1000 * kInch;  // the same double as the literal
inline constexpr double kPound = static_cast<double>(Extended::kPound);
inline constexpr double kGravity = static_cast<double>(Extended::kGravity);
inline constexpr double kCalIT = static_cast<double>(Extended::kCalIT);
inline constexpr double kBtu = static_cast<double>(Extended::kBtu);
inline constexpr double kAtm = static_cast<double>(Extended::kAtm);
inline constexpr double kKelvinAtZeroCelsius = static_cast<double>(Extended::kKelvinAtZeroCelsius);
inline constexpr double kRankineAtZeroFahrenheit = static_cast<double>(Extended::kRankineAtZeroFahrenheit);
inline constexpr double kRankinePerKelvin = static_cast<double>(Extended::kRankinePerKelvin);
inline constexpr double kGasConstant = static_cast<double>(Extended::kGasConstant);
// Pa in one pound-force per square inch, worked out in double as the whole line always has: one unit in the last
// place under the double nearest the definition.
inline constexpr double kPsi = kPound * kGravity / (kInch * kInch);

}  // namespace Definitions
