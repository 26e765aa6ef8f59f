#pragma once
// The atmosphere gauge pressures are measured from, read from one text for every command and face: a pressure with
// its unit ("14.2 psia", "0.97atm", "98 kPa"), or a bare number in the command's own pressure unit. A face words the
// refusal with its own name for the input (zel's --atm, Python's atm) in front.
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/Definitions.h"
#include "engine/units/Vocabulary.h"

namespace Vocabulary {

// The atmospheres taken, Pa: from above the highest summit's (about 33 kPa) to below the deepest mine's (about
// 160 kPa). Outside, the number is far more likely another unit's (14.7 read as kPa or bar) than an atmosphere.
inline constexpr double kLowestAtmospherePa = 20e3;
inline constexpr double kHighestAtmospherePa = 200e3;

struct Atmosphere {
    enum class Refusal {
        None,
        NotAPressure,  // no number, a unit that is not a pressure's, or a bare number where a unit is needed
        Gauge,         // a gauge unit: the atmosphere is what a gauge pressure is measured from
        NotAboveZero,
        OutOfRange,  // outside kLowestAtmospherePa to kHighestAtmospherePa, or beyond the range of numbers
    };
    double pascals = Definitions::kAtm;
    double inBare = 0;  // the same in the command's unit (its absolute scale), when it has one
    bool bare = false;  // read as a bare number: `inBare` is the number as typed
    Refusal refusal = Refusal::None;
    std::string error;  // the refusal in words that follow the input's name: "must be above 0; got '-3 kPa'"
    explicit operator bool() const { return refusal == Refusal::None; }
};

// The atmosphere `text` gives. `bare` is the unit a number without one is in; a gauge unit's numbers are read on
// its absolute scale (psig: 14.2 is 14.2 psia). nullptr: a unit is required.
Atmosphere ReadAtmosphere(std::string_view text, const Unit* bare);

// The gauge pressure units' names, for a refusal of an atmosphere that no gauge unit takes.
std::vector<std::string> GaugeNames();

}  // namespace Vocabulary
