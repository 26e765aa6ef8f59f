#include "engine/if97/If97.h"

#include <algorithm>
#include <cmath>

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

namespace {
State FromGibbs(int region, double p, double t, double pi, double tau, double g, double gp, double gpp, double gt,
                double gtt, double gpt) {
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
    s.cv = kR * (-tau * tau * gtt - std::pow(gp - tau * gpt, 2) / gpp);
    s.w = std::sqrt(kR * t * 1000 * gp * gp / (std::pow(gp - tau * gpt, 2) / (tau * tau * gtt) - gpp));
    return s;
}
}  // namespace

State Region1(double p, double t) {
    const double pi = p / 16.53, tau = 1386 / t;
    double g = 0, gp = 0, gpp = 0, gt = 0, gtt = 0, gpt = 0;
    for (std::size_t k = 0; k < T::kR1n.size(); ++k) {
        const int I = T::kR1I[k], J = T::kR1J[k];
        const double n = T::kR1n[k], a = 7.1 - pi, b = tau - 1.222;
        g += n * std::pow(a, I) * std::pow(b, J);
        gp -= n * I * std::pow(a, I - 1) * std::pow(b, J);
        gpp += n * I * (I - 1) * std::pow(a, I - 2) * std::pow(b, J);
        gt += n * J * std::pow(a, I) * std::pow(b, J - 1);
        gtt += n * J * (J - 1) * std::pow(a, I) * std::pow(b, J - 2);
        gpt -= n * I * J * std::pow(a, I - 1) * std::pow(b, J - 1);
    }
    return FromGibbs(1, p, t, pi, tau, g, gp, gpp, gt, gtt, gpt);
}

State Region2(double p, double t) {
    const double pi = p, tau = 540 / t;
    // Ideal-gas part, then the residual part.
    double g = std::log(pi), gp = 1 / pi, gpp = -1 / (pi * pi), gt = 0, gtt = 0, gpt = 0;
    for (std::size_t k = 0; k < T::kR2n0.size(); ++k) {
        const int J = T::kR2J0[k];
        const double n = T::kR2n0[k];
        g += n * std::pow(tau, J);
        gt += n * J * std::pow(tau, J - 1);
        gtt += n * J * (J - 1) * std::pow(tau, J - 2);
    }
    for (std::size_t k = 0; k < T::kR2n.size(); ++k) {
        const int I = T::kR2I[k], J = T::kR2J[k];
        const double n = T::kR2n[k], b = tau - 0.5;
        g += n * std::pow(pi, I) * std::pow(b, J);
        gp += n * I * std::pow(pi, I - 1) * std::pow(b, J);
        gpp += n * I * (I - 1) * std::pow(pi, I - 2) * std::pow(b, J);
        gt += n * J * std::pow(pi, I) * std::pow(b, J - 1);
        gtt += n * J * (J - 1) * std::pow(pi, I) * std::pow(b, J - 2);
        gpt += n * I * J * std::pow(pi, I - 1) * std::pow(b, J - 1);
    }
    return FromGibbs(2, p, t, pi, tau, g, gp, gpp, gt, gtt, gpt);
}

State Region3(double rho, double t) {
    constexpr double n1 = 0.10658070028513e1;
    const double d = rho / kRhoc, tau = kTc / t;
    double f = n1 * std::log(d), fd = n1 / d, fdd = -n1 / (d * d), ft = 0, ftt = 0, fdt = 0;
    for (std::size_t k = 0; k < T::kR3n.size(); ++k) {
        const int I = T::kR3I[k], J = T::kR3J[k];
        const double n = T::kR3n[k];
        f += n * std::pow(d, I) * std::pow(tau, J);
        fd += n * I * std::pow(d, I - 1) * std::pow(tau, J);
        fdd += n * I * (I - 1) * std::pow(d, I - 2) * std::pow(tau, J);
        ft += n * J * std::pow(d, I) * std::pow(tau, J - 1);
        ftt += n * J * (J - 1) * std::pow(d, I) * std::pow(tau, J - 2);
        fdt += n * I * J * std::pow(d, I - 1) * std::pow(tau, J - 1);
    }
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
    return s;
}

int RegionOf(double p, double t) {
    if (!(273.15 <= t && t <= 1073.15 && 0 < p && p <= 100)) return 0;
    if (t <= 623.15) return p >= SaturationPressure(t) ? 1 : 2;
    return p > B23Pressure(t) ? 3 : 2;
}

namespace {
enum class Side { Liquid, Vapour, Either };

// The density of region 3 at (p, T) by Newton's method on p(rho, T), started on the side the state is on.
double Region3Density(double p, double t, Side side = Side::Either) {
    if (side == Side::Either) side = t < kTc && p < SaturationPressure(t) ? Side::Vapour : Side::Liquid;
    const bool liquid = side == Side::Liquid;
    double rho = t < kTc ? (liquid ? 700.0 : std::min(kRhoc, p * 1000 / (kR * t) * 2))
                         : std::clamp(kRhoc * p / kPc, 50.0, 700.0);
    for (int i = 0; i < 200; ++i) {
        // dp/drho from the Helmholtz derivatives, by a central difference small enough for 1e-12.
        const double h = rho * 1e-7;
        const double f0 = Region3(rho, t).p - p;
        const double slope = (Region3(rho + h, t).p - Region3(rho - h, t).p) / (2 * h);
        if (!(slope > 0)) {  // inside the van der Waals loop: step towards the phase's side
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

State AtPT(double p, double t) {
    switch (RegionOf(p, t)) {
        case 1: return Region1(p, t);
        case 2: return Region2(p, t);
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

}  // namespace IF97
