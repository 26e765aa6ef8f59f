#pragma once
// Small numeric routines the pages share.
#include <cstdint>
#include <string_view>

namespace ArithFns {

// floor(v * 10^places + 0.5) / 10^places: halves go up towards plus infinity, also for negatives.
double Round(double value, std::int16_t places);
double dRound(double value, std::int16_t places);

// ln(v) / ln(10), deliberately not the library's base-10 logarithm (1000 gives 2.9999999999999996).
double Log10(double value);

// True when the text reads as a number, or is a lone decimal point (a number typed from its point).
bool IsValid(std::string_view text, char decimalSep = '.');

}  // namespace ArithFns

namespace ArithFns {

// What a released key does (the key code is the platform's virtual-key code; Shift is not looked at).
struct KeyAction {
    enum Kind { None, Number, Operator, SteamCalculate } kind = None;
    int index = 0;  // the Number or Operator button
    bool operator==(const KeyAction&) const = default;
};
KeyAction Capturekeys(std::int16_t keyCode);

}  // namespace ArithFns
