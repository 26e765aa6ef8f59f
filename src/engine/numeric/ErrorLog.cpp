#include "engine/numeric/ErrorLog.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/numeric/LocalTime.h"

namespace ERRLOG {
namespace {
// Set by the program, read by every thread that computes (the Python package runs the engine in several at once).
std::atomic<std::shared_ptr<Sink>>& CurrentSink() {
    static std::atomic<std::shared_ptr<Sink>> sink;
    return sink;
}

// Each thread's own: a computation that compares the count before and after sees its own traps, not another
// thread's.
thread_local unsigned long entriesLogged = 0;
thread_local Entry lastEntry;

std::locale LocaleOrClassic(const std::string& name) {
    try {
        return std::locale(name.c_str());
    } catch (...) {
        return std::locale::classic();
    }
}
}  // namespace

FileSink::FileSink(std::string path, std::string localeName)
    : path_(std::move(path)), localeName_(std::move(localeName)) {}

void FileSink::Write(std::int16_t number, const std::string& text) {
    std::time_t now = std::time(nullptr);
    const std::tm local = zel::LocalTime(now);
    std::ostringstream line;
    line.imbue(LocaleOrClassic(localeName_));
    line << number << '\t' << text << '\t' << std::put_time(&local, "%x") << '\t' << std::put_time(&local, "%X")
         << "\r\n";
    Append(line.str());
}

void FileSink::Append(const std::string& line) {
    // Only a regular file (or none yet): opening a FIFO or a device left in its place would wait for ever.
    std::error_code ec;
    const auto status = std::filesystem::status(path_, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return;
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    if (file) file << line;  // an unwritable log must never stop the program
}

std::shared_ptr<Sink> SetSink(std::shared_ptr<Sink> sink) { return CurrentSink().exchange(std::move(sink)); }

void LogError(std::int16_t number, const std::string& text) {
    ++entriesLogged;
    try {
        lastEntry = {number, text};
        if (auto sink = CurrentSink().load()) sink->Write(number, text);
    } catch (...) {
        // Logging is the last resort; there is nowhere left to report its own failure.
    }
}

unsigned long Count() { return entriesLogged; }

const Entry& LastEntry() { return lastEntry; }

std::int16_t To16(long number) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(number)); }

}  // namespace ERRLOG
