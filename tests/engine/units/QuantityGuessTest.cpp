// What a conversion's names choose, as zel convert and Python both ask it: the quantity, the two units in order, and
// the atmosphere only a gauge unit takes.
#include <gtest/gtest.h>

#include "engine/units/QuantityGuess.h"
#include "engine/units/UnitsByName.h"

using namespace Vocabulary;
using zel::Field;
using zeltest::U;

TEST(QuantityGuess, ThePropertyNamedThenTheFirstUnitsThenTheSecondsOnlyToSuggest) {
    struct Case {
        std::optional<std::string> property;
        const char* from;
        const char* to;
        std::optional<Quantity> quantity;
        bool known;
    };
    const Case cases[] = {
        {std::nullopt, "in", "ft", Quantity::Length, true},
        {std::nullopt, "in", "kg", Quantity::Length, true},  // the first unit decides; the second is then refused
        {std::nullopt, "fot", "ft", Quantity::Length, false},
        {std::nullopt, "fot", "xyz", std::nullopt, true},
        {"PRESSURE", "in", "ft", Quantity::Pressure, true},
        {"mass flow", "fot", "xyz", Quantity::MassFlow, true},
    };
    for (const Case& c : cases) {
        const QuantityGuess g = GuessQuantity(c.property, c.from, c.to);
        EXPECT_EQ(g.quantity, c.quantity) << c.from << " " << c.to;
        EXPECT_EQ(g.known, c.known) << c.from << " " << c.to;
        EXPECT_EQ(g.error, "") << c.from << " " << c.to;
    }
    std::string error;
    RequireQuantity("lenght", error);
    const QuantityGuess g = GuessQuantity("lenght", "in", "ft");
    EXPECT_FALSE(g.quantity);
    EXPECT_EQ(g.error, error);
}

TEST(QuantityGuess, APairRefusesItsFirstBadInputWithTheVocabularysLookup) {
    struct Case {
        std::optional<std::string> property;
        const char* from;
        const char* to;
        Field refused;
        std::optional<Quantity> lookedIn;  // the quantity the refused unit was looked up in
        bool known;
    };
    const Case cases[] = {
        {std::nullopt, "fot", "ft", Field::FromUnit, Quantity::Length, false},
        {std::nullopt, "fot", "xyz", Field::FromUnit, std::nullopt, true},
        {std::nullopt, "in", "fot", Field::ToUnit, Quantity::Length, true},
        {std::nullopt, "psi", "kg", Field::ToUnit, Quantity::Pressure, true},
        {"length", "psi", "kPa", Field::FromUnit, Quantity::Length, true},
        {"length", "fot", "kg", Field::FromUnit, Quantity::Length, true},
    };
    for (const Case& c : cases) {
        const UnitPair pair = RequirePair(c.property, c.from, c.to);
        EXPECT_FALSE(pair) << c.from << " " << c.to;
        EXPECT_EQ(pair.refused, c.refused) << c.from << " " << c.to;
        EXPECT_FALSE(pair.from || pair.to) << c.from << " " << c.to;
        // The lookup is the vocabulary's own, word for word, with the quantity a face may point to a listing of.
        const Lookup direct = Require(c.refused == Field::FromUnit ? c.from : c.to, c.lookedIn, c.known);
        EXPECT_EQ(pair.lookup.error, direct.error) << c.from << " " << c.to;
        EXPECT_EQ(pair.lookup.listing, direct.listing) << c.from << " " << c.to;
    }
    const UnitPair property = RequirePair("lenght", "fot", "xyz");
    EXPECT_EQ(property.refused, Field::Property);
    EXPECT_EQ(property.lookup.error.rfind("unknown property 'lenght'; did you mean 'Length'?", 0), 0u);

    const UnitPair good = RequirePair(std::nullopt, "in", "ft");
    ASSERT_TRUE(good);
    EXPECT_EQ(good.from, &U("in"));
    EXPECT_EQ(good.to, &U("ft"));
    EXPECT_EQ(RequirePair("Pressure", "atm", "Bars").from, &U("atm", Quantity::Pressure));
}

TEST(QuantityGuess, AnAtmosphereGoesWithAGaugeUnitOnly) {
    EXPECT_FALSE(AtmRefusal(U("psig"), U("kPa")));
    EXPECT_FALSE(AtmRefusal(U("kPa"), U("barg")));
    // A bare number is read in the gauge unit's absolute unit: FROM's when it is gauge, else TO's.
    EXPECT_EQ(RequirePair(std::nullopt, "psig", "barg").Gauge(), &U("psig"));
    EXPECT_EQ(RequirePair(std::nullopt, "kPa", "barg").Gauge(), &U("barg"));
    EXPECT_EQ(RequirePair(std::nullopt, "psi", "kPa").Gauge(), nullptr);
    EXPECT_EQ(RequirePair(std::nullopt, "psi", "fot").Gauge(), nullptr);
    const zel::Refusal r = AtmRefusal(U("psi"), U("kPa"));
    EXPECT_EQ(r.kind, zel::Refusal::Kind::GaugeOnly);
    EXPECT_EQ(r.field, Field::Atm);
    ASSERT_FALSE(r.accepted.empty());
    EXPECT_EQ(r.accepted.front(), "psig");
    for (const std::string& name : r.accepted) EXPECT_TRUE(U(name.c_str()).gauge) << name;
}
