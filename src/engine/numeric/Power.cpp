#include "engine/numeric/Power.h"

#include <cmath>
#include <cstdint>

namespace zel {
namespace {

// A double-double: the unevaluated sum hi + lo, |lo| at most half an ulp of hi.
struct Dd {
    double hi, lo;
};

Dd QuickTwoSum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split and Dekker's exact product: no fused multiply-add is assumed, so every build computes the same.
void Split(double a, double& high, double& low) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    high = c - (c - a);
    low = a - high;
}

Dd TwoProduct(double a, double b) {
    const double p = a * b;
    double ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

Dd Multiply(Dd a, Dd b) {
    Dd p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return QuickTwoSum(p.hi, p.lo);
}

// 1/x as a double-double: the remainder of the rounded quotient is exact, and its share is the low part.
Dd Reciprocal(double x) {
    const double q = 1 / x;
    const Dd p = TwoProduct(q, x);
    return QuickTwoSum(q, ((1 - p.hi) - p.lo) / x);
}

// Keeps hi near 1 with the binary exponent apart, so no square of the chain overflows or underflows on the way.
void Normalize(Dd& a, long long& exponent) {
    int e = 0;
    a.hi = std::frexp(a.hi, &e);
    a.lo = std::ldexp(a.lo, -e);
    exponent += e;
}

// Above this the chain's error (some n 2^-104) could reach the rounding of a double.
constexpr std::uint64_t kMaxWhole = std::uint64_t{1} << 32;

}  // namespace

double Power(double x, double y) {
    const double whole = std::trunc(y);
    if (whole != y || std::fabs(y) > static_cast<double>(kMaxWhole) || y == 0 || !std::isfinite(x) || x == 0)
        return std::pow(x, y);
    std::uint64_t n = static_cast<std::uint64_t>(std::fabs(y));
    const bool negative = x < 0 && (n & 1) != 0;
    // |x| = m 2^e with m in [0.5, 1): a negative power takes 1/m, which neither overflows nor loses bits.
    int e = 0;
    const double m = std::frexp(std::fabs(x), &e);
    Dd base = y < 0 ? Reciprocal(m) : Dd{m, 0};
    long long baseExp = y < 0 ? -e : e, resultExp = 0;
    Normalize(base, baseExp);
    Dd result{1, 0};
    for (;;) {
        if (n & 1) {
            result = Multiply(result, base);
            resultExp += baseExp;
            Normalize(result, resultExp);
        }
        n >>= 1;
        if (n == 0) break;
        base = Multiply(base, base);
        baseExp *= 2;
        Normalize(base, baseExp);
    }
    // The one rounding: hi + lo to the nearest double, then scaled by a power of two (exact unless subnormal).
    const double mantissa = result.hi + result.lo;
    const double clamped = static_cast<double>(resultExp < -4000 ? -4000 : resultExp > 4000 ? 4000 : resultExp);
    const double value = std::ldexp(mantissa, static_cast<int>(clamped));
    return negative ? -value : value;
}

long double Power(long double x, long double y) {
    if (std::trunc(y) != y || std::fabs(y) > 64 || !std::isfinite(x) || x == 0) return std::pow(x, y);
    // A negative power is the one division of the positive one, rounded once more.
    const int n = static_cast<int>(y);
    long double result = 1, base = x;
    for (unsigned m = static_cast<unsigned>(n < 0 ? -n : n); m != 0; m >>= 1) {
        if (m & 1) result *= base;
        if (m > 1) base *= base;
    }
    return n < 0 ? 1 / result : result;
}

}  // namespace zel
