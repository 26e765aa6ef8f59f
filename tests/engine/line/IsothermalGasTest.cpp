#include <gtest/gtest.h>

#include <cmath>

#include "engine/line/IsothermalGas.h"
#include "engine/line/LineCrossCheck.inc"

using namespace Line;

namespace {
struct GasCase {
    double rho1, resistance, p1, p2, diameter, massFlow, choked;
    int fluidsFailed;
};
const GasCase kGas[] = {ZEL_GAS};
}  // namespace

// The flow from both pressures, the outlet pressure back from the flow (also where python3-fluids cannot solve it),
// and the choked outlet pressure.
TEST(WholeLineCrossCheck, IsothermalGasEquation) {
    int fluidsFailed = 0;
    for (const GasCase& c : kGas) {
        const double choked = ChokedOutletPressure(c.p1, c.resistance);
        if (c.choked > 0) {
            EXPECT_NEAR(choked, c.choked, 1e-9 * c.p1);
        } else {
            // python3-fluids answers 0 for long lines (its closed form underflows); the flow's maximum is where
            // r^2 (fL/D + 1 - 2 ln r) = 1 with r = P2/P1.
            const double r = choked / c.p1;
            EXPECT_GT(r, 0);
            EXPECT_NEAR(r * r * (c.resistance + 1 - 2 * std::log(r)), 1, 1e-12);
            ++fluidsFailed;
        }
        const auto back = IsothermalOutletPressure(c.rho1, c.resistance, c.p1,
                                                   c.massFlow > 0 ? c.massFlow : 1e9, c.diameter);
        if (c.massFlow < 0) {
            EXPECT_FALSE(back) << "choked: " << c.p1 << " " << c.p2;
            continue;
        }
        EXPECT_NEAR(IsothermalFlow(c.rho1, c.resistance, c.p1, c.p2, c.diameter), c.massFlow, 1e-9 * c.massFlow);
        ASSERT_TRUE(back);
        EXPECT_NEAR(*back, c.p2, 1e-8 * c.p1) << c.p1 << " " << c.resistance;
        fluidsFailed += c.fluidsFailed;
    }
    EXPECT_GT(fluidsFailed, 0);  // the long lines where the reference itself divides by zero are among them
}

// The choke against u - ln(1 + u) = resistance, u = (P1/P2)^2 - 1, solved to 700 digits with mpmath: from a
// resistance that rounds away against 1 (where the choked pressure once came out NaN and any flow passed) to one at the
// top of the range. Just below the choked flow there is an outlet pressure between the choked one and P1; just above,
// none.
TEST(WholeLineGas, ChokeFromNoResistanceToTheTopOfTheRange) {
    struct Case {
        double resistance, ratio;  // P2/P1 at the choke
    };
    const Case cases[] = {{0, 1},
                          {1e-300, 1},
                          {1e-40, 1},
                          {1e-20, 0.99999999992928932},
                          {1e-9, 0.99997763973688484},
                          {1, 0.56377693540918529},
                          {1e3, 0.031498357505120673},
                          {1e300, 1e-150}};
    const double p1 = 1e5, rho1 = 1.2, diameter = 0.1;
    const double sonic = 3.14159265358979323846 * diameter * diameter / 4 * std::sqrt(rho1 * p1);  // kg/s
    for (const Case& c : cases) {
        const double choked = ChokedOutletPressure(p1, c.resistance);
        EXPECT_NEAR(choked / p1, c.ratio, 1e-14 * c.ratio) << c.resistance;
        const double most = ChokedFlow(rho1, c.resistance, p1, diameter);
        EXPECT_NEAR(most, sonic * c.ratio, 1e-13 * sonic * c.ratio) << c.resistance;
        if (c.resistance > 1e6) continue;  // the outlet pressure near such a choke is below the drop's share's grain
        const auto below = IsothermalOutletPressure(rho1, c.resistance, p1, most * (1 - 1e-6), diameter);
        ASSERT_TRUE(below) << c.resistance;
        EXPECT_GE(*below, choked) << c.resistance;
        EXPECT_LE(*below, p1) << c.resistance;
        if (p1 - *below > 1e-6 * p1) {  // a drop large enough to give the flow back
            EXPECT_NEAR(IsothermalFlow(rho1, c.resistance, p1, *below, diameter), most * (1 - 1e-6), 1e-9 * most);
        }
        EXPECT_FALSE(IsothermalOutletPressure(rho1, c.resistance, p1, most * (1 + 1e-6), diameter)) << c.resistance;
    }
}
