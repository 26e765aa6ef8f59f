/*
 * Tests StopwatchModel with a fake clock. The fixture gives the model a lambda that reads its own
 * now, and Wait advances now and calls Timer2_Timer as the timer would. The tests check the
 * elapsed text, which of the four buttons are enabled, the messages and focus sent to the
 * RecordingHost, and that nothing is logged. They cover pausing, continuing, a clock set back or
 * moved far ahead, and presses from the keyboard.
 */
#include <gtest/gtest.h>

#include "engine/TestSupport.h"
#include "engine/calculator/StopwatchModel.h"
#include "engine/numeric/LocalTime.h"

namespace {
struct Stopwatch : ::testing::Test {
    zeltest::RecordingHost host;
    zeltest::LogRecorder log;
    std::time_t now = 1'760'000'000;  // an ordinary day in 2025
    // watch is declared after host, log and now, because its constructor takes host and a lambda
    // that reads now. SetUp calls Startup before each test.
    StopwatchModel watch{host, [this] { return now; }, "%H:%M:%S"};
    void SetUp() override { watch.Startup(); }
    // Moves now forward by tickEvery and ticks once per step; Wait(3725, 5) ticks 745 times and
    // ends exactly 3725 seconds later. If seconds is not a multiple of tickEvery, the clock
    // overshoots to the next multiple.
    void Wait(long seconds, long tickEvery = 1) {
        for (long s = 0; s < seconds; s += tickEvery) {
            now += tickEvery;
            watch.Timer2_Timer();
        }
    }
    // The defaulted == lets EXPECT_EQ compare all four button states at once.
    struct Enabled {
        bool start, pause, cont, reset;
        bool operator==(const Enabled&) const = default;
    };
    Enabled enabled() const {
        return {watch.startEnabled(), watch.pauseEnabled(), watch.continueEnabled(), watch.resetEnabled()};
    }
};
}  // namespace

TEST(StopwatchText, HoursMinutesSeconds) {
    // 3725 s is 1 hour (3600 s) plus 125 s, which is 2 min 5 sec. Hours still show a zero minute
    // count, leading zero units are left out, and zero gives "0 sec".
    EXPECT_EQ(StopwatchModel::ElapsedText(3725), "1 hrs 2 min 5 sec");
    EXPECT_EQ(StopwatchModel::ElapsedText(3605), "1 hrs 0 min 5 sec");
    EXPECT_EQ(StopwatchModel::ElapsedText(125), "2 min 5 sec");
    EXPECT_EQ(StopwatchModel::ElapsedText(5), "5 sec");
    EXPECT_EQ(StopwatchModel::ElapsedText(0), "0 sec");
}

TEST_F(Stopwatch, RunsThroughAnHourPausesAndContinues) {
    EXPECT_EQ(watch.txtTimer(), "0 sec");
    EXPECT_EQ(enabled(), (Enabled{true, false, false, false}));
    EXPECT_EQ(watch.txtTime(), "12:12:89 am");
    watch.cmdStart_Click();
    EXPECT_EQ(watch.txtTimer(), "0 sec");
    EXPECT_EQ(enabled(), (Enabled{false, true, false, true}));
    // The expected date is built from the same now through LocalTime, so the check holds in any
    // time zone.
    const std::tm local = zel::LocalTime(now);
    char date[16];
    std::strftime(date, sizeof date, "%m/%d/%Y", &local);
    EXPECT_EQ(watch.txtDate(), date);
    Wait(3725, 5);
    EXPECT_EQ(watch.txtTimer(), "1 hrs 2 min 5 sec");
    watch.cmdStop_Click();
    EXPECT_EQ(enabled(), (Enabled{false, false, true, true}));
    Wait(20);
    EXPECT_EQ(watch.txtTimer(), "1 hrs 2 min 5 sec");  // paused: the time of day moves, the total does not
    watch.cmdContinue_Click();
    EXPECT_EQ(enabled(), (Enabled{false, true, false, true}));
    Wait(10);
    EXPECT_EQ(watch.txtTimer(), "1 hrs 2 min 15 sec");
    // Another page shown: no ticks, but the total is counted from the clock.
    now += 600;
    // A single tick 600 seconds later adds the full 600 seconds, so the total comes from the clock
    // difference and not from the number of ticks.
    watch.Timer2_Timer();
    EXPECT_EQ(watch.txtTimer(), "1 hrs 12 min 15 sec");
    // Clear empties the text and leaves only Start enabled.
    watch.cmdClear_Click();
    EXPECT_EQ(watch.txtTimer(), "");
    EXPECT_EQ(enabled(), (Enabled{true, false, false, false}));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(Stopwatch, AClockSetBackResetsARunningStopwatchOnly) {
    watch.cmdStart_Click();
    Wait(60);
    // Setting the clock back an hour while the stopwatch runs gives one message and resets it.
    now -= 3600;
    watch.Timer2_Timer();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              std::make_pair(std::string("System time is not synchronized."), std::string("Timer will be reset.")));
    EXPECT_EQ(watch.txtTimer(), "");
    EXPECT_TRUE(watch.stopped());
    EXPECT_EQ(enabled(), (Enabled{true, false, false, false}));
    host.Clear();
    watch.cmdStart_Click();
    watch.cmdStop_Click();
    // Setting the clock back while the stopwatch is paused gives no message.
    now -= 7200;
    watch.Timer2_Timer();
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Stopwatch, AClockMovedDecadesAheadResets) {
    watch.cmdStart_Click();
    // This moves the clock about 2.1e9 seconds ahead; one tick then stops the stopwatch with a
    // single message.
    now += static_cast<std::time_t>(66.5 * 365.25 * 86400);
    watch.Timer2_Timer();
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(watch.stopped());
}

TEST_F(Stopwatch, ManyContinuesKeepCounting) {
    watch.cmdStart_Click();
    // 150 rounds of 2 seconds plus a final 1 second make 301 seconds, or "5 min 1 sec", so
    // stopping and continuing add or lose nothing.
    for (int i = 0; i < 150; ++i) {
        Wait(2);
        watch.cmdStop_Click();
        watch.cmdContinue_Click();
    }
    Wait(1);
    EXPECT_EQ(watch.txtTimer(), "5 min 1 sec");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(Stopwatch, AButtonPressedFromTheKeyboardKeepsTheFocus) {
    host.focus.clear();
    // From the keyboard, the presses still change the buttons but never move the focus. The next
    // click does move it.
    watch.SetPressedFromKeyboard(true);
    watch.cmdStart_Click();
    watch.cmdStop_Click();
    EXPECT_TRUE(host.focus.empty());
    EXPECT_EQ(enabled(), (Enabled{false, false, true, true}));
    watch.SetPressedFromKeyboard(false);
    watch.cmdContinue_Click();
    EXPECT_FALSE(host.focus.empty());
}
