// zel's batch input: any bytes on standard input, read by convert, steam, pdrop, line or if97, in JSON, CSV or text. Every
// output line is valid JSON or the CSV rows all have the header's width, a line-by-line batch answers each input
// line with exactly one output line, every stderr line is zel's own, and the status is 0, 1 or 2.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunInProcess.h"

namespace {
// Input lines as the batch counts them: LF, CR LF or CR end a line; a last line without an end counts too.
std::size_t CountLines(const std::string& text) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            ++lines;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (i + 1 == text.size()) {
            ++lines;
        }
    }
    return lines;
}

std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Fields of each CSV record (quotes may hold line ends).
std::vector<std::size_t> CsvWidths(const std::string& text) {
    std::vector<std::size_t> widths;
    std::size_t fields = 1;
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            ++fields;
        else if (c == '\n' && !quoted)
            widths.push_back(std::exchange(fields, 1));
    }
    if (quoted) std::abort();
    return widths;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int mode = data[0] % 10;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    static const std::vector<std::vector<std::string>> commands = {
        {"zel", "convert", "-", "in", "ft", "--json"},
        {"zel", "convert", "-", "psi", "bar", "--csv"},
        {"zel", "steam", "superheated", "-", "--json"},
        {"zel", "steam", "pressure", "-"},
        {"zel", "pdrop", "--input", "-", "--density", "62.4", "--viscosity", "1", "--json"},
        {"zel", "pdrop", "--input", "-", "--density", "62.4", "--viscosity", "1", "--csv"},
        {"zel", "line", "--input", "-", "--density", "62.4", "--viscosity", "1", "--json"},
        {"zel", "line", "--input", "-", "--density", "62.4", "--viscosity", "1", "--csv"},
        {"zel", "if97", "--p", "-", "--h", "-", "--json"},
        {"zel", "if97", "--T", "-", "--x", "-", "--p-unit", "psia", "--T-unit", "F", "--csv"},
    };
    const std::vector<std::string>& args = commands[static_cast<std::size_t>(mode)];
    const Captured run = RunInProcess(args, input);
    const int status = run.status;
    if (status < 0 || status > 2) std::abort();
    for (const std::string& line : OutputLines(run.err))
        if (line.rfind("zel: ", 0) != 0) std::abort();

    const bool json = args.back() == "--json", csv = args.back() == "--csv", columns = args[1] == "pdrop" || args[1] == "line";
    const std::vector<std::string> lines = OutputLines(run.out);
    if (json)
        for (const std::string& line : lines)
            if (!nlohmann::json::accept(line)) std::abort();
    if (csv) {
        const std::vector<std::size_t> widths = CsvWidths(run.out);
        for (std::size_t w : widths)
            if (w != widths.front()) std::abort();
    }
    // Line for line (a header of columns and quoted records aside).
    if (!columns && !csv && lines.size() != CountLines(input)) std::abort();
    return 0;
}
