// Converting by the tables as the Units page does, and exactly; gauge pressures, temperatures, trapped errors.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/units/UConCalcs.h"
#include "engine/units/UConGUI.h"
#include "engine/units/UnitsByName.h"

using namespace Vocabulary;
using zeltest::ByTables;
using zeltest::Exact;
using zeltest::U;

TEST(UnitConversion, ByTablesCatalogueUnitsConvertExactlyAsThePage) {
    for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p)
        for (std::int16_t a = 0; a < UConCalcs::UnitCount(p); ++a)
            for (std::int16_t b = 0; b < UConCalcs::UnitCount(p); ++b) {
                double page = 0;
                UConGUI::GetUCFinalValue(p, UConCalcs::UnitsName(p, a), 123.456, UConCalcs::UnitsName(p, b), page);
                EXPECT_EQ(Convert(123.456, *Catalogue(p, a), *Catalogue(p, b)).value, page);
            }
    // An added unit converts by its definition, never through a table's rounded factor (14.504 psi in a bar).
    EXPECT_EQ(ByTables(100, "kPa", "psi"), Exact(100, "kPa", "psi"));
    EXPECT_DOUBLE_EQ(ByTables(100, "kPa", "psi"), 14.503773773020921);
    EXPECT_EQ(ByTables(2, "MW", "hp"), Exact(2, "MW", "hp"));
    EXPECT_DOUBLE_EQ(ByTables(1, "kg/m-s", "cP"), 1000);  // not 1000.08 by the table of kg/hr-m
    // New quantities have no table: their definitions.
    EXPECT_DOUBLE_EQ(ByTables(3600, "kg/h", "kg/s"), 1.0);
}

TEST(UnitConversion, TemperaturesExactlyByTheirOffsets) {
    EXPECT_DOUBLE_EQ(Exact(-40, "F", "C"), -40);
    EXPECT_DOUBLE_EQ(Exact(100, "C", "F"), 212);
    EXPECT_DOUBLE_EQ(Exact(0, "C", "K"), 273.15);
    EXPECT_NEAR(Exact(491.67, "R", "C"), 0, 1e-12);
}

TEST(UnitConversion, GaugePressuresTakeTheAtmosphereGiven) {
    struct Case {
        double value;
        const char* from;
        const char* to;
        double atmPa;
        double want;
    };
    const double psi = 6894.757293168361;
    const Case cases[] = {
        {0, "psig", "psia", 101325, 101325 / psi},
        {100, "psig", "psia", 101325, 100 + 101325 / psi},
        {100, "psig", "kPa", 101325, (100 * psi + 101325) / 1000},
        {1, "barg", "bar", 101325, 2.01325},
        {1, "barg", "psig", 101325, 1e5 / psi},
        {1, "barg", "psig", 90000, 1e5 / psi},  // gauge to gauge: the atmosphere cancels
        {0, "kPag", "kPa", 90000, 90},          // 90 kPa: a site at about 1000 m
        {150, "kPa", "kPag", 90000, 60},
        {14.696, "psia", "psig", 101325, 14.696 - 101325 / psi},
        {1, "kg/cm2g", "kgf/cm2", 101325, 1 + 101325 / 98066.5},
        {-14, "psig", "psia", 101325, 101325 / psi - 14},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Exact(c.value, c.from, c.to, c.atmPa), c.want, 1e-12 * (1 + std::fabs(c.want)))
            << c.value << " " << c.from << " -> " << c.to;
    // Gauge pressures are no catalogue units: by their definitions whichever way, near the atmosphere in both signs.
    EXPECT_DOUBLE_EQ(ByTables(0, "psig", "psia"), 101325 / psi);
    EXPECT_DOUBLE_EQ(ByTables(100, "psig", "psi"), 100 + 101325 / psi);
    EXPECT_EQ(ByTables(760, "mmHg", "kPag"), 1.44354e-05);  // a hair over 1 atm, without the digits of the sum
    EXPECT_NEAR(ByTables(14.7, "psia", "psig"), 14.7 - 101325 / psi, 1e-12);
    EXPECT_NEAR(ByTables(-0.5, "psig", "kPa"), (101325 - 0.5 * psi) / 1000, 1e-12);
    // Below vacuum is refused, by either way.
    for (bool exact : {true, false}) {
        EXPECT_NE(Convert(-15, U("psig"), U("psia"), {exact}).error, "");
        EXPECT_NE(Convert(-1.1, U("barg"), U("kPa"), {exact}).error, "");
        EXPECT_NE(Convert(-1, U("psia"), U("psig"), {exact}).error, "");
        EXPECT_EQ(Convert(-14, U("psig"), U("psia"), {exact}).error, "");
    }
}

