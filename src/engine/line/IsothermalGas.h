#pragma once
// The isothermal flow equation of an ideal gas with compressibility factor z (e.g. Rennels and Hudson, "Pipe Flow",
// 2012), in SI: m^2 = (A^2 (P1^2 - P2^2) M / (z R T)) / (fL/D + sum K + 2 ln(P1/P2)); the flow from both pressures,
// the outlet pressure back from the flow, and where the flow chokes.
#include <optional>

namespace Line {

// The mass flow (kg/s) from P1 and P2 (Pa); rho1 the inlet density (kg/m3), D in m. `resistance` is fL/D plus the
// fittings' K.
double IsothermalFlow(double rho1, double resistance, double p1, double p2, double diameter);
// The lowest outlet pressure the equation reaches (where the flow chokes), for P1 and the resistance; P1 itself
// for a resistance of 0, where no drop can be had below the choked flow.
double ChokedOutletPressure(double p1, double resistance);
// The most the line passes from P1 (kg/s): the flow at that outlet pressure, A sqrt(rho1 P1) P2/P1.
double ChokedFlow(double rho1, double resistance, double p1, double diameter);
// The outlet pressure for a mass flow, or nullopt where the flow exceeds the choked flow.
std::optional<double> IsothermalOutletPressure(double rho1, double resistance, double p1, double massFlow,
                                               double diameter);

}  // namespace Line
