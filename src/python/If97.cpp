// if97: the standard's states from a pair, over two flat arrays of the same length, in the units asked for.
#include <optional>
#include <string>

#include "engine/if97/If97States.h"
#include "engine/if97/Pair.h"
#include "engine/units/PairScale.h"
#include "engine/units/Quantity.h"
#include "engine/units/Vocabulary.h"
#include "python/Kernels.h"

namespace zelpy {
namespace {
using Vocabulary::Quantity;

// A unit of the standard's quantities and its SI unit, converted as zel if97 converts (by definitions): the same
// doubles it prints.
struct Scale {
    Vocabulary::ExactScale in, out;
};

Scale ScaleFor(const std::string& name, Quantity q, const char* si, const char* what) {
    const Vocabulary::Lookup found = Vocabulary::Require(name, q);
    if (!found.unit) Refuse(std::string(what) + ": " + found.error);
    if (found.unit->gauge) Refuse(std::string(what) + ": a gauge pressure needs an atmosphere; give an absolute unit");
    const Vocabulary::Unit* siUnit = Vocabulary::Find(si, q);
    return {{found.unit, siUnit}, {siUnit, found.unit}};
}

}  // namespace

py::tuple If97(const std::string& pairName, const Array& first, const Array& second, const std::string& pUnit,
               const std::string& tUnit, const std::string& hUnit, const std::string& sUnit) {
    const std::optional<IF97::Pair> pair = IF97::PairNamed(pairName);
    if (!pair) Refuse("give two of p, T, h, s and x, as one of the pairs " + IF97::PairsText());
    const Scale P = ScaleFor(pUnit, Quantity::Pressure, "MPa", "p_unit");
    const Scale T = ScaleFor(tUnit, Quantity::Temp, "K", "T_unit");
    const Scale H = ScaleFor(hUnit, Quantity::SpEnergy, "kJ/kg", "h_unit");
    const Scale S = ScaleFor(sUnit, Quantity::SpEnergyPerDeg, "kJ/kg-K", "s_unit");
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
    const char* keys[] = {"T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu", "k", "x", "region"};
    Columns columns(keys, n);
    Refusals refused;
    traps = {};
    Chunked(n, 32768, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const double x = a[i], y = b[i];
            const std::size_t trapped = traps.count;
            const IF97::Point pt = IF97::FromPair(*pair, scaleA->in(x), scaleB ? scaleB->in(y) : y);
            if (!pt.ok() || traps.count != trapped) {
                refused.Add(pt.ok() ? traps.first : pt.error);
                columns.Missing(i);
                continue;
            }
            const IF97::State& s = pt.state;
            double row[] = {T.out(s.T),  P.out(s.p),  H.out(s.h), S.out(s.s), H.out(pt.u), s.v, s.rho, S.out(s.cp),
                            S.out(s.cv), s.w, s.mu, s.k, pt.x >= 0 ? pt.x : kNaN, static_cast<double>(s.region)};
            // The given values as given, as zel if97 shows them: converted there and back they could differ in the
            // last digit. A quality given stays NaN where the state has none (a single phase).
            row[column(inA)] = x;
            if (inB != IF97::Input::x || pt.x >= 0) row[column(inB)] = y;
            for (std::size_t c = 0; c < std::size(keys); ++c) columns[c][i] = row[c];
        }
    });
    return py::make_tuple(columns.Dict(), refused.count, refused.first);
}

}  // namespace zelpy
