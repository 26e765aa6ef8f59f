// The atmosphere of gauge pressures, read from the one text every command and face takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "../TestSupport.h"
#include "engine/units/Atmosphere.h"
#include "engine/units/UnitsByName.h"

using namespace Vocabulary;
using zeltest::U;
using Kind = Atmosphere::Refusal;

namespace {
constexpr double kPsi = 6894.757293168361;  // Pa
}

TEST(Atmosphere, APressureWithItsUnitOrABareNumberInTheCommandsUnit) {
    struct Case {
        const char* text;
        const char* bare;  // the command's unit, or nullptr
        double pascals;
        double inBare;
    };
    const Case cases[] = {
        {"14.2 psia", "psig", 14.2 * kPsi, 14.2},
        {" 0.97atm ", "psia", 0.97 * 101325, 0.97 * 101325 / kPsi},
        {"98 kPa", nullptr, 98000, 0},
        {"+98kPa", "kPa", 98000, 98},
        {"14.2", "psig", 14.2 * kPsi, 14.2},  // a gauge unit's number is on its absolute scale: psia
        {"14.2", "psia", 14.2 * kPsi, 14.2},
        {"1.01325", "barg", 101325, 1.01325},
        {"0.1", "MPa", 100000, 0.1},
        {"20 kPa", "psig", 20000, 20000 / kPsi},  // the ends of the range are atmospheres
        {"200 kPa", "psig", 200000, 200000 / kPsi},
    };
    for (const Case& c : cases) {
        const Atmosphere a = ReadAtmosphere(c.text, c.bare ? &U(c.bare, Quantity::Pressure) : nullptr);
        ASSERT_TRUE(a) << c.text << ": " << a.error;
        EXPECT_NEAR(a.pascals, c.pascals, 1e-12 * c.pascals) << c.text;
        EXPECT_NEAR(a.inBare, c.inBare, 1e-12 * c.inBare) << c.text;
    }
    // A pressure with its unit is exactly what the vocabulary makes of it; a bare number is kept as typed.
    EXPECT_EQ(ReadAtmosphere("14.2 psia", nullptr).pascals, *PressureInPascals("14.2 psia"));
    EXPECT_TRUE(ReadAtmosphere("14.2", &U("psig")).bare);
    EXPECT_EQ(ReadAtmosphere("14.2", &U("psig")).inBare, 14.2);
    EXPECT_FALSE(ReadAtmosphere("14.2 psia", &U("psig")).bare);
}

TEST(Atmosphere, RefusesWhatIsNoAtmosphereAndSaysWhy) {
    struct Case {
        const char* text;
        const char* bare;
        Kind kind;
        const char* says;
    };
    const Case cases[] = {
        {"14.7", nullptr, Kind::NotAPressure, "with its unit"},
        {"abc", "psig", Kind::NotAPressure, "got 'abc'"},
        {"", "psig", Kind::NotAPressure, "got ''"},
        {"14.2 kg", "psig", Kind::NotAPressure, "with its unit"},
        {"inf psia", "psig", Kind::NotAPressure, "got 'inf psia'"},
        {"nan", "psig", Kind::NotAPressure, "got 'nan'"},
        {"3 psig", "psig", Kind::Gauge, "'psig' is a gauge unit"},
        {"0", "psig", Kind::NotAboveZero, "must be above 0"},
        {"-1 kPa", "psig", Kind::NotAboveZero, "must be above 0; got '-1 kPa'"},
        {"-.5", "psig", Kind::NotAboveZero, "must be above 0"},
        // A number that is most likely another unit's: 14.7 read as kPa, or as bar.
        {"14.7", "kPag", Kind::OutOfRange, "'14.7' is 14.7 kPa, not an atmosphere"},
        {"14.7", "barg", Kind::OutOfRange, "is 1470 kPa"},
        {"19.99 kPa", "psig", Kind::OutOfRange, "20 kPa to 200 kPa"},
        {"200.01 kPa", "psig", Kind::OutOfRange, "20 kPa to 200 kPa"},
        // Beyond the range of numbers once in pascals: refused, not an overflow the engine traps and logs.
        {"1e308 MPa", "psig", Kind::OutOfRange, "is not an atmosphere"},
        {"1e300", "psig", Kind::OutOfRange, "is not an atmosphere"},
    };
    zeltest::LogRecorder log;
    for (const Case& c : cases) {
        const Atmosphere a = ReadAtmosphere(c.text, c.bare ? &U(c.bare, Quantity::Pressure) : nullptr);
        EXPECT_EQ(a.refusal, c.kind) << c.text;
        EXPECT_NE(a.error.find(c.says), std::string::npos) << c.text << ": " << a.error;
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST(Atmosphere, GaugeNamesAreTheGaugeUnits) {
    const std::vector<std::string> names = GaugeNames();
    for (const char* gauge : {"psig", "barg", "kPag"})
        EXPECT_NE(std::find(names.begin(), names.end(), U(gauge).name()), names.end()) << gauge;
    for (const std::string& n : names) EXPECT_TRUE(U(n.c_str(), Quantity::Pressure).gauge) << n;
}
