// What a user or a script may feed zel: wrong answers refused, any bytes, failed writes, every number form,
// a line without end.
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "ZelRun.h"

namespace {
using namespace std::string_literals;

// Every stderr line is zel's own and valid, printable UTF-8 text.
void ExpectCleanErrors(const std::string& err) {
    for (const std::string& line : Lines(err)) {
        EXPECT_EQ(line.rfind("zel: ", 0), 0u) << line;
        for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c != 0x7f) << line;
        EXPECT_EQ(line.find("\xc2\x9b"), std::string::npos) << line;
        EXPECT_FALSE(nlohmann::json(line).dump().empty()) << line;  // throws on invalid UTF-8
    }
}
}  // namespace

TEST(ZelInput, SilentWrongAnswersAreRefused) {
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
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("Pressure\\nx"), std::string::npos) << r.err;
    EXPECT_EQ(Zel({"convert", "-40", "C", "F"}).out, "-40\n");
    EXPECT_EQ(Zel({"convert", "--", "-40", "C", "F"}).out, "-40\n");
}

TEST(ZelHostileInput, AnyBytesGiveOneParsableAnswerALine) {
    // Invalid UTF-8, a NUL, a C1 control, a byte-order mark, CR-only and CR LF line ends, a blank line, a comment.
    const std::string input =
        "\xef\xbb\xbf"
        "1\n\xff\n3\ra\0b\r\n\xc2\x9b\n\n# c\n2"s;
    const std::size_t lines = 8;
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::size_t rows;  // output lines (without a CSV header)
    };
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
        if (c.args.back() == "--json") {
            const auto out = Lines(r.out);
            EXPECT_EQ(out.size(), c.rows) << what << "\n" << r.out;
            for (const std::string& line : out) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
            EXPECT_EQ(nlohmann::json::parse(out.back()).value("line", 0), 0) << "the last line is answered";
        } else if (c.args.back() == "--csv") {
            const auto rows = CsvRecords(r.out);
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
    EXPECT_EQ(r.out, "0.999996\n1.999992\n\n\n2.999988\n");
    EXPECT_EQ(r.err, "");
    // A NUL does not cut a message short; a C1 control and bytes that are not UTF-8 are shown escaped.
    EXPECT_NE(Zel({"convert", "-", "in", "ft"}, std::string("2\0x\n", 4)).err.find("got '2\\x00x'"), std::string::npos);
    // (Windows passes arguments as UTF-16: bytes that are not UTF-8 cannot reach zel.exe at all.)
    if (!UnderWindows()) {
        EXPECT_NE(Zel({"units", "\xc2\x9b\xff"}).err.find("'\\u009b\\xff'"), std::string::npos);
    }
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
        if (!UnderWindows()) {  // the C library's words
            EXPECT_NE(r.err.find("Is a directory"), std::string::npos) << r.err;
        }
    }
    const Result fromFolder = Shell(Quote(ZEL_BINARY) + " convert - in ft </ 2>&1");
    EXPECT_EQ(fromFolder.status, 2);
    EXPECT_EQ(fromFolder.out, "zel: cannot read standard input: Is a directory\n");
}

TEST(ZelHostileInput, EveryNumberFormIsAValue) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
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
    Result r = Zel({"convert", "-", "in", "ft", "--json"}, input);
    EXPECT_EQ(r.status, 2);
    const auto out = Lines(r.out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(out[1])["line"], 2);
    EXPECT_EQ(nlohmann::json::parse(out[2])["result"], "1.999992");
    EXPECT_EQ(r.err, "zel: line 2: longer than 1048576 bytes\n");

    // A line that never ends: refused, then reading stops, within seconds and a few MiB.
    const Result endless =
        Shell("timeout 60 " + Quote(ZEL_BINARY) + " convert --input /dev/zero - in ft 2>&1 >/dev/null");
    EXPECT_EQ(endless.status, 2);
    EXPECT_EQ(endless.out.rfind("zel: line 1: longer than 1048576 bytes, and not ended within", 0), 0u) << endless.out;
    // The largest child so far (zel itself) held far less than the 64 MiB it read. Under the sanitizers a zel that
    // converts one value already holds some 45 MiB of their own; holding the input would add the 64 MiB.
#ifdef ZEL_SANITIZED
    constexpr long kMostKiB = 96 * 1024;
#else
    constexpr long kMostKiB = 16 * 1024;
#endif
    ZEL_LINUX_ONLY("the largest child's memory is Wine's, not zel's");
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, kMostKiB) << "KiB";
}
