// zel_convert and zel_convert_exact: the pair as every face finds it, each value through the vocabulary's conversion,
// and the page's figure (fifteen significant digits) unless exact.
#include <cmath>
#include <optional>
#include <string>

#include "capi/Calls.h"
#include "engine/numeric/ShownValue.h"
#include "engine/units/Atmosphere.h"
#include "engine/units/QuantityGuess.h"
#include "engine/units/Vocabulary.h"

namespace zelc {
namespace {

// The pair's units; a unit refused is named by its parameter ("to_unit: ..."), the property by the sentence itself.
Vocabulary::UnitPair RequirePair(const char* property, const char* from, const char* to) {
    if (!from) Refuse("from_unit is required");
    if (!to) Refuse("to_unit is required");
    const Vocabulary::UnitPair pair = Vocabulary::RequirePair(
        property ? std::optional<std::string>(property) : std::nullopt, std::string(from), std::string(to));
    if (pair.refused == zel::Field::Property) Refuse(pair.lookup.error);
    if (!pair) Refuse(zel::FieldKey(pair.refused) + ": " + pair.lookup.error);
    return pair;
}

// The atmosphere of a gauge pressure: 1 atm, or the one given, which only a gauge unit takes.
double AtmospherePa(const char* atm, const Vocabulary::UnitPair& pair) {
    if (!atm) return Definitions::kAtm;
    if (const zel::Refusal r = Vocabulary::AtmRefusal(*pair.from, *pair.to)) Refuse(r);
    const Vocabulary::Atmosphere a = Vocabulary::ReadAtmosphere(atm, pair.Gauge());
    if (!a) Refuse(zel::FieldKey(zel::Field::Atm) + " " + a.error);
    return a.pascals;
}

int Convert(double value, const char* from, const char* to, const char* property, const char* atm, bool exact,
            double* result, char* message, std::size_t size) {
    return Run(message, size, [&] {
        double& out = Out(result, "result");
        const Vocabulary::UnitPair pair = RequirePair(property, from, to);
        const Vocabulary::Options options{exact, AtmospherePa(atm, pair)};
        if (!std::isfinite(value)) Refuse("value is not a number");
        const TrapWatch watch;
        const Vocabulary::Result c = Vocabulary::Convert(value, *pair.from, *pair.to, options);
        if (!c.error.empty()) Refuse(Vocabulary::ExactText(value) + " " + pair.from->name() + " is " + c.error);
        watch.Check();
        if (c.trapped) throw Failure{ZEL_TRAPPED, "the engine trapped an error"};
        if (!std::isfinite(c.value)) Refuse("the result is out of range");
        out = exact ? c.value : zel::ShownValue(c.value);
    });
}

}  // namespace
}  // namespace zelc

extern "C" {

int zel_convert(double value, const char* from_unit, const char* to_unit, const char* property, const char* atm,
                double* result, char* message, size_t size) {
    return zelc::Convert(value, from_unit, to_unit, property, atm, false, result, message, size);
}

int zel_convert_exact(double value, const char* from_unit, const char* to_unit, const char* property, const char* atm,
                      double* result, char* message, size_t size) {
    return zelc::Convert(value, from_unit, to_unit, property, atm, true, result, message, size);
}

const char* zel_version(void) { return ZEL_VERSION; }

}  // extern "C"
