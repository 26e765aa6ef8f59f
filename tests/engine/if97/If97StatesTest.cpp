// IAPWS-IF97 region 5 and the backward equations against the check values printed in the release (Revised Release
// on the IAPWS Industrial Formulation 1997, 2007): table 42 (region 5), tables 7 and 9 (T(p,h) and T(p,s) of
// region 1), tables 24 and 29 (of region 2) and the 2b-2c boundary's check value (section 6.3.1). Then states from
// every pair, found back over a grid of the whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/if97/If97States.h"

using namespace IF97;

namespace {
void ExpectDigits(double value, double printed, const char* what) {
    EXPECT_LE(std::fabs(value - printed), std::fabs(printed) * 5e-9) << what << ": " << value << " vs " << printed;
}
}  // namespace

TEST(If97Region5, MatchesTable42) {
    struct Check {
        double T, p, v, h, u, s, cp, w;
    };
    const Check table42[] = {
        {1500, 0.5, 0.138455090e1, 0.521976855e4, 0.452749310e4, 0.965408875e1, 0.261609445e1, 0.917068690e3},
        {1500, 30, 0.230761299e-1, 0.516723514e4, 0.447495124e4, 0.772970133e1, 0.272724317e1, 0.928548002e3},
        {2000, 30, 0.311385219e-1, 0.657122604e4, 0.563707038e4, 0.853640523e1, 0.288569882e1, 0.106736948e4},
    };
    for (const Check& c : table42) {
        const Point pt = FromPT(c.p, c.T);
        ASSERT_TRUE(pt.ok()) << pt.error;
        EXPECT_EQ(pt.state.region, 5);
        ExpectDigits(pt.state.v, c.v, "v");
        ExpectDigits(pt.state.h, c.h, "h");
        ExpectDigits(pt.u, c.u, "u");
        ExpectDigits(pt.state.s, c.s, "s");
        ExpectDigits(pt.state.cp, c.cp, "cp");
        ExpectDigits(pt.state.w, c.w, "w");
    }
}

TEST(If97Backward, MatchesTables7And9And24And29) {
    struct Check {
        double (*f)(double, double);
        double p, x, T;
    };
    const Check checks[] = {
        // table 7: T(p,h), region 1
        {BackwardT1ph, 3, 500, 0.391798509e3},
        {BackwardT1ph, 80, 500, 0.378108626e3},
        {BackwardT1ph, 80, 1500, 0.611041229e3},
        // table 9: T(p,s), region 1
        {BackwardT1ps, 3, 0.5, 0.307842258e3},
        {BackwardT1ps, 80, 0.5, 0.309979785e3},
        {BackwardT1ps, 80, 3, 0.565899909e3},
        // table 24: T(p,h), regions 2a, 2b, 2c
        {BackwardT2ph, 0.001, 3000, 0.534433241e3},
        {BackwardT2ph, 3, 3000, 0.575373370e3},
        {BackwardT2ph, 3, 4000, 0.101077577e4},
        {BackwardT2ph, 5, 3500, 0.801299102e3},
        {BackwardT2ph, 5, 4000, 0.101531583e4},
        {BackwardT2ph, 25, 3500, 0.875279054e3},
        {BackwardT2ph, 40, 2700, 0.743056411e3},
        {BackwardT2ph, 60, 2700, 0.791137067e3},
        {BackwardT2ph, 60, 3200, 0.882756860e3},
        // table 29: T(p,s), regions 2a, 2b, 2c
        {BackwardT2ps, 0.1, 7.5, 0.399517097e3},
        {BackwardT2ps, 0.1, 8, 0.514127081e3},
        {BackwardT2ps, 2.5, 8, 0.103984917e4},
        {BackwardT2ps, 8, 6, 0.600484040e3},
        {BackwardT2ps, 8, 7.5, 0.106495556e4},
        {BackwardT2ps, 90, 6, 0.103801126e4},
        {BackwardT2ps, 20, 5.75, 0.697992849e3},
        {BackwardT2ps, 80, 5.25, 0.854011484e3},
        {BackwardT2ps, 80, 5.75, 0.949017998e3},
    };
    for (const Check& c : checks) ExpectDigits(c.f(c.p, c.x), c.T, "T");
    // The 2b-2c boundary: 100 MPa at 3516.004323 kJ/kg, both ways.
    ExpectDigits(B2bcPressure(0.3516004323e4), 0.1e3, "p(B2bc)");
    ExpectDigits(B2bcEnthalpy(0.1e3), 0.3516004323e4, "h(B2bc)");
    // The 2-3 boundary's T(p) (equation 6): 623.15 K at 16.5291643 MPa.
    EXPECT_NEAR(BoundaryTemperature23(0.165291643e2), 623.15, 1e-6);
}

