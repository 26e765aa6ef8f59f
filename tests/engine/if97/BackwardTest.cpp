// The backward equations against the check values printed in the release (Revised Release on the IAPWS Industrial
// Formulation 1997, 2007): tables 7 and 9 (T(p,h) and T(p,s) of region 1), tables 24 and 29 (of region 2) and the
// 2b-2c boundary's check value (section 6.3.1); and in the supplementary releases of region 3 and of p(h,s).
#include <gtest/gtest.h>

#include "engine/if97/If97.h"
#include "engine/if97/If97States.h"
#include "engine/if97/ReleaseDigits.h"

using namespace IF97;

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
