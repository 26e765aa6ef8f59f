#pragma once
// A liquid line in the Pressure Drop page's own units (lb/hr, lb/ft3, centipoise, inches, feet, psi) and through the
// page's own functions, so that the straight pipe is the page's figure per 100 ft times the length over 100, each
// fitting K times the same velocity head, and the elevation rho g dz.
#include <vector>

#include "engine/line/Fittings.h"
#include "engine/line/LineSum.h"

namespace Line {

struct LiquidLine {
    double flowLbPerHr = 0, densityLbPerFt3 = 0, viscosityCp = 0, insideInches = 0, roughnessFt = 0;
    double nominalInches = 0;  // 0: from the inside diameter along schedule 40
    double lengthFt = 0, riseFt = 0;
    std::vector<FittingUse> fittings;
};
struct LiquidResult : LineAnswer {
    double velocityFtPerS = 0, reynolds = 0, friction = 0, perHundredFtPsi = 0;
    double straightPsi = 0, fittingsPsi = 0, elevationPsi = 0, totalPsi = 0;
};
LiquidResult Liquid(const LiquidLine& line);

}  // namespace Line
