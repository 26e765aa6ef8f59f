#pragma once
// What a unit measures: the catalogue's seventeen properties, with the indices the Units page and its procedures
// give them, then the three quantities the catalogue lacks.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/units/UConCalcs.h"

namespace Vocabulary {

// clang-format off
enum class Quantity : std::int16_t {
#define ZEL_QUANTITY(Key, P) Key = P,
    ZEL_UNIT_PROPERTIES(ZEL_QUANTITY)
#undef ZEL_QUANTITY
    MassFlow,
    Velocity,
    GasFlow,
};
// clang-format on

// The property index of the catalogue's procedures (UConCalcs), and one after them for the added quantities.
constexpr std::int16_t Index(Quantity q) { return static_cast<std::int16_t>(q); }
inline constexpr std::int16_t kQuantityCount = Index(Quantity::GasFlow) + 1;
static_assert(Index(Quantity::MassFlow) == UConCalcs::kPropertyCount &&
              Index(Quantity::Temp) == UConCalcs::kTemperature);

// The quantity of a property index; none for an index outside them (-1: no property chosen).
constexpr std::optional<Quantity> QuantityAt(std::int16_t index) {
    if (index < 0 || index >= kQuantityCount) return std::nullopt;
    return static_cast<Quantity>(index);
}
// A catalogue property, with its factor table and the Units page's own units; not an added quantity.
constexpr bool InCatalogue(Quantity q) { return Index(q) < UConCalcs::kPropertyCount; }

// Every quantity in order: the catalogue's properties, then the added ones.
inline constexpr std::array<Quantity, kQuantityCount> kQuantities = [] {
    std::array<Quantity, kQuantityCount> all{};
    for (std::int16_t i = 0; i < kQuantityCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<Quantity>(i);
    return all;
}();

std::string QuantityName(Quantity quantity);  // the catalogue's names, then "Mass Flow", "Velocity" ...
std::optional<Quantity> QuantityNamed(std::string_view name);  // letter case ignored
// The quantity's SI unit as zel writes it ("Pa", "W/m2-K"); a temperature's is "K".
std::string SiUnitName(Quantity quantity);
// What a quantity's units assume, for listings and help ("" for most).
std::string QuantityNote(Quantity quantity);
// A quantity by name (letter case ignored), or none and the message naming every quantity.
std::optional<Quantity> RequireQuantity(const std::string& name, std::string& error);

}  // namespace Vocabulary
