/*
 * Evaluates the backward equations as one polynomial shape, each with its coefficient table from
 * Tables and its own shifted and scaled arguments. Where a region has subregions, a boundary
 * function of the inputs or a fixed entropy picks the table. The reduced result is then scaled
 * back by that subregion's factor.
 */
#include "engine/if97/Backward.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/if97/Tables.h"
#include "engine/numeric/Power.h"

namespace IF97 {
namespace {
namespace T = Tables;

// The shape of every backward equation: the sum of n a^I b^J, with exponents that may be fractions.
template <std::size_t N>
double Backward(const std::array<double, N>& I, const std::array<double, N>& J, const std::array<double, N>& n,
                double a, double b) {
    double sum = 0;
    // zel::Power is used for every term because the exponents may be fractions; the terms are
    // added in table order.
    for (std::size_t k = 0; k < N; ++k) sum += n[k] * zel::Power(a, I[k]) * zel::Power(b, J[k]);
    return sum;
}
}  // namespace

double BackwardT1ph(double p, double h) { return Backward(T::kB1phI, T::kB1phJ, T::kB1phn, p, h / 2500 + 1); }
double BackwardT1ps(double p, double s) { return Backward(T::kB1psI, T::kB1psJ, T::kB1psn, p, s + 2); }

double B2bcPressure(double h) { return 0.90584278514723e3 - 0.67955786399241 * h + 0.12809002730136e-3 * h * h; }
// This is the quadratic of B2bcPressure solved for h, on the branch that rises with p.
double B2bcEnthalpy(double p) { return 0.26526571908428e4 + std::sqrt((p - 0.45257578905948e1) / 0.12809002730136e-3); }

double BackwardT2ph(double p, double h) {
    const double eta = h / 2000;
    if (p <= 4) return Backward(T::kB2aphI, T::kB2aphJ, T::kB2aphn, p, eta - 2.1);
    // The pressure is tested first, so B2bcEnthalpy is only evaluated above that pressure, where
    // its square root has a positive argument. Example: p = 10 and h = 3500 give a boundary near
    // 2859, so 2b is chosen.
    if (p <= 6.546699678 || h >= B2bcEnthalpy(p)) return Backward(T::kB2bphI, T::kB2bphJ, T::kB2bphn, p - 2, eta - 2.6);
    return Backward(T::kB2cphI, T::kB2cphJ, T::kB2cphn, p + 25, eta - 1.8);
}

double BackwardT2ps(double p, double s) {
    if (p <= 4) return Backward(T::kB2apsI, T::kB2apsJ, T::kB2apsn, p, s / 2 - 2);
    if (s >= 5.85) return Backward(T::kB2bpsI, T::kB2bpsJ, T::kB2bpsn, p, 10 - s / 0.7853);
    return Backward(T::kB2cpsI, T::kB2cpsJ, T::kB2cpsn, p, 2 - s / 2.9251);
}

double H3ab(double p) {
    return 0.201464004206875e4 + 3.74696550136983 * p - 0.0219921901054187 * p * p + 0.875131686009950e-4 * p * p * p;
}

double BackwardT3ph(double p, double h) {
    const double pi = p / 100;
    // H3ab of the pressure splits 3a from 3b; an h exactly on the boundary uses the 3a equation.
    if (h <= H3ab(p)) return 760 * Backward(T::kB3aTphI, T::kB3aTphJ, T::kB3aTphn, pi + 0.240, h / 2300 - 0.615);
    return 860 * Backward(T::kB3bTphI, T::kB3bTphJ, T::kB3bTphn, pi + 0.298, h / 2800 - 0.720);
}

double BackwardV3ph(double p, double h) {
    const double pi = p / 100;
    if (h <= H3ab(p)) return 0.0028 * Backward(T::kB3avphI, T::kB3avphJ, T::kB3avphn, pi + 0.128, h / 2100 - 0.727);
    return 0.0088 * Backward(T::kB3bvphI, T::kB3bvphJ, T::kB3bvphn, pi + 0.0661, h / 2800 - 0.720);
}

double BackwardT3ps(double p, double s) {
    const double pi = p / 100;
    if (s <= kS3ab) return 760 * Backward(T::kB3aTpsI, T::kB3aTpsJ, T::kB3aTpsn, pi + 0.240, s / 4.4 - 0.703);
    return 860 * Backward(T::kB3bTpsI, T::kB3bTpsJ, T::kB3bTpsn, pi + 0.760, s / 5.3 - 0.818);
}

double BackwardV3ps(double p, double s) {
    const double pi = p / 100;
    if (s <= kS3ab) return 0.0028 * Backward(T::kB3avpsI, T::kB3avpsJ, T::kB3avpsn, pi + 0.187, s / 4.4 - 0.755);
    return 0.0088 * Backward(T::kB3bvpsI, T::kB3bvpsJ, T::kB3bvpsn, pi + 0.298, s / 5.3 - 0.816);
}

double BackwardP1hs(double h, double s) {
    return 100 * Backward(T::kB1hsI, T::kB1hsJ, T::kB1hsn, h / 3400 + 0.05, s / 7.6 + 0.05);
}

double H2ab(double s) {
    return -0.349898083432139e4 + 0.257560716905876e4 * s - 0.421073558227969e3 * s * s +
           0.276349063799944e2 * s * s * s;
}

double BackwardP2hs(double h, double s) {
    // Each subregion's sum is raised to the fourth power before its scale of 4 or 100 is applied.
    // An h equal to H2ab(s) counts as 2a.
    if (h <= H2ab(s)) return 4 * zel::Power(Backward(T::kB2ahsI, T::kB2ahsJ, T::kB2ahsn, h / 4200 - 0.5, s / 12 - 1.2), 4);
    if (s >= 5.85) return 100 * zel::Power(Backward(T::kB2bhsI, T::kB2bhsJ, T::kB2bhsn, h / 4100 - 0.6, s / 7.9 - 1.01), 4);
    return 100 * zel::Power(Backward(T::kB2chsI, T::kB2chsJ, T::kB2chsn, h / 3500 - 0.7, s / 5.9 - 1.1), 4);
}

double BackwardP3hs(double h, double s) {
    if (s <= kS3ab) return 99 * Backward(T::kB3ahsI, T::kB3ahsJ, T::kB3ahsn, h / 2300 - 1.01, s / 4.4 - 0.750);
    // Unlike 3a, the 3b pressure is the scale divided by the sum, so a sum near zero makes it very
    // large.
    return 16.6 / Backward(T::kB3bhsI, T::kB3bhsJ, T::kB3bhsn, h / 2800 - 0.681, s / 5.3 - 0.792);
}

}  // namespace IF97
