#include <gtest/gtest.h>

#include <cmath>

#include "engine/TestSupport.h"
#include "engine/line/LineFixtures.h"
#include "engine/line/GasLine.h"
#include "engine/line/LiquidHead.h"
#include "engine/line/LiquidLine.h"
#include "engine/pressuredrop/PressureDrop.h"

using namespace Line;
using linetest::Use;
using linetest::Water;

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

// Each refusal with its kind and the input it is about, which the faces switch on; the sentence is the engine's.
TEST(WholeLineLiquid, BadInputHasNoResult) {
    const LiquidLine good = Water(2);
    struct Case {
        void (*spoil)(LiquidLine&);
        const char* error;
        Refusal refusal;
        Field field;
    };
    const Case cases[] = {
        {[](LiquidLine& l) { l.lengthFt = -1; }, "the length must not be below 0", Refusal::BelowZero, Field::Length},
        {[](LiquidLine& l) { l.lengthFt = NAN; }, "the length must not be below 0", Refusal::BelowZero, Field::Length},
        {[](LiquidLine& l) { l.insideInches = 0; }, "the inside diameter must be above 0", Refusal::NotAboveZero,
         Field::InsideDiameter},
        {[](LiquidLine& l) { l.flowLbPerHr = 0; }, "the flow must be above 0", Refusal::NotAboveZero, Field::Flow},
        {[](LiquidLine& l) { l.densityLbPerFt3 = -1; }, "the density must be above 0", Refusal::NotAboveZero,
         Field::Density},
        {[](LiquidLine& l) { l.riseFt = INFINITY; }, "the elevation must be a number", Refusal::NotANumber,
         Field::Elevation},
        {[](LiquidLine& l) { l.insideInches = 0.5, l.roughnessFt = 0.03; },
         "the friction factor does not settle for this line", Refusal::Unsettled, Field::None},
        {[](LiquidLine& l) { l.viscosityCp = NAN; }, "the viscosity must be above 0", Refusal::NotAboveZero,
         Field::Viscosity},
        {[](LiquidLine& l) { l.nominalInches = -2; }, "the nominal size must be above 0", Refusal::NotAboveZero,
         Field::NominalSize},
    };
    for (const Case& c : cases) {
        LiquidLine l = good;
        c.spoil(l);
        const LiquidResult r = Liquid(l);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.totalPsi, 0);
        EXPECT_EQ(r.refusal, c.refusal) << c.error;
        EXPECT_EQ(r.field, c.field) << c.error;
        EXPECT_FALSE(r.trapped) << c.error;
    }
}

// The user's items in a line: a K times the velocity head, a Cv and a fixed drop by their own figures, each shown with
// the K of its drop; a gas line takes the K and refuses the others.
TEST(WholeLineLiquid, TheUsersItemsInALine) {
    LiquidLine line = Water(2.067);
    line.fittings = {Use("K=2 (strainer)"), Use("Cv=40 (control valve):2"), Use("dP=3 psi (exchanger)")};
    const LiquidResult r = Liquid(line);
    ASSERT_EQ(r.error, "");
    const double head = VelocityHeadPsi(r.velocityFtPerS, line.densityLbPerFt3);
    const double cv = DefinedDropPsi(line.fittings[1], line.flowLbPerHr, line.densityLbPerFt3);
    EXPECT_NEAR(r.parts[1].psi, 2 * head, 1e-15);
    EXPECT_NEAR(r.parts[2].psi, 2 * cv, 1e-15);
    EXPECT_NEAR(r.parts[2].k * head, cv, 1e-14);
    EXPECT_EQ(r.parts[3].psi, 3);
    EXPECT_NEAR(r.fittingsPsi, 2 * head + 2 * cv + 3, 1e-14);
    EXPECT_EQ(r.parts[2].name, "Cv=40 (control valve)");
    GasLine gas = linetest::AirLine();
    gas.fittings = {Use("K=2")};
    EXPECT_EQ(Gas(gas).error, "");
    for (const char* item : {"Cv=40", "Kv=30", "dP=1 psi"}) {
        gas.fittings = {Use("K=2"), Use(item)};
        const GasResult g = Gas(gas);
        EXPECT_EQ(g.refusal, Refusal::LiquidOnly) << item;
        EXPECT_EQ(g.field, Field::Fittings) << item;
    }
}

// A drop as head of the flowing liquid: the rise's share is the rise itself, in any length unit.
TEST(WholeLineLiquid, DropsAsHeadOfTheLiquid) {
    for (const char* name : {"ft liquid", "FT Liquid", " ft  of liquid ", "m liquid", "m of liquid", "in liquid"}) {
        const auto unit = FindLiquidHead(name);
        ASSERT_TRUE(unit) << name;
        EXPECT_NEAR(HeadOf(50.0 * 20 / 144, 50, *unit) * unit->metres, 20 * 0.3048, 1e-14) << name;
    }
    EXPECT_EQ(FindLiquidHead(" ft  of liquid ")->name, "ft liquid");
    for (const char* no : {"liquid", "ft", "psi liquid", "ftliquid", "ft water", "ft of", "of liquid", ""})
        EXPECT_FALSE(FindLiquidHead(no)) << no;
}
