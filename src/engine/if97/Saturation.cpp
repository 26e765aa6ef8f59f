/*
 * Evaluates region 4's saturation line in both directions and the boundary between regions 2 and
 * 3. It then builds the saturated end states from them. SaturatedLiquid and SaturatedVapour first
 * find T from p. They then use region 1 or 2 up to kT13, and above it region 3 with the density
 * solved on the side named, which keeps the two ends apart there.
 */
#include "engine/if97/Saturation.h"

#include <cmath>

#include "engine/if97/Ranges.h"
#include "engine/if97/Regions.h"
#include "engine/if97/Tables.h"
#include "engine/numeric/Power.h"

namespace IF97 {

double SaturationPressure(double temperature) {
    const auto& n = Tables::kR4n;
    const double th = temperature + n[8] / (temperature - n[9]);
    const double A = th * th + n[0] * th + n[1];
    const double B = n[2] * th * th + n[3] * th + n[4];
    const double C = n[5] * th * th + n[6] * th + n[7];
    // x is the fourth root of p and a root of A x^2 + B x + C = 0, written as 2C/(-B + sqrt(...)).
    // Raising it to the fourth power gives p in MPa.
    const double x = 2 * C / (-B + std::sqrt(B * B - 4 * A * C));
    return x * x * x * x;
}

double SaturationTemperature(double p) {
    const auto& n = Tables::kR4n;
    // beta is p to the quarter power. The same coefficients, as a quadratic in the shifted
    // temperature, give D, and the last line solves for T.
    const double beta = zel::Power(p, 0.25);
    const double E = beta * beta + n[2] * beta + n[5];
    const double F = n[0] * beta * beta + n[3] * beta + n[6];
    const double G = n[1] * beta * beta + n[4] * beta + n[7];
    const double D = 2 * G / (-F - std::sqrt(F * F - 4 * E * G));
    return (n[9] + D - std::sqrt((n[9] + D) * (n[9] + D) - 4 * (n[8] + n[9] * D))) / 2;
}

double B23Pressure(double temperature) {
    const auto& n = Tables::kB23n;
    // A quadratic in T; BoundaryTemperature23 is its inverse.
    return n[0] + n[1] * temperature + n[2] * temperature * temperature;
}

double BoundaryTemperature23(double p) {
    // The release's equation 6, with n3 of equation 5 and its own n4 and n5.
    return 0.57254459862746e3 + std::sqrt((p - 0.1391883977870e2) / Tables::kB23n[2]);
}

State SaturatedLiquid(double p) {
    const double t = SaturationTemperature(p);
    // Above kT13, Newton's method runs in region 3, started from a liquid density so that it
    // settles on the liquid's root.
    if (t <= kT13) return Region1(p, t);
    return Region3(Region3Density(p, t, Side::Liquid), t);
}

State SaturatedVapour(double p) {
    const double t = SaturationTemperature(p);
    if (t <= kT13) return Region2(p, t);
    return Region3(Region3Density(p, t, Side::Vapour), t);
}

}  // namespace IF97
