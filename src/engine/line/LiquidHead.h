#pragma once
// A liquid line's drops as head of the flowing liquid, h = dP / (rho g): "ft liquid", "m liquid", any length unit
// the vocabulary reads followed by "liquid" (or "of liquid"). A gas has no one density to take a head of.
#include <optional>
#include <string>
#include <string_view>

namespace Line {

struct LiquidHeadUnit {
    std::string name;     // as shown: "ft liquid"
    double metres = 0;    // in one of its length unit
};
// The head unit `name` writes, or none when it is no head of the liquid.
std::optional<LiquidHeadUnit> FindLiquidHead(std::string_view name);
// A drop (psi) as that head of a liquid of this density (lb/ft3), under standard gravity.
double HeadOf(double psi, double densityLbPerFt3, const LiquidHeadUnit& unit);

}  // namespace Line
