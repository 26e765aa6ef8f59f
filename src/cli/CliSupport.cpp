#include "cli/CliSupport.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/numeric/NumberText.h"

namespace zelcli {
double RequireNumber(const std::string& text, const std::string& what) {
    auto v = zel::ParseNumber(text);
    if (!v) throw UsageError(what + " must be a number, such as 12, -40, 0.5 or 1.5e3; got '" + text + "'");
    return *v;
}

void RefuseEmptyValues(CLI::App& command) {
    const CLI::Validator nonEmpty(
        [](std::string& value) { return value.empty() ? std::string("an empty value is not a value") : std::string(); },
        "", "NonEmpty");
    for (CLI::Option* o : command.get_options())
        if (o->get_type_size() > 0) o->check(nonEmpty);
}

std::string Join(const std::vector<std::string>& items, const std::string& sep) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i];
    return out;
}

namespace {
int exitStatus = 0;
}
void SetExitStatus(int status) { exitStatus = status; }
void ResetState();
int ExitStatus() { return exitStatus; }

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

namespace {
bool csvWanted = false;
}
void AddCsvFlag(CLI::App& app) { app.add_flag("--csv", csvWanted, "Print a CSV header and one row per input"); }
bool CsvWanted() { return csvWanted; }

void PrintJson(const nlohmann::ordered_json& j) { std::cout << j.dump() << "\n"; }

nlohmann::json NumberOrNull(const std::string& text) {
    if (auto v = zel::ParseNumber(text)) return *v;
    return nullptr;
}

std::string CsvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += CsvField(fields[i]);
    }
    return out;
}

std::vector<std::string> ParseCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    if (quoted) throw UsageError("a quoted field is not closed");
    return fields;
}

void PrintAnswer(const Answer& answer, const std::vector<std::string>& csvHeader) {
    if (JsonWanted())
        PrintJson(answer.json);
    else if (CsvWanted())
        std::cout << CsvRow(csvHeader) << "\n" << CsvRow(answer.csv) << "\n";
    else
        std::cout << answer.text;
}

int RunBatch(std::istream& in, const Batch& batch, long firstLineNumber) {
    int status = 0;
    if (CsvWanted()) {
        std::vector<std::string> header = batch.csvHeader;
        header.push_back("error");
        std::cout << CsvRow(header) << "\n" << std::flush;
    }
    std::string line;
    for (long n = firstLineNumber; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error;
        try {
            if (line.find_first_not_of(" \t") == std::string::npos) throw UsageError("an empty line has no value");
            const Answer a = batch.compute(line);
            if (JsonWanted()) {
                PrintJson(a.json);
            } else if (CsvWanted()) {
                std::vector<std::string> row = a.csv;
                row.emplace_back();
                std::cout << CsvRow(row) << "\n";
            } else {
                std::cout << a.line << "\n";
            }
        } catch (const UsageError& e) {
            error = e.what();
            status = 2;
        } catch (const TrappedError& e) {
            error = e.what();
            if (status == 0) status = 1;
        }
        if (!error.empty()) {
            std::cerr << "zel: line " << n << ": " << Printable(error) << "\n";
            if (JsonWanted()) {
                PrintJson({{"line", n}, {"error", error}});
            } else if (CsvWanted()) {
                std::vector<std::string> row(batch.csvHeader.size());
                row.push_back(error);
                std::cout << CsvRow(row) << "\n";
            } else {
                std::cout << "\n";
            }
        }
        // Before a read that may wait, everything answered so far goes out: a pipeline sees each answer as it
        // is made, and a file read in one go is written in large blocks.
        if (in.rdbuf()->in_avail() <= 0) std::cout.flush();
    }
    return status;
}

std::istream& InputStream(const std::string& path, std::unique_ptr<std::istream>& holder) {
    if (path.empty() || path == "-") return std::cin;
    auto file = std::make_unique<std::ifstream>(path);
    if (!*file) throw UsageError("cannot read '" + path + "'");
    holder = std::move(file);
    return *holder;
}

std::string Printable(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x20 || c == 0x7f)
            out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::string Nearest(const std::vector<std::string>& names, const std::string& wanted) {
    auto distance = [](const std::string& a, const std::string& b) {
        std::vector<std::size_t> row(b.size() + 1);
        for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i) {
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t up = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = up;
            }
        }
        return row[b.size()];
    };
    const std::string key = Lower(wanted);
    std::string best;
    std::size_t bestDistance = std::string::npos;
    for (const std::string& name : names) {
        const std::size_t d = distance(Lower(name), key);
        if (d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    }
    // A typo: a few letters off, never most of the word.
    const std::size_t limit = std::max<std::size_t>(1, std::min<std::size_t>(3, key.size() / 3));
    return bestDistance <= limit ? best : "";
}

void ResetState() {
    exitStatus = 0;
    jsonWanted = false;
    csvWanted = false;
    trappedErrors = 0;
}

}  // namespace zelcli
