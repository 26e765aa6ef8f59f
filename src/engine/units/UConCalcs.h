#pragma once
// The unit catalogue: seventeen properties, their units and name aliases, the factor tables and the
// temperature functions. Indices are 16-bit; -1 means "no such unit".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/MaybeNumber.h"

namespace UConCalcs {

inline constexpr std::int16_t kPropertyCount = 17;
inline constexpr std::int16_t kTemperature = 6;

// X(key, property index) for every property, in catalogue order.
#define ZEL_UNIT_PROPERTIES(X)                                                                                        \
    X(Length, 0)                                                                                                      \
    X(Area, 1) X(Volume, 2) X(Mass, 3) X(Density, 4) X(Pressure, 5) X(Temp, 6) X(FlowRate, 7) X(KinVisc, 8)           \
        X(AbsVisc, 9) X(Energy, 10) X(Power, 11) X(SpEnergy, 12) X(SpEnergyPerDeg, 13) X(HeatFlux, 14) X(HTCoeff, 15) \
            X(ThCond, 16)

// The same list without Temperature, which converts by functions instead of a table.
#define ZEL_FACTOR_PROPERTIES(X)                                                                               \
    X(Length, 0)                                                                                               \
    X(Area, 1) X(Volume, 2) X(Mass, 3) X(Density, 4) X(Pressure, 5) X(FlowRate, 7) X(KinVisc, 8) X(AbsVisc, 9) \
        X(Energy, 10) X(Power, 11) X(SpEnergy, 12) X(SpEnergyPerDeg, 13) X(HeatFlux, 14) X(HTCoeff, 15) X(ThCond, 16)

std::string GetPropertyName(std::int16_t index);
// The key that names a property's procedures ("Length", "Temp", "ThCond"); empty for an unknown index.
std::string PropertyKey(std::int16_t index);

// Generic forms; the named procedures below are these with the property fixed.
std::int16_t UnitCount(std::int16_t property);
std::string UnitsName(std::int16_t property, std::int16_t index);
std::int16_t UnitsIndex(std::int16_t property, std::string_view name);
double UnitsConvFac(std::int16_t property, std::int16_t from, std::int16_t to);
// Every name the lookup accepts for one unit: the display name first, then the aliases.
const std::vector<std::string>& AcceptedNames(std::int16_t property, std::int16_t index);

#define ZEL_DECLARE_NAMED(Key, P)                                                      \
    inline std::string Get##Key##UnitsName(std::int16_t i) { return UnitsName(P, i); } \
    inline std::int16_t Get##Key##UnitsIndex(std::string_view n) { return UnitsIndex(P, n); }
ZEL_UNIT_PROPERTIES(ZEL_DECLARE_NAMED)
#undef ZEL_DECLARE_NAMED

#define ZEL_DECLARE_FACTOR(Key, P) \
    inline double Get##Key##UnitsConvFac(std::int16_t f, std::int16_t t) { return UnitsConvFac(P, f, t); }
ZEL_FACTOR_PROPERTIES(ZEL_DECLARE_FACTOR)
#undef ZEL_DECLARE_FACTOR

// Temperature v on scale `scale` (0 F, 1 C, 2 R, 3 K) written on the function's own scale and rounded
// (two decimals, degC four). Empty for an unknown scale or a failed computation.
// ConvertTemp picks the function of the target scale `to`; empty when `to` is not a scale.
zel::MaybeNumber degF(double v, std::int16_t scale);
zel::MaybeNumber degC(double v, std::int16_t scale);
zel::MaybeNumber degR(double v, std::int16_t scale);
zel::MaybeNumber degK(double v, std::int16_t scale);
zel::MaybeNumber ConvertTemp(double v, std::int16_t from, std::int16_t to);

}  // namespace UConCalcs
