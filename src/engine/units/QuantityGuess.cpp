/*
 * Chooses a conversion's quantity from a property name or from the unit names, then resolves both
 * units against it and stops at the first input that fails. AtmRefusal says whether an atmosphere
 * may be given with a pair.
 */
#include "engine/units/QuantityGuess.h"

#include <tuple>
#include <utility>

#include "engine/units/Atmosphere.h"

namespace Vocabulary {

// Order of choice: the named property (with its error filled when it is unknown), else the from
// unit's quantity, else the to unit's with known set false; with none of these, quantity stays
// empty.
QuantityGuess GuessQuantity(const std::optional<std::string>& property, std::string_view from, std::string_view to) {
    QuantityGuess guess;
    if (property) {
        guess.quantity = RequireQuantity(*property, guess.error);
    } else if (const Unit* u = Find(from)) {
        guess.quantity = u->quantity;
    } else if (const Unit* other = Find(to)) {
        guess.quantity = other->quantity;
        guess.known = false;
    }
    return guess;
}

UnitPair RequirePair(const std::optional<std::string>& property, const std::string& from, const std::string& to) {
    UnitPair pair;
    const QuantityGuess guess = GuessQuantity(property, from, to);
    if (!guess.error.empty()) {
        pair.refused = zel::Field::Property;
        pair.lookup.error = guess.error;
        return pair;
    }
    // from is looked up before to, so a pair with both names wrong is refused on FromUnit. from
    // passes guess.known to Require; to always passes true.
    for (const auto& [field, name, unit, known] : {std::tuple{zel::Field::FromUnit, &from, &pair.from, guess.known},
                                                   {zel::Field::ToUnit, &to, &pair.to, true}}) {
        Lookup found = Require(*name, guess.quantity, known);
        if (!found.unit) {
            pair.refused = field;
            pair.lookup = std::move(found);
            // Both units are cleared so that a unit found earlier is not returned together with a
            // refusal.
            pair.from = pair.to = nullptr;
            return pair;
        }
        *unit = found.unit;
    }
    return pair;
}

zel::Refusal AtmRefusal(const Unit& from, const Unit& to) {
    // Empty when either unit is a gauge pressure; otherwise GaugeOnly on the Atm field, listing
    // every gauge unit's name.
    if (from.gauge || to.gauge) return {};
    return {.kind = zel::Refusal::Kind::GaugeOnly, .field = zel::Field::Atm, .accepted = GaugeNames()};
}

}  // namespace Vocabulary
