// Runs the built zel as a user would and checks its output, errors and exit status.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
// One finished run of zel: its exit status, or -1 when it did not exit normally, along with
// everything it wrote to stdout and stderr.
struct Result {
    int status;
    std::string out, err;
};

// Wraps s in single quotes for the shell, and for each quote inside it closes the quote, writes an
// escaped quote and reopens. Every argument then reaches zel as one word, with its spaces and
// control bytes kept. Example: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs zel with `args`, `input` on its standard input (an empty file when none is given); `output` redirects its
// standard output in the shell's words (">/dev/full", ">&-") instead of reading it.
Result Zel(const std::vector<std::string>& args, const std::string& input = "", const std::string& output = "") {
    // The process id and a counter kept across calls give each run its own pair of temporary
    // files, even when several test processes run at once.
    static int counter = 0;
    const std::string base =
        ::testing::TempDir() + "zel-cli-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    const std::string errPath = base + ".err", inPath = base + ".in";
    // The input file is written even when empty, so zel reads it and never the test runner's own
    // stdin.
    std::ofstream(inPath) << input;
    std::string cmd = Quote(ZEL_BINARY);
    for (const auto& a : args) cmd += " " + Quote(a);
    // stderr goes to a file because popen captures only stdout. Any output redirection comes last,
    // so it overrides the pipe, and r.out then stays empty.
    cmd += " <" + Quote(inPath) + " 2>" + Quote(errPath) + (output.empty() ? "" : " " + output);
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    // pclose waits for zel to end and returns its wait status, which is decoded below.
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream e(errPath);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    // Both files are removed after every run, so the many runs below leave nothing in the
    // temporary folder.
    std::remove(errPath.c_str());
    std::remove(inPath.c_str());
    return r;
}
}  // namespace

TEST(ZelUnits, ListsPropertiesAndUnits) {
    Result r = Zel({"units"});
    EXPECT_EQ(r.status, 0);
    // Property names print one per line in the page's order. 17 line ends mean 17 properties, the
    // same count the JSON listing reports below.
    EXPECT_EQ(r.out.substr(0, 19), "Length\nArea\nVolume\n");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 17);
    r = Zel({"units", "temperature"});
    // Each temperature unit prints with its other accepted spellings in parentheses, and the
    // property name matches in lowercase.
    EXPECT_EQ(r.out, "\u00b0F  (F, degF)\n\u00b0C  (C, degC)\n\u00b0R  (R, degR)\n\u00b0K  (K, degK)\n");
    r = Zel({"units", "Flow Rate", "--json"});
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["property"], "Flow Rate");
    EXPECT_EQ(j["units"].size(), 8u);
    // A global option is accepted before the command as well as after it.
    EXPECT_EQ(nlohmann::json::parse(Zel({"--json", "units"}).out)["properties"].size(), 17u);
}

TEST(ZelConvert, ConvertsAsTheUnitsPageDoes) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // 12 in gives 0.999996 rather than 1 because the page's own factor is kept. A value starting
    // with a minus sign is taken as a value with or without --, and --property may come before or
    // after the values.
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
    // The JSON carries both the value and the result as text and as numbers. It also carries the
    // full unit names resolved from the abbreviations typed.
    EXPECT_EQ(j, nlohmann::json::parse(R"({"property": "Length", "from": "Inches", "to": "Feet", "result": "0.999996",
                                            "value": 12, "result_value": 0.999996})"));
}

TEST(ZelConvert, RefusesBadInputWithOneLineAndStatusTwo) {
    // Each must fail before any output. The cases are an empty, lone-dot or trailing-letter value,
    // an unknown unit, and units of two properties. They also cover a --property that fits neither
    // unit or names none, a missing unit, an unknown or missing command, and an unknown property
    // or option.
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
        Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args.back());
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("zel: ", 0), 0u) << r.err;
        // Exactly one line end: a message spread over several lines would count more.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    Result r = Zel({"convert", "1", "in", "kg"});
    // The mismatch message names Length, the property of in, the unit given first.
    EXPECT_NE(r.err.find("Length"), std::string::npos) << r.err;
}

