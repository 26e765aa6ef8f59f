#pragma once
// A line from the Pressure Drop page's inputs, as the page takes them: numbers in the units of its lists (their
// indices: PressureDrop::kFlowUnits ...), converted by the page's own functions, and the line's figures back in them.
// zel line and the Whole Line window both start here.
#include "engine/line/GasLine.h"
#include "engine/line/LiquidLine.h"

namespace Line {

struct PageFlow {
    double flow = 0, density = 0, viscosity = 0;
    int flowUnit = 0, densityUnit = 0, viscosityUnit = 0;
};
// A liquid line's flow, density and viscosity.
void FromPage(const PageFlow& page, LiquidLine& line);
// A gas line's flow and viscosity, a volume flow and a kinematic viscosity at its inlet density (page.density is not
// read): its inlet pressure, temperature, molecular weight and z first. A flow of 0 stays 0, to be solved for.
void FromPage(const PageFlow& page, GasLine& line);

// The page's inside diameter (inches or millimetres) in inches.
double InsideInches(double id, int idUnit);
// The roughness (ft) of the page's material, the user's for "User Defined"; NaN for no material.
double RoughnessFt(int material, double userRoughnessFt);
// A velocity (ft/s) in the page's velocity unit.
double PageVelocity(double ftPerS, int velocityUnit);
// A mass flow (lb/hr) in the page's flow unit, a volume flow at this density (lb/ft3).
double PageFlowOf(double lbPerHr, double densityLbPerFt3, int flowUnit);

}  // namespace Line
