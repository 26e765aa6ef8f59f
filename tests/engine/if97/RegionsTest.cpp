// IAPWS-IF97's regions against the check values printed in the release (Revised Release on the IAPWS Industrial
// Formulation 1997, 2007): table 5 (region 1), table 15 (region 2), table 33 (region 3) and table 42 (region 5). Every
// printed digit must match (9 significant digits). Then the region each boundary belongs to, and python3-iapws's
// states over the Steam page's range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

#include "engine/if97/If97.h"
#include "engine/if97/If97States.h"
#include "engine/if97/CrossChecks.h"
#include "engine/if97/ReleaseDigits.h"

namespace {
struct Check {
    double p, T, v, h, s, cp, w;
};
}  // namespace

TEST(If97, Regions1And2MatchTheReleaseTables) {
    const Check region1[] = {// table 5
                             {3, 300, 0.100215168e-2, 0.115331273e3, 0.392294792, 0.417301218e1, 0.150773921e4},
                             {80, 300, 0.971180894e-3, 0.184142828e3, 0.368563852, 0.401008987e1, 0.163469054e4},
                             {3, 500, 0.120241800e-2, 0.975542239e3, 0.258041912e1, 0.465580682e1, 0.124071337e4}};
    const Check region2[] = {// table 15
                             {0.0035, 300, 0.394913866e2, 0.254991145e4, 0.852238967e1, 0.191300162e1, 0.427920172e3},
                             {0.0035, 700, 0.923015898e2, 0.333568375e4, 0.101749996e2, 0.208141274e1, 0.644289068e3},
                             {30, 700, 0.542946619e-2, 0.263149474e4, 0.517540298e1, 0.103505092e2, 0.480386523e3}};
    auto expect = [](const IF97::State& s, const Check& c) {
        ExpectDigits(s.v, c.v, "v");
        ExpectDigits(s.h, c.h, "h");
        ExpectDigits(s.s, c.s, "s");
        ExpectDigits(s.cp, c.cp, "cp");
        ExpectDigits(s.w, c.w, "w");
    };
    for (const Check& c : region1) {
        expect(IF97::Region1(c.p, c.T), c);
        EXPECT_EQ(IF97::RegionOf(c.p, c.T), 1);
    }
    for (const Check& c : region2) expect(IF97::Region2(c.p, c.T), c);
}

TEST(If97, Region3MatchesTheReleaseTableAndIsFoundFromPressure) {
    struct Check3 {
        double rho, T, p, h, s, cp, w;
    };
    const Check3 region3[] = {// table 33
                              {500, 650, 0.255837018e2, 0.186343019e4, 0.405427273e1, 0.138935717e2, 0.502005554e3},
                              {200, 650, 0.222930643e2, 0.237512401e4, 0.485438792e1, 0.446579342e2, 0.383444594e3},
                              {500, 750, 0.783095639e2, 0.225868845e4, 0.446971906e1, 0.634165359e1, 0.760696041e3}};
    for (const Check3& c : region3) {
        const IF97::State s = IF97::Region3(c.rho, c.T);
        ExpectDigits(s.p, c.p, "p3");
        ExpectDigits(s.h, c.h, "h3");
        ExpectDigits(s.s, c.s, "s3");
        ExpectDigits(s.cp, c.cp, "cp3");
        ExpectDigits(s.w, c.w, "w3");
        // The same state from its pressure (printed to 9 digits, which near the critical point pins the density
        // to about 1e-7): the density comes back.
        const IF97::State back = IF97::AtPT(c.p, c.T);
        EXPECT_EQ(back.region, 3);
        EXPECT_NEAR(back.rho, c.rho, c.rho * 1e-6) << c.T << " K";
    }
}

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
        const IF97::Point pt = IF97::FromPT(c.p, c.T);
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

TEST(If97, AgreesWithPython3IapwsOverThePagesRange) {
    // 140 states to 3100 psia and 1200 F (tools/gen_if97_crosscheck.py). Away from the critical point the two
    // agree to 1e-7 in h, s, v and cp; near it (region 3 within 15 K of Tc) to 1e-5, where both solve for the
    // density and the properties change fastest. Viscosity and conductivity agree to 1e-4 (the conductivity's
    // critical enhancement rests on derivatives each program takes its own way); the worst is reported.
    int nearCritical = 0;
    double worstTransport = 0;
    for (const if97check::PtRow& r : if97check::kPtRows) {
        const IF97::State s = IF97::WithTransport(IF97::AtPT(r.p, r.T));
        EXPECT_EQ(s.region, r.region) << r.p << " MPa, " << r.T << " K";
        const bool near = r.region == 3 && std::fabs(r.T - IF97::kTc) < 15;
        nearCritical += near;
        const double tol = near ? 1e-5 : 1e-7;
        for (auto [mine, theirs, what] :
             {std::tuple{s.h, r.h, "h"}, {s.s, r.s, "s"}, {s.v, r.v, "v"}, {s.cp, r.cp, "cp"}})
            EXPECT_LE(std::fabs(mine - theirs), std::fabs(theirs) * tol)
                << what << " at " << r.p << " MPa, " << r.T << " K";
        for (auto [mine, theirs] : {std::pair{s.mu, r.mu}, {s.k, r.k}}) {
            worstTransport = std::max(worstTransport, std::fabs(mine - theirs) / std::fabs(theirs));
            EXPECT_LE(std::fabs(mine - theirs), std::fabs(theirs) * 1e-4) << r.p << " MPa, " << r.T << " K";
        }
    }
    EXPECT_GT(nearCritical, 0);
    RecordProperty("worst_relative_transport_difference", std::to_string(worstTransport));
    std::printf("worst relative difference in viscosity and conductivity: %.2g\n", worstTransport);
}

