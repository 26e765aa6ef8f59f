// States from every pair of inputs, found back over a grid of the whole range, on the saturation line, near the
// critical point and at the edges of the range; and python3-iapws's states for every pair.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/if97/If97.h"
#include "engine/if97/If97States.h"
#include "engine/if97/Pair.h"
#include "engine/if97/CrossChecks.h"

using namespace IF97;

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

// A face words a refusal in the units its values were given in: every limit converted, no SI unit left.
TEST(If97States, RefusalsAreWordedInTheUnitsAsked) {
    Units asked;
    asked.p = {"bar", [](double p) { return p * 10; }};
    asked.T = {"C", [](double t) { return t - 273.15; }};
    asked.h = {"Btu/lb", [](double h) { return h / 2.326; }};
    asked.s = {"Btu/lb-F", [](double s) { return s / 4.1868; }};
    for (const Point& pt : {FromPT(150, 500), FromPT(60, 1500), FromPH(1, 10000), FromPS(10, 20), FromPX(30, 0.5),
                            FromTX(700, 0.5), FromHS(100, 9), FromPH(1, std::nan("")), FromPX(1, 1.5)}) {
        ASSERT_FALSE(pt.ok());
        EXPECT_EQ(Words(pt.failure), pt.error);  // SI unless asked
        const std::string words = Words(pt.failure, asked);
        for (const char* si : {"MPa", " K", "kJ"}) EXPECT_EQ(words.find(si), std::string::npos) << words;
    }
    EXPECT_EQ(Words(FromPT(150, 500).failure, asked),
              "p = 1500 bar is outside the standard's range as used here: 1e-05 bar to 1000 bar (500 bar above 800 C; "
              "the standard's own starts above 0, at the ideal gas)");
    EXPECT_EQ(Words(FromTX(700, 0.5).failure, asked), "T = 426.85 C is outside the saturation line: 0 C to 373.946 C");
}

TEST(If97States, AgreesWithPython3IapwsForEveryPair) {
    // 273 states from (p, h), (p, s), (h, s), (p, x) and (T, x) over the whole range, as python3-iapws finds them
    // (tools/gen_if97_pairs_crosscheck.py): 1e-7 relative, and 1e-5 in region 3, where python3-iapws takes the
    // saturated densities from the backward equations v(p,T) and this engine solves the forward equation. The worst
    // relative difference in T and p is reported.
    double worst = 0;
    for (const if97check::PairRow& r : if97check::kPairRows) {
        const Point pt = FromPair(if97check::kRowPairs[r.pair], r.a, r.b);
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