// Region 3's backward equations against the supplementary release's check values (Revised Supplementary Release on
// Backward Equations for the Functions T(p,h), v(p,h) and T(p,s), v(p,s) for Region 3, 2014): tables 5 and 12,
// and the 3a-3b boundary's value of table 3.
TEST(If97Backward, Region3MatchesTables5And12) {
    struct Check {
        double (*f)(double, double);
        double p, x, value;
    };
    const Check checks[] = {
        {BackwardT3ph, 20, 1700, 6.293083892e2},  {BackwardT3ph, 50, 2000, 6.905718338e2},
        {BackwardT3ph, 100, 2100, 7.336163014e2}, {BackwardT3ph, 20, 2500, 6.418418053e2},
        {BackwardT3ph, 50, 2400, 7.351848618e2},  {BackwardT3ph, 100, 2700, 8.420460876e2},
        {BackwardV3ph, 20, 1700, 1.749903962e-3}, {BackwardV3ph, 50, 2000, 1.908139035e-3},
        {BackwardV3ph, 100, 2100, 1.676229776e-3}, {BackwardV3ph, 20, 2500, 6.670547043e-3},
        {BackwardV3ph, 50, 2400, 2.801244590e-3}, {BackwardV3ph, 100, 2700, 2.404234998e-3},
        {BackwardT3ps, 20, 3.8, 6.282959869e2},   {BackwardT3ps, 50, 3.6, 6.297158726e2},
        {BackwardT3ps, 100, 4.0, 7.056880237e2},  {BackwardT3ps, 20, 5.0, 6.401176443e2},
        {BackwardT3ps, 50, 4.5, 7.163687517e2},   {BackwardT3ps, 100, 5.0, 8.474332825e2},
        {BackwardV3ps, 20, 3.8, 1.733791463e-3},  {BackwardV3ps, 50, 3.6, 1.469680170e-3},
        {BackwardV3ps, 100, 4.0, 1.555893131e-3}, {BackwardV3ps, 20, 5.0, 6.262101987e-3},
        {BackwardV3ps, 50, 4.5, 2.332634294e-3},  {BackwardV3ps, 100, 5.0, 2.449610757e-3},
    };
    for (const Check& c : checks) ExpectDigits(c.f(c.p, c.x), c.value, "T or v");
    ExpectDigits(H3ab(25), 2.095936454e3, "h3ab");
}

// p(h,s) against the check values of the supplementary releases on backward equations p(h,s) for regions 1 and 2
// (2001, revised 2014) and for region 3 (2004, revised 2014), with the 2a-2b boundary's.
TEST(If97Backward, PressureFromEnthalpyAndEntropyMatchesTheReleases) {
    struct Check {
        double (*f)(double, double);
        double h, s, p;
    };
    const Check checks[] = {
        {BackwardP1hs, 0.001, 0, 9.800980612e-4}, {BackwardP1hs, 90, 0, 9.192954727e1},
        {BackwardP1hs, 1500, 3.4, 5.868294423e1}, {BackwardP2hs, 2800, 6.5, 1.371012767},
        {BackwardP2hs, 2800, 9.5, 1.879743844e-3}, {BackwardP2hs, 4100, 9.5, 1.024788997e-1},
        {BackwardP2hs, 2800, 6, 4.793911442},     {BackwardP2hs, 3600, 6, 8.395519209e1},
        {BackwardP2hs, 3600, 7, 7.527161441},     {BackwardP2hs, 2800, 5.1, 9.439202060e1},
        {BackwardP2hs, 2800, 5.8, 8.414574124},   {BackwardP2hs, 3400, 5.8, 8.376903879e1},
        {BackwardP3hs, 1700, 3.8, 2.555703246e1}, {BackwardP3hs, 2000, 4.2, 4.540873468e1},
        {BackwardP3hs, 2100, 4.3, 6.078123340e1}, {BackwardP3hs, 2600, 5.1, 3.434999263e1},
        {BackwardP3hs, 2400, 4.7, 6.363924887e1}, {BackwardP3hs, 2700, 5.0, 8.839043281e1},
    };
    for (const Check& c : checks) ExpectDigits(c.f(c.h, c.s), c.p, "p(h,s)");
    ExpectDigits(H2ab(7), 3.376437884e3, "h2ab");
}

