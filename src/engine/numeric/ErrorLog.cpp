#include "engine/numeric/ErrorLog.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>

namespace ERRLOG {
namespace {
std::shared_ptr<Sink>& CurrentSink() {
    static std::shared_ptr<Sink> sink;
    return sink;
}

std::atomic<unsigned long> entriesLogged{0};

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
    std::tm local{};
    localtime_r(&now, &local);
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

std::shared_ptr<Sink> SetSink(std::shared_ptr<Sink> sink) {
    std::swap(CurrentSink(), sink);
    return sink;
}

void LogError(std::int16_t number, const std::string& text) {
    entriesLogged.fetch_add(1, std::memory_order_relaxed);
    try {
        if (auto sink = CurrentSink()) sink->Write(number, text);
    } catch (...) {
        // Logging is the last resort; there is nowhere left to report its own failure.
    }
}

unsigned long Count() { return entriesLogged.load(std::memory_order_relaxed); }

std::int16_t To16(long number) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(number)); }

}  // namespace ERRLOG
