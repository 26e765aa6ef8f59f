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
extern const std::array<int, 6> kR5J0, kR5I, kR5J;
extern const std::array<double, 6> kR5n0, kR5n;
// Backward equations T(p,h) and T(p,s) of regions 1, 2a, 2b and 2c: exponents I and J, coefficients n.
extern const std::array<double, 20> kB1phI, kB1phJ, kB1phn, kB1psI, kB1psJ, kB1psn;
extern const std::array<double, 34> kB2aphI, kB2aphJ, kB2aphn;
extern const std::array<double, 38> kB2bphI, kB2bphJ, kB2bphn;
extern const std::array<double, 23> kB2cphI, kB2cphJ, kB2cphn;
extern const std::array<double, 46> kB2apsI, kB2apsJ, kB2apsn;
extern const std::array<double, 44> kB2bpsI, kB2bpsJ, kB2bpsn;
extern const std::array<double, 30> kB2cpsI, kB2cpsJ, kB2cpsn;
// The supplementary release's backward equations of region 3: T and v from (p, h) and from (p, s), 3a and 3b.
extern const std::array<double, 31> kB3aTphI, kB3aTphJ, kB3aTphn;
extern const std::array<double, 33> kB3bTphI, kB3bTphJ, kB3bTphn;
extern const std::array<double, 32> kB3avphI, kB3avphJ, kB3avphn;
extern const std::array<double, 30> kB3bvphI, kB3bvphJ, kB3bvphn;
extern const std::array<double, 33> kB3aTpsI, kB3aTpsJ, kB3aTpsn;
extern const std::array<double, 28> kB3bTpsI, kB3bTpsJ, kB3bTpsn;
extern const std::array<double, 28> kB3avpsI, kB3avpsJ, kB3avpsn;
extern const std::array<double, 31> kB3bvpsI, kB3bvpsJ, kB3bvpsn;
// The supplementary releases' p(h,s): regions 1, 2a, 2b, 2c, 3a and 3b.
extern const std::array<double, 19> kB1hsI, kB1hsJ, kB1hsn;
extern const std::array<double, 29> kB2ahsI, kB2ahsJ, kB2ahsn;
extern const std::array<double, 33> kB2bhsI, kB2bhsJ, kB2bhsn;
extern const std::array<double, 31> kB2chsI, kB2chsJ, kB2chsn;
extern const std::array<double, 33> kB3ahsI, kB3ahsJ, kB3ahsn;
extern const std::array<double, 35> kB3bhsI, kB3bhsJ, kB3bhsn;
}  // namespace IF97::Tables
