// zel's helpers on their own: line reading, escaping for stderr, CSV, suggestions.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/BatchInput.h"
#include "cli/Csv.h"
#include "cli/Messages.h"
#include "engine/numeric/NameText.h"

namespace zelcli {
namespace {
using namespace std::string_literals;

// Collects the lines the reader yields and puts <too long> wherever Next reports TooLong, so one
// vector comparison checks both the text and which lines were refused.
std::vector<std::string> ReadAll(const std::string& text, std::size_t maxLine = LineReader::kMaxLine) {
    std::istringstream in(text);
    LineReader reader(in, "test", maxLine);
    std::vector<std::string> lines;
    std::string line;
    // The loop ends only at End. A TooLong line is recorded and reading goes on, so the lines
    // after it still come through.
    for (LineReader::Read r; (r = reader.Next(line)) != LineReader::Read::End;)
        lines.push_back(r == LineReader::Read::TooLong ? "<too long>" : line);
    return lines;
}

TEST(LineReader, TakesEveryLineEndAByteOrderMarkAndBoundsALine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {"\xef\xbb\xbf"
         "a\n\xef\xbb\xbf"
         "b",
         {"a",
          "\xef\xbb\xbf"
          "b"}},  // a mark only at the very start
        {"a\0b\n"s, {"a\0b"s}},
        {"12345\n123456\n1\n", {"12345", "<too long>", "1"}},
    };
    // Each case reads with a limit of 5 bytes, so 12345 fits and 123456 is refused. A lone CR, a
    // CR LF and an LF each end one line. A final unended line still counts, and a line end at the
    // very end adds no empty line.
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.text, 5), c.lines) << c.text;
}

TEST(Messages, PrintableEscapesWhatATerminalWouldActOn) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain \u00b0F \u00b5m", "plain \u00b0F \u00b5m"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[31m", "\\x1b[31m"},
        {"nul\0x"s, "nul\\x00x"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b", "\\u009b"},                   // C1 control (CSI)
        {"\xe2\x80\xae", "\\u202e"},               // right-to-left override
        {"\xff\xfe", "\\xff\\xfe"},                // not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},       // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},                // cut short
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},  // a valid four-byte character stays
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Printable(in), out);
}

// Nearest still finds psia for PSIA with a trailing space, gives an empty string when nothing is
// close, and must finish fast on a 100000-character query. UnknownName places the suggestion
// between its message and the given suffix.
TEST(Messages, SuggestsOnlyNearMisses) {
    using zel::Nearest;  // the engine's, which zel's messages use
    const std::vector<std::string> names{"Millimeters", "Meters", "psia", "psig"};
    EXPECT_EQ(Nearest(names, "Milimeters"), "Millimeters");
    EXPECT_EQ(Nearest(names, "PSIA "), "psia");
    EXPECT_EQ(Nearest(names, "qwertyuiop"), "");
    EXPECT_EQ(Nearest(names, std::string(100000, 'm')), "");  // quickly, too
    EXPECT_EQ(UnknownName("unknown unit 'psiaa'", "psiaa", names, "; accepted: ...").message,
              "unknown unit 'psiaa'; did you mean 'psia'?; accepted: ...");
}

// Fields holding commas, quotes, LF or CR survive CsvRow and then ParseCsvLine unchanged, and so
// does the empty one. CsvQuoteOpen is true while a quote stays open, so a reader knows the record
// goes on past the line end. A doubled quote inside quotes does not close it.
TEST(Csv, FieldsRoundTripAndQuotedLineBreaksStayInOneField) {
    const std::vector<std::string> fields{"plain", "with,comma", "with \"quote\"", "two\nlines", "", "cr\r"};
    EXPECT_EQ(ParseCsvLine(CsvRow(fields)), fields);
    EXPECT_TRUE(CsvQuoteOpen("1,\"two"));
    EXPECT_FALSE(CsvQuoteOpen("1,\"two\nlines\",\"\"\"\""));
    EXPECT_THROW(ParseCsvLine("1,\"open"), UsageError);
}
}  // namespace
}  // namespace zelcli
