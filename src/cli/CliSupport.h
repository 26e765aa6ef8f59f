#pragma once
// What every zel command shares: usage errors (exit 2), number reading, output.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/pages/PageHost.h"

namespace zelcli {

// Bad usage or bad input: reported as one "zel: ..." line on stderr, exit status 2.
struct UsageError : std::runtime_error {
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

// Rewrites negative numbers so the option parser does not take them for options: "--flow -5" becomes
// "--flow=-5" and a bare "-40" is marked as a value (Unmark strips the mark).
std::vector<std::string> ProtectNegativeNumbers(const std::vector<std::string>& args);
std::string Unmark(const std::string& arg);

// The text as a number ("." decimal point, blanks around allowed), or a UsageError naming `what`.
double RequireNumber(const std::string& text, const std::string& what);

std::string Join(const std::vector<std::string>& items, const std::string& sep = ", ");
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

// --json, on the app or on any command: one JSON object on stdout instead of text.
void AddJsonFlag(CLI::App& app);
bool JsonWanted();

void PrintJson(const nlohmann::ordered_json& j);

}  // namespace zelcli
