#include "cli/CliSupport.h"

#include <algorithm>
#include <iostream>

#include "engine/numeric/NumberText.h"

namespace zelcli {
namespace {
// U+2063 (invisible separator) in UTF-8: never part of a real argument here.
const std::string kMark = "\xE2\x81\xA3";

bool IsNegativeNumber(const std::string& s) { return s.size() > 1 && s[0] == '-' && zel::ParseNumber(s); }
bool IsFlag(const std::string& s) { return s == "--json" || s == "--help" || s == "--version" || s == "-h"; }
}  // namespace

std::vector<std::string> ProtectNegativeNumbers(const std::vector<std::string>& args) {
    std::vector<std::string> out;
    bool positionalOnly = false;
    for (const std::string& a : args) {
        if (positionalOnly || !IsNegativeNumber(a)) {
            if (a == "--") positionalOnly = true;
            out.push_back(a);
            continue;
        }
        const std::string prev = out.empty() ? "" : out.back();
        if (prev.rfind("--", 0) == 0 && prev.size() > 2 && prev.find('=') == std::string::npos && !IsFlag(prev))
            out.back() = prev + "=" + a;  // the value of the option before it
        else
            out.push_back(kMark + a);
    }
    return out;
}

std::string Unmark(const std::string& arg) { return arg.rfind(kMark, 0) == 0 ? arg.substr(kMark.size()) : arg; }

double RequireNumber(const std::string& text, const std::string& what) {
    auto v = zel::ParseNumber(Unmark(text));
    if (!v) throw UsageError(what + " must be a number, such as 12, -40, 0.5 or 1.5e3; got '" + Unmark(text) + "'");
    return *v;
}

std::string Join(const std::vector<std::string>& items, const std::string& sep) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i];
    return out;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Squash(const std::string& s) {
    std::string out;
    for (char c : Lower(s))
        if (c != ' ' && c != '\t') out += c;
    return out;
}

namespace {
bool jsonWanted = false;
}
void AddJsonFlag(CLI::App& app) { app.add_flag("--json", jsonWanted, "Print one JSON object instead of text"); }
bool JsonWanted() { return jsonWanted; }

void PrintJson(const nlohmann::ordered_json& j) { std::cout << j.dump() << "\n"; }

}  // namespace zelcli
