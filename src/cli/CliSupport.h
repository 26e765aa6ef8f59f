#pragma once
// What every zel command shares: usage errors (exit 2), number reading, output.
#include <CLI/CLI.hpp>
#include <functional>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/numeric/RuntimeError.h"
#include "engine/pages/PageHost.h"

namespace zelcli {

// Bad usage or bad input: reported as one "zel: ..." line on stderr, exit status 2.
struct UsageError : std::runtime_error, zel::HostInterrupt {
    using std::runtime_error::runtime_error;
};

// A page's host on the command line: a message of the page is an error (exit 2).
struct MessageIsErrorHost : zel::PageHost {
    void ShowMessage(const std::string& first, const std::string& second) override {
        throw UsageError(first + (second.empty() ? "" : " " + second));
    }
    void SetFocus(const std::string&) override {}
    void Beep() override {}
};

// The text as a number ("." decimal point, blanks around allowed), or a UsageError naming `what`.
double RequireNumber(const std::string& text, const std::string& what);

std::string Join(const std::vector<std::string>& items, const std::string& sep = ", ");

// The status zel ends with when a command ran to its end (a batch with refused lines ends with 2).
void SetExitStatus(int status);
void ResetState();  // the flags and status of a previous run in the same process
int ExitStatus();
std::string Lower(std::string s);
// Case and blanks ignored, for forgiving unit and option names.
std::string Squash(const std::string& s);

// Position of `name` among `items`, compared without letter case (and without blanks when asked); -1 if none.
template <class Range>
int IndexOf(const Range& items, const std::string& name, bool ignoreBlanks = false) {
    auto key = [ignoreBlanks](const std::string& s) { return ignoreBlanks ? Squash(s) : Lower(s); };
    int i = 0;
    for (const auto& item : items) {
        if (key(item) == key(name)) return i;
        ++i;
    }
    return -1;
}

// An option given an empty value (--material "") is a usage error, never taken as absent.
void RefuseEmptyValues(CLI::App& command);

// --json, on the app or on any command: one JSON object on stdout instead of text.
void AddJsonFlag(CLI::App& app);
bool JsonWanted();
// --csv, on the commands that compute (convert, steam, pdrop): a header row, then a row per input.
void AddCsvFlag(CLI::App& app);
bool CsvWanted();

void PrintJson(const nlohmann::ordered_json& j);

// An error the engine trapped and logged while a command computed: what it printed is not a result (exit 1).
struct TrappedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Counts the engine's trapped errors (the log sink calls it); Trapping runs a computation and turns an error
// trapped inside it into a TrappedError.
inline int trappedErrors = 0;
inline void CountTrappedError() { ++trappedErrors; }
template <class Body>
auto Trapping(Body&& body) {
    const int before = trappedErrors;
    auto result = body();
    if (trappedErrors != before) throw TrappedError("the engine trapped an error, so there is no result");
    return result;
}

// One computed answer in the three output formats. `numbers` carries the shown texts again as JSON numbers
// (null where a text is not a number).
struct Answer {
    std::string text;  // the lines a single run prints
    std::string line;  // the one line a batch prints for it
    nlohmann::ordered_json json;
    std::vector<std::string> csv;  // one value per header column, without the error column
};
nlohmann::json NumberOrNull(const std::string& text);

// A command's inputs: its own arguments (one answer), or lines of standard input or a file (a batch).
struct Batch {
    std::vector<std::string> csvHeader;
    // Computes one input line's answer; throws UsageError to refuse the line, TrappedError when the engine failed.
    std::function<Answer(const std::string& line)> compute;
};
// Prints each line's answer as it goes; refused lines print an empty line (an error object in JSON, an error
// column in CSV) and are named on stderr as "zel: line N: <why>". Returns the exit status: 2 when a line was
// refused, 1 when the engine failed on one, else 0.
int RunBatch(std::istream& in, const Batch& batch, long firstLineNumber = 1);
// Prints a single run's answer in the format asked for.
void PrintAnswer(const Answer& answer, const std::vector<std::string>& csvHeader);
// Opens --input FILE, or standard input for "" or "-"; UsageError when it cannot be read.
std::istream& InputStream(const std::string& path, std::unique_ptr<std::istream>& holder);

// RFC 4180: a field with a comma, a quote or a line end is quoted, its quotes doubled.
std::string CsvField(const std::string& field);
std::string CsvRow(const std::vector<std::string>& fields);
// Splits one CSV line (RFC 4180 quoting); UsageError on an unclosed quote.
std::vector<std::string> ParseCsvLine(const std::string& line);

// Control characters in user input are shown escaped (\n, \t, \x01), so every stderr line starts "zel: ".
std::string Printable(const std::string& text);
// The nearest of `names` to `wanted` (letter case ignored) when it is near enough to be a likely typo; "" if none.
std::string Nearest(const std::vector<std::string>& names, const std::string& wanted);

}  // namespace zelcli
