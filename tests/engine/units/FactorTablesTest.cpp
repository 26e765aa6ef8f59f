#include <gtest/gtest.h>

#include <cmath>

#include "engine/TestSupport.h"
#include "engine/units/UConCalcs.h"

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
