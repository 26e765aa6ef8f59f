#include <gtest/gtest.h>

#include <cmath>

#include "engine/if97/CrossChecks.h"
#include "engine/if97/If97.h"
#include "engine/numeric/NumberText.h"
#include "engine/steam/If97StateModel.h"

namespace {
using IF97::Pair;

int PairIndex(Pair pair) {
    return static_cast<int>(std::find(IF97::kPairs.begin(), IF97::kPairs.end(), pair) - IF97::kPairs.begin());
}

// A window in SI's own units, as python3-iapws gives its states.
struct SiWindow {
    If97StateModel m{1};
    SiWindow() {  // h and s are in the SI system's kJ/kg and kJ/kg-K
        m.TypeUnit(0, "MPa");
        m.TypeUnit(1, "K");
    }
    void State(Pair pair, double a, double b) {
        m.SelectPair(PairIndex(pair));
        m.TypeValue(0, Vocabulary::ExactText(a));
        m.TypeValue(1, Vocabulary::ExactText(b));
    }
    double Shown(const char* key) const {
        for (const auto& r : m.rows())
            if (r.key == key) return zel::ParseNumber(r.value).value_or(NAN);
        ADD_FAILURE() << key;
        return NAN;
    }
    std::string Unit(const char* key) const {
        for (const auto& r : m.rows())
            if (r.key == key) return r.unit;
        return "?";
    }
};

void ExpectRelative(double shown, double want, double within, const std::string& at) {
    EXPECT_LE(std::fabs(shown - want), std::fabs(want) * within + 1e-12) << at << ": " << shown << " for " << want;
}
}  // namespace

TEST(If97StateModel, ShowsPython3IapwsStatesForEveryPair) {
    // The engine's cross-check tables from python3-iapws (tools/gen_if97_crosscheck.py and
    // gen_if97_pairs_crosscheck.py), typed into the window as text: the shown figures (nine digits) within the
    // engine's own agreement with python3-iapws, the region in the sentence.
    SiWindow w;
    for (const if97check::PairRow& r : if97check::kPairRows) {
        w.State(if97check::kRowPairs[r.pair], r.a, r.b);
        const std::string at = w.m.pairs().text + ": " + std::to_string(r.a) + ", " + std::to_string(r.b);
        ASSERT_TRUE(w.m.message().empty()) << at << ": " << w.m.message();
        EXPECT_EQ(w.m.stateText().rfind("IAPWS-IF97 region " + std::to_string(r.region) + ",", 0), 0u) << at;
        const double within = w.m.point().state.T > 623.15 && w.m.point().state.T < 700 && r.p > 16.5 ? 1e-5 : 1e-7;
        ExpectRelative(w.Shown("p"), r.p, within, at);
        ExpectRelative(w.Shown("T"), r.T, within, at);
        ExpectRelative(w.Shown("h"), r.h, within, at);
        ExpectRelative(w.Shown("s"), r.s, within, at);
        if (r.x >= 0) ExpectRelative(w.Shown("x"), r.x, 1e-7, at);
        else EXPECT_TRUE(std::isnan(w.Shown("x"))) << at;
    }
    for (const if97check::PtRow& r : if97check::kPtRows) {
        w.State(Pair::pT, r.p, r.T);
        const std::string at = std::to_string(r.p) + " MPa, " + std::to_string(r.T) + " K";
        ASSERT_TRUE(w.m.message().empty()) << at << ": " << w.m.message();
        const double within = r.region == 3 && std::fabs(r.T - IF97::kTc) < 15 ? 1e-5 : 1e-7;
        for (auto [key, want] : {std::pair{"h", r.h}, {"s", r.s}, {"v", r.v}, {"cp", r.cp}})
            ExpectRelative(w.Shown(key), want, within, at + " " + key);
        ExpectRelative(w.Shown("rho"), 1 / r.v, within, at + " rho");
        ExpectRelative(w.Shown("mu"), r.mu * 1000, 1e-4, at + " mu");  // the SI system's mPa.s
        ExpectRelative(w.Shown("k"), r.k, 1e-4, at + " k");
    }
}

