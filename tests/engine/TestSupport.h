/*
 * Recorders that tests build beside an engine object. LogRecorder swaps its own callback sink into
 * ERRLOG for as long as it lives and puts the old sink back when it is destroyed. RecordingHost
 * stands in for a PageHost and keeps every message, focus target and beep in public fields for the
 * test to check.
 */
#pragma once
// Recorders for what the engine says: log entries and what a page asks of its host.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/numeric/ErrorLog.h"
#include "engine/pages/PageHost.h"

namespace zeltest {

struct LogEntry {
    int number;
    std::string text;
};

// Records every log entry while it lives.
class LogRecorder {
public:
    // The sink's lambda appends to entries. What SetSink returns is kept in previous_ and handed
    // back to SetSink by the destructor, so recorders that are destroyed in reverse order of
    // creation restore each sink in turn.
    LogRecorder()
        : previous_(
              ERRLOG::SetSink(std::make_shared<ERRLOG::CallbackSink>([this](std::int16_t n, const std::string& t) {
                  entries.push_back({n, t});
              }))) {}
    ~LogRecorder() { ERRLOG::SetSink(previous_); }
    // Copying is deleted because the lambda captures this. A copy would leave the sink writing
    // into the original's entries.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.text);
        return out;
    }
    std::vector<LogEntry> entries;

private:
    std::shared_ptr<ERRLOG::Sink> previous_;
};

struct RecordingHost : zel::PageHost {
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::string> focus;
    int beeps = 0;
    void ShowMessage(const std::string& a, const std::string& b) override { messages.emplace_back(a, b); }
    void SetFocus(const std::string& c) override { focus.push_back(c); }
    void Beep() override { ++beeps; }
    // Resets all three records, so one host can be reused between the steps of a test.
    void Clear() {
        messages.clear();
        focus.clear();
        beeps = 0;
    }
};

}  // namespace zeltest
