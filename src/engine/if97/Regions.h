#pragma once
// The regions of IAPWS-IF97 by their basic equations: 1 (liquid), 2 (vapour), 3 (near the critical point, by its
// density) and 5 (high-temperature steam), and which of them holds a state of (p, T). SI units: MPa, K, kg/m3.
#include "engine/if97/State.h"

namespace IF97 {

State Region1(double p, double T);
State Region2(double p, double T);
State Region3(double rho, double T);
State Region5(double p, double T);

// Which side of the saturation line region 3's density is sought on: Either takes the side (p, T) is on.
enum class Side { Liquid, Vapour, Either };
// The density of region 3 at (p, T), from a guess when one is given (a nearby state's).
double Region3Density(double p, double T, Side side = Side::Either, double guess = 0);

// The region of (p, T): kTmin to kTmax up to kPmax, and kTmax to kT5max up to kP5max (Ranges.h); 0 outside.
int RegionOf(double p, double T);
// The properties at (p, T): regions 1, 2 and 5 directly, region 3 by solving for the density.
State AtPT(double p, double T);
// The same, with a density to start region 3's search from (a nearby state's, when stepping along an isobar).
State AtPT(double p, double T, double rhoGuess);

}  // namespace IF97
