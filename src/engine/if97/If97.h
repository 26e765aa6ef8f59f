#pragma once
// IAPWS-IF97, the international industrial formulation for water and steam, laid out as the release is: its range
// and boundaries (Ranges.h), a state's properties (State.h), regions 1 (liquid), 2 (vapour), 3 (near the critical
// point, by its density) and 5 (high-temperature steam) by their basic equations (Regions.h), 4 (the saturation line)
// and the boundary between 2 and 3 (Saturation.h), the backward equations (Backward.h), viscosity and thermal
// conductivity (Transport.h); a state from any pair of inputs is If97States.h's.
// A reference beside the Steam page's own correlations, never inside them. SI units: MPa, K, kJ/kg, m3/kg.
#include "engine/if97/Backward.h"
#include "engine/if97/Ranges.h"
#include "engine/if97/Regions.h"
#include "engine/if97/Saturation.h"
#include "engine/if97/State.h"
#include "engine/if97/Transport.h"
