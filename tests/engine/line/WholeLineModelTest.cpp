#include <gtest/gtest.h>

#include <string>

#include "engine/TestSupport.h"
#include "engine/line/WholeLineModel.h"
#include "engine/pressuredrop/PressureDropPageModel.h"

namespace {
// The Pressure Drop page with water in a 2 in line, as the user types it.
struct WaterPage {
    zeltest::RecordingHost host;
    PressureDropPageModel page{host};
    explicit WaterPage(int pressureDropUnit = 0) {
        using Box = PressureDropPageModel::Box;
        using List = PressureDropPageModel::List;
        page.Startup();
        page.Select(List::Flow, 6);  // gal(US)/min
        page.Select(List::Material, 1);
        page.Select(List::PressureDrop, pressureDropUnit);
        page.Type(Box::PipeId, "2.067");
        page.Type(Box::Flow, "100");
        page.Type(Box::Density, "62.3");
        page.Type(Box::Viscosity, "1");
    }
};
}  // namespace

// Seeded with the page's inputs, 100 ft of the page's pipe is the page's own figure; then the user's line.
TEST(WholeLineModelTest, SeededFromThePageAndComputedOnEveryChange) {
    WaterPage water;
    WholeLineModel m(water.page);
    EXPECT_EQ(m.seedText(), "Flow 100 gal(US)/min, density 62.3 lb/cft, viscosity 1 Centipoises, inside diameter "
                            "2.067 inches, Commercial Pipe");
    ASSERT_EQ(m.rows().size(), 3u);  // straight pipe, elevation, total
    EXPECT_EQ(m.rows()[0].part, "Straight pipe, 100 ft");
    EXPECT_NEAR(std::stod(m.rows()[0].drop), std::stod(water.page.lblPressDropValue()), 5e-4);
    EXPECT_EQ(m.rows().back().drop, m.rows()[0].drop);
    m.SelectFitting(m.fittingNames().Find("gate valve"));
    EXPECT_EQ(m.AddFitting(2), "");
    EXPECT_EQ(m.AddFitting(1), "");  // the same fitting adds to its count
    ASSERT_EQ(m.fittings().size(), 1u);
    EXPECT_EQ(m.fittings()[0].count, 3);
    m.TypeElevation("10");
    m.TypeLength("350");
    ASSERT_EQ(m.rows().size(), 4u);
    double sum = 0;
    for (std::size_t i = 0; i + 1 < m.rows().size(); ++i) sum += std::stod(m.rows()[i].drop);
    EXPECT_NEAR(sum, std::stod(m.rows().back().drop), 1e-4 * sum);
    // The pipe by size and schedule instead of the page's diameter.
    m.SelectSchedule(m.schedules().Find("80"));
    m.SelectSize(m.sizes().Find("2"));
    const double schedule80 = std::stod(m.rows().back().drop);
    m.SelectSize(0);
    EXPECT_GT(schedule80, std::stod(m.rows().back().drop));  // a thicker wall, a narrower bore
    m.RemoveFitting(0);
    EXPECT_TRUE(m.fittings().empty());
    EXPECT_EQ(m.Text().rfind(m.seedText() + "\nPart\tCount\tK\tPressure drop, psi\n", 0), 0u);
}

TEST(WholeLineModelTest, BadInputShowsNoResult) {
    WaterPage water;
    WholeLineModel m(water.page);
    for (const char* bad : {"-5", "abc", ""}) {
        m.TypeLength(bad);
        EXPECT_TRUE(m.rows().empty()) << bad;
        EXPECT_EQ(m.message(), "Enter a length of 0 or more.");
    }
    m.TypeLength("100");
    m.TypeElevation("x");
    EXPECT_TRUE(m.rows().empty());
    m.TypeElevation("");
    EXPECT_FALSE(m.rows().empty());
    // An empty page: nothing to compute, and said so.
    zeltest::RecordingHost host;
    PressureDropPageModel empty(host);
    empty.Startup();
    WholeLineModel none(empty);
    EXPECT_TRUE(none.rows().empty());
    EXPECT_EQ(none.message(),
              "Enter the pipe inside diameter, flow, density and viscosity on the Pressure Drop page first.");
}

// The page's inside diameter of 1e-300 in: the page's functions trap (and log) and return 0, which made a total of 0.
TEST(WholeLineModelTest, ATrappedErrorShowsNoTotal) {
    zeltest::LogRecorder log;
    WaterPage water;
    water.page.Type(PressureDropPageModel::Box::PipeId, "1e-300");
    log.entries.clear();
    WholeLineModel m(water.page);
    EXPECT_TRUE(m.rows().empty());
    EXPECT_EQ(m.message(), "A calculation failed (see the error log), so there is no result.");
    EXPECT_FALSE(log.entries.empty());
    EXPECT_EQ(m.Text().find("Total"), std::string::npos);
    EXPECT_NE(m.Text().find(m.message()), std::string::npos);
    // A length past the range in metres (feet inside) is said, not summed.
    WaterPage kpa(1);
    WholeLineModel metric(kpa.page);
    metric.TypeLength("1e308");
    EXPECT_TRUE(metric.rows().empty());
    EXPECT_EQ(metric.message(), "The length is out of range.");
    metric.TypeLength("30");
    EXPECT_FALSE(metric.rows().empty());
}

TEST(WholeLineModelTest, MetricUnitsFollowThePagesPressureDropUnit) {
    WaterPage psi, kpa(1);
    WholeLineModel english(psi.page), metric(kpa.page);
    EXPECT_EQ(metric.dropUnit(), "kPa");
    EXPECT_EQ(metric.lengthUnit(), "m");
    metric.TypeLength("30.48");  // 100 ft
    EXPECT_NEAR(std::stod(metric.rows().back().drop), std::stod(english.rows().back().drop) * 6.894757293168361, 1e-3);
}

// The window lists every fitting that needs no ratio after its name (those are zel line's), and each one it lists
// adds; a page without a line says so once, at the top, and not again under the rows.
TEST(WholeLineModelTest, TheFittingListHoldsWhatTakesNoRatio) {
    WaterPage water;
    WholeLineModel m(water.page);
    EXPECT_TRUE(m.seeded());
    const std::vector<std::string>& items = m.fittingNames().items;
    EXPECT_EQ(items.size(), Line::ThreeK().size() + 2);
    EXPECT_EQ(items[items.size() - 2], "entrance");
    EXPECT_EQ(items.back(), "exit");
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        m.SelectFitting(i);
        EXPECT_EQ(m.AddFitting(1), "") << items[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(m.fittings().size(), items.size());
    EXPECT_EQ(m.rows().size(), items.size() + 3);  // the pipe, the fittings, the elevation, the total
    zeltest::RecordingHost host;
    PressureDropPageModel empty(host);
    empty.Startup();
    WholeLineModel none(empty);
    EXPECT_FALSE(none.seeded());
    EXPECT_EQ(none.Text(), none.seedText() + "\nPart\tCount\tK\tPressure drop, psi\n");
}
