#pragma once
// A unit a face takes values in and gives them back in, by any name the vocabulary has, beside the unit the engine
// computes in: values converted by their definitions (a gauge pressure from its atmosphere), and a difference (a
// drop, a rise) by the factor alone, without the scale's zero or the atmosphere.
#include <string>

#include "engine/numeric/Definitions.h"
#include "engine/units/Vocabulary.h"

namespace Vocabulary {

struct UnitScale {
    const Unit* unit = nullptr;
    const Unit* si = nullptr;  // the unit the engine computes in
    std::string shown{};       // as the user wrote it: "C", "kJ/kg", "psia"
    double atmospherePa = Definitions::kAtm;

    Options Exact() const { return {true, atmospherePa}; }
    // The error is set where the unit cannot have the value (below absolute zero, below vacuum).
    Result ToSi(double v) const { return Convert(v, *unit, *si, Exact()); }
    double FromSi(double v) const { return unit == si ? v : Convert(v, *si, *unit, Exact()).value; }
    double DifferenceFromSi(double v) const { return static_cast<double>(v * si->si / unit->si); }
    double DifferenceToSi(double v) const { return static_cast<double>(v * unit->si / si->si); }
    const std::string& name() const { return shown; }
};

}  // namespace Vocabulary
