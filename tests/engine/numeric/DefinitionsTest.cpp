// The exact definitions: each double the one its definition rounds to, and the derived ones as NIST SP 811 prints
// them (Appendix B.8).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/numeric/Definitions.h"

TEST(Definitions, DoublesAreTheirDefinitions) {
    using namespace Definitions;
    namespace X = Definitions::Extended;
    const std::pair<double, long double> pairs[] = {
        {kInch, X::kInch},
        {kFoot, X::kFoot},
        {kPound, X::kPound},
        {kGravity, X::kGravity},
        {kCalIT, X::kCalIT},
        {kBtu, X::kBtu},
        {kAtm, X::kAtm},
        {kKelvinAtZeroCelsius, X::kKelvinAtZeroCelsius},
        {kRankineAtZeroFahrenheit, X::kRankineAtZeroFahrenheit},
        {kRankinePerKelvin, X::kRankinePerKelvin},
        {kGasConstant, X::kGasConstant},
        {kMmPerInch, 1000 * X::kInch},
    };
    for (const auto& [d, x] : pairs) EXPECT_EQ(d, static_cast<double>(x)) << d;
    // psi worked out in double: within one unit in the last place of the definition's double, 6.894 757 E+03 Pa.
    const double psi = static_cast<double>(X::kPoundForce / (X::kInch * X::kInch));
    EXPECT_LE(std::fabs(kPsi - psi), std::nextafter(psi, 1e300) - psi);
    EXPECT_NEAR(kPsi / 6.894757e3, 1, 1e-7);
    EXPECT_EQ(X::kRankinePerKelvin * X::kKelvinPerRankine, 1.0L);
    EXPECT_EQ(12 * X::kInch, X::kFoot);  // in extended precision, the foot is twelve inches
    EXPECT_NEAR(static_cast<double>(X::kHorsepower / 7.456999e2L), 1, 2e-7);
    EXPECT_NEAR(static_cast<double>(X::kMmHg / 1.333224e2L), 1, 5e-7);
    EXPECT_NEAR(static_cast<double>(X::kFtH2O392 / 2.98898e3L), 1, 2e-6);
}
