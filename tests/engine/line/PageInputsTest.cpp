#include <gtest/gtest.h>

#include <cmath>

#include "engine/line/LineFixtures.h"
#include "engine/line/PageInputs.h"
#include "engine/pressuredrop/PressureDrop.h"

using namespace Line;

// A line from the page's inputs converts as the page does, for every unit of its lists, and a flow comes back in its
// own unit: zel line and the window read the same line from the same inputs.
TEST(WholeLinePageInputs, ConvertAsThePageDoes) {
    using namespace PressureDrop;
    for (int flowUnit = 0; flowUnit < static_cast<int>(kFlowUnits.size()); ++flowUnit)
        for (int densityUnit = 0; densityUnit < static_cast<int>(kDensityUnits.size()); ++densityUnit)
            for (int viscosityUnit = 0; viscosityUnit < static_cast<int>(kViscosityUnits.size()); ++viscosityUnit) {
                LiquidLine line;
                FromPage({120, 0.9, 2.5, flowUnit, densityUnit, viscosityUnit}, line);
                double rho = 0, w = 0, mu = 0;
                GetDensityLbPerCft(0.9, static_cast<std::int16_t>(densityUnit), rho);
                GetFlowlbPerhr(120, rho, static_cast<std::int16_t>(flowUnit), w);
                GetViscosityCP(2.5, rho, static_cast<std::int16_t>(viscosityUnit), mu);
                EXPECT_EQ(line.densityLbPerFt3, rho);
                EXPECT_EQ(line.flowLbPerHr, w);
                EXPECT_EQ(line.viscosityCp, mu);
                EXPECT_NEAR(PageFlowOf(line.flowLbPerHr, rho, flowUnit), 120, 1e-12 * 120) << flowUnit;
            }
    EXPECT_EQ(InsideInches(2.067, 0), 2.067);
    EXPECT_EQ(InsideInches(50.8, 1), 2);
    EXPECT_EQ(PageVelocity(10, 0), 10);
    EXPECT_DOUBLE_EQ(PageVelocity(10, 1), 3.048);
    EXPECT_EQ(RoughnessFt(1, 0.5), kRoughnessFt[1]);
    EXPECT_EQ(RoughnessFt(kUserDefined, 0.5), 0.5);
    EXPECT_TRUE(std::isnan(RoughnessFt(-1, 0.5)));
}

// A gas's volume flow and kinematic viscosity are at its inlet density; a flow of 0 stays 0, for the outlet pressure
// to give it.
TEST(WholeLinePageInputs, AGasIsAtItsInletDensity) {
    GasLine g = linetest::AirLine();
    g.flowLbPerHr = 0;
    FromPage({100, 0, 0.2, 2, 0, 5}, g);  // cft/min, Centistokes
    const double rho = InletDensity(g);
    EXPECT_NEAR(g.flowLbPerHr, 100 * 60 * rho, 1e-12 * g.flowLbPerHr);
    double mu = 0;
    PressureDrop::GetViscosityCP(0.2, rho, 5, mu);
    EXPECT_EQ(g.viscosityCp, mu);
    GasLine solved = linetest::AirLine();
    solved.flowLbPerHr = 0;
    FromPage({0, 0, 0.018, 2, 0, 0}, solved);
    EXPECT_EQ(solved.flowLbPerHr, 0);
}
