#pragma once
// Water and steam properties in English units: temperatures in degrees F, pressures in psia.
#include "engine/numeric/MaybeNumber.h"

namespace Steam {

// A property value: a number, or empty after a failure (read as 0 where a number is needed).
using SteamValue = zel::MaybeNumber;

inline constexpr double kSatTOutOfRange = -9999;

SteamValue SteamSatP(double T);  // saturation pressure, psia
SteamValue SteamSatT(double P);  // saturation temperature, F; -9999 outside 40.23 .. 705.4 F

// Saturated liquid (used unchanged for subcooled water).
SteamValue SteamHl(double T);      // enthalpy, Btu/lb, 0 at 32 F
SteamValue SteamSpVoll(double T);  // specific volume, ft3/lb
SteamValue SteamCpl(double T);     // specific heat, Btu/lb-F
SteamValue SteamViscl(double T);   // viscosity, cP
SteamValue SteamKl(double T);      // thermal conductivity, Btu/hr-ft-F

// Steam, saturated or superheated.
SteamValue SteamHv(double T, double P);
SteamValue SteamSpVolv(double T, double P);
SteamValue SteamCpV(double T, double P);
SteamValue SteamViscv(double T, double P);
SteamValue SteamKv(double T, double P);

}  // namespace Steam
