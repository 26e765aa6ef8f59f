#pragma once
// The units a state of IAPWS-IF97 is shown in: SI unless asked otherwise, or one of the Steam page's three unit systems
// carried over to every quantity the standard gives, by the unit vocabulary's names.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/if97/If97States.h"
#include "engine/units/Quantity.h"
#include "engine/units/Vocabulary.h"

namespace Steam {

// The quantities of a state shown with a unit, in the order zel if97 prints them.
enum class StateQuantity { T, p, h, s, u, v, rho, cp, cv, w, mu, k };
inline constexpr std::array<StateQuantity, 12> kStateQuantities{
    StateQuantity::T,   StateQuantity::p,  StateQuantity::h,  StateQuantity::s, StateQuantity::u,  StateQuantity::v,
    StateQuantity::rho, StateQuantity::cp, StateQuantity::cv, StateQuantity::w, StateQuantity::mu, StateQuantity::k};
// "T", "p", "rho", "mu" ...: a row's key, and the name in its unit option (--rho-unit).
const char* QuantityKey(StateQuantity q);

// The vocabulary's quantity of each. Specific volume has none of its own: its units are the reciprocals of the
// density units (ft3/lb is one over lb/ft3), named by ReciprocalName.
Vocabulary::Quantity QuantityOf(StateQuantity q);
constexpr bool IsReciprocal(StateQuantity q) { return q == StateQuantity::v; }
// "lb/ft3" for "ft3/lb": a name with one "/" turned over; "" for any other.
std::string ReciprocalName(std::string_view name);

// The quantity whose unit another takes unless it is asked for itself: u h's, cp and cv s's.
std::optional<StateQuantity> Follows(StateQuantity q);

// The page's unit systems, in the order of its list (kUnitSystems).
enum class UnitSystem { English, Si, Metric };

// The unit of a quantity: in SI (MPa, K, kJ/kg, kJ/kg-K, m3/kg, kg/m3, m/s, Pa.s, W/m-K) without a system; in a system,
// the page's units for what the page shows (its conductivity in SI, kJ/h-m-K, as W/m-K), its input units for p and T
// (psia and F; kPa and C; kg/cm2 and C), and the same family for the rest (ft3/lb and ft/s in English).
const char* UnitOf(StateQuantity q, std::optional<UnitSystem> system = std::nullopt);

// The names asked for the quantities, in the order of kStateQuantities; "" where none is asked.
using AskedUnits = std::array<std::string, kStateQuantities.size()>;
// The unit a quantity is shown in: the one asked for it, else the one asked for the quantity it follows (u h's), else
// its system's (SI without one).
std::string ShownUnitName(StateQuantity q, const AskedUnits& asked, std::optional<UnitSystem> system = std::nullopt);

// The state's value of a quantity, in SI (NaN where a mixture has none).
double ValueOf(const IF97::Point& point, StateQuantity q);

// A unit a quantity is shown or typed in, by any name of the vocabulary (specific volume by the density unit it is
// the reciprocal of), converted by the definitions, as zel if97 converts.
struct StateUnit {
    const Vocabulary::Unit* unit = nullptr;
    const Vocabulary::Unit* si = nullptr;
    bool reciprocal = false;
    std::string name;   // as asked, trimmed
    std::string error;  // not empty: the name is no unit of the quantity, and why (with a suggestion)
    Vocabulary::Options options{.exact = true};  // a gauge pressure's atmosphere
    explicit operator bool() const { return error.empty(); }
    double FromSi(double v) const;
    // The value in SI; NaN and `why` where the unit cannot have it (below absolute zero, below vacuum).
    double ToSi(double v, std::string& why) const;
};
StateUnit FindStateUnit(StateQuantity q, const std::string& name);

}  // namespace Steam
