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

// Why a pair gives no state, as data, so that a face words it in the units the values were given in.
struct Failure {
    enum class Kind {
        None,
        Pressure,               // p outside kPmin to kPmax
        Temperature,            // T outside the range at p
        OutsideAt,              // h or s outside `low` to `high`, what p spans from kTmin to `top`
        NotFound,               // no state gives h or s at p (between two regions' equations)
        NotANumber,             // h or s
        Quality,                // x outside 0 to 1
        SaturationPressure,     // p off the saturation line
        SaturationTemperature,  // T off the saturation line
        HsNotNumbers,
        HsNoState,  // no state gives both h (`value`) and s (`second`)
    };
    Kind kind = Kind::None;
    bool entropy = false;  // OutsideAt, NotFound, NotANumber: of s, not h
    double value = 0, second = 0;
    double p = 0;                       // the pressure refused at
    double low = 0, high = 0, top = 0;  // OutsideAt
};
// The failure in words: "T = 1500 K at 60 MPa is outside the standard's range: ...", in `units`.
std::string Words(const Failure& failure, const Units& units = {});

struct Point {
    // Single phase: every property, with viscosity and conductivity. Two-phase: the mixture's p, T, v, rho, h and
    // s, its quality, and NaN for what a mixture has no value of (cp, cv, w, mu, k); region 4. A saturated liquid or
    // vapour (x 0 or 1) is its phase, with every property and its quality.
    State state;
    double u = 0;   // kJ/kg
    double x = -1;  // vapour quality, 0 to 1, on the saturation line and between; -1 elsewhere
    Phase phase = Phase::Liquid;
    Failure failure;
    std::string error;  // not empty: no state, and this says which range the input is outside (in SI)
    bool ok() const { return error.empty(); }
};

Point FromPT(double p, double T);
Point FromPH(double p, double h);
Point FromPS(double p, double s);
Point FromHS(double h, double s);
Point FromPX(double p, double x);
Point FromTX(double T, double x);

}  // namespace IF97
