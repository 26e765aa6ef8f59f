#include "engine/if97/If97.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/if97/If97Tables.h"

namespace IF97 {
namespace T = Tables;

double SaturationPressure(double temperature) {
    const auto& n = T::kR4n;
    const double th = temperature + n[8] / (temperature - n[9]);
    const double A = th * th + n[0] * th + n[1];
    const double B = n[2] * th * th + n[3] * th + n[4];
    const double C = n[5] * th * th + n[6] * th + n[7];
    const double x = 2 * C / (-B + std::sqrt(B * B - 4 * A * C));
    return x * x * x * x;
}

double SaturationTemperature(double p) {
    const auto& n = T::kR4n;
    const double beta = std::pow(p, 0.25);
    const double E = beta * beta + n[2] * beta + n[5];
    const double F = n[0] * beta * beta + n[3] * beta + n[6];
    const double G = n[1] * beta * beta + n[4] * beta + n[7];
    const double D = 2 * G / (-F - std::sqrt(F * F - 4 * E * G));
    return (n[9] + D - std::sqrt((n[9] + D) * (n[9] + D) - 4 * (n[8] + n[9] * D))) / 2;
}

double B23Pressure(double temperature) {
    const auto& n = T::kB23n;
    return n[0] + n[1] * temperature + n[2] * temperature * temperature;
}

double BoundaryTemperature23(double p) {
    // The release's equation 6, with n3 of equation 5 and its own n4 and n5.
    return 0.57254459862746e3 + std::sqrt((p - 0.1391883977870e2) / T::kB23n[2]);
}

namespace {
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

State FromGibbs(int region, double p, double t, double pi, double tau, double pStar, double g, double gp, double gpp,
                double gt, double gtt, double gpt) {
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
    s.cv = kR * (-tau * tau * gtt + std::pow(gp - tau * gpt, 2) / gpp);  // gpp < 0: below cp
    s.w = std::sqrt(kR * t * 1000 * gp * gp / (std::pow(gp - tau * gpt, 2) / (tau * tau * gtt) - gpp));
    s.drhodp = -s.rho * s.rho * kR * t * gpp / (1000 * pStar * pStar);  // from (d v/d p)_T
    s.dpdT = -pStar * (gp - tau * gpt) / (t * gpp);                      // -(d v/d T)_p / (d v/d p)_T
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
State FromIdealAndResidual(int region, double p, double t, double pi, double tau, const Sums& o, const Sums& r) {
    return FromGibbs(region, p, t, pi, tau, 1.0, o.f + r.f, o.fa + r.fa, o.faa + r.faa, o.fb + r.fb, o.fbb + r.fbb,
                     o.fab + r.fab);
}
}  // namespace

State Region1(double p, double t) {
    const double pi = p / 16.53, tau = 1386 / t;
    static const Coefficients c(T::kR1I, T::kR1J, T::kR1n);
    const Sums g = Terms(c, Powers(7.1 - pi, -2, 32), Powers(tau - 1.222, -43, 17), -1);
    return FromGibbs(1, p, t, pi, tau, 16.53, g.f, g.fa, g.faa, g.fb, g.fbb, g.fab);
}

State Region2(double p, double t) {
    const double pi = p, tau = 540 / t;
    static const Coefficients c(T::kR2I, T::kR2J, T::kR2n);
    const Sums r = Terms(c, Powers(pi, -2, 24), Powers(tau - 0.5, -2, 58));
    return FromIdealAndResidual(2, p, t, pi, tau, IdealPart(T::kR2J0, T::kR2n0, pi, Powers(tau, -7, 3)), r);
}

State Region3(double rho, double t) {
    constexpr double n1 = 0.10658070028513e1;
    const double d = rho / kRhoc, tau = kTc / t;
    static const Coefficients c(T::kR3I, T::kR3J, T::kR3n);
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

State Region5(double p, double t) {
    const double pi = p, tau = 1000 / t;
    static const Coefficients c(T::kR5I, T::kR5J, T::kR5n);
    const Sums r = Terms(c, Powers(pi, -2, 3), Powers(tau, -2, 9));
    return FromIdealAndResidual(5, p, t, pi, tau, IdealPart(T::kR5J0, T::kR5n0, pi, Powers(tau, -7, 3)), r);
}

namespace {
template <std::size_t N>
double Backward(const std::array<double, N>& I, const std::array<double, N>& J, const std::array<double, N>& n,
                double a, double b) {
    double sum = 0;
    for (std::size_t k = 0; k < N; ++k) sum += n[k] * std::pow(a, I[k]) * std::pow(b, J[k]);
    return sum;
}
}  // namespace

double BackwardT1ph(double p, double h) { return Backward(T::kB1phI, T::kB1phJ, T::kB1phn, p, h / 2500 + 1); }
double BackwardT1ps(double p, double s) { return Backward(T::kB1psI, T::kB1psJ, T::kB1psn, p, s + 2); }

double B2bcPressure(double h) { return 0.90584278514723e3 - 0.67955786399241 * h + 0.12809002730136e-3 * h * h; }
double B2bcEnthalpy(double p) { return 0.26526571908428e4 + std::sqrt((p - 0.45257578905948e1) / 0.12809002730136e-3); }

double BackwardT2ph(double p, double h) {
    const double eta = h / 2000;
    if (p <= 4) return Backward(T::kB2aphI, T::kB2aphJ, T::kB2aphn, p, eta - 2.1);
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
    if (h <= H2ab(s)) return 4 * std::pow(Backward(T::kB2ahsI, T::kB2ahsJ, T::kB2ahsn, h / 4200 - 0.5, s / 12 - 1.2), 4);
    if (s >= 5.85) return 100 * std::pow(Backward(T::kB2bhsI, T::kB2bhsJ, T::kB2bhsn, h / 4100 - 0.6, s / 7.9 - 1.01), 4);
    return 100 * std::pow(Backward(T::kB2chsI, T::kB2chsJ, T::kB2chsn, h / 3500 - 0.7, s / 5.9 - 1.1), 4);
}

double BackwardP3hs(double h, double s) {
    if (s <= kS3ab) return 99 * Backward(T::kB3ahsI, T::kB3ahsJ, T::kB3ahsn, h / 2300 - 1.01, s / 4.4 - 0.750);
    return 16.6 / Backward(T::kB3bhsI, T::kB3bhsJ, T::kB3bhsn, h / 2800 - 0.681, s / 5.3 - 0.792);
}

int RegionOf(double p, double t) {
    if (1073.15 < t && t <= 2273.15 && 0 < p && p <= 50) return 5;
    if (!(273.15 <= t && t <= 1073.15 && 0 < p && p <= 100)) return 0;
    if (t <= 623.15) return p >= SaturationPressure(t) ? 1 : 2;
    return p > B23Pressure(t) ? 3 : 2;
}

namespace {
enum class Side { Liquid, Vapour, Either };

// The density of region 3 at (p, T) by Newton's method on p(rho, T), started on the side the state is on.
double Region3Density(double p, double t, Side side = Side::Either, double guess = 0) {
    if (side == Side::Either) side = t < kTc && p < SaturationPressure(t) ? Side::Vapour : Side::Liquid;
    const bool liquid = side == Side::Liquid;
    double rho = guess > 0    ? guess
                 : t < kTc    ? (liquid ? 700.0 : std::min(kRhoc, p * 1000 / (kR * t) * 2))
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
}  // namespace

State AtPT(double p, double t, double rhoGuess) {
    if (rhoGuess > 0 && RegionOf(p, t) == 3) {
        State s = Region3(Region3Density(p, t, Side::Either, rhoGuess), t);
        s.p = p;
        return s;
    }
    return AtPT(p, t);
}

State AtPT(double p, double t) {
    switch (RegionOf(p, t)) {
        case 1: return Region1(p, t);
        case 2: return Region2(p, t);
        case 5: return Region5(p, t);
        case 3: {
            State s = Region3(Region3Density(p, t), t);
            s.p = p;
            return s;
        }
        default: return {};
    }
}

State SaturatedLiquid(double p) {
    const double t = SaturationTemperature(p);
    if (t <= 623.15) return Region1(p, t);
    return Region3(Region3Density(p, t, Side::Liquid), t);
}

State SaturatedVapour(double p) {
    const double t = SaturationTemperature(p);
    if (t <= 623.15) return Region2(p, t);
    return Region3(Region3Density(p, t, Side::Vapour), t);
}

double Viscosity(double rho, double t) {
    // IAPWS 2008: mu = mu0(T) mu1(T, rho); the critical enhancement mu2 is 1 for industrial use.
    constexpr double H0[4] = {1.67752, 2.20462, 0.6366564, -0.241605};
    constexpr int I[21] = {0, 1, 2, 3, 0, 1, 2, 3, 5, 0, 1, 2, 3, 4, 0, 1, 0, 3, 4, 3, 5};
    constexpr int J[21] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4, 4, 5, 6, 6};
    constexpr double H1[21] = {0.520094,    0.850895e-1,  -0.108374e1, -0.289555, 0.222531,     0.999115,
                               0.188797e1,  0.126613e1,   0.120573,    -0.281378, -0.906851,    -0.772479,
                               -0.489837,   -0.257040,    0.161913,    0.257399,  -0.325372e-1, 0.698452e-1,
                               0.872102e-2, -0.435673e-2, -0.593264e-3};
    const double tr = t / kTc, dr = rho / kRhoc;
    const Powers inverseT(1 / tr, 0, 3), x(1 / tr - 1, 0, 5), y(dr - 1, 0, 6);
    double sum0 = 0;
    for (int i = 0; i < 4; ++i) sum0 += H0[i] * inverseT(i);
    const double mu0 = 100 * std::sqrt(tr) / sum0;
    double sum1 = 0;
    for (int k = 0; k < 21; ++k) sum1 += x(I[k]) * H1[k] * y(J[k]);
    return mu0 * std::exp(dr * sum1) * 1e-6;
}

double ConductivityBackground(double rho, double t) {
    // IAPWS 2011, lambda0(T) lambda1(T, rho), in W/(m K).
    constexpr double L0[5] = {2.443221e-3, 1.323095e-2, 6.770357e-3, -3.454586e-3, 4.096266e-4};
    constexpr double L1[5][6] = {{1.60397357, -0.646013523, 0.111443906, 0.102997357, -0.0504123634, 0.00609859258},
                                 {2.33771842, -2.78843778, 1.53616167, -0.463045512, 0.0832827019, -0.00719201245},
                                 {2.19650529, -4.54580785, 3.55777244, -1.40944978, 0.275418278, -0.0205938816},
                                 {-1.21051378, 1.60812989, -0.621178141, 0.0716373224, 0, 0},
                                 {-2.7203370, 4.57586331, -3.18369245, 1.1168348, -0.19268305, 0.012913842}};
    const double tr = t / kTc, dr = rho / kRhoc;
    const Powers inverseT(1 / tr, 0, 4), x(1 / tr - 1, 0, 4), y(dr - 1, 0, 5);
    double sum0 = 0;
    for (int i = 0; i < 5; ++i) sum0 += L0[i] * inverseT(i);
    double sum1 = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j) sum1 += x(i) * L1[i][j] * y(j);
    return std::sqrt(tr) / sum0 * std::exp(dr * sum1) * 1e-3;
}

double Conductivity(const State& s, double mu) {
    // The critical enhancement lambda2 of the 2011 release with its industrial reference derivative (eq. 25).
    constexpr double kRk = 0.46151805, kLambda = 177.8514, kQd = 1 / 0.4, kXi0 = 0.13, kGamma0 = 0.06;
    constexpr double kNu = 0.630, kGammaExp = 1.239;
    constexpr double A[5][6] = {
        {6.53786807199516, -5.61149954923348, 3.39624167361325, -2.27492629730878, 10.2631854662709, 1.97815050331519},
        {6.52717759281799, -6.30816983387575, 8.08379285492595, -9.82240510197603, 12.1358413791395, -5.54349664571295},
        {5.35500529896124, -3.96415689925446, 8.91990208918795, -12.0338729505790, 9.19494865194302, -2.16866274479712},
        {1.55225959906681, 0.464621290821181, 8.93237374861479, -11.0321960061126, 6.16780999933360,
         -0.965458722086812},
        {1.11999926419994, 0.595748562571649, 9.88952565078920, -10.3255051147040, 4.66861294457414,
         -0.503243546373828}};
    const double dr = s.rho / kRhoc, tr = s.T / kTc;
    const int row = dr <= 0.310559006 ? 0 : dr <= 0.776397516 ? 1 : dr <= 1.242236025 ? 2 : dr <= 1.863354037 ? 3 : 4;
    const Powers d(dr, 0, 5);
    double inverse = 0;
    for (int i = 0; i < 6; ++i) inverse += A[row][i] * d(i);
    const double zetaRef = 1 / inverse;          // reduced (d rho/d p) at 1.5 Tc
    const double zeta = kPc / kRhoc * s.drhodp;  // reduced (d rho/d p) of the state
    const double dChi = std::max(0.0, dr * (zeta - zetaRef * 1.5 / tr));
    // Correlation length, nm: none away from the critical region, where the power would be of 0.
    const double xi = dChi > 0 ? kXi0 * std::pow(dChi / kGamma0, kNu / kGammaExp) : 0;
    const double y = kQd * xi;
    double z = 0;
    if (y >= 1.2e-7) {
        const double kappa = s.cp / s.cv;
        z = 2 / (std::numbers::pi * y) *
            (((1 - 1 / kappa) * std::atan(y) + y / kappa) - (1 - std::exp(-1 / (1 / y + y * y / (3 * dr * dr)))));
    }
    const double lambda2 = kLambda * dr * s.cp / kRk * tr / (mu * 1e6) * z;  // mW/(m K)
    return ConductivityBackground(s.rho, s.T) + lambda2 * 1e-3;
}

State WithTransport(State s) {
    if (s.region == 0) return s;
    s.mu = Viscosity(s.rho, s.T);
    s.k = Conductivity(s, s.mu);
    return s;
}

}  // namespace IF97
