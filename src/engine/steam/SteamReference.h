#pragma once
// The Steam page's last calculation answered by IAPWS-IF97 for the same state, and how far apart the two are.
// Beside the page's values, never instead of them.
#include <string>
#include <vector>

#include "engine/if97/If97.h"
#include "engine/numeric/Definitions.h"
#include "engine/steam/SteamUnits.h"

class SteamPageModel;

namespace Steam {

inline constexpr double kMPaPerPsi = Definitions::kPsi / 1e6;

struct Reference {
    bool valid = false;
    bool saturation = false;  // both columns: saturated liquid and vapour
    IF97::State liquid, vapour;     // for a superheated or subcooled state, the one that applies (the other invalid)
};
// The reference state of the page's last calculation (option, pressure in psia, temperature in degrees F).
Reference ReferenceFor(Option option, double psia, double degF);

// The five quantities of the page's grid (enthalpy, density, specific heat, viscosity, conductivity) of a state,
// in the page's output unit system (0 English, 1 SI, 2 metric), as the page's rows show them.
std::vector<double> InPageUnits(const IF97::State& s, int system);

struct Deviation {
    std::string quantity;  // the page's row caption
    std::string side;      // "liquid" or "vapor"
    std::string page;      // the page's text by its own correlations (what it shows unless it shows IAPWS-IF97)
    double reference = 0;  // IF97, in the page's units
    double difference = 0, percent = 0;
    bool compared = false;  // false where the page shows a text such as "T > Tsat"
    // As the comparison shows them: the standard's value and the difference to one decimal more than the page
    // shows, the percentage to two (the last two empty where nothing is compared).
    std::string referenceText, differenceText, percentText;
};
// The page's grid beside IF97 for the state just calculated; empty before any calculation.
std::vector<Deviation> Compare(const SteamPageModel& page);
// The state compared, in the page's units, with the standard's region: "T = 650.00 ° F, p = 250.00 psia;
// IAPWS-IF97 region 2 (vapour)". Empty before any calculation.
std::string ComparedState(const SteamPageModel& page);
// What the comparison is, above its table: which values stand beside the standard, or that there are none yet.
std::string ComparisonNote(const SteamPageModel& page, bool empty);
// The comparison as tab-separated rows under a header row, for the clipboard.
std::string ComparisonText(const std::vector<Deviation>& rows);

}  // namespace Steam
