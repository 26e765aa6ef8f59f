#pragma once
// Every unit name an engineer types, in one place: the catalogue's units with their names, aliases and symbols,
// further units defined as exact multiples of a catalogue unit (kPa, kW, kg/m3 ...), gauge pressures, and three
// quantities the catalogue lacks (mass flow, velocity, standard gas flow).
//
// Two ways to convert. By the tables: a catalogue unit converts by the catalogue's own factor table, exactly as the
// Units page does, and an added unit goes through the catalogue unit it is a multiple of; a new quantity has no
// table and uses its definitions. Exactly: every factor from its definition (engine/numeric/Definitions.h).
//
// The vocabulary's files: its tables (UnitTables.cpp), finding a unit by name (UnitLookup.cpp), suggesting one for
// a mistyped name (UnitSuggestions.cpp) and converting (UnitConversion.cpp); the quantities in Quantity.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/Definitions.h"
#include "engine/units/Quantity.h"

namespace Vocabulary {

struct Unit {
    Quantity quantity = Quantity::Length;
    std::int16_t catalogueUnit = -1;  // the catalogue's own unit (its index in the property), or -1
    // Kept in extended precision, so that an exact result is the double nearest to the true one (12 in is 1 ft).
    long double si = 0;               // SI units in one unit (temperatures: kelvins in one degree)
    long double offset = 0;           // temperatures: kelvins at the scale's zero
    bool gauge = false;               // a gauge pressure: absolute = gauge + atmosphere
    bool caseMatters = false;         // its names' letter case names another unit (MW is not mW)
    std::vector<std::string> names;   // display name first; for a catalogue unit, its aliases and symbols
    std::vector<std::string> moreNames;  // a catalogue unit's spellings beyond those: read by MoreNames()
    const std::string& name() const { return names.front(); }
};

// Whether two units are the same unit, whatever they are called.
bool SameUnit(const Unit& a, const Unit& b);

// --- Lookup

// Every unit, catalogue units first in catalogue order.
const std::vector<const Unit*>& All();
// A catalogue unit's spellings beyond its names, aliases and symbols (kg/m3 for "kg/cu m").
const std::vector<std::string>& MoreNames(const Unit& unit);
// The added units of one quantity (not the catalogue's), in listing order.
std::vector<const Unit*> Added(Quantity quantity);
// The catalogue unit `index` of `property`, by the catalogue's indices.
const Unit* Catalogue(std::int16_t property, std::int16_t index);

// A unit by any of its names. The catalogue's names and aliases (letter case ignored) and then its symbols come
// first, as they always have; the added names follow, where letter case matters when it could name another unit
// (MW and mW, MPa and mPa). Without a quantity, in every quantity.
const Unit* Find(std::string_view name, std::optional<Quantity> quantity = std::nullopt);

// A unit by name for a quantity, or why there is none, in the words zel uses: another quantity's unit is named as
// such; an unknown name gets a safe suggestion. `quantityKnown` false: the quantity was only guessed (from the
// other unit), so the message says "not a unit of any property".
struct Lookup {
    const Unit* unit = nullptr;
    std::string error;
    // An unknown name of a known quantity: the quantity, whose list of units a face may point to (zel: "see 'zel
    // units length --all'"). The error names no face's way of listing them.
    std::optional<Quantity> listing = std::nullopt;
};
Lookup Require(const std::string& name, std::optional<Quantity> quantity, bool quantityKnown = true);

// A page's own unit list (the Steam page's pressures, the Pressure Drop page's flows ...), also reached by every name
// of the vocabulary for the same unit: --pressure-unit bar is the Steam page's "Bars a".
struct PageList {
    std::string what;                     // "pressure unit", for messages
    std::vector<std::string> items;       // the page's list, in index order
    std::vector<const char*> vocabulary;  // each item's name in the vocabulary, or nullptr for one it lacks
    std::vector<std::string> shortNames;  // taken before the items in messages (F, C, R, K)
};
// The index of the item `name` chooses: the page's names first (letter case ignored, and blanks too when
// `ignoreBlanks`), then any name of the same unit. -1 and the message naming what the list accepts otherwise.
int PageItem(const PageList& list, const std::string& name, bool ignoreBlanks, std::string& error);

// --- Suggestions

// Names worth suggesting for a mistyped `typed`: of `quantity` only (when given), and never one that differs from
// `typed` by an SI prefix, by the letter case of its first letter where that would name another unit, or by the
// letter of a temperature scale whose degree is another size (W/m2-F is not W/m2-K).
std::vector<std::string> SuggestionCandidates(std::string_view typed, std::optional<Quantity> quantity = std::nullopt);
// The one safe suggestion for `typed`: the nearest candidate within a typo's reach, or "" when there is none or
// when names of two different units are equally near (mils: mil or Miles?).
std::string Suggest(std::string_view typed, std::optional<Quantity> quantity = std::nullopt);

// --- Conversion

struct Options {
    bool exact = false;                      // factors from their definitions instead of the tables
    double atmospherePa = Definitions::kAtm;  // for gauge pressures
};

struct Result {
    double value = 0;
    std::string error;     // not empty: the input is refused, no value
    bool trapped = false;  // the engine trapped (and logged) a run-time error on the way: no value
};

// Why `value` in `unit` cannot be (a temperature below absolute zero), or "" when it can.
std::string Impossible(double value, const Unit& unit);

// `value` in `from` converted to `to` (same quantity).
Result Convert(double value, const Unit& from, const Unit& to, const Options& options = {});

// Shortest text that reads back as the same double; or `digits` significant digits when above 0.
std::string ExactText(double value, int digits = 0);

// A pressure with its unit ("14.2 psia", "0.97atm", "98 kPa") in pascals; empty if not one.
std::optional<double> PressureInPascals(std::string_view text);

}  // namespace Vocabulary
