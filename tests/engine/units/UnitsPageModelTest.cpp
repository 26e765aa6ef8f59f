#include <gtest/gtest.h>

#include "engine/TestSupport.h"
#include "engine/numeric/NumberText.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/UnitsPageModel.h"

namespace {
struct UnitsPage : ::testing::Test {
    zeltest::RecordingHost host;
    zeltest::LogRecorder log;
    UnitsPageModel page{host};
    void SetUp() override { page.PopulateUCProperties(); }
    void Type(const std::string& text) { page.SetInValueText(text); }
};
}  // namespace

TEST_F(UnitsPage, StartsOnLengthWithAnEmptyFromList) {
    EXPECT_EQ(page.properties().size(), 17u);
    EXPECT_EQ(page.propertyIndex(), 0);
    EXPECT_EQ(page.units(1).items.size(), 9u);
    EXPECT_EQ(page.units(1).text, "Feet");
    EXPECT_EQ(page.units(1).listIndex, 1);
    EXPECT_EQ(page.units(0).text, "Inches");
    EXPECT_TRUE(page.units(0).items.empty());
    EXPECT_EQ(page.inValue(), "");
    EXPECT_EQ(page.outValue(), "");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(log.entries.empty());
    // Its list is empty until it is opened, but the unit it shows is one of the property's: the focus may leave.
    EXPECT_TRUE(page.CanLeaveUnitCombo(0));
}

TEST_F(UnitsPage, ConvertsAtEveryKeystroke) {
    struct Step {
        const char* typed;
        const char* shown;
    };
    const Step steps[] = {
        {"1", "0.083333"},   {"12", "0.999996"}, {"12.", "0.999996"}, {"", ""}, {"   ", ""}, {"-", ""},
        {"-5", "-0.416665"}, {".", ""},          {".5", "0.0416665"},
    };
    for (const auto& s : steps) {
        Type(s.typed);
        EXPECT_EQ(page.outValue(), s.shown) << '"' << s.typed << '"';
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(UnitsPage, RefusesAnInvalidValueAndKeepsThePreviousResult) {
    Type("1");
    Type("1a");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], std::make_pair(std::string("Enter valid numeric value."), std::string()));
    EXPECT_EQ(host.focus, std::vector<std::string>{"txtUCInValue"});
    EXPECT_EQ(page.inValue(), "1a");
    EXPECT_EQ(page.outValue(), "0.083333");
}

TEST_F(UnitsPage, TemperatureUsesTheTargetScalesRounding) {
    page.SelectProperty(UConCalcs::kTemperature);
    EXPECT_EQ(page.units(0).text, "\u00b0F");
    EXPECT_EQ(page.units(1).text, "\u00b0C");
    Type("100");
    EXPECT_EQ(page.outValue(), "37.7778");
    page.OpenUnitList(0);
    page.SelectUnit(0, 1);
    page.SelectUnit(1, 0);
    Type("37.123");
    EXPECT_EQ(page.outValue(), "98.82");
}

TEST_F(UnitsPage, ChoosingAPropertyConvertsTheTypedValueAtOnce) {
    Type("2.5");
    page.SelectProperty(5);  // Pressure: dynes/sq cm to Bars
    EXPECT_EQ(page.units(0).text, "dynes/sq cm");
    EXPECT_EQ(page.units(1).text, "Bars");
    EXPECT_EQ(page.outValue(), zel::GeneralText(2.5 * 1e-6));
    // On the way the old from unit "Inches" meets the Pressure table: a factor of 0, logged, then replaced.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"UConCalcs : GetPressureUnitsConvFac "});
}

TEST_F(UnitsPage, OpeningTheFromListResetsBothUnits) {
    page.OpenUnitList(0);
    page.SelectUnit(1, 7);  // Meters
    Type("2");
    EXPECT_EQ(page.outValue(), "0.0508");
    page.OpenUnitList(0);
    EXPECT_EQ(page.units(0).items.size(), 9u);
    EXPECT_EQ(page.units(0).text, "Inches");
    EXPECT_EQ(page.units(1).text, "Feet");
    EXPECT_EQ(page.outValue(), "0.166666");
    page.OpenUnitList(1);  // opening the to list changes nothing
    EXPECT_EQ(page.units(1).text, "Feet");
}

TEST_F(UnitsPage, LeavingAComboNeedsATextFromItsOwnList) {
    page.TypeUnitText(1, "feet");
    EXPECT_TRUE(page.CanLeaveUnitCombo(1));
    page.TypeUnitText(1, "ft");
    EXPECT_FALSE(page.CanLeaveUnitCombo(1));
    page.OpenUnitList(0);
    EXPECT_TRUE(page.CanLeaveUnitCombo(0));
    page.UnitComboLostFocus(0);
    EXPECT_TRUE(host.focus.empty());
    page.UnitComboLostFocus(1);
    EXPECT_EQ(host.focus, std::vector<std::string>{"SSTab1"});
}

