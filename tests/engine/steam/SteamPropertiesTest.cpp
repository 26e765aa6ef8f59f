/*
 * Checks the steam property functions against known values: the saturation pressure and
 * temperature curves and the step where two formulas meet at 302 F, the liquid enthalpy table and
 * its interpolation, secant specific heats, and other liquid and vapor properties at 212 F. Each
 * test that can fail holds a zeltest::LogRecorder, so it can check that in-range calls log nothing
 * and that each failure logs one entry and returns an empty value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/TestSupport.h"
#include "engine/steam/HlTable.h"
#include "engine/steam/Steam.h"

using namespace Steam;

namespace {
// Reads the table entry for a whole degree F by subtracting kHlFirstF. There is no bounds check,
// so callers keep f inside the table (32 to 705 here).
double H(int f) { return HlTable[static_cast<std::size_t>(f - kHlFirstF)]; }
}  // namespace

TEST(SaturationLine, KnownPoints) {
    EXPECT_NEAR(SteamSatP(212).num(), 14.696, 1e-3);
    EXPECT_LT(SteamSatP(32).num(), 0.1);
    EXPECT_NEAR(SteamSatP(500).num(), 681, 1.5);
    EXPECT_NEAR(SteamSatT(14.696).num(), 212, 1e-3);
    EXPECT_NEAR(SteamSatT(0.125).num(), 40.7, 0.1);
    EXPECT_NEAR(SteamSatT(1000).num(), 545, 0.5);
    EXPECT_GT(SteamSatT(3100).num(), 700);
    EXPECT_LT(SteamSatT(3100).num(), 705.4);
    // Temperatures outside the searched pressure range come back as -9999 rather than empty.
    EXPECT_EQ(SteamSatT(0.1).num(), -9999);
    EXPECT_EQ(SteamSatT(3300).num(), -9999);
    // EXPECT_EQ rather than EXPECT_NEAR: the search returns the bound itself when it already meets
    // the tolerance, not a value narrowed from it.
    EXPECT_EQ(SteamSatT(SteamSatP(40.23).num() + 0.00005).num(), 40.23);  // the lower bound is tried first
}

TEST(SaturationLine, StepsAtThreeHundredAndTwoDegrees) {
    // std::nextafter gives the largest double below 302, so this is the last pressure of the lower
    // branch and at - below is the height of the step.
    const double below = SteamSatP(std::nextafter(302.0, 0.0)).num();
    const double at = SteamSatP(302).num();  // t is exactly 150: the upper branch
    EXPECT_GT(at - below, 0.005);
    EXPECT_LT(at - below, 0.012);
    // Pressures inside the step are never met within the tolerance; the search still ends, at 302 F.
    for (double p : {69.039, 69.04, 69.042, 69.045, (below + at) / 2}) {
        SCOPED_TRACE(p);
        // A pressure that falls in the gap cannot be matched, yet the search still ends at the
        // step's temperature within 1e-6 F.
        EXPECT_NEAR(SteamSatT(p).num(), 302, 1e-6);
    }
    // Just above the step, 69.1 psi lands on the upper branch at about 302.05 F.
    EXPECT_NEAR(SteamSatT(69.1).num(), 302.05, 0.05);
}

TEST(LiquidEnthalpyTable, HoldsTheReferenceRowsAndStraightLines) {
    const std::pair<int, double> rows[] = {
        {32, 0.00},    {33, 1.01},    {40, 8.05},    {50, 18.07},   {60, 28.06},   {100, 67.97},  {150, 117.89},
        {180, 147.92}, {200, 167.99}, {212, 180.07}, {250, 218.48}, {300, 269.59}, {350, 321.63}, {400, 374.97},
        {450, 430.10}, {455, 435.70}, {500, 487.80}, {550, 549.30}, {600, 617.00}, {650, 695.70}, {700, 823.30},
        {701, 829.35}, {702, 835.40}, {703, 844.05}, {704, 852.70}, {705, 869.20},
    };
    // The rows must match exactly, so the table holds these values as written rather than
    // computing them.
    for (auto [f, h] : rows) EXPECT_DOUBLE_EQ(H(f), h) << f;
    // From 455 to 459 each one-degree step adds 1.14.
    for (int f = 456; f <= 459; ++f) EXPECT_NEAR(H(f) - H(f - 1), 1.14, 1e-9) << f;
    // Between multiples of 5 from 400 to 700 every entry is on the straight line, to the cent.
    for (int a = 400; a < 700; a += 5)
        for (int f = a + 1; f < a + 5; ++f)
            EXPECT_NEAR(H(f), H(a) + (H(a + 5) - H(a)) * (f - a) / 5, 0.005 + 1e-9) << f;
    // A strictly rising table keeps interpolated enthalpy monotone in temperature.
    for (int f = 33; f <= 705; ++f) EXPECT_GT(H(f), H(f - 1)) << f;  // rises everywhere
}

// 212.5 lies halfway between two entries and gives their mean. Past 705 and below 706, the last
// entry is returned without a log entry. Below 32, at 706 or above, and even at 1e300, the result
// is empty and one "Steam: SteamHl" entry is logged.
TEST(LiquidProperties, EnthalpyInterpolatesAndFailsOutsideTheTable) {
    zeltest::LogRecorder log;
    EXPECT_DOUBLE_EQ(SteamHl(212).num(), 180.07);
    EXPECT_NEAR(SteamHl(212.5).num(), (H(212) + H(213)) / 2, 1e-9);
    EXPECT_NEAR(SteamHl(704.5).num(), (869.20 + 852.70) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(SteamHl(705).num(), 869.20);
    EXPECT_DOUBLE_EQ(SteamHl(705.5).num(), 869.20);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(SteamHl(31.5).empty());
    EXPECT_TRUE(SteamHl(706).empty());
    EXPECT_TRUE(SteamHl(1e300).empty());
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Steam: SteamHl", "Steam: SteamHl", "Steam: SteamHl"}));
    EXPECT_EQ(log.entries[0].number, 9);
}

TEST(LiquidProperties, SpecificHeatWindows) {
    zeltest::LogRecorder log;
    struct Case {
        double T, lo, hi;
    };
    // Each case is a temperature and the window whose enthalpy secant SteamCpl must equal. Away
    // from the table ends the window is T plus or minus 5 (300 gives 295 to 305), and near the
    // ends it is narrowed, as at 36 (32 to 40) and 702 (699 to 705).
    for (const Case& c : {Case{40.25, 35.25, 45.25}, Case{36, 32, 40}, Case{32.5, 32, 33.5}, Case{702, 699, 705},
                          Case{300, 295, 305}}) {
        double want = (SteamHl(c.hi).num() - SteamHl(c.lo).num()) / (c.hi - c.lo);
        EXPECT_DOUBLE_EQ(SteamCpl(c.T).num(), want) << c.T;
    }
    EXPECT_TRUE(SteamCpl(705).empty());
    EXPECT_TRUE(SteamCpV(705, 100).empty());
    EXPECT_TRUE(log.entries.empty());             // a window without width is not an error
    const double cp = SteamCpV(1000, 100).num();  // secant between 705 F and 1295 F
    // 1000 F is 295 above 705, so the window is 705 to 1295 and the divisor is 590.
    EXPECT_DOUBLE_EQ(cp, (SteamHv(1295, 100).num() - SteamHv(705, 100).num()) / 590);
}

TEST(SteamProperties, AtTheNormalBoilingPoint) {
    zeltest::LogRecorder log;
    // The reciprocal of the liquid specific volume at 212 F.
    EXPECT_NEAR(1 / SteamSpVoll(212).num(), 59.8, 0.1);
    EXPECT_NEAR(SteamSpVolv(212, 14.696).num(), 26.8, 0.1);
    EXPECT_NEAR(SteamHv(212, 14.696).num(), 1150.4, 0.5);
    EXPECT_NEAR(SteamViscl(212).num(), 0.287, 0.01);
    EXPECT_NEAR(SteamKl(212).num(), 0.395, 0.01);
    EXPECT_GT(SteamViscv(212, 14.696).num(), 0.009);
    EXPECT_GT(SteamKv(212, 14.696).num(), 0.012);
    EXPECT_LT(SteamKl(950).num(), 0);
    EXPECT_TRUE(log.entries.empty());
}

// Each bad input gives an empty result and one log entry naming the function, in call order.
TEST(SteamProperties, FailuresAreLoggedAndEmpty) {
    zeltest::LogRecorder log;
    EXPECT_TRUE(SteamSpVoll(710).empty());         // cube root above the critical point
    EXPECT_TRUE(SteamSpVolv(300, 0).empty());      // no pressure: division by zero
    EXPECT_TRUE(SteamViscv(-10, 14.696).empty());  // square root of a negative F
    EXPECT_TRUE(SteamKv(40, 1e12).empty());        // the exponential overflows
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Steam: SteamSpVoll", "Steam: SteamSpVolv", "Steam: SteamViscv",
                                                     "Steam: SteamKv"}));
    EXPECT_EQ(log.entries[0].number, 5);
    EXPECT_EQ(log.entries[1].number, 11);
    EXPECT_EQ(log.entries[3].number, 6);
}
