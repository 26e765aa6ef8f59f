/*
 * Drives SteamPageModel as a user would: choosing an option (saturated pressures, saturated
 * temperatures, superheated or subcooled), a unit and a unit system, typing into the boxes and
 * pressing Calculate. A recording host captures message boxes and focus moves. Results are ten
 * cells, liquid at even indices and vapour at odd, with one pair per property row and a sentence
 * label above them. The tests cover rounding and range rules, how unit changes rewrite typed text,
 * and what each action clears or recalculates. They also check that the IF97 method keeps the
 * page's layout while the comparison still uses the page's own correlations.
 */
#include <gtest/gtest.h>

#include "engine/TestSupport.h"
#include "engine/numeric/NumberText.h"
#include "engine/steam/SteamReference.h"
#include "engine/steam/Steam.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"
#include "engine/units/UConCalcs.h"

namespace {
using Msg = std::pair<std::string, std::string>;

// Startup runs between SetFormLoading(true) and SetFormLoading(false), as during the form's load;
// the first test then requires no messages or log entries.
struct SteamPage : ::testing::Test {
    zeltest::RecordingHost host;
    zeltest::LogRecorder log;
    SteamPageModel page{host};
    void SetUp() override {
        page.SetFormLoading(true);
        page.Startup();
        page.SetFormLoading(false);
    }
    // Takes every second cell from first: Cells(0) is the liquid column's five rows and Cells(1)
    // the vapour column's.
    std::vector<std::string> Cells(int first) {
        std::vector<std::string> out;
        for (int i = first; i < 10; i += 2) out.push_back(page.cell(i));
        return out;
    }
    bool AllEmpty() {
        for (int i = 0; i < 10; ++i)
            if (!page.cell(i).empty()) return false;
        return true;
    }
};
// What a column holds instead of figures when the state lies on the other side of saturation, once
// per row.
const std::vector<std::string> kAbove(5, "T > Tsat");
const std::vector<std::string> kBelow(5, "T < Tsat");
}  // namespace

TEST_F(SteamPage, StartsQuietlyOnSaturatedPressures) {
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(page.options().text, "Saturated Steam: Pressures");
    EXPECT_EQ(page.units(0).text, "\u00b0 F");
    EXPECT_EQ(page.units(1).text, "psia");
    EXPECT_EQ(page.unitSystem().text, "English Units");
    EXPECT_EQ(page.lblIn(0).caption, "Saturation Pressure, psia:");
    EXPECT_TRUE(page.lblIn(0).visible && page.txtIn(0).visible);
    EXPECT_FALSE(page.lblIn(1).visible || page.txtIn(1).visible || page.lblOut(0).visible);
    EXPECT_FALSE(page.lblAtmPr().visible || page.txtAtmPr().visible);
    EXPECT_EQ(page.rowCaption(0).caption, "Enthalpy, btu/lb");
    EXPECT_EQ(page.rowCaption(4).caption, "Th Cond, btu/hr-ft-F");
    EXPECT_TRUE(AllEmpty());
    // The atmosphere starts at 14.696 psia and the previous-unit and previous-option trackers at
    // 0; later tests read these after changes.
    EXPECT_EQ(page.AtmPr(), 14.696);
    EXPECT_EQ(page.PrevTempUnit(), 0);
    EXPECT_EQ(page.PrevPrUnit(), 0);
    EXPECT_EQ(page.PrevSteamOption(), 0);
    EXPECT_FALSE(page.CalcMouseDown());
}

