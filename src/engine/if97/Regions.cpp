// Which region holds a state of (p, T), and the state there from that region's equation.
#include "engine/if97/Regions.h"

#include "engine/if97/Ranges.h"
#include "engine/if97/Saturation.h"

namespace IF97 {

int RegionOf(double p, double t) {
    // Region 5 is tested first because its temperatures lie above kTmax, outside the check that
    // follows; kTmax itself belongs to regions 1 to 3.
    if (kTmax < t && t <= kT5max && 0 < p && p <= kP5max) return 5;
    if (!(kTmin <= t && t <= kTmax && 0 < p && p <= kPmax)) return 0;
    // A point on the saturation line counts as liquid (region 1). Above kT13, a point on the 2-3
    // boundary counts as region 2.
    if (t <= kT13) return p >= SaturationPressure(t) ? 1 : 2;
    return p > B23Pressure(t) ? 3 : 2;
}

State AtPT(double p, double t, double rhoGuess) {
    if (rhoGuess > 0 && RegionOf(p, t) == 3) {
        State s = Region3(Region3Density(p, t, Side::Either, rhoGuess), t);
        // The requested p replaces the one recomputed from the converged density, so the state
        // reports its input exactly.
        s.p = p;
        return s;
    }
    return AtPT(p, t);
}

State AtPT(double p, double t) {
    switch (RegionOf(p, t)) {
        case 1: return Region1(p, t);
        case 2: return Region2(p, t);
        case 5: return Region5(p, t);
        case 3: {
            State s = Region3(Region3Density(p, t), t);
            s.p = p;
            return s;
        }
        default: return {};
    }
}

}  // namespace IF97
