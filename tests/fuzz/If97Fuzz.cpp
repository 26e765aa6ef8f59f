// States of IAPWS-IF97 from every input pair, for any two doubles: a state is found or refused with a reason,
// never both or neither; a state found is in range and gives back the inputs it was found from.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/if97/If97States.h"
#include "engine/if97/Pair.h"

using namespace IF97;

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}

bool Near(double got, double want, double relative, double absolute) {
    return std::fabs(got - want) <= relative * std::fabs(want) + absolute;
}

// Each input's value over its range (a fraction from four bytes), or, for one choice in two, its raw double.
double Scaled(const std::uint8_t* bytes, Input what, bool raw) {
    if (raw) {
        double d = 0;
        std::memcpy(&d, bytes, sizeof d);
        return d;
    }
    std::uint32_t u = 0;
    std::memcpy(&u, bytes, sizeof u);
    const double f = u / 4294967295.0;
    switch (what) {
        case Input::p: return std::pow(10.0, -10 + 12.1 * f);  // 1e-10 to 126 MPa, by decades
        case Input::T: return 200 + 2200 * f;                  // K
        case Input::h: return -200 + 4800 * f;                 // kJ/kg
        case Input::s: return -1 + 14 * f;                     // kJ/(kg K)
        case Input::x: break;
    }
    return -0.1 + 1.2 * f;  // x
}

// The state gives back the value it was found from: p, T and x as given, h and s within the search's tolerance.
bool GivesBack(const Point& pt, Input what, double given) {
    const State& s = pt.state;
    switch (what) {
        case Input::p: return s.p == given;
        case Input::T: return s.T == given;
        case Input::h: return Near(s.h, given, 1e-8, 1e-6);
        case Input::s: return Near(s.s, given, 1e-8, 1e-8);
        case Input::x: return pt.x == given;
    }
    return false;
}
}  // namespace

// Input: one byte choosing the pair and the form, then the two values (4 bytes each scaled, 8 raw).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + 2 * sizeof(double)) return 0;
    const Pair pair = kPairs[data[0] % kPairs.size()];
    const bool raw = (data[0] / kPairs.size()) % 2 == 1;
    const auto [first, second] = InputsOf(pair);
    const double a = Scaled(data + 1, first, raw), b = Scaled(data + 9, second, raw);
    const Point pt = FromPair(pair, a, b);
    if (!pt.ok()) return 0;
    const State& s = pt.state;
    Check(std::isfinite(s.p) && std::isfinite(s.T) && std::isfinite(s.h) && std::isfinite(s.s) && std::isfinite(s.v));
    Check(s.p > 0 && s.p <= kPmax * (1 + 1e-12) && s.T >= kTmin * (1 - 1e-12) && s.T <= kT5max * (1 + 1e-12));
    Check(s.v > 0 && Near(s.rho * s.v, 1, 1e-9, 0));
    const bool mixture = pt.phase == Phase::TwoPhase;
    if (!mixture) Check(std::isfinite(s.cp) && std::isfinite(s.cv) && std::isfinite(s.w) && s.w > 0);
    Check((pt.x >= 0 && pt.x <= 1) || pt.x == -1);
    Check(GivesBack(pt, first, a) && GivesBack(pt, second, b));
    return 0;
}
