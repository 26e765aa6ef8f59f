#pragma once
// Viscosity and thermal conductivity of water and steam, by the IAPWS releases that go with IF97. SI units.
#include "engine/if97/State.h"

namespace IF97 {

// Viscosity (IAPWS 2008, industrial form: no critical enhancement), Pa s.
double Viscosity(double rho, double T);
// Thermal conductivity (IAPWS 2011) without and with the critical enhancement of its industrial formulation,
// W/(m K); the enhancement needs the state's cp, cv, (d rho/d p)_T and viscosity.
double ConductivityBackground(double rho, double T);
double Conductivity(const State& s, double mu);
// The state with its viscosity and thermal conductivity.
State WithTransport(State s);

}  // namespace IF97
