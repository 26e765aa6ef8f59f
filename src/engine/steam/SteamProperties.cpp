// The saturation line and the liquid and vapour correlations. Every constant is used exactly as the
// correlations were fitted, including the ones that look like slips (273.16, 4.5504, the divisors 14.6959,
// 14.22 and 14.232, and the page's own atmosphere): the published results depend on them.
#include <cmath>

#include "engine/numeric/Definitions.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/Power.h"
#include "engine/steam/HlTable.h"
#include "engine/steam/Steam.h"
#include "engine/steam/SteamUnits.h"

namespace Steam {
namespace {
using Definitions::kRankinePerKelvin;
using zel::Checked;

// The correlations' own density of water, lb/ft3: their specific volumes come in its multiples.
constexpr double kWaterLbPerFt3 = 62.4;

// Degrees F to kelvin by the correlations' own offset. Hv, SteamSpVoll, SteamSpVolv, SteamViscv
// and SteamKv all take their temperature through it, so a change here moves all five together.
double Kelvin(double T) { return (T - 32) / kRankinePerKelvin + 273.16; }

// A correlation ends in a number, or its overflow or undefined arithmetic is a run-time error.
SteamValue Trap(const char* logText, const auto& body) {
    // Each public function below runs its formula through this. The body's number passes Checked
    // before it becomes a SteamValue, and zel::Guard reports a failure under that function's own
    // log text.
    return zel::Guard(logText, [&] { return SteamValue(Checked(body())); });
}

// Saturation pressure in psia at T degrees F. t counts kelvin steps above the freezing point and K
// is absolute. One fitted exponent e serves t from 150 up and another serves below it. The
// quotient by the power of ten is checked before it is scaled by the page's atmosphere.
double SatP(double T) {
    const double t = (T - 32) / kRankinePerKelvin;
    const double K = t + 273.16;
    const double x = 647.27 - K;
    double e;
    if (t >= 150)
        e = (x / K) * (3.346313 + 0.0414113 * x + 7.515484E-9 * zel::Power(x, 3) + 6.56444E-11 * zel::Power(x, 4)) /
            (1 + 0.013794481 * x);
    else
        e = (x / K) * (3.2437814 + 0.00586826 * x + 1.1702379E-8 * zel::Power(x, 3)) / (1 + 0.0021878462 * x);
    return Checked(218.167 / zel::Power(10.0, e)) * kAtmospherePsia;
}

// Liquid enthalpy by linear interpolation in HlTable, one entry per whole degree F. A temperature
// whose whole part lies outside the table raises SubscriptRange before any entry is read.
double Hl(double T) {
    const double whole = std::floor(Checked(T));
    if (whole < kHlFirstF || whole >= kHlFirstF + kHlTableSize) zel::Raise(zel::Err::SubscriptRange);
    const long b = static_cast<long>(whole);
    // The upper entry is the next whole degree up to 704 F, and it is held at 705 above that.
    const long a = T <= 704 ? b + 1 : 705;
    const double Ha = HlTable[zel::CheckIndex(a - kHlFirstF, HlTable.size())];
    const double Hb = HlTable[zel::CheckIndex(b - kHlFirstF, HlTable.size())];
    // Example: T = 100.25 gives b = 100, a = 101 and Ha - (Ha - Hb) * 0.75, a quarter of the way
    // from the 100 F entry to the 101 F one.
    return Ha - (Ha - Hb) * (a - T);
}

// Vapour enthalpy at T degrees F and P psia: a series in p of powers 1, 2, 4 and 13, plus the
// temperature-only part psi, all scaled by 0.43.
double Hv(double T, double P) {
    const double K = Kelvin(T);
    const double tau = 1 / K;
    const double p = P / 14.6959;
    const double E = zel::Power(10.0, 80870 * tau * tau);
    const double B0 = 1.89 - 2641.62 * tau * E;
    // D times E is the tau-derivative of B0; the ln 10 comes from differentiating the power of
    // ten. Each name ending in d is the tau-derivative of the G before it, and A0, A1, A3 and A12
    // are the derivatives of tau B0, B0^2 G1, B0^4 G2 and minus B0^13 G3.
    const double D = -2641.62 * (2 * tau * tau * 80870 * std::log(10.0) + 1);
    const double G1 = 82.546 * zel::Power(tau, 3) - 162460 * zel::Power(tau, 4);
    const double G1d = (3 * 82.546) * zel::Power(tau, 2) - 649840 * zel::Power(tau, 3);
    const double G2 = 0.21828 * zel::Power(tau, 4) - 126970 * zel::Power(tau, 6);
    const double G2d = (4 * 0.21828) * zel::Power(tau, 3) - 761820 * zel::Power(tau, 5);
    const double G3 = 3.635E-4 * zel::Power(tau, 13) - 6.768E64 * zel::Power(tau, 37);
    const double G3d = (13 * 3.635E-4) * zel::Power(tau, 12) - (37 * 6.768E64) * zel::Power(tau, 36);
    const double psi = 1.472 * K + 3.7783E-4 * K * K + 47.8365 * zel::Ln(K) - 698.6494;
    const double A0 = B0 + tau * E * D;
    const double A1 = 2 * B0 * D * E * G1 + B0 * B0 * G1d;
    const double A3 = 4 * zel::Power(B0, 3) * D * G2 * E + zel::Power(B0, 4) * G2d;
    const double A12 = -(13 * zel::Power(B0, 12) * D * E * G3 + zel::Power(B0, 13) * G3d);
    return 0.43 * ((A0 + (A1 / 2) * p + (A3 / 4) * zel::Power(p, 3) + (A12 / 13) * zel::Power(p, 12)) * 0.101295 * p + psi +
                   2502.36);
}

// The secant window of the specific heats around T; empty when it has no width (T exactly 705).
SteamValue SpecificHeat(const char* logText, double T, const auto& h) {
    return zel::Guard(logText, [&]() -> SteamValue {
        double lo, hi;
        if (T < 37) {
            double d = T - 32;
            if (d < 1) d = 1;
            hi = T + d;
            lo = 32;
        } else if (T > 700) {
            hi = 705;
            lo = T - (705 - T);
        } else {
            hi = T + 5;
            lo = T - 5;
        }
        if (hi - lo == 0) return {};
        return Checked((h(hi) - h(lo)) / (hi - lo));
    });
}

}  // namespace

SteamValue SteamSatP(double T) {
    return Trap("Steam: SteamSatP", [&] { return SatP(T); });
}

// Bisection between 40.23 and 705.4 F. A pressure outside their saturation pressures returns
// kSatTOutOfRange as a value, not as an error.
SteamValue SteamSatT(double P) {
    return Trap("Steam: SteamSatT", [&] {
        double lo = 40.23, hi = 705.4;
        if (P < SatP(lo) || P > SatP(hi)) return kSatTOutOfRange;
        double t = lo;
        double v = SatP(t);
        // The two branches of the saturation line do not meet at 302 F, so a pressure in that step is
        // never reached within the tolerance: stop when halving no longer moves the midpoint.
        for (int halvings = 0; std::fabs(v - P) > 0.0001 && halvings < 200; ++halvings) {
            const double mid = (lo + hi) / 2;
            if (mid == t) break;
            t = mid;
            v = SatP(t);
            // A pressure above the one at t moves the lower bound up, which is right only while
            // SatP rises with temperature.
            if (P > v)
                lo = t;
            else
                hi = t;
        }
        return t;
    });
}

SteamValue SteamHl(double T) {
    return Trap("Steam: SteamHl", [&] { return Hl(T); });
}

SteamValue SteamSpVoll(double T) {
    return Trap("Steam: SteamSpVoll", [&] {
        const double x = 647.27 - Kelvin(T);
        const double cube = zel::Pow(x, 1.0 / 3);  // a negative x (above the critical point) fails here
        const double v = (3.1975 - 0.3151548 * cube - 0.001203374 * x + 7.48908E-13 * zel::Power(x, 4)) /
                         (1 + 0.1342489 * cube - 0.003946263 * x);
        return v / kWaterLbPerFt3;
    });
}

SteamValue SteamCpl(double T) {
    return SpecificHeat("Steam: SteamCpl", T, [](double t) { return SteamHl(t).num(); });
}

SteamValue SteamViscl(double T) {
    return Trap("Steam: SteamViscl", [&] { return zel::Div(12.065167 - 0.0049468796 * T, 1 + 0.17621919 * T); });
}

SteamValue SteamKl(double T) {
    return Trap("Steam: SteamKl", [&] {
        return 0.29363063 + 0.00090284598 * T - 2.4185083E-6 * T * T + 2.1842732E-9 * zel::Power(T, 3) -
               1.0426328E-12 * zel::Power(T, 4);
    });
}

SteamValue SteamHv(double T, double P) {
    return Trap("Steam: SteamHv", [&] { return Hv(T, P); });
}

// Its three correction terms are Hv's products B0^2 G1, B0^4 G2 and B0^13 G3 divided by tau (g1
// tau times tau is G1), each times the matching power of p. zel::Div takes the first term, whose
// divisor is p.
SteamValue SteamSpVolv(double T, double P) {
    return Trap("Steam: SteamSpVolv", [&] {
        const double K = Kelvin(T);
        const double tau = 1 / K;
        const double p = P / kAtmospherePsia;
        const double B0 = 1.89 - 2641.62 * tau * zel::Power(10.0, 80870 * tau * tau);
        const double g1 = 82.546 * tau - 162460 * tau * tau;
        const double g2 = 0.21828 - 126970 * tau * tau;
        const double g3 = 3.635E-4 - 6.768E64 * zel::Power(tau, 24);
        const double v = zel::Div(4.5504 * K, p) + B0 + B0 * B0 * g1 * tau * p +
                         zel::Power(B0, 4) * g2 * zel::Power(tau, 3) * zel::Power(p, 3) -
                         zel::Power(B0, 13) * g3 * zel::Power(tau, 12) * zel::Power(p, 12);
        return v / kWaterLbPerFt3;
    });
}

// The vapour specific heat at a fixed P, from the same secant window over SteamHv that SteamCpl
// uses over SteamHl.
SteamValue SteamCpV(double T, double P) {
    return SpecificHeat("Steam: SteamCpV", T, [P](double t) { return SteamHv(t, P).num(); });
}

SteamValue SteamViscv(double T, double P) {
    return Trap("Steam: SteamViscv", [&] {
        const double tau = 1 / Kelvin(T);
        const double q = P / 14.22;
        const double t1 = 1.501E-5 * zel::Sqrt(T) / (1 + 446.8 * tau);  // the root of F itself
        const double t2 = tau * (6.36 - 0.00231 * zel::Power(10.0, 1340 * tau)) * q;
        const double t3 = 0.0389 * zel::Power(10.0, -0.005476 * T) * q * q;
        return 100 * (t1 + 1E-4 * (t2 + t3));
    });
}

SteamValue SteamKv(double T, double P) {
    return Trap("Steam: SteamKv", [&] {
        const double K = Kelvin(T);
        const double tau = 1 / K;
        const double q = P / 14.232;
        const double k0 = 1.546E-5 * zel::Sqrt(K) / (1 + 1737.3 * tau / zel::Power(10.0, 12 * tau));
        return 241.905 * (k0 + 1.096E-5 * (std::exp(2.082E9 * q * zel::Power(tau, 4)) - 1));
    });
}

}  // namespace Steam
