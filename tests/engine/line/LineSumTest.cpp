#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/TestSupport.h"
#include "engine/line/GasLine.h"
#include "engine/line/LineFixtures.h"
#include "engine/line/LiquidLine.h"

using namespace Line;
using linetest::AirLine;
using linetest::Use;
using linetest::Water;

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
        Refusal refusal = Refusal::None;
        bool trapped = false;
        if (c.liquid) {
            LiquidLine l = water;
            l.fittings = {valves};
            c.liquid(l);
            const LiquidResult r = Liquid(l);
            EXPECT_EQ(r.totalPsi, 0) << c.name;
            EXPECT_TRUE(r.parts.empty()) << c.name;
            error = r.error, field = r.field, refusal = r.refusal, trapped = r.trapped;
        } else {
            GasLine g = AirLine();
            c.gas(g);
            const GasResult r = Gas(g);
            EXPECT_EQ(r.totalPsi, 0) << c.name;
            EXPECT_EQ(r.flowLbPerHr, 0) << c.name;
            EXPECT_TRUE(r.parts.empty()) << c.name;
            error = r.error, field = r.field, refusal = r.refusal, trapped = r.trapped;
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(field, c.field) << c.name;
        EXPECT_EQ(trapped, c.trapped) << c.name;
        // The kind a face switches on: an input out of range names its field; a trap names none.
        EXPECT_EQ(refusal, c.trapped ? Refusal::Trapped : Refusal::OutOfRange) << c.name;
        EXPECT_EQ(log.entries.empty(), !c.trapped) << c.name;
    }
}

// A line with a result is refused for nothing, and its first part is the pipe, by its kind, whatever the fittings
// after it are called: the faces name that part by the length they were given.
TEST(WholeLineLimits, TheFirstPartIsThePipe) {
    LiquidLine water = Water(2);
    GasLine air = AirLine();
    water.fittings = air.fittings = {Use("exit"), Use("90 elbow:2")};
    const LiquidResult liquid = Liquid(water);
    const GasResult gas = Gas(air);
    for (const LineAnswer* r : {static_cast<const LineAnswer*>(&liquid), static_cast<const LineAnswer*>(&gas)}) {
        EXPECT_EQ(r->refusal, Refusal::None);
        EXPECT_EQ(r->field, Field::None);
        ASSERT_EQ(r->parts.size(), 3u);
        EXPECT_EQ(r->parts[0].kind, Part::Kind::StraightPipe);
        EXPECT_EQ(r->parts[0].name, "straight pipe");
        for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(r->parts[i].kind, Part::Kind::Fitting);
    }
}
