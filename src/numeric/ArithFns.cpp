/*
 * Rounding half up to a number of decimal places, base-10 logarithms and number-text checks, each
 * calculation run through zel::Guard under its own label.
 */
#include "numeric/ArithFns.h"

#include <cmath>

#include "numeric/Guard.h"
#include "numeric/NumberText.h"

namespace ArithFns {
namespace {
double HalfUp(double value, std::int16_t places) {
    double p = zel::Pow(10.0, places);
    return zel::Div(std::floor(zel::Add(zel::Mul(value, p), 0.5)), p);
}
}  // namespace

double Round(double value, std::int16_t places) {
    return zel::Guard(" ArithFns : Round", [&] { return HalfUp(value, places); });
}

double dRound(double value, std::int16_t places) {
    return zel::Guard(" ArithFns : dRound", [&] { return HalfUp(value, places); });
}

double Log10(double value) {
    return zel::Guard(" ArithFns : Log10", [&] { return zel::Div(zel::Ln(value), std::log(10.0)); });
}

bool IsValid(std::string_view text, char decimalSep) {
    // A lone '.' or lone separator passes without being parsed as a number.
    if (text == "." || (text.size() == 1 && text[0] == decimalSep)) return true;
    return zel::ParseNumber(text, decimalSep).has_value();
}

}  // namespace ArithFns
