// Suggestions for a mistyped unit: near, of the quantity asked for, and never a prefix or a degree away.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/units/Vocabulary.h"

using namespace Vocabulary;

TEST(UnitSuggestions, SuggestionsNeverCrossAPrefixOrAQuantity) {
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

TEST(UnitSuggestions, OneSafeSuggestionOrNone) {
    struct Case {
        const char* typed;
        std::optional<Quantity> quantity;
        const char* want;
    };
    const Case cases[] = {
        {"kpa", {}, "kPa"},
        {"kPq", Quantity::Pressure, "kPa"},
        {"kw", {}, "kW"},
        {"Mw", {}, ""},                  // MW or mW
        {"MpA", {}, ""},                 // MPa or mPa
        {"kg/m^-3", {}, ""},             // kg m3, never kg/m3 with its sign dropped
        {"at", {}, ""},                  // the technical atmosphere, not atm
        {"kcal/s", Quantity::Power, ""}, // its own unit; never kcal/h
        {"Kg/cm2 q", {}, ""},            // never kg/cm2 a nor g: the mark is what is mistyped
        {"\u00b0f", {}, ""},  // a single letter's case is its meaning; never \u00b0R, the same degree from another zero
        {"mw", {}, ""},                  // milliwatt
        {"mpa", {}, ""},                 // millipascal
        {"mils", Quantity::Length, ""},  // mil or Miles: 63 360 times apart
        {"Nm3/hh", {}, "Nm3/hr"},  // not Nm3/h: hh could be a prefixed h
        {"Btu/hr-ft2-G", Quantity::HTCoeff, ""},  // G may be a gram: no hint rather than a guess
        {"W/m2-F", Quantity::HTCoeff, ""},  // a degree of another size
        {"Pascal", {}, "Pascals"},
        {"kPascal", {}, ""},  // Pascals is near, but a thousand times off
        {"qwertyuiop", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Suggest(c.typed, c.quantity), c.want) << c.typed;
}
