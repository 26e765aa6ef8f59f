#pragma once
// A whole line beside the Pressure Drop page: the pipe by nominal size and schedule, its fittings and valves, its
// length and the height it climbs, and for a gas the isothermal compressible flow equation. Its rooms:
//   Pipes.h          pipe tables, sizes and schedules as typed, inside diameters
//   Fittings.h       the 3-K table, Hooper's contraction and expansion, entrance and exit, and how they are typed
//   IsothermalGas.h  the isothermal flow equation in SI and where the flow chokes
//   LineSum.h        what every line shares: its parts, their sum, and why a line has no result
//   LiquidLine.h     a liquid line through the page's own functions
//   GasLine.h        a gas line by the isothermal equation
//   PageInputs.h     the page's inputs and units as a line takes them
//   StandardFlow.h   standard and molar gas flows as mass flows, and the reference state they were taken at
//   LiquidHead.h     a liquid line's drops as head of the liquid (ft liquid, m liquid)
#include "engine/line/Fittings.h"
#include "engine/line/GasLine.h"
#include "engine/line/IsothermalGas.h"
#include "engine/line/LineSum.h"
#include "engine/line/LiquidHead.h"
#include "engine/line/LiquidLine.h"
#include "engine/line/PageInputs.h"
#include "engine/line/Pipes.h"
#include "engine/line/StandardFlow.h"
