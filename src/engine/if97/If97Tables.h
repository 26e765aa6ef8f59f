#pragma once
// The coefficients of IAPWS-IF97 (generated: tools/gen_if97_tables.py).
#include <array>

namespace IF97::Tables {
extern const std::array<int, 34> kR1I, kR1J;
extern const std::array<double, 34> kR1n;
extern const std::array<int, 9> kR2J0;
extern const std::array<double, 9> kR2n0;
extern const std::array<int, 43> kR2I, kR2J;
extern const std::array<double, 43> kR2n;
extern const std::array<int, 39> kR3I, kR3J;  // terms 2 to 40; term 1 is n1 ln(delta)
extern const std::array<double, 39> kR3n;
extern const std::array<double, 10> kR4n;
extern const std::array<double, 3> kB23n;  // p(T) of the boundary between regions 2 and 3
}  // namespace IF97::Tables
