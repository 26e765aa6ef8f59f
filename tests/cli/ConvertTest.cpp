// zel convert: the Units page's figures, refusals, trapped errors and overflows, absolute zero.
#include <nlohmann/json.hpp>

#include "ZelRun.h"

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
    EXPECT_EQ(j, nlohmann::json::parse(R"({"property": "Length", "from": "Inches", "to": "Feet", "result": "0.999996",
                                            "value": 12, "result_value": 0.999996})"));
}

// --digits N: N significant digits, the zeros among them printed; the form (plain or exponent) as C's %g picks it.
TEST(ZelConvert, DigitsPrintTheirTrailingZeros) {
    struct Case {
        std::vector<std::string> args;
        const char* out;  // nullptr: refused
    };
    const Case cases[] = {
        {{"1", "bar", "kPa", "--digits", "4"}, "100.0\n"},
        {{"1", "bar", "kPa", "--digits", "3"}, "100\n"},
        {{"1", "bar", "kPa", "--digits", "2"}, "1.0e+02\n"},
        {{"1", "bar", "kPa", "--digits", "1"}, "1e+02\n"},
        {{"1e-7", "m", "m", "--digits", "3"}, "1.00e-07\n"},
        {{"1e21", "m", "m", "--digits", "4"}, "1.000e+21\n"},
        {{"-40", "C", "F", "--digits", "5"}, "-40.000\n"},
        {{"0", "psi", "bar", "--digits", "3"}, "0.00\n"},
        {{"12", "in", "ft", "--digits", "17"}, "1.0000000000000000\n"},
        {{"1", "in", "ft", "--digits", "17"}, "0.083333333333333329\n"},
        {{"1", "in", "ft", "--digits", "0"}, nullptr},
        {{"1", "in", "ft", "--digits", "18"}, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"convert"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = Zel(args);
        if (c.out) {
            EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1] << " digits " << c.args.back() << ": " << r.err;
            EXPECT_EQ(r.status, 0);
        } else {
            ExpectOneLineRefusal(r, "--digits " + c.args.back());
        }
    }
    // The text keeps its zeros, the number is the same.
    const auto j = nlohmann::json::parse(Zel({"convert", "1", "bar", "kPa", "--digits", "4", "--json"}).out);
    EXPECT_EQ(j["result"], "100.0");
    EXPECT_EQ(j["result_value"], 100.0);
}

TEST(ZelConvert, RefusesBadInputWithOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"convert", "", "in", "ft"},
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
        ExpectOneLineRefusal(Zel(args), args.empty() ? "" : args.back());
    }
    Result r = Zel({"convert", "1", "in", "kg"});
    EXPECT_NE(r.err.find("Length"), std::string::npos) << r.err;
}

TEST(Zel, ATrappedErrorIsReportedAndIsNoResult) {
    Result r = Zel({"convert", "1e305", "in", "microns"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("zel: warning: UConGUI : GetUCFinalValue  (error 6)\n", 0), 0u) << r.err;
    r = Zel({"convert", "1e308", "F", "C", "--json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(nlohmann::json::parse(r.out).contains("error")) << r.out;
}

// An overflow through an added unit is an error the engine trapped, in every format and in a batch: never a 0.
TEST(Zel, AnOverflowThroughAnAddedUnitIsNoResult) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"convert", "1e306", "MW", "W"},
             {"convert", "1e306", "MW", "W", "--json"},
             {"convert", "1e306", "MW", "W", "--csv"},
             {"convert", "1e307", "bar", "mbar"},
             {"convert", "1e308", "psig", "kPa"}}) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 1) << args[2] << " " << args[3] << ": " << r.out;
        EXPECT_EQ(r.out.find('0'), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("the engine trapped an error"), std::string::npos) << r.err;
    }
    Result r = Zel({"convert", "-", "MW", "W", "--csv"}, "1e306\n2\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "value,from,to,result,error\n,,,,\"the engine trapped an error, so there is no result\"\n"
                     "2,MW,Watts (Absolute),2000000,\n");
    // The worse of a trapped error and a refused line is the status, whichever comes first.
    for (const std::string& input : {std::string("1e305\nabc\n"), std::string("abc\n1e305\n")})
        EXPECT_EQ(Zel({"convert", "-", "in", "microns"}, input).status, 2) << input;
    EXPECT_EQ(Zel({"convert", "-", "in", "microns"}, "1e305\n1\n").status, 1);
    // An atmosphere out of the double range is no atmosphere.
    r = Zel({"convert", "1", "psig", "kPag", "--atm", "1e308 MPa"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--atm"), std::string::npos) << r.err;
}

// A temperature below absolute zero is refused as a pressure below vacuum is, in every scale and every command that
// takes one; absolute zero itself converts.
TEST(ZelInput, TemperaturesBelowAbsoluteZeroAreRefused) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"convert", "-500", "C", "K"},
             {"convert", "-1", "K", "C"},
             {"convert", "-460", "F", "R"},
             {"convert", "-0.001", "R", "F"},
             {"convert", "-500", "degC", "K", "--exact"},
             {"convert", "-274", "°C", "°K"},
             {"if97", "--p", "1", "--T", "-500", "--T-unit", "C"}}) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << args[1] << " " << args[2] << ": " << r.out;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("below absolute zero"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Zel({"convert", "-459.67", "F", "R"}).out, "0\n");
    EXPECT_EQ(Zel({"convert", "-273.15", "C", "K"}).out, "0\n");
    const Result r = Zel({"convert", "-", "C", "K", "--csv"}, "-500\n20\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("below absolute zero"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("20,°C,°K,293.15,"), std::string::npos) << r.out;
}