TEST(Zel, HelpAndVersion) {
    Result r = Zel({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("1.01"), std::string::npos);
    r = Zel({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("convert"), std::string::npos);
    // A command's help is its own text and lists that command's options, such as --property.
    r = Zel({"convert", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--property"), std::string::npos);
}

TEST(Zel, ATrappedErrorIsReportedAndIsNoResult) {
    Result r = Zel({"convert", "1e305", "in", "microns"});
    // Status 1, not 2: the input was valid, but the engine trapped an error while converting, and
    // no figure reaches stdout. 1e305 in, at 25400 microns per inch, is past the largest double.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Only the start of stderr is fixed: the engine's own warning text after zel: warning:. More
    // lines may follow it.
    EXPECT_EQ(r.err.rfind("zel: warning: UConGUI : GetUCFinalValue  (error 6)\n", 0), 0u) << r.err;
    r = Zel({"convert", "1e308", "F", "C", "--json"});
    EXPECT_EQ(r.status, 1);
    // In JSON a trapped error is still status 1, with an error key on stdout in place of a result.
    EXPECT_TRUE(nlohmann::json::parse(r.out).contains("error")) << r.out;
}

// An overflow through an added unit is an error the engine trapped, in every format and in a batch: never a 0.
TEST(Zel, AnOverflowThroughAnAddedUnitIsNoResult) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"convert", "1e306", "MW", "W"},
             {"convert", "1e306", "MW", "W", "--json"},
             {"convert", "1e306", "MW", "W", "--csv"},
             {"convert", "1e307", "bar", "mbar"},
             {"convert", "1e306", "kPag", "psia"}}) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 1) << args[2] << " " << args[3] << ": " << r.out;
        // No 0 may appear anywhere on stdout, so a result zeroed by the overflow cannot pass
        // unseen in any format. For example, 1e306 MW is 1e312 W, past the largest double.
        EXPECT_EQ(r.out.find('0'), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("the engine trapped an error"), std::string::npos) << r.err;
    }
    Result r = Zel({"convert", "-", "MW", "W", "--csv"}, "1e306\n2\n");
    EXPECT_EQ(r.status, 1);
    // The trapped row leaves value, from, to and result empty and quotes its error, which holds a
    // comma. The next line still converts: 2 MW gives 2000000 W.
    EXPECT_EQ(r.out, "value,from,to,result,error\n,,,,\"the engine trapped an error, so there is no result\"\n"
                     "2,MW,Watts (Absolute),2000000,\n");
    // The worse of a trapped error and a refused line is the status, whichever comes first.
    for (const std::string& input : {std::string("1e305\nabc\n"), std::string("abc\n1e305\n")})
        EXPECT_EQ(Zel({"convert", "-", "in", "microns"}, input).status, 2) << input;
    // A trapped error beside a good line keeps the batch at status 1.
    EXPECT_EQ(Zel({"convert", "-", "in", "microns"}, "1e305\n1\n").status, 1);
    // An atmosphere out of the double range is no atmosphere.
    r = Zel({"convert", "1", "psig", "kPag", "--atm", "1e308 MPa"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--atm"), std::string::npos) << r.err;
}

// A temperature below absolute zero is refused as a pressure below vacuum is, in every scale and every command that
// takes one; absolute zero itself converts.
TEST(ZelInput, TemperaturesBelowAbsoluteZeroAreRefused) {
    // Absolute zero is -273.15 °C, 0 K, -459.67 °F and 0 °R, and each case lies below it. The
    // cases cover the plain path, the --exact path, the degree-sign spellings and the if97
    // temperature.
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
    // Absolute zero itself gives exactly 0, so the limit excludes only values below it.
    EXPECT_EQ(Zel({"convert", "-459.67", "F", "R"}).out, "0\n");
    EXPECT_EQ(Zel({"convert", "-273.15", "C", "K"}).out, "0\n");
    // In a CSV batch the refusal goes into that row's error field on stdout, and the next line
    // still converts: 20 °C gives 293.15 °K. The status is 2.
    const Result r = Zel({"convert", "-", "C", "K", "--csv"}, "-500\n20\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("below absolute zero"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("20,°C,°K,293.15,"), std::string::npos) << r.out;
}

TEST(ZelSteam, ComputesAsTheSteamPageDoes) {
    Result r = Zel({"steam", "pressure", "14.696"});
    EXPECT_EQ(r.status, 0) << r.err;
    // 14.696 psia is the default atmosphere, so the first line is water's boiling point at one
    // atmosphere, 212.00 °F.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Saturation Temperature, \u00b0 F = 212.00");
    EXPECT_NE(r.out.find("Enthalpy, btu/lb      180.07"), std::string::npos) << r.out;

    // superheated takes the temperature first and then the pressure. 300 °F is above the 212 °F
    // saturation point, so the liquid column shows T > Tsat instead of a figure.
    r = Zel({"steam", "superheated", "300", "14.696", "--json"});
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["sentence"], "Saturation Temp = 212.00 \u00b0 F at 14.70 psia");
    ASSERT_EQ(j["rows"].size(), 5u);
    EXPECT_EQ(j["rows"][0]["liquid"], "T > Tsat");
    EXPECT_EQ(j["rows"][0]["caption"], "Enthalpy, btu/lb");

    // Units by forgiving names; a negative gauge value as it is; options after the values.
    r = Zel({"steam", "pressure", "0", "--pressure-unit", "PSIG", "--json"});
    // 0 psig over the default 14.696 atmosphere is 14.696 psia, so the answer equals the first
    // case's, and PSIG matches psig whatever its case.
    EXPECT_EQ(nlohmann::json::parse(r.out)["sentence"], "Saturation Temperature, \u00b0 F = 212.00");
    // Lowercase c and bars a choose the page's °C and Bars a items, and --units si switches the
    // rows to SI captions.
    r = Zel({"steam", "temperature", "100", "--temperature-unit", "c", "--pressure-unit", "bars a", "--units", "si",
             "--json"});
    j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["sentence"], "Saturation Pressure, Bars a = 1.01");
    EXPECT_EQ(j["rows"][0]["caption"], "Enthalpy, kJ/kg");
    // -0.5 psig over a 14 psia atmosphere is 13.5 psia, which is inside the page's range, so the
    // negative gauge value is used as given.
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
    // -14.6 psig over 14.696 psia is 0.096 psia, under the 0.125 psia floor. The page's own
    // messages, spelling kept, make up the whole stderr line. The other cases test a bad mode, a
    // missing pressure, a unit outside the list, an unknown unit system, and --atm on an absolute
    // unit.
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
        // nullptr leaves the message text free, and only its form is checked below.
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
    // 50.8 mm is exactly 2 in, so the JSON figures must equal the inch run's. The unit name
    // matches in capitals.
    Result mm = Zel({"pdrop", "--id", "50.8", "--id-unit", "MILLIMETERS", "--flow", "10000", "--density", "62.4",
                     "--viscosity", "1", "--json"});
    auto j = nlohmann::json::parse(mm.out);
    EXPECT_EQ(j["velocity"], "2.04");
    EXPECT_EQ(j["pressure_drop"], "0.3914");
    EXPECT_EQ(j["reynolds"], "31580");
    EXPECT_EQ(j["friction_factor"], "0.0233");
    // A 0.5 in pipe with 0.03 roughness leaves the page's range. The page then prints Out of range
    // in place of the drop instead of failing.
    r = Zel(
        {"pdrop", "--id", "0.5", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--roughness", "0.03"});
    EXPECT_NE(r.out.find("Pressure Drop, psi/100 ft: Out of range"), std::string::npos) << r.out;
    // The user defined material takes an explicit roughness, and 0 is allowed. The velocity
    // caption follows the chosen unit, written here as M/S.
    r = Zel({"pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--material",
             "user defined", "--roughness", "0", "--pdrop-unit", "kpa/100 m", "--velocity-unit", "M/S"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Velocity, m/s: "), std::string::npos) << r.out;
}

TEST(ZelPdrop, RefusesBadValuesBeforeThePass) {
    // Each extra goes after the base, so it either repeats a base option or adds one. Each must be
    // refused before the calculation runs.
    const std::vector<std::string> base = {"pdrop",     "--id", "2",           "--flow", "10000",
                                           "--density", "62.4", "--viscosity", "1"};
    // The cases are a negative flow in both option forms, a zero or dot diameter, text for
    // density, and zero viscosity. They also cover negative roughness, User Defined with no
    // roughness, a listed material given a roughness, and an unknown material or flow unit.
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
    // Leaving out flow, density and viscosity is a usage error too.
    EXPECT_EQ(Zel({"pdrop", "--id", "2"}).status, 2);
}

TEST(ZelCalc, PressesTheKeys) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
        const char* err;
    };
    // Multiplication keys apply in the order pressed, and 5 / 0 leaves 5 on the display, so after
    // the message + 2 = gives 7.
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
    // 10^x of 400 is refused with the page's message, and the display stays at 400. In JSON the
    // messages and beeps are fields of the one object.
    Result r = Zel({"calc", "400 10^x", "--json"});
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json::parse(R"({"display": "400", "messages": ["Enter value upto 308."], "beeps": 0})"));
    // -5 given as one token is refused, unlike - and 5 given as two keys above.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"calc", "2", "plus", "3"}, {"calc"}, {"calc", "-5"}}) {
        r = Zel(bad);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("zel: ", 0), 0u) << r.err;
    }
}

TEST(ZelBatch, EachLineAnswersAsOneCallWould) {
    // Values as a script feeds them, the refused ones included: text, a number beyond the page.
    const std::vector<std::string> values = {"12", "-40", "abc", "1e305", "0.5", " 7 ", "1e-3"};
    // The mix covers a plain value, a negative, text, a value that overflows in to microns, a
    // fraction, padding spaces and exponent form.
    std::string input;
    for (const auto& v : values) input += v + "\n";
    // Every value goes on its own line into one batch run, and each is then run alone for
    // comparison.
    const Result batch = Zel({"convert", "-", "in", "microns"}, input);
    std::istringstream lines(batch.out);
    std::string expectedErr;
    int worst = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << "line " << i + 1;
        const Result one = Zel({"convert", values[i], "in", "microns"});
        // A refused value prints nothing when run alone, so the batch must print an empty line in
        // its place. That keeps output line n answering input line n.
        EXPECT_EQ(line + (one.status == 0 ? "\n" : ""), one.out) << "value '" << values[i] << "'";
        if (one.status != 0) {
            // Each refusal is named on stderr by its input line number, counting from 1.
            EXPECT_EQ(batch.err.find("zel: line " + std::to_string(i + 1) + ": ") != std::string::npos, true)
                << batch.err;
            worst = std::max(worst, one.status);
        }
    }
    EXPECT_FALSE(std::getline(lines, expectedErr));  // no more lines than inputs
    // abc is refused with status 2 and 1e305 is trapped with status 1, so both the worst single
    // status and the batch's own are 2.
    EXPECT_EQ(worst, 2);
    EXPECT_EQ(batch.status, 2);
    // A batch with no refused or trapped line exits 0.
    EXPECT_EQ(Zel({"convert", "-", "in", "ft"}, "12\n24\n").status, 0);
}

