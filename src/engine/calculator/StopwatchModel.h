#pragma once
// The clock, the date and a pausable stopwatch that counts real time from the system clock.
#include <array>
#include <ctime>
#include <functional>
#include <string>

#include "engine/pages/PageHost.h"
#include "engine/pages/TabStripFocus.h"

class StopwatchModel {
public:
    // The wall clock, injected so tests can move it (forwards, or back as a user may set it).
    using Clock = std::function<std::time_t()>;

    StopwatchModel(zel::PageHost& host, Clock clock, std::string timeFormat = "%X");

    void Startup();
    void Timer2_Timer();  // the one-second tick
    void cmdStart_Click();
    void cmdStop_Click();  // Pause
    void cmdContinue_Click();
    void cmdClear_Click();  // Reset
    void cmdStart_LostFocus();
    void cmdClear_LostFocus();

    const std::string& txtTime() const { return time_; }
    const std::string& txtDate() const { return date_; }
    const std::string& txtTimer() const { return timer_; }
    bool startEnabled() const { return startEnabled_; }
    bool pauseEnabled() const { return pauseEnabled_; }
    bool continueEnabled() const { return continueEnabled_; }
    bool resetEnabled() const { return resetEnabled_; }
    bool stopped() const { return stopped_; }

    // "1 hrs 2 min 5 sec", "2 min 5 sec", "5 sec".
    static std::string ElapsedText(long long seconds);

    // While true, a key's action leaves the focus where it is (Space on the focused key); see TabStripFocus.
    void SetPressedFromKeyboard(bool on) { tabStrip_.SetFromKeyboard(on); }

private:
    void Reset();
    void FocusTabs() { tabStrip_.Move(); }

    zel::PageHost& host_;
    zel::TabStripFocus tabStrip_{host_};
    Clock clock_;
    std::string timeFormat_;
    std::string time_ = "12:12:89 am", date_ = "12/12/1999", timer_;
    bool stopped_ = true, resumed_ = false;
    std::time_t segmentStart_ = 0;
    int segmentIndex_ = 0;
    std::array<long long, 101> totals_{};
    int loadYear_ = 0;
    bool startEnabled_ = true, pauseEnabled_ = false, continueEnabled_ = false, resetEnabled_ = false;
};
