#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/units/UConCalcs.h"
#include "engine/units/UConGUI.h"
#include "engine/units/Vocabulary.h"

using namespace Vocabulary;

namespace {
const Unit& U(const char* name, std::optional<Quantity> quantity = std::nullopt) {
    const Unit* u = Find(name, quantity);
    if (!u) throw std::runtime_error(std::string("no unit ") + name);
    return *u;
}
double Exact(double v, const char* from, const char* to, double atmPa = 101325) {
    const Result r = Convert(v, U(from), U(to), {true, atmPa});
    EXPECT_EQ(r.error, "") << from << " -> " << to;
    return r.value;
}
double ByTables(double v, const char* from, const char* to, double atmPa = 101325) {
    const Result r = Convert(v, U(from), U(to), {false, atmPa});
    EXPECT_EQ(r.error, "") << from << " -> " << to;
    return r.value;
}
}  // namespace

TEST(Vocabulary, EveryNameFindsItsOwnUnitAndNoSpellingNamesTwo) {
    for (const Unit* unit : All())
        for (const Unit& u = *unit; const auto* list : {&u.names, &MoreNames(u)})
            for (const std::string& n : *list) {
                const Unit* found = Find(n, u.quantity);
                ASSERT_NE(found, nullptr) << n;
                // A catalogue name found first may name the same unit another way (symbols of catalogue units).
                EXPECT_TRUE(SameUnit(*found, u)) << n << " finds " << found->name();
            }
    // Across quantities: an added name is never taken by another quantity's unit first.
    for (Quantity q : kQuantities)
        for (const Unit* u : Added(q))
            for (const std::string& n : u->names) EXPECT_EQ(Find(n), u) << n;
}

TEST(Vocabulary, SpellingsOfOneUnit) {
    const std::map<std::string, std::vector<std::string>> spellings{
        {"kg/m3", {"kg/m^3", "kg/m\u00b3", "kg / m3", "KG/M3"}},
        {"W/m2-K", {"W/m2K", "W/(m2\u00b7K)", "W/m\u00b2.K", "W/m^2-K", "w/m2-k"}},
        {"mPa.s", {"mPa\u00b7s", "mPa s", "mPa-s", "mPas"}},
        {"Pa.s", {"Pa\u00b7s", "Pa s", "pa.s"}},
        {"Btu/h-ft2-F", {"Btu/hr-ft2-\u00b0F", "BTU/h-ft2-F", "Btu/(h\u00b7ft\u00b2\u00b7\u00b0F)"}},
        {"psig", {"psi g", "PSIG"}},
        {"kPag", {"kPa g"}},
        {"ft/s", {"ft/sec", "fps"}},
    };
    for (const auto& [name, others] : spellings)
        for (const std::string& other : others) EXPECT_EQ(Find(other), Find(name)) << other;
}

TEST(Vocabulary, LetterCaseNeverTurnsOnePrefixIntoAnother) {
    EXPECT_EQ(Find("mw"), nullptr);   // milliwatt is not megawatt
    EXPECT_EQ(Find("mW"), nullptr);
    EXPECT_EQ(Find("mpa"), nullptr);  // millipascal is not megapascal
    EXPECT_EQ(Find("MBAR"), nullptr);
    EXPECT_EQ(U("MW").si, 1e6);
    EXPECT_EQ(U("kW").si, 1e3);
    EXPECT_EQ(U("MPa").si, 1e6);
}

// Factors typed from NIST SP 811 (2008), Appendix B.8, as printed: exact values (bold in the document) to 1e-15,
// rounded ones to the half unit of their last printed digit.
TEST(Vocabulary, DefinitionsAgreeWithNistSp811AppendixB8) {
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
TEST(Vocabulary, TablesAndDefinitionsNameTheSameUnits) {
    for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p) {
        if (p == UConCalcs::kTemperature) continue;
        for (std::int16_t a = 0; a < UConCalcs::UnitCount(p); ++a)
            for (std::int16_t b = 0; b < UConCalcs::UnitCount(p); ++b) {
                const double table = UConCalcs::UnitsConvFac(p, a, b);
                const double exact = Catalogue(p, a)->si / Catalogue(p, b)->si;
                EXPECT_NEAR(table / exact, 1.0, 5e-4) << QuantityName(*QuantityAt(p)) << ": " << UConCalcs::UnitsName(p, a)
                                                      << " -> " << UConCalcs::UnitsName(p, b);
            }
    }
}