TEST(If97StateModel, StartsInThePagesUnitSystemAndConvertsEveryRowByItsUnit) {
    // 100 psia and 500 F in English units: the state the engine gives for 0.689... MPa and 533.15 K, each row in
    // the system's unit (a Btu/lb is 2.326 kJ/kg by definition; a cP is a mPa.s).
    If97StateModel m(0);
    EXPECT_EQ(m.unitSystems().text, "English Units");
    EXPECT_EQ(m.caption(0).caption, "Pressure");
    EXPECT_EQ(m.unit(0).text, "psia");
    EXPECT_EQ(m.unit(1).text, "F");
    EXPECT_GE(m.unit(1).listIndex, 0);  // F is a name of the list's degree Fahrenheit
    EXPECT_TRUE(m.message().empty() && m.stateText().empty());
    ASSERT_EQ(m.rows().size(), 13u);
    EXPECT_TRUE(m.rows()[0].value.empty());  // names and units before any value
    m.TypeValue(0, "100");
    m.TypeValue(1, "500");
    const IF97::Point want = IF97::FromPT(100 * 0.0068947572931683609, (500 - 32) / 1.8 + 273.15);
    ASSERT_EQ(m.stateText(), "IAPWS-IF97 region 2, vapour");
    const auto& rows = m.rows();
    EXPECT_EQ(rows[0].value, "500");  // the given values as given
    EXPECT_EQ(rows[1].value, "100");
    ExpectRelative(zel::ParseNumber(rows[2].value).value(), want.state.h / 2.326, 1e-8, "h");
    EXPECT_EQ(rows[2].unit, "Btu/lb");
    EXPECT_EQ(rows[4].unit, "Btu/lb");  // u follows h
    EXPECT_EQ(rows[5].unit, "ft3/lb");
    ExpectRelative(zel::ParseNumber(rows[5].value).value(), want.state.v / 0.0624279605761446, 1e-8, "v");
    EXPECT_EQ(rows[10].unit, "cP");
    ExpectRelative(zel::ParseNumber(rows[10].value).value(), want.state.mu * 1000, 1e-8, "mu");
    EXPECT_TRUE(rows[12].value.empty());  // a single phase has no quality

    // Metric: kg/cm2 and C typed in; a unit typed by another of its names keeps the list on that unit.
    m.SelectUnitSystem(2);
    EXPECT_EQ(m.unit(0).text, "kg/cm2");
    EXPECT_EQ(m.rows()[2].unit, "kcal/kg");
    m.TypeUnit(0, "bar");
    EXPECT_EQ(m.unit(0).text, "bar");
    EXPECT_EQ(m.unit(0).items.at(static_cast<std::size_t>(m.unit(0).listIndex)), "Bars");  // the list's name of it
    EXPECT_EQ(m.rows()[1].unit, "bar");  // a row of an input is in the input's unit
    for (const char* more : {"psig", "MPa", "Bars"})  // beyond the catalogue: every pressure the vocabulary has
        EXPECT_NE(std::find(m.unit(0).items.begin(), m.unit(0).items.end(), more), m.unit(0).items.end()) << more;
}

TEST(If97StateModel, RefusesInTheWordsAndUnitsOfWhatWasTyped) {
    If97StateModel m(0);
    struct Case {
        const char *p, *pUnit, *T, *message;
    };
    const Case cases[] = {
        {"100", "psia", "abc", "Temperature: 'abc' is not a number"},
        {"100", "psiq", "500", "Pressure unit: 'psiq' is not a unit of Pressure"},
        {"100", "F", "500", "Pressure unit: 'F' is a unit of Temperature, not of Pressure"},
        {"-20", "psig", "500", "Pressure: -20 psig is a pressure below vacuum"},
        {"100", "psia", "-500", "Temperature: -500 F is a temperature below absolute zero"},
        {"100", "psia", "5000", "T = 5000 F at 100 psia is outside the standard's range"},
    };
    for (const Case& c : cases) {
        m.TypeUnit(0, c.pUnit);
        m.TypeValue(0, c.p);
        m.TypeValue(1, c.T);
        EXPECT_EQ(m.message().substr(0, std::string(c.message).size()), c.message) << m.message();
        EXPECT_TRUE(m.stateText().empty()) << c.message;
        for (const auto& r : m.rows()) EXPECT_TRUE(r.value.empty()) << c.message;
        EXPECT_FALSE(m.point().ok());
    }
    // An empty box is no error: nothing to say yet.
    m.TypeUnit(0, "psia");
    m.TypeValue(1, " ");
    EXPECT_TRUE(m.message().empty());
    EXPECT_TRUE(m.stateText().empty());
}

