/*
 * Checks the parsers that turn typed words into item indices for mode, unit system, temperature
 * unit and pressure unit, and what a refused word carries: its kind, field, suggestion, accepted
 * list and sentence. It also covers which pressure units take an atmosphere and what AtmosphereFor
 * puts in the atmosphere box for a gauge unit.
 */
#include <gtest/gtest.h>

#include "engine/steam/SteamUnits.h"
#include "engine/steam/SteamWords.h"

using zel::Field;
using Kind = zel::Refusal::Kind;

// The words zel and Python both take, in the loose forms users type.
TEST(SteamWords, LooseFormsChooseTheSameItem) {
    // A parser, the text a user might type, and the index it must choose.
    struct Case {
        zel::Choice (*choose)(const std::string&);
        const char* word;
        int index;
    };
    const Case cases[] = {
        {Steam::OptionFromWord, "pressure", 0},        {Steam::OptionFromWord, "Pressure", 0},
        {Steam::OptionFromWord, " TEMPERATURE\t", 1},  {Steam::OptionFromWord, "Super heated", 2},
        {Steam::SystemFromWord, "SI", 1},              {Steam::SystemFromWord, "Metric", 2},
        {Steam::SystemFromWord, "english units", 0},   {Steam::SystemFromWord, "SIUnits", 1},
        {Steam::TemperatureUnitFromWord, "c", 1},      {Steam::TemperatureUnitFromWord, " K ", 3},
        {Steam::TemperatureUnitFromWord, "\u00b0 R", 2}, {Steam::TemperatureUnitFromWord, "degC", 1},
        {Steam::PressureUnitFromWord, "bars g", 5},    {Steam::PressureUnitFromWord, "bar", 4},
        {Steam::PressureUnitFromWord, "kPag", 7},      {Steam::PressureUnitFromWord, "KG/CM2 A", 8},
    };
    // Case, surrounding whitespace, spaces inside names and aliases such as "degC" or "SIUnits"
    // must all resolve, and an empty refusal tests false.
    for (const Case& c : cases) {
        const zel::Choice choice = c.choose(c.word);
        EXPECT_EQ(choice.index, c.index) << c.word;
        EXPECT_FALSE(choice.refusal) << c.word;
    }
}

TEST(SteamWords, UnknownWordsAreRefusedWithASuggestion) {
    // A near miss gets index -1, with the closest accepted word offered as the suggestion.
    const zel::Choice mode = Steam::OptionFromWord("Pressur");
    EXPECT_EQ(mode.index, -1);
    EXPECT_EQ(mode.refusal.kind, Kind::UnknownName);
    EXPECT_EQ(mode.refusal.field, Field::Mode);
    EXPECT_EQ(mode.refusal.suggestion, "pressure");
    EXPECT_EQ(mode.refusal.accepted, (std::vector<std::string>{"pressure", "temperature", "superheated"}));
    EXPECT_EQ(Steam::SystemFromWord("sii").refusal.suggestion, "si");
    // With no accepted word close enough, the suggestion is empty.
    EXPECT_EQ(Steam::SystemFromWord("imperial").refusal.suggestion, "");
    // Empty input is refused too, still tagged with its field.
    EXPECT_EQ(Steam::OptionFromWord("").refusal.field, Field::Mode);
    const zel::Choice unit = Steam::PressureUnitFromWord("MPa");
    EXPECT_EQ(unit.refusal.kind, Kind::UnknownUnit);
    // rfind at position 0 is a starts-with test, so only the opening of the sentence is fixed.
    EXPECT_EQ(unit.refusal.sentence.rfind("'MPa' is not in the page's pressure unit list; accepted: psia,", 0), 0u);
    EXPECT_EQ(Steam::TemperatureUnitFromWord("Q").refusal.field, Field::TemperatureUnit);
    // A face names the list its own way: the same sentence, the list called as that face calls its input.
    const zel::Spelling python{zel::FieldKey, nullptr};
    for (const char* typed : {"MPa", "barr"}) {
        std::string own = Steam::PressureUnitFromWord(typed).refusal.sentence;
        // 13 is the length of "pressure unit". The Python spelling differs from the page's only in
        // that name.
        own.replace(own.find("pressure unit"), 13, "pressure_unit");
        EXPECT_EQ(Steam::PressureUnitFromWord(typed, python).refusal.sentence, own) << typed;
    }
    EXPECT_EQ(Steam::TemperatureUnitFromWord("Q", python).refusal.sentence.rfind("unknown temperature_unit 'Q'", 0),
              0u);
}

TEST(SteamWords, AnAtmosphereGoesWithAGaugeUnitOnly) {
    // Across the ten pressure units, an atmosphere is refused exactly when the unit is not gauge.
    for (int u = 0; u < 10; ++u) EXPECT_EQ(static_cast<bool>(Steam::AtmRefusal(u)), !Steam::IsGauge(u)) << u;
    const zel::Refusal r = Steam::AtmRefusal(0);
    EXPECT_EQ(r.field, Field::Atm);
    EXPECT_EQ(r.accepted, (std::vector<std::string>{"psig", "atm g", "Bars g", "kPa g", "kg/cm2 g"}));
}

// The atmosphere box takes the gauge unit's absolute unit: a bare number as typed, a pressure with its unit converted.
TEST(SteamWords, TheAtmosphereBoxTakesTheAbsoluteUnitOfTheGaugeUnit) {
    using Refused = Vocabulary::Atmosphere::Refusal;
    // The box receives a bare number exactly as typed, spaces included. A pressure with a unit is
    // converted to the gauge unit's absolute unit, e.g. 0.97 atm is 0.97 × 1.01325 = 0.9828525
    // bar.
    struct Case {
        int prUnit;
        const char* typed;
        const char* box;  // "" where refused
        Refused refusal;
    };
    const Case cases[] = {
        {1, "14.2", "14.2", Refused::None},           // psig: psia as typed
        {1, " 14.20 ", " 14.20 ", Refused::None},     // as typed, as the page reads it
        {7, "101.325", "101.325", Refused::None},     // kPa g: kPa
        {5, "0.97 atm", "0.9828525", Refused::None},  // Bars g: bar
        {1, "101325 Pa", "14.695948775513449", Refused::None},
        {5, "14.7", "", Refused::OutOfRange},  // 14.7 bar is no atmosphere
        {1, "3 psig", "", Refused::Gauge},
        {1, "-3", "", Refused::NotAboveZero},
    };
    for (const Case& c : cases) {
        const Steam::AtmosphereEntry e = Steam::AtmosphereFor(c.prUnit, c.typed);
        // The refusal and the box are both checked, so a refused entry must leave the box empty.
        EXPECT_EQ(e.read.refusal, c.refusal) << c.typed;
        EXPECT_EQ(e.box, c.box) << c.typed;
    }
}