// A grid over the whole range, every region: each state found again from (p, h), (p, s) and (h, s). The grid's
// temperatures keep 0.5 K from the boundaries at 623.15 K and 1073.15 K, where the two regions' equations differ
// within the release's consistency limits (at 1073.15 K by the entropy of up to a few tenths of a kelvin at 50 MPa),
// so a state right there has two answers, one on either side.
TEST(If97States, EveryPairFindsTheStateItCameFrom) {
    int states = 0;
    double worst = 0;
    for (double lp = -3; lp <= 2.0001; lp += 0.125) {
        const double p = std::pow(10.0, lp);
        for (double t = 273.65; t <= 2273.15; t += t < 1100 ? 12.5 : 50) {
            if (RegionOf(p, t) == 0) continue;
            const Point from = FromPT(p, t);
            ASSERT_TRUE(from.ok()) << p << " " << t;
            // Within 1 K of the critical point the isotherms are nearly flat: 1e-5 there.
            const bool critical = std::fabs(t - kTc) < 1 && std::fabs(p - kPc) < 0.5;
            const double within = critical ? 1e-5 : 1e-7;
            ++states;
            const Point ph = FromPH(p, from.state.h), ps = FromPS(p, from.state.s);
            ASSERT_TRUE(ph.ok() && ps.ok()) << p << " MPa " << t << " K: " << ph.error << ps.error;
            EXPECT_NEAR(ph.state.T / t, 1, within) << "(p, h) at " << p << " MPa " << t << " K";
            EXPECT_NEAR(ps.state.T / t, 1, within) << "(p, s) at " << p << " MPa " << t << " K";
            // Relative, but h and s are both 0 at the triple point's liquid.
            EXPECT_NEAR(ph.state.h, from.state.h, 1e-9 * std::max(1.0, std::fabs(from.state.h)));
            EXPECT_NEAR(ps.state.s, from.state.s, 1e-9 * std::max(1.0, std::fabs(from.state.s)));
            worst = std::max(worst, std::fabs(ph.state.T / t - 1));
            const Point hs = FromHS(from.state.h, from.state.s);
            ASSERT_TRUE(hs.ok()) << p << " MPa " << t << " K: " << hs.error;
            EXPECT_NEAR(hs.state.T / t, 1, within) << "(h, s) at " << p << " MPa " << t << " K";
            EXPECT_NEAR(hs.state.p / p, 1, critical ? 1e-4 : 1e-6) << "(h, s) at " << p << " MPa " << t << " K";
        }
    }
    EXPECT_GT(states, 2000);
    RecordProperty("worst_T_from_ph", std::to_string(worst));
}

TEST(If97States, WetSteamByQualityAndBack) {
    for (double p : {0.001, 0.1, 1.0, 10.0, 20.0, 22.0})
        for (double x : {0.0, 0.1, 0.5, 0.9, 1.0}) {
            const Point wet = FromPX(p, x);
            ASSERT_TRUE(wet.ok());
            if (x == 0 || x == 1) {  // on the line: the saturated phase, with all it has
                EXPECT_EQ(wet.phase, x == 0 ? Phase::Liquid : Phase::Vapour);
                EXPECT_TRUE(std::isfinite(wet.state.cp) && std::isfinite(wet.state.k));
            } else {
                EXPECT_EQ(wet.phase, Phase::TwoPhase);
                EXPECT_EQ(wet.state.region, 4);
                EXPECT_TRUE(std::isnan(wet.state.cp));
            }
            const Point ph = FromPH(p, wet.state.h), ps = FromPS(p, wet.state.s);
            EXPECT_NEAR(ph.x, x, 1e-9) << p << " " << x;
            EXPECT_NEAR(ps.x, x, 1e-9) << p << " " << x;
            const Point tx = FromTX(wet.state.T, x);
            EXPECT_NEAR(tx.state.p / p, 1, 1e-9);
            EXPECT_NEAR(tx.state.h, wet.state.h, 1e-6);
        }
    // Boiling at 1 atm: 373.124 K.
    EXPECT_NEAR(FromPX(0.101325, 0.5).state.T, 373.124, 0.001);
}