TEST_F(SteamPage, SaturationAtOneAtmosphereInEveryUnitSystem) {
    // 14.696 psia saturates at 212 F, and cell 0, the liquid enthalpy, is 180.07 btu/lb.
    page.TypeIn(0, "14.696");
    page.PressCalculate(false);
    EXPECT_EQ(page.lblOut(0).caption, "Saturation Temperature, \u00b0 F = 212.00");
    EXPECT_TRUE(page.lblOut(0).visible);
    EXPECT_EQ(page.cell(0), "180.07");
    // SI and metric: each cell is the English value times its row's multiplier, in the row's format.
    const double T = Steam::SteamSatT(14.696).num();
    // Liquid values in English units, in row order enthalpy, density (one over specific volume),
    // specific heat, viscosity and conductivity.
    const double liquid[5] = {Steam::SteamHl(T).num(), 1 / Steam::SteamSpVoll(T).num(), Steam::SteamCpl(T).num(),
                              Steam::SteamViscl(T).num(), Steam::SteamKl(T).num()};
    for (int system = 0; system < 3; ++system) {
        page.SelectUnitSystem(system);  // recalculates, the box being filled
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(page.cell(2 * row),
                      zel::FixedText(liquid[row] * Steam::kMultiplier[row][system], Steam::kLiquidDecimals[row]))
                << system << " " << row;
        // Cell 7 is vapour row 3; this only ties cell indexing to Cells' stepping.
        EXPECT_EQ(page.cell(7), Cells(1)[3]);
    }
    EXPECT_EQ(page.rowCaption(3).caption, "Viscosity, cp");
    page.SelectUnitSystem(1);
    EXPECT_EQ(page.rowCaption(3).caption, "Viscosity, milliPa-s");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SteamPage, SuperheatedOrSubcooledFillsOneColumn) {
    // Option 2 fills one column. Above Tsat the liquid column holds the marker; below it the
    // vapour column does.
    page.SelectOption(2);
    EXPECT_EQ(page.lblIn(0).caption, "Temperature, \u00b0 F:");
    EXPECT_EQ(page.lblIn(1).caption, "Pressure, psia:");
    page.TypeIn(0, "300");
    page.TypeIn(1, "14.696");
    page.PressCalculate(false);
    // 300 F at 14.696 psia is above the 212 F saturation.
    EXPECT_EQ(Cells(0), kAbove);
    EXPECT_EQ(page.lblOut(0).caption, "Saturation Temp = 212.00 \u00b0 F at 14.70 psia");
    EXPECT_NE(Cells(1)[0], "T < Tsat");
    page.TypeIn(0, "200");
    page.TypeIn(1, "100");
    page.PressCalculate(false);
    // 200 F at 100 psia is below saturation, so the vapour side is marked instead.
    EXPECT_EQ(Cells(1), kBelow);
    EXPECT_NE(Cells(0)[0], "T > Tsat");
}

TEST_F(SteamPage, BothColumnsWithinFiveHundredthsOfSaturation) {
    page.SelectOption(2);
    page.TypeIn(1, "14.696");
    const double tsat = Steam::SteamSatT(14.696).num();
    struct Case {
        double dT;
        bool liquid, vapour;
    };
    // Within 0.05 F of Tsat both columns are computed. ±0.04 F keeps both, while ±0.07 F keeps
    // only the side the temperature lies on.
    for (const Case& c :
         {Case{0.04, true, true}, Case{-0.04, true, true}, Case{0.07, false, true}, Case{-0.07, true, false}}) {
        page.TypeIn(0, zel::GeneralText(tsat + c.dT));
        page.PressCalculate(false);
        EXPECT_EQ(page.cell(0) != "T > Tsat", c.liquid) << c.dT;
        EXPECT_EQ(page.cell(1) != "T < Tsat", c.vapour) << c.dT;
    }
}

