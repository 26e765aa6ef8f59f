/*
 * Checks the pressure-drop engine in two ways. Its free functions (velocity, Reynolds number,
 * Colebrook friction factor, line drop and unit conversions) are compared against hand-worked
 * formulas and an independent Colebrook solution. PressureDropPageModel is then driven as a user
 * would, typing into boxes and picking list items, with a recording host that captures messages
 * and focus moves. Every page test starts from Startup, so each list begins on its first item.
 * Expected results are recomputed here from the same functions and compared as the rounded general
 * text the page shows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/TestSupport.h"
#include "engine/numeric/ArithFns.h"
#include "engine/numeric/NumberText.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropPageModel.h"

using namespace PressureDrop;
using Box = PressureDropPageModel::Box;
using List = PressureDropPageModel::List;

// Water at 10000 lb/hr, 62.4 lb/cft and 1 cP in a 2 in bore. Each intermediate is checked against
// its closed form, so a change in any one step fails on its own line.
TEST(PressureDropFunctions, WaterInATwoInchLine) {
    // The recorder gathers anything the engine logs while it is alive; the last check requires
    // that none of these calls logged.
    zeltest::LogRecorder log;
    const double W = 10000, rho = 62.4, mu = 1, d = 2;
    const double v = PipeVelocity(W, rho, d);
    // Velocity is mass flow over density, per second, over the bore's area in square feet. Here
    // pi·4/576 is pi·(2/12)²/4, so v ≈ 10000/62.4/3600/0.02182 ≈ 2.04 ft/s.
    EXPECT_NEAR(v, 10000 / 62.4 / 3600 / (3.141592654 * 4 / 576), 1e-12);
    EXPECT_NEAR(v, 2.04, 0.01);
    const double Re = NRe(W, rho, mu, d);
    // Re is rebuilt from the same velocity with the diameter in feet (2/12), so NRe and
    // PipeVelocity must stay consistent with each other.
    EXPECT_NEAR(Re, (2.0 / 12) * v * rho / 6.71969e-4, 1e-6);
    const double f = FrictionFactor(Re, 0.00015, d);
    // The returned f is checked by putting it back into Colebrook, whose residual must vanish,
    // rather than against a stored figure.
    EXPECT_NEAR(Colebrook(f, Re, 0.00015, d), 0, 1e-8);
    EXPECT_GT(f, 0.015);
    EXPECT_LT(f, 0.035);
    const double dp = SinglePhaseLineDrop(W, rho, mu, d, 0.00015);
    EXPECT_NEAR(dp, f * 100 / (d / 12) * v * v * rho / 9273.6, 1e-12);
    EXPECT_LT(SinglePhaseLineDrop(W, rho, mu, d, 0), dp);  // a smooth pipe drops less
    // A negative roughness gives exactly the zero-roughness drop rather than a failure value.
    EXPECT_EQ(SinglePhaseLineDrop(W, rho, mu, d, -1), SinglePhaseLineDrop(W, rho, mu, d, 0));
    EXPECT_TRUE(log.entries.empty());
}

// Colebrook's equation as published, 1/sqrt(f) = -2 log10(eps / (3.7 D) + 2.51 / (Re sqrt(f))), solved apart from the
// engine (mpmath's root finder, 40 digits): the page's water in 2 in commercial pipe first (Re 31,580). The page's
// ln 10 of 2.302585 is within 1e-7 of it; 3.71 for 3.7 moves these by 8e-5 to 1e-3.
TEST(PressureDropFunctions, ColebrookAgainstAnIndependentSolution) {
    // Each case holds a Reynolds number, a roughness in feet, a bore in inches and the friction
    // factor from the independent solve.
    struct Case {
        double re, roughnessFt, insideInches, f;
    };
    const Case cases[] = {{NRe(10000, 62.4, 1, 2), 0.00015, 2, 0.0255137745082},
                          {1e6, 0.000005, 2, 0.0122799098019},
                          {5e4, 0.01, 6, 0.0494092573941},
                          {2500, 0.00015, 1, 0.0475404782354},
                          {1e8, 0.03, 24, 0.0436900173914}};
    // Pins the first case's Re, so its reference f stays tied to the water case worked above.
    EXPECT_NEAR(cases[0].re, 31579.8185, 1e-3);
    // The bound scales with f, so cases from near the laminar edge to very rough pipe are held to
    // the same relative accuracy. The streamed Re and roughness name the failing case.
    for (const Case& c : cases)
        EXPECT_NEAR(FrictionFactor(c.re, c.roughnessFt, c.insideInches), c.f, 2e-7 * c.f)
            << c.re << " " << c.roughnessFt;
}

TEST(PressureDropFunctions, LaminarTurbulentAndUnsettled) {
    // The laminar branch is 64/Re and applies strictly below 2000.
    EXPECT_DOUBLE_EQ(FrictionFactor(1999, 0.00015, 2), 64 / 1999.0);
    EXPECT_NE(FrictionFactor(2000, 0.00015, 2), 64 / 2000.0);  // 2000 is turbulent
    // Water in a half-inch bore with 0.03 ft roughness: the same inputs the page reports as "Out
    // of range".
    const double Re = NRe(10000, 62.4, 1, 0.5);
    // -1 marks a Colebrook solve that does not settle, and the line drop passes it through as -1
    // rather than producing a number.
    EXPECT_EQ(FrictionFactor(Re, 0.03, 0.5), -1);
    EXPECT_EQ(SinglePhaseLineDrop(10000, 62.4, 1, 0.5, 0.03), -1);
}

TEST(PressureDropFunctions, UnitConversions) {
    // Each conversion writes its result through the reference argument; a case gives the function,
    // the unit index and the multiplier expected for that unit.
    struct Case {
        void (*fn)(double, std::int16_t, double&);
        int unit;
        double factor;
    };
    for (const Case& c : {Case{GetVelocity, 1, 0.3048}, Case{GetPressureDrop, 1, 6.895 / 0.3048},
                          Case{GetPressureDrop, 2, 0.07031 / 0.3048}, Case{GetDensityLbPerCft, 1, 7.4805},
                          Case{GetDensityLbPerCft, 2, 0.062428}, Case{GetDensityLbPerCft, 3, 62.428}}) {
        double out = 0;
        // The input is 2 rather than 1, so a conversion that returned its input or a constant
        // would still fail.
        c.fn(2, static_cast<std::int16_t>(c.unit), out);
        EXPECT_NEAR(out, 2 * c.factor, 1e-12) << c.unit;
    }
    // Flow unit index to lb/hr multiplier for 10 units at 62.4 lb/cft. From index 2 on, the
    // factors include the density, so those units convert volume to mass.
    const std::pair<int, double> flows[] = {{0, 1},
                                            {1, 2.2046},
                                            {2, 60 * 62.4},
                                            {3, 60 * 60 * 62.4},
                                            {4, 0.58858 * 60 * 62.4},
                                            {5, 2.1189 * 60 * 62.4},
                                            {9, 0.093576 * 60 * 62.4}};
    for (auto [unit, factor] : flows) {
        double W = 0;
        GetFlowlbPerhr(10, 62.4, static_cast<std::int16_t>(unit), W);
        EXPECT_NEAR(W, 10 * factor, 1e-9) << unit;
    }
    // Viscosity unit index to centipoise for a value of 1. Units 5, 6 and 10 include the density,
    // and 6 and 10 share one factor.
    const std::pair<int, double> viscosities[] = {{0, 1},
                                                  {1, 1488},
                                                  {4, 0.2778},
                                                  {5, 0.03875 * 62.4 * 0.4134},
                                                  {6, 3.875 * 62.4 * 0.4134},
                                                  {10, 3.875 * 62.4 * 0.4134}};
    for (auto [unit, factor] : viscosities) {
        double mu = 0;
        GetViscosityCP(1, 62.4, static_cast<std::int16_t>(unit), mu);
        EXPECT_NEAR(mu, factor, 1e-9) << unit;
    }
    // An unhandled flow unit (10) and velocity unit (2) leave the out parameter as it was, so a
    // caller must initialise it beforehand.
    double untouched = 0;
    GetFlowlbPerhr(10, 62.4, 10, untouched);
    GetVelocity(1, 2, untouched);
    EXPECT_EQ(untouched, 0);
}

namespace {
// A page wired to a recording host and started as at load, with helpers that type the water case
// and read the four result captions.
struct PressureDropPage : ::testing::Test {
    zeltest::RecordingHost host;
    zeltest::LogRecorder log;
    PressureDropPageModel page{host};
    void SetUp() override { page.Startup(); }
    // The diameter text is a parameter so a test can vary the bore while keeping the other three
    // water inputs.
    void Water(const char* id = "2") {
        page.Type(Box::PipeId, id);
        page.Type(Box::Flow, "10000");
        page.Type(Box::Density, "62.4");
        page.Type(Box::Viscosity, "1");
    }
    // Ordered as velocity, pressure drop, Reynolds number and friction factor; an array of empty
    // strings means nothing is shown.
    std::array<std::string, 4> Results() {
        return {page.lblVelocityVal(), page.lblPressDropValue(), page.lblReNoVal(), page.lblFricFacVal()};
    }
};
}  // namespace

TEST_F(PressureDropPage, StartsOnTheFirstItemsWithNothingShown) {
    EXPECT_EQ(page.list(List::PipeId).text, "inches");
    EXPECT_EQ(page.list(List::Flow).text, "lb/hr");
    EXPECT_EQ(page.list(List::Density).text, "lb/cft");
    EXPECT_EQ(page.list(List::Viscosity).text, "Centipoises");
    EXPECT_EQ(page.list(List::Material).text, "Drawn Tubing");
    EXPECT_EQ(page.list(List::Velocity).text, "ft/s");
    EXPECT_EQ(page.list(List::PressureDrop).text, "psi/100 ft");
    EXPECT_EQ(page.list(List::Flow).items.size(), 10u);
    EXPECT_EQ(page.list(List::Viscosity).items.size(), 11u);
    EXPECT_TRUE(page.lblRoughnessVal().visible);
    EXPECT_EQ(page.lblRoughnessVal().caption, "5E-06");  // 0.000005 as general number text
    // The roughness box already holds the material's value but stays hidden until the user-defined
    // material is chosen.
    EXPECT_FALSE(page.box(Box::Roughness).visible);
    EXPECT_EQ(page.box(Box::Roughness).text, "5E-06");
    EXPECT_EQ(Results(), (std::array<std::string, 4>{}));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(log.entries.empty());
}

// Each result appears once its own inputs are present. Velocity needs diameter, flow and density;
// the rest also need a viscosity.
TEST_F(PressureDropPage, ResultsAppearWithTheViscositysFirstDigitAndRoundByMagnitude) {
    page.Type(Box::PipeId, "2");
    page.Type(Box::Flow, "10000");
    page.Type(Box::Density, "62.4");
    EXPECT_FALSE(page.lblVelocityVal().empty());
    EXPECT_TRUE(page.lblReNoVal().empty());  // viscosity empty: the velocity alone
    page.Type(Box::Viscosity, "1");
    EXPECT_TRUE(host.messages.empty());
    const double v = PipeVelocity(10000, 62.4, 2), Re = NRe(10000, 62.4, 1, 2);
    const double dp = SinglePhaseLineDrop(10000, 62.4, 1, 2, 0.000005), f = FrictionFactor(Re, 0.000005, 2);
    // The decimals depend on the value's size: here 3 for velocity, 4 for drop and friction factor
    // and 0 for Re, while the converted drop further on gets 3.
    EXPECT_EQ(page.lblVelocityVal(), zel::GeneralText(ArithFns::Round(v, 3)));
    EXPECT_EQ(page.lblPressDropValue(), zel::GeneralText(ArithFns::Round(dp, 4)));
    EXPECT_EQ(page.lblReNoVal(), zel::GeneralText(ArithFns::Round(Re, 0)));
    EXPECT_EQ(page.lblFricFacVal(), zel::GeneralText(ArithFns::Round(f, 4)));
    const auto inches = Results();
    // Item 1 of the diameter list is millimetres, and 50.8 mm is 2 × 25.4. The four results must
    // match the inch case's text exactly.
    page.Select(List::PipeId, 1);
    page.Type(Box::PipeId, "50.8");  // the same pipe in millimeters
    EXPECT_EQ(Results(), inches);
}

TEST_F(PressureDropPage, OutputUnitsAndPresentationLimits) {
    Water();
    page.Select(List::Material, 1);  // Commercial Pipe
    const double dp = SinglePhaseLineDrop(10000, 62.4, 1, 2, 0.00015);
    page.Select(List::PressureDrop, 1);
    // The drop-unit factors are the ones GetPressureDrop was tested with above, applied to psi/100
    // ft.
    EXPECT_EQ(page.lblPressDropValue(), zel::GeneralText(ArithFns::Round(dp * 6.895 / 0.3048, 3)));
    page.Select(List::PressureDrop, 2);
    EXPECT_EQ(page.lblPressDropValue(), zel::GeneralText(ArithFns::Round(dp * 0.07031 / 0.3048, 4)));
    page.Select(List::Velocity, 1);
    EXPECT_EQ(page.lblVelocityVal(), zel::GeneralText(ArithFns::Round(PipeVelocity(10000, 62.4, 2) * 0.3048, 4)));

    page.Select(List::PressureDrop, 0);
    // Twenty times the flow in half the bore pushes the drop past what the page will show, so only
    // the drop reads "Too high...". Re is still shown.
    page.Type(Box::Flow, "200000");
    page.Type(Box::PipeId, "1");
    EXPECT_EQ(page.lblPressDropValue(), "Too high...");
    EXPECT_FALSE(page.lblReNoVal().empty());

    page.Type(Box::Flow, "10000");
    page.Type(Box::PipeId, "0.5");
    page.Select(List::Material, 7);  // Riveted Steel, 0.03 ft: Colebrook does not settle
    // Only the figures that need a friction factor become "Out of range"; velocity and Re need no
    // Colebrook solve and stay shown.
    EXPECT_EQ(page.lblPressDropValue(), "Out of range");
    EXPECT_EQ(page.lblFricFacVal(), "Out of range");
    EXPECT_FALSE(page.lblVelocityVal().empty());
    EXPECT_FALSE(page.lblReNoVal().empty());

    page.Type(Box::PipeId, "2");
    page.Type(Box::Flow, "1000");
    // Flow 1000 with viscosity 5 puts Re under 2000, so the friction factor shown is the laminar
    // 64/Re.
    page.Type(Box::Viscosity, "5");
    const double Re = NRe(1000, 62.4, 5, 2);
    ASSERT_LT(Re, 2000);
    EXPECT_EQ(page.lblFricFacVal(), zel::GeneralText(ArithFns::Round(64 / Re, 4)));
    EXPECT_EQ(page.lblReNoVal(), zel::GeneralText(ArithFns::Round(Re, 0)));
}

TEST_F(PressureDropPage, BoxMessagesAndQuietEnds) {
    // Bad text raises a message and moves focus to that box's control name, but the text stays in
    // place. The flow box asks for a numeric value, the diameter box for a positive one.
    page.Type(Box::Flow, "x");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first, "Enter a valid numeric value.");
    EXPECT_EQ(host.focus.back(), "txtFlow");
    EXPECT_EQ(page.box(Box::Flow).text, "x");
    page.Type(Box::PipeId, "x");
    EXPECT_EQ(host.messages.back().first, "Enter a valid positive value.");
    EXPECT_EQ(host.focus.back(), "Text11(0)");
    page.Type(Box::Flow, "-");
    EXPECT_EQ(host.messages.size(), 3u);  // a lone minus is not valid either

    // An empty diameter box raises no message of its own. The pass started by typing in another
    // box reports it, with different wording.
    host.Clear();
    page.Type(Box::PipeId, "");
    page.Type(Box::Flow, "10000");
    page.Type(Box::Density, "62.4");  // the diameter box is empty: the pass asks for it
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first, "Enter valid positive value.");
    EXPECT_EQ(host.focus, std::vector<std::string>{"Text11(0)"});

    host.Clear();
    // A lone "." in the diameter ends the pass with no message and no results.
    page.Type(Box::PipeId, ".");
    page.Type(Box::Viscosity, "1");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Results(), (std::array<std::string, 4>{}));
    page.Type(Box::PipeId, "2");
    EXPECT_FALSE(page.lblFricFacVal().empty());
    // Zero and negative flow clear the results without a message.
    for (const char* flow : {"0", "-5"}) {
        page.Type(Box::Flow, flow);
        EXPECT_EQ(Results(), (std::array<std::string, 4>{})) << flow;
    }
    page.Type(Box::Flow, "10000");
    page.Type(Box::Density, "   ");  // emptying a box empties the results
    EXPECT_EQ(Results(), (std::array<std::string, 4>{}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PressureDropPage, MaterialsAndUserDefinedRoughness) {
    Water();
    // Item 1 is commercial pipe at 0.00015 ft. Item 8 swaps the roughness caption for an editable
    // box seeded with the last material's value.
    page.Select(List::Material, 1);
    EXPECT_EQ(page.lblRoughnessVal().caption, "0.00015");
    page.Select(List::Material, 8);
    EXPECT_TRUE(page.box(Box::Roughness).visible);
    EXPECT_FALSE(page.lblRoughnessVal().visible);
    EXPECT_EQ(page.box(Box::Roughness).text, "0.00015");
    // Leaving the material list goes to the roughness box only while that box is shown; otherwise
    // focus moves on to the velocity units.
    page.MaterialLostFocus();
    EXPECT_EQ(host.focus.back(), "txtRoughnessVal");
    page.Type(Box::Roughness, "0.01");
    const std::string concrete = page.lblFricFacVal();
    page.Type(Box::Roughness, "abc");  // no message; the pass ends quietly
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(page.lblPressDropValue().empty());
    EXPECT_FALSE(page.lblVelocityVal().empty());
    page.RoughnessLostFocus();
    EXPECT_EQ(host.focus.back(), "cmbVelocityUnits");
    // Item 6's roughness is 0.01 ft, the value typed earlier, so the friction factor returns to
    // what the typed roughness gave.
    page.Select(List::Material, 6);
    EXPECT_EQ(page.lblRoughnessVal().caption, "0.01");
    EXPECT_EQ(page.lblFricFacVal(), concrete);
    page.MaterialLostFocus();
    EXPECT_EQ(host.focus.back(), "cmbVelocityUnits");
    page.PressureDropUnitsLostFocus();
    EXPECT_EQ(host.focus.back(), "SSTab1");
}

TEST_F(PressureDropPage, UnitChangesReadTheSameNumberInTheNewUnit) {
    Water();
    // The typed 10000 stays and is re-read in the new unit: 10000 kg/hr is 22046 lb/hr.
    page.Select(List::Flow, 1);  // 10000 kg/hr
    const double Re = NRe(10000 * 2.2046, 62.4, 1, 2);
    EXPECT_EQ(page.lblReNoVal(), zel::GeneralText(ArithFns::Round(Re, 0)));
    page.Select(List::Viscosity, 5);  // 1 centistoke is just under 1 centipoise at 62.4 lb/cft
    // 0.03875·62.4·0.4134 ≈ 0.9996, the unit-5 factor checked in UnitConversions.
    const double mu = 0.03875 * 62.4 * 0.4134;
    EXPECT_LT(mu, 1);
    EXPECT_EQ(page.lblReNoVal(), zel::GeneralText(ArithFns::Round(NRe(10000 * 2.2046, 62.4, mu, 2), 0)));
}
