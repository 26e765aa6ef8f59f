#pragma once
// What the names of a conversion choose, asked the same way by every face (zel convert, the Python package): the
// quantity, the two units, and whether an atmosphere may be given with them. A face words the refused input its own
// way (zel: the sentence alone; Python: its argument, from_unit).
#include <optional>
#include <string>
#include <string_view>

#include "engine/pages/Refusal.h"
#include "engine/units/Quantity.h"
#include "engine/units/Vocabulary.h"

namespace Vocabulary {

// The quantity: the property named, or the first unit's. When the first name is no unit, the second unit's, only so
// that the first name's refusal can suggest one of that quantity's units: the guess is then not `known`.
struct QuantityGuess {
    std::optional<Quantity> quantity;  // none: no property named and neither name is a unit
    bool known = true;
    std::string error;  // the property named is none: why, naming every quantity
};
QuantityGuess GuessQuantity(const std::optional<std::string>& property, std::string_view from, std::string_view to);

// Both units by the guess, the property checked first and then `from` before `to`; or the first input refused
// (Field::Property, FromUnit or ToUnit) with its lookup: the error, and the quantity whose listing would help.
struct UnitPair {
    const Unit* from = nullptr;
    const Unit* to = nullptr;
    zel::Field refused = zel::Field::None;
    Lookup lookup;
    explicit operator bool() const { return refused == zel::Field::None; }
    // The unit an atmosphere is read for (a bare number is in its absolute unit): `from` when it is a gauge
    // pressure, else `to` when it is; none otherwise.
    const Unit* Gauge() const { return from && from->gauge ? from : to && to->gauge ? to : nullptr; }
};
UnitPair RequirePair(const std::optional<std::string>& property, const std::string& from, const std::string& to);

// An atmosphere goes only with a gauge pressure: the refusal naming every gauge unit when neither unit is one.
zel::Refusal AtmRefusal(const Unit& from, const Unit& to);

}  // namespace Vocabulary
