#include "engine/if97/If97States.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/if97/Backward.h"
#include "engine/if97/Ranges.h"
#include "engine/if97/Regions.h"
#include "engine/if97/Saturation.h"
#include "engine/if97/Transport.h"

namespace IF97 {
namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Point Failed(const Failure& failure) {
    Point p;
    p.failure = failure;
    p.error = Words(failure);
    return p;
}

bool InPressureRange(double p) { return p >= kPmin && p <= kPmax; }

double TopTemperature(double p) { return p <= kP5max ? kT5max : kTmax; }

Phase PhaseOf(const State& s) {
    if (s.p > kPc) return s.T > kTc ? Phase::Supercritical : Phase::Liquid;
    if (s.T > kTc) return Phase::Vapour;
    if (s.region == 1) return Phase::Liquid;
    if (s.region == 2 || s.region == 5) return Phase::Vapour;
    return s.p >= SaturationPressure(s.T) && s.rho > kRhoc ? Phase::Liquid : Phase::Vapour;
}

Point Single(const State& found) {
    Point pt;
    pt.state = WithTransport(found);
    pt.u = pt.state.h - pt.state.p * pt.state.v * 1000;
    pt.phase = PhaseOf(pt.state);
    return pt;
}

Point Mixture(double x, const State& liquid, const State& vapour) {
    // On the line itself, the saturated phase with every property it has (cp, w, mu, k), and its quality.
    if (x == 0 || x == 1) {
        Point pt = Single(x == 0 ? liquid : vapour);
        pt.x = x;
        pt.phase = x == 0 ? Phase::Liquid : Phase::Vapour;
        return pt;
    }
    Point pt;
    State& s = pt.state;
    s.region = 4;
    s.p = liquid.p;
    s.T = liquid.T;
    s.v = liquid.v + x * (vapour.v - liquid.v);
    s.rho = 1 / s.v;
    s.h = liquid.h + x * (vapour.h - liquid.h);
    s.s = liquid.s + x * (vapour.s - liquid.s);
    s.cp = s.cv = s.w = s.mu = s.k = s.drhodp = s.dpdT = kNaN;  // a mixture has none
    pt.u = s.h - s.p * s.v * 1000;
    pt.x = x;
    pt.phase = Phase::TwoPhase;
    return pt;
}

// Saturated liquid and vapour at p, both with the saturation line's own p and T.
std::pair<State, State> Saturation(double p) {
    State liquid = SaturatedLiquid(p), vapour = SaturatedVapour(p);
    liquid.p = vapour.p = p;
    return {liquid, vapour};
}

// The single-phase state at (p, T) on one side of the saturation line: at or past the line, the saturated state.
State OnSide(double p, double t, Side side, double tsat, double rhoGuess = 0) {
    if (side == Side::Liquid && t >= tsat) return Saturation(p).first;
    if (side == Side::Vapour && t <= tsat) return Saturation(p).second;
    State s = AtPT(p, t, rhoGuess);
    s.p = p;
    return s;
}

enum class Of { Enthalpy, Entropy };
double Value(const State& s, Of of) { return of == Of::Enthalpy ? s.h : s.s; }

// Where a search starts: a temperature, and in region 3 a density.
struct Start {
    double T = kNaN;
    double rho = 0;
};

// Region 3 near the critical point: h (or s) rises so steeply with T on an isobar (up to 1e9 kJ/(kg K) just above
// the critical pressure) that the last digit of T spans more than the tolerance, and the density solved from p at each
// T is as loose. The density pins the state there: Newton's method on p(rho, T) = p and h(rho, T) = target together,
// from the state the search in T ended at; the two equations' Jacobian stays regular at the critical point itself,
// where (dp/drho)_T vanishes. The result is kept only where it is still region 3, stable, on the branch searched, and
// nearer the target.
State Region3ByDensity(double p, double target, Of of, const State& from, Side side, double tsat) {
    const double tolerance = 1e-13 * std::max(1.0, std::fabs(target));
    double rho = from.rho, t = from.T;
    State s = Region3(rho, t);
    for (int i = 0; i < 8; ++i) {
        const double f = Value(s, of) - target, g = s.p - p;
        if (std::fabs(f) <= tolerance && std::fabs(g) <= 1e-13 * p) break;
        // (d p/d rho)_T, (d p/d T)_rho, and h's (or s's) derivatives from them; p in MPa, so p/rho is 1000 kJ/kg.
        const double pRho = 1 / s.drhodp, pT = s.dpdT;
        const double fT = of == Of::Enthalpy ? s.cv + 1000 * pT / rho : s.cv / t;
        const double fRho = of == Of::Enthalpy ? 1000 * (pRho / rho - t * pT / (rho * rho)) : -1000 * pT / (rho * rho);
        const double det = pRho * fT - pT * fRho;
        rho += (pT * f - fT * g) / det;
        t += (fRho * g - pRho * f) / det;
        s = Region3(rho, t);
    }
    // Below the critical pressure, a stable state on the side searched; above it the isotherm has one root, whose
    // (dp/drho)_T is 0 at the critical point and may come out of either sign there.
    const bool onBranch = side == Side::Either || (s.drhodp > 0 && (side == Side::Liquid ? t < tsat : t > tsat));
    const bool better =
        std::fabs(Value(s, of) - target) < std::fabs(Value(from, of) - target) && std::fabs(s.p - p) <= 1e-12 * p;
    if (!(RegionOf(p, t) == 3 && onBranch && better)) return from;
    s.p = p;
    return s;
}

// The temperature in [lo, hi] at which h (or s) at p is `target`, both rising with T: Newton's method with cp
// (cp/T for s), kept inside a shrinking bracket, from `start`. The state nearest the target seen, in region 3 pinned
// by its density where T cannot pin it.
State SolveT(double p, double target, Of of, double lo, double hi, Side side, double tsat, Start start) {
    double t = std::isfinite(start.T) && start.T > lo && start.T < hi ? start.T : (lo + hi) / 2;
    const double tolerance = 1e-13 * std::max(1.0, std::fabs(target));
    State best;
    double bestMiss = std::numeric_limits<double>::infinity();
    double rho3 = start.rho;      // region 3's last density: the next search starts there
    double stepBefore = hi - lo;  // the step before the last
    double lastStep = hi - lo;
    for (int i = 0; i < 200; ++i) {
        const State s = OnSide(p, t, side, tsat, rho3);
        if (s.region == 3) rho3 = s.rho;
        const double f = Value(s, of) - target;
        // Nearest, not last: near the critical point the density solved at each T scatters h by more than the
        // tolerance, so the last of the bracket's shrinking steps need not be the best.
        if (std::fabs(f) < bestMiss) {
            best = s;
            bestMiss = std::fabs(f);
        }
        if (std::fabs(f) <= tolerance) return best;
        (f > 0 ? hi : lo) = t;
        if (hi - lo <= 1e-13 * t) break;  // at a boundary between regions, or T's last digits: the nearest state
        const double slope = of == Of::Enthalpy ? s.cp : s.cp / s.T;
        // Newton's step, unless it leaves the bracket or would not be less than half the step before the last one
        // (where cp changes fast, Newton can bounce between the bracket's ends): then halve the bracket.
        double step = -f / slope;
        if (!(t + step > lo && t + step < hi) || std::fabs(step) > std::fabs(stepBefore) / 2) step = (lo + hi) / 2 - t;
        stepBefore = lastStep;
        lastStep = step;
        t += step;
    }
    return best.region == 3 ? Region3ByDensity(p, target, of, best, side, tsat) : best;
}

// A state found for `target` gives it back, or lies on a boundary between two regions, where their equations differ
// within the release's consistency limits and a target value can fall between them: never a wrong state.
Point Checked(Point pt, double target, Of of) {
    const State& s = pt.state;
    const bool matches = std::fabs(Value(s, of) - target) <= 1e-9 * std::max(1.0, std::fabs(target));
    const bool boundary = std::fabs(s.T - kT13) < 1e-6 || std::fabs(s.T - kTmax) < 1e-6 ||
                          (s.T > kT13 && s.T < kT23max && std::fabs(s.p - B23Pressure(s.T)) < 1e-6 * s.p);
    if (matches || boundary) return pt;
    return Failed({.kind = Failure::Kind::NotFound, .entropy = of == Of::Entropy, .value = target, .p = s.p});
}

// (p, h) or (p, s): the two-phase state between the saturated ones, or the single phase on its side of the line.
Point FromPAnd(double p, double target, Of of) {
    const bool entropy = of == Of::Entropy;
    if (!InPressureRange(p)) return Failed({.kind = Failure::Kind::Pressure, .value = p});
    if (!std::isfinite(target)) return Failed({.kind = Failure::Kind::NotANumber, .entropy = entropy});
    const double top = TopTemperature(p);
    const State bottomState = AtPT(p, kTmin), topState = AtPT(p, top);
    const double low = Value(bottomState, of), high = Value(topState, of);
    if (target < low || target > high)
        return Failed({.kind = Failure::Kind::OutsideAt,
                       .entropy = entropy,
                       .value = target,
                       .p = p,
                       .low = low,
                       .high = high,
                       .top = top});
    // Starting values from the backward equations of the region the state is in: region 1 below kT13, region 3
    // between kT13 and the 2-3 boundary (above 16.53 MPa), region 2 above (region 5's start is region 2's).
    const double t23 = p > B23Pressure(kT13) ? std::min(kTmax, BoundaryTemperature23(p)) : kT13;
    const double at13 = Value(AtPT(p, kT13), of);
    const double at23 = t23 > kT13 ? Value(AtPT(p, t23 + 1e-9), of) : at13;
    auto start = [&]() -> Start {
        if (target <= at13) return {of == Of::Enthalpy ? BackwardT1ph(p, target) : BackwardT1ps(p, target)};
        if (target >= at23) return {of == Of::Enthalpy ? BackwardT2ph(p, target) : BackwardT2ps(p, target)};
        const double v = of == Of::Enthalpy ? BackwardV3ph(p, target) : BackwardV3ps(p, target);
        return {of == Of::Enthalpy ? BackwardT3ph(p, target) : BackwardT3ps(p, target), 1 / v};
    };
    if (p >= kPtriple && p < kPc) {
        const auto [liquid, vapour] = Saturation(p);
        const double fl = Value(liquid, of), fv = Value(vapour, of);
        if (target >= fl && target <= fv) return Mixture((target - fl) / (fv - fl), liquid, vapour);
        if (target < fl)
            return Checked(Single(SolveT(p, target, of, kTmin, liquid.T, Side::Liquid, liquid.T, start())), target, of);
        return Checked(Single(SolveT(p, target, of, vapour.T, top, Side::Vapour, vapour.T, start())), target, of);
    }
    // Above the critical pressure (or below the triple point's): one phase from the bottom of the range to its top.
    return Checked(Single(SolveT(p, target, of, kTmin, top, Side::Either, 0, start())), target, of);
}

}  // namespace

