#pragma once
// A batch: values read a line at a time from standard input or a file, one answer a line, in order.
#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "cli/CliSupport.h"
#include "engine/numeric/NameText.h"

namespace zelcli {

// Lines of any text a script may hand over: LF, CR LF or CR line ends, a UTF-8 byte-order mark at the start,
// any bytes. A line longer than the bound is refused without being held; a read error is a UsageError.
class LineReader {
public:
    static constexpr std::size_t kMaxLine = std::size_t{1} << 20;
    // A line that has not ended this far past the bound is not text: reading stops there.
    static constexpr std::size_t kGiveUp = 64 * kMaxLine;

    LineReader(std::istream& in, std::string name, std::size_t maxLine = kMaxLine);
    enum class Read { Line, TooLong, End };
    Read Next(std::string& line);
    long number() const { return number_; }  // of the line just read, from 1
    std::string TooLongText() const;         // why the line just read was refused
    bool Waiting() const;                    // more input is at hand without waiting for it

private:
    std::streambuf* buf_;
    std::string name_;
    std::size_t maxLine_;
    long number_ = 0;
    bool skipLf_ = false;  // the last line ended with CR: an LF right after it belongs to that line end
    bool stopped_ = false;
};

// Opens --input FILE, or standard input for "" or "-"; UsageError when it cannot be opened.
std::istream& InputStream(const std::string& path, std::unique_ptr<std::istream>& holder);
// The name a read error gives the input.
std::string InputName(const std::string& path);

struct Batch {
    std::vector<std::string> csvHeader;
    // Computes one input line's answer; throws UsageError to refuse the line, TrappedError when the engine failed.
    std::function<Answer(const std::string& line)> compute;
    // CSV input: a quoted field may hold line ends, so a record can span lines.
    bool csvRecords = false;
};

// Prints each line's answer as it goes. A refused line prints an empty line (an error object in JSON, an error
// column in CSV) and is named on stderr as "zel: line N: <why>"; a blank line or a # comment prints an empty
// line (an object with only its line number in JSON, an empty row in CSV) and is no error. Returns the status:
// BadInput when a line was refused, EngineFailed when the engine failed on one, else Ok.
ExitStatus RunBatch(LineReader& in, const Batch& batch);

// The values of one line: separated by blanks, a comma or a tab.
std::vector<std::string> SplitFields(const std::string& line);

// True for a line with nothing to compute: blanks only, or a comment starting with '#'.
bool IsBlankOrComment(const std::string& line);

// The option a batch column names (the option without its dashes, letter case and blanks around ignored), from a
// command's table of column names and members; nullptr for none.
template <class Args, std::size_t N>
std::string* OptionColumn(Args& a, const std::string& name, const std::pair<const char*, std::string Args::*> (&columns)[N]) {
    const std::string wanted = zel::Lower(zel::Trim(name));
    for (auto [column, member] : columns)
        if (wanted == column) return &(a.*member);
    return nullptr;
}

// A CSV batch whose header names a command's options without their dashes: each row fills a copy of the options
// given on the command line and is computed as they would be. `column` finds an option by its column name (nullptr
// for none); `accepted` says which names are, for the error about an unknown one.
template <class Args>
void RunOptionColumns(const Args& given, const std::string& input, std::string* (*column)(Args&, const std::string&),
                      const std::string& accepted, const std::vector<std::string>& csvHeader,
                      Answer (*compute)(const Args&)) {
    std::unique_ptr<std::istream> file;
    LineReader in(InputStream(input, file), InputName(input));
    // The header is the first line that is not blank or a comment.
    std::string headerLine;
    LineReader::Read read;
    while ((read = in.Next(headerLine)) == LineReader::Read::Line && IsBlankOrComment(headerLine)) {}
    if (read == LineReader::Read::End) throw UsageError("the input has no header line naming its columns");
    const std::string where = "line " + std::to_string(in.number()) + ": ";
    if (read == LineReader::Read::TooLong) throw UsageError(where + in.TooLongText());
    const std::vector<std::string> header = ParseCsvLine(headerLine);
    Args probe;
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::string* option = column(probe, header[i]);
        if (!option) throw UsageError(where + "unknown column '" + header[i] + "'; accepted: " + accepted);
        // Two columns for one option would leave one of them unread.
        for (std::size_t j = 0; j < i; ++j)
            if (column(probe, header[j]) == option) throw UsageError(where + "column '" + header[i] + "' appears twice");
    }
    auto row = [&](const std::string& line) {
        const std::vector<std::string> fields = ParseCsvLine(line);
        if (fields.size() != header.size())
            throw UsageError("expected " + std::to_string(header.size()) + " fields, got " +
                             std::to_string(fields.size()));
        Args values = given;  // the command line's options fill the missing columns
        for (std::size_t i = 0; i < header.size(); ++i)
            if (!fields[i].empty()) *column(values, header[i]) = fields[i];
        return compute(values);
    };
    Worsen(RunBatch(in, {csvHeader, row, true}));
}

}  // namespace zelcli
