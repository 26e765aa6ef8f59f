/*
 * Checks the table temperature functions degF, degC, degK and degR, each taking a value and the
 * index of the scale it is in, and returning a MaybeNumber rounded to a fixed number of places.
 * Unknown scale indices give an empty result silently, while overflows are logged under the
 * function's name.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/TestSupport.h"
#include "engine/units/UConCalcs.h"

using namespace UConCalcs;

TEST(Temperature, ConvertsAndRounds) {
    struct Case {
        zel::MaybeNumber (*fn)(double, std::int16_t);
        double v;
        int scale;
        double want;
    };
    // The cases show scale 0 is F, 1 is C, 2 is R and 3 is K: degF(100, 1) is 212 and degR(100, 3)
    // is 180; 0.125 rounds to 0.13 but -0.125 to -0.12.
    const Case cases[] = {
        {degF, 100, 1, 212},       {degC, 212, 0, 100},   {degC, 0, 0, -17.7778},    {degK, 0, 0, 255.37},
        {degR, 0, 1, 491.67},      {degF, -40, 1, -40},   {degC, 98.6, 0, 37},       {degF, 0.125, 0, 0.13},
        {degF, -0.125, 0, -0.12},  {degF, 0, 3, -459.67}, {degK, 491.67, 2, 273.15}, {degC, 300, 3, 26.85},
        {degR, 100, 3, 180},       {degF, 459.67, 2, 0},  {degC, 491.67, 2, 0},      {degK, 25, 1, 298.15},
        {degR, 12.3456, 2, 12.35},
    };
    for (const auto& c : cases) {
        zel::MaybeNumber r = c.fn(c.v, static_cast<std::int16_t>(c.scale));
        ASSERT_FALSE(r.empty());
        EXPECT_NEAR(r.num(), c.want, 1e-9) << c.v << " from scale " << c.scale;
    }
}

TEST(Temperature, UnknownScaleIsEmptyAndOverflowIsLogged) {
    zeltest::LogRecorder log;
    // Indices 7 and -1 lie outside 0 to 3: empty, num() 0, nothing logged.
    EXPECT_TRUE(degK(300, 7).empty());
    EXPECT_EQ(degK(300, 7).num(), 0.0);
    EXPECT_TRUE(degF(1, -1).empty());
    EXPECT_TRUE(log.entries.empty());
    const double huge = std::numeric_limits<double>::max();
    EXPECT_TRUE(degF(huge, 1).empty());              // the formula overflows
    // An overflow in the rounding gives 0, not empty.
    EXPECT_EQ(degC(-huge, 2), zel::MaybeNumber(0));  // the rounding overflows: it logs and gives 0
    EXPECT_TRUE(degR(huge, 3).empty());
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"UConCalcs :  degF", " ArithFns : dRound", "UConCalcs : degR "}));
    EXPECT_EQ(log.entries[0].number, 6);
}
