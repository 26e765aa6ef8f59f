/*
 * Checks how a Refusal becomes a sentence through Words and a Spelling. The Spelling's first
 * callable names a field where it appears as an input, and the second names it inside an
 * UnknownName sentence. With no second callable, the plain spelling's sentence reads "mode" where
 * the dashed one reads "calculation". AboveZero gives a refusal that tests true only when the
 * value is not above zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/pages/Refusal.h"

using zel::Field;
using Kind = zel::Refusal::Kind;

// Each kind in a face's words: the face names the inputs, the sentence around them is the rule's.
TEST(Refusal, EachKindInTheWordsOfAFace) {
    const zel::Spelling dashes{
        [](Field f) { return "--" + zel::FieldKey(f); },
        [](Field f) { return f == Field::Mode ? std::string("calculation") : zel::FieldKey(f); }};
    const zel::Spelling plain{[](Field f) { return zel::FieldKey(f); }, nullptr};
    struct Case {
        zel::Refusal refusal;
        const char* dashed;
        const char* spelled;
    };
    // UnknownName adds "did you mean" only when a suggestion is set, then lists the accepted names
    // joined by commas. UnknownUnit prints its sentence as given under either spelling.
    const Case cases[] = {
        {zel::AboveZero(-1, Field::Flow), "--flow must be above 0", "flow must be above 0"},
        {{.kind = Kind::BelowZero, .field = Field::Roughness},
         "--roughness must not be below 0",
         "roughness must not be below 0"},
        {{.kind = Kind::Needs, .field = Field::Material, .other = Field::Roughness, .name = "User Defined"},
         "--material \"User Defined\" needs --roughness (in feet)",
         "material \"User Defined\" needs roughness (in feet)"},
        {{.kind = Kind::GoesWithout, .field = Field::Roughness, .other = Field::Material, .name = "User Defined"},
         "--roughness goes with no --material or with --material \"User Defined\"",
         "roughness goes with no material or with material \"User Defined\""},
        {{.kind = Kind::UnknownName, .field = Field::Mode, .name = "x", .suggestion = "", .accepted = {"a", "b"}},
         "unknown calculation 'x'; accepted: a, b",
         "unknown mode 'x'; accepted: a, b"},
        {{.kind = Kind::UnknownName, .field = Field::UnitSystem, .name = "sii", .suggestion = "si", .accepted = {"si"}},
         "unknown units 'sii'; did you mean 'si'?; accepted: si",
         "unknown units 'sii'; did you mean 'si'?; accepted: si"},
        {{.kind = Kind::GaugeOnly, .field = Field::Atm, .accepted = {"psig", "kPa g"}},
         "--atm applies to gauge pressure units only (psig, kPa g)",
         "atm applies to gauge pressure units only (psig, kPa g)"},
        {{.kind = Kind::UnknownUnit, .field = Field::FlowUnit, .sentence = "as the vocabulary words it"},
         "as the vocabulary words it",
         "as the vocabulary words it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zel::Words(c.refusal, dashes), c.dashed);
        EXPECT_EQ(zel::Words(c.refusal, plain), c.spelled);
    }
    // A tiny positive value counts as above zero, while NaN, which compares false with 0, is
    // refused.
    EXPECT_FALSE(zel::AboveZero(1e-300, Field::Id));
    EXPECT_TRUE(zel::AboveZero(std::nan(""), Field::Id));
}