TEST(ZelBatch, JsonLinesAndCsvParse) {
    // In JSON a batch prints one object per line. The refused x still gets an object, carrying its
    // line number and error. 14.5 psi comes to about 0.99975 bar.
    Result r = Zel({"convert", "-", "psi", "bar", "--json"}, "14.5\nx\n");
    std::istringstream lines(r.out);
    std::string line;
    std::vector<nlohmann::json> objects;
    while (std::getline(lines, line)) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_NEAR(objects[0]["result_value"].get<double>(), 0.99975, 1e-4);
    EXPECT_EQ(objects[1]["line"], 2);
    EXPECT_TRUE(objects[1].contains("error"));

    // Steam's captions hold commas ("Enthalpy, btu/lb"): quoted, they stay one field.
    r = Zel({"steam", "superheated", "-", "--csv"}, "650 250\n300,14.696\n");
    // Each batch line holds temperature and pressure, split at a space or at a comma.
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream csv(r.out);
    std::string header, row;
    std::getline(csv, header);
    std::getline(csv, row);
    EXPECT_NE(header.find("\"Enthalpy, btu/lb liquid\""), std::string::npos) << header;
    // Splits one line into fields. A quote toggles quoting, two quotes inside quotes add one
    // quote, and only an unquoted comma starts a new field. Example: a,"b,""c" gives a and b,"c.
    auto fields = [](const std::string& text) {  // RFC 4180 reader: quotes group, doubled quotes escape
        std::vector<std::string> out(1);
        bool quoted = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '"' && quoted && i + 1 < text.size() && text[i + 1] == '"')
                out.back() += text[++i];
            else if (text[i] == '"')
                quoted = !quoted;
            else if (text[i] == ',' && !quoted)
                out.emplace_back();
            else
                out.back() += text[i];
        }
        return out;
    };
    // Equal counts show that no comma inside a caption split a field.
    EXPECT_EQ(fields(header).size(), fields(row).size());
    EXPECT_EQ(fields(header)[4], "Enthalpy, btu/lb vapor");
    EXPECT_EQ(fields(row)[0], "650");
    // The last column is the error field, which is empty for an answered row.
    EXPECT_EQ(fields(row).back(), "");  // no error

    // The header names the columns that stand for options, and a quoted material may hold a space.
    // The last row has no id and text for flow, so it is refused.
    r = Zel({"pdrop", "--input", "-", "--density", "62.4", "--viscosity", "1", "--json"},
            "id,flow,material\n2,10000,\n3,20000,\"Commercial Pipe\"\n,abc,\n");
    EXPECT_EQ(r.status, 2);
    std::istringstream pd(r.out);
    ASSERT_TRUE(std::getline(pd, line));
    EXPECT_EQ(nlohmann::json::parse(line)["reynolds"], "31580");
    // The second output line is passed over, and the third is the refused row's error object.
    ASSERT_TRUE(std::getline(pd, line));
    ASSERT_TRUE(std::getline(pd, line));
    EXPECT_TRUE(nlohmann::json::parse(line).contains("error"));
    EXPECT_NE(r.err.find("zel: line 4: "), std::string::npos) << r.err;  // the header is line 1
}

TEST(ZelNames, SymbolsConvertAsTheirUnitsAndNearMissesGetASuggestion) {
    // Every symbol zel lists converts exactly as the unit's full name does.
    int symbols = 0;
    // Each listed symbol converts 3 of itself to its unit's full name. That must print the same as
    // converting 3 of the full name to itself.
    for (const char* property : {"Length", "Volume", "Mass", "Pressure", "Temperature", "Flow Rate",
                                 "Kinematic Viscosity", "Absolute Viscosity", "Energy", "Power"}) {
        const auto j = nlohmann::json::parse(Zel({"units", property, "--json"}).out);
        for (const auto& unit : j["names"]) {
            const std::string name = unit["name"];
            for (const std::string symbol : unit["symbols"]) {
                ++symbols;
                const Result bySymbol = Zel({"convert", "3", symbol, name, "--property", property});
                EXPECT_EQ(bySymbol.status, 0) << symbol << ": " << bySymbol.err;
                EXPECT_EQ(bySymbol.out, Zel({"convert", "3", name, name}).out) << symbol;
            }
        }
    }
    // At least 45 symbols must be seen, so an empty or shrunken listing cannot pass by running the
    // loop too few times.
    EXPECT_GE(symbols, 45);
    EXPECT_EQ(Zel({"convert", "1", "CP", "centipoises"}).out, "1\n");  // case ignored where unambiguous
    // The degree-sign spelling works too: 212 °F gives 100 °C.
    EXPECT_EQ(Zel({"convert", "212", "\u00b0F", "degC"}).out, "100\n");

    struct Miss {
        std::vector<std::string> args;
        std::string err;
    };
    // A near miss earns a suggestion, whether for a unit or a command. A name far from all of them
    // gets the plain message.
    const Miss misses[] = {
        {{"convert", "1", "Milimeters", "ft"},
         "zel: 'Milimeters' is not a unit of any property; did you mean 'Millimeters'?\n"},
        {{"covert", "1", "in", "ft"}, "zel: unknown command 'covert'; did you mean 'convert'? (see 'zel --help')\n"},
        {{"convert", "1", "qwertyuiop", "ft"}, "zel: 'qwertyuiop' is not a unit of any property\n"},
    };
    for (const Miss& m : misses) {
        const Result r = Zel(m.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, m.err);
    }
}

TEST(ZelNames, TheEngineersVocabularyWithExactFactorsBeside) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"convert", "100", "kPa", "psi"}, "14.504\n"},  // by the page's table: 1000 Pa, then Pa -> psi
        {{"convert", "100", "kPa", "psi", "--exact"}, "14.50377377302092\n"},  // the double nearest the true value
        {{"convert", "100", "kPa", "psi", "--digits", "4"}, "14.5\n"},
        {{"convert", "1", "psi", "Pa", "--exact"}, "6894.757293168362\n"},
        {{"convert", "0", "psig", "psia"}, "14.696\n"},
        {{"convert", "0", "psig", "kPa", "--exact", "--atm", "90 kPa"}, "90\n"},
        {{"convert", "1", "barg", "bar", "--exact"}, "2.01325\n"},
        {{"convert", "3600", "kg/h", "kg/s"}, "1\n"},
        {{"convert", "1", "kmol/h", "Nm3/h", "--digits", "6"}, "22.414\n"},
        {{"convert", "12", "in", "ft", "--exact"}, "1\n"},
        {{"convert", "12", "in", "ft"}, "0.999996\n"},  // the page's own figure, unchanged
        {{"convert", "1", "W/(m\u00b2\u00b7K)", "Btu/h-ft2-F", "--digits", "7"}, "0.1761102\n"},
    };
    // Without --exact the figures come from the page's table and its default digits, as with
    // 14.504 psi, and --digits 4 gives 14.5. 0 psig reads 14.696 psia with the default atmosphere,
    // and --atm 90 kPa turns 0 psig into 90 kPa. barg adds 1.01325 bar.
    for (const Case& c : cases) {
        const Result r = Zel(c.args);
        EXPECT_EQ(r.out, c.out) << c.args[2] << " -> " << c.args[3] << ": " << r.err;
        EXPECT_EQ(r.status, 0);
    }
    // -15 psig over 14.696 psia is -0.304 psia, below vacuum. --atm is refused on an absolute unit
    // and without a unit, and a unit of another property names both properties. kw is offered kW,
    // while mw gets no suggestion.
    const Case refused[] = {
        {{"convert", "-15", "psig", "psia"}, "zel: -15 psig is a pressure below vacuum (an absolute pressure under 0)\n"},
        {{"convert", "1", "psia", "kPa", "--atm", "1 atm"},
         "zel: --atm applies to gauge pressure units only (psig, barg, kPag, MPag, kg/cm2g, atmg)\n"},
        {{"convert", "1", "psig", "kPa", "--atm", "14.7"},
         "zel: --atm takes an absolute pressure with its unit, such as \"14.2 psia\" or 0.97atm; got '14.7'\n"},
        {{"convert", "1", "W/m2", "W/m2-K"}, "zel: 'W/m2-K' is a unit of Heat Transfer Coefficient, not of Heat Flux\n"},
        {{"convert", "1", "kw", "hp"}, "zel: 'kw' is not a unit of any property; did you mean 'kW'?\n"},
        {{"convert", "1", "mw", "hp"}, "zel: 'mw' is not a unit of any property\n"},
        {{"convert", "1", "psi", "kg"}, "zel: 'kg' is a unit of Mass, not of Pressure\n"},
    };
    for (const Case& c : refused) {
        const Result r = Zel(c.args);
        EXPECT_EQ(r.err, c.out);
        EXPECT_EQ(r.status, 2);
    }
}

