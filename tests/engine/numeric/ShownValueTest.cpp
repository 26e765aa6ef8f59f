#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/numeric/NumberText.h"
#include "engine/numeric/ShownValue.h"

using zel::ShownValue;

// The fast path against the page's own text read back, over values of every size, the products of a table's
// factor, and the ties and carries where a slip of the integer arithmetic would show.
TEST(ShownValue, IsThePagesTextReadBack) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> exponent(-300, 300), mantissa(1, 10), plain(-1e6, 1e6);
    std::vector<double> values{0.9999960000000001, 1e15 - 0.5, 123456789012345.5,   99999999999999.95, 1.0 / 3,
                               999999999999999.4,  5e-324,     1.7976931348623e308, 0.1 + 0.2,         2.5e-7};
    for (int i = 0; i < 200000; ++i) {
        values.push_back(mantissa(rng) * std::pow(10.0, std::floor(exponent(rng))));
        values.push_back(plain(rng));
        values.push_back(static_cast<double>(rng() % 10000000) * 0.083333);
    }
    int differ = 0;
    for (double v : values) {
        const double text = *zel::ParseNumber(zel::GeneralText(v));
        if (ShownValue(v) != text || ShownValue(-v) != -text) {
            ++differ;
            ADD_FAILURE() << v;
        }
        ASSERT_LT(differ, 5);
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(ShownValue(0.9999960000000001), 0.999996);
}

TEST(ShownValue, ZeroInfinitiesAndNaN) {
    EXPECT_FALSE(std::signbit(ShownValue(-0.0)));  // the page shows "0"
    EXPECT_EQ(ShownValue(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ShownValue(std::nan(""))));
    double values[] = {0.9999960000000001, -2.0000000000000004, 0};
    zel::ShowValues(values, 3);
    EXPECT_EQ(values[0], 0.999996);
    EXPECT_EQ(values[1], -2.0);
}