TEST(Vocabulary, ByTablesCatalogueUnitsConvertExactlyAsThePage) {
    for (std::int16_t p = 0; p < UConCalcs::kPropertyCount; ++p)
        for (std::int16_t a = 0; a < UConCalcs::UnitCount(p); ++a)
            for (std::int16_t b = 0; b < UConCalcs::UnitCount(p); ++b) {
                double page = 0;
                UConGUI::GetUCFinalValue(p, UConCalcs::UnitsName(p, a), 123.456, UConCalcs::UnitsName(p, b), page);
                EXPECT_EQ(Convert(123.456, *Catalogue(p, a), *Catalogue(p, b)).value, page);
            }
    // An added unit goes through the catalogue unit it is a multiple of.
    EXPECT_DOUBLE_EQ(ByTables(100, "kPa", "psi"), 100 * 1000 * UConCalcs::UnitsConvFac(5, 8, 6));
    EXPECT_DOUBLE_EQ(ByTables(2, "MW", "hp"), 2e6 * UConCalcs::UnitsConvFac(11, 6, 4));
    // New quantities have no table: their definitions.
    EXPECT_DOUBLE_EQ(ByTables(3600, "kg/h", "kg/s"), 1.0);
}

TEST(Vocabulary, TemperaturesExactlyByTheirOffsets) {
    EXPECT_DOUBLE_EQ(Exact(-40, "F", "C"), -40);
    EXPECT_DOUBLE_EQ(Exact(100, "C", "F"), 212);
    EXPECT_DOUBLE_EQ(Exact(0, "C", "K"), 273.15);
    EXPECT_NEAR(Exact(491.67, "R", "C"), 0, 1e-12);
}

TEST(Vocabulary, GaugePressuresTakeTheAtmosphereGiven) {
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
    for (const Case& c : cases) EXPECT_NEAR(Exact(c.value, c.from, c.to, c.atmPa), c.want, 1e-12 * (1 + std::fabs(c.want)))
        << c.value << " " << c.from << " -> " << c.to;
    // By the tables: the atmosphere in each unit by the table from atmospheres (14.696 psi), as the Steam page.
    EXPECT_DOUBLE_EQ(ByTables(0, "psig", "psia"), 14.696);
    EXPECT_DOUBLE_EQ(ByTables(100, "psig", "psi"), 114.696);
    // Below vacuum is refused, by either way.
    for (bool exact : {true, false}) {
        EXPECT_NE(Convert(-15, U("psig"), U("psia"), {exact}).error, "");
        EXPECT_NE(Convert(-1.1, U("barg"), U("kPa"), {exact}).error, "");
        EXPECT_NE(Convert(-1, U("psia"), U("psig"), {exact}).error, "");
        EXPECT_EQ(Convert(-14, U("psig"), U("psia"), {exact}).error, "");
    }
}

TEST(Vocabulary, StandardGasVolumesByTheirReferenceStates) {
    // One kmol of ideal gas: 22.414 m3 at 0 degC and 1 atm; 23.645 m3 at 15 degC; 379.48 scf at 60 degF.
    EXPECT_NEAR(Exact(1, "kmol/h", "Nm3/h"), 22.41397, 1e-5);
    EXPECT_NEAR(Exact(1, "kmol/h", "Sm3/h"), 23.64483, 1e-5);
    EXPECT_NEAR(Exact(1, "kmol/h", "scfh") / 2.204622622, 379.48, 0.01);  // per lb-mol
    EXPECT_NEAR(Exact(1, "MMscfd", "scfm"), 1e6 / 1440, 1e-9);
    EXPECT_DOUBLE_EQ(Exact(1, "Nm3/h", "Sm3/h"), 288.15 / 273.15);
    EXPECT_FALSE(QuantityNote(Quantity::GasFlow).empty());
}