TEST(ZelNames, TheSameNamesChooseThePagesUnitLists) {
    // Each option: a name of the vocabulary and the page's own item it must choose, by the same output.
    struct Case {
        std::vector<std::string> base;
        std::string option, name, item;
    };
    const std::vector<std::string> steamP{"steam", "pressure", "10"};
    const std::vector<std::string> steamT{"steam", "temperature", "300"};
    const std::vector<std::string> pdrop{"pdrop", "--id", "2.067", "--flow", "100", "--density", "62.4",
                                         "--viscosity", "1"};
    const Case cases[] = {
        {steamP, "--pressure-unit", "bar", "Bars a"},       {steamP, "--pressure-unit", "barg", "Bars g"},
        {steamP, "--pressure-unit", "kPa", "kPa a"},        {steamP, "--pressure-unit", "kPag", "kPa g"},
        {steamP, "--pressure-unit", "psi", "psia"},         {steamP, "--pressure-unit", "atm", "atm a"},
        {steamP, "--pressure-unit", "kgf/cm2", "kg/cm2 a"}, {steamP, "--pressure-unit", "kg/cm2g", "kg/cm2 g"},
        {steamT, "--temperature-unit", "degC", "\u00b0 C"}, {steamT, "--temperature-unit", "\u00b0K", "\u00b0 K"},
        {pdrop, "--flow-unit", "gpm", "gal(US)/min"},       {pdrop, "--flow-unit", "m3/h", "m3/hr"},
        {pdrop, "--flow-unit", "lb/h", "lb/hr"},            {pdrop, "--flow-unit", "L/s", "liters/sec"},
        {pdrop, "--flow-unit", "bpd", "bbl(42)/day"},       {pdrop, "--id-unit", "mm", "millimeters"},
        {pdrop, "--density-unit", "kg/m3", "kg/m3"},        {pdrop, "--density-unit", "lb/ft3", "lb/cft"},
        {pdrop, "--density-unit", "g/cc", "gm/cm3"},        {pdrop, "--viscosity-unit", "cP", "Centipoises"},
        {pdrop, "--viscosity-unit", "mPa.s", "Centipoises"}, {pdrop, "--viscosity-unit", "cSt", "Centistokes"},
        {pdrop, "--viscosity-unit", "mm2/s", "Centistokes"}, {pdrop, "--velocity-unit", "m/s", "m/s"},
    };
    // Each case runs the option twice, once with the vocabulary name and once with the page's list
    // item. Equal output shows that the name chose that item.
    for (const Case& c : cases) {
        // Adds the option and the unit after a copy of the case's base arguments.
        auto run = [&](const std::string& unit) {
            std::vector<std::string> args = c.base;
            args.insert(args.end(), {c.option, unit});
            return Zel(args);
        };
        const Result byName = run(c.name), byItem = run(c.item);
        EXPECT_EQ(byName.status, 0) << c.name << ": " << byName.err;
        EXPECT_EQ(byName.out, byItem.out) << c.option << " " << c.name;
    }
    // A unit the list does not offer is named as such; it is never taken as a near one.
    EXPECT_EQ(Zel({"steam", "pressure", "1", "--pressure-unit", "MPa"}).err,
              "zel: 'MPa' is not in the page's pressure unit list; accepted: psia, psig, atm a, atm g, Bars a, Bars g, "
              "kPa a, kPa g, kg/cm2 a, kg/cm2 g\n");
    // MPa is a pressure unit but not on the steam page's list, so it is refused with the list
    // instead of being mapped to a nearby item. Pa.s is likewise outside the pdrop viscosity list.
    EXPECT_EQ(Zel({"pdrop", "--id", "2", "--flow", "1", "--density", "62", "--viscosity", "1", "--viscosity-unit",
                   "Pa.s"})
                  .status,
              2);
}

TEST(ZelIf97, StatesFromEveryPairInTheUnitsAskedFor) {
    // The same state, 10 MPa and 3000 kJ/kg, asked every way: each answer names the same temperature.
    auto json = [](const std::vector<std::string>& args) {
        // Wraps the arguments as if97 … --json and expects status 0. Empty output parses as {}, so
        // a failed run gives null fields instead of a parse exception.
        std::vector<std::string> all{"if97"};
        all.insert(all.end(), args.begin(), args.end());
        all.push_back("--json");
        const Result r = Zel(all);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out.empty() ? "{}" : r.out);
    };
    const auto ph = json({"--p", "10", "--h", "3000"});
    EXPECT_EQ(ph["region"], 2);
    EXPECT_EQ(ph["phase"], "vapour");
    EXPECT_TRUE(ph["x"].is_null());
    const double t = ph["T"];
    // Region 2 is vapour, and the quality x is null outside the two-phase region.
    EXPECT_NEAR(t, 643.486114, 1e-6);
    // dump writes the shortest text that reads back as the same double, so feeding s back starts
    // from exactly the computed value.
    auto full = [](double v) { return nlohmann::json(v).dump(); };  // every digit
    const double s = ph["s"];
    // Each other pair must come back to the same state: p with s, h with s, and p with T in bar
    // and °C. 10 MPa is 100 bar.
    EXPECT_NEAR(json({"--p", "10", "--s", full(s)})["T"].get<double>(), t, 1e-6);
    EXPECT_NEAR(json({"--h", "3000", "--s", full(s)})["p"].get<double>(), 10, 1e-6);
    EXPECT_NEAR(json({"--p", "100", "--p-unit", "bar", "--T", full(t - 273.15), "--T-unit", "C"})["h"].get<double>(),
                3000, 1e-6);
    // 1450.377 psia is about 10 MPa and 1289.77 Btu/lb about 3000 kJ/kg. The °F result must
    // therefore equal the kelvin one × 1.8 − 459.67, within 0.01.
    const auto english = json({"--p", "1450.377", "--p-unit", "psia", "--h", "1289.77", "--h-unit", "Btu/lb",
                               "--T-unit", "F", "--s-unit", "Btu/lb-F"});
    EXPECT_NEAR(english["T"].get<double>(), (t - 273.15) * 1.8 + 32, 0.01);
    EXPECT_EQ(english["units"]["T"], "F");
    // Wet steam: its quality, and no cp.
    const auto wet = json({"--p", "1", "--h", "2000"});
    EXPECT_EQ(wet["phase"], "two-phase");
    // At 1 MPa, 2000 kJ/kg is two-phase, with a quality near 0.614 and no cp.
    EXPECT_NEAR(wet["x"].get<double>(), 0.6142249, 1e-6);
    EXPECT_TRUE(wet["cp"].is_null());
    EXPECT_EQ(json({"--T", "100", "--T-unit", "C", "--x", "1"})["T"], 100.0);  // given values shown as given

    // A batch, CSV: a state a line; a refused line names its line and why.
    const Result batch = Zel({"if97", "--p", "-", "--h", "-", "--csv"}, "1 3000\n150 3000\n10,2500\n");
    // Giving - for both --p and --h reads a pair from each line, split at a space or a comma. 150
    // MPa is above the 100 MPa limit and refused, but it still has a row, so 3 rows follow the
    // header.
    EXPECT_EQ(batch.status, 2);
    std::istringstream rows(batch.out);
    std::string header, line;
    std::getline(rows, header);
    EXPECT_EQ(header, "T,p,h,s,u,v,rho,cp,cv,w,mu,k,x,region,phase,error");
    int count = 0;
    while (std::getline(rows, line)) ++count;
    EXPECT_EQ(count, 3);
    EXPECT_NE(batch.err.find("line 2: p = 150 MPa is outside the standard's range"), std::string::npos);

    struct Refused {
        std::vector<std::string> args;
        std::string says;
    };
    // The refusals are a single value, a pair not taken (h with T), a state outside the range, and
    // a quality above 1. They also cover a gauge unit with no atmosphere, a unit of another
    // property, and a value that is not a number.
    const Refused refused[] = {
        {{"if97", "--p", "10"}, "give two of --p, --T, --h, --s and --x"},
        {{"if97", "--h", "3000", "--T", "500"}, "as one of the pairs"},
        {{"if97", "--p", "60", "--T", "1500"}, "outside the standard's range: 273.15 K to 1073.15 K up to 100 MPa"},
        {{"if97", "--p", "1", "--x", "2"}, "x = 2 is outside 0 to 1"},
        {{"if97", "--p", "1", "--T", "300", "--p-unit", "psig"}, "gauge pressure needs an atmosphere"},
        {{"if97", "--p", "1", "--T", "300", "--T-unit", "kg"}, "'kg' is a unit of Mass, not of Temperature"},
        {{"if97", "--p", "abc", "--T", "300"}, "--p must be a number"},
    };
    for (const Refused& r : refused) {
        const Result out = Zel(r.args);
        EXPECT_EQ(out.status, 2) << r.says;
        EXPECT_NE(out.err.find(r.says), std::string::npos) << out.err;
    }
}

