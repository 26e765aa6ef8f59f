#include "engine/line/StandardFlow.h"

#include <cmath>

#include "engine/numeric/Definitions.h"
#include "engine/numeric/Power.h"
#include "engine/units/UnitExpression.h"
#include "engine/units/Vocabulary.h"

namespace Line {
namespace {

using Vocabulary::Expression::SameSize;

// A standard volume's unit, in any time base the vocabulary reads (s with its prefixes, min, h, d), is a power of
// ten of its volume each of those: the reference state is the volume's, whatever the name was.
bool PowerOfTenPer(long double amount, long double per) {
    for (const long double seconds : {1.0L, 60.0L, 3600.0L, 86400.0L}) {
        const long double x = amount * seconds / per;
        if (!(x > 0)) return false;
        if (SameSize(x, zel::Power(10.0L, std::round(std::log10(x))))) return true;
    }
    return false;
}

// The amount of ideal gas in one volume at its reference state.
long double MolPerVolume(const ReferenceState& s) {
    return s.pascals * static_cast<long double>(s.cubicMetres) / (Definitions::Extended::kGasConstant * s.kelvins);
}

}  // namespace

std::span<const ReferenceState> ReferenceStates() {
    using namespace Definitions;
    static const ReferenceState kStates[] = {
        {"Nm3", 1, kKelvinAtZeroCelsius, kAtm, "0 \u00b0C and 1 atm (101.325 kPa)"},
        {"Sm3", 1, kKelvinAtZeroCelsius + 15, kAtm, "15 \u00b0C and 1 atm (101.325 kPa)"},
        {"scf", kFoot * kFoot * kFoot, (60 + kRankineAtZeroFahrenheit) / kRankinePerKelvin, 14.696 * kPsi,
         "60 \u00b0F and 14.696 psia"},
    };
    return kStates;
}

std::optional<StandardFlowUnit> FindStandardFlowUnit(std::string_view name) {
    const Vocabulary::Unit* u = Vocabulary::Find(name, Vocabulary::Quantity::GasFlow);
    if (!u) return std::nullopt;
    StandardFlowUnit out{static_cast<double>(u->si), nullptr};
    for (const ReferenceState& s : ReferenceStates())
        if (PowerOfTenPer(u->si, MolPerVolume(s))) out.reference = &s;
    if (out.reference) return out;
    // A molar flow: a power of ten of mol or lbmol a time base. Nothing else has the dimension, but a name that
    // were neither would have no reference state to state, so it is no standard flow.
    if (PowerOfTenPer(u->si, 1) || PowerOfTenPer(u->si, 1000 * Definitions::Extended::kPound)) return out;
    return std::nullopt;
}

double StandardFlowToLbPerHr(double flow, const StandardFlowUnit& unit, double molecularWeight) {
    // mol/s times g/mol is g/s.
    return flow * unit.molPerSecond * molecularWeight / 1000 / Definitions::kPound * 3600;
}

double LbPerHrToStandardFlow(double lbPerHr, const StandardFlowUnit& unit, double molecularWeight) {
    return lbPerHr / 3600 * Definitions::kPound * 1000 / molecularWeight / unit.molPerSecond;
}

std::string ReferenceText(const StandardFlowUnit& unit) {
    if (!unit.reference) return "molar flow";
    return std::string("standard volume at ") + unit.reference->text + ", ideal gas";
}

}  // namespace Line