TEST_F(UnitsPage, ARefusedUnitSaysWhyTheFocusStays) {
    EXPECT_EQ(page.UnitRefusal(1), "");
    const std::string way = ". Choose a unit from the list, or press Escape to take back the text.";
    page.TypeUnitText(1, "ft");
    EXPECT_EQ(page.UnitRefusal(1), "'ft' is not in the list of Length units" + way);
    page.TypeUnitText(1, " ");
    EXPECT_EQ(page.UnitRefusal(1), "Enter a unit of Length" + way);
    page.SetMoreUnits(true);  // the names it takes, with the engine's safe suggestion
    page.TypeUnitText(1, "fet");
    EXPECT_EQ(page.UnitRefusal(1).rfind("'fet' is not a unit of ", 0), 0u) << page.UnitRefusal(1);
    page.TypeUnitText(1, "ft");
    EXPECT_EQ(page.UnitRefusal(1), "");
}

TEST_F(UnitsPage, NoResultStandsBesideATypedNameThatIsNoUnit) {
    page.SetInValueText("12");
    ASSERT_EQ(page.outValue(), "0.999996");
    page.TypeUnitText(1, "Fee");  // on the way to "Feet": not a unit yet
    EXPECT_EQ(page.outValue(), "");
    page.TypeUnitText(1, "feet");  // a unit again: still nothing converts until one is chosen
    EXPECT_EQ(page.outValue(), "");
    page.SelectUnit(1, 1);
    EXPECT_EQ(page.outValue(), "0.999996");
    page.TypeUnitText(0, "in");  // an alias is not an entry of the list
    EXPECT_EQ(page.outValue(), "");
}

TEST_F(UnitsPage, ATypedUnitNeverHoldsTheFocusForGood) {
    // A stale from list (another property's units) does not refuse the new property's unit.
    page.OpenUnitList(0);
    page.SelectProperty(5);  // Pressure
    EXPECT_TRUE(page.CanLeaveUnitCombo(0)) << page.units(0).text;
    // Escape takes a refused text back to the unit last chosen, and the focus may leave again.
    page.TypeUnitText(1, "ft");
    EXPECT_FALSE(page.CanLeaveUnitCombo(1));
    const std::string shown = page.outValue();
    page.RevertUnitText(1);
    EXPECT_TRUE(page.CanLeaveUnitCombo(1));
    EXPECT_EQ(page.units(1).text, page.units(1).items.at(static_cast<std::size_t>(page.units(1).listIndex)));
    EXPECT_EQ(page.outValue(), shown);
}

TEST_F(UnitsPage, ShowsLargeResultsWrittenOutAndUsesTheLocaleSeparator) {
    page.OpenUnitList(0);
    page.SelectUnit(0, 7);
    page.SelectUnit(1, 4);  // Meters to Microns
    Type("2.5");
    EXPECT_EQ(page.outValue(), "2500000");

    zeltest::RecordingHost h;
    UnitsPageModel comma(h, ',');
    comma.PopulateUCProperties();
    comma.SetInValueText("1,5");
    EXPECT_EQ(comma.outValue(), "0,1249995");
    comma.SetInValueText(",");
    EXPECT_EQ(comma.outValue(), "");
    EXPECT_TRUE(h.messages.empty());
}

TEST_F(UnitsPage, AnUnknownTypedUnitGivesZeroAndALogLine) {
    page.TypeUnitText(1, "parsecs");
    Type("3");
    EXPECT_EQ(page.outValue(), "0");
    EXPECT_EQ(log.texts(), std::vector<std::string>{"UConCalcs : GetLengthUnitsConvFac "});
}

TEST_F(UnitsPage, AnOverflowIsLoggedAndLeavesTheResultAsItWas) {
    page.OpenUnitList(0);
    page.SelectUnit(1, 4);  // Inches to Microns: a factor of 25400
    Type("1");
    EXPECT_EQ(page.outValue(), "25400");
    Type("1e305");
    EXPECT_EQ(page.outValue(), "25400");
    EXPECT_EQ(log.texts(), std::vector<std::string>{"UConGUI : GetUCFinalValue "});
}

TEST(IsExists, ComparesWholeEntriesWithoutCase) {
    zel::ComboBox list;
    EXPECT_FALSE(zel::IsExists(list, "feet"));  // an empty list
    list.items = {"Inches", "Feet"};
    EXPECT_TRUE(zel::IsExists(list, "feet"));
    EXPECT_TRUE(zel::IsExists(list, "FEET"));
    EXPECT_FALSE(zel::IsExists(list, " Feet"));
    EXPECT_FALSE(zel::IsExists(list, "Fee"));
}