// The edges of zel if97's range: the degrees users type on a region's boundary, a state just above the critical
// pressure, and a pressure below the lowest the equations are used at, refused as a usage error naming the range.
TEST(ZelIf97, EdgesOfTheRange) {
    // Each edge names its expected region and speed of sound w, compared within 1e-6 m/s.
    struct Edge {
        std::vector<std::string> args;
        int region;
        double w;  // m/s
    };
    // 350 °C and 662 °F are the same temperature, and 50 MPa is 500 bar, so the first two cases
    // are one state. 1 Pa is 1e-6 MPa.
    const Edge edges[] = {
        // w of python3-iapws 1.5.2 at the same states
        {{"--p", "50", "--T", "350", "--T-unit", "C"}, 1, 980.0533328042765},  // 623.15 K: region 1's, not 3's
        {{"--p", "500", "--p-unit", "bar", "--T", "662", "--T-unit", "F"}, 1, 980.0533328042765},
        {{"--p", "10", "--T", "800", "--T-unit", "C"}, 2, 781.116761623868},    // 1073.15 K: region 2's, not 5's
        {{"--p", "1", "--p-unit", "Pa", "--T", "300"}, 2, 428.93896216626104},  // the lowest pressure itself
        {{"--p", "22.0640001", "--h", "2087.5"}, 3, 314.5542284105651},         // just above the critical pressure
    };
    for (const Edge& e : edges) {
        std::vector<std::string> args{"if97"};
        args.insert(args.end(), e.args.begin(), e.args.end());
        args.push_back("--json");
        const Result r = Zel(args);
        ASSERT_EQ(r.status, 0) << args[2] << ": " << r.err;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["region"], e.region) << args[2];
        EXPECT_NEAR(j["w"].get<double>(), e.w, 1e-6) << args[2];
    }
    // The lowest pressure taken is 1e-6 MPa, which is 1 Pa. 1e-300 MPa, 0.5 Pa, the smallest
    // positive double and 0 all lie below it, whatever the second property.
    const std::string range = "outside the standard's range as used here: 1e-06 MPa to 100 MPa";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"if97", "--p", "1e-300", "--T", "300"},
                                                 {"if97", "--p", "0.5", "--p-unit", "Pa", "--T", "300"},
                                                 {"if97", "--p", "1e-300", "--h", "2551.4"},
                                                 {"if97", "--p", "4.9e-324", "--s", "12", "--json"},
                                                 {"if97", "--p", "0", "--T", "1500"}}) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << args[2];
        EXPECT_EQ(r.out, "") << args[2];
        // Each refusal starts with zel: p = and nothing reaches stdout, even with --json.
        EXPECT_EQ(r.err.rfind("zel: p = ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(range), std::string::npos) << r.err;
    }
    // In a batch, the line below the range is refused and named; the lines around it are answered.
    const Result batch = Zel({"if97", "--p", "-", "--T", "300", "--csv"}, "1\n1e-300\n0.001\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("line 2: p = 1e-300 MPa is " + range), std::string::npos) << batch.err;
    // The header plus three rows make four line ends, so the refused middle line keeps its row.
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 4) << batch.out;
}

TEST(ZelInput, SilentWrongAnswersAreRefused) {
    // Each must be refused, not answered: 1e308 bar g over a -1e308 atmosphere, text for --atm,
    // and an empty property, material or roughness.
    const std::vector<std::vector<std::string>> refused = {
        {"steam", "pressure", "1e308", "--pressure-unit", "Bars g", "--atm", "-1e308"},  // NaN pressure
        {"steam", "pressure", "10", "--pressure-unit", "psig", "--atm", "abc"},
        {"convert", "1", "in", "ft", "--property", ""},
        {"pdrop", "--id", "2", "--flow", "1", "--density", "1", "--viscosity", "1", "--material", ""},
        {"pdrop", "--id", "2", "--flow", "1", "--density", "1", "--viscosity", "1", "--roughness", ""},
    };
    for (const auto& args : refused) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << args.back() << ": " << r.out;
        EXPECT_EQ(r.out, "");
    }
    // Control characters typed into a name are shown escaped: every stderr line is zel's own.
    const Result r = Zel({"units", "Pressure\nx"});
    // A newline typed into a name is shown as \n in the message, so stderr still has a single
    // line.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("Pressure\\nx"), std::string::npos) << r.err;
    EXPECT_EQ(Zel({"convert", "-40", "C", "F"}).out, "-40\n");
    EXPECT_EQ(Zel({"convert", "--", "-40", "C", "F"}).out, "-40\n");
}

