#include <gtest/gtest.h>

#include <cmath>

#include "engine/line/GasLine.h"
#include "engine/line/LineFixtures.h"
#include "engine/line/Pipes.h"

using namespace Line;
using linetest::AirLine;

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

// A flow past the choke, and each line the equation cannot have, refused with its kind and the input it is about.
TEST(WholeLineGas, ChokedAndImpossibleLines) {
    GasLine g = AirLine();
    g.flowLbPerHr = 1e6;
    const GasResult choked = Gas(g);
    EXPECT_EQ(choked.error, "the flow would choke: the line cannot pass it from that inlet pressure");
    EXPECT_EQ(choked.refusal, Refusal::Chokes);
    EXPECT_EQ(choked.field, Field::Flow);
    // The most it passes does pass, and a little more does not.
    g.flowLbPerHr = choked.chokedFlowLbPerHr * (1 - 1e-9);
    EXPECT_EQ(Gas(g).error, "");
    g.flowLbPerHr = choked.chokedFlowLbPerHr * (1 + 1e-6);
    EXPECT_NE(Gas(g).error, "");
    struct Case {
        void (*spoil)(GasLine&);
        const char* error;
        Refusal refusal;
        Field field;
    };
    const Case cases[] = {
        {[](GasLine& l) { l.flowLbPerHr = 0, l.outletPsia = 200; },
         "the outlet pressure must be below the inlet pressure", Refusal::OutletAbove, Field::OutletPressure},
        {[](GasLine& l) { l.flowLbPerHr = 0, l.outletPsia = 1; },
         "the outlet pressure is below the lowest this line reaches before the flow chokes", Refusal::BelowChoke,
         Field::OutletPressure},
        {[](GasLine& l) { l.flowLbPerHr = 0, l.outletPsia = 110, l.riseFt = 1e5; },
         "the outlet pressure must be below the inlet pressure less the rise's share", Refusal::OutletAbove,
         Field::OutletPressure},
        {[](GasLine& l) { l.lengthFt = -5; }, "the length must not be below 0", Refusal::BelowZero, Field::Length},
        // Far above what the inlet pressure can lift.
        {[](GasLine& l) { l.riseFt = 1e9; },
         "the outlet pressure would fall to zero: the line cannot lift this gas so high", Refusal::CannotLift,
         Field::Elevation},
        {[](GasLine& l) { l.riseFt = -1e9; }, "the fall is too great for a line of one mean density",
         Refusal::FallTooGreat, Field::Elevation},
        {[](GasLine& l) { l.lengthFt = 0; }, "a gas line needs a length above 0 or a fitting", Refusal::NoResistance,
         Field::Length},
        {[](GasLine& l) { l.temperatureR = 0; }, "the temperature must be above absolute zero", Refusal::NotAboveZero,
         Field::Temperature},
        {[](GasLine& l) { l.flowLbPerHr = 0; }, "the flow must be above 0", Refusal::NotAboveZero, Field::Flow},
        {[](GasLine& l) { l.inletPsia = 0; }, "the inlet pressure must be above 0 absolute", Refusal::NotAboveZero,
         Field::InletPressure},
        {[](GasLine& l) { l.molecularWeight = NAN; }, "the molecular weight must be above 0", Refusal::NotAboveZero,
         Field::MolecularWeight},
        {[](GasLine& l) { l.z = -1; }, "the compressibility factor must be above 0", Refusal::NotAboveZero, Field::Z},
        {[](GasLine& l) { l.riseFt = NAN; }, "the elevation must be a number", Refusal::NotANumber, Field::Elevation},
    };
    for (const Case& c : cases) {
        g = AirLine();
        c.spoil(g);
        const GasResult r = Gas(g);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.refusal, c.refusal) << c.error;
        EXPECT_EQ(r.field, c.field) << c.error;
        EXPECT_EQ(r.totalPsi, 0) << c.error;
        EXPECT_TRUE(r.parts.empty()) << c.error;
    }
}

// The density a volume flow is at: P M / (z R T) with the gas constant of the SI, 8.314462618 J/(mol K), here in
// psia ft3 / (lbmol R) (worked out exactly from the definitions); and what the line itself takes at its inlet.
TEST(WholeLineGas, TheInletDensityIsTheIdealGasLaw) {
    GasLine g = AirLine();
    g.z = 0.95;
    const double r = 10.7315770888185007;
    EXPECT_NEAR(InletDensity(g), 114.696 * 28.9647 / (0.95 * r * 519.67), 1e-14 * InletDensity(g));
    EXPECT_EQ(Gas(g).inletDensity, InletDensity(g));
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
