// zel steam: the Steam page's figures and messages, and its comparison with IAPWS-IF97.
#include <cmath>
#include <nlohmann/json.hpp>

#include "ZelRun.h"

TEST(ZelSteam, ComputesAsTheSteamPageDoes) {
    Result r = Zel({"steam", "pressure", "14.696"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Saturation Temperature, \u00b0 F = 212.00");
    EXPECT_NE(r.out.find("Enthalpy, btu/lb      180.07"), std::string::npos) << r.out;

    r = Zel({"steam", "superheated", "300", "14.696", "--json"});
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["sentence"], "Saturation Temp = 212.00 \u00b0 F at 14.70 psia");
    ASSERT_EQ(j["rows"].size(), 5u);
    EXPECT_EQ(j["rows"][0]["liquid"], "T > Tsat");
    EXPECT_EQ(j["rows"][0]["caption"], "Enthalpy, btu/lb");

    // Units by forgiving names; a negative gauge value as it is; options after the values.
    r = Zel({"steam", "pressure", "0", "--pressure-unit", "PSIG", "--json"});
    EXPECT_EQ(nlohmann::json::parse(r.out)["sentence"], "Saturation Temperature, \u00b0 F = 212.00");
    r = Zel({"steam", "temperature", "100", "--temperature-unit", "c", "--pressure-unit", "bars a", "--units", "si",
             "--json"});
    j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["sentence"], "Saturation Pressure, Bars a = 1.01");
    EXPECT_EQ(j["rows"][0]["caption"], "Enthalpy, kJ/kg");
    r = Zel({"steam", "pressure", "-0.5", "--pressure-unit", "psig", "--atm", "14"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Zel({"steam", "pressure", "69.04"});  // inside the saturation line's step: still answers
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Saturation Temperature, \u00b0 F = 302.00");
}

TEST(ZelSteam, PageMessagesAndBadUsageAreErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* err;
    };
    const Case cases[] = {
        {{"steam", "pressure", "-14.6", "--pressure-unit", "psig"}, "zel: The pressure specifed is out of range.\n"},
        {{"steam", "temperature", "701"}, "zel: Valid Range: 40.25 \u00b0F - 700 \u00b0F.\n"},
        {{"steam", "superheated", "300", "abc"}, "zel: Enter a valid numeric value.\n"},
        {{"steam", "pressure", "4000"}, "zel: Valid Range: 0.125 psia - 3100 psia.\n"},
        {{"steam", "boiling", "1"}, nullptr},
        {{"steam", "superheated", "300"}, nullptr},
        {{"steam", "pressure", "1", "--pressure-unit", "torr"}, nullptr},
        {{"steam", "pressure", "1", "--units", "imperial"}, nullptr},
        {{"steam", "pressure", "1", "--atm", "14"}, nullptr},
    };
    for (const auto& c : cases) {
        Result r = Zel(c.args);
        ExpectOneLineRefusal(r, c.args[1]);
        if (c.err) {
            EXPECT_EQ(r.err, c.err);
        }
    }
}

// The atmosphere of a gauge unit as the page's box takes it, a number in the unit's absolute unit (bars for "Bars g"),
// or a pressure with its unit converted to that; a number no atmosphere is in that unit is refused.
TEST(ZelSteam, TheAtmosphereAsANumberOrWithItsUnit) {
    auto steam = [](const std::string& unit, const std::string& atm) {
        const Result r = Zel({"steam", "pressure", "1", "--pressure-unit", unit, "--atm", atm});
        EXPECT_EQ(r.status, 0) << unit << " " << atm << ": " << r.err;
        return r.out;
    };
    const std::string bars = steam("Bars g", "1.01325");
    EXPECT_EQ(bars.substr(0, bars.find('\n')), "Saturation Temperature, \u00b0 F = 248.79");
    EXPECT_EQ(steam("Bars g", "1 atm"), bars);
    EXPECT_EQ(steam("barg", "101.325 kPa"), bars);
    EXPECT_EQ(steam("kg/cm2 g", "1 atm"), steam("kg/cm2 g", "1.0332274527998"));
    const Result r = Zel({"steam", "pressure", "1", "--pressure-unit", "Bars g", "--atm", "14.7"});
    ExpectOneLineRefusal(r, "14.7 bar");
    EXPECT_NE(r.err.find("'14.7' is 1470 kPa, not an atmosphere"), std::string::npos) << r.err;
    // A batch over one atmosphere, given either way.
    const std::string lines = "0\n5\n";
    EXPECT_EQ(Zel({"steam", "pressure", "-", "--pressure-unit", "psig", "--atm", "14.2", "--csv"}, lines).out,
              Zel({"steam", "pressure", "-", "--pressure-unit", "psig", "--atm", "97.9055 kPa", "--csv"}, lines).out);
}

TEST(ZelSteam, ReferenceAndCompareAnswerByIf97ForTheSameState) {
    Result r = Zel({"steam", "pressure", "14.696", "--compare", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["rows"].size(), 5u);  // the page's own answer stays as it was
    EXPECT_EQ(j["reference"]["liquid"]["region"], 1);
    EXPECT_EQ(j["reference"]["vapor"]["quality"], 1);
    EXPECT_NEAR(j["reference"]["liquid"]["T_K"].get<double>(), 373.124, 1e-3);
    ASSERT_EQ(j["compare"].size(), 10u);
    for (const auto& row : j["compare"]) {
        if (row["quantity"].get<std::string>().rfind("Enthalpy", 0) == 0) {  // within a few Btu/lb at 1 atm
            EXPECT_LT(std::fabs(row["percent"].get<double>()), 0.1) << row.dump();
        }
    }
    r = Zel({"steam", "superheated", "650", "250", "--reference"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("vapor (region 2)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("speed of sound"), std::string::npos);
    EXPECT_EQ(Zel({"steam", "pressure", "-", "--compare"}, "14.696\n").status, 2);  // one state at a time
}
