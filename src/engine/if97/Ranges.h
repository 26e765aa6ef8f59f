#pragma once
// Where IAPWS-IF97 holds and where its regions meet, each named once: the region test, the searches' checks, the
// messages that name the range and zel's help all read them here. MPa, K, kg/m3.
#include <functional>
#include <string>

namespace IF97 {

// The critical point.
inline constexpr double kTc = 647.096;  // K
inline constexpr double kPc = 22.064;   // MPa
inline constexpr double kRhoc = 322.0;  // kg/m3

// Temperatures, K: the bottom of the range; where region 1 ends (region 3 above it, beyond the 2-3 boundary's
// pressure) and the saturation line leaves it for region 3; where the 2-3 boundary reaches the top pressure; the top
// of regions 1 to 3 and the bottom of region 5; the top of region 5.
inline constexpr double kTmin = 273.15;
inline constexpr double kT13 = 623.15;
inline constexpr double kT23max = 863.15;
inline constexpr double kTmax = 1073.15;
inline constexpr double kT5max = 2273.15;

// Pressures, MPa: the top of regions 1 to 3, and of region 5.
inline constexpr double kPmax = 100, kP5max = 50;
// The lowest pressure the equations are used at (1 Pa). The standard's vapour goes down to 0, the ideal gas;
// its equations hold in doubles down to about 1e-150 MPa, where cv and w fail (pi squared underflows). 1 Pa is well
// within, and is where the (h, s) search starts: every pair has the same range.
inline constexpr double kPmin = 1e-6;
// The saturation line's lowest pressure: the triple point's, the saturation pressure at kTmin.
inline constexpr double kPtriple = 611.212677e-6;

// A number as the messages write it, to six significant digits: "273.15", "0.000611213", "1e-06".
std::string LimitText(double v);

// The units the messages write pressures, temperatures, enthalpies and entropies in: SI unless a face gives its own,
// so that a refusal speaks the units the values were given in. Each scale converts from MPa, K, kJ/kg and kJ/(kg K).
struct Units {
    struct Scale {
        std::string unit;
        // None: the SI unit itself.
        std::function<double(double)> fromSi{};
        std::string Number(double si) const { return LimitText(fromSi ? fromSi(si) : si); }  // "273.15"
        std::string Text(double si) const { return Number(si) + " " + unit; }                // "273.15 K"
    };
    Scale p{"MPa"}, T{"K"}, h{"kJ/kg"}, s{"kJ/(kg K)"};
};

// The range of (p, T) in words: "273.15 K to 1073.15 K up to 100 MPa, and 1073.15 K to 2273.15 K up to 50 MPa".
std::string RangeText(const Units& units = {});

}  // namespace IF97
