#pragma once
// What the regions' basic equations share: each is a sum of n a^I b^J over its terms, from which the state's
// properties follow by the derivatives of a Gibbs free energy (regions 1, 2 and 5) or, in region 3, of a Helmholtz
// free energy. Inside the formulation only.
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/if97/State.h"
#include "engine/numeric/Power.h"

namespace IF97::Basic {

// x^k for every whole k from lo to hi, by multiplication: the equations' terms need many integer powers of the
// same few numbers, and std::pow for each would be most of the time spent.
class Powers {
public:
    Powers(double x, int lo, int hi) : lo_(lo) {
        values_[static_cast<std::size_t>(-lo)] = 1;
        for (int k = 1; k <= hi; ++k)
            values_[static_cast<std::size_t>(k - lo)] = values_[static_cast<std::size_t>(k - 1 - lo)] * x;
        const double inverse = 1 / x;
        for (int k = -1; k >= lo; --k)
            values_[static_cast<std::size_t>(k - lo)] = values_[static_cast<std::size_t>(k + 1 - lo)] * inverse;
    }
    double operator()(int k) const { return values_[static_cast<std::size_t>(k - lo_)]; }

private:
    int lo_;
    std::array<double, 96> values_;  // only lo..hi, written before read: no zeroing of the rest
};

// An equation's terms with each derivative's coefficient multiplied out once (n I, n I (I - 1), n J, ...), in the
// order the sums below would multiply them, so that every sum is the same double as term by term.
template <std::size_t N>
struct Coefficients {
    std::array<int, N> I, J;
    std::array<double, N> n, nI, nII, nJ, nJJ, nIJ;
    Coefficients(const std::array<int, N>& i, const std::array<int, N>& j, const std::array<double, N>& c)
        : I(i), J(j), n(c) {
        for (std::size_t k = 0; k < N; ++k) {
            nI[k] = n[k] * I[k];
            nII[k] = n[k] * I[k] * (I[k] - 1);
            nJ[k] = n[k] * J[k];
            nJJ[k] = n[k] * J[k] * (J[k] - 1);
            nIJ[k] = n[k] * I[k] * J[k];
        }
    }
};

// The sum of n a^I b^J over an equation's terms and its derivatives in a and b up to the second, the shape of
// every IF97 equation. `da` is the derivative of a in the equation's own variable (-1 for region 1's 7.1 - pi).
struct Sums {
    double f = 0, fa = 0, faa = 0, fb = 0, fbb = 0, fab = 0;
};
template <std::size_t N>
Sums Terms(const Coefficients<N>& c, const Powers& a, const Powers& b, double da = 1) {
    Sums s;
    for (std::size_t k = 0; k < N; ++k) {
        const int i = c.I[k], j = c.J[k];
        s.f += c.n[k] * a(i) * b(j);
        s.fa += da * c.nI[k] * a(i - 1) * b(j);
        s.faa += c.nII[k] * a(i - 2) * b(j);
        s.fb += c.nJ[k] * a(i) * b(j - 1);
        s.fbb += c.nJJ[k] * a(i) * b(j - 2);
        s.fab += da * c.nIJ[k] * a(i - 1) * b(j - 1);
    }
    return s;
}

inline State FromGibbs(int region, double p, double t, double pi, double tau, double pStar, double g, double gp,
                       double gpp, double gt, double gtt, double gpt) {
    // The Gibbs free energy in reduced form and its derivatives give every property (release, table 3).
    State s;
    s.region = region;
    s.p = p;
    s.T = t;
    s.v = pi * gp * kR * t / (p * 1000);
    s.rho = 1 / s.v;
    s.h = tau * gt * kR * t;
    s.s = kR * (tau * gt - g);
    s.cp = -kR * tau * tau * gtt;
    s.cv = kR * (-tau * tau * gtt + zel::Power(gp - tau * gpt, 2) / gpp);  // gpp < 0: below cp
    s.w = std::sqrt(kR * t * 1000 * gp * gp / (zel::Power(gp - tau * gpt, 2) / (tau * tau * gtt) - gpp));
    s.drhodp = -s.rho * s.rho * kR * t * gpp / (1000 * pStar * pStar);  // from (d v/d p)_T
    s.dpdT = -pStar * (gp - tau * gpt) / (t * gpp);                     // -(d v/d T)_p / (d v/d p)_T
    return s;
}

// The ideal-gas part of regions 2 and 5: ln(pi) and a sum of n tau^J (a is pi, b is tau in the Sums).
template <std::size_t N>
Sums IdealPart(const std::array<int, N>& J, const std::array<double, N>& n, double pi, const Powers& tau) {
    Sums s{std::log(pi), 1 / pi, -1 / (pi * pi), 0, 0, 0};
    for (std::size_t k = 0; k < N; ++k) {
        s.f += n[k] * tau(J[k]);
        s.fb += n[k] * J[k] * tau(J[k] - 1);
        s.fbb += n[k] * J[k] * (J[k] - 1) * tau(J[k] - 2);
    }
    return s;
}

// Regions 2 and 5: the Gibbs free energy is the sum of an ideal-gas part and a residual part.
inline State FromIdealAndResidual(int region, double p, double t, double pi, double tau, const Sums& o, const Sums& r) {
    return FromGibbs(region, p, t, pi, tau, 1.0, o.f + r.f, o.fa + r.fa, o.faa + r.faa, o.fb + r.fb, o.fbb + r.fbb,
                     o.fab + r.fab);
}

}  // namespace IF97::Basic
