/*
 * Tests how the pressure-drop inputs are checked: MaterialFrom pairs a material name with an
 * optional roughness, FlowInputsRefusal finds the first number that is not above zero, and
 * UnitFromWord looks a word up in one of the page's unit lists. MaterialFrom and UnitFromWord
 * return a Choice, and in every refused case here its index is -1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropInputs.h"

using namespace PressureDrop;
using zel::Field;
using Kind = zel::Refusal::Kind;
using List = PressureDropPageModel::List;

// The material rule, in the order its refusals come: a roughness below 0 first, then the name, then the pairing.
TEST(PressureDropInputs, MaterialAndRoughness) {
    struct Case {
        std::optional<std::string> material;
        std::optional<double> roughness;
        int index;
        Kind kind;
        Field field;
    };
    // No material and no roughness selects index 0, and a roughness alone, even 0, selects
    // kUserDefined. Names match regardless of letter case. A roughness below 0 or NaN is refused
    // before the name is looked up, so "concret" with -1 reports BelowZero and becomes UnknownName
    // only when no roughness is given.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0, Kind::None, Field::None},
        {std::nullopt, 0.0002, kUserDefined, Kind::None, Field::None},
        {std::nullopt, 0.0, kUserDefined, Kind::None, Field::None},
        {"commercial PIPE", std::nullopt, 1, Kind::None, Field::None},
        {"User Defined", 0.0002, kUserDefined, Kind::None, Field::None},
        {"User Defined", std::nullopt, -1, Kind::Needs, Field::Material},
        {"Concrete", 0.0002, -1, Kind::GoesWithout, Field::Roughness},
        {"Concrete", -1.0, -1, Kind::BelowZero, Field::Roughness},
        {std::nullopt, std::nan(""), -1, Kind::BelowZero, Field::Roughness},
        {"concret", -1.0, -1, Kind::BelowZero, Field::Roughness},
        {"concret", std::nullopt, -1, Kind::UnknownName, Field::Material},
        {"CommercialPipe", std::nullopt, -1, Kind::UnknownName, Field::Material},  // blanks count, as zel takes it
    };
    for (const Case& c : cases) {
        const zel::Choice choice = MaterialFrom(c.material, c.roughness);
        const std::string what = c.material.value_or("none");
        EXPECT_EQ(choice.index, c.index) << what;
        EXPECT_EQ(choice.refusal.kind, c.kind) << what;
        EXPECT_EQ(choice.refusal.field, c.field) << what;
    }
    // A near miss carries the closest material name as its suggestion.
    EXPECT_EQ(MaterialFrom("concret", std::nullopt).refusal.suggestion, "Concrete");
}

TEST(PressureDropInputs, TheFirstNumberNotAboveZero) {
    // A false refusal means all four numbers pass. The checks run in argument order and report the
    // first failure, so with the first two both bad, Id is named.
    EXPECT_FALSE(FlowInputsRefusal(2, 10000, 62.4, 1));
    EXPECT_EQ(FlowInputsRefusal(0, -1, 62.4, 1).field, Field::Id);
    EXPECT_EQ(FlowInputsRefusal(2, -1, 0, 1).field, Field::Flow);
    EXPECT_EQ(FlowInputsRefusal(2, 1, 62.4, std::nan("")).field, Field::Viscosity);
    // Zero fails the same way a negative value does, with kind NotAboveZero.
    EXPECT_EQ(FlowInputsRefusal(2, 1, 0, 1).kind, Kind::NotAboveZero);
}

TEST(PressureDropInputs, UnitListsByAnyNameOfTheirUnits) {
    // The angle brackets mark where the spelling's field names land in the sentence.
    const zel::Spelling spelling{[](Field f) { return "<" + zel::FieldKey(f) + ">"; }, nullptr};
    EXPECT_EQ(UnitFromWord(List::Flow, "gpm", spelling).index, 6);
    // Lookup ignores letter case, and "mPa.s" and "kPa/100 m" match despite the point and the
    // blank.
    EXPECT_EQ(UnitFromWord(List::Flow, "LB/HR", spelling).index, 0);
    EXPECT_EQ(UnitFromWord(List::PipeId, "mm", spelling).index, 1);
    EXPECT_EQ(UnitFromWord(List::Viscosity, "mPa.s", spelling).index, 0);
    EXPECT_EQ(UnitFromWord(List::PressureDrop, "kPa/100 m", spelling).index, 1);
    const zel::Choice bad = UnitFromWord(List::Flow, "gpn", spelling);
    EXPECT_EQ(bad.index, -1);
    EXPECT_EQ(bad.refusal.field, Field::FlowUnit);
    // rfind at position 0 checks only that the sentence starts with this text; whatever follows is
    // not checked.
    EXPECT_EQ(bad.refusal.sentence.rfind("unknown <flow_unit> 'gpn'; did you mean 'gpm'?", 0), 0u);
    // This word gets a different sentence, saying it is not in the page's list, rather than being
    // called unknown.
    EXPECT_EQ(UnitFromWord(List::Velocity, "km/h", spelling)
                  .refusal.sentence.rfind("'km/h' is not in the page's <velocity_unit> list", 0),
              0u);
}
