#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/line/LineCrossCheck.inc"
#include "engine/line/Fittings.h"
#include "engine/line/Pipes.h"

using namespace Line;

namespace {
struct PipeCase {
    const char* schedule;
    double nominal, insideMm;
};
const PipeCase kPipes[] = {ZEL_PIPES};
}  // namespace

// Every pipe of every schedule, against the published tables as python3-fluids holds them.
TEST(WholeLineCrossCheck, PipesOfEverySchedule) {
    for (const PipeCase& c : kPipes) {
        const PipeLookup p = FindPipe(SizeText(c.nominal), c.schedule);
        ASSERT_TRUE(p.pipe) << c.schedule << " " << c.nominal << ": " << p.error;
        EXPECT_NEAR(p.pipe->insideMm(), c.insideMm, 1e-9) << c.schedule << " " << c.nominal;
    }
    EXPECT_EQ(std::size(kPipes), 382u);
}

TEST(WholeLinePipes, SizesAndSchedulesAsTyped) {
    for (const char* size : {"1-1/2", "1 1/2", "1.5", "1.5 in", "1-1/2\"", "NPS 1-1/2", "3/2"})
        EXPECT_EQ(ParseSize(size).value_or(0), 1.5) << size;
    for (const char* bad : {"", "abc", "-2", "0", "1-", "1/0", "1-1/2/3", "2 3"})
        EXPECT_FALSE(ParseSize(bad)) << bad;
    for (const char* schedule : {"40", "sch 40", "Schedule 40", "SCH. 40"}) EXPECT_STREQ(FindSchedule(schedule)->name, "40");
    EXPECT_STREQ(FindSchedule("xs")->name, "XS");
    EXPECT_STREQ(FindSchedule("40s")->name, "40S");
    const PipeLookup two = FindPipe("2", "40");
    ASSERT_TRUE(two.pipe);
    EXPECT_NEAR(two.pipe->insideInches(), 2.067, 1e-3);  // 60.3 - 2 x 3.91 mm: the metric table rounds
    EXPECT_EQ(SizeText(0.125), "1/8");
    // Below the smallest pipe, in proportion to it, so that a fitting in tubing still has its K.
    EXPECT_DOUBLE_EQ(NominalFromInside(3.42), 0.0625);
    EXPECT_TRUE(std::isfinite(ThreeKResistance(ThreeK()[0], 1e4, NominalFromInside(1))));
    EXPECT_EQ(SizeText(2.5), "2-1/2");
    EXPECT_EQ(FindPipe("2", "41").error.rfind("unknown schedule '41'; did you mean '40'?", 0), 0u);
    EXPECT_EQ(FindPipe("22", "40").error.rfind("schedule 40 has no 22 in pipe; its sizes: 1/8, 1/4", 0), 0u);
    EXPECT_NE(FindPipe("two", "40").error.find("is not a nominal pipe size"), std::string::npos);
}

// The scale a bore alone is sized by is schedule 40's own: each of its pipes is its nominal size again, and the
// sizes between rise with the bore.
TEST(WholeLinePipes, ABoreAloneIsSizedAlongSchedule40) {
    const InsideScale scale = Schedule40Scale();
    ASSERT_EQ(scale.insideMm.size(), scale.nominal.size());
    for (const PipeRow& row : FindSchedule("40")->rows) {
        EXPECT_NEAR(NominalFromInside(row.insideMm()), row.nominal, 1e-12 * row.nominal) << row.nominal;
        EXPECT_EQ(row.insideInches(), row.insideMm() / 25.4);
    }
    for (std::size_t i = 1; i < scale.insideMm.size(); ++i) {
        EXPECT_GT(scale.insideMm[i], scale.insideMm[i - 1]);
        const double between = (scale.insideMm[i] + scale.insideMm[i - 1]) / 2;
        EXPECT_GT(NominalFromInside(between), scale.nominal[i - 1]);
        EXPECT_LT(NominalFromInside(between), scale.nominal[i]);
    }
    EXPECT_EQ(UnknownSchedule("41"), FindPipe("2", "41").error);
}
