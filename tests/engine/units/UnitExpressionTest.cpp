// Unit names as datasheets write them: each read as one unit of the right size, or refused; never another unit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric/Definitions.h"
#include "engine/units/UnitExpression.h"
#include "engine/units/UnitTables.h"
#include "engine/units/Vocabulary.h"

using namespace Vocabulary;
using namespace Definitions::Extended;

namespace {

struct Named {
    const char* name;
    Quantity quantity;
    long double si;  // SI units in one, from the unit's definition
    bool gauge = false;
};

constexpr long double kPsiPa = kPoundForce / (kInch * kInch);

}  // namespace

TEST(UnitExpression, DatasheetNamesReadAsOneUnitOfTheirSize) {
    const Named names[] = {
        // Letter case that can name nothing else
        {"KPa", Quantity::Pressure, 1e3L},
        {"KPA", Quantity::Pressure, 1e3L},
        {"KW", Quantity::Power, 1e3L},
        {"BAR", Quantity::Pressure, 1e5L},
        {"kPaG", Quantity::Pressure, 1e3L, true},
        {"KG", Quantity::Mass, 1},
        {"KWH", Quantity::Energy, 3.6e6L},
        // Prefixes on SI units
        {"GPa", Quantity::Pressure, 1e9L},
        {"GW", Quantity::Power, 1e9L},
        {"ML", Quantity::Volume, 1e3L},  // megalitre
        {"Mm", Quantity::Length, 1e6L},  // megametre
        {"mPa", Quantity::Pressure, 1e-3L},
        {"ug", Quantity::Mass, 1e-9L},
        {"\u03bcm", Quantity::Length, 1e-6L},  // Greek mu, as the micro sign
        {"\u00b5m", Quantity::Length, 1e-6L},
        {"Gcal/h", Quantity::Power, 1e9L * kCalTh / 3600},
        {"kN/m2", Quantity::Pressure, 1e3L},
        {"kN/m\u00b2", Quantity::Pressure, 1e3L},
        // Compounds, with every joiner and time base
        {"g/s", Quantity::MassFlow, 1e-3L},
        {"kg/sec", Quantity::MassFlow, 1},
        {"cm/s", Quantity::Velocity, 1e-2L},
        {"m/sec", Quantity::Velocity, 1},
        {"km/hr", Quantity::Velocity, 1 / 3.6L},
        {"m3/min", Quantity::FlowRate, 1.0L / 60},
        {"m3/hr", Quantity::FlowRate, 1.0L / 3600},
        {"m^3/day", Quantity::FlowRate, 1.0L / 86400},
        {"Nm3/min", Quantity::GasFlow, Vocabulary::Tables::kMolPerNm3 / 60},
        {"kg/m-s", Quantity::AbsVisc, 1},
        {"kW/m-K", Quantity::ThCond, 1e3L},
        {"W/(m\u00b7K)", Quantity::ThCond, 1},
        {"cal/(g\u00b7K)", Quantity::SpEnergyPerDeg, kCalTh * 1e3L},
        {"ft\u00b7lb/s", Quantity::Power, kFootPound},
        {"lbf/in2", Quantity::Pressure, kPsiPa},
        {"lb/in2", Quantity::Pressure, kPsiPa},  // a pressure's pound is its force
        {"pounds per square inch", Quantity::Pressure, kPsiPa},
        {"kilograms per hour", Quantity::MassFlow, 1 / 3600.0L},
        {"cubic metres per hour", Quantity::FlowRate, 1 / 3600.0L},
        {"inches of water", Quantity::Pressure, kFtH2O392 / 12},
        {"kBtu/h", Quantity::Power, kBtu / 3.6L},
        {"kg m-3", Quantity::Density, 1},
        {"kg\u00b7m\u207b\u00b3", Quantity::Density, 1},
        {"m\u00b3", Quantity::Volume, 1},
        {"m^3", Quantity::Volume, 1},
        {"kg/cm\u00b2", Quantity::Pressure, 1e4L * kGravity},
        // Words
        {"meter", Quantity::Length, 1},
        {"Metres", Quantity::Length, 1},
        {"inch", Quantity::Length, kInch},
        {"foot", Quantity::Length, kFoot},
        {"feet", Quantity::Length, kFoot},
        {"watt", Quantity::Power, 1},
        {"kilowatts", Quantity::Power, 1e3L},
        {"millilitre", Quantity::Volume, 1e-6L},
        // Heads, pressures, heat and mass flow names of plants
        {"mmH2O", Quantity::Pressure, kGravity},
        {"mH2O", Quantity::Pressure, 1000 * kGravity},
        {"inWC", Quantity::Pressure, kFtH2O392 / 12},
        {"ft H2O", Quantity::Pressure, kFtH2O392},
        {"psf", Quantity::Pressure, kPoundForce / (kFoot * kFoot)},
        {"psi a", Quantity::Pressure, kPsiPa},
        {"psi g", Quantity::Pressure, kPsiPa, true},
        {"barG", Quantity::Pressure, 1e5L, true},
        {"Kg/cm2 g", Quantity::Pressure, 1e4L * kGravity, true},
        {"lb/in2 g", Quantity::Pressure, kPsiPa, true},  // a mark after a name of the tables
        {"kg/sq cm a", Quantity::Pressure, 1e4L * kGravity},
        {"at", Quantity::Pressure, 1e4L * kGravity},
        {"therm", Quantity::Energy, 1e5L * kBtu},
        {"MBH", Quantity::Power, 1000 * kBtu / 3600},
        {"MMBtu/h", Quantity::Power, 1e6L * kBtu / 3600},
        {"TPH", Quantity::MassFlow, 1000.0L / 3600},
        {"MT/h", Quantity::MassFlow, 1000.0L / 3600},
        {"lb/day", Quantity::MassFlow, kPound / 86400},
        // One calorie, and the I.T. one only where named
        {"kcal/h", Quantity::Power, 1000 * kCalTh / 3600},
        {"kcal(IT)/h", Quantity::Power, 1000 * kCalIT / 3600},
        {"kcal/kg", Quantity::SpEnergy, 1000 * kCalTh},
        {"kcal/h-m2", Quantity::HeatFlux, 1000 * kCalTh / 3600},
    };
    for (const Named& n : names) {
        const Unit* u = Find(n.name);
        ASSERT_NE(u, nullptr) << n.name;
        EXPECT_EQ(u->quantity, n.quantity) << n.name;
        EXPECT_NEAR(static_cast<double>(u->si / n.si), 1.0, 1e-15) << n.name;
        EXPECT_EQ(u->gauge, n.gauge) << n.name;
        EXPECT_EQ(Find(n.name, n.quantity), u) << n.name;
    }
}

