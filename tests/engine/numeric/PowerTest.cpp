// The engine's one power: correctly rounded for whole exponents on every platform (references: exact decimal powers
// of the doubles, rounded once), so Linux and Windows print the same digits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/numeric/Power.h"

TEST(Power, WholeExponentsAreCorrectlyRounded) {
    struct Case {
        double x, y, expected;
    };
    const Case cases[] = {
        // The calculator's 1.0000001 x^y 2000000: plain repeated multiplication gives 1.22140274607514.
        {0x1.000001ad7f29bp+0, 2000000, 0x1.38add9b1b223fp+0},
        // Where the C library's own pow is one unit in the last place off (glibc's among them).
        {0x1.02a564ccd598fp+0, 75, 0x1.14cacad38da28p+1},
        {0x1.a3bb5b976de7cp+0, -32, 0x1.20bd6140e0c54p-23},
        {0x1.ce8ca67f1f581p+9, 73, 0x1.3bcbcbd1e7c70p+719},
        {0.999, 100000, 0x1.940747bb85395p-145},
        {1.01, 365, 0x1.2e44793832840p+5},
        // Signs: an odd power keeps the base's, an even one drops it; negative exponents; near the range's ends.
        {-2.5, 7, -610.3515625},
        {-2.5, -8, 0x1.5798ee2308c3ap-11},
        {7, -300, 0x1.bbb9b4e610170p-843},
        {0.001, 100, 0x1.56e1fc2f8f365p-997},
        {3, 2, 9.0},
        {2, -1074, std::numeric_limits<double>::denorm_min()},
    };
    for (const Case& c : cases) EXPECT_EQ(zel::Power(c.x, c.y), c.expected) << c.x << " ^ " << c.y;
}

TEST(Power, EdgesAreTheCLibrarys) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(zel::Power(10.0, 400), inf);
    EXPECT_EQ(zel::Power(-10.0, 401), -inf);
    EXPECT_EQ(zel::Power(10.0, -400), 0);
    EXPECT_EQ(zel::Power(0.0, 3), 0);
    EXPECT_EQ(zel::Power(0.0, -1), inf);
    EXPECT_EQ(zel::Power(5.0, 0), 1);
    EXPECT_EQ(zel::Power(std::nan(""), 0), 1);
    EXPECT_TRUE(std::isnan(zel::Power(-8.0, 1.0 / 3)));
    EXPECT_EQ(zel::Power(16.0, 0.25), 2);
    EXPECT_EQ(zel::Power(1.0, 1e300), 1);
    EXPECT_EQ(zel::Power(std::numeric_limits<double>::denorm_min(), -1), inf);
    EXPECT_EQ(zel::Power(std::numeric_limits<double>::max(), -1), 0x1p-1024);
}

TEST(Power, LongDoublePowersOfTenAreTheDecimalLiterals) {
    // The unit factors' steps: 10^k correctly rounded, as the literal 1Ek reads.
    const long double literals[] = {1e-20L, 1e-17L, 1e-9L, 1e-3L, 1e-1L, 1e0L, 1e1L, 1e3L, 1e9L, 1e17L, 1e20L, 1e27L};
    const int exponents[] = {-20, -17, -9, -3, -1, 0, 1, 3, 9, 17, 20, 27};
    for (std::size_t i = 0; i < std::size(exponents); ++i)
        EXPECT_EQ(zel::Power(10.0L, static_cast<long double>(exponents[i])), literals[i]) << exponents[i];
}
