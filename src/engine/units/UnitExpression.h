#pragma once
// Reading a unit written as engineers write it: SI prefixes on SI units (kPa, GW, µm, kilometre), products joined
// by - . · * or a blank, a slash with everything after it below the line (W/m-K is W/(m K)), parentheses, exponents
// (m2, m^2, m³, m^-3, read with their sign), full English names, and a pressure's gauge or absolute mark (kPaG,
// psi a, barg). Each reading is an amount of SI units and the quantity its dimensions make; a name that makes no
// quantity of the vocabulary is no reading.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/units/Quantity.h"

namespace Vocabulary::Expression {

// Two amounts of SI units that name the same unit: equal to twelve digits (definitions reached two ways differ in
// their last bits).
inline bool SameSize(long double a, long double b) { return (a > b ? a - b : b - a) <= 1e-12L * (b < 0 ? -b : b); }

struct Reading {
    Quantity quantity = Quantity::Length;
    long double si = 0;  // SI units in one
    bool gauge = false;  // a gauge pressure
};

// The text a name is read from: Unicode look-alikes as their plain forms (Greek mu and the micro sign as u,
// superscripts as ^ and digits, middle dots and the multiplication sign as '.', no-break and thin spaces as blanks,
// the minus sign and hyphens as '-'), blanks trimmed.
std::string Spelled(std::string_view name);

// Whether `spelled` may be matched with a table's names once its joiners are dropped: not when that would lose an
// exponent's sign (kg/m-3 is not kg/m3), an exponent (m^ is not m) or a parenthesis ((m is not m).
bool TablesMayRead(std::string_view spelled);

// `spelled` without each gauge (true) or absolute (false) mark it ends with: "psi g" is psi, gauge.
std::vector<std::pair<std::string_view, bool>> MarkSplits(std::string_view spelled);

// Every reading of `spelled`. `foldCase`: letters match in either case (for a name typed in the wrong case; the
// caller decides whether the readings agree). `products`: also units written one against the other with no joiner
// (Nm as N m), which are never read but make a folded name ambiguous.
std::vector<Reading> Read(std::string_view spelled, bool foldCase, bool products = false);

// Whether `spelled`, its letters in any case, can mean nothing but `r` (a unit of the tables or another reading):
// no other reading, none of a dimension the vocabulary lacks (Nm3 is no nm3), none of units written one against
// the other (Nm is no nm).
bool OnlyMeaning(std::string_view spelled, const Reading& r);

// Whether two pieces of names (kg, cm2, h) read in any letter case mean the same unit (true), only other ones
// (false: h and s, kg and kgf), or either means nothing (none).
std::optional<bool> SameMeaning(std::string_view a, std::string_view b);

// What the expression knows beyond the tables, for listings: each entry "name: definition".
const std::vector<std::string>& Definitions();

}  // namespace Vocabulary::Expression
