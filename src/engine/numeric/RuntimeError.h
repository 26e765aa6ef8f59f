#pragma once
// Run-time errors of the engine: one exception type with a 16-bit error number, thrown only by the
// checked helpers below and caught by Guard (Guard.h), which logs it and returns the empty result.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/numeric/Power.h"

namespace zel {

// The classic run-time error numbers, so that log lines stay meaningful.
namespace Err {
inline constexpr std::int16_t InvalidCall = 5;  // invalid procedure call or argument
inline constexpr std::int16_t Overflow = 6;
inline constexpr std::int16_t OutOfMemory = 7;
inline constexpr std::int16_t SubscriptRange = 9;
inline constexpr std::int16_t DivisionByZero = 11;
inline constexpr std::int16_t TypeMismatch = 13;
inline constexpr std::int16_t DiskFull = 61;
inline constexpr std::int16_t FileAccess = 75;  // path/file access error
inline constexpr std::int16_t PathNotFound = 76;
}  // namespace Err

// Thrown by a page's host to end the whole event from inside a handler (the command line turns a page's
// message into an error this way). The traps let it pass: it is not a failure of the procedure.
struct HostInterrupt {
    virtual ~HostInterrupt() = default;
};

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(std::int16_t number)
        : std::runtime_error("run-time error " + std::to_string(number)), number_(number) {}
    std::int16_t number() const noexcept { return number_; }

private:
    std::int16_t number_;
};

[[noreturn]] inline void Raise(std::int16_t number) { throw RuntimeError(number); }

// A result that left the double range is an overflow; an undefined one (NaN) an invalid call.
inline double Checked(double x) {
    if (std::isnan(x)) Raise(Err::InvalidCall);
    if (std::isinf(x)) Raise(Err::Overflow);
    return x;
}

inline double Add(double a, double b) { return Checked(a + b); }
inline double Sub(double a, double b) { return Checked(a - b); }
inline double Mul(double a, double b) { return Checked(a * b); }
inline double Div(double a, double b) {
    if (b == 0.0) Raise(a == 0.0 ? Err::Overflow : Err::DivisionByZero);  // 0/0 is an overflow, as of old
    return Checked(a / b);
}
inline double Pow(double a, double b) { return Checked(zel::Power(a, b)); }
inline double Sqrt(double a) {
    if (a < 0) Raise(Err::InvalidCall);
    return std::sqrt(a);
}
inline double Ln(double a) {
    if (!(a > 0)) Raise(Err::InvalidCall);
    return std::log(a);
}
inline double Exp(double a) { return Checked(std::exp(a)); }

// Index into a table of n entries, or error 9.
inline std::size_t CheckIndex(long index, std::size_t n) {
    if (index < 0 || static_cast<std::size_t>(index) >= n) Raise(Err::SubscriptRange);
    return static_cast<std::size_t>(index);
}

}  // namespace zel
