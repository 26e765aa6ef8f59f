#include "engine/calculator/CalculatorModel.h"

#include <cmath>

#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NumberText.h"

using zel::GuardVoid;

namespace {
constexpr const char* kError = "-E-";

bool IsOverflow(const zel::RuntimeError& e) { return e.number() == zel::Err::Overflow; }

double FullNumber(const std::string& text) {
    auto v = zel::ParseNumber(text);
    if (!v) zel::Raise(zel::Err::TypeMismatch);
    return *v;
}

// A result as the display writes it, read back as the next step reads it.
double ThroughText(double v, std::string& text) {
    text = zel::GeneralText(zel::Checked(v));
    auto back = zel::ParseNumber(text);
    if (!back) zel::Raise(zel::Err::Overflow);  // 15 digits rounded up past the largest double
    return *back;
}

// base^n for a whole n >= 1 by multiplying the text of the power by the base n - 1 times. Once the text
// repeats itself (a fixed point, or a cycle of two such as -1, 1) the rest of the loop is decided by the
// parity of the steps left; a loop that would still run past a million steps ends with one power.
std::string RepeatedPower(double base, double n) {
    std::string current;
    double value = ThroughText(base, current);
    std::string previous;
    const double steps = n - 1;
    constexpr double kMaxSteps = 1e6;
    for (double i = 1; i <= steps; ++i) {
        if (i > kMaxSteps) {
            std::string text;
            ThroughText(zel::Pow(base, n), text);
            return text;
        }
        std::string next;
        value = ThroughText(zel::Mul(value, base), next);
        if (next == current) return next;
        if (next == previous) return std::fmod(steps - i, 2) == 0 ? next : current;
        previous = current;
        current = next;
    }
    return current;
}
}  // namespace

std::string CalculatorModel::PowerText(double base, const std::string& exponentText) {
    const std::size_t point = exponentText.find('.');
    const bool exponentForm = exponentText.find_first_of("eE") != std::string::npos;
    const double exponent = zel::LeadingNumber(exponentText);
    if (exponentForm || exponent < 0) {
        // Negative and exponent-form exponents: one power computation, written as the display writes it.
        std::string text;
        ThroughText(zel::Pow(base, exponent), text);
        return text;
    }
    if (point == std::string::npos) {
        if (exponent == 0 && base == 0) return "";
        if (exponent == 0) return "1";
        if (base == 0) return "0";
        return RepeatedPower(base, exponent);
    }
    // Whole part by repeated multiplication, the fraction through e^(t ln base).
    const double whole = zel::LeadingNumber(exponentText.substr(0, point));
    const double fraction = zel::LeadingNumber(exponentText.substr(point));
    const double wholePower = whole >= 1 ? zel::LeadingNumber(RepeatedPower(base, whole)) : 1.0;
    std::string text;
    ThroughText(zel::Mul(wholePower, zel::Exp(zel::Mul(fraction, zel::Ln(base)))), text);
    return text;
}

double CalculatorModel::DisplayValue() const { return zel::LeadingNumber(display_); }

void CalculatorModel::Number_Click(int index) {
    GuardVoid("frmZELAssistant: Number_Click", [&] {
        const bool point = index == kPoint;
        const std::string c = point ? "." : std::to_string(index);
        if (pendingCount_ == 0) operandCount_ = 0;  // a new calculation
        if (!entry_) {
            display_ = point ? "0." : c;
            entry_ = true;
        } else if (point && display_.find('.') != std::string::npos) {
            host_.Beep();
        } else if (display_.size() > 13) {
            host_.Beep();
        } else if (display_ == "0") {
            display_ = point ? "0." : c;
        } else {
            display_ += c;
        }
        FocusTabs();
    });
}

void CalculatorModel::AddOperator(const std::string& op) {
    GuardVoid("frmZELAssistant: AddOperator", [&] {
        pending_ = op;
        pendingCount_ = 0;
    });
}

