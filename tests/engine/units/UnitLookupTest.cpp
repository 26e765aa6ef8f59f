// Finding a unit by any of its names, and never another unit by a name.
#include <gtest/gtest.h>

#include <map>

#include "engine/units/UnitsByName.h"

using namespace Vocabulary;
using zeltest::U;

TEST(UnitLookup, EveryNameFindsItsOwnUnitAndNoSpellingNamesTwo) {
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

TEST(UnitLookup, SpellingsOfOneUnit) {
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

TEST(UnitLookup, LetterCaseNeverTurnsOnePrefixIntoAnother) {
    EXPECT_EQ(Find("mw"), nullptr);  // milliwatt or megawatt
    EXPECT_DOUBLE_EQ(static_cast<double>(U("mW").si), 1e-3);  // each as written
    EXPECT_DOUBLE_EQ(static_cast<double>(U("mPa").si), 1e-3);
    EXPECT_EQ(Find("mpa"), nullptr);  // millipascal or megapascal
    EXPECT_EQ(Find("MBAR"), nullptr);
    EXPECT_EQ(U("MW").si, 1e6);
    EXPECT_EQ(U("kW").si, 1e3);
    EXPECT_EQ(U("MPa").si, 1e6);
}

// A page's own list, reached by its items' names in any letter case (and any blanks where the list ignores them),
// then by every name of the same unit; anything else is refused naming what the list takes.
TEST(UnitLookup, PageListItemsByTheirNamesOrAnyNameOfTheSameUnit) {
    const PageList pressures{"pressure unit", {"psia", "psig", "Bars a", "kPa a"}, {"psia", "psig", "bar", "kPa"}, {}};
    std::string error;
    const std::pair<const char*, int> found[] = {
        {"psia", 0}, {"PSIG", 1}, {"bars a", 2}, {"lb[force]/sq in.", 0}, {"bara", 2}, {"kPa", 3}, {"kPaa", 3},
    };
    for (const auto& [name, index] : found) EXPECT_EQ(PageItem(pressures, name, false, error), index) << name;
    EXPECT_EQ(PageItem(pressures, "BARSA", true, error), 2);
    EXPECT_EQ(PageItem(pressures, " bars\ta ", true, error), 2);
    EXPECT_EQ(PageItem(pressures, "Barsa", false, error), 2);  // "Bars a" by the vocabulary's name for it
    EXPECT_EQ(PageItem(pressures, "MPa", false, error), -1);   // a pressure, but not one the list offers
    EXPECT_EQ(error, "'MPa' is not in the page's pressure unit list; accepted: psia, psig, Bars a, kPa a");
    EXPECT_EQ(PageItem(pressures, "psai", false, error), -1);
    EXPECT_EQ(error, "unknown pressure unit 'psai'; did you mean 'psi'?; accepted: psia, psig, Bars a, kPa a");
}
