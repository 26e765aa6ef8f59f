/*
 * Rounding, a base-10 logarithm and a check of typed number text; the numeric routines run under
 * zel::Guard, so an error is logged with the routine's text and the result is 0. A map from key
 * codes to calculator buttons follows.
 */
#include "engine/numeric/ArithFns.h"

#include <cmath>

#include "engine/numeric/Guard.h"
#include "engine/numeric/NumberText.h"

namespace ArithFns {
namespace {
// Halves go up towards plus infinity: -2.5 to 0 places gives floor(-2.5 + 0.5) / 1 = -2.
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
    // A lone point or separator has no digits, so ParseNumber would reject it, yet it is how a
    // number typed from its point begins.
    if (text == "." || (text.size() == 1 && text[0] == decimalSep)) return true;
    return zel::ParseNumber(text, decimalSep).has_value();
}

}  // namespace ArithFns

namespace ArithFns {

KeyAction Capturekeys(std::int16_t code) {
    // Both code ranges give the digits 0 to 9: codes 53 and 101 each give Number 5, and any
    // unlisted code gives None.
    if (code >= 48 && code <= 57) return {KeyAction::Number, code - 48};
    if (code >= 96 && code <= 105) return {KeyAction::Number, code - 96};
    switch (code) {
        case 111:
        case 191: return {KeyAction::Operator, 0};
        case 107: return {KeyAction::Operator, 1};
        case 106: return {KeyAction::Operator, 2};
        case 109:
        case 189: return {KeyAction::Operator, 3};
        case 108:
        case 13: return {KeyAction::Operator, 4};
        case 110:
        case 190: return {KeyAction::Number, 10};
        case 120: return {KeyAction::SteamCalculate, 0};
        default: return {};
    }
}

}  // namespace ArithFns