TEST(If97States, NearTheCriticalPointAndAboveIt) {
    // Where cp is large and changes fast: found, and giving back what was asked.
    for (double p : {22.1, 23.0, 25.0, 30.0})
        for (double h : {1700.0, 1900.0, 2000.0, 2100.0, 2300.0, 2600.0}) {
            const Point pt = FromPH(p, h);
            ASSERT_TRUE(pt.ok()) << p << " " << h << ": " << pt.error;
            EXPECT_NEAR(pt.state.h, h, 1e-9 * h) << p << " " << h;
            const Point ps = FromPS(p, pt.state.s);
            EXPECT_NEAR(ps.state.T, pt.state.T, 1e-6) << p << " " << h;
        }
    EXPECT_NEAR(FromPH(25, 2000).state.T, 655.3443457, 1e-6);
}

TEST(If97States, PhasesAreNamed) {
    EXPECT_EQ(FromPT(1, 300).phase, Phase::Liquid);
    EXPECT_EQ(FromPT(1, 500).phase, Phase::Vapour);
    EXPECT_EQ(FromPT(30, 700).phase, Phase::Supercritical);
    EXPECT_EQ(FromPT(30, 600).phase, Phase::Liquid);
    EXPECT_EQ(FromPT(10, 1500).phase, Phase::Vapour);
    EXPECT_EQ(FromPH(1, 2000).phase, Phase::TwoPhase);
    EXPECT_EQ(PhaseName(Phase::TwoPhase), "two-phase");
}

TEST(If97States, InputsOutsideTheRangeAreErrorsThatNameIt) {
    struct Case {
        Point point;
        const char* says;
    };
    const Case cases[] = {
        {FromPT(150, 500), "100 MPa"},
        {FromPT(60, 1500), "50 MPa"},
        {FromPT(1, 250), "273.15 K"},
        {FromPT(1, 2500), "2273.15 K"},
        {FromPT(-1, 300), "above 0"},
        {FromPH(1, 10000), "outside the standard's range at 1 MPa"},
        {FromPH(1, -100), "outside the standard's range at 1 MPa"},
        {FromPS(10, 20), "outside the standard's range at 10 MPa"},
        {FromPX(30, 0.5), "saturation line"},
        {FromPX(1, 1.5), "outside 0 to 1"},
        {FromTX(700, 0.5), "647.096 K"},
        {FromHS(100, 9), "no state"},
        {FromPH(1, std::nan("")), "not a number"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.point.ok());
        EXPECT_NE(c.point.error.find(c.says), std::string::npos) << c.point.error;
    }
}

