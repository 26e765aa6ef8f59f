// Runs the built zel as a user would and checks its output, errors and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
struct Result {
    int status;
    std::string out, err;
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

Result Zel(const std::vector<std::string>& args) {
    static int counter = 0;
    const std::string errPath =
        ::testing::TempDir() + "zel-cli-err-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    std::string cmd = Quote(ZEL_BINARY);
    for (const auto& a : args) cmd += " " + Quote(a);
    cmd += " 2>" + Quote(errPath);
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream e(errPath);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    std::remove(errPath.c_str());
    return r;
}
}  // namespace

TEST(ZelUnits, ListsPropertiesAndUnits) {
    Result r = Zel({"units"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, 19), "Length\nArea\nVolume\n");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 17);
    r = Zel({"units", "temperature"});
    EXPECT_EQ(r.out, "\u00b0F\n\u00b0C\n\u00b0R\n\u00b0K\n");
    r = Zel({"units", "Flow Rate", "--json"});
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["property"], "Flow Rate");
    EXPECT_EQ(j["units"].size(), 8u);
    EXPECT_EQ(nlohmann::json::parse(Zel({"--json", "units"}).out)["properties"].size(), 17u);
}

TEST(ZelConvert, ConvertsAsTheUnitsPageDoes) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const Case cases[] = {
        {{"convert", "12", "in", "ft"}, "0.999996\n"},
        {{"convert", "-40", "C", "F"}, "-40\n"},
        {{"convert", "--", "-40", "C", "F"}, "-40\n"},
        {{"convert", "100", "F", "C"}, "37.7778\n"},
        {{"convert", " 2.5 ", "Meters", "microns"}, "2500000\n"},
        {{"convert", "1", "atm", "bars", "--property", "pressure"}, "1.01325\n"},
        {{"convert", "--property", "Power", "1", "W (ABS)", "j/s"}, "1\n"},
        {{"convert", "3", "m", "ft"}, "9.8424\n"},
        {{"convert", "1e3", "kg", "pound (avoir)"}, "2204.6\n"},
    };
    for (const auto& c : cases) {
        Result r = Zel(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[1];
        EXPECT_EQ(r.err, "");
    }
    Result r = Zel({"convert", "12", "in", "ft", "--json"});
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j,
              nlohmann::json::parse(R"({"property": "Length", "from": "Inches", "to": "Feet", "result": "0.999996"})"));
}

TEST(ZelConvert, RefusesBadInputWithOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"convert", "", "in", "ft"},
        {"convert", "-", "in", "ft"},
        {"convert", ".", "in", "ft"},
        {"convert", "1a", "in", "ft"},
        {"convert", "1", "parsec", "ft"},
        {"convert", "1", "in", "kg"},
        {"convert", "1", "in", "ft", "--property", "Mass"},
        {"convert", "1", "in", "ft", "--property", "Nope"},
        {"convert", "1", "in"},
        {"frobnicate"},
        {},
        {"units", "Colour"},
        {"convert", "1", "in", "ft", "--bogus"},
    };
    for (const auto& args : bad) {
        Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args.back());
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("zel: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    Result r = Zel({"convert", "1", "in", "kg"});
    EXPECT_NE(r.err.find("Length"), std::string::npos) << r.err;
}

TEST(Zel, HelpAndVersion) {
    Result r = Zel({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("1.01"), std::string::npos);
    r = Zel({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("convert"), std::string::npos);
    r = Zel({"convert", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--property"), std::string::npos);
}

TEST(Zel, ReportsATrappedErrorAsAWarning) {
    Result r = Zel({"convert", "1e305", "in", "microns"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "zel: warning: UConGUI : GetUCFinalValue  (error 6)\n");
}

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
        EXPECT_EQ(r.status, 2) << c.args[1];
        EXPECT_EQ(r.out, "");
        if (c.err) {
            EXPECT_EQ(r.err, c.err);
        }
        EXPECT_EQ(r.err.rfind("zel: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(ZelPdrop, ComputesAsThePressureDropPageDoes) {
    Result r = Zel({"pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out,
        "Velocity, ft/s: 2.04\nPressure Drop, psi/100 ft: 0.3914\nReynolds No.: 31580\nFriction Factor: 0.0233\n");
    Result mm = Zel({"pdrop", "--id", "50.8", "--id-unit", "MILLIMETERS", "--flow", "10000", "--density", "62.4",
                     "--viscosity", "1", "--json"});
    auto j = nlohmann::json::parse(mm.out);
    EXPECT_EQ(j["velocity"], "2.04");
    EXPECT_EQ(j["pressure_drop"], "0.3914");
    EXPECT_EQ(j["reynolds"], "31580");
    EXPECT_EQ(j["friction_factor"], "0.0233");
    r = Zel(
        {"pdrop", "--id", "0.5", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--roughness", "0.03"});
    EXPECT_NE(r.out.find("Pressure Drop, psi/100 ft: Out of range"), std::string::npos) << r.out;
    r = Zel({"pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--material",
             "user defined", "--roughness", "0", "--pdrop-unit", "kpa/100 m", "--velocity-unit", "M/S"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Velocity, m/s: "), std::string::npos) << r.out;
}

TEST(ZelPdrop, RefusesBadValuesBeforeThePass) {
    const std::vector<std::string> base = {"pdrop",     "--id", "2",           "--flow", "10000",
                                           "--density", "62.4", "--viscosity", "1"};
    const std::vector<std::vector<std::string>> extras = {
        {"--flow", "-5"},
        {"--flow=-5"},
        {"--id", "0"},
        {"--density", "abc"},
        {"--viscosity", "0"},
        {"--roughness", "-1"},
        {"--material", "User Defined"},
        {"--material", "Concrete", "--roughness", "0.01"},
        {"--material", "Gold"},
        {"--flow-unit", "tons/day"},
        {"--id", "."},
    };
    for (const auto& extra : extras) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << extra[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("zel: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(Zel({"pdrop", "--id", "2"}).status, 2);
}

TEST(ZelCalc, PressesTheKeys) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"calc", "2", "+", "3", "X", "4", "="}, "20\n", ""},
        {{"calc", "2 + 3 * 4 ="}, "20\n", ""},
        {{"calc", "12.5", "x", "2", "="}, "25\n", ""},
        {{"calc", "5 / 0 = + 2 ="}, "7\n", "zel: message:  Division by Zero is not allowed.\n"},
        {{"calc", "123456789012345"}, "12345678901234\n", "zel: beep\n"},
        {{"calc", "2", "x^y", "10", "="}, "1024\n", ""},
        {{"calc", "-", "5", "="}, "-5\n", ""},
    };
    for (const auto& c : cases) {
        Result r = Zel(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out) << c.args[1];
        EXPECT_EQ(r.err, c.err);
    }
    Result r = Zel({"calc", "400 10^x", "--json"});
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json::parse(R"({"display": "400", "messages": ["Enter value upto 308."], "beeps": 0})"));
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"calc", "2", "plus", "3"}, {"calc"}, {"calc", "-5"}}) {
        r = Zel(bad);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("zel: ", 0), 0u) << r.err;
    }
}
