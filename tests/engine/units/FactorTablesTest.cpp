#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/TestSupport.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/Vocabulary.h"

using namespace UConCalcs;

namespace {
std::vector<std::int16_t> FactorProperties() {
    std::vector<std::int16_t> out;
    for (std::int16_t p = 0; p < kPropertyCount; ++p)
        if (p != kTemperature) out.push_back(p);
    return out;
}
}  // namespace

// The tables are written cell by cell; a slipped digit breaks the reciprocity of a pair or the agreement
// of a detour with the direct way.
TEST(FactorTables, EveryEntryAgreesWithItsMirrorAndEveryDetour) {
    zeltest::LogRecorder log;
    for (std::int16_t p : FactorProperties()) {
        const std::int16_t n = UnitCount(p);
        for (std::int16_t a = 0; a < n; ++a) {
            EXPECT_EQ(UnitsConvFac(p, a, a), 1.0) << GetPropertyName(p) << " " << a;
            for (std::int16_t b = 0; b < n; ++b) {
                double there = UnitsConvFac(p, a, b);
                ASSERT_GT(there, 0.0);
                EXPECT_NEAR(there * UnitsConvFac(p, b, a), 1.0, 1e-3) << GetPropertyName(p) << " " << a << "<->" << b;
                for (std::int16_t c = 0; c < n; ++c)
                    EXPECT_NEAR(there * UnitsConvFac(p, b, c) / UnitsConvFac(p, a, c), 1.0, 2e-3)
                        << GetPropertyName(p) << " " << a << "->" << b << "->" << c;
            }
        }
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST(FactorTables, ComputedAndTellingEntries) {
    EXPECT_EQ(GetLengthUnitsConvFac(0, 1), 0.083333);
    EXPECT_EQ(GetLengthUnitsConvFac(1, 0), 12);
    EXPECT_EQ(GetLengthUnitsConvFac(1, 2), 1.0 / 3.0);
    EXPECT_EQ(3 * GetLengthUnitsConvFac(1, 2), 1.0);
    EXPECT_EQ(GetVolumeUnitsConvFac(0, 2), 1.0 / 128);
    EXPECT_LT(GetPressureUnitsConvFac(1, 2) * GetPressureUnitsConvFac(2, 1), 1.0);
    EXPECT_EQ(GetMassUnitsConvFac(3, 4), 0.083333);
    EXPECT_DOUBLE_EQ(GetEnergyUnitsConvFac(0, 1), 0.001);
    EXPECT_DOUBLE_EQ(GetEnergyUnitsConvFac(1, 0), 1000);
    EXPECT_EQ(GetEnergyUnitsConvFac(1, 1), 1.0);
    EXPECT_EQ(GetEnergyUnitsConvFac(4, 4), 1.0);
    EXPECT_DOUBLE_EQ(GetEnergyUnitsConvFac(4, 0), 4184);
    EXPECT_DOUBLE_EQ(GetEnergyUnitsConvFac(1, 4), 0.23901);
    EXPECT_EQ(GetEnergyUnitsConvFac(1, 2), 0.99984 * 1000);  // derived, not written
    EXPECT_EQ(GetPowerUnitsConvFac(0, 1), 60);
    EXPECT_EQ(GetPowerUnitsConvFac(1, 0), 0.016667);
    EXPECT_EQ(GetThCondUnitsConvFac(1, 0), 12);
    EXPECT_EQ(GetThCondUnitsConvFac(0, 1), 0.08333);
    for (std::int16_t u = 0; u < 10; ++u) {
        EXPECT_EQ(GetPowerUnitsConvFac(6, u), GetPowerUnitsConvFac(9, u));
        EXPECT_EQ(GetPowerUnitsConvFac(u, 6), GetPowerUnitsConvFac(u, 9));
    }
    for (std::int16_t u = 0; u < 5; ++u)
        EXPECT_EQ(GetSpEnergyPerDegUnitsConvFac(3, u), GetSpEnergyPerDegUnitsConvFac(4, u));
    EXPECT_EQ(GetSpEnergyPerDegUnitsConvFac(3, 4), 1.0);
}

TEST(FactorTables, SpareIndicesGiveZeroAndStraysAreLogged) {
    zeltest::LogRecorder log;
    EXPECT_EQ(GetFlowRateUnitsConvFac(0, 8), 0.0);
    EXPECT_EQ(GetFlowRateUnitsConvFac(11, 11), 0.0);
    EXPECT_EQ(GetHeatFluxUnitsConvFac(5, 0), 0.0);
    EXPECT_EQ(GetLengthUnitsConvFac(9, 9), 0.0);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(GetFlowRateUnitsConvFac(-1, 0), 0.0);
    EXPECT_EQ(GetFlowRateUnitsConvFac(12, 0), 0.0);
    EXPECT_EQ(GetHeatFluxUnitsConvFac(-1, 0), 0.0);
    EXPECT_EQ(GetThCondUnitsConvFac(0, 7), 0.0);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"UConCalcs : GetFlowRateUnitsConvFac ", "UConCalcs : GetFlowRateUnitsConvFac ",
                                        "UConCalcs : GetHeatFluxUnitsConvFac ", "UConCalcs : GetThCondUnitsConvFac "}));
    EXPECT_EQ(log.entries[0].number, 9);
}

