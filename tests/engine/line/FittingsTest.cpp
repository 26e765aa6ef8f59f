/*
 * Checks the line engine's fittings: 3-K resistances and Hooper's contraction and expansion
 * against tables expanded from LineCrossCheck.inc, then how text becomes a FittingUse. The text
 * can name a catalogue fitting with a count, a change of diameter with its ratio, or one of the
 * user's K=, Cv=, Kv= and dP= items. The tests also cover the exact wording of each refusal and
 * the Cv and Kv drops by their definitions. Use (from the fixtures) parses text into a FittingUse,
 * which Resistance then turns into a K for a given Reynolds number and pipe size.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/line/Fittings.h"
#include "engine/line/LineCrossCheck.inc"
#include "engine/line/LineFixtures.h"
#include "engine/line/Pipes.h"

using namespace Line;
using linetest::Use;

namespace {
// One row of ZEL_THREE_K: a nominal size of 0 or less means the size is taken from the inside
// diameter in metres.
struct ThreeKCase {
    const char* fitting;
    double nominal, insideM, re, k;
};
// One row of ZEL_CHANGES: diameter ratio, Reynolds number, friction factor and both expected K
// values.
struct ChangeCase {
    double ratio, re, fd, contraction, expansion;
};
// The rows come from macros in LineCrossCheck.inc, so the tables can change without touching this
// file.
const ThreeKCase kThreeKCases[] = {ZEL_THREE_K};
const ChangeCase kChanges[] = {ZEL_CHANGES};
}  // namespace

TEST(WholeLineCrossCheck, ThreeKFittingsOverSizesAndReynoldsNumbers) {
    for (const ThreeKCase& c : kThreeKCases) {
        const FittingUse use = Use(c.fitting);
        // NominalFromInside takes millimetres, hence the times 1000; Resistance below takes the
        // inside diameter in inches, hence the division by 0.0254.
        const double nominal = c.nominal > 0 ? c.nominal : NominalFromInside(c.insideM * 1000);
        // A tolerance of 1e-12 relative asks for the same arithmetic as the cross-check, not
        // merely a close formula.
        EXPECT_NEAR(Resistance(use, {c.re, nominal, c.insideM / 0.0254, 0.02}), c.k, 1e-12 * c.k) << c.fitting << " " << c.nominal;
    }
}

TEST(WholeLineCrossCheck, HoopersContractionAndExpansion) {
    for (const ChangeCase& c : kChanges) {
        EXPECT_NEAR(ContractionK(c.ratio, c.re, c.fd), c.contraction, 1e-12 * c.contraction) << c.ratio << " " << c.re;
        EXPECT_NEAR(ExpansionK(c.ratio, c.re, c.fd), c.expansion, 1e-12 * c.expansion) << c.ratio << " " << c.re;
    }
}

TEST(WholeLineFittings, NamesCountsAndErrors) {
    // Spaces and case around the name and around the ':' count are ignored, and the stored name is
    // lower case.
    const FittingUse elbows = Use("  90 Elbow : 4 ");
    EXPECT_STREQ(elbows.fitting->name, "90 elbow");
    EXPECT_EQ(elbows.count, 4);
    // The degree sign is accepted and resolves to the same catalogue entry, compared by pointer.
    EXPECT_EQ(Use("90\u00b0 elbow").fitting, elbows.fitting);
    // For a change of diameter the number after the name is the ratio and the number after ':' is
    // the count.
    const FittingUse c = Use("sudden contraction 0.5:2");
    EXPECT_EQ(c.kind, FittingUse::Kind::Contraction);
    EXPECT_EQ(c.ratio, 0.5);
    EXPECT_EQ(c.count, 2);
    // Entrance and exit are fixed at 0.5 and 1.0 whatever the Reynolds number and size.
    EXPECT_EQ(Resistance(Use("entrance"), {1e5, 2, 2, 0.02}), 0.5);
    EXPECT_EQ(Resistance(Use("exit"), {1e5, 2, 2, 0.02}), 1.0);
    // A near miss suggests the closest name; a ':' count on it does not change the message.
    EXPECT_EQ(ParseFitting("gate valv").error, "unknown fitting 'gate valv'; did you mean 'gate valve'?");
    EXPECT_EQ(ParseFitting("widget").error, "unknown fitting 'widget'");
    EXPECT_EQ(ParseFitting("gate valv:2").error, "unknown fitting 'gate valv'; did you mean 'gate valve'?");
    // Zero, negative, fractional, non-numeric and empty counts are all refused with the same
    // range.
    for (const char* bad : {"gate valve:0", "gate valve:-1", "gate valve:1.5", "gate valve:x", "gate valve:"})
        EXPECT_NE(ParseFitting(bad).error.find("must be a whole number from 1 to 10000"), std::string::npos) << bad;
    // A missing ratio, or a ratio of 0, 1 or 2, all ask for the ratio.
    for (const char* bad : {"sudden expansion", "sudden expansion 1", "sudden contraction 0", "sudden expansion 2"})
        EXPECT_NE(ParseFitting(bad).error.find("needs the ratio"), std::string::npos) << bad;
}

// The names listed are the names taken, each as the kind it says, and those a list can offer without a ratio are the
// entrance and the exit only.
TEST(WholeLineFittings, EveryListedNameIsTaken) {
    const std::vector<std::string> names = FittingNames();
    // The listed names are exactly the three catalogues together, by count.
    ASSERT_EQ(names.size(), ThreeK().size() + OtherFittings().size() + CitedFittings().size());
    for (const Fitting& f : ThreeK()) EXPECT_EQ(Use(f.name).fitting, &f) << f.name;
    for (const OtherFitting& f : OtherFittings()) {
        // Each other fitting is parsed both bare and with a ratio and count; exactly one form
        // works, as needsRatio says.
        const FittingLookup plain = ParseFitting(f.name), withRatio = ParseFitting(std::string(f.name) + " 0.5:3");
        ASSERT_EQ(bool(plain.use), !f.needsRatio) << f.name << ": " << plain.error;
        ASSERT_EQ(bool(withRatio.use), f.needsRatio) << f.name << ": " << withRatio.error;
        const FittingUse& use = f.needsRatio ? *withRatio.use : *plain.use;
        EXPECT_EQ(use.kind, f.kind) << f.name;
        EXPECT_EQ(use.count, f.needsRatio ? 3 : 1) << f.name;
        // A ratio fitting's name keeps its ratio but drops its count.
        EXPECT_EQ(use.name, f.needsRatio ? std::string(f.name) + " 0.5" : f.name);
    }
    for (const CitedFitting& f : CitedFittings()) {
        const FittingUse use = Use(f.name);
        EXPECT_EQ(use.name, f.name);
        // A cited name with threeK set is an alias of that 3-K entry; otherwise the use is 2-K and
        // points at the cited row itself.
        if (f.threeK) {  // a name of Darby's row
            EXPECT_EQ(use.kind, FittingUse::Kind::ThreeK) << f.name;
            EXPECT_EQ(use.fitting, Use(f.threeK).fitting) << f.name;
        } else {
            EXPECT_EQ(use.kind, FittingUse::Kind::TwoK) << f.name;
            EXPECT_EQ(use.twoK, &f);
        }
    }
    EXPECT_EQ(names.back(), "45 elbow long radius welded");
}

// Hooper's 2-K on the inside diameter: the butterfly valve's published K1 800 and Kinf 0.25, the long radius elbow's
// 800 and 0.20 (python3-fluids beside them in tools/line_items_check.py).
TEST(WholeLineFittings, HoopersTwoKOnTheInsideDiameter) {
    // Traced: K1/Re is 800/1e5 = 0.008, plus Kinf (1 + 1/D) with D the 4.026 in inside diameter,
    // not the nominal 4.
    EXPECT_NEAR(Resistance(Use("butterfly valve"), {1e5, 4, 4.026, 0.02}), 0.008 + 0.25 * (1 + 1 / 4.026), 1e-15);
    // Here 800/2000 gives 0.4.
    EXPECT_NEAR(Resistance(Use("90 elbow long radius welded"), {2000, 2, 2.067, 0.02}), 0.4 + 0.2 * (1 + 1 / 2.067),
                1e-15);
}

// The user's items: KEY=VALUE with a label and a count, each kind its value; a typo errors, and an item written
// without its '=' is suggested with it.
TEST(WholeLineFittings, TheUsersItems) {
    using Kind = FittingUse::Kind;
    // The value is in the unit each kind stores: psi for dP, so '1bar' gives 14.5038. The name is
    // rewritten with the key's own case and the number reprinted, keeps the label and drops the
    // count.
    const struct {
        const char* text;
        Kind kind;
        double value;
        int count;
        const char* name;
    } items[] = {
        {"K=1.5", Kind::UserK, 1.5, 1, "K=1.5"},
        {" k = 0 ", Kind::UserK, 0, 1, "K=0"},
        {"Cv=120 (control valve):2", Kind::Cv, 120, 2, "Cv=120 (control valve)"},
        {"KV=86.5", Kind::Kv, 86.5, 1, "Kv=86.5"},
        {"dP=0.5 psi (strainer)", Kind::FixedDrop, 0.5, 1, "dP=0.5 psi (strainer)"},
        {"dp=1bar:3", Kind::FixedDrop, 14.503773773020923, 3, "dP=1 bar"},
        {"dP=3.447378646584 kPa", Kind::FixedDrop, 0.5, 1, "dP=3.447378646584 kPa"},
        {"dP=.5e1psi", Kind::FixedDrop, 5, 1, "dP=5 psi"},
        {"dP=2 ftH2O", Kind::FixedDrop, 2 * 999.972 * 9.80665 * 0.3048 / 6894.757293168361, 1, "dP=2 ftH2O"},
    };
    for (const auto& c : items) {
        const FittingUse use = Use(c.text);
        EXPECT_EQ(use.kind, c.kind) << c.text;
        EXPECT_NEAR(use.value, c.value, 1e-6 * c.value) << c.text;
        EXPECT_EQ(use.count, c.count) << c.text;
        EXPECT_EQ(use.name, c.name) << c.text;
        // Every user kind except a plain K is worked out from its definition rather than as a
        // resistance.
        EXPECT_EQ(ByDefinition(use), c.kind != Kind::UserK) << c.text;
    }
    EXPECT_EQ(Resistance(Use("K=1.5"), {1e5, 2, 2, 0.02}), 1.5);
    const std::pair<const char*, const char*> bad[] = {
        {"Cx=5", "unknown item 'Cx=5': the user's items are K=, Cv=, Kv= and dP= ('K=1.5', 'Cv=120', 'Kv=100', "
                 "'dP=0.5 psi')"},
        {"K=-1", "a K item needs a number not below 0 ('K=1.5')"},
        {"Cv=0", "a Cv item needs a number above 0 ('Cv=120')"},
        {"Kv=abc", "a Kv item needs a number above 0 ('Kv=100')"},
        {"Cv=1e999", "a Cv item needs a number above 0 ('Cv=120')"},
        {"dP=5", "a fixed pressure drop needs its unit ('dP=0.5 psi')"},
        {"dP=5 psig", "a fixed pressure drop is a difference: 'psig' is a gauge pressure ('dP=0.5 psi')"},
        {"dP=5 ft", "'ft' is not a unit of pressure ('dP=0.5 psi')"},
        {"dP=-1 psi", "a fixed pressure drop needs a number not below 0 and its unit ('dP=0.5 psi')"},
        {"dP=psi", "a fixed pressure drop needs a number not below 0 and its unit ('dP=0.5 psi')"},
        {"dP=1e999 psi", "a fixed pressure drop needs a number not below 0 and its unit ('dP=0.5 psi')"},
        {"K=1 strainer)", "'K=1 strainer)': a label goes in parentheses after the item ('K=1.5 (strainer)')"},
        {"cv 120", "unknown fitting 'cv 120'; did you mean 'Cv=120'?"},
        {"dp 5 kpa", "unknown fitting 'dp 5 kpa'; did you mean 'dP=5 kpa'?"},
        {"butterfly valv", "unknown fitting 'butterfly valv'; did you mean 'butterfly valve'?"},
    };
    // Messages must match word for word; text that lacks its '=' is answered with the item written
    // with it.
    for (const auto& [text, error] : bad) EXPECT_EQ(ParseFitting(text).error, error) << text;
    EXPECT_NE(ParseFitting("Cv=120:0").error.find("must be a whole number"), std::string::npos);
}

// Cv and Kv by their definitions: a liquid of the reference density through the valve at its Cv (gpm) or Kv (m3/h)
// drops 1 psi or 1 bar; the drop goes with the density and the square of the flow.
TEST(WholeLineFittings, ValvesByTheirDefinitions) {
    // This converts the reference density from kg/m3 to lb/ft3: times cubic feet per cubic metre,
    // divided by kilograms per pound.
    const double rho0 = kValveReferenceDensity * 0.3048 * 0.3048 * 0.3048 / 0.45359237;  // lb/ft3
    // These are lb/h per gpm (231 in3 per gallon, 1728 in3 per ft3, 60 min per h) and per m3/h.
    const double gpmInLbPerHr = rho0 * 231.0 / 1728 * 60, m3hInLbPerHr = rho0 / (0.3048 * 0.3048 * 0.3048);
    EXPECT_NEAR(DefinedDropPsi(Use("Cv=120"), 120 * gpmInLbPerHr, rho0), 1, 1e-14);
    // Kv's definition is 1 bar, which is 14.5038 psi.
    EXPECT_NEAR(DefinedDropPsi(Use("Kv=100"), 100 * m3hInLbPerHr, rho0), 14.503773773020923, 1e-12);
    // Twice the flow of a liquid 0.8 times as dense, by volume: 4 x 0.8 the drop.
    EXPECT_NEAR(DefinedDropPsi(Use("Cv=120"), 2 * 120 * gpmInLbPerHr * 0.8, 0.8 * rho0), 3.2, 1e-13);
    // A fixed drop ignores flow and density; a plain K gives 0 here, its drop coming through
    // Resistance instead.
    EXPECT_EQ(DefinedDropPsi(Use("dP=2 psi"), 1234, 50), 2);
    EXPECT_EQ(DefinedDropPsi(Use("K=2"), 1234, 50), 0);
}

