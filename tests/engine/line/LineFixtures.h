#pragma once
// The lines the whole line's tests share: a fitting as typed, water in a short line, air in a long one.
#include <gtest/gtest.h>

#include "engine/line/WholeLine.h"

namespace linetest {

inline Line::FittingUse Use(const char* text) {
    const Line::FittingLookup f = Line::ParseFitting(text);
    EXPECT_TRUE(f.use) << text << ": " << f.error;
    return *f.use;
}

// Water at 10,000 lb/hr in 100 ft of pipe of this inside diameter.
inline Line::LiquidLine Water(double insideInches) {
    Line::LiquidLine line;
    line.flowLbPerHr = 10000;
    line.densityLbPerFt3 = 62.4;
    line.viscosityCp = 1;
    line.insideInches = insideInches;
    line.lengthFt = 100;
    return line;
}

// Air at 100 psig and 60 degF in 10,000 ft of 4 in schedule 40.
inline Line::GasLine AirLine() {
    Line::GasLine g;
    g.flowLbPerHr = 6000;
    g.viscosityCp = 0.018;
    g.insideInches = Line::FindPipe("4", "40").pipe->insideInches();
    g.nominalInches = 4;
    g.roughnessFt = 0.00015;
    g.lengthFt = 10000;
    g.inletPsia = 114.696;
    g.temperatureR = 519.67;
    g.molecularWeight = 28.9647;
    return g;
}

}  // namespace linetest
