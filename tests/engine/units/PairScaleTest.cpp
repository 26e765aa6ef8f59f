#include <gtest/gtest.h>

#include <cmath>

#include "engine/units/PairScale.h"
#include "engine/units/Vocabulary.h"

using namespace Vocabulary;

namespace {
const double kValues[] = {1, 0.083333, 12, 1234.5678, 1e-9, 6.02e23, -40, 3e300};
}

// A pair converted many times over gives each value's double exactly as Convert does: by the tables for every pair a
// factor converts, by the definitions for every pair that is not a gauge pressure.
TEST(PairScale, EachValueAsConvertGivesIt) {
    int tablePairs = 0;
    for (const Unit* a : All())
        for (const Unit* b : All()) {
            if (a->quantity != b->quantity) continue;
            if (const auto scale = TableScale::For(*a, *b)) {
                ++tablePairs;
                double many[std::size(kValues)];  // the loop over an array, as the Python package converts
                scale->Apply(kValues, many, std::size(kValues));
                for (std::size_t i = 0; i < std::size(kValues); ++i) {
                    const double v = kValues[i];
                    const Result r = Convert(v, *a, *b);
                    if (r.error.empty() && !r.trapped && std::isfinite(r.value)) {
                        ASSERT_EQ((*scale)(v), r.value) << v << " " << a->name() << " to " << b->name();
                        ASSERT_EQ(many[i], r.value) << v << " " << a->name() << " to " << b->name();
                    }
                }
            }
            if (a->gauge || b->gauge) continue;
            const ExactScale exact{a, b};
            for (double v : kValues) {
                if (const Result r = Convert(v, *a, *b, {true}); r.error.empty()) {
                    ASSERT_EQ(exact(v), r.value) << v << " " << a->name() << " to " << b->name();
                }
            }
        }
    EXPECT_GT(tablePairs, 900);  // the pairs of catalogue units (not temperatures)
}

TEST(PairScale, NoTableScaleWhereOneFactorIsNotTheConversion) {
    auto unit = [](const char* name) { return *Find(name); };
    EXPECT_FALSE(TableScale::For(unit("psig"), unit("psia")));  // the atmosphere is added
    EXPECT_FALSE(TableScale::For(unit("degC"), unit("degF")));  // a temperature has a zero of its own
    EXPECT_FALSE(TableScale::For(unit("ft"), unit("kg")));
    EXPECT_FALSE(TableScale::For(unit("kPa"), unit("psi")));  // an added unit: by its definition
    EXPECT_TRUE(TableScale::For(unit("kg/m3"), unit("lb/ft3")));  // two catalogue units, by other names
    double out[3];
    const double in[] = {1, 1e308, 2};
    EXPECT_FALSE(TableScale::For(unit("km"), unit("um"))->Apply(in, out, 3));  // past the double range
    EXPECT_TRUE(TableScale::For(unit("in"), unit("ft"))->Apply(in, out, 3));
}
