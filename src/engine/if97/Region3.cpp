// Region 3, around the critical point: the release's Helmholtz free energy, a function of density and temperature,
// and the density at a pressure by Newton's method on it.
#include <algorithm>
#include <cmath>

#include "engine/if97/BasicEquation.h"
#include "engine/if97/Ranges.h"
#include "engine/if97/Regions.h"
#include "engine/if97/Saturation.h"
#include "engine/if97/Tables.h"

namespace IF97 {

State Region3(double rho, double t) {
    using namespace Basic;
    constexpr double n1 = 0.10658070028513e1;
    const double d = rho / kRhoc, tau = kTc / t;
    static const Coefficients c(Tables::kR3I, Tables::kR3J, Tables::kR3n);
    const Sums r = Terms(c, Powers(d, -2, 11), Powers(tau, -2, 26));
    // Term 1, n1 ln(delta), and the rest.
    const double f = n1 * std::log(d) + r.f, fd = n1 / d + r.fa, fdd = -n1 / (d * d) + r.faa;
    const double ft = r.fb, ftt = r.fbb, fdt = r.fab;
    // The Helmholtz free energy in reduced form (release, table 31).
    State s;
    s.region = 3;
    s.T = t;
    s.rho = rho;
    s.v = 1 / rho;
    s.p = d * fd * rho * kR * t / 1000;
    s.h = kR * t * (tau * ft + d * fd);
    s.s = kR * (tau * ft - f);
    s.cv = -kR * tau * tau * ftt;
    const double x = d * fd - d * tau * fdt, y = 2 * d * fd + d * d * fdd;
    s.cp = kR * (-tau * tau * ftt + x * x / y);
    s.w = std::sqrt(kR * t * 1000 * (y - x * x / (tau * tau * ftt)));
    s.drhodp = 1000 / (kR * t * y);
    s.dpdT = rho * kR * x / 1000;
    return s;
}

// Newton's method on p(rho, T), started on the side the state is on.
double Region3Density(double p, double t, Side side, double guess) {
    if (side == Side::Either) side = t < kTc && p < SaturationPressure(t) ? Side::Vapour : Side::Liquid;
    const bool liquid = side == Side::Liquid;
    double rho = guess > 0 ? guess
                 : t < kTc ? (liquid ? 700.0 : std::min(kRhoc, p * 1000 / (kR * t) * 2))
                           : std::clamp(kRhoc * p / kPc, 50.0, 700.0);
    for (int i = 0; i < 200; ++i) {
        const State here = Region3(rho, t);
        const double f0 = here.p - p;
        const double slope = 1 / here.drhodp;  // (d p/d rho)_T from the Helmholtz derivatives
        if (!(slope > 0)) {                    // inside the van der Waals loop: step towards the phase's side
            rho = liquid ? rho * 1.05 : rho * 0.95;
            continue;
        }
        // Near the critical point the slope nearly vanishes: a step is kept within a fifth of the density.
        const double step = std::clamp(-f0 / slope, -0.2 * rho, 0.2 * rho);
        const double next = rho + step;
        if (std::fabs(next - rho) < 1e-13 * rho) return next;
        rho = next;
    }
    return rho;
}

}  // namespace IF97
