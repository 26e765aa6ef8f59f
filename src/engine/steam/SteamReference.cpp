/*
 * Sets the Steam page's last calculation beside IAPWS-IF97 for the same state. ReferenceFor turns
 * the option, psia and degrees F that the page recorded into a saturated pair or a single state.
 * InPageUnits brings a state's five quantities into the page's output system, and Compare pairs
 * them with the page's own correlation cells row by row. ComparedState and ComparisonNote describe
 * what is compared, and ComparisonText puts the rows on the clipboard. Before any calculation the
 * option is None, so the reference is invalid and every function returns empty.
 */
#include "engine/steam/SteamReference.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric/NumberText.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/steam/SteamUnits.h"

namespace Steam {
namespace {
// Uses the offset from Definitions, not the correlations' own Kelvin.
double KelvinFromF(double degF) {
    return (degF - 32) / Definitions::kRankinePerKelvin + Definitions::kKelvinAtZeroCelsius;
}
}  // namespace

// Saturation by temperature first finds its pressure from the standard. Option None takes neither
// branch and stays invalid.
Reference ReferenceFor(Option option, double psia, double degF) {
    using namespace IF97;
    Reference r;
    const double p = psia * kMPaPerPsi, t = KelvinFromF(degF);
    if (option == Option::SaturationAtPressure || option == Option::SaturationAtTemperature) {
        const double ps = option == Option::SaturationAtPressure ? p : SaturationPressure(t);
        // Written as a negated range so that a NaN pressure is rejected too.
        if (!(kPtriple <= ps && ps <= kPc)) return r;  // the saturation line
        r.saturation = true;
        r.liquid = WithTransport(SaturatedLiquid(ps));
        r.vapour = WithTransport(SaturatedVapour(ps));
        r.valid = true;
    } else if (option == Option::Superheated) {
        const State s = WithTransport(AtPT(p, t));
        if (s.region == 0) return r;
        (s.region == 2 || (s.region == 3 && s.rho < kRhoc) ? r.vapour : r.liquid) = s;
        r.valid = true;
    }
    return r;
}

// Each value is first put in English units, then multiplied by kMultiplier for the system. With
// system 1, for example, enthalpy in Btu/lb is multiplied by 2.326.
std::vector<double> InPageUnits(const IF97::State& s, int system) {
    // English units first (Btu/lb, lb/ft3, Btu/lb-F, cP, Btu/hr-ft-F), then the page's own multipliers. A Btu per
    // pound and degree F is an International Table calorie per gram and kelvin: the Btu is defined so.
    using namespace Definitions;
    constexpr double btuPerLb = kBtu / kPound / 1000;                        // in kJ/kg
    constexpr double lbPerFt3 = kPound / (kFoot * kFoot * kFoot);             // in kg/m3
    constexpr double btuPerHrFtF = kBtu / 3600 / kFoot * kRankinePerKelvin;  // in W/(m K)
    const double english[kRows] = {s.h / btuPerLb, s.rho / lbPerFt3, s.cp / kCalIT, s.mu * 1000,
                                          s.k / btuPerHrFtF};
    std::vector<double> out;
    for (int row = 0; row < kRows; ++row)
        out.push_back(english[row] *
                      kMultiplier[static_cast<std::size_t>(row)][static_cast<std::size_t>(system)]);
    return out;
}

std::vector<Deviation> Compare(const SteamPageModel& page) {
    std::vector<Deviation> rows;
    const auto& c = page.calculated();
    const Reference ref = ReferenceFor(c.option, c.P, c.T);
    if (!ref.valid) return rows;
    // A list with nothing chosen (index -1) compares in English units.
    const int system = std::max(0, page.unitSystem().listIndex);
    // The page's own correlations, even while the page shows IAPWS-IF97: the standard beside itself says nothing.
    const std::array<std::string, 10> cells = page.CorrelationCells();
    for (int side = 0; side < 2; ++side) {
        const IF97::State& s = side == 0 ? ref.liquid : ref.vapour;
        if (s.region == 0) continue;
        const std::vector<double> values = InPageUnits(s, system);
        for (int row = 0; row < kRows; ++row) {
            Deviation d;
            d.quantity = page.rowCaption(row).caption;
            d.side = side == 0 ? "liquid" : "vapor";
            // The cells run liquid and vapour in turn for each row, so the vapour density (row 1,
            // side 1) is cell 3.
            d.page = zel::At(cells, 2 * row + side);
            d.reference = values[static_cast<std::size_t>(row)];
            const int decimals = (side == 0 ? kLiquidDecimals : kVapourDecimals)[static_cast<std::size_t>(row)];
            d.referenceText = zel::FixedText(d.reference, decimals + 1);
            // A cell that is not a number, such as "T > Tsat", is listed uncompared with empty
            // difference texts. A zero reference gives 0 percent instead of a division by zero.
            if (auto shown = zel::ParseNumber(d.page)) {
                d.compared = true;
                d.difference = *shown - d.reference;
                d.percent = d.reference != 0 ? 100 * d.difference / d.reference : 0;
                d.differenceText = zel::FixedText(d.difference, decimals + 1);
                d.percentText = zel::FixedText(d.percent, 2);
            }
            rows.push_back(d);
        }
    }
    return rows;
}

// Converts the recorded state into the units the lists choose now, using the page's atmosphere for
// gauge units.
std::string ComparedState(const SteamPageModel& page) {
    const auto& c = page.calculated();
    const Reference ref = ReferenceFor(c.option, c.P, c.T);
    if (!ref.valid) return "";
    const int tu = std::max(0, page.units(0).listIndex), pu = std::max(0, page.units(1).listIndex);
    double t = c.T, p = c.P;  // in the page's units, as its sentence gives them
    SteamPageModel::GetTemperatureInOutputUnits(c.T, tu, t);
    SteamPageModel::GetPressureInOutputUnits(c.P, page.AtmPr(), pu, p);
    std::string state = "T = " + zel::FixedText(t, 2) + " " + kTempUnitNames[static_cast<std::size_t>(tu)] +
                        ", p = " + zel::FixedText(p, 2) + " " + kPrUnitNames[static_cast<std::size_t>(pu)];
    if (ref.saturation)
        return state + " (saturation); IAPWS-IF97 regions " + std::to_string(ref.liquid.region) + " and " +
               std::to_string(ref.vapour.region) + " (liquid and vapour)";
    const IF97::State& s = ref.liquid.region ? ref.liquid : ref.vapour;
    return state + "; IAPWS-IF97 region " + std::to_string(s.region) + (ref.liquid.region ? " (liquid)" : " (vapour)");
}

std::string ComparisonNote(const SteamPageModel& page, bool empty) {
    if (empty) return "Calculate a state first.";
    const std::string standard =
        "IAPWS-IF97 (2008 viscosity, 2011 conductivity), to one decimal more than the page shows.";
    if (page.method() == Method::If97)
        return "The page's own correlations (the page now shows IAPWS-IF97) beside " + standard;
    return "The page's values beside " + standard;
}

std::string ComparisonText(const std::vector<Deviation>& rows) {
    std::string text = "Quantity\tPage\tIAPWS-IF97\tDifference\t%\n";
    for (const Deviation& d : rows)
        text += d.quantity + " (" + d.side + ")\t" + d.page + "\t" + d.referenceText + "\t" + d.differenceText + "\t" +
                d.percentText + "\n";
    return text;
}

}  // namespace Steam
