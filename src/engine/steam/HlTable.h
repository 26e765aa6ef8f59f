#pragma once
#include <array>

namespace Steam {
// Saturated-liquid enthalpy, Btu/lb, for every whole degree from kHlFirstF to kHlFirstF + kHlTableSize - 1.
inline constexpr int kHlFirstF = 32;
inline constexpr int kHlTableSize = 674;
extern const std::array<double, kHlTableSize> HlTable;
}  // namespace Steam
