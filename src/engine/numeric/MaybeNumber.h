#pragma once
// A number or empty: the result of functions that may have nothing to say (a failed temperature
// conversion, a steam property outside its range). Empty reads as 0 where a number is needed.
#include <optional>

namespace zel {

class MaybeNumber {
public:
    MaybeNumber() = default;
    MaybeNumber(double v) : v_(v) {}  // NOLINT: a plain number converts implicitly, as results are built
    bool empty() const { return !v_.has_value(); }
    double num() const { return v_.value_or(0.0); }
    bool operator==(const MaybeNumber&) const = default;

private:
    std::optional<double> v_;
};

}  // namespace zel