TEST_F(SteamPage, RangeLimitsAreTestedAfterTheRoundingConversion) {
    struct Case {
        int option;
        int tempUnit;
        const char* value;
        bool passes;
        Msg message;
    };
    // The limit is checked after the value is converted to Fahrenheit with the page's rounding,
    // and the message quotes the limit in the typed unit. 649 C and 1659.7 R fail while 922 K
    // passes. A lone "." reaches the range check and gets the range message, not a numeric one.
    const Case cases[] = {
        {2, 1, "649", false, {"Valid Range:", "4.6 \u00b0C - 649 \u00b0C."}},
        {2, 2, "1659.7", false, {" Valid Range:", "500 \u00b0R - 1659.7 \u00b0R."}},
        {2, 3, "922", true, {}},
        {2, 0, "1200", true, {}},
        {2, 0, "1200.01", false, {"Valid Range:", "40.25 \u00b0F - 1200 \u00b0F."}},
        {1, 3, "644.4", false, {"Valid Range:", "277.8 \u00b0K - 644.4 \u00b0K."}},
        {1, 2, "1160", false, {"Valid Range:", "500 \u00b0R - 1160 \u00b0R."}},
        {1, 1, "371", true, {}},
        {1, 1, "4.6", true, {}},
        {1, 2, "500", true, {}},
        {1, 0, ".", false, {"Valid Range:", "40.25 \u00b0F - 700 \u00b0F."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " unit " + std::to_string(c.tempUnit));
        page.SelectOption(c.option);
        page.SelectUnit(0, c.tempUnit);
        page.TypeIn(1, "100");
        page.TypeIn(0, c.value);
        // Messages raised by the setup steps are cleared, so only Calculate's own message is
        // counted.
        host.Clear();
        page.PressCalculate(false);
        if (c.passes) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_FALSE(page.cell(0).empty() && page.cell(1).empty());
        } else {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0], c.message);
            // Option 1 sends the focus to the tab control; option 2 leaves it where it is.
            EXPECT_EQ(host.focus, c.option == 1 ? std::vector<std::string>{"SSTab1"} : std::vector<std::string>{});
        }
    }
}

TEST_F(SteamPage, PressureLimitsAndGaugePressures) {
    struct Case {
        int unit;
        const char* value;
        bool passes;
    };
    // psia is bounded to 0.125–3100 and quotes that range; other units fail with the generic
    // out-of-range message. 0 psig passes and -14.6 psig fails, while unit 4 fails at both 0.0086
    // and 214.
    const Case cases[] = {
        {0, "0.125", true},  {0, "3100", true},   {0, "3100.01", false}, {0, "0.12", false}, {1, "0", true},
        {1, "-14.6", false}, {4, "0.0087", true}, {4, "0.0086", false},  {4, "214", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " unit " + std::to_string(c.unit));
        page.SelectUnit(1, c.unit);
        page.TypeIn(0, c.value);
        host.Clear();
        page.PressCalculate(false);
        if (c.passes) {
            EXPECT_TRUE(host.messages.empty());
        } else {
            ASSERT_EQ(host.messages.size(), 1u);
            const Msg want = c.unit == 0 ? Msg{"Valid Range:", "0.125 psia - 3100 psia."}
                                         : Msg{"The pressure specifed is out of range.", ""};
            EXPECT_EQ(host.messages[0], want);
        }
    }
    page.SelectUnit(1, 1);  // 0 psig is one atmosphere
    page.TypeIn(0, "0");
    page.PressCalculate(false);
    EXPECT_EQ(page.lblOut(0).caption, "Saturation Temperature, \u00b0 F = 212.00");
}