TEST(If97, EachBoundaryBelongsToTheRightRegion) {
    // States exactly on each boundary and just past it, as users type them (350 C is 623.15 K, 800 C is 1073.15 K):
    // the region the release gives (0: outside the range, refused) and the speed of sound and enthalpy there, which
    // differ across every line by more than 1e-5 (python3-iapws 1.5.2: its region's equation at the state, region 3's
    // density solved from p). A line of the engine's own (saturation, B23) is hit with the engine's own pressure.
    struct Row {
        double p, T;
        int region;
        double w, h;
    };
    const double psat500 = IF97::SaturationPressure(500), psat623 = IF97::SaturationPressure(623.15);
    const double p23 = IF97::B23Pressure(700);
    const Row rows[] = {
        {1, 273.15, 1, 1403.847192571092, 0.9758164571240161},  // 273.15 K: the bottom
        {1, 273.1499999, 0, 0, 0},
        {0.0005, 273.15, 2, 409.08306647855835, 2501.0122865769886},  // below the triple point's pressure
        {50, 623.15, 1, 980.0533328042765, 1575.9832398884173},       // 623.15 K: 1 | 3 above 16.53 MPa
        {50, 623.1500001, 3, 979.5796402245578, 1575.9951813763441},
        {20, 623.15, 1, 664.9644983392076, 1645.9510514783208},
        {20, 623.1500001, 3, 664.4628792355477, 1645.956554561496},
        {10, 623.15, 2, 534.4537519680136, 2923.9578468743225},  // and 2 | 2 below the saturation pressure
        {10, 623.1500001, 2, 534.4537520842235, 2923.9578472754993},
        {psat623, 623.15, 1, 576.9149310390184, 1670.858218274606},  // the saturation line's top in region 1
        {psat623 * (1 - 1e-9), 623.15, 2, 424.6268564277691, 2563.5920057970557},
        {psat500, 500, 1, 1239.069717062594, 975.4647957611242},  // the saturation line: liquid on it
        {psat500 * (1 - 1e-9), 500, 2, 504.56034951214826, 2802.5899098212662},
        {p23, 700, 2, 477.2933400085393, 2610.9775372485356},  // the B23 line: region 2 on it
        {p23 * (1 + 1e-9), 700, 3, 477.32354123457327, 2610.8526527438503},
        {10, 1073.15, 2, 781.116761623868, 4114.732783764968},  // 1073.15 K: 2 | 5
        {10, 1073.1500001, 5, 781.1719807625383, 4114.639019099162},
        {100, 1073.15, 2, 820.9974978608645, 3715.188943537672},
        {50, 1073.1500001, 5, 777.1972435640419, 3926.0501403701273},
        {60, 1073.1500001, 0, 0, 0},                              // region 5 only up to 50 MPa
        {10, 2273.15, 5, 1121.9054477553175, 7374.492548624192},  // 2273.15 K: the top
        {10, 2273.1500001, 0, 0, 0},
        {50, 1500, 5, 938.6753198732723, 5133.18299281952},  // 50 MPa: region 5's top
        {50.0000001, 1500, 0, 0, 0},
        {100, 500, 1, 1555.8663647725045, 1015.3936760197145},  // 100 MPa: the top
        {100.0000001, 500, 0, 0, 0},
        {10, 1500, 5, 920.3766691422175, 5202.632640943733},  // 10 MPa, region 5's top before the 2007 revision
        {10.0000001, 1500, 5, 920.3766691788312, 5202.632640764242},
        {IF97::kPmin, 300, 2, 428.93896216626104, 2551.4104904207966},  // the lowest pressure used
        {IF97::kPmin, 2273.15, 5, 1115.890887366396, 7376.980418988295},
        {IF97::kPmin * (1 - 1e-9), 300, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const IF97::Point pt = IF97::FromPT(r.p, r.T);
        const std::string at = std::to_string(r.p) + " MPa, " + std::to_string(r.T) + " K";
        if (r.region == 0) {
            EXPECT_FALSE(pt.ok()) << at << " gave region " << pt.state.region;
            continue;
        }
        ASSERT_TRUE(pt.ok()) << at << ": " << pt.error;
        EXPECT_EQ(pt.state.region, r.region) << at;
        EXPECT_EQ(IF97::RegionOf(r.p, r.T), r.region) << at;
        EXPECT_NEAR(pt.state.w, r.w, r.w * 1e-9) << at;
        EXPECT_NEAR(pt.state.h, r.h, r.h * 1e-9) << at;
    }
}
