#include "engine/line/GasLine.h"

#include <algorithm>
#include <cmath>

#include "engine/line/IsothermalGas.h"
#include "engine/numeric/Definitions.h"
#include "engine/numeric/Guard.h"
#include "engine/pressuredrop/PressureDrop.h"

namespace Line {
namespace {
constexpr double kPaPerPsi = Definitions::kPsi;
constexpr double kKgPerLb = Definitions::kPound;
constexpr double kMPerFt = Definitions::kFoot;
constexpr double kLbPerFt3InKgPerM3 = kKgPerLb / (kMPerFt * kMPerFt * kMPerFt);
constexpr double kGasConstant = 1000 * Definitions::kGasConstant;  // J/(kmol K)

// rho / P (s2/m2) of the ideal gas with factor z at the line's temperature.
double PerPascal(const GasLine& line) {
    return line.molecularWeight / (line.z * kGasConstant * line.temperatureR / Definitions::kRankinePerKelvin);
}

GasResult GasFlow(const GasLine& line) {
    using namespace PressureDrop;
    const bool solveFlow = line.outletPsia > 0 && !(line.flowLbPerHr > 0);
    std::vector<Check> checks =
        CommonChecks(line.flowLbPerHr, line.viscosityCp, line.insideInches, line.lengthFt, line.nominalInches);
    checks.insert(checks.end(), {
        {solveFlow || line.flowLbPerHr > 0, Refusal::NotAboveZero, Field::Flow, "the flow must be above 0"},
        {line.inletPsia > 0, Refusal::NotAboveZero, Field::InletPressure,
         "the inlet pressure must be above 0 absolute"},
        {!solveFlow || line.outletPsia < line.inletPsia, Refusal::OutletAbove, Field::OutletPressure,
         "the outlet pressure must be below the inlet pressure"},
        {line.temperatureR > 0, Refusal::NotAboveZero, Field::Temperature,
         "the temperature must be above absolute zero"},
        {line.molecularWeight > 0, Refusal::NotAboveZero, Field::MolecularWeight,
         "the molecular weight must be above 0"},
        {line.z > 0, Refusal::NotAboveZero, Field::Z, "the compressibility factor must be above 0"},
        {std::isfinite(line.riseFt), Refusal::NotANumber, Field::Elevation, "the elevation must be a number"},
        {!std::isinf(line.lengthFt), Refusal::OutOfRange, Field::Length, "the length is out of range"},
        // Their definitions are a liquid's; a gas's drop in a valve or across a fixed item is no such figure.
        {std::none_of(line.fittings.begin(), line.fittings.end(), ByDefinition), Refusal::LiquidOnly, Field::Fittings,
         "a Cv, Kv or fixed pressure drop item goes in a liquid line: give a gas line's item as its K"},
    });
    if (const Check* no = FirstFailing(checks)) return Refused<GasResult>(no->refusal, no->field, no->error);
    GasResult r;
    // Refused with what was found on the way, as the choked flow or pressure.
    auto refuse = [&](Refusal refusal, Field field, const char* error) {
        r.error = error;
        r.refusal = refusal;
        r.field = field;
        return r;
    };

    const double d = line.insideInches, diameter = d * Definitions::kInch;
    const double p1 = line.inletPsia * kPaPerPsi;
    const double perPa = PerPascal(line);
    const double rho1 = p1 * perPa;
    const double nominal = NominalOf(line.nominalInches, d);
    r.inletPsia = line.inletPsia;
    r.inletDensity = InletDensity(line);  // rho1 in lb/ft3

    // Re, and so f and the fittings' K, stay the same along an isothermal line: the mass flux and the viscosity do.
    double resistance = 0;
    Field overflow = Field::None;
    auto resist = [&](double W) {
        r.reynolds = NRe(W, r.inletDensity, line.viscosityCp, d);
        r.friction = FrictionFactor(r.reynolds, std::max(line.roughnessFt, 0.0), d);
        const double straight = r.friction * line.lengthFt / (d / 12);
        double fittings = 0;
        for (const FittingUse& use : line.fittings)
            fittings += Resistance(use, {r.reynolds, nominal, d, r.friction}) * use.count;
        resistance = straight + fittings;
        overflow = Overflowing(straight, fittings);
        // A trapped error leaves the page's functions at 0: no flow can be found from there.
        return r.friction > 0 && r.reynolds > 0 && overflow == Field::None;
    };
    auto outOfRange = [&] { return Refused<GasResult>(Refusal::OutOfRange, overflow, OutOfRange(overflow)); };
    auto elevation = [&](double p2) {
        return perPa * (p1 + p2) / 2 * Definitions::kGravity * line.riseFt * kMPerFt;
    };
    // Without friction the equation has no drop to give below the choked flow.
    if (!(line.lengthFt > 0) && line.fittings.empty())
        return refuse(Refusal::NoResistance, Field::Length, "a gas line needs a length above 0 or a fitting");

    double p2 = 0;
    if (solveFlow) {
        // The rise takes its share first; the flow follows from what is left, and the friction factor from the flow.
        const double outlet = line.outletPsia * kPaPerPsi;
        const double p2Friction = outlet + elevation(outlet);
        if (!(p2Friction < p1))
            return refuse(Refusal::OutletAbove, Field::OutletPressure,
                          "the outlet pressure must be below the inlet pressure less the rise's share");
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
        if (!(r.friction >= 0) || !std::isfinite(W))
            return refuse(Refusal::Unsettled, Field::None, "the friction factor does not settle for this line");
        if (p2Friction < r.chokedOutletPsia * kPaPerPsi)
            return refuse(Refusal::BelowChoke, Field::OutletPressure,
                          "the outlet pressure is below the lowest this line reaches before the flow chokes");
        r.flowLbPerHr = W;
        p2 = outlet;
    } else {
        r.flowLbPerHr = line.flowLbPerHr;
        if (!resist(line.flowLbPerHr)) {
            if (overflow != Field::None) return outOfRange();
            return refuse(Refusal::Unsettled, Field::None, "the friction factor does not settle for this line");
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
            return refuse(Refusal::Chokes, Field::Flow,
                          "the flow would choke: the line cannot pass it from that inlet pressure");
        }
        // The rise's share by the mean density, which is linear in the outlet pressure: p2 = p2f - a (p1 + p2).
        const double a = elevation(0) / p1;
        if (!(1 + a > 0))
            return refuse(Refusal::FallTooGreat, Field::Elevation,
                          "the fall is too great for a line of one mean density");
        p2 = (*p2Friction - a * p1) / (1 + a);
        if (!(p2 > 0))
            return refuse(Refusal::CannotLift, Field::Elevation,
                          "the outlet pressure would fall to zero: the line cannot lift this gas so high");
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
    r.parts.push_back({"straight pipe", 1, straightK, share(straightK), Part::Kind::StraightPipe});
    for (const FittingUse& use : line.fittings) {
        const double k = Resistance(use, {r.reynolds, nominal, d, r.friction});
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
        return Refused<GasResult>(Refusal::OutOfRange, Field::None, OutOfRange(Field::None));
    return r;
}
}  // namespace

GasResult Gas(const GasLine& line) { return Untrapped(GasFlow, line); }

double InletDensity(const GasLine& line) {
    return line.inletPsia * kPaPerPsi * PerPascal(line) / kLbPerFt3InKgPerM3;
}

}  // namespace Line
