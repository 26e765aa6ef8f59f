// zel calc: presses the calculator's keys in order and prints the display.
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "engine/calculator/CalculatorModel.h"

namespace zelcli {
namespace {

// op is the operator index passed to Operator_Click, and digits holds the characters a Digits key
// presses one by one.
struct Key {
    enum Kind { Digits, Operator, AllClear, ClearEntry } kind;
    int op = 0;
    std::string digits;
};

Key ParseKey(const std::string& token) {
    // Each face maps to the index Operator_Click takes, and "X", "x" and "*" all press 2. The
    // operator faces are checked before digits, so "x" is multiplication.
    static const std::pair<const char*, int> ops[] = {{"/", 0},    {"+", 1},  {"X", 2},    {"x", 2},   {"*", 2},
                                                      {"-", 3},    {"=", 4},  {"sqrt", 5}, {"%", 6},   {"log", 7},
                                                      {"10^x", 8}, {"ln", 9}, {"e^x", 10}, {"x^y", 11}};
    for (auto [face, index] : ops)
        if (token == face) return {Key::Operator, index, ""};
    if (token == "AC") return {Key::AllClear, 0, ""};
    if (token == "C") return {Key::ClearEntry, 0, ""};
    // Any run of digits and points is accepted, "1.2.3" included, and each character is pressed in
    // turn.
    if (!token.empty() && token.find_first_not_of("0123456789.") == std::string::npos) return {Key::Digits, 0, token};
    // The names offered for an unknown key: AC, C and every operator face.
    std::vector<std::string> faces{"AC", "C"};
    for (auto [face, index] : ops) faces.push_back(face);
    throw UnknownName("unknown calculator key '" + token + "'", token, faces,
                      "; accepted: digits and '.', / + X (x, *) - = sqrt % log 10^x ln e^x x^y AC C");
}

// Collects the calculator's messages and beeps for the JSON output and also reports each one
// through Say as it happens.
struct RecordingHost : zel::PageHost {
    std::vector<std::string> messages;
    int beeps = 0;
    void ShowMessage(const std::string& first, const std::string& second) override {
        std::string text = first + (second.empty() ? "" : " " + second);
        Say("message: " + text);
        messages.push_back(text);
    }
    void SetFocus(const std::string&) override {}
    void Beep() override {
        Say("beep");
        ++beeps;
    }
};

void RunCalc(const std::vector<std::string>& args) {
    std::vector<Key> keys;
    // One argument may hold several keys separated by blanks, so "2 + 3" and 2 + 3 give the same
    // keys. Every key is parsed before any is pressed, so an unknown key fails before the
    // calculator runs.
    for (const std::string& arg : args) {
        std::istringstream words(arg);
        std::string token;
        while (words >> token) keys.push_back(ParseKey(token));
    }
    RecordingHost host;
    CalculatorModel calc(host);
    for (const Key& k : keys) {
        switch (k.kind) {
            case Key::Digits:
                // A point is pressed as kPoint and a digit as its value, 0 to 9.
                for (char c : k.digits) calc.Number_Click(c == '.' ? CalculatorModel::kPoint : c - '0');
                break;
            case Key::Operator: calc.Operator_Click(k.op); break;
            case Key::AllClear: calc.Cancel_Click(); break;
            case Key::ClearEntry: calc.CancelEntry_Click(); break;
        }
    }
    if (JsonWanted())
        PrintJson({{"display", calc.display()}, {"messages", host.messages}, {"beeps", host.beeps}});
    else
        std::cout << calc.display() << "\n";
}
}  // namespace

void AddCalcCommand(CLI::App& app) {
    // Shared so the vector outlives this function and is still there when the callback runs.
    auto keys = std::make_shared<std::vector<std::string>>();
    CLI::App* c = app.add_subcommand("calc", "Press the pocket calculator's keys in order and print the display");
    c->footer("Example: zel calc 2 + 3 X 4 =    (or: zel calc '2 + 3 X 4 =')");
    c->add_option("KEYS", *keys, "Digits and '.', / + X - = sqrt % log 10^x ln e^x x^y AC C")->required();
    AddJsonFlag(*c);
    c->callback([keys] { RunCalc(*keys); });
}

}  // namespace zelcli