TEST_F(UnitsPage, MoreUnitsAddsQuantitiesAndUnitsAndKeepsThePropertyAndValue) {
    const std::vector<std::string> partProperties = page.properties();
    page.SelectProperty(5);  // Pressure
    page.OpenUnitList(0);
    const std::vector<std::string> partUnits = page.units(1).items;
    Type("100");

    page.SetMoreUnits(true);
    EXPECT_EQ(page.properties().size(), 20u);
    EXPECT_EQ(page.properties()[17], "Mass Flow");
    EXPECT_EQ(page.propertyIndex(), 5);
    EXPECT_EQ(page.inValue(), "100");
    const auto& units = page.units(1).items;
    ASSERT_GT(units.size(), partUnits.size());
    EXPECT_TRUE(std::equal(partUnits.begin(), partUnits.end(), units.begin()));  // the page's own units first
    const int kpa = static_cast<int>(std::find(units.begin(), units.end(), "kPa") - units.begin());
    ASSERT_LT(kpa, static_cast<int>(units.size()));
    page.OpenUnitList(0);
    page.SelectUnit(0, kpa);
    page.SelectUnit(1, 6);  // lb[force]/sq in.
    EXPECT_EQ(page.outValue(), "14.5037737730209");  // by the definitions: kPa is no entry of the page's table
    page.SelectProperty(18);                 // Velocity: units of its own
    EXPECT_EQ(page.units(1).text, "km/h");
    EXPECT_EQ(page.outValue(), "360");       // 100 m/s

    // Off again: the page's lists exactly, a property it lacks back to the first.
    page.SetMoreUnits(false);
    EXPECT_EQ(page.properties(), partProperties);
    EXPECT_EQ(page.propertyIndex(), 0);
    page.SelectProperty(5);
    EXPECT_EQ(page.units(1).items, partUnits);
    EXPECT_EQ(page.outValue(), "0.0001");  // 100 dynes/sq cm in Bars, as ever
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(UnitsPage, WithMoreUnitsATypedSymbolStandsForItsEntry) {
    page.SelectProperty(5);
    Type("1");
    page.TypeUnitText(1, "kpag");
    EXPECT_FALSE(page.CanLeaveUnitCombo(1));  // off: not one of the page's units, and no result beside it
    EXPECT_EQ(page.outValue(), "");

    page.SetMoreUnits(true);
    page.OpenUnitList(0);
    page.SelectUnit(0, 6);  // lb[force]/sq in.
    page.TypeUnitText(1, "kPa g");
    EXPECT_TRUE(page.CanLeaveUnitCombo(1));
    page.UnitComboLostFocus(1);
    EXPECT_EQ(page.units(1).text, "kPag");   // the entry it names
    EXPECT_GE(page.units(1).listIndex, 0);
    EXPECT_EQ(page.outValue(), "-94.4302427068316");  // 1 psia is 94.43 kPa below 1 atm, by the definitions
    page.TypeUnitText(0, "psig");
    page.UnitComboLostFocus(0);
    EXPECT_EQ(page.outValue(), "6.89475729316836");  // gauge to gauge: the atmosphere cancels
    page.TypeUnitText(0, "mmHg");
    Type("760");
    EXPECT_EQ(page.outValue(), "1.44354E-05");  // a hair over the atmosphere, not below it
    Type("759");
    EXPECT_EQ(page.outValue(), "-0.133307952015");  // a hair under
    page.TypeUnitText(1, "W/m2");            // a unit of another quantity: no result, and the focus stays
    EXPECT_FALSE(page.CanLeaveUnitCombo(1));
    EXPECT_EQ(page.outValue(), "");
}

// With more units, what no unit can be and what the engine could not compute leave no number; without them the
// page converts as it always has.
TEST_F(UnitsPage, WithMoreUnitsImpossibleOrFailedConversionsShowNothing) {
    page.SelectProperty(6);  // Temperature: Deg F, Deg C, ...
    page.OpenUnitList(0);
    page.SelectUnit(0, 1);
    page.SelectUnit(1, 3);
    Type("-500");
    EXPECT_EQ(page.outValue(), "-226.85");
    page.SetMoreUnits(true);
    page.SelectProperty(6);
    page.OpenUnitList(0);
    page.SelectUnit(0, 1);
    page.SelectUnit(1, 3);
    Type("-500");
    EXPECT_EQ(page.outValue(), "");
    Type("-273.15");
    EXPECT_EQ(page.outValue(), "0");

    zeltest::LogRecorder log;
    page.SelectProperty(11);  // Power
    page.TypeUnitText(0, "MW");
    page.UnitComboLostFocus(0);
    Type("1e306");
    EXPECT_EQ(page.outValue(), "");
    EXPECT_FALSE(log.entries.empty());
    Type("2");
    EXPECT_NE(page.outValue(), "");
    EXPECT_TRUE(host.messages.empty());
}
