#include <gtest/gtest.h>

#include <string>

#include "engine/line/Fittings.h"
#include "engine/line/LineCrossCheck.inc"
#include "engine/line/LineFixtures.h"
#include "engine/line/Pipes.h"

using namespace Line;
using linetest::Use;

namespace {
struct ThreeKCase {
    const char* fitting;
    double nominal, insideM, re, k;
};
struct ChangeCase {
    double ratio, re, fd, contraction, expansion;
};
const ThreeKCase kThreeKCases[] = {ZEL_THREE_K};
const ChangeCase kChanges[] = {ZEL_CHANGES};
}  // namespace

TEST(WholeLineCrossCheck, ThreeKFittingsOverSizesAndReynoldsNumbers) {
    for (const ThreeKCase& c : kThreeKCases) {
        const FittingUse use = Use(c.fitting);
        const double nominal = c.nominal > 0 ? c.nominal : NominalFromInside(c.insideM * 1000);
        EXPECT_NEAR(Resistance(use, c.re, nominal, 0.02), c.k, 1e-12 * c.k) << c.fitting << " " << c.nominal;
    }
}

TEST(WholeLineCrossCheck, HoopersContractionAndExpansion) {
    for (const ChangeCase& c : kChanges) {
        EXPECT_NEAR(ContractionK(c.ratio, c.re, c.fd), c.contraction, 1e-12 * c.contraction) << c.ratio << " " << c.re;
        EXPECT_NEAR(ExpansionK(c.ratio, c.re, c.fd), c.expansion, 1e-12 * c.expansion) << c.ratio << " " << c.re;
    }
}

TEST(WholeLineFittings, NamesCountsAndErrors) {
    const FittingUse elbows = Use("  90 Elbow : 4 ");
    EXPECT_STREQ(elbows.fitting->name, "90 elbow");
    EXPECT_EQ(elbows.count, 4);
    EXPECT_EQ(Use("90\u00b0 elbow").fitting, elbows.fitting);
    const FittingUse c = Use("sudden contraction 0.5:2");
    EXPECT_EQ(c.kind, FittingUse::Kind::Contraction);
    EXPECT_EQ(c.ratio, 0.5);
    EXPECT_EQ(c.count, 2);
    EXPECT_EQ(Resistance(Use("entrance"), 1e5, 2, 0.02), 0.5);
    EXPECT_EQ(Resistance(Use("exit"), 1e5, 2, 0.02), 1.0);
    EXPECT_EQ(ParseFitting("gate valv").error, "unknown fitting 'gate valv'; did you mean 'gate valve'?");
    EXPECT_EQ(ParseFitting("widget").error, "unknown fitting 'widget'");
    EXPECT_EQ(ParseFitting("gate valv:2").error, "unknown fitting 'gate valv'; did you mean 'gate valve'?");
    for (const char* bad : {"gate valve:0", "gate valve:-1", "gate valve:1.5", "gate valve:x", "gate valve:"})
        EXPECT_NE(ParseFitting(bad).error.find("must be a whole number from 1 to 10000"), std::string::npos) << bad;
    for (const char* bad : {"sudden expansion", "sudden expansion 1", "sudden contraction 0", "sudden expansion 2"})
        EXPECT_NE(ParseFitting(bad).error.find("needs the ratio"), std::string::npos) << bad;
}

// The names listed are the names taken, each as the kind it says, and those a list can offer without a ratio are the
// entrance and the exit only.
TEST(WholeLineFittings, EveryListedNameIsTaken) {
    const std::vector<std::string> names = FittingNames();
    ASSERT_EQ(names.size(), ThreeK().size() + OtherFittings().size());
    for (const Fitting& f : ThreeK()) EXPECT_EQ(Use(f.name).fitting, &f) << f.name;
    for (const OtherFitting& f : OtherFittings()) {
        const FittingLookup plain = ParseFitting(f.name), withRatio = ParseFitting(std::string(f.name) + " 0.5:3");
        ASSERT_EQ(bool(plain.use), !f.needsRatio) << f.name << ": " << plain.error;
        ASSERT_EQ(bool(withRatio.use), f.needsRatio) << f.name << ": " << withRatio.error;
        const FittingUse& use = f.needsRatio ? *withRatio.use : *plain.use;
        EXPECT_EQ(use.kind, f.kind) << f.name;
        EXPECT_EQ(use.count, f.needsRatio ? 3 : 1) << f.name;
        EXPECT_EQ(use.name, f.needsRatio ? std::string(f.name) + " 0.5" : f.name);
    }
    EXPECT_EQ(names.back(), "sudden expansion");
}
