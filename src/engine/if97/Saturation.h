#pragma once
// The saturation line (region 4) and the boundary between regions 2 and 3. SI units: MPa, K.
#include "engine/if97/State.h"

namespace IF97 {

double SaturationPressure(double T);     // MPa, kTmin to kTc
double SaturationTemperature(double p);  // K, kPtriple to kPc
double B23Pressure(double T);            // MPa, on the boundary of regions 2 and 3
double BoundaryTemperature23(double p);  // K, the same boundary's T(p)

// Saturated liquid and vapour at a pressure on the saturation line: region 1 and 2 up to kT13, region 3 above.
State SaturatedLiquid(double p);
State SaturatedVapour(double p);

}  // namespace IF97
