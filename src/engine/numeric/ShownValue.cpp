#include "engine/numeric/ShownValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zel {

double ShownValueByText(double value) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
    double shown = value;
    std::from_chars(buf, end, shown);
    return shown;
}

namespace {
#ifdef __SIZEOF_INT128__
constexpr std::array<double, 23> kPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Of this file alone, so that the loop below has it inline: a call per value through the shared module's table of
// functions costs a tenth more.
double ShownFast(double value) {
    if (value == 0) return 0.0;
    if (!std::isfinite(value)) return value;
    int exp2 = 0;
    const double m = std::frexp(std::fabs(value), &exp2);  // |value| = m 2^exp2, m in [0.5, 1)
    // The decimal exponent, from the binary one (log10(2) = 0.30103): right, or one short.
    const int e = static_cast<int>(std::floor((exp2 - 1) * 0.30102999566398120));
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    const int shift = 53 - exp2;  // |value| = mantissa / 2^shift
    if (shift <= 0 || shift >= 120) return ShownValueByText(value);
    __extension__ typedef unsigned __int128 u128;  // exact 128-bit products
    constexpr std::uint64_t k15 = 1000000000000000ULL, k14 = 100000000000000ULL;
    int k = 14 - e;  // |value| 10^k has fifteen digits before the point, or sixteen where e is one short
    u128 scaled = 0, digits = 0;
    for (int attempt = 0; attempt < 2; ++attempt, --k) {
        if (k < 1 || k > 22) return ShownValueByText(value);
        scaled = static_cast<u128>(mantissa) * static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(k)]);
        digits = scaled >> shift;
        if (digits < k15) break;
    }
    if (digits >= k15 || digits < k14) return ShownValueByText(value);
    const u128 rest = scaled & ((u128(1) << shift) - 1), half = u128(1) << (shift - 1);
    if (rest > half || (rest == half && (digits & 1))) ++digits;  // to nearest, ties to even, as the text rounds
    const double shown = static_cast<double>(static_cast<std::uint64_t>(digits)) / kPow10[static_cast<std::size_t>(k)];
    return std::copysign(shown, value);
}
#else
double ShownFast(double value) { return value == 0 ? 0.0 : ShownValueByText(value); }
#endif
}  // namespace

double ShownValue(double value) { return ShownFast(value); }

void ShowValues(double* values, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) values[i] = ShownFast(values[i]);
}

}  // namespace zel