TEST(ZelSteam, ReferenceAndCompareAnswerByIf97ForTheSameState) {
    // --compare adds an IF97 reference and a comparison table beside the page's own rows. At
    // 14.696 psia saturation is near 373.124 K, the liquid is in region 1 and the vapour has
    // quality 1.
    Result r = Zel({"steam", "pressure", "14.696", "--compare", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["rows"].size(), 5u);  // the page's own answer stays as it was
    EXPECT_EQ(j["reference"]["liquid"]["region"], 1);
    EXPECT_EQ(j["reference"]["vapor"]["quality"], 1);
    EXPECT_NEAR(j["reference"]["liquid"]["T_K"].get<double>(), 373.124, 1e-3);
    ASSERT_EQ(j["compare"].size(), 10u);
    for (const auto& row : j["compare"]) {
        // Only the enthalpy rows are held to within 0.1 percent.
        if (row["quantity"].get<std::string>().rfind("Enthalpy", 0) == 0) {  // within a few Btu/lb at 1 atm
            EXPECT_LT(std::fabs(row["percent"].get<double>()), 0.1) << row.dump();
        }
    }
    // In text output --reference names the vapour's region and prints its speed of sound.
    r = Zel({"steam", "superheated", "650", "250", "--reference"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("vapor (region 2)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("speed of sound"), std::string::npos);
    EXPECT_EQ(Zel({"steam", "pressure", "-", "--compare"}, "14.696\n").status, 2);  // one state at a time
}

namespace {
using namespace std::string_literals;

// Splits text at line feeds with getline. An unended last line is kept, and a final line end adds
// no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// RFC 4180 records: quotes group (line ends included), doubled quotes escape.
std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
    // A record ends only at an unquoted LF, and a CR stays inside its field. A last record with no
    // LF after it is not returned, so only ended records are counted. Example: a,"b LF c" LF gives
    // one record of two fields.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && quoted && i + 1 < text.size() && text[i + 1] == '"')
            row.back() += text[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            row.emplace_back();
        else if (c == '\n' && !quoted)
            rows.push_back(std::exchange(row, std::vector<std::string>(1)));
        else
            row.back() += c;
    }
    // Text that ends inside quotes fails the test, because such a quote would swallow every record
    // after it.
    EXPECT_FALSE(quoted) << text;
    return rows;
}

// Every stderr line is zel's own and valid, printable UTF-8 text.
void ExpectCleanErrors(const std::string& err) {
    // Each line must start with zel: and hold no byte below 0x20 and no 0x7f. Bytes from 0x80 up
    // pass this check and are left to the C1 search and the UTF-8 check.
    for (const std::string& line : Lines(err)) {
        EXPECT_EQ(line.rfind("zel: ", 0), 0u) << line;
        for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c != 0x7f) << line;
        EXPECT_EQ(line.find("\xc2\x9b"), std::string::npos) << line;
        EXPECT_FALSE(nlohmann::json(line).dump().empty()) << line;  // throws on invalid UTF-8
    }
}
}  // namespace

TEST(ZelHostileInput, AnyBytesGiveOneParsableAnswerALine) {
    // Invalid UTF-8, a NUL, a C1 control, a byte-order mark, CR-only and CR LF line ends, a blank line, a comment.
    const std::string input =
        "\xef\xbb\xbf"
        "1\n\xff\n3\ra\0b\r\n\xc2\x9b\n\n# c\n2"s;
    // Eight lines, counting the blank line, the comment and the unended 2. Each one gets an output
    // line in every format.
    const std::size_t lines = 8;
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::size_t rows;  // output lines (without a CSV header)
    };
    // Six records follow the header: the quoted line break keeps Commercial and Pipe in one
    // record, and the last record, 2,10000, has no line end.
    const std::string pdropInput =
        "\xef\xbb\xbfid,flow,material\r\n2,10000,\"Commercial\nPipe\"\r\n\xff,1,\r\n# c\n\n3,2\x00,\n2,10000,"s;
    const Case cases[] = {
        {{"convert", "-", "in", "ft", "--json"}, input, lines},
        {{"convert", "-", "in", "ft", "--csv"}, input, lines},
        {{"convert", "-", "in", "ft"}, input, lines},
        {{"steam", "pressure", "-", "--json"}, input, lines},
        {{"steam", "superheated", "-", "--csv"}, input, lines},
        {{"pdrop", "--input", "-", "--density", "62.4", "--viscosity", "1", "--json"}, pdropInput, 6},
        {{"pdrop", "--input", "-", "--density", "62.4", "--viscosity", "1", "--csv"}, pdropInput, 6},
    };
    for (const Case& c : cases) {
        const std::string what = c.args[0] + " " + c.args.back();
        const Result r = Zel(c.args, c.input);
        EXPECT_EQ(r.status, 2) << what << ": " << r.err;  // refused lines, none of them fatal
        ExpectCleanErrors(r.err);
        // In JSON every output line, including those for blank and comment lines, must parse
        // alone.
        if (c.args.back() == "--json") {
            const auto out = Lines(r.out);
            EXPECT_EQ(out.size(), c.rows) << what << "\n" << r.out;
            for (const std::string& line : out) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
            // value("line", 0) is 0 only when the object has no line key, which marks an answered
            // line rather than a refusal.
            EXPECT_EQ(nlohmann::json::parse(out.back()).value("line", 0), 0) << "the last line is answered";
        } else if (c.args.back() == "--csv") {
            const auto rows = CsvRecords(r.out);
            // There must be one more record than rows, for the header, and every record must have
            // the header's field count.
            ASSERT_EQ(rows.size(), c.rows + 1) << what << "\n" << r.out;
            for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << what;
        } else {
            EXPECT_EQ(Lines(r.out).size(), c.rows) << r.out;
        }
    }
    // A BOM is no part of the first value; CR-only lines are lines; blank lines and comments are no errors.
    const Result r = Zel({"convert", "-", "in", "ft"},
                         "\xef\xbb\xbf"
                         "12\r24\r\n\n# twelve\n36\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // 12 and the CR-ended 24 convert, and the blank and comment lines print empty lines, so output
    // still lines up with input.
    EXPECT_EQ(r.out, "0.999996\n1.999992\n\n\n2.999988\n");
    EXPECT_EQ(r.err, "");
    // A NUL does not cut a message short; a C1 control and bytes that are not UTF-8 are shown escaped.
    EXPECT_NE(Zel({"convert", "-", "in", "ft"}, std::string("2\0x\n", 4)).err.find("got '2\\x00x'"), std::string::npos);
    // The length-4 string keeps its NUL, which the message shows as \x00. A name's bytes likewise
    // come back escaped rather than raw.
    EXPECT_NE(Zel({"units", "\xc2\x9b\xff"}).err.find("'\\u009b\\xff'"), std::string::npos);
    // Two columns for one option are refused, not silently overwritten.
    EXPECT_EQ(Zel({"pdrop", "--input", "-", "--density", "1", "--viscosity", "1"}, "id,flow,ID\n1,2,3\n").err,
              "zel: line 1: column 'ID' appears twice\n");
}

TEST(ZelHostileInput, FailedWritesAndUnreadableInputAreReported) {
    const std::vector<std::vector<std::string>> commands = {
        {"convert", "1", "in", "ft"},
        {"convert", "1", "in", "ft", "--json"},
        {"convert", "-", "in", "ft"},
        {"steam", "pressure", "14.696"},
        {"steam", "pressure", "-", "--csv"},
        {"pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1"},
        {"calc", "2", "+", "3", "="},
        {"units"},
        {"--help"},
        {"convert", "--help"},
        {"--version"},
    };
    for (const auto& args : commands) {
        // >/dev/full makes each write fail for lack of space, and >&- closes stdout outright.
        // Either way zel exits 3 with one write error line, help and version included.
        for (const char* output : {">/dev/full", ">&-"}) {
            const Result r = Zel(args, "1\n2\n", output);
            EXPECT_EQ(r.status, 3) << args[0] << " " << output;
            EXPECT_EQ(r.err.rfind("zel: write error: ", 0), 0u) << r.err;
            EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
        }
    }
    // A folder as input, named or as standard input: said, exit 2, never an empty success.
    const std::string dir = ::testing::TempDir();
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"convert", "--input", dir, "-", "in", "ft"},
                                               {"steam", "pressure", "-", "--input", dir},
                                               {"pdrop", "--input", dir, "--density", "1", "--viscosity", "1"}}) {
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_NE(r.err.find("Is a directory"), std::string::npos) << r.err;
    }
    // </ makes the root folder zel's stdin, and 2>&1 sends stderr into the pipe, so the message is
    // the whole captured output.
    const std::string cmd = Quote(ZEL_BINARY) + " convert - in ft </ 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 256> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    // WEXITSTATUS reads the exit code from the wait status pclose returns.
    EXPECT_EQ(WEXITSTATUS(pclose(p)), 2);
    EXPECT_EQ(out, "zel: cannot read standard input: Is a directory\n");
}

