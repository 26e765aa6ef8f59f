#pragma once
// The backward equations of IAPWS-IF97 and of its supplementary releases: starting values for the searches of
// If97States, which the forward equations then decide. SI units: MPa, K, kJ/kg, kJ/(kg K), m3/kg.
namespace IF97 {

// The release's T(p,h) and T(p,s) in regions 1 and 2 (2a, 2b, 2c chosen by the release's rules), and the 2b-2c
// boundary.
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
double H3ab(double p);                             // kJ/kg
inline constexpr double kS3ab = 4.41202148223476;  // kJ/(kg K), the critical entropy

// p(h,s) of the supplementary releases (2001 for regions 1 and 2, 2004 for region 3; revised 2014), each for states
// of its own region (2a, 2b, 2c chosen by h2ab(s) and s = 5.85; 3a and 3b by the critical entropy).
double BackwardP1hs(double h, double s);
double BackwardP2hs(double h, double s);
double BackwardP3hs(double h, double s);
double H2ab(double s);  // kJ/kg

}  // namespace IF97
