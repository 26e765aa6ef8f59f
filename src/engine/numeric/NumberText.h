#pragma once
// Numbers as text, the one way the whole program writes and reads them.
#include <optional>
#include <string>
#include <string_view>

namespace zel {

// General number text: as C's %.15G (15 significant digits, no trailing zeros, exponent form such as
// 1E+15 or 2.5E-07 outside the plain range), negative zero as "0", with the given decimal separator.
std::string GeneralText(double value, char decimalSep = '.');

// `digits` significant digits (1 to 17; others are taken as the nearest), trailing zeros kept: as C's %#.{digits}g
// chooses between plain and exponent form ("100.0", "1.00e-07", "1.000e+21"), without the bare point it leaves when
// no decimal follows ("100", "1e+21"). Negative zero as zero; inf and nan as to_chars writes them.
std::string SignificantText(double value, int digits, char decimalSep = '.');

// Fixed pattern with `decimals` places (0.00, 0.0000, ...), at least one integer digit, halves rounded
// away from zero.
std::string FixedText(double value, int decimals, char decimalSep = '.');

// The whole text as a number: blanks around, a sign, digits with at most one decimal point (either "."
// or decimalSep), an exponent; at least one digit. Empty when it does not read or leaves the double range.
std::optional<double> ParseNumber(std::string_view text, char decimalSep = '.');

// The longest start of the text that reads as a number; 0 when none does.
double LeadingNumber(std::string_view text, char decimalSep = '.');

}  // namespace zel
