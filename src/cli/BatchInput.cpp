/*
 * Reads text input one line at a time in bounded memory and drives a batch in which each input
 * line gets exactly one output answer, as text, a JSON object or a CSV row. LineReader pulls bytes
 * straight from the stream's buffer and keeps, across calls, the line number, whether a CR was
 * just seen and whether reading has given up. RunBatch calls Next until End and joins CSV records
 * that span lines. It passes each line to batch.compute, turns a refusal or an engine failure into
 * an empty answer plus a stderr message, and flushes whenever no more input is already buffered.
 * InputStream and InputName choose between a file and standard input, and SplitFields and
 * IsBlankOrComment split and filter the lines.
 */
#include "cli/BatchInput.h"

#include <fstream>
#include <iostream>
#include <system_error>

#include "cli/Csv.h"
#include "cli/Platform.h"
#include "engine/numeric/NumberText.h"

namespace zelcli {

// Only the stream's buffer is kept, so reads go byte by byte through sbumpc and bypass the
// istream's formatting and state flags; the stream must outlive the reader.
LineReader::LineReader(std::istream& in, std::string name, std::size_t maxLine)
    : buf_(in.rdbuf()), name_(std::move(name)), maxLine_(maxLine) {}

// Returns Line with the text in `line`, TooLong with `line` left empty, or End when not a single
// byte could be read; a line may end in LF, CR or CR LF.
LineReader::Read LineReader::Next(std::string& line) {
    line.clear();
    // Once the kGiveUp limit has set stopped_, every later call reports End, so no more of the
    // input is read.
    if (stopped_ || !buf_) return Read::End;
    using Traits = std::char_traits<char>;
    std::size_t length = 0;
    bool any = false;
    try {
        for (;;) {
            int c = buf_->sbumpc();
            // A CR ended the previous line, so an LF that follows it belongs to that line end:
            // "a\r\nb" gives the two lines "a" and "b", not an empty one between them.
            if (skipLf_) {
                skipLf_ = false;
                if (c == '\n') c = buf_->sbumpc();
            }
            if (c == Traits::eof()) {
                // End of input with no byte read is End; after some bytes it ends a last line that
                // had no line end.
                if (!any) return Read::End;
                break;
            }
            any = true;
            if (c == '\n') break;
            if (c == '\r') {
                skipLf_ = true;
                break;
            }
            // Past the bound the line is only counted, never held.
            if (++length <= maxLine_) {
                line += static_cast<char>(c);
            } else if (length > kGiveUp) {
                stopped_ = true;
                break;
            }
        }
    } catch (const std::ios_base::failure& e) {
        // A buffer read error surfaces as a UsageError naming the input, whichever of the two
        // exception types carries it.
        throw UsageError("cannot read " + name_ + ": " + e.code().message());
    } catch (const std::system_error& e) {
        throw UsageError("cannot read " + name_ + ": " + e.code().message());
    }
    // Every line counts, refused ones included, so error messages name the line as it stands in
    // the input.
    ++number_;
    // A UTF-8 byte-order mark is dropped only at the start of the first line, and length shrinks
    // by its 3 bytes so the bound counts only the text.
    if (number_ == 1 && line.rfind("\xef\xbb\xbf", 0) == 0) {
        line.erase(0, 3);
        length -= 3;
    }
    if (length > maxLine_) {
        // The caller never sees the truncated first part of a refused line.
        line.clear();
        return Read::TooLong;
    }
    return Read::Line;
}

std::string LineReader::TooLongText() const {
    std::string text = "longer than " + std::to_string(maxLine_) + " bytes";
    // Set only when the kGiveUp limit was hit, telling the user that the rest of the input is
    // skipped.
    if (stopped_) text += ", and not ended within " + std::to_string(kGiveUp) + " bytes: reading stops";
    return text;
}

// in_avail returns 0 or -1 when nothing is buffered, so both read as "a read would wait".
bool LineReader::Waiting() const { return buf_ && buf_->in_avail() > 0; }

std::string InputName(const std::string& path) {
    return path.empty() || path == "-" ? std::string("standard input") : "'" + path + "'";
}

std::istream& InputStream(const std::string& path, std::unique_ptr<std::istream>& holder) {
    if (path.empty() || path == "-") return std::cin;
    // Binary mode passes CR bytes unchanged to LineReader, which handles the line ends itself.
    // Only a file is stored in holder, and the returned reference stays valid for as long as
    // holder owns it.
    auto file = std::make_unique<std::ifstream>(platform::FilePath(path), std::ios::binary);
    if (!*file) throw UsageError("cannot read '" + path + "'");
    holder = std::move(file);
    return *holder;
}

bool IsBlankOrComment(const std::string& line) {
    // Empty, blanks and tabs only, or '#' as the first non-blank: "  # note" counts as a comment.
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

ExitStatus RunBatch(LineReader& in, const Batch& batch) {
    // A refused line sets BadInput unconditionally, but EngineFailed is set only over Ok, so any
    // refusal decides the final status.
    ExitStatus status = ExitStatus::Ok;
    if (CsvWanted()) {
        std::vector<std::string> header = batch.csvHeader;
        // Rows carry an extra last column for the error, so the header names it too.
        header.push_back("error");
        std::cout << CsvRow(header) << "\n" << std::flush;
        CheckOutput();
    }
    std::string line, more;
    for (;;) {
        LineReader::Read read = in.Next(line);
        if (read == LineReader::Read::End) break;
        // Taken before any continuation lines are joined, so an error names the line where the
        // record began.
        const long n = in.number();
        std::string error;
        bool answered = false;
        try {
            // Thrown so that a too-long line goes through the same error and empty-answer path as
            // a refused one.
            if (read == LineReader::Read::TooLong) throw UsageError(in.TooLongText());
            // A quoted CSV field may hold line ends: the record goes on until its quotes close.
            while (batch.csvRecords && CsvQuoteOpen(line)) {
                const LineReader::Read next = in.Next(more);
                // At end of input the record is handed on as it stands, with its quote still open.
                if (next == LineReader::Read::End) break;
                // The joined record is held to kMaxLine in total, not just each piece.
                if (next == LineReader::Read::TooLong || line.size() + more.size() >= LineReader::kMaxLine)
                    throw UsageError("a quoted field runs past " + std::to_string(LineReader::kMaxLine) + " bytes");
                // Line ends inside a quoted field are rejoined as LF, whatever the input used.
                line += "\n" + more;
            }
            if (!IsBlankOrComment(line)) {
                const Answer a = batch.compute(line);
                // Set only after compute returns; if compute throws, the line still gets its empty
                // answer below.
                answered = true;
                if (JsonWanted()) {
                    PrintJson(a.json);
                } else if (CsvWanted()) {
                    std::vector<std::string> row = a.csv;
                    // The empty error column of a line that was answered.
                    row.emplace_back();
                    std::cout << CsvRow(row) << "\n";
                } else {
                    std::cout << a.line << "\n";
                }
            }
        } catch (const UsageError& e) {
            error = e.message;
            status = ExitStatus::BadInput;
        } catch (const TrappedError& e) {
            error = e.what();
            if (status == ExitStatus::Ok) status = ExitStatus::EngineFailed;
        }
        if (!error.empty()) Say("line " + std::to_string(n) + ": " + error);
        if (!answered) {
            // Lines still match: a line without an answer gives an empty one, with its error where there is one.
            if (JsonWanted()) {
                nlohmann::ordered_json j = {{"line", n}};
                if (!error.empty()) j["error"] = error;
                PrintJson(j);
            } else if (CsvWanted()) {
                // One empty field per header column, then the error text, so the column count
                // matches the header.
                std::vector<std::string> row(batch.csvHeader.size());
                row.push_back(error);
                std::cout << CsvRow(row) << "\n";
            } else {
                std::cout << "\n";
            }
        }
        // Before a read that may wait, everything answered so far goes out: a pipeline sees each answer as it
        // is made, and a file read in one go is written in large blocks.
        if (!in.Waiting()) {
            std::cout.flush();
            // Throws WriteFailure when standard output has failed after the flush.
            CheckOutput();
        }
    }
    return status;
}

// A space is appended so the last field is pushed. Runs of separators give no empty fields: "1,,2"
// gives {"1","2"}. Quotes have no special meaning here.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line + " ") {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!field.empty()) fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return fields;
}

}  // namespace zelcli
