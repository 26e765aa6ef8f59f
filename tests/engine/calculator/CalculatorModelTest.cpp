/*
 * Tests CalculatorModel through the same click handlers its buttons call. Press turns a
 * space-separated key string into Cancel_Click, CancelEntry_Click, Operator_Click or Number_Click
 * calls. The tests then compare the display, the stored operands and the pending count. They also
 * check what reaches a RecordingHost (messages, focus, beeps) and what reaches the error log
 * through LogRecorder. The cases cover ordinary chains, domain errors that show -E-, refused
 * divisors and overflowing powers, the fourteen-character entry limit, and keys pressed from the
 * keyboard that leave the focus where it is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/TestSupport.h"
#include "engine/calculator/CalculatorModel.h"
#include "engine/numeric/NumberText.h"
#include "engine/numeric/RuntimeError.h"

namespace {
// Presses keys written as on the buttons: digits and ".", / + X - = sqrt % log 10^x ln e^x x^y AC C.
void Press(CalculatorModel& calc, const std::string& keys) {
    // Each whitespace-separated token is one key. A token that matches no named key is pressed
    // character by character, so "12" presses 1 and then 2.
    std::istringstream in(keys);
    std::string k;
    // The number paired with each face is the index that Operator_Click takes; for example "x^y"
    // presses operator 11.
    static const std::pair<const char*, int> ops[] = {{"/", 0},    {"+", 1},    {"X", 2},    {"-", 3},
                                                      {"=", 4},    {"sqrt", 5}, {"%", 6},    {"log", 7},
                                                      {"10^x", 8}, {"ln", 9},   {"e^x", 10}, {"x^y", 11}};
    while (in >> k) {
        if (k == "AC") {
            calc.Cancel_Click();
            continue;
        }
        if (k == "C") {
            calc.CancelEntry_Click();
            continue;
        }
        bool op = false;
        for (auto [face, index] : ops)
            if (k == face) {
                calc.Operator_Click(index);
                op = true;
            }
        if (op) continue;
        // A '.' becomes kPoint, and every other character becomes its digit value, c - '0'.
        for (char c : k) calc.Number_Click(c == '.' ? CalculatorModel::kPoint : c - '0');
    }
}

// host and log are declared before calc, so both exist when calc is built with host, and both
// outlive it.
struct Calculator : ::testing::Test {
    zeltest::RecordingHost host;
    zeltest::LogRecorder log;
    CalculatorModel calc{host};
    // Keeps whatever state the earlier presses left on the fixture's calculator, and returns the
    // display.
    std::string Run(const std::string& keys) {
        Press(calc, keys);
        return calc.display();
    }
};
}  // namespace

TEST_F(Calculator, StartsAtZeroWithAnOpenEntry) {
    EXPECT_EQ(calc.display(), "0");
    EXPECT_TRUE(calc.entry());
    EXPECT_EQ(calc.operandCount(), 0);
    EXPECT_EQ(calc.pendingCount(), 0);
}

TEST(CalculatorSequences, ShowWhatThePocketCalculatorShows) {
    struct Case {
        const char* keys;
        std::string display;
    };
    // Worked example: 1.0/3*3 rounds to exactly 1 in double arithmetic, so the expected
    // 0.999999999999999 shows that the displayed 15-digit quotient is what gets multiplied. "2 + 3
    // X" shows 5 because pressing X finishes the pending addition first.
    const Case cases[] = {
        {"2 + 3 X", "5"},
        {"2 + 3 X 4 =", "20"},
        {"1 / 3 =", "0.333333333333333"},
        {"1 / 3 = X 3 =", "0.999999999999999"},
        {"9 sqrt", "3"},
        {"9 sqrt + 1 =", "4"},
        {"1000 log", "3"},
        {"0 log", "-E-"},
        {"0 ln", "-E-"},
        {"1 ln", "0"},
        {"2 10^x", "100"},
        {"0 10^x", "1"},
        {"2.5 10^x", zel::GeneralText(std::exp(0.5 * std::log(10.0)) * 100)},
        {"15 10^x", "1E+15"},
        {"2 x^y 10 =", "1024"},
        {"0 x^y 0 =", "-E-"},
        {"0 x^y 5 =", "0"},
        {"7 x^y 0 =", "1"},
        {"2 x^y 0.5 =", zel::GeneralText(std::exp(0.5 * std::log(2.0)))},
        {"50 + 10 %", "6000"},
        {"5 + 3 = 7", "7"},
        {"5 + 3 = 7 + 1 =", "8"},
        {"5 + 3 = C + 2 =", "10"},
        {"5 + AC + =", "0"},
        {"1 e^x", zel::GeneralText(std::exp(1.0))},
        {"12 - 20 =", "-8"},
        {".5 + .25 =", "0.75"},
        {"5 + 3 = -", "8"},
        {"3 X =", "3"},
        {"2 + 3 sqrt", zel::GeneralText(std::sqrt(5.0))},
        {"AC 4 + 4 =", "8"},
        {"2 X 3 + 1 - =", "7"},
        // Mended: a refused divisor is dropped, so the next number is the one read.
        {"5 / 0 =", "0"},
        {"5 / 0 = + 2 =", "7"},
        {"5 / 0 / 2 =", "2.5"},
        // Mended: an overflowing power leaves operand 0 as it was.
        {"400 10^x + 2 =", "402"},
        {"10 x^y 400 = + 2 =", "12"},
        // Mended: powers whose written value repeats finish at once.
        {"0.5 x^y 99999999999999 =", "0"},
        {"1 x^y 99999999999999 =", "1"},
        {"1 - 2 = x^y 99999999999999 =", "-1"},
        {"1 - 2 = x^y 99999999999998 =", "1"},
        {"1.0000001 x^y 2000000 =", zel::GeneralText(std::pow(1.0000001, 2000000))},
    };
    // A fresh host and model are made for each case, so nothing left by one key string reaches the
    // next.
    for (const auto& c : cases) {
        zeltest::RecordingHost host;
        CalculatorModel calc(host);
        Press(calc, c.keys);
        EXPECT_EQ(calc.display(), c.display) << c.keys;
    }
}

TEST_F(Calculator, MessagesBeepsAndTheFocus) {
    struct Case {
        const char* keys;
        const char* message;
        const char* display;
    };
    // e^1 ≈ 2.718, e^2.718 ≈ 15.15, e^15.15 ≈ 3814279.1. The fourth e^x overflows, and the display
    // keeps the third result.
    const Case cases[] = {
        {"0 sqrt", "Enter valid positive value.", "0"},
        {"5 / 0 =", " Division by Zero is not allowed.", "0"},
        {"400 10^x", "Enter value upto 308.", "400"},
        {"1000 e^x", "Overflow", "1000"},
        {"1 e^x e^x e^x e^x", "Overflow", "3814279.10476036"},
        {"10 x^y 300 = X 99999999999999 =", "Overflow", "99999999999999"},
        {"10 x^y 400 =", "Overflow", "400"},
    };
    for (const auto& c : cases) {
        zeltest::RecordingHost h;
        CalculatorModel m(h);
        Press(m, c.keys);
        // On a miss ASSERT returns from the test, so messages[0] is never read from an empty
        // vector. The second part of every message must be empty.
        ASSERT_EQ(h.messages.size(), 1u) << c.keys;
        EXPECT_EQ(h.messages[0], std::make_pair(std::string(c.message), std::string()));
        if (c.display) {
            EXPECT_EQ(m.display(), c.display) << c.keys;
        }
        // These presses are clicks, so every case ends with the focus sent to "SSTab1".
        EXPECT_EQ(h.focus.back(), "SSTab1");
    }
    // Fourteen digits fill the entry without a beep. The next digit is refused with one beep, and
    // the display stays the same.
    Run("12345678901234");
    EXPECT_EQ(host.beeps, 0);
    Run("5");  // the fifteenth character
    EXPECT_EQ(calc.display(), "12345678901234");
    EXPECT_EQ(host.beeps, 1);
    // A second point in one entry is also refused with a beep.
    Run("AC 1.5.");
    EXPECT_EQ(calc.display(), "1.5");
    EXPECT_EQ(host.beeps, 2);
    // None of the refusals or messages above reach the error log.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(Calculator, StateAfterTheClearKeys) {
    Run("5 + 3");
    calc.Cancel_Click();  // AC with an entry open: back to a first entry showing 0
    EXPECT_EQ(calc.display(), "0");
    EXPECT_TRUE(calc.entry());
    EXPECT_EQ(calc.operandCount(), 0);
    EXPECT_EQ(calc.pendingCount(), 0);
    Run("7 =");
    EXPECT_EQ(calc.display(), "7");
    // C clears only the entry; operand 0 keeps the 7 stored by "=".
    Run("C");
    EXPECT_EQ(calc.display(), "0");
    EXPECT_EQ(calc.operand(0), "7");
    EXPECT_EQ(calc.operandCount(), 1);
}

// A whole exponent gives exact text, and "1E+2" is read as 100. 0 to the power 0 gives an empty
// string. An exponent of 309 throws, which matches the 308 limit in the message test above.
TEST(CalculatorPower, WholeExponentsAreExactPowersOfTen) {
    EXPECT_EQ(CalculatorModel::PowerText(10, "15"), "1E+15");
    EXPECT_EQ(CalculatorModel::PowerText(10, "308"), "1E+308");
    EXPECT_EQ(CalculatorModel::PowerText(10, "-2"), "0.01");
    EXPECT_EQ(CalculatorModel::PowerText(10, "1E+2"), "1E+100");
    EXPECT_EQ(CalculatorModel::PowerText(0, "0"), "");
    EXPECT_THROW(CalculatorModel::PowerText(10, "309"), zel::RuntimeError);
}

TEST_F(Calculator, AnErrorInThePendingOperationDropsTheOperandJustStored) {
    // (-4)^0.5 fails (error 5); then thirteen more powers: the operands must not pile up past their slots.
    std::string keys = "0 - 4 = x^y 0.5";
    // The chain is 0 - 4 = followed by x^y 0.5, and then thirteen more x^y 1 presses.
    for (int i = 0; i < 13; ++i) keys += " x^y 1";
    Run(keys + " =");
    // No SubscriptRange entry in the log means operand storage never ran past its slots.
    for (const auto& entry : log.entries) EXPECT_NE(entry.number, zel::Err::SubscriptRange) << entry.text;
    EXPECT_LE(calc.operandCount(), 2);
    // AC followed by a fresh sum shows that the model recovers fully.
    EXPECT_EQ(Run("AC 2 + 3 ="), "5");
}

TEST_F(Calculator, StoredOperandsAreReadInFull) {
    // "-E-" left in operand 0 by 0^0 is not a number: the operation ends with a logged type mismatch and the
    // display keeps the typed 2.
    Run("0 x^y 0 =");
    ASSERT_EQ(calc.display(), "-E-");
    // The log is cleared so that only the X 2 = step is counted.
    log.entries.clear();
    EXPECT_EQ(Run("X 2 ="), "2");
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].number, zel::Err::TypeMismatch);
    EXPECT_EQ(log.entries[0].text, "frmZELAssistant: MyResult");
}

TEST(CalculatorFocus, AClickSendsTheFocusToTheTabStripAKeyPressedFromTheKeyboardKeepsIt) {
    zeltest::RecordingHost h;
    CalculatorModel m(h);
    // A click sends the focus to the tab strip exactly once.
    m.Number_Click(7);
    ASSERT_EQ(h.focus, std::vector<std::string>{"SSTab1"});
    m.SetPressedFromKeyboard(true);
    // The unary + turns each captureless lambda into a plain function pointer, so the braced list
    // has one element type.
    for (auto press : {+[](CalculatorModel& c) { c.Number_Click(2); }, +[](CalculatorModel& c) { c.Operator_Click(1); },
                       +[](CalculatorModel& c) { c.CancelEntry_Click(); }, +[](CalculatorModel& c) { c.Cancel_Click(); }})
        press(m);
    EXPECT_EQ(h.focus.size(), 1u);
    EXPECT_EQ(m.display(), "0");  // the keys still did their work
    m.SetPressedFromKeyboard(false);
    m.Number_Click(1);
    EXPECT_EQ(h.focus.size(), 2u);
}