std::string PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Liquid: return "liquid";
        case Phase::Vapour: return "vapour";
        case Phase::TwoPhase: return "two-phase";
        case Phase::Supercritical: return "supercritical";
    }
    return "";
}

std::string Words(const Failure& f, const Units& u) {
    using Kind = Failure::Kind;
    const char* name = f.entropy ? "s" : "h";
    const Units::Scale& of = f.entropy ? u.s : u.h;
    const std::string range = RangeText(u) + "; from " + u.p.Text(kPmin);
    switch (f.kind) {
        case Kind::None: break;
        case Kind::Pressure:
            return "p = " + u.p.Text(f.value) + " is outside the standard's range as used here: " + u.p.Text(kPmin) +
                   " to " + u.p.Text(kPmax) + " (" + u.p.Text(kP5max) + " above " + u.T.Text(kTmax) +
                   "; the standard's own starts above 0, at the ideal gas)";
        case Kind::Temperature:
            return "T = " + u.T.Text(f.value) + " at " + u.p.Text(f.p) + " is outside the standard's range: " + range;
        case Kind::OutsideAt:
            return std::string(name) + " = " + of.Text(f.value) + " is outside the standard's range at " +
                   u.p.Text(f.p) + ": " + of.Number(f.low) + " to " + of.Text(f.high) + " (" + u.T.Text(kTmin) +
                   " to " + u.T.Text(f.top) + ")";
        case Kind::NotFound:
            return "no state found for " + std::string(name) + " = " + of.Number(f.value) + " at " + u.p.Text(f.p);
        case Kind::NotANumber: return std::string(name) + " is not a number";
        case Kind::Quality: return "x = " + LimitText(f.value) + " is outside 0 to 1";
        case Kind::SaturationPressure:
            return "p = " + u.p.Text(f.value) + " is outside the saturation line: " + u.p.Number(kPtriple) + " to " +
                   u.p.Text(kPc);
        case Kind::SaturationTemperature:
            return "T = " + u.T.Text(f.value) + " is outside the saturation line: " + u.T.Text(kTmin) + " to " +
                   u.T.Text(kTc);
        case Kind::HsNotNumbers: return "h and s must be numbers";
        case Kind::HsNoState:
            return "h = " + u.h.Text(f.value) + " and s = " + u.s.Text(f.second) +
                   " give no state in the standard's range (" + range + ")";
    }
    return "";
}