TEST(UnitExpression, NamesWithTwoReadingsOrAWrongExponentAreRefused) {
    const char* refused[] = {
        "MM",     // mm or Mm
        "MPA",    // MPa or mPa
        "Mw",     // MW or mW
        "mw",     //
        "MWH",    // MWh or mWh
        "MG",     // mg or Mg
        "Nm",     // nm or N m
        "NM3",    // Nm3 or nm3
        "btu/m",  // the catalogue's Btu a minute, or Btu a metre
        "psia g", // absolute and gauge at once
        "MPaaa",  // two marks
        "M",      // a single letter never changes case: not m
        "G",      // not g
        "T",      // not t
        "mt",     // neither MT nor a prefixed tonne
        "kg/m^-3",  // kg m3: no density
        "kg/m-3",   //
        "m10",      //
        "kcal/m",   // energy over length: no quantity here
        "m^",       //
        "(m",       //
        "m)",       //
        "//",       //
    };
    for (const char* name : refused) EXPECT_EQ(Find(name), nullptr) << name;
}

TEST(UnitExpression, LookAlikesAreTheSameName) {
    EXPECT_EQ(Expression::Spelled("\u03bcm"), "um");
    EXPECT_EQ(Expression::Spelled("\u00b5m"), "um");
    EXPECT_EQ(Expression::Spelled("kg\u00b7m\u207b\u00b3"), "kg.m^-3");
    EXPECT_EQ(Expression::Spelled("kN/m\u00b2"), "kN/m^2");
    EXPECT_EQ(Expression::Spelled("\u00a0kPa\u2009g "), "kPa g");
    EXPECT_EQ(Find("W/m\u00b2\u00b7K"), Find("W/m2-K"));
    EXPECT_EQ(Find("\u00b5m"), Find("um"));
    EXPECT_EQ(Find("\u03bcm"), Find("um"));
}

TEST(UnitExpression, AnyNameOfACatalogueUnitIsThatUnit) {
    // So that a pair of them keeps the Units page's table.
    for (const char* name : {"m^3", "m\u00b3", "kilograms", "kg/m^3", "kg\u00b7m\u207b\u00b3", "cal/(g\u00b7K)"}) {
        const Unit* u = Find(name);
        ASSERT_NE(u, nullptr) << name;
        EXPECT_GE(u->catalogueUnit, 0) << name;
    }
}

TEST(UnitExpression, PathologicalNamesEndQuickly) {
    // Long runs of atoms joined with no joiner have many splits; the reader gives up rather than search them all.
    EXPECT_EQ(Find(std::string(60, 'm')), nullptr);
    EXPECT_EQ(Find(std::string(60, '(')), nullptr);
    EXPECT_EQ(Find("m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m-m"), nullptr);
}
