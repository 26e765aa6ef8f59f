#pragma once
// The units a state's quantities are shown in: SI unless asked otherwise, or one of the Steam page's three unit
// systems carried over to every quantity the standard gives, by the unit vocabulary's names.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/units/Quantity.h"

namespace IF97 {

// The quantities shown with a unit, in the order zel if97 prints them.
enum class Shown { T, p, h, s, u, v, rho, cp, cv, w, mu, k };
inline constexpr std::array<Shown, 12> kShown{Shown::T,   Shown::p,  Shown::h,  Shown::s, Shown::u,  Shown::v,
                                              Shown::rho, Shown::cp, Shown::cv, Shown::w, Shown::mu, Shown::k};
// "T", "p", "rho", "mu" ...: a row's key, and the name in its unit option (--rho-unit).
const char* ShownKey(Shown q);

// The vocabulary's quantity of each. Specific volume has none of its own: its units are the reciprocals of the
// density units (ft3/lb is one over lb/ft3), named by ReciprocalName.
Vocabulary::Quantity QuantityOf(Shown q);
constexpr bool IsReciprocal(Shown q) { return q == Shown::v; }
// "lb/ft3" for "ft3/lb": a name with one "/" turned over; "" for any other.
std::string ReciprocalName(std::string_view name);

// The quantity whose unit another takes unless it is asked for itself: u h's, cp and cv s's.
std::optional<Shown> Follows(Shown q);

// The Steam page's unit systems, in the order of its list (Steam::kUnitSystems).
enum class System { English, Si, Metric };

// The unit of a quantity: in SI (MPa, K, kJ/kg, kJ/kg-K, m3/kg, kg/m3, m/s, Pa.s, W/m-K) without a system; in a system,
// the page's units for what the page shows (its conductivity in SI, kJ/h-m-K, as W/m-K), its input units for p and T
// (psia and F; kPa and C; kg/cm2 and C), and the same family for the rest (ft3/lb and ft/s in English).
const char* UnitOf(Shown q, std::optional<System> system = std::nullopt);

}  // namespace IF97