Point FromPT(double p, double t) {
    if (!InPressureRange(p)) return Failed({.kind = Failure::Kind::Pressure, .value = p});
    if (RegionOf(p, t) == 0) return Failed({.kind = Failure::Kind::Temperature, .value = t, .p = p});
    return Single(AtPT(p, t));
}

Point FromPH(double p, double h) { return FromPAnd(p, h, Of::Enthalpy); }
Point FromPS(double p, double s) { return FromPAnd(p, s, Of::Entropy); }

Point FromPX(double p, double x) {
    if (!(x >= 0 && x <= 1)) return Failed({.kind = Failure::Kind::Quality, .value = x});
    if (!(p >= kPtriple && p <= kPc)) return Failed({.kind = Failure::Kind::SaturationPressure, .value = p});
    const auto [liquid, vapour] = Saturation(p);
    return Mixture(x, liquid, vapour);
}

Point FromTX(double t, double x) {
    if (!(x >= 0 && x <= 1)) return Failed({.kind = Failure::Kind::Quality, .value = x});
    if (!(t >= kTmin && t <= kTc)) return Failed({.kind = Failure::Kind::SaturationTemperature, .value = t});
    Point pt = FromPX(std::min(SaturationPressure(t), kPc), x);
    pt.state.T = t;
    return pt;
}

