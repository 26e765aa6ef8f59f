// The saturation line and the 2-3 boundary against the release's check values: tables 35 and 36 (region 4) and the
// B23 check value of section 4.
#include <gtest/gtest.h>

#include "engine/if97/If97.h"
#include "engine/if97/ReleaseDigits.h"

TEST(If97, SaturationLineAndB23MatchTheRelease) {
    ExpectDigits(IF97::SaturationPressure(300), 0.353658941e-2, "table 35");
    ExpectDigits(IF97::SaturationPressure(500), 0.263889776e1, "table 35");
    ExpectDigits(IF97::SaturationPressure(600), 0.123443146e2, "table 35");
    ExpectDigits(IF97::SaturationTemperature(0.1), 0.372755919e3, "table 36");
    ExpectDigits(IF97::SaturationTemperature(1), 0.453035632e3, "table 36");
    ExpectDigits(IF97::SaturationTemperature(10), 0.584149488e3, "table 36");
    ExpectDigits(IF97::B23Pressure(0.62315e3), 0.165291643e2, "B23");
    // Both sides of the line, and region 3's part of it, meet at the saturation pressure.
    for (double p : {0.1, 5.0, 18.0, 21.0}) {
        const IF97::State liquid = IF97::SaturatedLiquid(p), vapour = IF97::SaturatedVapour(p);
        EXPECT_GT(liquid.rho, vapour.rho) << p;
        EXPECT_NEAR(liquid.T, vapour.T, 1e-9);
        if (liquid.region == 3) {
            EXPECT_NEAR(liquid.p, p, p * 1e-9);
        }
    }
}
