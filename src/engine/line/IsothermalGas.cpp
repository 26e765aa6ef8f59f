#include "engine/line/IsothermalGas.h"

#include <algorithm>
#include <cmath>

namespace Line {
namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

double IsothermalFlow(double rho1, double resistance, double p1, double p2, double diameter) {
    const double area = kPi * diameter * diameter / 4;
    return area * std::sqrt(rho1 / p1 * (p1 * p1 - p2 * p2) / (resistance + 2 * std::log(p1 / p2)));
}

namespace {
// u - ln(1 + u), its leading terms kept for small u, where the difference of the two would lose them.
double ExcessOverLog1p(double u) {
    if (u > 0.1) return u - std::log1p(u);
    // u^2/2 - u^3/3 + u^4/4 ..., each term a tenth of the last or less.
    double power = -u, sum = 0;
    for (int k = 2; k < 40; ++k) {
        power *= -u;  // (-1)^k u^k
        const double term = power / k;
        sum += term;
        if (std::fabs(term) <= 1e-17 * sum) break;
    }
    return sum;
}

// The choke in u = (P1/P2)^2 - 1. The flow is largest where r^2 (resistance + 1 - 2 ln r) = 1, r = P2/P1, which is
// u - ln(1 + u) = resistance; u keeps a small resistance's choke apart from P1 (r itself rounds to 1 below 1e-16).
// The left side rises and bends upward, so Newton's method from above falls straight to the root.
double ChokedU(double resistance) {
    if (!(resistance > 0)) return 0;
    double u = std::sqrt(2 * resistance) + resistance + std::log1p(resistance);
    for (int i = 0; i < 200; ++i) {
        const double step = (ExcessOverLog1p(u) - resistance) * (1 + u) / u;
        u -= step;
        if (!(std::fabs(step) > 1e-15 * u)) break;
    }
    return u;
}
}  // namespace

double ChokedOutletPressure(double p1, double resistance) { return p1 / std::sqrt(1 + ChokedU(resistance)); }

double ChokedFlow(double rho1, double resistance, double p1, double diameter) {
    // At the choke the equation's (P1^2 - P2^2) / (resistance + 2 ln(P1/P2)) is P2^2 exactly.
    const double area = kPi * diameter * diameter / 4;
    return area * std::sqrt(rho1 * p1) / std::sqrt(1 + ChokedU(resistance));
}

std::optional<double> IsothermalOutletPressure(double rho1, double resistance, double p1, double massFlow,
                                               double diameter) {
    // In the drop's share d = 1 - P2/P1, which keeps small drops exact: G(d) = d (2 - d) - q (C - 2 ln(1 - d)) rises
    // from -qC at 0 through its root to the choked share, bending down all the way, so that Newton's method from below
    // climbs to the root and bisection catches a step from above.
    const double area = kPi * diameter * diameter / 4;
    const double q = massFlow * massFlow / (area * area * rho1 * p1);
    const double u = ChokedU(resistance), s = std::sqrt(1 + u);
    // Past the choked flow, whose q is (P2/P1)^2 = 1 / (1 + u), there is no outlet pressure.
    if (!(q <= 1 / (1 + u))) return std::nullopt;
    const double top = u / (s * (1 + s));  // 1 - 1/s, without the difference
    auto g = [&](double d) { return d * (2 - d) - q * (resistance - 2 * std::log1p(-d)); };
    double lo = 0, hi = top;
    double d = std::min(top, q * resistance / 2);  // the small-drop answer
    for (int i = 0; i < 200; ++i) {
        const double value = g(d);
        if (value > 0) hi = d; else lo = d;
        const double slope = 2 - 2 * d - 2 * q / (1 - d);
        double next = slope > 0 ? d - value / slope : (lo + hi) / 2;
        if (!(next > lo && next < hi)) next = (lo + hi) / 2;
        if (std::fabs(next - d) <= 1e-16 * d || hi - lo <= 1e-16 * hi) {
            d = next;
            break;
        }
        d = next;
    }
    return p1 * (1 - d);
}

}  // namespace Line
