#pragma once
// RFC 4180 fields and rows, as zel writes and reads them.
#include <string>
#include <vector>

namespace zelcli {

// A field with a comma, a quote or a line end is quoted, its quotes doubled.
std::string CsvField(const std::string& field);
std::string CsvRow(const std::vector<std::string>& fields);
// Splits one record (which may hold line ends inside quoted fields); UsageError on an unclosed quote.
std::vector<std::string> ParseCsvLine(const std::string& record);
// True when `text` ends inside a quoted field: the record goes on on the next line.
bool CsvQuoteOpen(const std::string& text);

}  // namespace zelcli
