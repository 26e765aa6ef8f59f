#pragma once
// Single-phase line pressure drop in fixed English units: lb/hr, lb/ft3, centipoise, inches, feet (roughness),
// ft/s and psi per 100 ft.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace PressureDrop {

// Unit lists of the page, in index order; the conversions below take these indices.
inline const std::array<std::string, 2> kPipeIdUnits{"inches", "millimeters"};
inline const std::array<std::string, 10> kFlowUnits{"lb/hr",       "kg/hr",      "cft/min",     "cft/sec",
                                                    "m3/hr",       "liters/sec", "gal(US)/min", "gal(US)/hr",
                                                    "bbl(42)/day", "bbl(42)/hr"};
inline const std::array<std::string, 4> kDensityUnits{"lb/cft", "lb/gal(US)", "kg/m3", "gm/cm3"};
inline const std::array<std::string, 11> kViscosityUnits{
    "Centipoises", "lb/sec-ft", "lb/hr-ft", "lb[force]-sec/sq ft", "kg/hr-m", "Centistokes", "Stokes", "sq ft/hr",
    "sq ft/sec",   "sq m/hr",   "sq cm/sec"};
inline const std::array<std::string, 2> kVelocityUnits{"ft/s", "m/s"};
inline const std::array<std::string, 3> kPressureDropUnits{"psi/100 ft", "kPa/100 m", "(kg/cm2)/100 m"};
inline const std::array<std::string, 9> kMaterials{"Drawn Tubing",    "Commercial Pipe", "Asphalted Cast Iron",
                                                   "Galvanized Iron", "Cast Iron",       "Wood Stave",
                                                   "Concrete",        "Riveted Steel",   "User Defined"};
// Each unit list's items by the unit vocabulary's names for them (none for the pressure drop per length).
inline const std::vector<const char*> kPipeIdVocabulary{"in", "mm"};
inline const std::vector<const char*> kFlowVocabulary{"lb/h", "kg/h", "ft3/min", "ft3/s", "m3/h",
                                                      "L/s",  "gal/min", "gal/h", "bbl/d", "bbl/h"};
inline const std::vector<const char*> kDensityVocabulary{"lb/ft3", "lb/gal", "kg/m3", "g/cm3"};
inline const std::vector<const char*> kViscosityVocabulary{"cP",  "lb/ft-s", "lb/ft-h", "lbf-s/ft2", "kg/m-h", "cSt",
                                                           "St",  "ft2/h",   "ft2/s",   "m2/h",      "cm2/s"};
inline const std::vector<const char*> kVelocityVocabulary{"ft/s", "m/s"};
inline constexpr std::array<double, 8> kRoughnessFt{0.000005, 0.00015, 0.0004, 0.0005, 0.00085, 0.003, 0.01, 0.03};
inline constexpr int kUserDefined = 8;

// Conversions into the internal units; the result goes to the last argument, left as it was for an
// index without a row or after a trapped error.
void GetFlowlbPerhr(double flow, double density, std::int16_t unit, double& W);
void GetDensityLbPerCft(double density, std::int16_t unit, double& rho);
void GetViscosityCP(double viscosity, double density, std::int16_t unit, double& mu);
void GetVelocity(double v, std::int16_t unit, double& velocity);
void GetPressureDrop(double dp, std::int16_t unit, double& pressureDrop);

double PipeVelocity(double W, double rho, double d);  // ft/s
double NRe(double W, double rho, double mu, double d);
double FrictionFactor(double Re, double eps, double d);  // Darcy; -1 when the iteration does not settle
double Colebrook(double f, double Re, double eps, double d);
double SinglePhaseLineDrop(double W, double rho, double mu, double d, double eps);  // psi/100 ft, or -1
// Its last step, for a friction factor already found: psi/100 ft at velocity v (ft/s). Unguarded: an arithmetic
// error reaches the caller's trap.
double DropPer100Ft(double f, double v, double rho, double d);
// The page's velocity head in psi is rho v^2 / kVelocityHeadDivisor: square inches in a square foot times twice the
// page's own rounded gravity, 32.2 ft/s2.
inline constexpr double kVelocityHeadDivisor = 144 * 64.4;

}  // namespace PressureDrop
