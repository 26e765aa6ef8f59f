/*
 * Keeps a clock, a date and a pausable stopwatch running from an injected wall clock, along with
 * the button states that go with them. Timer2_Timer is the tick: it formats the time and date and,
 * unless stopped, sets the running total to the seconds since segmentStart_ plus the total stored
 * for the previous segment. Start begins segment 0 and Pause only sets stopped_. Continue opens
 * the next slot of totals_, so the paused time is never counted. Each handler runs its body inside
 * GuardVoid under a label of its own.
 */
#include "engine/calculator/StopwatchModel.h"

#include <cstdio>

#include "engine/numeric/Guard.h"
#include "engine/numeric/LocalTime.h"

using zel::GuardVoid;
using zel::LocalTime;

StopwatchModel::StopwatchModel(zel::PageHost& host, Clock clock, std::string timeFormat)
    : host_(host), clock_(std::move(clock)), timeFormat_(std::move(timeFormat)) {}

// Splits the count into whole hours, minutes and seconds. Once there are hours every unit is
// shown, so 3600 gives "1 hrs 0 min 0 sec", while 59 gives "59 sec".
std::string StopwatchModel::ElapsedText(long long seconds) {
    const long long h = seconds / 3600, rest = seconds % 3600, m = rest / 60, s = rest - 60 * m;
    if (h > 0) return std::to_string(h) + " hrs " + std::to_string(m) + " min " + std::to_string(s) + " sec";
    if (m > 0) return std::to_string(m) + " min " + std::to_string(s) + " sec";
    return std::to_string(s) + " sec";
}

void StopwatchModel::Startup() {
    // Kept so the tick can treat a clock more than 65 years past the starting year as moved.
    loadYear_ = LocalTime(clock_()).tm_year;
    timer_ = "0 sec";
    pauseEnabled_ = resetEnabled_ = continueEnabled_ = false;
    startEnabled_ = true;
}

void StopwatchModel::Timer2_Timer() {
    GuardVoid("frmZELAssistant: Timer2_timer", [&] {
        const std::time_t now = clock_();
        const std::tm local = LocalTime(now);
        char buf[64];
        std::strftime(buf, sizeof buf, timeFormat_.c_str(), &local);
        time_ = buf;
        if (!stopped_) {
            auto clockMoved = [&] {
                host_.ShowMessage("System time is not synchronized.", "Timer will be reset.");
                Reset();
            };
            if (local.tm_year - loadYear_ > 65) return clockMoved();
            // Example: paused after 40 s, resumed at time 1000, tick at 1005. The total is 5 plus
            // the 40 held in the previous slot, so 45.
            long long total = static_cast<long long>(now) - static_cast<long long>(segmentStart_);
            if (resumed_) total += totals_.at(static_cast<std::size_t>(segmentIndex_ - 1));
            totals_.at(static_cast<std::size_t>(segmentIndex_)) = total;
            if (total < 0) return clockMoved();  // the clock was set back before the segment began
            timer_ = ElapsedText(total);
        }
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
        date_ = buf;
    });
}

void StopwatchModel::cmdStart_Click() {
    GuardVoid("frmZELAssistant: cmdStart_click", [&] {
        segmentStart_ = clock_();
        resumed_ = false;
        stopped_ = false;
        segmentIndex_ = 0;
        // Ticks at once, so the stopwatch shows "0 sec" without waiting for the next timer call.
        Timer2_Timer();
        FocusTabs();
        pauseEnabled_ = resetEnabled_ = true;
        continueEnabled_ = startEnabled_ = false;
    });
}

void StopwatchModel::cmdStop_Click() {
    GuardVoid("frmZELAssistant: cmdStop_Click", [&] {
        continueEnabled_ = true;
        pauseEnabled_ = false;
        stopped_ = true;
        FocusTabs();
    });
}

void StopwatchModel::cmdContinue_Click() {
    GuardVoid("frmZELAssistant: cmdContinue_click", [&] {
        continueEnabled_ = false;
        pauseEnabled_ = true;
        resumed_ = true;
        segmentStart_ = clock_();
        if (segmentIndex_ + 1 < static_cast<int>(totals_.size())) {
            ++segmentIndex_;
        } else {
            // The table is full: the last slot but one carries the total so far, and counting goes on.
            totals_[totals_.size() - 2] = totals_.back();
        }
        // Runs while stopped_ is still true, so this tick only refreshes the time and date;
        // counting resumes from the next tick.
        Timer2_Timer();
        stopped_ = false;
        FocusTabs();
    });
}

void StopwatchModel::Reset() {
    timer_.clear();
    stopped_ = true;
    resumed_ = false;
    segmentIndex_ = 0;
    FocusTabs();
    continueEnabled_ = resetEnabled_ = pauseEnabled_ = false;
    startEnabled_ = true;
}

void StopwatchModel::cmdClear_Click() {
    GuardVoid("frmZELAssistant: cmdClear_click", [&] { Reset(); });
}

void StopwatchModel::cmdStart_LostFocus() {
    GuardVoid("frmZELAssistant: cmdStart_LostFocus", [&] { FocusTabs(); });
}

void StopwatchModel::cmdClear_LostFocus() {
    GuardVoid("frmZELAssistant: cmdClear_LostFocus", [&] { FocusTabs(); });
}