// A temperature below absolute zero is no temperature, whichever way it would convert; absolute zero itself,
// typed in any scale, is one.
TEST(Vocabulary, TemperaturesBelowAbsoluteZeroAreRefused) {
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
TEST(Vocabulary, AnErrorTrappedOnTheWayIsNoValue) {
    struct Case {
        double value;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {1e306, "MW", "W"},         // the multiple overflows before the table
        {1e306, "kPa", "Pascals"},  // the same for a pressure
        {1e307, "bar", "mbar"},    // the last division overflows
        {1e306, "kPag", "psig"},   // gauge to gauge
        {1e306, "kPag", "psia"},   // gauge to absolute: the atmosphere is added to an overflow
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

TEST(Vocabulary, ConvertingAcrossQuantitiesIsAnError) {
    EXPECT_NE(Convert(1, U("W/m2"), U("W/m2-K")).error, "");
    EXPECT_NE(Convert(1, U("kg/h"), U("m3/h")).error, "");
}

TEST(Vocabulary, SuggestionsNeverCrossAPrefixOrAQuantity) {
    auto has = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    // kPa mistyped: never plain Pa (a thousand times off) nor MPa.
    const auto kpa = SuggestionCandidates("kPaa", Quantity::Pressure);
    EXPECT_TRUE(has(kpa, "kPa"));
    EXPECT_FALSE(has(SuggestionCandidates("kPa"), "Pa"));
    EXPECT_FALSE(has(SuggestionCandidates("kPa"), "pa"));
    EXPECT_FALSE(has(SuggestionCandidates("kPa"), "MPa"));
    EXPECT_FALSE(has(SuggestionCandidates("mw"), "MW"));
    EXPECT_TRUE(has(SuggestionCandidates("kw"), "kW"));
    EXPECT_FALSE(has(SuggestionCandidates("kWh", Quantity::Power), "kWh"));  // energy, not power
    // Only units of the quantity asked for: a heat transfer coefficient is never offered a heat flux.
    for (const std::string& n : SuggestionCandidates("W/m2-F", Quantity::HTCoeff))
        EXPECT_EQ(Find(n)->quantity, Quantity::HTCoeff) << n;
    // Nor a degree of another size: W/m2-F is not W/m2-K, but W/m2-k is.
    EXPECT_FALSE(has(SuggestionCandidates("W/m2-F", Quantity::HTCoeff), "W/m2-K"));
    EXPECT_TRUE(has(SuggestionCandidates("W/m2-Kk", Quantity::HTCoeff), "W/m2-K"));
}

TEST(Vocabulary, OneSafeSuggestionOrNone) {
    struct Case {
        const char* typed;
        std::optional<Quantity> quantity;
        const char* want;
    };
    const Case cases[] = {
        {"kpa", {}, "kPa"},
        {"kPq", Quantity::Pressure, "kPa"},
        {"kw", {}, "kW"},
        {"Mw", {}, "MW"},
        {"mw", {}, ""},         // milliwatt
        {"mpa", {}, ""},        // millipascal
        {"mils", Quantity::Length, ""},        // mil or Miles: 63 360 times apart
        {"Nm3/hh", {}, "Nm3/h"},
        {"Btu/hr-ft2-G", Quantity::HTCoeff, "Btu/hr-ft2-F"},
        {"W/m2-F", Quantity::HTCoeff, ""},     // a degree of another size
        {"Pascal", {}, "Pascals"},
        {"kPascal", {}, ""},    // Pascals is near, but a thousand times off
        {"qwertyuiop", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Suggest(c.typed, c.quantity), c.want) << c.typed;
}

TEST(Vocabulary, ExactTextReadsBackTheSameDouble) {
    for (double v : {0.1, 1.0 / 3, 6894.757293168361, 1e-300, 123456789012345680.0, -2.5})
        EXPECT_EQ(std::stod(ExactText(v)), v);
    EXPECT_EQ(ExactText(6894.757293168361, 4), "6895");
    EXPECT_EQ(ExactText(0.000123456, 3), "0.000123");
}

TEST(Vocabulary, PressureWithItsUnit) {
    EXPECT_DOUBLE_EQ(*PressureInPascals("14.696 psia"), 14.696 * 6894.757293168361);
    EXPECT_DOUBLE_EQ(*PressureInPascals("98kPa"), 98000);
    EXPECT_DOUBLE_EQ(*PressureInPascals(" 0.97 atm "), 0.97 * 101325);
    EXPECT_FALSE(PressureInPascals("14.7"));      // a unit is needed
    EXPECT_FALSE(PressureInPascals("1 psig"));    // an atmosphere is absolute
    EXPECT_FALSE(PressureInPascals("1 kg"));
    EXPECT_FALSE(PressureInPascals("psi"));
    EXPECT_FALSE(PressureInPascals("1e308 MPa"));  // no atmosphere, not an infinite one
}
