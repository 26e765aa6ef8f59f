// States of IAPWS-IF97 from every input pair, for any two doubles: a state is found or refused with a reason,
// never both or neither; a state found is in range and gives back the inputs it was found from.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/if97/If97States.h"

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}

bool Near(double got, double want, double relative, double absolute) {
    return std::fabs(got - want) <= relative * std::fabs(want) + absolute;
}
// Each input's value over its range (a fraction from four bytes), or, for one choice in two, its raw double.
double Scaled(const std::uint8_t* bytes, char what, bool raw) {
    if (raw) {
        double d = 0;
        std::memcpy(&d, bytes, sizeof d);
        return d;
    }
    std::uint32_t u = 0;
    std::memcpy(&u, bytes, sizeof u);
    const double f = u / 4294967295.0;
    switch (what) {
        case 'p': return std::pow(10.0, -10 + 12.1 * f);  // 1e-10 to 126 MPa, by decades
        case 'T': return 200 + 2200 * f;                   // K
        case 'h': return -200 + 4800 * f;                  // kJ/kg
        case 's': return -1 + 14 * f;                      // kJ/(kg K)
        default: return -0.1 + 1.2 * f;                    // x
    }
}
}  // namespace

// Input: one byte choosing the pair and the form, then the two values (4 bytes each scaled, 8 raw).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + 2 * sizeof(double)) return 0;
    static constexpr const char* kPairs[6] = {"pT", "ph", "ps", "hs", "px", "Tx"};
    const int pair = data[0] % 6;
    const bool raw = (data[0] / 6) % 2 == 1;
    const double a = Scaled(data + 1, kPairs[pair][0], raw), b = Scaled(data + 9, kPairs[pair][1], raw);
    using namespace IF97;
    Point pt;
    switch (pair) {
        case 0: pt = FromPT(a, b); break;
        case 1: pt = FromPH(a, b); break;
        case 2: pt = FromPS(a, b); break;
        case 3: pt = FromHS(a, b); break;
        case 4: pt = FromPX(a, b); break;
        default: pt = FromTX(a, b); break;
    }
    if (!pt.ok()) return 0;
    const State& s = pt.state;
    Check(std::isfinite(s.p) && std::isfinite(s.T) && std::isfinite(s.h) && std::isfinite(s.s) && std::isfinite(s.v));
    Check(s.p > 0 && s.p <= kPmax * (1 + 1e-12) && s.T >= kTmin * (1 - 1e-12) && s.T <= kT5max * (1 + 1e-12));
    Check(s.v > 0 && Near(s.rho * s.v, 1, 1e-9, 0));
    const bool mixture = pt.phase == Phase::TwoPhase;
    if (!mixture) Check(std::isfinite(s.cp) && std::isfinite(s.cv) && std::isfinite(s.w) && s.w > 0);
    Check((pt.x >= 0 && pt.x <= 1) || pt.x == -1);
    switch (pair) {
        case 0: Check(s.p == a && s.T == b); break;
        case 1: Check(s.p == a && Near(s.h, b, 1e-8, 1e-6)); break;
        case 2: Check(s.p == a && Near(s.s, b, 1e-8, 1e-8)); break;
        case 3: Check(Near(s.h, a, 1e-8, 1e-6) && Near(s.s, b, 1e-8, 1e-8)); break;
        case 4: Check(s.p == a && pt.x == b); break;
        default: Check(s.T == a && pt.x == b); break;
    }
    return 0;
}
