#pragma once
// Numbers as text, the one way the whole program writes and reads them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// General number text: as C's %.15G (15 significant digits, no trailing zeros, exponent form such as
// 1E+15 or 2.5E-07 outside the plain range), negative zero as "0", with the given decimal separator.
std::string GeneralText(double value, char decimalSep = '.');

// Fixed pattern with `decimals` places (0.00, 0.0000, ...), at least one integer digit, halves rounded
// away from zero.
std::string FixedText(double value, int decimals, char decimalSep = '.');

// The whole text as a number: blanks around, a sign, digits with at most one decimal point (either "."
// or decimalSep), an exponent; at least one digit. Empty when it does not read or leaves the double range.
std::optional<double> ParseNumber(std::string_view text, char decimalSep = '.');

// The longest start of the text that reads as a number; 0 when none does.
double LeadingNumber(std::string_view text, char decimalSep = '.');

// Blanks (spaces and tabs) trimmed from both ends.
std::string_view Trim(std::string_view text);

// ASCII upper case; other bytes (the degree sign) unchanged.
std::string ToUpper(std::string_view text);
// ToUpper(a) == ToUpper(b), without making either.
bool SameUpper(std::string_view a, std::string_view b);

// Letters inserted, deleted or changed to turn `a` into `b`, letter case ignored.
std::size_t EditDistance(std::string_view a, std::string_view b);
// How far a name typed with `length` characters may be from the one meant and still be a typo: a few letters,
// never most of the word.
inline std::size_t TypoLimit(std::size_t length) { return length / 3 < 1 ? 1 : length / 3 > 3 ? 3 : length / 3; }
// The nearest of `names` to `wanted` (letter case ignored) when it is near enough to be a likely typo; "" if none.
std::string Nearest(const std::vector<std::string>& names, std::string_view wanted);
// "; did you mean 'NAME'?", or "" for no name: the one wording of a suggestion.
std::string DidYouMean(const std::string& name);

}  // namespace zel
