#include "engine/line/WholeLine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "engine/numeric/Definitions.h"
#include "engine/numeric/ErrorLog.h"
#include "engine/numeric/Guard.h"
#include "engine/numeric/NumberText.h"
#include "engine/pressuredrop/PressureDrop.h"

namespace Line {
namespace {
#include "engine/line/LineTables.inc"

constexpr double kPi = 3.14159265358979323846;
constexpr double kPaPerPsi = Definitions::kPound * Definitions::kGravity / (Definitions::kInch * Definitions::kInch);
constexpr double kKgPerLb = Definitions::kPound;
constexpr double kMPerFt = Definitions::kFoot;
constexpr double kLbPerFt3InKgPerM3 = kKgPerLb / (kMPerFt * kMPerFt * kMPerFt);
constexpr double kGasConstant = 1000 * Definitions::kGasConstant;  // J/(kmol K)
constexpr double kGravity = Definitions::kGravity;

// Lower case, the degree sign dropped, runs of blanks as one blank, none at the ends.
std::string Folded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\xc2' && i + 1 < text.size() && text[i + 1] == '\xb0') {
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string Numbered(double v) { return zel::GeneralText(v); }

// The page's velocity head in psi: v in ft/s, rho in lb/ft3.
double VelocityHeadPsi(double v, double rho) { return v * v * rho / (144 * 64.4); }
}  // namespace

std::span<const Schedule* const> Schedules() { return kSchedules; }
std::span<const Fitting> ThreeK() { return kThreeK; }

std::string SizeText(double nominal) {
    static const std::pair<double, const char*> fractions[] = {
        {0.125, "1/8"}, {0.25, "1/4"}, {0.375, "3/8"}, {0.5, "1/2"}, {0.75, "3/4"}};
    const double whole = std::floor(nominal);
    const double part = nominal - whole;
    if (part == 0) return Numbered(whole);
    for (auto [f, text] : fractions)
        if (part == f) return whole == 0 ? std::string(text) : Numbered(whole) + "-" + text;
    return Numbered(nominal);
}

std::optional<double> ParseSize(std::string_view typed) {
    std::string text = Folded(typed);
    if (text.rfind("nps", 0) == 0) text = Folded(text.substr(3));
    for (const char* unit : {"inches", "inch", "in.", "in", "\""})
        if (text.size() > std::string_view(unit).size() && text.ends_with(unit)) {
            text = Folded(text.substr(0, text.size() - std::string_view(unit).size()));
            break;
        }
    // A whole part and a fraction, joined by a dash or a blank: 1-1/2, 1 1/2.
    double whole = 0;
    std::string fraction = text;
    const std::size_t join = text.find_first_of("- ");
    if (join != std::string::npos && text.find('/') != std::string::npos) {
        const auto w = zel::ParseNumber(text.substr(0, join));
        if (!w || *w != std::floor(*w) || *w < 0) return std::nullopt;
        whole = *w;
        fraction = text.substr(join + 1);
    }
    const std::size_t slash = fraction.find('/');
    if (slash == std::string::npos) {
        if (join != std::string::npos) return std::nullopt;
        const auto v = zel::ParseNumber(fraction);
        if (!v || !(*v > 0) || !std::isfinite(*v)) return std::nullopt;
        return *v;
    }
    const auto num = zel::ParseNumber(fraction.substr(0, slash));
    const auto den = zel::ParseNumber(fraction.substr(slash + 1));
    if (!num || !den || !(*num > 0) || !(*den > 0) || !std::isfinite(*num / *den)) return std::nullopt;
    return whole + *num / *den;
}

const Schedule* FindSchedule(std::string_view typed) {
    std::string text = Folded(typed);
    for (const char* prefix : {"schedule", "sch.", "sch"})
        if (text.rfind(prefix, 0) == 0) {
            text = Folded(text.substr(std::string_view(prefix).size()));
            break;
        }
    for (const Schedule* s : kSchedules)
        if (zel::SameUpper(text, s->name)) return s;
    return nullptr;
}

PipeLookup FindPipe(std::string_view size, std::string_view schedule) {
    PipeLookup out;
    const Schedule* s = FindSchedule(schedule);
    if (!s) {
        std::vector<std::string> names;
        for (const Schedule* each : kSchedules) names.push_back(each->name);
        std::string accepted;
        for (const auto& n : names) accepted += (accepted.empty() ? "" : ", ") + n;
        out.error = "unknown schedule '" + std::string(schedule) + "'" +
                    zel::DidYouMean(zel::Nearest(names, Folded(schedule))) + " (schedules: " + accepted + ")";
        return out;
    }
    const auto nominal = ParseSize(size);
    if (!nominal) {
        out.error = "'" + std::string(size) + "' is not a nominal pipe size (2, 1.5, 1-1/2, 3/4 ...)";
        return out;
    }
    for (const PipeRow& row : s->rows)
        if (row.nominal == *nominal) {
            out.pipe = Pipe{row.nominal, SizeText(row.nominal), s, row.outsideMm, row.wallMm};
            return out;
        }
    std::string sizes;
    for (const PipeRow& row : s->rows) sizes += (sizes.empty() ? "" : ", ") + SizeText(row.nominal);
    out.error = "schedule " + std::string(s->name) + " has no " + SizeText(*nominal) + " in pipe; its sizes: " + sizes;
    return out;
}

double NominalFromInside(double insideMm) {
    // Below the smallest pipe, in proportion to it: a straight line through the two smallest would reach zero at
    // 4.5 mm, where D^-0.3 has no value.
    if (insideMm < kS40InsideMm[0]) return kS40Nominal[0] * insideMm / kS40InsideMm[0];
    const std::size_t n = std::size(kS40InsideMm);
    std::size_t i = 1;
    while (i < n - 1 && insideMm > kS40InsideMm[i]) ++i;
    const double x0 = kS40InsideMm[i - 1], x1 = kS40InsideMm[i];
    const double y0 = kS40Nominal[i - 1], y1 = kS40Nominal[i];
    return y0 + (insideMm - x0) * (y1 - y0) / (x1 - x0);
}

std::vector<std::string> FittingNames() {
    std::vector<std::string> names;
    for (const Fitting& f : kThreeK) names.push_back(f.name);
    for (const char* name : {"entrance", "exit", "sudden contraction", "sudden expansion"}) names.push_back(name);
    return names;
}

FittingLookup ParseFitting(std::string_view typed) {
    FittingLookup out;
    std::string text = Folded(typed);
    FittingUse use;
    const std::size_t colon = text.rfind(':');
    const std::string_view named = typed.substr(0, std::min(typed.size(), typed.rfind(':')));
    if (colon != std::string::npos) {
        const std::string countText = Folded(text.substr(colon + 1));
        const auto count = zel::ParseNumber(countText);
        if (!count || *count != std::floor(*count) || *count < 1 || *count > 10000) {
            out.error = "the count of '" + Folded(text.substr(0, colon)) + "' must be a whole number from 1 to 10000";
            return out;
        }
        use.count = static_cast<int>(*count);
        text = Folded(text.substr(0, colon));
    }
    for (const Fitting& f : kThreeK)
        if (text == Folded(f.name)) {
            use.fitting = &f;
            use.name = f.name;
            out.use = use;
            return out;
        }
    if (text == "entrance" || text == "exit") {
        use.kind = text == "entrance" ? FittingUse::Kind::Entrance : FittingUse::Kind::Exit;
        use.name = text;
        out.use = use;
        return out;
    }
    for (auto [prefix, kind] : {std::pair{"sudden contraction", FittingUse::Kind::Contraction},
                                std::pair{"sudden expansion", FittingUse::Kind::Expansion}}) {
        if (text.rfind(prefix, 0) != 0) continue;
        const auto ratio = zel::ParseNumber(text.substr(std::string_view(prefix).size()));
        if (!ratio || !(*ratio > 0) || !(*ratio < 1)) {
            out.error = std::string("a ") + prefix +
                        " needs the ratio of the smaller inside diameter to the larger, above 0 and below 1 ('" +
                        prefix + " 0.5')";
            return out;
        }
        use.kind = kind;
        use.ratio = *ratio;
        use.name = std::string(prefix) + " " + Numbered(*ratio);
        out.use = use;
        return out;
    }
    out.error = "unknown fitting '" + std::string(zel::Trim(named)) + "'" + zel::DidYouMean(zel::Nearest(FittingNames(), text));
    return out;
}

double ThreeKResistance(const Fitting& f, double Re, double nominalInches) {
    return f.k1 / Re + f.ki * (1 + f.kd * std::pow(nominalInches, -0.3));
}

double ContractionK(double ratio, double Re, double fd) {
    // Hooper's coefficient is on the upstream velocity, which is the line's.
    const double b2 = 1 / (ratio * ratio);
    if (Re <= 2500) return (1.2 + 160 / Re) * (b2 * b2 - 1);
    return (0.6 + 0.48 * fd) * b2 * (b2 - 1);
}

double ExpansionK(double ratio, double Re, double fd) {
    if (Re < 4000) return 2 * (1 - std::pow(ratio, 4));
    const double x = 1 - ratio * ratio;
    return (1 + 0.8 * fd) * x * x;
}

double Resistance(const FittingUse& use, double Re, double nominalInches, double fd) {
    switch (use.kind) {
        case FittingUse::Kind::ThreeK: return ThreeKResistance(*use.fitting, Re, nominalInches);
        case FittingUse::Kind::Entrance: return 0.5;
        case FittingUse::Kind::Exit: return 1.0;
        case FittingUse::Kind::Contraction: return ContractionK(use.ratio, Re, fd);
        case FittingUse::Kind::Expansion: return ExpansionK(use.ratio, Re, fd);
    }
    return 0;
}

namespace {
std::string CheckCommon(double flow, double viscosity, double inside, double length, double nominal) {
    if (!(inside > 0)) return "the inside diameter must be above 0";
    if (!(viscosity > 0)) return "the viscosity must be above 0";
    if (!(flow >= 0)) return "the flow must be above 0";
    if (!(length >= 0)) return "the length must not be below 0";
    if (!(nominal >= 0)) return "the nominal size must be above 0";
    return {};
}
double NominalOf(double nominal, double insideInches) {
    return nominal > 0 ? nominal : NominalFromInside(insideInches * Definitions::kMmPerInch);
}

template <class Result>
Result Refused(std::string error, Field field = Field::None) {
    Result r;
    r.error = std::move(error);
    r.field = field;
    return r;
}

// What took the line's resistance (or a drop in proportion to it) out of the range of numbers, said of the input.
std::string OutOfRange(Field field) {
    switch (field) {
        case Field::Length: return "the length is too great: the pipe's resistance fL/D is out of range";
        case Field::Fittings:
            return "the fittings' resistance is out of range (too many, or K too great at this Reynolds number)";
        case Field::Elevation: return "the rise or fall is too great: its share of the pressure drop is out of range";
        case Field::None: break;
    }
    return "the line's pressure drop is out of range";
}
// The part whose figure is not a number, else the larger part where their sum is not one.
Field Overflowing(double straight, double fittings, double elevation = 0) {
    if (!std::isfinite(straight)) return Field::Length;
    if (!std::isfinite(fittings)) return Field::Fittings;
    if (!std::isfinite(elevation)) return Field::Elevation;
    if (std::isfinite(straight + fittings + elevation)) return Field::None;
    const double a = std::fabs(straight), b = std::fabs(fittings), c = std::fabs(elevation);
    return a >= b && a >= c ? Field::Length : b >= c ? Field::Fittings : Field::Elevation;
}
bool AllFinite(std::initializer_list<double> figures, const std::vector<Part>& parts) {
    for (double v : figures)
        if (!std::isfinite(v)) return false;
    for (const Part& p : parts)
        if (!std::isfinite(p.k) || !std::isfinite(p.psi)) return false;
    return true;
}

// A page function that trapped an error returns its empty result, 0, which could pass for a figure: whatever the
// body made of it, a computation during which the engine logged an error has no result.
template <class Result, class Input>
Result Untrapped(Result (*body)(const Input&), const Input& line) {
    const unsigned long before = ERRLOG::Count();
    Result r = body(line);
    if (ERRLOG::Count() == before) return r;
    r = Refused<Result>("the engine trapped an error, so there is no result");
    r.trapped = true;
    return r;
}

LiquidResult LiquidDrop(const LiquidLine& line) {
    using namespace PressureDrop;
    LiquidResult r;
    r.error = CheckCommon(line.flowLbPerHr, line.viscosityCp, line.insideInches, line.lengthFt, line.nominalInches);
    if (r.error.empty() && !(line.flowLbPerHr > 0)) r.error = "the flow must be above 0";
    if (r.error.empty() && !(line.densityLbPerFt3 > 0)) r.error = "the density must be above 0";
    if (r.error.empty() && !std::isfinite(line.riseFt)) r.error = "the elevation must be a number";
    if (!r.error.empty()) return r;
    if (std::isinf(line.lengthFt)) return Refused<LiquidResult>("the length is out of range", Field::Length);
    const double W = line.flowLbPerHr, rho = line.densityLbPerFt3, d = line.insideInches;
    r.velocityFtPerS = PipeVelocity(W, rho, d);
    r.reynolds = NRe(W, rho, line.viscosityCp, d);
    r.friction = FrictionFactor(r.reynolds, std::max(line.roughnessFt, 0.0), d);
    // The page's figure from the friction factor already found: SinglePhaseLineDrop's own last step.
    r.perHundredFtPsi = r.friction < 0 ? -1 : zel::Guard("Whole Line: Liquid", [&] {
        return DropPer100Ft(r.friction, r.velocityFtPerS, rho, d);
    }, -1.0);
    if (r.friction < 0 || r.perHundredFtPsi < 0 || !std::isfinite(r.perHundredFtPsi)) {
        r.error = "the friction factor does not settle for this line";
        return r;
    }
    r.straightPsi = r.perHundredFtPsi * line.lengthFt / 100;
    // The product of a long line can leave the range where the figure per foot times it would not.
    if (std::isinf(r.straightPsi)) r.straightPsi = r.perHundredFtPsi * (line.lengthFt / 100);
    const double straightK = r.friction * line.lengthFt / (d / 12);
    if (!std::isfinite(straightK) || !std::isfinite(r.straightPsi))
        return Refused<LiquidResult>(OutOfRange(Field::Length), Field::Length);
    r.parts.push_back({"straight pipe", 1, straightK, r.straightPsi});
    const double head = VelocityHeadPsi(r.velocityFtPerS, rho);
    const double nominal = NominalOf(line.nominalInches, d);
    for (const FittingUse& use : line.fittings) {
        const double k = Resistance(use, r.reynolds, nominal, r.friction);
        r.parts.push_back({use.name, use.count, k, k * use.count * head});
        // A K past the range times a vanishing velocity head is no number either.
        if (!std::isfinite(k) || !std::isfinite(r.parts.back().psi))
            return Refused<LiquidResult>(OutOfRange(Field::Fittings), Field::Fittings);
        r.fittingsPsi += r.parts.back().psi;
    }
    r.elevationPsi = rho / 144 * line.riseFt;  // not rho * rise first: that may leave the range when this does not
    r.totalPsi = r.straightPsi + r.fittingsPsi + r.elevationPsi;
    if (const Field f = Overflowing(r.straightPsi, r.fittingsPsi, r.elevationPsi); f != Field::None) {
        // Each part a number and only their sum not: the sum is out of range, the largest part took it there.
        const bool sum = std::isfinite(r.fittingsPsi) && std::isfinite(r.elevationPsi);
        return Refused<LiquidResult>(OutOfRange(sum ? Field::None : f), f);
    }
    if (!AllFinite({r.velocityFtPerS, r.reynolds, r.friction, r.perHundredFtPsi}, r.parts))
        return Refused<LiquidResult>(OutOfRange(Field::None));
    return r;
}

}  // namespace

LiquidResult Liquid(const LiquidLine& line) { return Untrapped(LiquidDrop, line); }

double IsothermalFlow(double rho1, double resistance, double p1, double p2, double diameter) {
    const double area = kPi * diameter * diameter / 4;
    return area * std::sqrt(rho1 / p1 * (p1 * p1 - p2 * p2) / (resistance + 2 * std::log(p1 / p2)));
}

namespace {
// u - ln(1 + u), its leading terms kept for small u, where the difference of the two would lose them.
double ExcessOverLog1p(double u) {
    if (u > 0.1) return u - std::log1p(u);
    // u^2/2 - u^3/3 + u^4/4 ..., each term a tenth of the last or less.
    double power = -u, sum = 0;
    for (int k = 2; k < 40; ++k) {
        power *= -u;  // (-1)^k u^k
        const double term = power / k;
        sum += term;
        if (std::fabs(term) <= 1e-17 * sum) break;
    }
    return sum;
}

// The choke in u = (P1/P2)^2 - 1. The flow is largest where r^2 (resistance + 1 - 2 ln r) = 1, r = P2/P1, which is
// u - ln(1 + u) = resistance; u keeps a small resistance's choke apart from P1 (r itself rounds to 1 below 1e-16).
// The left side rises and bends upward, so Newton's method from above falls straight to the root.
double ChokedU(double resistance) {
    if (!(resistance > 0)) return 0;
    double u = std::sqrt(2 * resistance) + resistance + std::log1p(resistance);
    for (int i = 0; i < 200; ++i) {
        const double step = (ExcessOverLog1p(u) - resistance) * (1 + u) / u;
        u -= step;
        if (!(std::fabs(step) > 1e-15 * u)) break;
    }
    return u;
}
}  // namespace

double ChokedOutletPressure(double p1, double resistance) { return p1 / std::sqrt(1 + ChokedU(resistance)); }

double ChokedFlow(double rho1, double resistance, double p1, double diameter) {
    // At the choke the equation's (P1^2 - P2^2) / (resistance + 2 ln(P1/P2)) is P2^2 exactly.
    const double area = kPi * diameter * diameter / 4;
    return area * std::sqrt(rho1 * p1) / std::sqrt(1 + ChokedU(resistance));
}

std::optional<double> IsothermalOutletPressure(double rho1, double resistance, double p1, double massFlow,
                                               double diameter) {
    // In the drop's share d = 1 - P2/P1, which keeps small drops exact: G(d) = d (2 - d) - q (C - 2 ln(1 - d)) rises
    // from -qC at 0 through its root to the choked share, bending down all the way, so that Newton's method from below
    // climbs to the root and bisection catches a step from above.
    const double area = kPi * diameter * diameter / 4;
    const double q = massFlow * massFlow / (area * area * rho1 * p1);
    const double u = ChokedU(resistance), s = std::sqrt(1 + u);
    // Past the choked flow, whose q is (P2/P1)^2 = 1 / (1 + u), there is no outlet pressure.
    if (!(q <= 1 / (1 + u))) return std::nullopt;
    const double top = u / (s * (1 + s));  // 1 - 1/s, without the difference
    auto g = [&](double d) { return d * (2 - d) - q * (resistance - 2 * std::log1p(-d)); };
    double lo = 0, hi = top;
    double d = std::min(top, q * resistance / 2);  // the small-drop answer
    for (int i = 0; i < 200; ++i) {
        const double value = g(d);
        if (value > 0) hi = d; else lo = d;
        const double slope = 2 - 2 * d - 2 * q / (1 - d);
        double next = slope > 0 ? d - value / slope : (lo + hi) / 2;
        if (!(next > lo && next < hi)) next = (lo + hi) / 2;
        if (std::fabs(next - d) <= 1e-16 * d || hi - lo <= 1e-16 * hi) {
            d = next;
            break;
        }
        d = next;
    }
    return p1 * (1 - d);
}

namespace {
GasResult GasFlow(const GasLine& line) {
    using namespace PressureDrop;
    GasResult r;
    const bool solveFlow = line.outletPsia > 0 && !(line.flowLbPerHr > 0);
    r.error = CheckCommon(line.flowLbPerHr, line.viscosityCp, line.insideInches, line.lengthFt, line.nominalInches);
    if (r.error.empty() && !solveFlow && !(line.flowLbPerHr > 0)) r.error = "the flow must be above 0";
    if (r.error.empty() && !(line.inletPsia > 0)) r.error = "the inlet pressure must be above 0 absolute";
    if (r.error.empty() && solveFlow && !(line.outletPsia < line.inletPsia))
        r.error = "the outlet pressure must be below the inlet pressure";
    if (r.error.empty() && !(line.temperatureR > 0)) r.error = "the temperature must be above absolute zero";
    if (r.error.empty() && !(line.molecularWeight > 0)) r.error = "the molecular weight must be above 0";
    if (r.error.empty() && !(line.z > 0)) r.error = "the compressibility factor must be above 0";
    if (r.error.empty() && !std::isfinite(line.riseFt)) r.error = "the elevation must be a number";
    if (!r.error.empty()) return r;
    if (std::isinf(line.lengthFt)) return Refused<GasResult>("the length is out of range", Field::Length);

    const double d = line.insideInches, diameter = d * Definitions::kInch;
    const double p1 = line.inletPsia * kPaPerPsi;
    const double perPa =  // rho / P
        line.molecularWeight / (line.z * kGasConstant * line.temperatureR / Definitions::kRankinePerKelvin);
    const double rho1 = p1 * perPa;
    const double nominal = NominalOf(line.nominalInches, d);
    r.inletPsia = line.inletPsia;
    r.inletDensity = rho1 / kLbPerFt3InKgPerM3;

    // Re, and so f and the fittings' K, stay the same along an isothermal line: the mass flux and the viscosity do.
    double resistance = 0;
    Field overflow = Field::None;
    auto resist = [&](double W) {
        r.reynolds = NRe(W, r.inletDensity, line.viscosityCp, d);
        r.friction = FrictionFactor(r.reynolds, std::max(line.roughnessFt, 0.0), d);
        const double straight = r.friction * line.lengthFt / (d / 12);
        double fittings = 0;
        for (const FittingUse& use : line.fittings)
            fittings += Resistance(use, r.reynolds, nominal, r.friction) * use.count;
        resistance = straight + fittings;
        overflow = Overflowing(straight, fittings);
        // A trapped error leaves the page's functions at 0: no flow can be found from there.
        return r.friction > 0 && r.reynolds > 0 && overflow == Field::None;
    };
    auto outOfRange = [&] { return Refused<GasResult>(OutOfRange(overflow), overflow); };
    auto elevation = [&](double p2) { return perPa * (p1 + p2) / 2 * kGravity * line.riseFt * kMPerFt; };
    if (!(line.lengthFt > 0) && line.fittings.empty()) {
        // Without friction the equation has no drop to give below the choked flow.
        r.error = "a gas line needs a length above 0 or a fitting";
        return r;
    }

    double p2 = 0;
    if (solveFlow) {
        // The rise takes its share first; the flow follows from what is left, and the friction factor from the flow.
        const double outlet = line.outletPsia * kPaPerPsi;
        const double p2Friction = outlet + elevation(outlet);
        if (!(p2Friction < p1)) {
            r.error = "the outlet pressure must be below the inlet pressure less the rise's share";
            return r;
        }
        double W = 0, f = 0.02;
        resistance = f * line.lengthFt / (d / 12);
        for (int i = 0; i < 100; ++i) {
            const double previous = W;
            W = IsothermalFlow(rho1, std::max(resistance, 1e-300), p1, p2Friction, diameter) / kKgPerLb * 3600;
            if (!resist(W)) break;
            if (std::fabs(W - previous) <= 1e-13 * W) break;
        }
        if (overflow != Field::None) return outOfRange();
        r.chokedOutletPsia = ChokedOutletPressure(p1, resistance) / kPaPerPsi;
        if (!(r.friction >= 0) || !std::isfinite(W)) {
            r.error = "the friction factor does not settle for this line";
            return r;
        }
        if (p2Friction < r.chokedOutletPsia * kPaPerPsi) {
            r.error = "the outlet pressure is below the lowest this line reaches before the flow chokes";
            return r;
        }
        r.flowLbPerHr = W;
        p2 = outlet;
    } else {
        r.flowLbPerHr = line.flowLbPerHr;
        if (!resist(line.flowLbPerHr)) {
            if (overflow != Field::None) return outOfRange();
            r.error = "the friction factor does not settle for this line";
            return r;
        }
        r.chokedOutletPsia = ChokedOutletPressure(p1, resistance) / kPaPerPsi;
        const auto p2Friction = IsothermalOutletPressure(rho1, resistance, p1, line.flowLbPerHr * kKgPerLb / 3600,
                                                         diameter);
        if (!p2Friction) {
            // The most the line passes: the choked flow at the friction factor of that flow itself.
            double most = line.flowLbPerHr;
            for (int i = 0; i < 100 && resist(most); ++i) {
                const double next = ChokedFlow(rho1, resistance, p1, diameter) / kKgPerLb * 3600;
                const bool settled = std::fabs(next - most) <= 1e-12 * next;
                most = next;
                if (settled) break;
            }
            if (overflow != Field::None) return outOfRange();
            r.chokedFlowLbPerHr = most;
            r.error = "the flow would choke: the line cannot pass it from that inlet pressure";
            return r;
        }
        // The rise's share by the mean density, which is linear in the outlet pressure: p2 = p2f - a (p1 + p2).
        const double a = elevation(0) / p1;
        if (!(1 + a > 0)) {
            r.error = "the fall is too great for a line of one mean density";
            return r;
        }
        p2 = (*p2Friction - a * p1) / (1 + a);
        if (!(p2 > 0)) {
            r.error = "the outlet pressure would fall to zero: the line cannot lift this gas so high";
            return r;
        }
    }
    r.resistance = resistance;
    r.outletPsia = p2 / kPaPerPsi;
    r.totalPsi = r.inletPsia - r.outletPsia;
    r.elevationPsi = elevation(p2) / kPaPerPsi;
    r.frictionPsi = r.totalPsi - r.elevationPsi;
    r.outletDensity = p2 * perPa / kLbPerFt3InKgPerM3;
    r.inletVelocity = PipeVelocity(r.flowLbPerHr, r.inletDensity, d);
    r.outletVelocity = PipeVelocity(r.flowLbPerHr, r.outletDensity, d);

    const double straightK = r.friction * line.lengthFt / (d / 12);
    // A resistance that rounds to 0 (a length of 1e-320 ft) has no drop to share.
    auto share = [&](double k) { return resistance > 0 ? r.frictionPsi * k / resistance : 0.0; };
    r.parts.push_back({"straight pipe", 1, straightK, share(straightK)});
    for (const FittingUse& use : line.fittings) {
        const double k = Resistance(use, r.reynolds, nominal, r.friction);
        r.parts.push_back({use.name, use.count, k, share(k * use.count)});
    }
    // What the page's per-100-ft figure says for the inlet density, with the same fittings and rise.
    const double perHundred = zel::Guard("Whole Line: Gas", [&] {
        return DropPer100Ft(r.friction, r.inletVelocity, r.inletDensity, d);
    }, -1.0);
    const double head = VelocityHeadPsi(r.inletVelocity, r.inletDensity);
    r.incompressiblePsi = perHundred * line.lengthFt / 100 + (resistance - straightK) * head +
                          r.inletDensity * line.riseFt / 144;
    r.incompressibleWithin10Percent = std::fabs(r.incompressiblePsi - r.totalPsi) <= 0.1 * std::fabs(r.totalPsi);
    if (!AllFinite({r.flowLbPerHr, r.outletPsia, r.totalPsi, r.elevationPsi, r.frictionPsi, r.outletDensity,
                    r.inletVelocity, r.outletVelocity, r.reynolds, r.friction, r.resistance, r.chokedOutletPsia,
                    r.incompressiblePsi},
                   r.parts))
        return Refused<GasResult>(OutOfRange(Field::None));
    return r;
}
}  // namespace

GasResult Gas(const GasLine& line) { return Untrapped(GasFlow, line); }

}  // namespace Line
