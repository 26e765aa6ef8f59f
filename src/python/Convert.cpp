// convert, units and the atmosphere's pressure: the vocabulary's conversion over arrays, by one factor where one
// factor converts the pair, each value through the engine otherwise.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/numeric/NumberText.h"
#include "engine/numeric/ShownValue.h"
#include "engine/units/Atmosphere.h"
#include "engine/units/PairScale.h"
#include "engine/units/Quantity.h"
#include "engine/units/QuantityGuess.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/Vocabulary.h"
#include "python/Kernels.h"
#include "python/PageCalls.h"
#include "python/Words.h"

namespace zelpy {
namespace {
using Vocabulary::Quantity;

std::optional<Quantity> RequireQuantity(const std::string& property) {
    std::string error;
    const std::optional<Quantity> q = Vocabulary::RequireQuantity(property, error);
    if (!q) Refuse(error);
    return q;
}

// The pair's units as zel convert finds them; a unit refused is named by its argument ("to_unit: ..."), the property
// by the sentence itself ("unknown property ...").
Vocabulary::UnitPair RequirePair(const std::optional<std::string>& property, const std::string& from,
                                 const std::string& to) {
    Vocabulary::UnitPair pair = Vocabulary::RequirePair(property, from, to);
    if (pair.refused == zel::Field::Property) Refuse(pair.lookup.error);
    if (!pair) Refuse(zel::FieldKey(pair.refused) + ": " + pair.lookup.error);
    return pair;
}

// The atmosphere of a gauge pressure: 1 atm, or the one given, which only a gauge unit takes.
double AtmospherePa(const std::optional<Entry>& atm, const Vocabulary::UnitPair& pair) {
    if (!atm) return Definitions::kAtm;
    if (const zel::Refusal r = Vocabulary::AtmRefusal(*pair.from, *pair.to)) Refuse(r);
    const Vocabulary::Atmosphere a = Vocabulary::ReadAtmosphere(Typed(*atm), pair.Gauge());
    if (!a) Refuse(zel::FieldKey(zel::Field::Atm) + " " + a.error);
    return a.pascals;
}

// The values a scale could not give (a result not finite), refused and NaN.
void RefuseNotFinite(const double* v, double* out, std::size_t from, std::size_t to, Refusals& refused) {
    for (std::size_t i = from; i < to; ++i)
        if (!std::isfinite(out[i])) {
            refused.Add(std::isfinite(v[i]) ? "a result out of range" : "a value that is not a number");
            out[i] = kNaN;
        }
}

// Each value through the engine's conversion: NaN where it is refused or the engine trapped an error.
void ConvertEach(const double* v, double* out, std::size_t from, std::size_t to, const Vocabulary::Unit& a,
                 const Vocabulary::Unit& b, const Vocabulary::Options& options, Refusals& refused) {
    for (std::size_t i = from; i < to; ++i) {
        out[i] = kNaN;
        if (!std::isfinite(v[i])) {
            refused.Add("a value that is not a number");
            continue;
        }
        const std::size_t trapped = traps.count;
        const Vocabulary::Result c = Vocabulary::Convert(v[i], a, b, options);
        if (!c.error.empty())
            refused.Add(c.error);
        else if (c.trapped || traps.count != trapped)  // the empty result of a trapped error is no answer
            refused.Add(traps.first);
        else if (std::isinf(c.value))
            refused.Add("a result out of range");
        else
            out[i] = c.value;
    }
}

}  // namespace

// The result of each value (NaN where refused), or the texts the Units page shows.
py::tuple Convert(const Array& values, const std::string& from, const std::string& to,
                  const std::optional<std::string>& property, bool exact, int digits, bool text,
                  const std::optional<Entry>& atm, bool rounded) {
    const Vocabulary::UnitPair pair = RequirePair(property, from, to);
    const Vocabulary::Unit &a = *pair.from, &b = *pair.to;
    const Vocabulary::Options options{exact || digits > 0, AtmospherePa(atm, pair)};
    const std::size_t n = Length({{"values", &values}});
    traps = {};
    // A pair one factor converts: as the Units page multiplies, without looking the units up for each value.
    const auto scale = options.exact ? std::nullopt : Vocabulary::TableScale::For(a, b);
    Refusals refused;
    py::array_t<double> result(static_cast<py::ssize_t>(n));
    double* out = result.mutable_data();
    MapAhead(out, n);
    const double* v = values.data();
    std::vector<std::string> texts(text ? n : 0);
    Chunked(n, 65536, [&](std::size_t from, std::size_t to) {
        if (!scale)
            ConvertEach(v, out, from, to, a, b, options, refused);
        else if (!scale->Apply(v + from, out + from, to - from))
            RefuseNotFinite(v, out, from, to, refused);
        if (digits > 0) {  // digits: the text zel prints, and its number read back
            for (std::size_t i = from; i < to; ++i) {
                if (std::isnan(out[i])) continue;
                std::string shown = zel::SignificantText(out[i], digits);
                out[i] = std::strtod(shown.c_str(), nullptr);
                if (text) texts[i] = std::move(shown);
            }
        } else if (text) {
            for (std::size_t i = from; i < to; ++i)
                if (!std::isnan(out[i]))
                    texts[i] = options.exact ? Vocabulary::ExactText(out[i]) : zel::GeneralText(out[i]);
        } else if (rounded && !options.exact)
            zel::ShowValues(out + from, to - from);
    });
    if (text) return py::make_tuple(texts, refused.count, refused.first);
    return py::make_tuple(result, refused.count, refused.first);
}

std::vector<std::string> Units(const std::optional<std::string>& property) {
    std::vector<std::string> names;
    if (!property) {
        for (Quantity q : Vocabulary::kQuantities) names.push_back(Vocabulary::QuantityName(q));
        return names;
    }
    const Quantity q = *RequireQuantity(*property);
    const std::int16_t p = Vocabulary::Index(q);
    for (std::int16_t u = 0; Vocabulary::InCatalogue(q) && u < UConCalcs::UnitCount(p); ++u)
        names.push_back(UConCalcs::UnitsName(p, u));
    for (const Vocabulary::Unit* u : Vocabulary::Added(q)) names.push_back(u->name());
    return names;
}

std::size_t ShownDisagreements(const Array& values) {
    std::size_t differ = 0;
    const double* v = values.data();
    for (py::ssize_t i = 0; i < values.shape(0); ++i)
        if (std::isfinite(v[i]) && v[i] != 0 && zel::ShownValue(v[i]) != zel::ShownValueByText(v[i])) ++differ;
    return differ;
}

}  // namespace zelpy
