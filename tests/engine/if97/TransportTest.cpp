// Viscosity and thermal conductivity against their releases' check values, with and without the conductivity's
// critical enhancement.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/if97/If97.h"
#include "engine/if97/ReleaseDigits.h"

TEST(If97, TransportPropertiesMatchTheirReleases) {
    // IAPWS 2008 viscosity release, table 4 (no critical enhancement), in uPa s.
    struct Mu {
        double T, rho, mu;
    };
    const Mu viscosity[] = {{298.15, 998, 889.735100}, {298.15, 1200, 1437.649467}, {373.15, 1000, 307.883622},
                            {433.15, 1, 14.538324},    {433.15, 1000, 217.685358},  {873.15, 1, 32.619287},
                            {873.15, 100, 35.802262},  {873.15, 600, 77.430195},    {1173.15, 1, 44.217245},
                            {1173.15, 100, 47.640433}, {1173.15, 400, 64.154608}};
    for (const Mu& c : viscosity)  // printed with six decimals
        EXPECT_LE(std::fabs(IF97::Viscosity(c.rho, c.T) * 1e6 - c.mu), 0.5e-6) << c.T << " K, " << c.rho;
    // IAPWS 2011 thermal conductivity release, table 4 (lambda0 lambda1, no enhancement), in mW/(m K).
    struct K {
        double T, rho, k;
    };
    const K conductivity[] = {
        {298.15, 0, 18.4341883}, {298.15, 998, 607.712868}, {298.15, 1200, 799.038144}, {873.15, 0, 79.1034659}};
    for (const K& c : conductivity) ExpectDigits(IF97::ConductivityBackground(c.rho, c.T) * 1e3, c.k, "conductivity");
    // With the industrial critical enhancement: negligible far from the critical point, 40 % near it (values of
    // python3-iapws's IAPWS97 at the same states).
    const IF97::State far = IF97::WithTransport(IF97::AtPT(0.1, 300));
    EXPECT_NEAR(far.k, 0.6095005423313076, 1e-9);
    EXPECT_NEAR(far.mu, 0.0008537423759303296, 1e-12);
    const IF97::State near = IF97::WithTransport(IF97::AtPT(22.5, 648));
    EXPECT_NEAR(near.rho, 413.7414365450594, 1e-6);
    EXPECT_NEAR(near.k, 0.4535583217874089, 1e-7);
    EXPECT_NEAR(near.mu, 4.832045003422559e-05, 1e-12);
}
