#pragma once
// IAPWS-IF97, the international industrial formulation for water and steam: regions 1 (liquid), 2 (vapour),
// 3 (near the critical point, by its density), 4 (the saturation line), 5 (high-temperature steam, 1073.15 K to
// 2273.15 K up to 50 MPa) and the boundary between 2 and 3.
// A reference beside the Steam page's own correlations, never inside them. SI units: MPa, K, kJ/kg, m3/kg.
namespace IF97 {

inline constexpr double kR = 0.461526;  // kJ/(kg K)
inline constexpr double kTc = 647.096;  // K
inline constexpr double kPc = 22.064;   // MPa
inline constexpr double kRhoc = 322.0;  // kg/m3

struct State {
    int region = 0;  // 1, 2, 3; 0 when the state is outside the regions covered
    double p = 0, T = 0;
    double v = 0, rho = 0;         // m3/kg, kg/m3
    double h = 0, s = 0;           // kJ/kg, kJ/(kg K)
    double cp = 0, cv = 0, w = 0;  // kJ/(kg K), kJ/(kg K), m/s
    double drhodp = 0;             // (d rho / d p) at constant T, kg/m3 per MPa
    double dpdT = 0;               // (d p / d T) at constant rho, MPa/K
    double mu = 0, k = 0;          // Pa s, W/(m K): filled by WithTransport
};

// Viscosity (IAPWS 2008, industrial form: no critical enhancement), Pa s.
double Viscosity(double rho, double T);
// Thermal conductivity (IAPWS 2011) without and with the critical enhancement of its industrial formulation,
// W/(m K); the enhancement needs the state's cp, cv, (d rho/d p)_T and viscosity.
double ConductivityBackground(double rho, double T);
double Conductivity(const State& s, double mu);
// The state with its viscosity and thermal conductivity.
State WithTransport(State s);

double SaturationPressure(double T);     // MPa, 273.15 K to Tc
double SaturationTemperature(double p);  // K, 611.213 Pa to pc
double B23Pressure(double T);            // MPa, on the boundary of regions 2 and 3
double BoundaryTemperature23(double p);  // K, the same boundary's T(p)

State Region1(double p, double T);
State Region2(double p, double T);
State Region3(double rho, double T);
State Region5(double p, double T);

// The backward equations of the release: T(p,h) and T(p,s) in regions 1 and 2 (2a, 2b, 2c chosen by the release's
// rules), and the 2b-2c boundary. Starting values; the forward equations decide.
double BackwardT1ph(double p, double h);
double BackwardT1ps(double p, double s);
double BackwardT2ph(double p, double h);
double BackwardT2ps(double p, double s);
double B2bcEnthalpy(double p);  // kJ/kg
double B2bcPressure(double h);  // MPa
// Region 3's, from the supplementary release (2003, revised 2014): T and v from (p, h) and (p, s), subregion 3a
// below the 3a-3b boundary (h3ab(p), or the critical entropy) and 3b above it.
double BackwardT3ph(double p, double h);
double BackwardV3ph(double p, double h);
double BackwardT3ps(double p, double s);
double BackwardV3ps(double p, double s);
double H3ab(double p);                                // kJ/kg
// p(h,s) of the supplementary releases (2001 for regions 1 and 2, 2004 for region 3; revised 2014), each for states
// of its own region (2a, 2b, 2c chosen by h2ab(s) and s = 5.85; 3a and 3b by the critical entropy).
double BackwardP1hs(double h, double s);
double BackwardP2hs(double h, double s);
double BackwardP3hs(double h, double s);
double H2ab(double s);  // kJ/kg
inline constexpr double kS3ab = 4.41202148223476;  // kJ/(kg K), the critical entropy

// The region of (p, T): 273.15 K to 1073.15 K up to 100 MPa, and 1073.15 K to 2273.15 K up to 50 MPa; 0 outside.
int RegionOf(double p, double T);
// The properties at (p, T): regions 1 and 2 directly, region 3 by solving for the density.
State AtPT(double p, double T);
// The same, with a density to start region 3's search from (a nearby state's, when stepping along an isobar).
State AtPT(double p, double T, double rhoGuess);
// Saturated liquid and vapour at a pressure on the saturation line.
State SaturatedLiquid(double p);
State SaturatedVapour(double p);

}  // namespace IF97