TEST_F(SteamPage, AtmosphericPressureIsReadBackThroughItsRoundedBox) {
    // A gauge unit shows the atmosphere box, holding 14.696 psi converted to the unit's base and
    // fixed to four decimals.
    page.SelectUnit(1, 5);  // Bars g
    EXPECT_TRUE(page.lblAtmPr().visible && page.txtAtmPr().visible);
    EXPECT_EQ(page.lblAtmPr().caption, "Atm Pr, Bars:");
    EXPECT_EQ(page.txtAtmPr().text, zel::FixedText(14.696 / 14.504, 4));
    page.TypeIn(0, "1");
    page.PressCalculate(false);
    // Calculate reads the rounded box text back: "1.0132" × 14.504 ≈ 14.69545, which is why AtmPr
    // ends just under 14.696.
    const double rounded = zel::ParseNumber(zel::FixedText(14.696 / 14.504, 4)).value() * 14.504;
    EXPECT_DOUBLE_EQ(page.AtmPr(), rounded);
    EXPECT_LT(page.AtmPr(), 14.696);
    page.SelectUnit(1, 1);  // psig: the base is psi and the value stays
    EXPECT_EQ(page.lblAtmPr().caption, "Atm Pr, psi:");
    page.SelectUnit(1, 9);
    EXPECT_EQ(page.lblAtmPr().caption, "Atm Pr, kg/cm2:");
    page.SelectUnit(1, 8);
    EXPECT_FALSE(page.lblAtmPr().visible || page.txtAtmPr().visible);
    // A typed atmospheric pressure is used as typed.
    page.SelectUnit(1, 1);
    // A typed atmosphere of 14 is used as typed, so the psig result is SteamSatP(212) minus
    // exactly 14.
    page.TypeAtmPr("14");
    page.SelectOption(1);
    page.TypeIn(0, "212");
    page.PressCalculate(false);
    EXPECT_EQ(page.lblOut(0).caption,
              "Saturation Pressure, psig = " + zel::FixedText(Steam::SteamSatP(212).num() - 14, 2));
}

TEST_F(SteamPage, UnitChangesConvertTheTypedValues) {
    page.SelectOption(1);
    page.TypeIn(0, "100");
    // A unit change rewrites the typed value in the new unit, temperatures to two decimals and
    // pressures to four.
    page.SelectUnit(0, 1);
    EXPECT_EQ(page.txtIn(0).text, zel::FixedText(UConCalcs::degC(100, 0).num(), 2));
    EXPECT_EQ(page.lblIn(0).caption, "Saturation Temperature, \u00b0 C:");
    EXPECT_FALSE(page.cell(0).empty());  // recalculated after the box change cleared it
    page.SelectUnit(0, 0);
    EXPECT_EQ(page.txtIn(0).text, "100.00");
    EXPECT_EQ(page.PrevTempUnit(), 0);

    page.SelectOption(0);
    page.TypeIn(0, "100");
    page.SelectUnit(1, 4);
    const std::string bars = zel::FixedText(100 / 14.504, 4);
    EXPECT_EQ(page.txtIn(0).text, bars);
    page.SelectUnit(1, 0);
    // Converting back starts from the rounded bar text, so the round trip gives that text times
    // 14.504, not exactly 100.
    EXPECT_EQ(page.txtIn(0).text, zel::FixedText(zel::ParseNumber(bars).value() * 14.504, 4));
    page.TypeIn(0, "100");
    page.SelectUnit(1, 1);
    // 100 psia in psig subtracts the 14.696 atmosphere: 85.304, shown to four decimals.
    EXPECT_EQ(page.txtIn(0).text, "85.3040");
    EXPECT_EQ(page.PrevPrUnit(), 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SteamPage, OptionOneRecalculatesInTheNewPressureUnit) {
    page.SelectOption(1);
    page.TypeIn(0, "212");
    page.PressCalculate(false);
    page.SelectUnit(1, 2);  // atm a: the hidden pressure box is empty; only the sentence changes unit
    EXPECT_EQ(page.txtIn(1).text, "");
    EXPECT_EQ(page.lblOut(0).caption, "Saturation Pressure, atm a = 1.00");
    EXPECT_TRUE(page.lblOut(0).visible);
}

TEST_F(SteamPage, RecalculationDependsOnTheFirstBoxAlone) {
    // A unit or system change recalculates only when the first box holds text. With option 2 the
    // second box is needed too, and its absence raises a message that sends focus to it.
    page.SelectUnit(1, 4);  // box empty: captions only
    EXPECT_EQ(page.lblIn(0).caption, "Saturation Pressure, Bars a:");
    EXPECT_TRUE(host.messages.empty());
    page.SelectOption(2);
    page.TypeIn(0, "300");
    page.SelectUnitSystem(1);  // the pressure box is empty: the request stops at its message
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], (Msg{"Enter a valid numeric value.", ""}));
    EXPECT_EQ(host.focus, std::vector<std::string>{"txtIn(1)"});
}

