/*
 * Moves a line's inputs between the Pressure Drop page's units and the line's own by calling the
 * page's conversion functions. The liquid line converts its density first, because its flow and
 * viscosity conversions take that density. The gas line instead uses the density at its inlet,
 * which is read from the line, so its inlet state must be set before its FromPage is called.
 */
#include "engine/line/PageInputs.h"

#include <cmath>
#include <cstdint>

#include "engine/numeric/Definitions.h"
#include "engine/pressuredrop/PressureDrop.h"

namespace Line {
namespace {
// The page's functions take unit-list indices as 16-bit integers.
std::int16_t Item(int index) { return static_cast<std::int16_t>(index); }
}  // namespace

void FromPage(const PageFlow& page, LiquidLine& line) {
    using namespace PressureDrop;
    GetDensityLbPerCft(page.density, Item(page.densityUnit), line.densityLbPerFt3);
    GetFlowlbPerhr(page.flow, line.densityLbPerFt3, Item(page.flowUnit), line.flowLbPerHr);
    GetViscosityCP(page.viscosity, line.densityLbPerFt3, Item(page.viscosityUnit), line.viscosityCp);
}

void FromPage(const PageFlow& page, GasLine& line) {
    using namespace PressureDrop;
    const double density = InletDensity(line);
    // A flow of 0 is not converted, so the line keeps its own flow to be solved for.
    if (page.flow != 0) GetFlowlbPerhr(page.flow, density, Item(page.flowUnit), line.flowLbPerHr);
    GetViscosityCP(page.viscosity, density, Item(page.viscosityUnit), line.viscosityCp);
}

// Unit index 1 is millimetres; any other index is taken as inches.
double InsideInches(double id, int idUnit) { return idUnit == 1 ? id / Definitions::kMmPerInch : id; }

double RoughnessFt(int material, double userRoughnessFt) {
    using namespace PressureDrop;
    if (material == kUserDefined) return userRoughnessFt;
    // An index below 0 or past the listed materials yields NaN.
    return material >= 0 && material < kUserDefined ? kRoughnessFt[static_cast<std::size_t>(material)] : NAN;
}

double PageVelocity(double ftPerS, int velocityUnit) {
    double shown = ftPerS;
    PressureDrop::GetVelocity(ftPerS, Item(velocityUnit), shown);
    return shown;
}

double PageFlowOf(double lbPerHr, double densityLbPerFt3, int flowUnit) {
    // The page's conversion of one unit of it.
    double perUnit = 0;
    // Converting one unit gives the lb/hr it stands for. If one unit is 60 lb/hr, then 120 lb/hr
    // is 2 of them.
    PressureDrop::GetFlowlbPerhr(1, densityLbPerFt3, Item(flowUnit), perUnit);
    return lbPerHr / perUnit;
}

}  // namespace Line
