#pragma once
// python3-iapws's states, as the tools write them (tools/gen_if97_crosscheck.py, gen_if97_pairs_crosscheck.py), for
// every test that checks a face of the standard against them.
#include "engine/if97/Pair.h"

namespace if97check {

// (p, T) over the Steam page's range: p MPa, T K, the region, h kJ/kg, s kJ/(kg K), v m3/kg, cp, mu Pa s, k W/(m K).
struct PtRow {
    double p, T;
    int region;
    double h, s, v, cp, mu, k;
};
inline const PtRow kPtRows[] = {
#include "engine/if97/CrossCheck.inc"
};

// The other pairs over the whole range: the pair (an index of kRowPairs), its two values, the region, p, T, h, s and
// x (-1 for a single phase), in the same units.
struct PairRow {
    int pair;
    double a, b;
    int region;
    double p, T, h, s, x;
};
inline const PairRow kPairRows[] = {
#include "engine/if97/PairsCrossCheck.inc"
};
inline constexpr IF97::Pair kRowPairs[] = {IF97::Pair::ph, IF97::Pair::ps, IF97::Pair::hs, IF97::Pair::px,
                                           IF97::Pair::Tx};

}  // namespace if97check
