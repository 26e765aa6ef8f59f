// if97: the standard's states from a pair, over two flat arrays of the same length, in the units asked for (a gauge
// pressure from the atmosphere given).
#include <array>
#include <optional>
#include <string>

#include "engine/if97/If97States.h"
#include "engine/if97/Pair.h"
#include "engine/if97/Ranges.h"
#include "engine/numeric/NameText.h"
#include "engine/steam/StateUnits.h"
#include "engine/steam/SteamWords.h"
#include "engine/units/Atmosphere.h"
#include "engine/units/Quantity.h"
#include "engine/units/QuantityGuess.h"
#include "engine/units/Vocabulary.h"
#include "python/Kernels.h"
#include "python/PageCalls.h"
#include "python/Words.h"

namespace zelpy {
namespace {
using Vocabulary::Quantity;

// A unit of one of the standard's quantities, converted to and from its SI unit as zel if97 converts (by
// definitions; a gauge pressure from the atmosphere): the same doubles it prints.
struct Scale {
    const Vocabulary::Unit* unit = nullptr;
    const Vocabulary::Unit* si = nullptr;
    std::string shown;  // as given: "C", "psig"
    Vocabulary::Options options{.exact = true};

    // The value in SI; NaN and why where the unit cannot have it (below absolute zero, below vacuum).
    double ToSi(double v, std::string& why) const {
        const Vocabulary::Result r = Vocabulary::Convert(v, *unit, *si, options);
        if (r.error.empty()) return r.value;
        why = Vocabulary::ExactText(v) + " " + shown + " is " + r.error;
        return kNaN;
    }
    bool reciprocal = false;  // specific volume, by the density unit it is one over