TEST(If97States, AgreesWithPython3IapwsForEveryPair) {
    // 273 states from (p, h), (p, s), (h, s), (p, x) and (T, x) over the whole range, as python3-iapws finds them
    // (tools/gen_if97_pairs_crosscheck.py): 1e-7 relative, and 1e-5 in region 3, where python3-iapws takes the
    // saturated densities from the backward equations v(p,T) and this engine solves the forward equation. The worst
    // relative difference in T and p is reported.
    struct Row {
        int pair;
        double a, b;
        int region;
        double p, T, h, s, x;
    };
    const Row rows[] = {
#include "engine/if97/PairsCrossCheck.inc"
    };
    double worst = 0;
    for (const Row& r : rows) {
        Point pt;
        switch (r.pair) {
            case 0: pt = FromPH(r.a, r.b); break;
            case 1: pt = FromPS(r.a, r.b); break;
            case 2: pt = FromHS(r.a, r.b); break;
            case 3: pt = FromPX(r.a, r.b); break;
            default: pt = FromTX(r.a, r.b); break;
        }
        ASSERT_TRUE(pt.ok()) << r.pair << ": " << r.a << ", " << r.b << ": " << pt.error;
        const std::string at = std::to_string(r.pair) + ": " + std::to_string(r.a) + ", " + std::to_string(r.b);
        EXPECT_EQ(pt.state.region, r.region) << at;
        const double within = pt.state.T > 623.15 && pt.state.T < 700 && pt.state.p > 16.5 ? 1e-5 : 1e-7;
        for (auto [mine, theirs] : {std::pair{pt.state.T, r.T}, {pt.state.p, r.p}}) {
            worst = std::max(worst, std::fabs(mine / theirs - 1));
            EXPECT_NEAR(mine / theirs, 1, within) << at;
        }
        EXPECT_NEAR(pt.state.h, r.h, within * std::max(1.0, std::fabs(r.h))) << at;
        EXPECT_NEAR(pt.state.s, r.s, within * std::max(1.0, std::fabs(r.s))) << at;
        EXPECT_NEAR(pt.x, r.x, 1e-7) << at;
    }
    RecordProperty("worst_relative_T_or_p", std::to_string(worst));
    std::printf("worst relative difference in T or p from python3-iapws: %.2g\n", worst);
}

TEST(If97Backward, Region2bIsChosenBetween4And4Point5258MPa) {
    // Above 4 MPa the release takes 2b, or 2c below the 2b-2c line; up to 4.5258 MPa that line has no enthalpy at
    // all (its root is of a negative number), and below 6.5467 MPa every state of region 2 is above it: 2b. The 2a
    // and 2c equations there miss the forward T by 1 mK to 300 K, 2b by under 8 mK; the forward search hides the
    // difference, so the values are pinned (python3-iapws 1.5.2's 2a and 2b equations, 2a at 4 MPa itself).
    struct Row {
        double p, h, T;
    };
    const Row rows[] = {
        {4.0, 3000, 587.0638174724132},  {4.0000001, 3000, 587.071483409069}, {4.1, 2810, 527.3861543255357},
        {4.2, 3000, 589.3068976200531},  {4.3, 2850, 541.2188963895908},      {4.4, 2805, 530.7567532934298},
        {4.5, 3200, 670.8468121252359},  {4.52, 2900, 559.1374790745559},     {4.2, 3500, 797.7334604466207},
        {4.2, 4000, 1013.5119246956338}, {4.5257, 2800, 531.4504652505791},   {4.5257, 4100, 1056.3795457460933},
    };
    for (const Row& r : rows) {
        const double t = BackwardT2ph(r.p, r.h);
        EXPECT_NEAR(t, r.T, r.T * 1e-10) << r.p << " MPa, " << r.h << " kJ/kg";
        // And the state found from there is the forward equations' own, within the release's 25 mK of the start.
        const Point pt = FromPH(r.p, r.h);
        EXPECT_EQ(pt.state.region, 2);
        EXPECT_NEAR(pt.state.T, t, 0.025);
    }
}