TEST(ZelHostileInput, EveryNumberFormIsAValue) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // -.5 in gives -0.0416665 ft by the page's factor, -0 prints 0, and -1.e2 °C is -148 °F. Empty
    // expected text marks a case that must be refused with status 2: values out of position, or
    // negative values a range refuses.
    const Case cases[] = {
        {{"convert", "-.5", "in", "ft"}, "-0.0416665\n"},
        {{"convert", "-.5e1", "in", "ft"}, "-0.416665\n"},
        {{"convert", "-0", "in", "ft"}, "0\n"},
        {{"convert", "-1.e2", "C", "F"}, "-148\n"},
        {{"convert", "in", "ft", "-.5e1"}, ""},  // positional order still matters: refused, not misread
        {{"steam", "pressure", "-.5", "--pressure-unit", "psig"}, "Saturation Temperature, \u00b0 F = 210.26\n"},
        {{"steam", "pressure", "0", "--pressure-unit", "psig", "--atm", "-.5"}, ""},  // a value, refused by range
        {{"pdrop", "--id", "2", "--flow", "-.5", "--density", "1", "--viscosity", "1"}, ""},
        {{"pdrop", "--id=-.5", "--flow", "1", "--density", "1", "--viscosity", "1"}, ""},
    };
    for (const Case& c : cases) {
        const Result r = Zel(c.args);
        if (!c.out.empty()) {
            EXPECT_EQ(r.status, 0) << c.args[1] << ": " << r.err;
            // Only the start of stdout is compared, since steam prints further lines.
            EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << c.args[1];
        } else {
            EXPECT_EQ(r.status, 2) << c.args[1];
        }
        // Never taken for an option.
        EXPECT_EQ(r.err.find("required"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("not expected"), std::string::npos) << r.err;
    }
}

TEST(ZelHostileInput, ALongLineIsRefusedWithoutBeingHeld) {
    // Three MiB of digits on line 2: refused by its length, the lines around it answered.
    const std::string input = "12\n" + std::string(3 << 20, '1') + "\n24\n";
    // 3 << 20 is 3145728 digits, three times the 1048576-byte limit.
    Result r = Zel({"convert", "-", "in", "ft", "--json"}, input);
    EXPECT_EQ(r.status, 2);
    const auto out = Lines(r.out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(out[1])["line"], 2);
    EXPECT_EQ(nlohmann::json::parse(out[2])["result"], "1.999992");
    EXPECT_EQ(r.err, "zel: line 2: longer than 1048576 bytes\n");

    // A line that never ends: refused, then reading stops, within seconds and a few MiB.
    const std::string cmd = "timeout 60 " + Quote(ZEL_BINARY) + " convert --input /dev/zero - in ft 2>&1 >/dev/null";
    // /dev/zero never ends a line, and timeout stops zel after 60 seconds if it does not stop
    // itself. 2>&1 >/dev/null points stderr at the pipe before stdout is discarded, so only stderr
    // is read.
    FILE* p = popen(cmd.c_str(), "r");
    std::string err;
    std::array<char, 256> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) err.append(buf.data(), n);
    EXPECT_EQ(WEXITSTATUS(pclose(p)), 2);
    // Only the start of the message is fixed.
    EXPECT_EQ(err.rfind("zel: line 1: longer than 1048576 bytes, and not ended within", 0), 0u) << err;
    // The largest child so far (zel itself) held far less than the 64 MiB it read. Under the sanitizers a zel that
    // converts one value already holds some 45 MiB of their own; holding the input would add the 64 MiB.
#ifdef ZEL_SANITIZED
    constexpr long kMostKiB = 96 * 1024;
#else
    constexpr long kMostKiB = 16 * 1024;
#endif
    rusage usage{};
    // RUSAGE_CHILDREN reports the largest resident size among the children waited for so far, in
    // KiB on Linux. Every earlier zel run in this process is therefore held to the bound too.
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, kMostKiB) << "KiB";
}

// A whole line: its parts add up, the straight pipe is zel pdrop's figure for the same pipe, and every way of
// naming a unit or a pipe reaches the same answer.
TEST(ZelLine, LiquidPartsAndThePagesFigure) {
    const std::vector<std::string> water{"--flow", "100", "--flow-unit", "gpm", "--density", "62.3", "--viscosity", "1",
                                         "--material", "Commercial Pipe"};
    // Runs zel line --json with the water settings and the given extras, expecting status 0. Empty
    // output parses as {}.
    auto line = [&](std::vector<std::string> more) {
        std::vector<std::string> args{"line", "--json"};
        args.insert(args.end(), water.begin(), water.end());
        args.insert(args.end(), more.begin(), more.end());
        const Result r = Zel(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out.empty() ? "{}" : r.out);
    };
    // Four parts: the straight pipe and three fittings, the second being four elbows. The parts
    // and the elevation add up to the total.
    const auto j = line({"--size", "2", "--length", "350", "--elevation", "20", "--fitting", "90 elbow:4", "--fitting",
                         "gate valve:2", "--fitting", "exit"});
    double sum = 0;
    for (const auto& part : j["parts"]) sum += part["pressure_drop"].get<double>();
    EXPECT_NEAR(sum + j["elevation"].get<double>(), j["total"].get<double>(), 1e-12);
    EXPECT_EQ(j["parts"].size(), 4u);
    EXPECT_EQ(j["parts"][1]["count"], 4);
    // The elevation term is 62.3 lb/ft3 × 20 ft / 144 in² per ft², about 8.65 psi.
    EXPECT_NEAR(j["elevation"].get<double>(), 62.3 * 20 / 144, 1e-12);
    // zel pdrop for the same inside diameter: its shown figure, and the line's per-100-ft figure agree.
    std::vector<std::string> pdrop{"pdrop", "--json", "--id", "2.06614173228346"};
    // 2.06614173228346 in is 52.48 mm / 25.4, the inside diameter used by the metric run below.
    pdrop.insert(pdrop.end(), water.begin(), water.end());
    const Result p = Zel(pdrop);
    ASSERT_EQ(p.status, 0) << p.err;
    const double page = nlohmann::json::parse(p.out)["pressure_drop_value"].get<double>();
    // The line's per-100-ft figure and the page's shown one must agree within 5e-4.
    EXPECT_NEAR(j["pressure_drop_per_100_ft"].get<double>(), page, 5e-4);
    // 350 ft is 3.5 lengths of 100 ft.
    EXPECT_NEAR(j["straight_pipe"].get<double>(), j["pressure_drop_per_100_ft"].get<double>() * 3.5, 1e-12);
    // The same line in metres, millimetres and kPa.
    const auto metric = line({"--id", "52.48", "--id-unit", "mm", "--length", "106.68", "--length-unit", "m",
                              "--elevation", "6.096", "--pressure-unit", "kPa", "--fitting", "90 ELBOW : 4",
                              "--fitting", "gate valve:2", "--fitting", "exit"});
    // 106.68 m is 350 ft and 6.096 m is 20 ft. The fitting is named in capitals with spaces round
    // the colon, and 1 psi is 6.894757293168361 kPa.
    EXPECT_NEAR(metric["total"].get<double>(), j["total"].get<double>() * 6.894757293168361, 1e-3);
}