namespace {
// The state at s and the pressure of log p: exp(log(100)) is above 100, so the range's ends are kept as they are.
Point AtLogP(double lp, double s) { return FromPS(std::clamp(std::exp(lp), kPmin, kPmax), s); }

// Between two pressures (in log p) with their states at s: Illinois' false position where both ends have an h,
// bisection towards the valid end where one has none. The state nearest to h.
Point RefineHS(double h, double s, double lo, Point a, double hi, Point b) {
    const double tolerance = 1e-12 * std::max(1.0, std::fabs(h));
    double flo = a.ok() ? a.state.h - h : kNaN, fhi = b.ok() ? b.state.h - h : kNaN;
    const bool invalidLow = !a.ok();
    Point best = a.ok() ? a : b;
    int kept = 0;
    for (int k = 0; k < 200 && hi - lo > 1e-15; ++k) {
        double lp = (lo + hi) / 2;
        if (std::isfinite(flo) && std::isfinite(fhi)) {
            lp = (lo * fhi - hi * flo) / (fhi - flo);
            if (!(lp > lo && lp < hi)) lp = (lo + hi) / 2;
        }
        const Point here = AtLogP(lp, s);
        if (!here.ok()) {
            (invalidLow ? lo : hi) = lp;
            (invalidLow ? flo : fhi) = kNaN;
            continue;
        }
        const double f = here.state.h - h;
        if (!best.ok() || std::fabs(f) < std::fabs(best.state.h - h)) best = here;
        if (std::fabs(f) <= tolerance) break;
        if (f > 0) {
            hi = lp;
            fhi = f;
            if (kept == 1 && std::isfinite(flo)) flo /= 2;
            kept = 1;
        } else {
            lo = lp;
            flo = f;
            if (kept == -1 && std::isfinite(fhi)) fhi /= 2;
            kept = -1;
        }
    }
    return best;
}

bool Gives(const Point& pt, double h) {
    return pt.ok() && std::fabs(pt.state.h - h) <= 1e-9 * std::max(1.0, std::fabs(h));
}
}  // namespace

