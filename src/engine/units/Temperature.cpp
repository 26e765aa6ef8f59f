// Temperature conversions: one function per target scale, each rounding its result.
#include <functional>

#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Definitions.h"
#include "engine/numeric/Guard.h"
#include "engine/units/UConCalcs.h"

namespace UConCalcs {
namespace {
using zel::Add;
using zel::Div;
using zel::Mul;
using zel::Sub;

// The scales by their definitions: degrees F (or R) in one kelvin, degrees R at 0 degF, kelvins at 0 degC.
constexpr double kPerKelvin = Definitions::kRankinePerKelvin;
constexpr double kZeroF = Definitions::kRankineAtZeroFahrenheit;
constexpr double kZeroC = Definitions::kKelvinAtZeroCelsius;

// Shared by the four scale functions: it runs the raw formula for source scale `scale`, rounds the
// result to `places` with ArithFns::dRound, and runs it all inside zel::Guard under logText.
zel::MaybeNumber Convert(const char* logText, std::int16_t scale, std::int16_t places,
                         const std::function<double(double, int)>& raw, double v) {
    // The scales are 0 F, 1 C, 2 R and 3 K; any other source scale gives an empty result before a
    // formula runs.
    if (scale < 0 || scale > 3) return {};  // no formula applies; nothing to log
    return zel::Guard(logText, [&] { return zel::MaybeNumber(ArithFns::dRound(raw(v, scale), places)); });
}
}  // namespace

zel::MaybeNumber degF(double v, std::int16_t scale) {
    return Convert(
        "UConCalcs :  degF", scale, 2,
        [](double x, int s) {
            switch (s) {
                // Celsius to Fahrenheit: 100 C times kPerKelvin (1.8) plus 32 gives 212.
                case 1: return Add(Mul(x, kPerKelvin), 32);
                case 2: return Sub(x, kZeroF);
                case 3: return Sub(Mul(x, kPerKelvin), kZeroF);
                // The default case is the function's own scale, so the value comes back unchanged
                // and is only rounded.
                default: return x;
            }
        },
        v);
}

zel::MaybeNumber degC(double v, std::int16_t scale) {
    return Convert(
        "UConCalcs : degC ", scale, 4,
        [](double x, int s) {
            switch (s) {
                // Fahrenheit to Celsius: (212 - 32) / 1.8 gives 100.
                case 0: return Div(Sub(x, 32), kPerKelvin);
                // Rankine goes through kelvin: divide by 1.8, then subtract the kelvins at 0 degC.
                case 2: return Sub(Div(x, kPerKelvin), kZeroC);
                case 3: return Sub(x, kZeroC);
                default: return x;
            }
        },
        v);
}

zel::MaybeNumber degR(double v, std::int16_t scale) {
    return Convert(
        "UConCalcs : degR ", scale, 2,
        [](double x, int s) {
            switch (s) {
                // Fahrenheit to Rankine adds the Rankine value of 0 degF.
                case 0: return Add(x, kZeroF);
                case 1: return Mul(Add(x, kZeroC), kPerKelvin);
                case 3: return Mul(x, kPerKelvin);
                default: return x;
            }
        },
        v);
}

zel::MaybeNumber degK(double v, std::int16_t scale) {
    return Convert(
        "UConCalcs : degK ", scale, 2,
        [](double x, int s) {
            switch (s) {
                // Fahrenheit to kelvin goes through Rankine: add kZeroF, then divide by 1.8.
                case 0: return Div(Add(x, kZeroF), kPerKelvin);
                case 1: return Add(x, kZeroC);
                case 2: return Div(x, kPerKelvin);
                default: return x;
            }
        },
        v);
}

// Dispatches by the target `to`; the source `from` passes on as `scale`, so an unknown source is
// caught inside Convert.
zel::MaybeNumber ConvertTemp(double v, std::int16_t from, std::int16_t to) {
    switch (to) {
        case 0: return degF(v, from);
        case 1: return degC(v, from);
        case 2: return degR(v, from);
        case 3: return degK(v, from);
        default: return {};
    }
}

}  // namespace UConCalcs
