#include "engine/units/Quantity.h"

#include <vector>

#include "engine/numeric/NameText.h"

namespace Vocabulary {

std::string QuantityName(Quantity quantity) {
    switch (quantity) {
        case Quantity::MassFlow: return "Mass Flow";
        case Quantity::Velocity: return "Velocity";
        case Quantity::GasFlow: return "Standard Gas Flow";
        default: return UConCalcs::GetPropertyName(Index(quantity));
    }
}

std::optional<Quantity> QuantityNamed(std::string_view name) {
    for (Quantity q : kQuantities)
        if (zel::SameUpper(QuantityName(q), name)) return q;
    return std::nullopt;
}

std::string QuantityNote(Quantity quantity) {
    if (quantity == Quantity::GasFlow)
        return "Standard gas volumes as amounts of an ideal gas: Nm3 at 0 \u00b0C and 1 atm, Sm3 at 15 \u00b0C "
               "and 1 atm, scf (scfm, scfh, scfd, MMscfd) at 60 \u00b0F and 14.696 psia.";
    return "";
}

std::optional<Quantity> RequireQuantity(const std::string& name, std::string& error) {
    if (const auto q = QuantityNamed(name)) return q;
    std::vector<std::string> names;
    for (Quantity q : kQuantities) names.push_back(QuantityName(q));
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    error = "unknown property '" + name + "'" + zel::DidYouMean(zel::Nearest(names, name)) + "; accepted: " + all;
    return std::nullopt;
}

}  // namespace Vocabulary
