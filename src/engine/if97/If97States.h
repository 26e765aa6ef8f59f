#pragma once
// States of IAPWS-IF97 from any of the pairs an engineer knows: (p, T), (p, h), (p, s), (h, s), (p, x), (T, x).
// The backward equations give starting values; the forward equations decide, so a state found from (p, h) gives
// back its h within 1e-9 relative. SI units: MPa, K, kJ/kg, kJ/(kg K), m3/kg.
#include <string>

#include "engine/if97/Ranges.h"
#include "engine/if97/State.h"

namespace IF97 {

enum class Phase { Liquid, Vapour, TwoPhase, Supercritical };
std::string PhaseName(Phase phase);  // "liquid", "vapour", "two-phase", "supercritical"

struct Point {
    // Single phase: every property, with viscosity and conductivity. Two-phase: the mixture's p, T, v, rho, h and
    // s, its quality, and NaN for what a mixture has no value of (cp, cv, w, mu, k); region 4. A saturated liquid or
    // vapour (x 0 or 1) is its phase, with every property and its quality.
    State state;
    double u = 0;   // kJ/kg
    double x = -1;  // vapour quality, 0 to 1, on the saturation line and between; -1 elsewhere
    Phase phase = Phase::Liquid;
    std::string error;  // not empty: no state, and this says which range the input is outside
    bool ok() const { return error.empty(); }
};

Point FromPT(double p, double T);
Point FromPH(double p, double h);
Point FromPS(double p, double s);
Point FromHS(double h, double s);
Point FromPX(double p, double x);
Point FromTX(double T, double x);

}  // namespace IF97
