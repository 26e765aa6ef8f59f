/*
 * Builds IF97 reference properties for the steam page's current option, pressure and temperature,
 * converts them into the page's unit system and sets them beside the page's own cells.
 * ReferenceFor gives the liquid and vapour states, InPageUnits scales one state's rows, and
 * Compare walks the liquid side, then the vapour side, pairing each row with its page cell.
 */
#include "engine/if97/SteamReference.h"

#include <cmath>

#include "engine/numeric/NumberText.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"

namespace IF97 {
namespace {
// 212 F gives 180 / 1.8 + 273.15 = 373.15 K.
double Kelvin(double degF) { return (degF - 32) / 1.8 + 273.15; }
}  // namespace

Reference ReferenceFor(Steam::Option option, double psia, double degF) {
    using Steam::Option;
    Reference r;
    const double p = psia * kMPaPerPsi, t = Kelvin(degF);
    if (option == Option::SaturationAtPressure || option == Option::SaturationAtTemperature) {
        const double ps = option == Option::SaturationAtPressure ? p : SaturationPressure(t);
        // A saturation pressure outside 611.213e-6 to kPc leaves the reference invalid, so Compare
        // returns no rows.
        if (!(611.213e-6 <= ps && ps <= kPc)) return r;
        r.saturation = true;
        r.liquid = WithTransport(SaturatedLiquid(ps));
        r.vapour = WithTransport(SaturatedVapour(ps));
        r.valid = true;
    } else if (option == Option::Superheated) {
        const State s = WithTransport(AtPT(p, t));
        // Region 0 means no state. Region 2, or region 3 below the critical density, is filed as
        // vapour; any other region is filed as liquid.
        if (s.region == 0) return r;
        (s.region == 2 || (s.region == 3 && s.rho < kRhoc) ? r.vapour : r.liquid) = s;
        r.valid = true;
    }
    return r;
}

std::vector<double> InPageUnits(const State& s, int system) {
    // English units first (Btu/lb, lb/ft3, Btu/lb-F, cP, Btu/hr-ft-F), then the page's own multipliers.
    const double english[Steam::kRows] = {s.h / 2.326, s.rho / 16.0184634, s.cp / 4.1868, s.mu * 1000, s.k / 1.7307347};
    std::vector<double> out;
    for (int row = 0; row < Steam::kRows; ++row)
        out.push_back(english[row] *
                      Steam::kMultiplier[static_cast<std::size_t>(row)][static_cast<std::size_t>(system)]);
    return out;
}

std::vector<Deviation> Compare(const SteamPageModel& page) {
    std::vector<Deviation> rows;
    const auto& c = page.calculated();
    const Reference ref = ReferenceFor(c.option, c.P, c.T);
    if (!ref.valid) return rows;
    // A negative list index is taken as the first system, so the multiplier table is never read
    // below column 0.
    const int system = std::max(0, page.unitSystem().listIndex);
    for (int side = 0; side < 2; ++side) {
        const State& s = side == 0 ? ref.liquid : ref.vapour;
        if (s.region == 0) continue;
        const std::vector<double> values = InPageUnits(s, system);
        for (int row = 0; row < Steam::kRows; ++row) {
            Deviation d;
            d.quantity = page.rowCaption(row).caption;
            d.side = side == 0 ? "liquid" : "vapor";
            // The page's cells alternate liquid and vapour by row, so row 1's vapour cell is 3.
            d.page = page.cell(2 * row + side);
            d.reference = values[static_cast<std::size_t>(row)];
            // An unparsable cell still gives a row, left uncompared; a zero reference gives 0
            // percent.
            if (auto shown = zel::ParseNumber(d.page)) {
                d.compared = true;
                d.difference = *shown - d.reference;
                d.percent = d.reference != 0 ? 100 * d.difference / d.reference : 0;
            }
            rows.push_back(d);
        }
    }
    return rows;
}

}  // namespace IF97
