// Region 1, the liquid: the release's Gibbs free energy, in 7.1 - pi and tau - 1.222.
#include "engine/if97/BasicEquation.h"
#include "engine/if97/Regions.h"
#include "engine/if97/Tables.h"

namespace IF97 {

State Region1(double p, double t) {
    using namespace Basic;
    const double pi = p / 16.53, tau = 1386 / t;
    static const Coefficients c(Tables::kR1I, Tables::kR1J, Tables::kR1n);
    const Sums g = Terms(c, Powers(7.1 - pi, -2, 32), Powers(tau - 1.222, -43, 17), -1);
    return FromGibbs(1, p, t, pi, tau, 16.53, g.f, g.fa, g.faa, g.fb, g.fbb, g.fab);
}

}  // namespace IF97
