// Region 2, the vapour: the release's Gibbs free energy, an ideal-gas part and a residual part.
#include "engine/if97/BasicEquation.h"
#include "engine/if97/Regions.h"
#include "engine/if97/Tables.h"

namespace IF97 {

State Region2(double p, double t) {
    using namespace Basic;
    const double pi = p, tau = 540 / t;
    static const Coefficients c(Tables::kR2I, Tables::kR2J, Tables::kR2n);
    const Sums r = Terms(c, Powers(pi, -2, 24), Powers(tau - 0.5, -2, 58));
    return FromIdealAndResidual(2, p, t, pi, tau, IdealPart(Tables::kR2J0, Tables::kR2n0, pi, Powers(tau, -7, 3)), r);
}

}  // namespace IF97