TEST(If97StateModel, GaugePressuresTakeTheAtmosphereTyped) {
    If97StateModel m(0);
    EXPECT_FALSE(m.atmosphere().visible);
    m.TypeUnit(0, "psig");
    EXPECT_TRUE(m.atmosphere().visible && m.atmosphereCaption().visible);
    m.TypeValue(0, "85.8");
    m.TypeValue(1, "500");
    m.TypeAtmosphere("14.2 psia");
    ExpectRelative(m.point().state.p, 100 * 0.0068947572931683609, 1e-12, "85.8 psig over 14.2 psia");
    m.TypeAtmosphere("14.2");  // a bare number in the pressure unit's absolute scale
    ExpectRelative(m.point().state.p, 100 * 0.0068947572931683609, 1e-12, "a bare atmosphere");
    m.TypeAtmosphere("-3 kPa");
    EXPECT_EQ(m.message().rfind("Atmosphere ", 0), 0u) << m.message();
    EXPECT_FALSE(m.point().ok());
    m.TypeUnit(0, "psia");
    EXPECT_FALSE(m.atmosphere().visible);
    EXPECT_TRUE(m.point().ok());
}

TEST(If97StateModel, WetSteamAndEachPairKeepingItsValues) {
    // (T, x) at 212 F: region 4, a mixture has no cp, cv, w, mu or k; the quality is shown as typed.
    If97StateModel m(0);
    m.TypeValue(0, "100");  // p of (p, T)
    m.SelectPair(PairIndex(Pair::Tx));
    EXPECT_EQ(m.caption(0).caption, "Temperature");
    EXPECT_EQ(m.caption(1).caption, "Vapour quality");
    EXPECT_FALSE(m.unitVisible(1));
    EXPECT_TRUE(m.unit(1).items.empty());
    m.TypeValue(0, "212");
    m.TypeValue(1, "0.5");
    EXPECT_EQ(m.stateText(), "IAPWS-IF97 region 4, two-phase");
    EXPECT_EQ(m.rows()[12].value, "0.5");
    for (int r : {7, 8, 9, 10, 11}) EXPECT_TRUE(m.rows()[static_cast<std::size_t>(r)].value.empty()) << r;
    ExpectRelative(zel::ParseNumber(m.rows()[1].value).value(), 14.7094, 1e-4, "psat at 212 F");  // python3-iapws
    // Back to (p, T): each quantity's text as it was left.
    m.SelectPair(PairIndex(Pair::pT));
    EXPECT_EQ(m.value(0).text, "100");
    EXPECT_EQ(m.value(1).text, "212");
    EXPECT_EQ(m.pairs().text, "Pressure and temperature");
    m.SelectPair(PairIndex(Pair::hs));
    EXPECT_EQ(m.pairs().text, "Specific enthalpy and specific entropy");
    EXPECT_EQ(m.unit(1).text, "Btu/lb-F");
    EXPECT_TRUE(m.value(0).text.empty());
}

TEST(If97StateModel, SaysEachAnswerOnceWithPurposeAndUnitAndCopiesTabSeparatedRows) {
    If97StateModel m(1, ',');  // SI: kPa, C; a comma as the decimal separator
    EXPECT_EQ(m.TakeAnnouncement(), "");
    m.TypeValue(0, "101,325");
    EXPECT_EQ(m.TakeAnnouncement(), "");  // one box filled: nothing to say
    m.TypeValue(1, "25");
    const std::string said = m.TakeAnnouncement();
    EXPECT_EQ(said.rfind("IAPWS-IF97 region 1, liquid. Specific enthalpy 104,", 0), 0u) << said;
    EXPECT_NE(said.find(". Density 997,"), std::string::npos) << said;
    EXPECT_NE(said.find(" kg/m3. "), std::string::npos) << said;
    EXPECT_EQ(said.find("Temperature"), std::string::npos) << said;  // the inputs were just typed
    EXPECT_EQ(m.TakeAnnouncement(), "");
    m.TypeValue(1, "25,0");  // the same state: said once only
    EXPECT_EQ(m.TakeAnnouncement(), "");
    m.TypeValue(1, "x");
    EXPECT_EQ(m.TakeAnnouncement(), "Temperature: 'x' is not a number");
    EXPECT_EQ(m.TakeAnnouncement(), "");
    m.TypeValue(1, "25");
    EXPECT_EQ(m.TakeAnnouncement(), said);

    const std::string text = m.Text();
    EXPECT_EQ(text.rfind("IAPWS-IF97 region 1, liquid\nQuantity\tValue\tUnit\nTemperature\t25\tC\nPressure\t101,325\tkPa\n"
                         "Specific enthalpy\t104,",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\nVapour quality\t\t\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 15);
}