TEST_F(SteamPage, OptionClicksAndTypingClearWhatTheyShould) {
    page.TypeIn(0, "100");
    page.PressCalculate(false);
    page.SelectOption(0);  // the same option: boxes and cells stay, the sentence hides
    EXPECT_EQ(page.txtIn(0).text, "100");
    EXPECT_FALSE(page.cell(0).empty());
    EXPECT_FALSE(page.lblOut(0).visible);
    page.PressCalculate(false);
    page.TypeIn(0, "1000");  // typing empties the cells and the sentence's text, not its visibility
    EXPECT_TRUE(AllEmpty());
    EXPECT_EQ(page.lblOut(0).caption, "");
    EXPECT_TRUE(page.lblOut(0).visible);
    page.PressCalculate(false);
    page.SelectOption(1);  // another option empties everything
    EXPECT_EQ(page.txtIn(0).text, "");
    EXPECT_TRUE(AllEmpty());
    EXPECT_EQ(page.PrevSteamOption(), 1);
}

TEST_F(SteamPage, FocusAfterCalculate) {
    page.TypeIn(0, "100");
    page.PressCalculate(false);
    EXPECT_TRUE(host.focus.empty());
    // PressCalculate(true) stands for a mouse press. From then on a completed calculation,
    // including one started by a system change, ends on SSTab1, while a failed one sends focus to
    // the offending box.
    page.PressCalculate(true);  // once pressed with the mouse, every completed calculation ends on the tabs
    EXPECT_EQ(host.focus, std::vector<std::string>{"SSTab1"});
    host.Clear();
    page.SelectUnitSystem(2);
    EXPECT_EQ(host.focus, std::vector<std::string>{"SSTab1"});
    host.Clear();
    page.TypeIn(0, "x");
    page.cmdCalculate_Click();  // what F9 runs
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.focus, std::vector<std::string>{"txtIn(0)"});
}

TEST_F(SteamPage, TheGridCopiesAsTabSeparatedRows) {
    page.TypeIn(0, "14.696");
    page.PressCalculate(false);
    const std::string grid = page.GridText();
    // The copy opens with the sentence, then a header line with a leading tab before Liquid and
    // Vapor, then one tab-separated line per property. That makes seven newlines for the sentence,
    // the header and five rows.
    EXPECT_EQ(grid.substr(0, grid.find("Sp. Heat")),
              "Saturation Temperature, \u00b0 F = 212.00\n"
              "\tLiquid\tVapor\nEnthalpy, btu/lb\t180.07\t1150.40\nDensity, lb/ft3\t59.81\t0.0373\n");
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 7);
}