Point FromHS(double h, double s) {
    if (!std::isfinite(h) || !std::isfinite(s)) return Failed({.kind = Failure::Kind::HsNotNumbers});
    // At a given s, h rises with p ((dh/dp) at constant s is v), so p is found by bracketing in log p. First near
    // the pressures the backward equations p(h,s) of regions 1, 2 and 3 give; where none brackets it (wet steam,
    // or a state of region 5), a scan over all pressures finds where a valid h crosses the target, or where the
    // valid pressures end beside it (s out of the range at a pressure: hotter than the top, or colder than the bottom).
    for (double guess : {BackwardP1hs(h, s), BackwardP2hs(h, s), BackwardP3hs(h, s)}) {
        if (!(guess * 1.02 > kPmin && guess <= kPmax)) continue;
        const double lo = std::log(std::max(kPmin, guess * 0.98)), hi = std::log(std::min(kPmax, guess * 1.02));
        const Point a = AtLogP(lo, s), b = AtLogP(hi, s);
        if (!a.ok() || !b.ok() || (a.state.h - h) * (b.state.h - h) > 0) continue;
        if (const Point found = RefineHS(h, s, lo, a, hi, b); Gives(found, h)) return found;
    }
    constexpr int kSteps = 48;
    const double first = std::log(kPmin), last = std::log(kPmax);
    auto logP = [&](int i) { return i == kSteps ? last : first + (last - first) * i / kSteps; };
    std::array<Point, kSteps + 1> scan;
    for (int i = 0; i <= kSteps; ++i) {
        scan[static_cast<std::size_t>(i)] = AtLogP(logP(i), s);
        if (Gives(scan[static_cast<std::size_t>(i)], h) &&
            std::fabs(scan[static_cast<std::size_t>(i)].state.h - h) <= 1e-12 * std::max(1.0, std::fabs(h)))
            return scan[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < kSteps; ++i) {
        const Point& a = scan[static_cast<std::size_t>(i)];
        const Point& b = scan[static_cast<std::size_t>(i + 1)];
        const bool crosses = (a.ok() && b.ok() && a.state.h <= h && h <= b.state.h) ||
                             (!a.ok() && b.ok() && b.state.h >= h) || (a.ok() && !b.ok() && a.state.h <= h);
        if (!crosses) continue;
        if (const Point found = RefineHS(h, s, logP(i), a, logP(i + 1), b); Gives(found, h)) return found;
    }
    return Failed({.kind = Failure::Kind::HsNoState, .value = h, .second = s});
}

}  // namespace IF97
