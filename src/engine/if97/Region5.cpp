// Region 5, high-temperature steam: the release's Gibbs free energy, an ideal-gas part and a residual part.
#include "engine/if97/BasicEquation.h"
#include "engine/if97/Regions.h"
#include "engine/if97/Tables.h"

namespace IF97 {

State Region5(double p, double t) {
    using namespace Basic;
    const double pi = p, tau = 1000 / t;
    static const Coefficients c(Tables::kR5I, Tables::kR5J, Tables::kR5n);
    const Sums r = Terms(c, Powers(pi, -2, 3), Powers(tau, -2, 9));
    return FromIdealAndResidual(5, p, t, pi, tau, IdealPart(Tables::kR5J0, Tables::kR5n0, pi, Powers(tau, -7, 3)), r);
}

}  // namespace IF97
