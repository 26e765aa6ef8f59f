/*
 * Reads an atmosphere from text as an absolute pressure in Pa. The text is either a bare number in
 * the caller's unit or a number followed by a pressure unit's name, which Find resolves. Each
 * failure returns an Atmosphere made by Refused, carrying a refusal kind and an error sentence. An
 * accepted value goes through Convert to Pa with a zero atmosphere and must fall between
 * kLowestAtmospherePa and kHighestAtmospherePa; the bare unit's value is then kept in inBare.
 * GaugeNames lists the gauge pressure units that refusals elsewhere name.
 */
#include "engine/units/Atmosphere.h"

#include <charconv>
#include <cmath>

#include "engine/numeric/NameText.h"
#include "engine/numeric/NumberText.h"

namespace Vocabulary {
namespace {

using Refusal = Atmosphere::Refusal;

// Builds a refused Atmosphere: pascals keeps its default, and the kind passed is never None, so
// its bool test is false.
Atmosphere Refused(Refusal kind, std::string error) {
    Atmosphere a;
    a.refusal = kind;
    a.error = std::move(error);
    return a;
}

// Divides by 1000 before writing, so 20e3 Pa is written from 20 with " kPa" after it.
std::string KiloPascals(double pa) { return ExactText(pa / 1000, 6) + " kPa"; }

}  // namespace

Atmosphere ReadAtmosphere(std::string_view text, const Unit* bare) {
    const std::string_view t = zel::Trim(text);
    const std::string got = "; got '" + std::string(t) + "'";
    const std::string range = "an atmosphere is " + KiloPascals(kLowestAtmospherePa) + " to " +
                              KiloPascals(kHighestAtmospherePa) + " absolute";
    const Unit* pa = Find("Pa", Quantity::Pressure);
    Atmosphere a;
    double value = 0;
    const Unit* unit = bare;
    // A text that parses whole as a number has no unit, so it is taken in `bare`; when the caller
    // requires a unit (bare is nullptr), it is refused.
    if (const std::optional<double> number = zel::ParseNumber(t)) {
        if (!bare)
            return Refused(Refusal::NotAPressure,
                           "takes an absolute pressure with its unit, such as \"14.2 psia\" or 0.97atm" + got);
        value = *number;
        a.bare = true;
    } else {
        // A number and a unit: the number as far as it reads, the rest the unit.
        const std::string_view n = t.substr(!t.empty() && t.front() == '+' ? 1 : 0);
        const auto read = std::from_chars(n.data(), n.data() + n.size(), value);
        // The unit name is whatever follows the last character from_chars read, trimmed: "0.97atm"
        // gives 0.97 and "atm".
        const std::string_view name = zel::Trim(n.substr(static_cast<std::size_t>(read.ptr - n.data())));
        // Find runs only when a finite number was read and some name follows it; otherwise unit
        // stays null and the text is refused as not a pressure.
        unit =
            read.ec == std::errc() && std::isfinite(value) && !name.empty() ? Find(name, Quantity::Pressure) : nullptr;
        if (!unit)
            return Refused(Refusal::NotAPressure,
                           std::string("takes a pressure with its unit, such as \"14.2 psia\" or 0.97atm") +
                               (bare ? ", or a number in the pressure unit" : "") + got);
        if (unit->gauge)
            return Refused(Refusal::Gauge, "takes an absolute pressure: '" + std::string(name) +
                                               "' is a gauge unit, measured from the atmosphere" + got);
    }
    // Written as !(value > 0) so that a NaN is refused here along with zero and negatives.
    if (!(value > 0)) return Refused(Refusal::NotAboveZero, "must be above 0" + got);
    // No unit of pressure makes an atmosphere of such a number; kept from the conversion, whose overflow is a
    // run-time error it logs.
    constexpr double kNoAtmosphere = 1e30;
    if (value > kNoAtmosphere)
        return Refused(Refusal::OutOfRange, "'" + std::string(t) + "' is not an atmosphere: " + range);
    // A gauge unit's number on its absolute scale: measured from no atmosphere.
    const Result r = Convert(value, *unit, *pa, {.exact = true, .atmospherePa = 0});
    // The range is checked in Pa whatever the unit: "14.7 kPa" gives 14700 Pa, which is below
    // 20e3, so it is refused with its kPa value shown.
    if (r.value < kLowestAtmospherePa || r.value > kHighestAtmospherePa)
        return Refused(Refusal::OutOfRange, "'" + std::string(t) + "' is " + KiloPascals(r.value) +
                                                ", not an atmosphere: " + range +
                                                (a.bare ? "; give its unit, such as \"14.7 psia\"" : ""));
    a.pascals = r.value;
    // inBare is the number as typed when bare; otherwise it is the Pa value converted back into
    // the bare unit, again with a zero atmosphere so that a gauge bare unit gets its
    // absolute-scale number.
    if (bare) a.inBare = a.bare ? value : Convert(r.value, *pa, *bare, {.exact = true, .atmospherePa = 0}).value;
    return a;
}

// Keeps only the pressure units Added returns that are marked gauge, in the order Added gives
// them.
std::vector<std::string> GaugeNames() {
    std::vector<std::string> names;
    for (const Unit* u : Added(Quantity::Pressure))
        if (u->gauge) names.push_back(u->name());
    return names;
}

}  // namespace Vocabulary
