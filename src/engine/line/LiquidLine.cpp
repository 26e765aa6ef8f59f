#include "engine/line/LiquidLine.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric/Guard.h"
#include "engine/pressuredrop/PressureDrop.h"

namespace Line {
namespace {

LiquidResult LiquidDrop(const LiquidLine& line) {
    using namespace PressureDrop;
    std::vector<Check> checks =
        CommonChecks(line.flowLbPerHr, line.viscosityCp, line.insideInches, line.lengthFt, line.nominalInches);
    checks.insert(checks.end(), {
        {line.flowLbPerHr > 0, Refusal::NotAboveZero, Field::Flow, "the flow must be above 0"},
        {line.densityLbPerFt3 > 0, Refusal::NotAboveZero, Field::Density, "the density must be above 0"},
        {std::isfinite(line.riseFt), Refusal::NotANumber, Field::Elevation, "the elevation must be a number"},
        {!std::isinf(line.lengthFt), Refusal::OutOfRange, Field::Length, "the length is out of range"},
    });
    if (const Check* no = FirstFailing(checks)) return Refused<LiquidResult>(no->refusal, no->field, no->error);
    LiquidResult r;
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
        r.refusal = Refusal::Unsettled;
        return r;
    }
    r.straightPsi = r.perHundredFtPsi * line.lengthFt / 100;
    // The product of a long line can leave the range where the figure per foot times it would not.
    if (std::isinf(r.straightPsi)) r.straightPsi = r.perHundredFtPsi * (line.lengthFt / 100);
    const double straightK = r.friction * line.lengthFt / (d / 12);
    if (!std::isfinite(straightK) || !std::isfinite(r.straightPsi))
        return Refused<LiquidResult>(Refusal::OutOfRange, Field::Length, OutOfRange(Field::Length));
    r.parts.push_back({"straight pipe", 1, straightK, r.straightPsi, Part::Kind::StraightPipe});
    const double head = VelocityHeadPsi(r.velocityFtPerS, rho);
    const InLine at{r.reynolds, NominalOf(line.nominalInches, d), d, r.friction};
    for (const FittingUse& use : line.fittings) {
        // An item whose drop its own definition gives (a Cv, a fixed drop) is shown with the K of that drop.
        const bool defined = ByDefinition(use);
        const double one = defined ? DefinedDropPsi(use, W, rho) : 0;
        const double k = defined ? one / head : Resistance(use, at);
        r.parts.push_back({use.name, use.count, k, defined ? one * use.count : k * use.count * head});
        // A K past the range times a vanishing velocity head is no number either.
        if (!std::isfinite(k) || !std::isfinite(r.parts.back().psi))
            return Refused<LiquidResult>(Refusal::OutOfRange, Field::Fittings, OutOfRange(Field::Fittings));
        r.fittingsPsi += r.parts.back().psi;
    }
    r.elevationPsi = rho / 144 * line.riseFt;  // not rho * rise first: that may leave the range when this does not
    r.totalPsi = r.straightPsi + r.fittingsPsi + r.elevationPsi;
    if (const Field f = Overflowing(r.straightPsi, r.fittingsPsi, r.elevationPsi); f != Field::None) {
        // Each part a number and only their sum not: the sum is out of range, the largest part took it there.
        const bool sum = std::isfinite(r.fittingsPsi) && std::isfinite(r.elevationPsi);
        return Refused<LiquidResult>(Refusal::OutOfRange, f, OutOfRange(sum ? Field::None : f));
    }
    if (!AllFinite({r.velocityFtPerS, r.reynolds, r.friction, r.perHundredFtPsi}, r.parts))
        return Refused<LiquidResult>(Refusal::OutOfRange, Field::None, OutOfRange(Field::None));
    return r;
}

}  // namespace

LiquidResult Liquid(const LiquidLine& line) { return Untrapped(LiquidDrop, line); }

}  // namespace Line
