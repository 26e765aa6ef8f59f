// Names as users type them: blanks, letter case, the canonical spelling of a unit, and near misses.
#include <gtest/gtest.h>

#include "engine/numeric/NameText.h"

TEST(NameText, TrimsBlanksAndFoldsAsciiLettersOnly) {
    EXPECT_EQ(zel::Trim(" \t psi \t"), "psi");
    EXPECT_EQ(zel::Trim("\npsi\n"), "\npsi\n");  // blanks are spaces and tabs; a line end is input
    EXPECT_EQ(zel::Trim("   "), "");
    EXPECT_EQ(zel::Lower("kPa \u00b0F \u00c9"), "kpa \u00b0f \u00c9");  // bytes beyond ASCII unchanged
    EXPECT_EQ(zel::ToUpper("kPa \u00b0f"), "KPA \u00b0F");
    EXPECT_TRUE(zel::SameUpper("Bars a", "BARS A"));
    EXPECT_FALSE(zel::SameUpper("Bars", "Bars a"));
    EXPECT_FALSE(zel::SameUpper("\u00e9", "\u00c9"));  // no folding beyond ASCII
    EXPECT_EQ(zel::Squashed(" Bars\ta\r\n"), "barsa");
    EXPECT_EQ(zel::Squashed("kg/cm2 G"), "kg/cm2g");
    EXPECT_EQ(zel::Squashed("\u00b0 F"), "\u00b0f");
    EXPECT_EQ(zel::Folded("  90\u00b0  Elbow\t"), "90 elbow");
    EXPECT_EQ(zel::Folded("Gate\t \tValve:2"), "gate valve:2");
    EXPECT_EQ(zel::Folded("\u00b0"), "");
    EXPECT_EQ(zel::Folded("\xc2"), "\xc2");  // half a degree sign stays as typed
}

TEST(NameText, CanonicalSpellingsOfOneUnitName) {
    const std::pair<const char*, const char*> cases[] = {
        {"kg/m^3", "kg/m3"},
        {"kg/m\u00b3", "kg/m3"},
        {"kg / m3", "kg/m3"},
        {"W/(m2\u00b7K)", "W/m2K"},
        {"W/m\u00b2\u22c5K", "W/m2K"},
        {"Pa s", "Pas"},
        {"Pa.s", "Pas"},
        {"N*m", "Nm"},
        {"\u00b5m", "um"},
        {"\u03bcm", "um"},
        {"Btu/h-ft2-\u00b0F", "Btu/hft2F"},
        {"\tkPa\t", "kPa"},
        {"", ""},
        {"\u00b0", ""},
    };
    for (const auto& [typed, want] : cases) EXPECT_EQ(zel::Canonical(typed), want) << typed;
    EXPECT_EQ(zel::Canonical("MPa"), "MPa");  // letter case is kept: it tells prefixes apart
}

TEST(NameText, NearMissesWithinATyposReach) {
    EXPECT_EQ(zel::EditDistance("kPa", "KPA"), 0u);
    EXPECT_EQ(zel::EditDistance("Pascal", "Pascals"), 1u);
    EXPECT_EQ(zel::EditDistance("", "abc"), 3u);
    EXPECT_EQ(zel::EditDistance("flaw", "lawn"), 2u);
    EXPECT_EQ(zel::TypoLimit(1), 1u);
    EXPECT_EQ(zel::TypoLimit(9), 3u);
    EXPECT_EQ(zel::TypoLimit(100), 3u);
    const std::vector<std::string> names{"Length", "Pressure", "Temperature"};
    EXPECT_EQ(zel::Nearest(names, "presure"), "Pressure");
    EXPECT_EQ(zel::Nearest(names, "Tmp"), "");  // most of the word is missing
    EXPECT_EQ(zel::Nearest({}, "Pressure"), "");
    EXPECT_EQ(zel::DidYouMean("psia"), "; did you mean 'psia'?");
    EXPECT_EQ(zel::DidYouMean(""), "");
}
