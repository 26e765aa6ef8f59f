#include <gtest/gtest.h>

#include <string>

#include "engine/line/StandardFlow.h"

using namespace Line;

// Every way the vocabulary writes a standard or molar flow is found with its reference state; the page's flows and
// the other quantities are not.
TEST(StandardFlow, UnitsAndTheirReferenceStates) {
    const struct {
        const char* name;
        const char* volume;  // nullptr: molar
    } cases[] = {
        {"Nm3/h", "Nm3"},  {"Nm3/hr", "Nm3"},  {"Nm3/d", "Nm3"},    {"Nm3/min", "Nm3"}, {"Nm3/s", "Nm3"},
        {"Sm3/h", "Sm3"},  {"Sm3/d", "Sm3"},   {"scfm", "scf"},     {"scfh", "scf"},    {"scfd", "scf"},
        {"SCFM", "scf"},   {"MMscfd", "scf"},  {"MMSCFD", "scf"},   {"MMscf/d", "scf"}, {"scf/s", "scf"},
        {"kmol/h", nullptr}, {"kmol/hr", nullptr}, {"lbmol/h", nullptr}, {"lbmol/hr", nullptr},
        {"mol/s", nullptr}, {"kmol/d", nullptr},
    };
    for (const auto& c : cases) {
        const auto u = FindStandardFlowUnit(c.name);
        ASSERT_TRUE(u) << c.name;
        if (c.volume) {
            ASSERT_NE(u->reference, nullptr) << c.name;
            EXPECT_STREQ(u->reference->volume, c.volume) << c.name;
        } else {
            EXPECT_EQ(u->reference, nullptr) << c.name;
            EXPECT_EQ(ReferenceText(*u), "molar flow");
        }
    }
    for (const char* other : {"lb/hr", "kg/hr", "m3/hr", "gpm", "cft/min", "Nm3", "kmol", "kg/h", "psi", "", "xyz"})
        EXPECT_FALSE(FindStandardFlowUnit(other)) << other;
}

// The handbooks' molar volumes: 22.414 Nm3, 23.645 Sm3 and 379.483 scf a kmol or lbmol of ideal gas; each flow as a
// mass flow and back.
TEST(StandardFlow, MassFlowByTheIdealGasAtTheReferenceState) {
    const double kLbPerKg = 1 / 0.45359237;
    const struct {
        const char* name;
        double flow, molecularWeight, lbPerHr, tolerance;
    } cases[] = {
        {"Nm3/h", 22.41397, 28.0134, 28.0134 * kLbPerKg, 1e-6},   // a kmol/h of nitrogen
        {"Sm3/h", 23.64483, 16.043, 16.043 * kLbPerKg, 1e-6},      // a kmol/h of methane
        {"scfh", 379.4828, 44.0095, 44.0095, 2e-6},                // an lbmol/h of carbon dioxide
        {"MMscfd", 1, 16.043, 1e6 / 379.4828 * 16.043 / 24, 2e-6},
        {"scfm", 1, 28.9647, 60 / 379.4828 * 28.9647, 2e-6},
        {"kmol/h", 1, 18.015, 18.015 * kLbPerKg, 1e-15},
        {"lbmol/h", 1, 18.015, 18.015, 1e-15},
        {"mol/s", 1, 2.016, 2.016 * 3.6 * kLbPerKg, 1e-15},
    };
    for (const auto& c : cases) {
        const auto u = FindStandardFlowUnit(c.name);
        ASSERT_TRUE(u) << c.name;
        const double w = StandardFlowToLbPerHr(c.flow, *u, c.molecularWeight);
        EXPECT_NEAR(w, c.lbPerHr, c.tolerance * c.lbPerHr) << c.name;
        EXPECT_NEAR(LbPerHrToStandardFlow(w, *u, c.molecularWeight), c.flow, 1e-14 * c.flow) << c.name;
    }
    EXPECT_EQ(ReferenceText(*FindStandardFlowUnit("Nm3/h")),
              "standard volume at 0 \u00b0C and 1 atm (101.325 kPa), ideal gas");
    EXPECT_EQ(ReferenceText(*FindStandardFlowUnit("MMSCFD")), "standard volume at 60 \u00b0F and 14.696 psia, ideal gas");
}