TEST(ZelLine, GasLineAndItsLimits) {
    // The air line: 4 in commercial pipe, 10000 ft long, molecular weight 28.96 at temperature 60,
    // from 100 psig.
    const std::vector<std::string> air{"line", "--gas", "--size", "4", "--viscosity", "0.018", "--material",
                                       "Commercial Pipe", "--length", "10000", "--molecular-weight", "28.96",
                                       "--temperature", "60", "--inlet-pressure", "100", "--pressure-unit", "psig"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = air;
        args.insert(args.end(), more.begin(), more.end());
        return Zel(args);
    };
    Result r = with({"--flow", "5000", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_NEAR(j["total"].get<double>(), 26.32, 0.01);  // 23.26 psi by the page's figure: not within 10 %
    EXPECT_FALSE(j["incompressible_within_10_percent"].get<bool>());
    EXPECT_EQ(j["pressure_unit"], "psig");
    EXPECT_EQ(j["drop_unit"], "psi");
    // Given that outlet pressure, the same flow.
    r = with({"--outlet-pressure", j["outlet_pressure"].dump(), "--json"});
    // dump writes the outlet pressure with every digit, so solving for the flow from it must
    // return 5000 within 1e-6.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NEAR(nlohmann::json::parse(r.out)["flow"].get<double>(), 5000, 1e-6);
    // Each message is matched as a prefix of stderr. The cases are a flow past choking, an outlet
    // above the 100 psig inlet, an outlet below the choking limit, and both flow and outlet given.
    // They also cover a liquid density with --gas, a fitting typo, an unknown schedule, and z of
    // 0.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--flow", "50000"}, "zel: the flow would choke: the line cannot pass it from that inlet pressure (at most "
                              "7882.54 lb/hr)\n"},
        {{"--outlet-pressure", "120"}, "zel: the outlet pressure must be below the inlet pressure\n"},
        {{"--outlet-pressure", "-10"}, "zel: the outlet pressure is below the lowest this line reaches before the "
                                       "flow chokes ("},
        {{"--flow", "5000", "--outlet-pressure", "50"}, "zel: give --flow (for the outlet pressure) or"},
        {{"--flow", "5000", "--density", "1"}, "zel: --density does not go with --gas"},
        {{"--flow", "5000", "--fitting", "gate valv:2"},
         "zel: --fitting: unknown fitting 'gate valv'; did you mean 'gate valve'? (see 'zel fittings')\n"},
        {{"--flow", "5000", "--schedule", "41"}, "zel: unknown schedule '41'; did you mean '40'?"},
        {{"--flow", "5000", "--z", "0"}, "zel: --z must be above 0\n"},
    };
    for (const auto& [more, error] : bad) {
        r = with(more);
        EXPECT_EQ(r.status, 2) << error;
        EXPECT_EQ(r.err.rfind(error, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(ZelLine, BatchPipesAndFittings) {
    // The batch columns set size, schedule, flow, length and fittings, with several fittings split
    // by semicolons. Schedule 41 refuses only its own row, which makes the status 2.
    const Result r = Zel({"line", "--input", "-", "--csv", "--density", "62.3", "--viscosity", "1", "--flow-unit", "gpm"},
                         "size,schedule,flow,length,fittings\n2,40,100,100,90 elbow:2;gate valve\n2,41,100,100,\n"
                         "3,80,200,50,\n");
    EXPECT_EQ(r.status, 2);
    std::istringstream rows(r.out);
    std::string header, first, second, third;
    std::getline(rows, header);
    std::getline(rows, first);
    std::getline(rows, second);
    std::getline(rows, third);
    // Rows begin with length and flow as given, so the 100,100 and 50,200 prefixes identify the
    // answered rows.
    EXPECT_EQ(header, "length,flow,straight_pipe,fittings,elevation,total,error");
    EXPECT_EQ(first.rfind("100,100,", 0), 0u);
    EXPECT_NE(second.find("unknown schedule '41'"), std::string::npos);
    EXPECT_EQ(third.rfind("50,200,", 0), 0u);
    const Result pipes = Zel({"pipes", "--json"});
    ASSERT_EQ(pipes.status, 0);
    const auto all = nlohmann::json::parse(pipes.out)["pipes"];
    // The pipe listing holds 382 entries.
    EXPECT_EQ(all.size(), 382u);
    const Result fittings = Zel({"fittings"});
    EXPECT_NE(fittings.out.find("gate valve"), std::string::npos);
    EXPECT_NE(fittings.out.find("sudden contraction R"), std::string::npos);
}

// A whole line at the edges of the range: a trapped error is status 1 and no figure; an input that takes the line
// out of the range of numbers is refused naming its option; a line of next to no resistance chokes at the sonic flow.
// No answer ever shows nan or inf.
TEST(ZelLine, TrapsRangeAndANearlyFrictionlessGasLine) {
    const std::vector<std::string> water{"line", "--flow", "10000", "--density", "62.4", "--viscosity", "1"};
    const std::vector<std::string> mercury{"line", "--flow", "10000", "--density", "849", "--viscosity", "1.5"};
    const std::vector<std::string> air{"line", "--gas", "--size", "4", "--viscosity", "0.018", "--molecular-weight",
                                       "28.96", "--temperature", "60", "--inlet-pressure", "114.7"};
    struct Case {
        // base points at one of the three argument sets, so the cases share them without copies.
        const std::vector<std::string>* base;
        std::vector<std::string> more;
        int status;
        const char* err;  // the start of stderr's last line
    };
    const Case cases[] = {
        {&water, {"--id", "1e-300", "--length", "100"}, 1, "zel: the engine trapped an error, so there is no result"},
        {&water, {"--size", "2", "--length", "1e308", "--length-unit", "m"}, 2,
         "zel: --length: 1e308 m is out of range"},
        {&water, {"--size", "2", "--length", "1", "--elevation", "-1e308", "--length-unit", "m"}, 2,
         "zel: --elevation: -1e308 m is out of range"},
        {&mercury, {"--size", "2", "--length", "100", "--elevation", "1e308"}, 2,
         "zel: --elevation: the rise or fall is too great"},
        {&water, {"--id", "0.05", "--length", "1e308"}, 2, "zel: --length: the length is too great"},
        {&air, {"--flow", "6000", "--length", "1e308"}, 2, "zel: --length: the length is too great"},
        {&air, {"--outlet-pressure", "1", "--length", "1e308"}, 2, "zel: --length: the length is too great"},
        {&air, {"--flow", "1e-305", "--length", "0", "--fitting", "globe valve:10000", "--fitting", "globe valve:10000",
                "--fitting", "globe valve:10000"},
         2, "zel: --fitting: the fittings' resistance is out of range"},
        {&air, {"--flow", "200000", "--length", "1e-300"}, 2,
         "zel: the flow would choke: the line cannot pass it from that inlet pressure (at most 179050 lb/hr)"},
        {&air, {"--outlet-pressure", "100", "--length", "1e-300"}, 2,
         "zel: the outlet pressure is below the lowest this line reaches before the flow chokes (114.7 psi)"},
        {&air, {"--flow", "170000", "--length", "1e-300"}, 0, ""},
        {&air, {"--flow", "6000", "--length", "5e-324"}, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = *c.base;
        args.insert(args.end(), c.more.begin(), c.more.end());
        // The last three arguments name the case in failure messages.
        const std::string name = args[args.size() - 3] + " " + args[args.size() - 2] + " " + args.back();
        Result r = Zel(args);
        EXPECT_EQ(r.status, c.status) << name << ": " << r.err;
        // Only the last zel: message is compared, since other lines may come before it. An empty
        // expected text matches any start.
        const std::size_t last = r.err.rfind("zel: ");
        EXPECT_EQ(r.err.substr(last == std::string::npos ? 0 : last).rfind(c.err, 0), 0u) << name << ": " << r.err;
        // nan or inf on stdout would be a non-finite figure printed as a result.
        for (const char* word : {"nan", "inf"}) EXPECT_EQ(r.out.find(word), std::string::npos) << name << ": " << r.out;
        if (c.status != 0) {
            EXPECT_EQ(r.out, "") << name;
            continue;
        }
        // At this flow the line's resistance is next to nothing: no drop, and the flow well below the sonic one.
        args.push_back("--json");
        // The successful cases run again with --json. At these flows the drop comes out exactly 0,
        // so the outlet equals the inlet.
        const auto j = nlohmann::json::parse(Zel(args).out);
        EXPECT_EQ(j["total"], 0) << name;
        EXPECT_EQ(j["outlet_pressure"], j["inlet_pressure"]) << name;
    }
}
