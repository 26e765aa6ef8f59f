#pragma once
// One pair of units converted over many values: the pair's work done once, then each value the double Convert gives
// for it. The Python package converts whole arrays this way.
#include <cstddef>
#include <optional>

#include "engine/units/Quantity.h"
#include "engine/units/UConCalcs.h"
#include "engine/units/Vocabulary.h"

namespace Vocabulary {

// By the tables, as the Units page multiplies: the catalogue's factor between two catalogue units.
struct TableScale {
    double factor = 1;

    // The pair's scale, for a pair that Convert converts by the table (both units the catalogue's, not temperatures);
    // none otherwise, or when the table trapped an error finding the factor.
    static std::optional<TableScale> For(const Unit& from, const Unit& to) {
        const std::int16_t a = from.catalogueUnit, b = to.catalogueUnit;
        if (from.quantity != to.quantity || from.quantity == Quantity::Temp || a < 0 || b < 0)
            return std::nullopt;
        const double factor = UConCalcs::UnitsConvFac(Index(from.quantity), a, b);
        if (!(factor > 0)) return std::nullopt;  // the table's empty result: the error is in the log
        return TableScale{factor};
    }

    double operator()(double v) const { return v * factor; }

    // The n values of `in` into `out`, in loops the compiler vectorises. False when a result is not finite (a value
    // that is not a number, or a result out of range): Convert would not give it, so the caller looks at those.
    bool Apply(const double* in, double* out, std::size_t n) const {
        const double f = factor;  // a local: `out` cannot change it
        double poisoned = 0;      // NaN once any result is infinite or NaN (x * 0), without a branch in the loop
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = in[i] * f;
            poisoned += out[i] * 0;
        }
        return poisoned == 0;
    }
};

// By definitions, for units that are not gauge pressures: Convert's exact arithmetic, in extended precision. No
// check of what the value can be (below absolute zero): the caller's range decides.
struct ExactScale {
    const Unit* from = nullptr;
    const Unit* to = nullptr;

    double operator()(double v) const {
        // A unit to itself without a zero of its own gives the value back: times and by its factor in extended
        // precision are within 2^-63 of it, far inside half a double's step. Two divisions fewer for each value.
        if (from == to && from->offset == 0) return v;
        const long double x = v * from->si + from->offset;
        return static_cast<double>((x - to->offset) / to->si);
    }
};

}  // namespace Vocabulary