TEST(If97States, JustAboveTheCriticalPressureEveryEnthalpyIsFound) {
    // From the critical pressure to a little above it, across the enthalpies around the critical one (2087.5 kJ/kg),
    // h rises with T so steeply (cp up to 1e9 kJ/(kg K)) that T's last digit spans more than the tolerance: each state
    // is found all the same, on its isobar, rising with h, and gives its h back; at its T, p gives back h to within
    // 0.1 nK of T (the density solved from p there is as loose). And the same state from its entropy.
    int states = 0;
    for (double p : {22.064, 22.06400001, 22.0640001, 22.064001, 22.06401, 22.0641, 22.065, 22.07}) {
        double before = 0;
        for (double h = 1950; h <= 2250; h += 0.5) {
            const Point pt = FromPH(p, h);
            ASSERT_TRUE(pt.ok()) << p << " MPa, " << h << " kJ/kg: " << pt.error;
            const State& s = pt.state;
            EXPECT_NEAR(s.h, h, 1e-9 * h) << p << " MPa, " << h << " kJ/kg";
            EXPECT_EQ(s.region, 3) << p << " MPa, " << h << " kJ/kg";
            EXPECT_NEAR(Region3(s.rho, s.T).p, p, 1e-12 * p) << p << " MPa, " << h << " kJ/kg";
            EXPECT_GE(s.T, before) << p << " MPa, " << h << " kJ/kg";
            before = s.T;
            EXPECT_LE(std::fabs(FromPT(p, s.T).state.h - h) / s.cp, 1e-10) << p << " MPa, " << h << " kJ/kg";
            const Point ps = FromPS(p, s.s);
            ASSERT_TRUE(ps.ok()) << p << " MPa, " << h << " kJ/kg: " << ps.error;
            EXPECT_NEAR(ps.state.h, h, 1e-9 * h) << p << " MPa, " << h << " kJ/kg";
            ++states;
        }
    }
    EXPECT_EQ(states, 8 * 601);
    // Some of them as python3-iapws 1.5.2 finds them, solving p(rho, T) and h(rho, T) together.
    struct Row {
        double p, h, T, rho;
    };
    const Row rows[] = {
        {22.0640001, 2087.5, 647.0960003729421, 322.0279842520005},
        {22.064001, 2080, 647.0959807444893, 326.5496817000247},
        {22.06401, 2095, 647.0960582955139, 317.5887255732405},
        {22.0641, 2097.5, 647.0964261851242, 316.12814538085536},
        {22.065, 2090.5, 647.0997428927802, 320.2543406632759},
        {22.0640001, 2060, 647.094737835937, 339.0136436108005},
        {22.0640001, 2110, 647.096540763895, 308.95297970741325},
    };
    for (const Row& r : rows) {
        const State s = FromPH(r.p, r.h).state;
        EXPECT_NEAR(s.T, r.T, r.T * 1e-11) << r.p << " MPa, " << r.h << " kJ/kg";
        EXPECT_NEAR(s.rho, r.rho, r.rho * 1e-10) << r.p << " MPa, " << r.h << " kJ/kg";
    }
    // The critical point itself, from its own h and s: there (dp/drho)_T is 0 and the density pins the state.
    const State c = Region3(kRhoc, kTc);
    for (const Point& pt : {FromPH(kPc, c.h), FromPS(kPc, c.s)}) {
        ASSERT_TRUE(pt.ok()) << pt.error;
        EXPECT_NEAR(pt.state.T, kTc, 1e-9);
        EXPECT_NEAR(pt.state.rho, kRhoc, 1e-6);
    }
}

TEST(If97States, BelowTheLowestPressureEveryPairRefusesWithTheRange) {
    // At the lowest pressure used, every property of every pair; below it (down to the smallest double, where the
    // vapour's cv and w are no numbers), and at 0, negative, NaN or infinite pressures, a refusal naming the range.
    const Point low = FromPT(kPmin, 300);
    ASSERT_TRUE(low.ok()) << low.error;
    for (double v : {low.state.cv, low.state.w, low.state.mu, low.state.k}) EXPECT_TRUE(std::isfinite(v) && v > 0);
    const Point ph = FromPH(kPmin, low.state.h), ps = FromPS(kPmin, low.state.s), hs = FromHS(low.state.h, low.state.s);
    for (const Point& pt : {ph, ps, hs}) {
        ASSERT_TRUE(pt.ok()) << pt.error;
        EXPECT_NEAR(pt.state.T, 300, 1e-7);
        EXPECT_NEAR(pt.state.p, kPmin, kPmin * 1e-9);
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (double p : {kPmin * (1 - 1e-9), 1e-9, 1e-155, 1e-300, 5e-324, 0.0, -0.0, -1e-6, std::nan(""), inf, -inf}) {
        for (const Point& pt : {FromPT(p, 300), FromPH(p, 2551.4), FromPS(p, 12), FromPT(p, 1500)}) {
            EXPECT_FALSE(pt.ok()) << p << " MPa gave region " << pt.state.region;
            EXPECT_NE(pt.error.find("1e-06 MPa to 100 MPa"), std::string::npos) << pt.error;
        }
    }
    // (h, s) of a state below it: no state, never one at another pressure.
    const Point below = FromHS(low.state.h, low.state.s + kR * std::log(1000.0));  // 1000 times thinner
    EXPECT_FALSE(below.ok()) << below.state.p << " MPa";
    EXPECT_NE(below.error.find("from 1e-06 MPa"), std::string::npos) << below.error;
}