// One --atm for convert, steam, if97 and line: a pressure with its unit, or a bare number in the command's pressure
// unit (psig's is psia); each command then measures gauge pressures from the same atmosphere, and refuses alike what
// is no atmosphere.
TEST(ZelAtm, OneTextForEveryCommand) {
    auto args = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    auto json = [](const Result& r) {
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out.empty() ? "{}" : r.out);
    };
    auto full = [](double v) { return nlohmann::json(v).dump(); };  // every digit
    // Each command at a state that shows the atmosphere: convert's 0 psig; steam's 0 psig, the page's saturation at
    // the atmosphere; if97's saturated water at 100 C in psig and in psia; a gas line from 100 psig and from the same
    // inlet in psia.
    const std::vector<std::string> saturated{"if97", "--T", "100", "--T-unit", "C", "--x", "0", "--json", "--p-unit"};
    const std::vector<std::string> gas{"line", "--gas", "--size", "4", "--flow", "5000", "--viscosity", "0.018",
                                       "--length", "10000", "--material", "Commercial Pipe", "--molecular-weight",
                                       "28.96", "--temperature", "60", "--json", "--inlet-pressure"};
    auto convert = [](const std::string& atm) { return Zel({"convert", "0", "psig", "psia", "--exact", "--atm", atm}); };
    auto steam = [](const std::string& atm) {
        return Zel({"steam", "pressure", "0", "--pressure-unit", "psig", "--atm", atm});
    };
    auto if97 = [&](const std::string& atm) { return Zel(args(saturated, {"psig", "--atm", atm})); };
    auto line = [&](const std::string& atm) {
        return Zel(args(gas, {"100", "--pressure-unit", "psig", "--atm", atm}));
    };
    const double saturationPsia = json(Zel(args(saturated, {"psia"})))["p"];

    const std::pair<const char*, double> taken[] = {
        {"14.2", 14.2}, {"14.2 psia", 14.2}, {"0.97atm", 0.97 * 14.695948775513449}, {" 98 kPa ", 98000 / 6894.757293168361},
    };
    for (const auto& [atm, psia] : taken) {
        const Result c = convert(atm);
        EXPECT_NEAR(c.out.empty() ? 0 : std::stod(c.out), psia, 1e-9) << atm;
        EXPECT_EQ(steam(atm).out, Zel({"steam", "pressure", full(psia)}).out) << atm;
        EXPECT_NEAR(saturationPsia - json(if97(atm))["p"].get<double>(), psia, 1e-9) << atm;
        const double absolute = json(Zel(args(gas, {full(100 + psia), "--pressure-unit", "psia"})))["outlet_pressure"];
        EXPECT_NEAR(json(line(atm))["outlet_pressure"].get<double>() + psia, absolute, 1e-9) << atm;
    }
    EXPECT_EQ(steam("14.2").out, steam("14.2 psia").out);

    const std::pair<const char*, const char*> refused[] = {
        {"0", "must be above 0"},          {"-14.2", "must be above 0"}, {"3 psig", "'psig' is a gauge unit"},
        {"abc", "got 'abc'"},              {"nan", "got 'nan'"},         {"14.7 kPa", "not an atmosphere"},
        {"1e308 MPa", "not an atmosphere"},
    };
    for (const auto& [atm, says] : refused)
        for (const Result& r : {convert(atm), steam(atm), if97(atm), line(atm)}) {
            ExpectOneLineRefusal(r, atm);
            EXPECT_EQ(r.err.rfind("zel: --atm ", 0), 0u) << r.err;
            EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        }
    // Where no gauge unit takes it, an atmosphere is refused by every command.
    for (const std::vector<std::string>& refusedHere : std::vector<std::vector<std::string>>{
             {"convert", "1", "psia", "kPa", "--atm", "14.2"},
             {"steam", "pressure", "14.7", "--atm", "14.2"},
             {"if97", "--p", "1", "--T", "300", "--atm", "14.2"},
             {"line", "--size", "2", "--flow", "100", "--density", "62.3", "--viscosity", "1", "--length", "100",
              "--atm", "14.2"}}) {
        const Result r = Zel(refusedHere);
        ExpectOneLineRefusal(r, refusedHere[0]);
        EXPECT_NE(r.err.find("--atm applies to gauge pressure units only"), std::string::npos) << r.err;
    }
}