// Each written cell is checked against the exact ratio of the two units' definitions, to one unit of its own last
// written digit (0.88265 to 1e-5): a slipped digit anywhere fails, not only one that breaks reciprocity by 0.1 %.
// The cells below differ by more: they are the tables as they have always been (the page shows them), listed so
// that any other difference is a fault.
TEST(FactorTables, EveryCellIsItsDefinitionsRatioToItsLastDigit) {
    struct Known {
        std::int16_t property, from, to;
        double written;
    };
    const std::vector<Known> known{
        {2, 7, 0, 25852.5},  // Cubic Yards -> Fluid Ounces (US) (exact 25852.675325)
        {5, 6, 7, 2.3066},  // lb[force]/sq in. -> ft H2O at 39.2 F (exact 2.306723)
        {10, 0, 6, 0.00094783},  // Absolute Joules -> British Thermal Units (exact 0.000948)
        {10, 1, 6, 0.94783},  // KiloJoules -> British Thermal Units (exact 0.947817)
        {10, 2, 6, 0.00094799},  // International Joules -> British Thermal Units (exact 0.000948)
        {10, 2, 11, 0.0098706},  // International Joules -> Liter Atmospheres (exact 0.009871)
        {10, 3, 5, 0.99935},  // Calories -> I.T. Calories (exact 0.999331)
        {10, 4, 5, 999.35},  // KiloCalories -> I.T. Calories (exact 999.331231)
        {10, 5, 11, 0.041319},  // I.T. Calories -> Liter Atmospheres (exact 0.041321)
        {10, 7, 5, 859860.0},  // Absolute KiloWatt-Hours -> I.T. Calories (exact 859845.227859)
        {10, 7, 11, 35528.0},  // Absolute KiloWatt-Hours -> Liter Atmospheres (exact 35529.237602)
        {10, 9, 12, 0.00071394},  // Foot-Pounds[Force] -> Centigrade Heat Units (exact 0.000714)
        {10, 10, 5, 46.633},  // cu ft-lb[Force]/sq in. -> I.T. Calories (exact 46.631744)
        {10, 11, 6, 0.096042},  // Liter Atmospheres -> British Thermal Units (exact 0.096038)
        {10, 11, 7, 2.8147e-5},  // Liter Atmospheres -> Absolute KiloWatt-Hours (exact 0.000028)
        {10, 11, 9, 74.735},  // Liter Atmospheres -> Foot-Pounds[Force] (exact 74.733485)
        {10, 11, 12, 0.053356},  // Liter Atmospheres -> Centigrade Heat Units (exact 0.053354)
        {10, 12, 8, 0.00070741},  // Centigrade Heat Units -> Horsepower-Hours (exact 0.000707)
        {10, 12, 10, 9.7269},  // Centigrade Heat Units -> cu ft-lb[Force]/sq in. (exact 9.727116)
        {11, 3, 8, 0.0053973},  // ft-lb/min -> I.T. cal/sec (exact 0.005397)
        {11, 7, 8, 0.99935},  // cal/sec -> I.T. cal/sec (exact 0.999331)
        {12, 2, 3, 0.99935},  // cal/g -> I.T. cal/g (exact 0.999331)
        {13, 2, 3, 0.99935},  // cal/g-K -> I.T. cal/g-K (exact 0.999331)
        {13, 2, 4, 0.99935},  // cal/g-K -> Btu/lb-°F (exact 0.999331)
    };
    for (const Known& k : known) EXPECT_DOUBLE_EQ(UnitsConvFac(k.property, k.from, k.to), k.written);
    std::vector<std::string> off;
    for (std::int16_t p : FactorProperties()) {
        for (std::int16_t a = 0; a < UnitCount(p); ++a)
            for (std::int16_t b = 0; b < UnitCount(p); ++b) {
                if (a == b) continue;
                const double cell = UnitsConvFac(p, a, b);
                const long double exact = Vocabulary::Catalogue(p, a)->si / Vocabulary::Catalogue(p, b)->si;
                // The last written digit's place, from the cell's fifteen digits (a derived cell, 0.99984 x 1000,
                // is 999.84 there, not 999.8399999999999).
                char buf[64];
                std::string text(buf, std::to_chars(buf, buf + sizeof buf, cell, std::chars_format::scientific, 14).ptr);
                std::size_t e = text.find('e');
                const std::size_t last = text.find_last_not_of('0', e - 1);
                text.erase(last + (text[last] == '.' ? 0 : 1), e - last - (text[last] == '.' ? 0 : 1));
                e = text.find('e');
                const int exponent = std::stoi(text.substr(e + 1));
                const int decimals = e > 2 ? static_cast<int>(e) - 2 : 0;  // digits after "d."
                const long double lastDigit = std::pow(10.0L, exponent - decimals);
                if (std::fabs(cell - exact) <= lastDigit * (1 + 1e-9L)) continue;
                const bool listed = std::any_of(known.begin(), known.end(), [&](const Known& k) {
                    return k.property == p && k.from == a && k.to == b;
                });
                if (!listed)
                    off.push_back("{" + std::to_string(p) + ", " + std::to_string(a) + ", " + std::to_string(b) +
                                  "},  // " + UnitsName(p, a) + " -> " + UnitsName(p, b) + ": " + text + ", exact " +
                                  std::to_string(static_cast<double>(exact)));
            }
    }
    for (const std::string& o : off) ADD_FAILURE() << o;
}
