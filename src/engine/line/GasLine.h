#pragma once
// A gas line by the isothermal flow equation (IsothermalGas.h), in the Pressure Drop page's units: the outlet
// pressure for a flow, or the flow for an outlet pressure; the rise's share by the line's mean density; and beside it
// the page's incompressible figure for the inlet density, to say whether that would have done.
#include <vector>

#include "engine/line/Fittings.h"
#include "engine/line/LineSum.h"

namespace Line {

struct GasLine {
    double flowLbPerHr = 0;  // 0 with an outlet pressure: the flow is solved for
    double viscosityCp = 0, insideInches = 0, roughnessFt = 0, nominalInches = 0;
    double lengthFt = 0, riseFt = 0;
    double inletPsia = 0, outletPsia = 0;  // the outlet pressure only to solve for the flow
    double temperatureR = 0, molecularWeight = 0, z = 1;
    std::vector<FittingUse> fittings;
};
struct GasResult : LineAnswer {  // its parts: each one's share of the pressure drop, by its share of the resistance
    double flowLbPerHr = 0, inletPsia = 0, outletPsia = 0, totalPsi = 0;
    double frictionPsi = 0, elevationPsi = 0;  // the line's drop without and for the rise
    double inletDensity = 0, outletDensity = 0;  // lb/ft3
    double inletVelocity = 0, outletVelocity = 0;  // ft/s
    double reynolds = 0, friction = 0, resistance = 0;  // fL/D + sum K
    double chokedOutletPsia = 0;  // the lowest outlet pressure the line can reach
    double chokedFlowLbPerHr = 0;  // a flow that chokes: the most the line passes from that inlet
    double incompressiblePsi = 0;  // the page's figure for the inlet density, with the fittings
    bool incompressibleWithin10Percent = false;
};
GasResult Gas(const GasLine& line);

// The gas's density at the inlet (lb/ft3), P M / (z R T): what a volume flow and a kinematic viscosity are at.
double InletDensity(const GasLine& line);

}  // namespace Line
