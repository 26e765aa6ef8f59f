/*
 * Checks the ArithFns helpers: rounding with halves toward plus infinity, including to negative
 * places; the natural-log quotient behind Log10; the number check IsValid; and the key-code table
 * of Capturekeys. Round, dRound and Log10 return 0.0 on input they cannot handle and write one
 * error-log entry each time, which LogRecorder collects while it is alive.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/TestSupport.h"
#include "engine/numeric/ArithFns.h"

TEST(Round, HalvesGoUpTowardsPlusInfinity) {
    struct Case {
        double v;
        int places;
        double want;
    };
    // Halves go up, not away from zero, so -2.5 gives -2 while -2.6 gives -3. Negative places
    // round to tens or hundreds: 150 at -2 places becomes 200, and 149.9 becomes 100.
    const Case cases[] = {
        {2.5, 0, 3},    {-2.5, 0, -2},    {-2.6, 0, -3},           {0.125, 2, 0.13},
        {150, -2, 200}, {149.9, -2, 100}, {1.0 / 12, 6, 0.083333},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ArithFns::Round(c.v, static_cast<std::int16_t>(c.places)), c.want)
            << c.v << " to " << c.places;
        EXPECT_DOUBLE_EQ(ArithFns::dRound(c.v, static_cast<std::int16_t>(c.places)), c.want);
    }
}

TEST(Round, OverflowIsLoggedAndGivesTheEmptyResult) {
    zeltest::LogRecorder log;
    // Both calls overflow, so each returns 0.0 and is logged once, in call order.
    EXPECT_EQ(ArithFns::Round(1e300, 20), 0.0);
    EXPECT_EQ(ArithFns::dRound(std::numeric_limits<double>::max(), 2), 0.0);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].number, 6);
    EXPECT_EQ(log.entries[0].text, " ArithFns : Round");
    EXPECT_EQ(log.entries[1].text, " ArithFns : dRound");
}

TEST(Log10, IsTheQuotientOfNaturalLogarithms) {
    zeltest::LogRecorder log;
    // ln(1000)/ln(10) in double lands one step below 3, so the test expects 2.9999999999999996
    // rather than 3.
    EXPECT_EQ(ArithFns::Log10(1000), 2.9999999999999996);
    EXPECT_EQ(ArithFns::Log10(1), 0.0);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(ArithFns::Log10(0), 0.0);
    EXPECT_EQ(ArithFns::Log10(-5), 0.0);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].number, 5);
    EXPECT_EQ(log.entries[0].text, " ArithFns : Log10");
}

TEST(IsValid, AcceptsNumbersAndALonePoint) {
    // A lone point and blanks around the digits pass here, though ParseNumber refuses "."; a
    // string of blanks alone fails.
    for (const char* ok : {"12", "-3", "1.5", "1e3", ".", " 7 ", "+.5", "5."}) EXPECT_TRUE(ArithFns::IsValid(ok)) << ok;
    for (const char* bad : {"", "-", "abc", "1a", "1.2.3", "1e", "0x10", "1,000", "inf", "nan", " "})
        EXPECT_FALSE(ArithFns::IsValid(bad)) << bad;
    EXPECT_TRUE(ArithFns::IsValid("1,5", ','));
    EXPECT_TRUE(ArithFns::IsValid(",", ','));
}

TEST(Capturekeys, MapsKeyCodesToCalculatorButtonsAndF9) {
    using K = ArithFns::KeyAction;
    struct Case {
        int code;
        K want;
    };
    // Codes in both digit ranges map to Number with their digit, 110 and 190 map to Number 10, and
    // 120 maps to SteamCalculate. Unlisted codes, zero and negative codes give the default
    // KeyAction.
    const Case cases[] = {
        {48, {K::Number, 0}},
        {57, {K::Number, 9}},
        {96, {K::Number, 0}},
        {105, {K::Number, 9}},
        {111, {K::Operator, 0}},
        {191, {K::Operator, 0}},
        {107, {K::Operator, 1}},
        {106, {K::Operator, 2}},
        {109, {K::Operator, 3}},
        {189, {K::Operator, 3}},
        {13, {K::Operator, 4}},
        {108, {K::Operator, 4}},
        {110, {K::Number, 10}},
        {190, {K::Number, 10}},
        {120, {K::SteamCalculate, 0}},
        {187, {}},
        {65, {}},
        {0, {}},
        {-1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ArithFns::Capturekeys(static_cast<std::int16_t>(c.code)), c.want) << c.code;
}