    double FromSi(double v) const {
        if (unit == si) return v;
        if (reciprocal) return 1 / Vocabulary::Convert(1 / v, *si, *unit, options).value;
        return Vocabulary::Convert(v, *si, *unit, options).value;
    }
    // How a refusal writes the quantity: in this unit, or SI's own words where it is SI.
    void Words(IF97::Units::Scale& scale) const {
        if (unit != si) scale = {shown, [this](double v) { return FromSi(v); }};
    }
};

// The scale a quantity is shown in, by its unit's name (a specific volume's as the density it is one over).
Scale ScaleFor(Steam::StateQuantity q, const std::string& name, const std::string& what) {
    const bool reciprocal = Steam::IsReciprocal(q);
    const std::string unit = reciprocal ? Steam::ReciprocalName(zel::Trim(name)) : name;
    const std::string si = reciprocal ? Steam::ReciprocalName(Steam::UnitOf(q)) : Steam::UnitOf(q);
    const Vocabulary::Lookup found = Vocabulary::Require(unit, Steam::QuantityOf(q));
    if (!found.unit) Refuse(what + ": " + found.error);
    Scale scale{found.unit, Vocabulary::Find(si, Steam::QuantityOf(q)), std::string(zel::Trim(name))};
    scale.reciprocal = reciprocal;
    return scale;
}

}  // namespace

py::tuple If97(const std::string& pairName, const Array& first, const Array& second, const OptionalName& pUnit,
               const OptionalName& tUnit, const OptionalName& hUnit, const OptionalName& sUnit,
               const OptionalName& system, const std::optional<Entry>& atm) {
    using Steam::StateQuantity;
    Steam::AskedUnits asked;
    auto ask = [&](StateQuantity q, const OptionalName& name) {
        if (!name) return;
        // A blank name is refused as zel refuses it, not taken for a name not given.
        if (zel::Trim(*name).empty()) ScaleFor(q, *name, std::string(Steam::QuantityKey(q)) + "_unit");
        asked[static_cast<std::size_t>(q)] = *name;
    };
    ask(StateQuantity::p, pUnit);
    ask(StateQuantity::T, tUnit);
    ask(StateQuantity::h, hUnit);
    ask(StateQuantity::s, sUnit);
    std::optional<Steam::UnitSystem> units;
    if (system) units = static_cast<Steam::UnitSystem>(Chosen(Steam::SystemFromWord(*system)));
    // Every quantity's scale, in the order of kStateQuantities (the order of the results' columns too).
    std::array<Scale, Steam::kStateQuantities.size()> scales;
    for (StateQuantity q : Steam::kStateQuantities)  // a name asked for is checked before any that follows it
        scales[static_cast<std::size_t>(q)] =
            ScaleFor(q, Steam::ShownUnitName(q, asked, units), std::string(Steam::QuantityKey(q)) + "_unit");
    Scale& P = scales[static_cast<std::size_t>(StateQuantity::p)];
    const Scale& T = scales[static_cast<std::size_t>(StateQuantity::T)];
    const Scale& H = scales[static_cast<std::size_t>(StateQuantity::h)];
    const Scale& S = scales[static_cast<std::size_t>(StateQuantity::s)];
    if (atm) {
        if (const zel::Refusal r = Vocabulary::AtmRefusal(*P.unit, *P.unit)) Refuse(r);
        const Vocabulary::Atmosphere a = Vocabulary::ReadAtmosphere(Typed(*atm), P.unit);
        if (!a) Refuse(zel::FieldKey(zel::Field::Atm) + " " + a.error);
        P.options.atmospherePa = a.pascals;
    }
    IF97::Units wording;
    P.Words(wording.p);
    T.Words(wording.T);
    H.Words(wording.h);
    S.Words(wording.s);
    const std::optional<IF97::Pair> pair = IF97::PairNamed(pairName);
    if (!pair) Refuse("give two of p, T, h, s and x, as one of the pairs " + IF97::PairsText());
    // Each input's scale (none for the quality) and its column among the results.
    auto scale = [&](IF97::Input in) {
        const Scale* scales[] = {&P, &T, &H, &S, nullptr};
        return scales[static_cast<std::size_t>(in)];
    };
    auto column = [](IF97::Input in) {
        constexpr std::size_t columns[] = {1, 0, 2, 3, 12};
        return columns[static_cast<std::size_t>(in)];
    };
    const auto [inA, inB] = IF97::InputsOf(*pair);
    const Scale *scaleA = scale(inA), *scaleB = scale(inB);
    const std::size_t n = Length({{"first", &first}, {"second", &second}});
    const double *a = first.data(), *b = second.data();
    const char* keys[] = {"T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu", "k", "x", "region", "phase"};
    Columns columns(keys, n);
    Refusals refused;
    traps = {};
    Chunked(n, 32768, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const double x = a[i], y = b[i];
            std::string why;
            const double siA = scaleA->ToSi(x, why);
            const double siB = why.empty() && scaleB ? scaleB->ToSi(y, why) : y;
            if (!why.empty()) {
                refused.Add(why);
                columns.Missing(i);
                continue;
            }
            const std::size_t trapped = traps.count;
            const IF97::Point pt = IF97::FromPair(*pair, siA, siB);
            if (!pt.ok() || traps.count != trapped) {
                refused.Add(pt.ok() ? traps.first : IF97::Words(pt.failure, wording));
                columns.Missing(i);
                continue;
            }
            const IF97::State& s = pt.state;
            auto shown = [&](StateQuantity q, double v) { return scales[static_cast<std::size_t>(q)].FromSi(v); };
            double row[] = {
                shown(StateQuantity::T, s.T),     shown(StateQuantity::p, s.p),   shown(StateQuantity::h, s.h),
                shown(StateQuantity::s, s.s),     shown(StateQuantity::u, pt.u),  shown(StateQuantity::v, s.v),
                shown(StateQuantity::rho, s.rho), shown(StateQuantity::cp, s.cp), shown(StateQuantity::cv, s.cv),
                shown(StateQuantity::w, s.w),     shown(StateQuantity::mu, s.mu), shown(StateQuantity::k, s.k),
                pt.x >= 0 ? pt.x : kNaN,          static_cast<double>(s.region),
                static_cast<double>(pt.phase)};  // the Python part names it
            // The given values as given, as zel if97 shows them: converted there and back they could differ in the
            // last digit. A quality given stays NaN where the state has none (a single phase).
            row[column(inA)] = x;
            if (inB != IF97::Input::x || pt.x >= 0) row[column(inB)] = y;
            for (std::size_t c = 0; c < std::size(keys); ++c) columns[c][i] = row[c];
        }
    });
    return py::make_tuple(columns.Dict(), refused.count, refused.first);
}

std::vector<std::string> If97Phases() {
    using IF97::Phase;
    std::vector<std::string> names;
    for (Phase p : {Phase::Liquid, Phase::Vapour, Phase::TwoPhase, Phase::Supercritical})
        names.push_back(IF97::PhaseName(p));
    return names;
}

}  // namespace zelpy
