/*
 * Checks the UConCalcs unit catalogue: name-to-index lookups for each property, the round trip
 * from every accepted name back to its unit, consistent answers from repeated lookups,
 * per-property unit counts and names, and how out-of-range indices are handled and logged.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/TestSupport.h"
#include "engine/numeric/NameText.h"
#include "engine/units/UConCalcs.h"

using namespace UConCalcs;

// Only case is folded: a leading space or an unlisted form such as "foot" gives -1. Listed aliases
// are matched too, so "K" and "°K" both find unit 3.
TEST(Catalogue, NameLookupIgnoresCaseButNothingElse) {
    struct Case {
        std::int16_t (*lookup)(std::string_view);
        const char* name;
        int want;
    };
    const Case cases[] = {
        {GetLengthUnitsIndex, "Feet", 1},
        {GetLengthUnitsIndex, "FEET", 1},
        {GetLengthUnitsIndex, "ft", 1},
        {GetLengthUnitsIndex, "Ft", 1},
        {GetLengthUnitsIndex, " ft", -1},
        {GetLengthUnitsIndex, "foot", -1},
        {GetLengthUnitsIndex, "m", 7},
        {GetLengthUnitsIndex, "M", 7},
        {GetLengthUnitsIndex, "mm", 5},
        {GetLengthUnitsIndex, "Mi", 3},
        {GetTempUnitsIndex, "\u00b0K", 3},
        {GetTempUnitsIndex, "K", 3},
        {GetTempUnitsIndex, "\u00b0k", 3},
        {GetTempUnitsIndex, "k", 3},
        {GetPowerUnitsIndex, "w (aBs)", 6},
        {GetPowerUnitsIndex, "J/S", 9},
        {GetDensityUnitsIndex, "lb/cu in", 1},
        {GetDensityUnitsIndex, "lb/cu in.", 1},
        {GetDensityUnitsIndex, "Feet", -1},
        {GetThCondUnitsIndex, "btu/hr-sq ft-f per in", 0},
        {GetSpEnergyPerDegUnitsIndex, "Btu/lb-F", 4},
        {GetPressureUnitsIndex, "ATM.", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lookup(c.name), c.want) << c.name;
}

// For each property, the first accepted name is the display name, every name maps back to its own
// unit, and no two units share a name once upper-cased. The set is per property, so names may
// repeat across properties.
TEST(Catalogue, EveryAcceptedNameLeadsBackToItsOwnUnit) {
    for (std::int16_t p = 0; p < kPropertyCount; ++p) {
        std::set<std::string> seen;
        ASSERT_GT(UnitCount(p), 3);
        for (std::int16_t u = 0; u < UnitCount(p); ++u) {
            EXPECT_EQ(AcceptedNames(p, u).front(), UnitsName(p, u));
            for (const auto& name : AcceptedNames(p, u)) {
                EXPECT_EQ(UnitsIndex(p, name), u) << GetPropertyName(p) << ": " << name;
                EXPECT_TRUE(seen.insert(zel::ToUpper(name)).second) << "shared name " << name;
            }
        }
    }
}

TEST(Catalogue, ALookupAsksAgainAnswersAsTheFirstTime) {
    // Repeated lookups come from a few kept answers: they must still tell properties and names apart, and the
    // answers must not change as names come and go.
    const std::pair<std::int16_t (*)(std::string_view), const char*> asked[] = {
        {GetLengthUnitsIndex, "Feet"}, {GetDensityUnitsIndex, "Feet"},     {GetLengthUnitsIndex, "FEET"},
        {GetLengthUnitsIndex, "m"},    {GetPressureUnitsIndex, "ATM."},    {GetTempUnitsIndex, "K"},
        {GetLengthUnitsIndex, "mm"},   {GetDensityUnitsIndex, "lb/cu in"}, {GetLengthUnitsIndex, "nope"}};
    std::vector<int> first;
    for (const auto& [lookup, name] : asked) first.push_back(lookup(name));
    EXPECT_EQ(first[0], 1);
    // "Feet" is a length but not a density, so kept answers must be keyed by property as well as
    // by name.
    EXPECT_EQ(first[1], -1);
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < std::size(asked); ++i) {
            // Round 1 runs in reverse so that the order of earlier lookups cannot change an
            // answer.
            const std::size_t j = round == 1 ? std::size(asked) - 1 - i : i;  // and in the other order
            EXPECT_EQ(asked[j].first(asked[j].second), first[j]) << asked[j].second;
        }
}

TEST(Catalogue, PropertiesAndUnitCounts) {
    // Unit counts listed by property index. Length has 9 units, so 0 to 8 are its real indices.
    const int counts[] = {9, 6, 11, 10, 5, 9, 4, 8, 5, 5, 13, 10, 5, 5, 5, 5, 6};
    for (std::int16_t p = 0; p < kPropertyCount; ++p) EXPECT_EQ(UnitCount(p), counts[p]) << p;
    EXPECT_EQ(GetPropertyName(0), "Length");
    EXPECT_EQ(GetPropertyName(16), "Thermal Conductivity");
    EXPECT_EQ(GetTempUnitsName(3), "\u00b0K");
    EXPECT_EQ(GetHTCoeffUnitsName(0), "Btu/hr-sq ft-\u00b0F");
}

// Length index 9, one past its last unit, returns "" with no log entry. Indices further out,
// negative or too large, also return "" but each logs one entry.
TEST(Catalogue, IndexToNameUsesASpareSlotAndLogsOtherStrays) {
    zeltest::LogRecorder log;
    EXPECT_EQ(GetLengthUnitsName(9), "");
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(GetLengthUnitsName(-1), "");
    EXPECT_EQ(GetLengthUnitsName(10), "");
    EXPECT_EQ(GetThCondUnitsName(-1), "");
    EXPECT_EQ(GetTempUnitsName(99), "");
    ASSERT_EQ(log.entries.size(), 4u);
    EXPECT_EQ(log.entries[0].number, 9);
    // The logged texts must match exactly, including their uneven spacing.
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"UConCalcs : GetLengthUnitsName ", "UConCalcs : GetLengthUnitsName ",
                                        "UConCalcs :  GetThCondUnitsName", "UConCalcs : GetTempUnitsName "}));
}
