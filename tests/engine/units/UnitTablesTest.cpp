// The vocabulary's tables: every factor from its definition, and the same units the catalogue's tables name.
#include <gtest/gtest.h>

#include "engine/units/UConCalcs.h"
#include "engine/units/UnitsByName.h"

using namespace Vocabulary;
using zeltest::Exact;
using zeltest::U;

// Factors typed from NIST SP 811 (2008), Appendix B.8, as printed: exact values (bold in the document) to 1e-15,
// rounded ones to the half unit of their last printed digit.
TEST(UnitTables, DefinitionsAgreeWithNistSp811AppendixB8) {
    struct Case {
        const char* name;
        double si;      // SI units in one, from B.8
        double within;  // relative
    };
    const Case cases[] = {
        {"in", 2.54e-2, 1e-15},
        {"ft", 3.048e-1, 1e-15},
        {"mi", 1.609344e3, 1e-15},
        {"mil", 2.54e-5, 1e-15},
        {"Square Feet", 9.290304e-2, 1e-15},
        {"acre", 4.046873e3, 5e-6},  // B.8 gives the acre of the US survey foot; this one is 43 560 ft2 exactly
        {"gal", 3.785412e-3, 2e-7},
        {"Imperial Gallons", 4.54609e-3, 1e-15},
        {"bbl", 1.589873e-1, 5e-7},
        {"Fluid Ounces (US)", 2.957353e-5, 2e-7},
        {"ft3", 2.831685e-2, 2e-7},
        {"Grains", 6.479891e-5, 1e-15},
        {"oz", 2.834952e-2, 2e-7},
        {"lb", 4.5359237e-1, 1e-15},
        {"Ounces (Troy)", 3.110348e-2, 2e-7},
        {"Tons (Short)", 9.0718474e2, 1e-15},
        {"Tons (Long)", 1.016047e3, 5e-7},
        {"lb/ft3", 1.601846e1, 5e-7},
        {"lb/in3", 2.767990e4, 2e-7},
        {"lb/gal", 1.198264e2, 5e-7},
        {"psi", 6.894757e3, 1e-7},
        {"ksi", 6.894757e6, 1e-7},
        {"kgf/cm2", 9.80665e4, 1e-15},
        {"mbar", 1e2, 1e-15},
        {"hPa", 1e2, 1e-15},
        {"kPa", 1e3, 1e-15},
        {"MPa", 1e6, 1e-15},
        {"bar", 1e5, 1e-15},
        {"atm", 1.01325e5, 1e-15},
        {"mmHg", 1.333224e2, 5e-7},
        {"Torr", 1.333224e2, 5e-7},
        {"inHg", 3.386389e3, 2e-7},
        {"ft H2O at 39.2 F", 2.98898e3, 2e-6},
        {"gpm", 6.309020e-5, 1e-7},
        {"cfm", 4.719474e-4, 2e-7},
        {"bpd", 1.840131e-6, 5e-7},
        {"St", 1e-4, 1e-15},
        {"sq ft/hr", 2.58064e-5, 1e-15},
        {"lb/sec-ft", 1.488164, 5e-7},
        {"lb[force]-sec/sq ft", 4.788026e1, 2e-7},
        {"cal", 4.184, 1e-15},
        {"I.T. Calories", 4.1868, 1e-15},
        {"BTU", 1.055056e3, 5e-7},
        {"kWh", 3.6e6, 1e-15},
        {"Horsepower-Hours", 2.684520e6, 2e-7},
        {"ft-lbf", 1.355818, 5e-7},
        {"hp", 7.456999e2, 2e-7},
        {"PS", 7.354988e2, 2e-7},
        {"TR", 3.516853e3, 2e-7},
        {"Btu/lb", 2.326e3, 1e-15},
        {"Btu/lb-F", 4.1868e3, 1e-15},
        {"Btu/h-ft2", 3.154591, 2e-7},
        {"Btu/h-ft2-F", 5.678263, 1e-7},
        {"Btu/h-ft-F", 1.730735, 5e-7},
        {"Btu-in/h-ft2-F", 1.442279e-1, 5e-7},
        {"lb/h", 1.259979e-4, 5e-7},
        {"ft/min", 5.08e-3, 1e-15},
        {"mph", 4.4704e-1, 1e-15},
        {"km/h", 2.777778e-1, 2e-7},
    };
    for (const Case& c : cases) EXPECT_NEAR(U(c.name).si / c.si, 1.0, c.within) << c.name;
}

// The tables' rounded factors and the definitions name the same units: each catalogue pair agrees to the tables'
// figures: five or six in most entries, four in a few of the viscosity entries (10.76 square feet in a square
// metre), so 5e-4.
TEST(UnitTables, TablesAndDefinitionsNameTheSameUnits) {
    for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p) {
        if (p == UConCalcs::kTemperature) continue;
        for (std::int16_t a = 0; a < UConCalcs::UnitCount(p); ++a)
            for (std::int16_t b = 0; b < UConCalcs::UnitCount(p); ++b) {
                const double table = UConCalcs::UnitsConvFac(p, a, b);
                const double exact = Catalogue(p, a)->si / Catalogue(p, b)->si;
                EXPECT_NEAR(table / exact, 1.0, 5e-4)
                    << QuantityName(*QuantityAt(p)) << ": " << UConCalcs::UnitsName(p, a) << " -> "
                    << UConCalcs::UnitsName(p, b);
            }
    }
}

TEST(UnitTables, StandardGasVolumesByTheirReferenceStates) {
    // One kmol of ideal gas: 22.414 m3 at 0 degC and 1 atm; 23.645 m3 at 15 degC; 379.48 scf at 60 degF.
    EXPECT_NEAR(Exact(1, "kmol/h", "Nm3/h"), 22.41397, 1e-5);
    EXPECT_NEAR(Exact(1, "kmol/h", "Sm3/h"), 23.64483, 1e-5);
    EXPECT_NEAR(Exact(1, "kmol/h", "scfh") / 2.204622622, 379.48, 0.01);  // per lb-mol
    EXPECT_NEAR(Exact(1, "MMscfd", "scfm"), 1e6 / 1440, 1e-9);
    EXPECT_DOUBLE_EQ(Exact(1, "Nm3/h", "Sm3/h"), 288.15 / 273.15);
    EXPECT_FALSE(QuantityNote(Quantity::GasFlow).empty());
}