// A temperature below absolute zero is no temperature, whichever way it would convert; absolute zero itself,
// typed in any scale, is one.
TEST(UnitConversion, TemperaturesBelowAbsoluteZeroAreRefused) {
    const char* scales[] = {"F", "C", "R", "K"};
    const double zero[] = {-459.67, -273.15, 0, 0};
    for (bool exact : {true, false})
        for (int a = 0; a < 4; ++a)
            for (const char* to : scales) {
                EXPECT_EQ(Convert(zero[a], U(scales[a]), U(to), {exact}).error, "") << scales[a] << " -> " << to;
                EXPECT_NEAR(Convert(zero[a], U(scales[a]), U("K"), {exact}).value, 0, 1e-9) << scales[a];
                const Result below = Convert(zero[a] - 0.01, U(scales[a]), U(to), {exact});
                EXPECT_EQ(below.error, "a temperature below absolute zero (under 0 K)") << scales[a] << " -> " << to;
                EXPECT_EQ(below.value, 0);
            }
    EXPECT_EQ(Impossible(-1, U("K")), "a temperature below absolute zero (under 0 K)");
    EXPECT_EQ(Impossible(-1, U("psig")), "");  // a pressure's limit depends on the atmosphere: Convert decides
    EXPECT_EQ(Impossible(-1e300, U("m")), "");
}

// A run-time error the tables trap on the way (an overflow through an added unit's multiple) is reported as such,
// never as the empty result 0; the exact way cannot overflow before the last division.
TEST(UnitConversion, AnErrorTrappedOnTheWayIsNoValue) {
    struct Case {
        double value;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {1e306, "MW", "W"},            // an added unit's result past the double range
        {1e306, "kPa", "Pascals"},     // the same for a pressure
        {1e307, "bar", "mbar"},        //
        {1e308, "psig", "kPa"},        // gauge to absolute
        {1e307, "Kilometers", "Microns"},  // two catalogue units: the table overflows
    };
    for (const Case& c : cases) {
        const Result r = Convert(c.value, U(c.from), U(c.to), {false});
        EXPECT_TRUE(r.trapped) << c.value << " " << c.from << " -> " << c.to << " gave " << r.value;
        EXPECT_EQ(r.error, "");
    }
    EXPECT_FALSE(Convert(1e300, U("MW"), U("W"), {false}).trapped);
    EXPECT_EQ(Convert(1e300, U("MW"), U("W"), {false}).value, 1e306);
    const Result exact = Convert(1e306, U("MW"), U("W"), {true});
    EXPECT_FALSE(exact.trapped);
    EXPECT_TRUE(std::isinf(exact.value));  // out of range: the face says so
}

TEST(UnitConversion, ConvertingAcrossQuantitiesIsAnError) {
    EXPECT_NE(Convert(1, U("W/m2"), U("W/m2-K")).error, "");
    EXPECT_NE(Convert(1, U("kg/h"), U("m3/h")).error, "");
}

TEST(UnitConversion, ExactTextReadsBackTheSameDouble) {
    for (double v : {0.1, 1.0 / 3, 6894.757293168361, 1e-300, 123456789012345680.0, -2.5})
        EXPECT_EQ(std::stod(ExactText(v)), v);
    EXPECT_EQ(ExactText(6894.757293168361, 4), "6895");
    EXPECT_EQ(ExactText(0.000123456, 3), "0.000123");
}

TEST(UnitConversion, PressureWithItsUnit) {
    EXPECT_DOUBLE_EQ(*PressureInPascals("14.696 psia"), 14.696 * 6894.757293168361);
    EXPECT_DOUBLE_EQ(*PressureInPascals("98kPa"), 98000);
    EXPECT_DOUBLE_EQ(*PressureInPascals(" 0.97 atm "), 0.97 * 101325);
    EXPECT_FALSE(PressureInPascals("14.7"));    // a unit is needed
    EXPECT_FALSE(PressureInPascals("1 psig"));  // an atmosphere is absolute
    EXPECT_FALSE(PressureInPascals("1 kg"));
    EXPECT_FALSE(PressureInPascals("psi"));
    EXPECT_FALSE(PressureInPascals("1e308 MPa"));  // no atmosphere, not an infinite one
}
