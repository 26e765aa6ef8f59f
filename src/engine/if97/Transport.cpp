/*
 * Computes viscosity and thermal conductivity for an IF97 state from its density and temperature,
 * reduced by kTc and kRhoc. WithTransport fills the state's mu first, then passes it to
 * Conductivity. Conductivity's critical enhancement also reads the state's cp, cv and drhodp,
 * while the background term needs only density and temperature.
 */
#include "engine/if97/Transport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/if97/BasicEquation.h"
#include "engine/if97/Ranges.h"
#include "engine/numeric/Power.h"

namespace IF97 {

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
    const Basic::Powers inverseT(1 / tr, 0, 3), x(1 / tr - 1, 0, 5), y(dr - 1, 0, 6);
    double sum0 = 0;
    for (int i = 0; i < 4; ++i) sum0 += H0[i] * inverseT(i);
    // mu0 comes out in micropascal seconds, hence the 1e-6 on return.
    const double mu0 = 100 * std::sqrt(tr) / sum0;
    double sum1 = 0;
    // The 21 terms pair I[k] with J[k], a sparse set of exponent pairs rather than a full grid.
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
    const Basic::Powers inverseT(1 / tr, 0, 4), x(1 / tr - 1, 0, 4), y(dr - 1, 0, 5);
    double sum0 = 0;
    for (int i = 0; i < 5; ++i) sum0 += L0[i] * inverseT(i);
    double sum1 = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j) sum1 += x(i) * L1[i][j] * y(j);
    // sqrt(tr)/sum0 is lambda0 and the exponential is lambda1. Their product is in mW/(m K), so
    // the 1e-3 gives W/(m K).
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
    // The reference-derivative polynomial is chosen by reduced density band: dr = 0.5 falls in the
    // second band and uses row 1.
    const int row = dr <= 0.310559006 ? 0 : dr <= 0.776397516 ? 1 : dr <= 1.242236025 ? 2 : dr <= 1.863354037 ? 3 : 4;
    const Basic::Powers d(dr, 0, 5);
    double inverse = 0;
    for (int i = 0; i < 6; ++i) inverse += A[row][i] * d(i);
    const double zetaRef = 1 / inverse;          // reduced (d rho/d p) at 1.5 Tc
    const double zeta = kPc / kRhoc * s.drhodp;  // reduced (d rho/d p) of the state
    // A state whose own reduced derivative falls below the reference one scaled by 1.5/tr gives a
    // negative difference, which is clamped to 0.
    const double dChi = std::max(0.0, dr * (zeta - zetaRef * 1.5 / tr));
    // Correlation length, nm: none away from the critical region, where the power would be of 0.
    const double xi = dChi > 0 ? kXi0 * zel::Power(dChi / kGamma0, kNu / kGammaExp) : 0;
    const double y = kQd * xi;
    double z = 0;
    // Below this y the bracket is not evaluated, z stays 0 and the enhancement is 0.
    if (y >= 1.2e-7) {
        const double kappa = s.cp / s.cv;
        z = 2 / (std::numbers::pi * y) *
            (((1 - 1 / kappa) * std::atan(y) + y / kappa) - (1 - std::exp(-1 / (1 / y + y * y / (3 * dr * dr)))));
    }
    // mu * 1e6 turns Pa s into micropascal seconds. The result is in mW/(m K) and is scaled by
    // 1e-3 when added to the background.
    const double lambda2 = kLambda * dr * s.cp / kRk * tr / (mu * 1e6) * z;  // mW/(m K)
    return ConductivityBackground(s.rho, s.T) + lambda2 * 1e-3;
}

State WithTransport(State s) {
    // A region-0 state is returned as it is, without transport values.
    if (s.region == 0) return s;
    // Viscosity goes first because Conductivity's enhancement divides by it.
    s.mu = Viscosity(s.rho, s.T);
    s.k = Conductivity(s, s.mu);
    return s;
}

}  // namespace IF97
