#include <gtest/gtest.h>

#include <cmath>

#include "engine/TestSupport.h"
#include "engine/line/LineFixtures.h"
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
