#pragma once
// The properties of a state of IAPWS-IF97, as every region's equation gives them. SI units: MPa, K, kJ/kg, m3/kg.
namespace IF97 {

inline constexpr double kR = 0.461526;  // kJ/(kg K): the specific gas constant the reduced equations are scaled by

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

}  // namespace IF97