TEST_F(SteamPage, ByIf97TheSameLayoutUnitsAndRoundingWithTheStandardsValues) {
    // 650 F and 250 psia, superheated: the vapour column is IF97's (p, T) state in the page's English units,
    // rounded to the page's decimals; the liquid column says why it is empty, as the page does.
    page.SelectOption(2);
    page.TypeIn(0, "650");
    page.TypeIn(1, "250");
    page.PressCalculate(false);
    const std::vector<std::string> byPage = Cells(1);
    page.SetMethod(Steam::Method::If97);  // the calculation on show is made again
    // The expected vapour state is IF97 at 250 psia and 650 F, given in MPa and K, with transport
    // properties added and then laid out in the page's English units.
    const IF97::State s = IF97::WithTransport(IF97::AtPT(250 * Steam::kMPaPerPsi, (650 - 32) / 1.8 + 273.15));
    const std::vector<double> want = Steam::InPageUnits(s, 0);
    for (int row = 0; row < Steam::kRows; ++row)
        EXPECT_EQ(page.cell(2 * row + 1), zel::FixedText(want[static_cast<std::size_t>(row)],
                                                         Steam::kVapourDecimals[static_cast<std::size_t>(row)], '.'))
            << row;
    EXPECT_EQ(Cells(0), kAbove);
    EXPECT_NE(Cells(1), byPage);  // another method: other last digits
    EXPECT_EQ(page.lblOut(0).caption, "Saturation Temp = 400.98 \u00b0 F at 250.00 psia");  // python3-iapws: 400.9829

    // Saturation at 14.696 psia by IF97: 211.954 F (python3-iapws), shown to the page's two decimals.
    page.SelectOption(0);
    page.TypeIn(0, "14.696");
    page.PressCalculate(false);
    EXPECT_EQ(page.lblOut(0).caption, "Saturation Temperature, \u00b0 F = 211.95");
    // Ranges and messages are the page's.
    page.TypeIn(0, "5000");
    page.PressCalculate(false);
    EXPECT_EQ(host.messages.back(), Msg("Valid Range:", "0.125 psia - 3100 psia."));

    // Back to the page's own correlations: exactly what it showed before.
    page.SelectOption(2);
    page.TypeIn(0, "650");
    page.TypeIn(1, "250");
    // The method is switched back before Calculate, and the recomputed vapour column must equal
    // the correlations' first run character for character.
    page.SetMethod(Steam::Method::Correlations);
    page.PressCalculate(false);
    EXPECT_EQ(Cells(1), byPage);
}

TEST_F(SteamPage, TheComparisonSetsThePagesOwnCorrelationsBesideTheStandardWhicheverMethodShows) {
    // Superheated (650 F, 250 psia) and both saturations: under IF97 the page shows the standard, and the
    // comparison must still hold the correlations' cells, not the standard beside itself.
    struct Case {
        int option;
        std::vector<std::string> inputs;
    };
    for (const Case& c : {Case{2, {"650", "250"}}, Case{0, {"14.696"}}, Case{1, {"400"}}}) {
        page.SetMethod(Steam::Method::Correlations);
        page.SelectOption(c.option);
        for (std::size_t i = 0; i < c.inputs.size(); ++i) page.TypeIn(static_cast<int>(i), c.inputs[i]);
        page.PressCalculate(false);
        // Compare and ComparisonNote read the page itself. Under either method, each deviation's
        // page figure and reference text must be the same.
        const std::vector<Steam::Deviation> byCorrelations = Steam::Compare(page);
        ASSERT_FALSE(byCorrelations.empty()) << c.option;
        const std::string note = Steam::ComparisonNote(page, false);
        page.SetMethod(Steam::Method::If97);
        const std::vector<Steam::Deviation> byIf97 = Steam::Compare(page);
        ASSERT_EQ(byIf97.size(), byCorrelations.size()) << c.option;
        bool shownDiffers = false;
        for (std::size_t r = 0; r < byIf97.size(); ++r) {
            EXPECT_EQ(byIf97[r].page, byCorrelations[r].page) << c.option << " " << r;
            EXPECT_EQ(byIf97[r].referenceText, byCorrelations[r].referenceText) << c.option << " " << r;
            // Deviation r maps to cell 2·(r mod 5), plus one on the vapour side. At least one such
            // figure must differ from the cell on show, so the comparison did not set the standard
            // beside itself.
            shownDiffers |= byIf97[r].page != page.cell(2 * (static_cast<int>(r) % 5) + (byIf97[r].side == "vapor"));
        }
        EXPECT_TRUE(shownDiffers) << c.option;  // the page itself shows the standard's figures
        EXPECT_NE(Steam::ComparisonNote(page, false), note);
        EXPECT_NE(Steam::ComparisonNote(page, false).find("own correlations"), std::string::npos);
    }
    EXPECT_EQ(Steam::ComparisonNote(page, true), "Calculate a state first.");
}
