// zel_if97: a state of the standard from a pair, in the units asked for (a gauge pressure over the atmosphere given).
#include <array>
#include <optional>
#include <string>

#include "capi/Calls.h"
#include "engine/if97/If97States.h"
#include "engine/if97/Pair.h"
#include "engine/numeric/NameText.h"
#include "engine/units/Atmosphere.h"
#include "engine/units/QuantityGuess.h"
#include "engine/units/Vocabulary.h"

namespace zelc {
namespace {
using Vocabulary::Quantity;

// One of the inputs' quantities in the unit asked for, converted by the definitions as zel if97 converts.
struct UnitAsked {
    const Vocabulary::Unit* unit;
    const Vocabulary::Unit* si;
    std::string name;  // as given, for the refusals
    Vocabulary::Options options{.exact = true};

    UnitAsked(const char* asked, const char* parameter, Quantity q, const char* siName)
        : unit(nullptr), si(Vocabulary::Find(siName, q)), name(asked ? zel::Trim(asked) : siName) {
        const Vocabulary::Lookup found = Vocabulary::Require(asked ? asked : siName, q);
        if (!found.unit) Refuse(std::string(parameter) + ": " + found.error);
        unit = found.unit;
    }
    double FromSi(double v) const { return unit == si ? v : Vocabulary::Convert(v, *si, *unit, options).value; }
};

}  // namespace
}  // namespace zelc

extern "C" int zel_if97(const char* pair, double first, double second, const char* p_unit, const char* T_unit,
                        const char* h_unit, const char* s_unit, const char* atm, zel_state* state, char* message,
                        size_t size) {
    using namespace zelc;
    return Run(message, size, [&] {
        zel_state& out = Out(state, "state");
        const std::optional<IF97::Pair> chosen = IF97::PairNamed(pair ? pair : "");
        if (!chosen) Refuse("give two of p, T, h, s and x, as one of the pairs " + IF97::PairsText());
        UnitAsked P(p_unit, "p_unit", Quantity::Pressure, "MPa");
        const UnitAsked T(T_unit, "T_unit", Quantity::Temp, "K"), H(h_unit, "h_unit", Quantity::SpEnergy, "kJ/kg"),
            S(s_unit, "s_unit", Quantity::SpEnergyPerDeg, "kJ/kg-K");
        if (atm) {
            if (const zel::Refusal r = Vocabulary::AtmRefusal(*P.unit, *P.unit)) Refuse(r);
            const Vocabulary::Atmosphere a = Vocabulary::ReadAtmosphere(atm, P.unit);
            if (!a) Refuse(zel::FieldKey(zel::Field::Atm) + " " + a.error);
            P.options.atmospherePa = a.pascals;
        }
        // Refusals in the units asked for; SI's own words where a unit is SI's.
        IF97::Units wording;
        for (auto [scale, unit] : {std::pair<IF97::Units::Scale*, const UnitAsked*>{&wording.p, &P},
                                   {&wording.T, &T},
                                   {&wording.h, &H},
                                   {&wording.s, &S}})
            if (unit->unit != unit->si) *scale = {unit->name, [u = unit](double v) { return u->FromSi(v); }};
        const UnitAsked* byInput[] = {&P, &T, &H, &S, nullptr};  // in the order of IF97::Input; x has no unit
        const auto inputs = IF97::InputsOf(*chosen);
        std::array<double, 2> si{first, second};
        for (std::size_t i = 0; i < 2; ++i) {
            const UnitAsked* unit = byInput[static_cast<std::size_t>(inputs[i])];
            if (!unit) continue;
            const Vocabulary::Result r = Vocabulary::Convert(si[i], *unit->unit, *unit->si, unit->options);
            if (!r.error.empty()) Refuse(Vocabulary::ExactText(si[i]) + " " + unit->name + " is " + r.error);
            si[i] = r.value;
        }
        const TrapWatch watch;
        const IF97::Point pt = IF97::FromPair(*chosen, si[0], si[1]);
        if (!pt.ok()) Refuse(IF97::Words(pt.failure, wording));
        watch.Check();
        const IF97::State& s = pt.state;
        zel_state answer{T.FromSi(s.T),
                         P.FromSi(s.p),
                         H.FromSi(s.h),
                         S.FromSi(s.s),
                         H.FromSi(pt.u),
                         s.v,
                         s.rho,
                         S.FromSi(s.cp),
                         S.FromSi(s.cv),
                         s.w,
                         s.mu,
                         s.k,
                         pt.x >= 0 ? pt.x : kNaN,
                         static_cast<double>(s.region)};
        // The given values as given, as zel if97 shows them: converted there and back they could differ in the
        // last digit. A quality given stays NaN where the state has none (a single phase).
        double* field[] = {&answer.p, &answer.T, &answer.h, &answer.s, &answer.x};
        for (std::size_t i = 0; i < 2; ++i)
            if (inputs[i] != IF97::Input::x || pt.x >= 0)
                *field[static_cast<std::size_t>(inputs[i])] = i ? second : first;
        out = answer;
    });
}
