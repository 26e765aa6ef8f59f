#pragma once
// Names as users type them (units, properties, options, fittings): blanks, letter case, the one spelling two
// writings of a unit name share, and how near a mistyped name is to the one meant.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Blanks (spaces and tabs) trimmed from both ends.
std::string_view Trim(std::string_view text);

// ASCII upper and lower case; other bytes (the degree sign) unchanged.
std::string ToUpper(std::string_view text);
std::string Lower(std::string_view text);
// ToUpper(a) == ToUpper(b), without making either.
bool SameUpper(std::string_view a, std::string_view b);
// Lower case without white space, for names whose blanks do not matter: "Bars a", "BARSA" and "bars\ta" agree.
std::string Squashed(std::string_view text);
// Lower case, the degree sign dropped, runs of blanks as one blank and none at the ends, for names whose words
// matter but not their spacing: "90°  Elbow" is "90 elbow".
std::string Folded(std::string_view text);

// A unit name without blanks, joiners and exponent marks, the micro sign as u and the degree sign dropped:
// "kg/m^3", "kg/m³", "W/(m2·K)", "Pa s" and "Btu/h-ft2-°F" are "kg/m3", "W/m2K", "Pas" and "Btu/hft2F".
std::string Canonical(std::string_view name);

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
