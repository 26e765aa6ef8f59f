/*
 * Writes CSV fields and rows and reads one record back into fields. CsvField and CsvRow build
 * output rows, ParseCsvLine splits a record that may hold line ends inside quotes, and
 * CsvQuoteOpen tells the batch reader whether a record continues on the next line.
 */
#include "cli/Csv.h"

#include <algorithm>

#include "cli/Messages.h"

namespace zelcli {

std::string CsvField(const std::string& field) {
    // A field is returned as it is unless it holds a comma, a quote, CR or LF; a"b becomes "a""b".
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

std::vector<std::string> ParseCsvLine(const std::string& record) {
    // Starts with one empty field, so "" gives {""} and "a," gives {"a", ""}.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            // A doubled quote inside quotes is one literal quote. A quote anywhere toggles
            // quoting, not only at a field's start: a"b,c"d is the one field ab,cd.
            if (c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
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

// Doubled quotes inside a field keep the count even, so an odd count means an open field.
bool CsvQuoteOpen(const std::string& text) { return std::count(text.begin(), text.end(), '"') % 2 == 1; }

}  // namespace zelcli
