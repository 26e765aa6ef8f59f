#pragma once
// x to the power y, the same double on every platform the engine is built for. Every power in the engine goes
// through here (the calculator, the steam correlations, IF97, the unit factors), so an answer never depends on
// whose C library computed it.
namespace zel {

// A whole-number exponent is worked in double-double arithmetic (106 bits) by repeated squaring and rounded once:
// the correctly rounded power, which is what GNU libc's pow returns; some C libraries (MinGW-w64's among them)
// multiply in plain doubles and drift (1.0000001^2000000 by 1.4e-11). Other exponents, zeros, infinities and NaN
// go to std::pow.
double Power(double x, double y);

// Long double factors (unit expressions, powers of ten): a whole exponent up to 64 in magnitude by repeated
// multiplication, exact while the product fits the 64-bit significand; other exponents go to std::pow.
long double Power(long double x, long double y);

}  // namespace zel
