#pragma once
// What every zel command shares: number and name reading, the output formats, the engine's trapped errors.
#include <CLI/CLI.hpp>
#include <functional>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Csv.h"
#include "cli/Messages.h"
#include "cli/RunState.h"
#include "engine/numeric/NameText.h"
#include "engine/pages/PageHost.h"
#include "engine/pages/Refusal.h"

namespace zelcli {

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

// zel's name for an input: its option (--flow-unit), and the whole of zel's spelling of the inputs.
std::string OptionName(zel::Field field);
const zel::Spelling& OptionSpelling();
// An input the engine's rules refuse, in zel's words: a usage error.
UsageError Refused(const zel::Refusal& refusal);
// The index the engine chose from a word, or the usage error of its refusal.
int Chosen(const zel::Choice& choice);

// Position of `name` among `items`, compared without letter case (and without blanks when asked); -1 if none.
template <class Range>
int IndexOf(const Range& items, const std::string& name, bool ignoreBlanks = false) {
    auto key = [ignoreBlanks](const std::string& s) { return ignoreBlanks ? zel::Squashed(s) : zel::Lower(s); };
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
inline void CountTrappedError() { ++State().trappedErrors; }
template <class Body>
auto Trapping(Body&& body) {
    const int before = State().trappedErrors;
    auto result = body();
    if (State().trappedErrors != before) throw TrappedError("the engine trapped an error, so there is no result");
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

// Prints a single run's answer in the format asked for.
void PrintAnswer(const Answer& answer, const std::vector<std::string>& csvHeader);
// The output could not be written (a full disk, a closed output): the run ends with WriteFailed.
struct WriteFailure : std::exception {
    explicit WriteFailure(int e) : error(e) {}
    const char* what() const noexcept override { return "write error"; }
    int error;  // errno of the failed write, 0 when unknown
};
// Throws WriteFailure when standard output has failed; called after each flush.
void CheckOutput();

}  // namespace zelcli
