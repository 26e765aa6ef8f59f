#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/TestSupport.h"
#include "engine/line/WholeLine.h"
#include "engine/line/WholeLineModel.h"
#include "engine/pressuredrop/PressureDropPageModel.h"
#include "engine/pressuredrop/PressureDrop.h"

#include "engine/line/LineCrossCheck.inc"

using namespace Line;

namespace {
struct PipeCase {
    const char* schedule;
    double nominal, insideMm;
};
struct ThreeKCase {
    const char* fitting;
    double nominal, insideM, re, k;
};
struct ChangeCase {
    double ratio, re, fd, contraction, expansion;
};
struct GasCase {
    double rho1, resistance, p1, p2, diameter, massFlow, choked;
    int fluidsFailed;
};
const PipeCase kPipes[] = {ZEL_PIPES};
const ThreeKCase kThreeKCases[] = {ZEL_THREE_K};
const ChangeCase kChanges[] = {ZEL_CHANGES};
const GasCase kGas[] = {ZEL_GAS};

FittingUse Use(const char* text) {
    const FittingLookup f = ParseFitting(text);
    EXPECT_TRUE(f.use) << text << ": " << f.error;
    return *f.use;
}

// Water at 10,000 lb/hr in 100 ft of pipe of this inside diameter.
LiquidLine Water(double insideInches) {
    LiquidLine line;
    line.flowLbPerHr = 10000;
    line.densityLbPerFt3 = 62.4;
    line.viscosityCp = 1;
    line.insideInches = insideInches;
    line.lengthFt = 100;
    return line;
}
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

// The flow from both pressures, the outlet pressure back from the flow (also where python3-fluids cannot solve it),
// and the choked outlet pressure.
TEST(WholeLineCrossCheck, IsothermalGasEquation) {
    int fluidsFailed = 0;
    for (const GasCase& c : kGas) {
        const double choked = ChokedOutletPressure(c.p1, c.resistance);
        if (c.choked > 0) {
            EXPECT_NEAR(choked, c.choked, 1e-9 * c.p1);
        } else {
            // python3-fluids answers 0 for long lines (its closed form underflows); the flow's maximum is where
            // r^2 (fL/D + 1 - 2 ln r) = 1 with r = P2/P1.
            const double r = choked / c.p1;
            EXPECT_GT(r, 0);
            EXPECT_NEAR(r * r * (c.resistance + 1 - 2 * std::log(r)), 1, 1e-12);
            ++fluidsFailed;
        }
        const auto back = IsothermalOutletPressure(c.rho1, c.resistance, c.p1,
                                                   c.massFlow > 0 ? c.massFlow : 1e9, c.diameter);
        if (c.massFlow < 0) {
            EXPECT_FALSE(back) << "choked: " << c.p1 << " " << c.p2;
            continue;
        }
        EXPECT_NEAR(IsothermalFlow(c.rho1, c.resistance, c.p1, c.p2, c.diameter), c.massFlow, 1e-9 * c.massFlow);
        ASSERT_TRUE(back);
        EXPECT_NEAR(*back, c.p2, 1e-8 * c.p1) << c.p1 << " " << c.resistance;
        fluidsFailed += c.fluidsFailed;
    }
    EXPECT_GT(fluidsFailed, 0);  // the long lines where the reference itself divides by zero are among them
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

// Water, 2 in schedule 40, 100 gpm: the straight pipe is the page's figure times length/100, exactly.
TEST(WholeLineLiquid, PartsAddUpOnThePagesOwnFigure) {
    zeltest::LogRecorder log;
    LiquidLine line;
    line.flowLbPerHr = 100 * 0.133680556 * 60 * 62.3;
    line.densityLbPerFt3 = 62.3;
    line.viscosityCp = 1;
    line.insideInches = FindPipe("2", "40").pipe->insideInches();
    line.nominalInches = 2;
    line.roughnessFt = 0.00015;
    line.lengthFt = 350;
    line.riseFt = 20;
    line.fittings = {Use("90 elbow:4"), Use("gate valve:2"), Use("exit")};
    const LiquidResult r = Liquid(line);
    ASSERT_EQ(r.error, "");
    const double page = PressureDrop::SinglePhaseLineDrop(line.flowLbPerHr, 62.3, 1, line.insideInches, 0.00015);
    EXPECT_EQ(r.perHundredFtPsi, page);
    EXPECT_EQ(r.straightPsi, page * 350 / 100);
    EXPECT_NEAR(r.elevationPsi, 62.3 * 20 / 144, 1e-12);
    const double head = r.velocityFtPerS * r.velocityFtPerS * 62.3 / (144 * 64.4);
    EXPECT_NEAR(r.parts[1].psi, 4 * ThreeKResistance(*line.fittings[0].fitting, r.reynolds, 2) * head, 1e-12);
    EXPECT_NEAR(r.parts[3].psi, head, 1e-12);
    EXPECT_NEAR(r.totalPsi, r.straightPsi + r.parts[1].psi + r.parts[2].psi + r.parts[3].psi + r.elevationPsi, 1e-12);
    // Downhill, the rise is negative and so is its share.
    line.riseFt = -20;
    EXPECT_LT(Liquid(line).elevationPsi, 0);
    EXPECT_TRUE(log.entries.empty());
}

TEST(WholeLineLiquid, BadInputHasNoResult) {
    const LiquidLine good = Water(2);
    struct Case {
        void (*spoil)(LiquidLine&);
        const char* error;
    };
    const Case cases[] = {
        {[](LiquidLine& l) { l.lengthFt = -1; }, "the length must not be below 0"},
        {[](LiquidLine& l) { l.lengthFt = NAN; }, "the length must not be below 0"},
        {[](LiquidLine& l) { l.insideInches = 0; }, "the inside diameter must be above 0"},
        {[](LiquidLine& l) { l.flowLbPerHr = 0; }, "the flow must be above 0"},
        {[](LiquidLine& l) { l.densityLbPerFt3 = -1; }, "the density must be above 0"},
        {[](LiquidLine& l) { l.riseFt = INFINITY; }, "the elevation must be a number"},
        {[](LiquidLine& l) { l.insideInches = 0.5, l.roughnessFt = 0.03; },
         "the friction factor does not settle for this line"},
    };
    for (const Case& c : cases) {
        LiquidLine l = good;
        c.spoil(l);
        const LiquidResult r = Liquid(l);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.totalPsi, 0);
    }
}

namespace {
GasLine AirLine() {
    GasLine g;  // air at 100 psig and 60 degF in 10,000 ft of 4 in schedule 40
    g.flowLbPerHr = 6000;
    g.viscosityCp = 0.018;
    g.insideInches = FindPipe("4", "40").pipe->insideInches();
    g.nominalInches = 4;
    g.roughnessFt = 0.00015;
    g.lengthFt = 10000;
    g.inletPsia = 114.696;
    g.temperatureR = 519.67;
    g.molecularWeight = 28.9647;
    return g;
}
}  // namespace

TEST(WholeLineGas, OutletPressureAndFlowAreOneEquation) {
    const GasResult r = Gas(AirLine());
    ASSERT_EQ(r.error, "");
    EXPECT_GT(r.totalPsi, 0);
    EXPECT_GT(r.outletVelocity, r.inletVelocity);  // the gas expands
    EXPECT_NEAR(r.inletDensity * r.inletVelocity, r.outletDensity * r.outletVelocity, 1e-9 * r.inletDensity);
    // Given that outlet pressure, the flow comes back.
    GasLine back = AirLine();
    back.flowLbPerHr = 0;
    back.outletPsia = r.outletPsia;
    const GasResult f = Gas(back);
    ASSERT_EQ(f.error, "");
    EXPECT_NEAR(f.flowLbPerHr, 6000, 1e-6);
    // The page's figure for the inlet density reads low on a long line of large drop, and is said so.
    EXPECT_LT(r.incompressiblePsi, r.totalPsi);
    EXPECT_EQ(r.incompressibleWithin10Percent, std::fabs(r.incompressiblePsi - r.totalPsi) <= 0.1 * r.totalPsi);
    GasLine shortLine = AirLine();
    shortLine.lengthFt = 100;
    EXPECT_TRUE(Gas(shortLine).incompressibleWithin10Percent);
    // A climb costs the mean density's head.
    GasLine up = AirLine();
    up.riseFt = 1000;
    const GasResult u = Gas(up);
    EXPECT_NEAR(u.elevationPsi, (u.inletDensity + u.outletDensity) / 2 * 1000 / 144, 1e-9);
    EXPECT_NEAR(u.frictionPsi, r.frictionPsi, 0.05 * r.frictionPsi);
}

TEST(WholeLineGas, ChokedAndImpossibleLines) {
    GasLine g = AirLine();
    g.flowLbPerHr = 1e6;
    const GasResult choked = Gas(g);
    EXPECT_EQ(choked.error, "the flow would choke: the line cannot pass it from that inlet pressure");
    // The most it passes does pass, and a little more does not.
    g.flowLbPerHr = choked.chokedFlowLbPerHr * (1 - 1e-9);
    EXPECT_EQ(Gas(g).error, "");
    g.flowLbPerHr = choked.chokedFlowLbPerHr * (1 + 1e-6);
    EXPECT_NE(Gas(g).error, "");
    g = AirLine();
    g.flowLbPerHr = 0;
    g.outletPsia = 200;
    EXPECT_EQ(Gas(g).error, "the outlet pressure must be below the inlet pressure");
    g.outletPsia = 1;
    EXPECT_EQ(Gas(g).error, "the outlet pressure is below the lowest this line reaches before the flow chokes");
    g = AirLine();
    g.lengthFt = -5;
    EXPECT_EQ(Gas(g).error, "the length must not be below 0");
    g = AirLine();
    g.riseFt = 1e9;  // far above what the inlet pressure can lift
    EXPECT_EQ(Gas(g).error, "the outlet pressure would fall to zero: the line cannot lift this gas so high");
    g.riseFt = -1e9;
    EXPECT_EQ(Gas(g).error, "the fall is too great for a line of one mean density");
    g = AirLine();
    g.lengthFt = 0;
    EXPECT_EQ(Gas(g).error, "a gas line needs a length above 0 or a fitting");
    g = AirLine();
    g.temperatureR = 0;
    EXPECT_EQ(Gas(g).error, "the temperature must be above absolute zero");
}

// The choke against u - ln(1 + u) = resistance, u = (P1/P2)^2 - 1, solved to 700 digits with mpmath: from a
// resistance that rounds away against 1 (where the choked pressure once came out NaN and any flow passed) to one at the
// top of the range. Just below the choked flow there is an outlet pressure between the choked one and P1; just above,
// none.
TEST(WholeLineGas, ChokeFromNoResistanceToTheTopOfTheRange) {
    struct Case {
        double resistance, ratio;  // P2/P1 at the choke
    };
    const Case cases[] = {{0, 1},
                          {1e-300, 1},
                          {1e-40, 1},
                          {1e-20, 0.99999999992928932},
                          {1e-9, 0.99997763973688484},
                          {1, 0.56377693540918529},
                          {1e3, 0.031498357505120673},
                          {1e300, 1e-150}};
    const double p1 = 1e5, rho1 = 1.2, diameter = 0.1;
    const double sonic = 3.14159265358979323846 * diameter * diameter / 4 * std::sqrt(rho1 * p1);  // kg/s
    for (const Case& c : cases) {
        const double choked = ChokedOutletPressure(p1, c.resistance);
        EXPECT_NEAR(choked / p1, c.ratio, 1e-14 * c.ratio) << c.resistance;
        const double most = ChokedFlow(rho1, c.resistance, p1, diameter);
        EXPECT_NEAR(most, sonic * c.ratio, 1e-13 * sonic * c.ratio) << c.resistance;
        if (c.resistance > 1e6) continue;  // the outlet pressure near such a choke is below the drop's share's grain
        const auto below = IsothermalOutletPressure(rho1, c.resistance, p1, most * (1 - 1e-6), diameter);
        ASSERT_TRUE(below) << c.resistance;
        EXPECT_GE(*below, choked) << c.resistance;
        EXPECT_LE(*below, p1) << c.resistance;
        if (p1 - *below > 1e-6 * p1) {  // a drop large enough to give the flow back
            EXPECT_NEAR(IsothermalFlow(rho1, c.resistance, p1, *below, diameter), most * (1 - 1e-6), 1e-9 * most);
        }
        EXPECT_FALSE(IsothermalOutletPressure(rho1, c.resistance, p1, most * (1 + 1e-6), diameter)) << c.resistance;
    }
}

// A line whose resistance is next to nothing passes up to the isothermal sonic flow A sqrt(rho1 P1) with no drop to
// speak of, chokes above it, and reaches no outlet pressure below the inlet's.
TEST(WholeLineGas, ANearlyFrictionlessLineChokesAtTheSonicFlow) {
    const GasLine air = AirLine();
    // In lb/ft3, ft2 and lb/hr: P1 in lbf/ft2 times gc.
    const double rho1 = 114.696 * 28.9647 / (10.731577089016 * 519.67);
    const double area = 3.14159265358979323846 * air.insideInches * air.insideInches / 4 / 144;
    const double sonic = area * std::sqrt(rho1 * 114.696 * 144 * 32.174048556) * 3600;
    for (double length : {1e-300, 5e-324}) {  // the second's fL/D rounds to 0
        GasLine g = air;
        g.lengthFt = length;
        const GasResult r = Gas(g);
        ASSERT_EQ(r.error, "") << length;
        EXPECT_EQ(r.outletPsia, r.inletPsia);
        EXPECT_EQ(r.totalPsi, 0);
        for (const Part& part : r.parts) EXPECT_EQ(part.psi, 0) << length;
        g.flowLbPerHr = 1.01 * sonic;
        const GasResult choked = Gas(g);
        EXPECT_EQ(choked.error, "the flow would choke: the line cannot pass it from that inlet pressure") << length;
        EXPECT_NEAR(choked.chokedFlowLbPerHr, sonic, 1e-6 * sonic) << length;
        g.flowLbPerHr = 0.99 * sonic;
        EXPECT_EQ(Gas(g).error, "") << length;
        g.flowLbPerHr = 0;
        g.outletPsia = 100;
        const GasResult solved = Gas(g);
        EXPECT_EQ(solved.error, "the outlet pressure is below the lowest this line reaches before the flow chokes");
        EXPECT_EQ(solved.chokedOutletPsia, 114.696) << length;
    }
}

// A figure that would leave the range of numbers is refused, naming the input that took it there; a page function
// that trapped an error leaves no result at all, whatever its empty 0 would have made of the line.
TEST(WholeLineLimits, OutOfRangeNamesItsFieldAndATrapLeavesNoResult) {
    zeltest::LogRecorder log;
    const LiquidLine water = Water(0.5);
    const FittingUse valves = Use("globe valve:10000");
    struct Case {
        const char* name;
        void (*liquid)(LiquidLine&);  // or
        void (*gas)(GasLine&);
        const char* error;
        Field field;
        bool trapped;
    };
    constexpr const char* kTrapped = "the engine trapped an error, so there is no result";
    const Case cases[] = {
        {"infinite length", [](LiquidLine& l) { l.lengthFt = INFINITY; }, nullptr, "the length is out of range",
         Field::Length, false},
        {"infinite gas length", nullptr, [](GasLine& g) { g.lengthFt = INFINITY; }, "the length is out of range",
         Field::Length, false},
        {"fL/D past the range", [](LiquidLine& l) { l.lengthFt = 1e308; }, nullptr,
         "the length is too great: the pipe's resistance fL/D is out of range", Field::Length, false},
        {"gas fL/D past the range", nullptr, [](GasLine& g) { g.lengthFt = 1e308; },
         "the length is too great: the pipe's resistance fL/D is out of range", Field::Length, false},
        {"solving a gas flow: its fL/D", nullptr,
         [](GasLine& g) { g.lengthFt = 1e308, g.flowLbPerHr = 0, g.outletPsia = 1; },
         "the length is too great: the pipe's resistance fL/D is out of range", Field::Length, false},
        {"a rise past the range", [](LiquidLine& l) { l.riseFt = 1e308, l.densityLbPerFt3 = 1e3; }, nullptr,
         "the rise or fall is too great: its share of the pressure drop is out of range", Field::Elevation, false},
        {"a sum past the range, the pipe the larger", [](LiquidLine& l) { l.lengthFt = 5e307, l.riseFt = 1.7e308; },
         nullptr, "the line's pressure drop is out of range", Field::Length, false},
        {"the fittings' K at a Reynolds number of 1e-301", nullptr,
         [](GasLine& g) {
             g.lengthFt = 0, g.flowLbPerHr = 1e-305, g.fittings.assign(3, *ParseFitting("globe valve:10000").use);
         },
         "the fittings' resistance is out of range (too many, or K too great at this Reynolds number)", Field::Fittings,
         false},
        {"inside diameter 1e-300", [](LiquidLine& l) { l.insideInches = 1e-300; }, nullptr, kTrapped, Field::None,
         true},
        {"gas inside diameter 1e-300", nullptr, [](GasLine& g) { g.insideInches = 1e-300; }, kTrapped, Field::None,
         true},
    };
    for (const Case& c : cases) {
        log.entries.clear();
        std::string error;
        Field field = Field::None;
        bool trapped = false;
        if (c.liquid) {
            LiquidLine l = water;
            l.fittings = {valves};
            c.liquid(l);
            const LiquidResult r = Liquid(l);
            EXPECT_EQ(r.totalPsi, 0) << c.name;
            EXPECT_TRUE(r.parts.empty()) << c.name;
            error = r.error, field = r.field, trapped = r.trapped;
        } else {
            GasLine g = AirLine();
            c.gas(g);
            const GasResult r = Gas(g);
            EXPECT_EQ(r.totalPsi, 0) << c.name;
            EXPECT_EQ(r.flowLbPerHr, 0) << c.name;
            EXPECT_TRUE(r.parts.empty()) << c.name;
            error = r.error, field = r.field, trapped = r.trapped;
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(field, c.field) << c.name;
        EXPECT_EQ(trapped, c.trapped) << c.name;
        EXPECT_EQ(log.entries.empty(), !c.trapped) << c.name;
    }
}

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