void CalculatorModel::MyResult() {
    GuardVoid("frmZELAssistant: MyResult", [&] {
        if (operandCount_ < 2) return;
        std::string result;
        try {
            // Stored operands are read in full, as numbers: "-E-" left by a failed power is a type mismatch.
            const double a = FullNumber(operands_[0]);
            const double b = FullNumber(operands_[1]);
            if (pending_ == "+")
                result = zel::GeneralText(zel::Add(a, b));
            else if (pending_ == "-")
                result = zel::GeneralText(zel::Sub(a, b));
            else if (pending_ == "*")
                result = zel::GeneralText(zel::Mul(a, b));
            else if (pending_ == "/") {
                if (b == 0) {
                    host_.ShowMessage(" Division by Zero is not allowed.", "");
                    operandCount_ = 1;  // drop the refused divisor, so the next number typed is read
                    return;
                }
                result = zel::GeneralText(zel::Div(a, b));
            } else if (pending_ == "ab") {
                result = PowerText(a, operands_[1]);
                if (result.empty()) result = kError;
            } else {
                return;
            }
        } catch (const zel::RuntimeError& e) {
            // Whatever stopped the operation, the operand just stored is dropped, as after a refused division:
            // left in place, operands would pile up past their slots. Operand 0 keeps what it held.
            operandCount_ = 1;
            if (!IsOverflow(e)) throw;  // logged by this procedure's trap
            host_.ShowMessage("Overflow", "");
            return;
        }
        operands_[0] = result;
        operandCount_ = 1;
        pendingCount_ = 0;
        display_ = operands_[0];
    });
}

void CalculatorModel::Operator_Click(int index) {
    GuardVoid("frmZELAssistant: Operator_Click", [&] {
        const bool wasEntry = entry_;
        entry_ = false;
        if (wasEntry) {
            operands_.at(static_cast<std::size_t>(operandCount_)) = display_;
            ++operandCount_;
        }
        if (pendingCount_ > 0) MyResult();
        switch (index) {
            case Divide:
                AddOperator("/");
                pendingCount_ = 1;
                break;
            case Plus:
                AddOperator("+");
                pendingCount_ = 1;
                break;
            case Times:
                AddOperator("*");
                pendingCount_ = 1;
                break;
            case Minus:
                AddOperator("-");
                pendingCount_ = 1;
                break;
            case XToY:
                AddOperator("ab");
                pendingCount_ = 1;
                break;
            case Equals: pendingCount_ = 0; break;
            case SquareRoot:
            case Percent:
            case Log:
            case TenToX:
            case Ln:
            case EToX: {
                const double v = DisplayValue();
                std::string result;  // empty: the display did not receive a result
                try {
                    switch (index) {
                        case SquareRoot:
                            if (v > 0)
                                result = zel::GeneralText(std::sqrt(v));
                            else
                                host_.ShowMessage("Enter valid positive value.", "");
                            break;
                        case Percent: result = zel::GeneralText(zel::Mul(v, 100)); break;
                        case Log: display_ = v > 0 ? zel::GeneralText(ArithFns::Log10(v)) : kError; break;
                        case TenToX: result = PowerText(10, zel::GeneralText(v)); break;
                        case Ln: display_ = v > 0 ? zel::GeneralText(std::log(v)) : kError; break;
                        case EToX: result = zel::GeneralText(zel::Exp(v)); break;
                        default: break;
                    }
                } catch (const zel::RuntimeError& e) {
                    if (!IsOverflow(e)) throw;
                    host_.ShowMessage(index == TenToX ? "Enter value upto 308." : "Overflow", "");
                    FocusTabs();
                    return;  // the display, the counts and operand 0 stay as they were
                }
                if ((index == Log || index == Ln) && display_ != kError) result = display_;
                if (!result.empty()) {
                    display_ = result;
                    operands_[0] = result;
                    operandCount_ = 1;
                }
                pendingCount_ = 0;
                break;
            }
            default: break;
        }
        FocusTabs();
    });
}

void CalculatorModel::Cancel_Click() {
    GuardVoid("frmZELAssistant: Cancel_click", [&] {
        pendingCount_ = 0;
        operandCount_ = 0;
        display_ = '0';  // the character: GCC 12 misreports "0" here as overlapping (-Wrestrict)
        FocusTabs();
    });
}

void CalculatorModel::CancelEntry_Click() {
    GuardVoid("frmZELAssistant: CancelEntry_Click", [&] {
        display_ = '0';
        FocusTabs();
    });
}
