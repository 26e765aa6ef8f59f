#pragma once
// The immediate-execution pocket calculator: display, entry flag, operands stored as display texts and
// one pending two-operand operator.
#include <array>
#include <cstdint>
#include <string>

#include "engine/pages/PageHost.h"
#include "engine/pages/TabStripFocus.h"

class CalculatorModel {
public:
    // Operator indices: the identity of each operator button.
    enum Op {
        Divide = 0,
        Plus = 1,
        Times = 2,
        Minus = 3,
        Equals = 4,
        SquareRoot = 5,
        Percent = 6,
        Log = 7,
        TenToX = 8,
        Ln = 9,
        EToX = 10,
        XToY = 11
    };
    static constexpr int kPoint = 10;  // Number(10)

    explicit CalculatorModel(zel::PageHost& host) : host_(host) {}

    void Number_Click(int index);
    void Operator_Click(int index);
    void Cancel_Click();       // "AC"
    void CancelEntry_Click();  // "C"
    void MyResult();
    void AddOperator(const std::string& op);

    const std::string& display() const { return display_; }
    bool entry() const { return entry_; }
    int operandCount() const { return operandCount_; }
    const std::string& operand(int i) const { return operands_.at(static_cast<std::size_t>(i)); }
    const std::string& pendingOperator() const { return pending_; }
    int pendingCount() const { return pendingCount_; }

    // The base to the power given by the exponent's text, by repeated multiplication through text for the
    // whole part. Empty text for 0 to the 0 ("-E-" is the caller's); throws an overflow RuntimeError.
    static std::string PowerText(double base, const std::string& exponentText);

    // While true, a key's action leaves the focus where it is (Space on the focused key); see TabStripFocus.
    void SetPressedFromKeyboard(bool on) { tabStrip_.SetFromKeyboard(on); }

private:
    double DisplayValue() const;
    void FocusTabs() { tabStrip_.Move(); }

    zel::PageHost& host_;
    zel::TabStripFocus tabStrip_{host_};
    std::string display_ = "0";
    bool entry_ = true;
    std::array<std::string, 11> operands_{};
    int operandCount_ = 0;
    std::string pending_;
    int pendingCount_ = 0;
};
