/*
 * Pins the number formatting and parsing in NumberText. GeneralText writes up to fifteen
 * significant digits like %.15G; SignificantText follows C's %#.Ng but drops a bare trailing
 * point; FixedText rounds halves away from zero to a fixed number of places. Each takes an
 * optional decimal separator. ParseNumber reads a whole text or nothing, while LeadingNumber reads
 * the longest start that forms a number and gives 0 when there is none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/numeric/NumberText.h"

using zel::FixedText;
using zel::GeneralText;
using zel::LeadingNumber;
using zel::ParseNumber;
using zel::SignificantText;

TEST(GeneralText, WritesFifteenSignificantDigitsLikePercentG) {
    struct Case {
        double v;
        const char* want;
    };
    // 1e15 needs sixteen digits and so goes to exponent form, while 1e14 does not. Exponents are
    // upper case with at least two digits, and -0.0 loses its sign.
    const Case cases[] = {
        {1.0 / 3, "0.333333333333333"},
        {1e15, "1E+15"},
        {1e14, "100000000000000"},
        {2.5e-7, "2.5E-07"},
        {0.0001, "0.0001"},
        {2.5, "2.5"},
        {3.0, "3"},
        {-0.0, "0"},
        {-12.5, "-12.5"},
        {12 * 0.083333, "0.999996"},
        {2.5 * 1000000, "2500000"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneralText(c.v), c.want) << c.v;
    EXPECT_EQ(GeneralText(2.5, ','), "2,5");
}

TEST(SignificantText, KeepsTrailingZerosAndNoBarePoint) {
    struct Case {
        double v;
        int digits;
        const char* want;
    };
    const Case cases[] = {
        {100, 4, "100.0"},
        {100, 3, "100"},  // %#.3g writes "100."
        {100, 2, "1.0e+02"},
        {100, 1, "1e+02"},  // %#.1g writes "1.e+02"
        {1e-7, 3, "1.00e-07"},
        {0.0001, 3, "0.000100"},  // the last plain exponent
        {0.00001, 3, "1.00e-05"},
        {1e21, 4, "1.000e+21"},
        {1e16, 17, "10000000000000000"},
        {1e17, 17, "1.0000000000000000e+17"},
        {-14.5037, 4, "-14.50"},
        {9.9996, 4, "10.00"},        // rounding carries into another digit
        {99999.5, 5, "1.0000e+05"},  // and past the plain range (glibc's %#g drops these zeros: "1.e+05")
        {99.95, 2, "1.0e+02"},
        {-0.0, 3, "0.00"},
        {0.0, 1, "0"},
        {0.1, 17, "0.10000000000000001"},
        {0.5, 0, "0.5"},                       // below 1: one digit
        {1.0 / 3, 40, "0.33333333333333331"},  // past 17: seventeen
        {std::numeric_limits<double>::infinity(), 4, "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(SignificantText(c.v, c.digits), c.want) << c.v << " to " << c.digits;
    EXPECT_EQ(SignificantText(2.5, 3, ','), "2,50");
}

// C's %#.Ng is the definition, less its bare trailing point: held over every digit count and values that round
// across a power of ten in the plain form, sit on its edges, or are subnormal or the largest double. (Where rounding
// carries into the exponent form glibc drops the zeros the standard keeps: those cases are in the table above.)
TEST(SignificantText, IsPercentSharpGWithoutTheBarePoint) {
    const double values[] = {1, -1, 0.1, 2.0 / 3, 9.5, 9.9996, 0.099996, 1e-4, 0.99995e-4, 1.25e-5, 123456789,
                             1e15 + 0.5, 5e-324, 1.7976931348623157e308, -2.5e-300, 1e100, 0.5, 125, 0.125,
                             14.50377377302092, 6894.757293168362, 22.414};
    // 22 values times 17 digit counts gives 374 comparisons against the C library's own output.
    for (double v : values)
        for (int n = 1; n <= 17; ++n) {
            char buf[512];
            // The * takes the digit count from the argument list, and # keeps trailing zeros and
            // the decimal point.
            std::snprintf(buf, sizeof buf, "%#.*g", n, v);
            std::string want = buf;
            // Only a point that ends the text or stands right before the exponent is dropped, so
            // "100." becomes "100" and "1.e+02" becomes "1e+02"; a point followed by digits stays.
            if (const auto point = want.find('.');
                point != std::string::npos && (point + 1 == want.size() || want[point + 1] == 'e'))
                want.erase(point, 1);
            EXPECT_EQ(SignificantText(v, n), want) << v << " to " << n;
        }
}

TEST(FixedText, RoundsHalfAwayFromZero) {
    struct Case {
        double v;
        int places;
        const char* want;
    };
    // 0.125 is exact in binary, so its half goes away from zero to 0.13. The nearest double to
    // 2.675 lies just under the half, yet the expected text is still 2.68. -0.001 rounds to zero
    // and is written without a minus sign.
    const Case cases[] = {
        {2.675, 2, "2.68"},
        {-2.675, 2, "-2.68"},
        {0.125, 2, "0.13"},
        {0.5, 0, "1"},
        {-0.5, 0, "-1"},
        {9.995, 2, "10.00"},
        {0.001, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {180.07, 2, "180.07"},
        {14.696, 4, "14.6960"},
        {1234567.891, 2, "1234567.89"},
        {0, 4, "0.0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedText(c.v, c.places), c.want) << c.v;
    EXPECT_EQ(FixedText(1.5, 2, ','), "1,50");
}

TEST(ParseNumber, TakesTheWholeTextOrNothing) {
    struct Case {
        const char* text;
        bool ok;
        double want;
    };
    // Blanks around the number are allowed but not inside it. A lone ".", a comma under the
    // default separator, hex, inf, nan and an exponent that overflows, as in 1e999, all give no
    // value.
    const Case cases[] = {
        {"12", true, 12},        {"  -3.5 ", true, -3.5}, {"+.5", true, 0.5},  {"5.", true, 5},   {"1e3", true, 1000},
        {"1.5E-2", true, 0.015}, {"", false, 0},          {"-", false, 0},     {".", false, 0},   {"1a", false, 0},
        {"1e", false, 0},        {"1.2.3", false, 0},     {"1 000", false, 0}, {"1,5", false, 0}, {"0x1A", false, 0},
        {"inf", false, 0},       {"nan", false, 0},       {"1e999", false, 0}, {"$5", false, 0},
    };
    for (const auto& c : cases) {
        auto v = ParseNumber(c.text);
        // ASSERT ends the test before *v would be read from an empty result.
        ASSERT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_DOUBLE_EQ(*v, c.want) << c.text;
        }
    }
    EXPECT_DOUBLE_EQ(*ParseNumber("1,5", ','), 1.5);
    EXPECT_DOUBLE_EQ(*ParseNumber("1.5", ','), 1.5);  // the point is always understood
}

TEST(LeadingNumber, TakesTheLongestStartThatReads) {
    struct Case {
        const char* text;
        double want;
    };
    // Reading stops at the first character that cannot continue a number. "1e" reads as 1 because
    // an exponent needs digits, "3.2.1" stops at the second point, and "1e999" gives 1e99, the
    // longest start that does not overflow.
    const Case cases[] = {
        {"12abc", 12}, {" 2.5 in", 2.5}, {"abc", 0},           {"", 0},         {"-", 0},     {"1e5x", 1e5},
        {"1e", 1},     {"3.2.1", 3.2},   {"-7.5E-1.2", -0.75}, {"1e999", 1e99}, {".5.", 0.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.want) << '"' << c.text << '"';
}
