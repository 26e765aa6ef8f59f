#pragma once
// The error log: every trapped run-time error becomes one line in a sink. The desktop app appends to a
// file, the command line prints a warning, tests record. Only the sink does I/O.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ERRLOG {

class Sink {
public:
    virtual ~Sink() = default;
    virtual void Write(std::int16_t number, const std::string& text) = 0;
};

// Appends "number<TAB>text<TAB>date<TAB>time<CR><LF>" to a file, opening and closing it at each call.
// Date and time use the given C++ locale name ("" = the user's). A file that cannot be written is skipped.
class FileSink : public Sink {
public:
    explicit FileSink(std::string path, std::string localeName = "");
    void Write(std::int16_t number, const std::string& text) override;
    const std::string& path() const { return path_; }

protected:
    // Appends one whole line; this one with the standard library, a platform's own may open more carefully.
    virtual void Append(const std::string& line);

private:
    std::string path_;
    std::string localeName_;
};

// Calls a function for each entry (the command line's stderr warning, test recorders).
class CallbackSink : public Sink {
public:
    explicit CallbackSink(std::function<void(std::int16_t, const std::string&)> fn) : fn_(std::move(fn)) {}
    void Write(std::int16_t number, const std::string& text) override { fn_(number, text); }

private:
    std::function<void(std::int16_t, const std::string&)> fn_;
};

// The process-wide sink; nullptr (the default) drops entries. Returns the previous one. Any thread may log while
// another sets it.
std::shared_ptr<Sink> SetSink(std::shared_ptr<Sink> sink);

// Writes one entry to the current sink. Never throws.
void LogError(std::int16_t number, const std::string& text);

// How many entries LogError has been given on this thread, with or without a sink: a computation that compares
// it before and after knows that something inside it trapped an error, whose empty result (0) is no figure.
unsigned long Count();

// The last entry LogError was given on this thread (number 0 and "" before any): a face that sets no sink, as a
// library must not take the program's, still says which error left a computation without a result.
struct Entry {
    std::int16_t number = 0;
    std::string text;
};
const Entry& LastEntry();

// Folds an error number of any width into the 16-bit range, as the log stores it.
std::int16_t To16(long number);

}  // namespace ERRLOG
