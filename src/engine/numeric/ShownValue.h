#pragma once
// The number a page shows for a result, as a double: its general text (fifteen significant digits) read back. This
// is what zel's JSON gives as a result's value and what the Python package returns, so that a script's numbers are
// the page's: 12 in is 0.999996 ft, not the product 0.9999960000000001.
#include <cstddef>

namespace zel {

// Exact, without a text: the fifteen digits found with integer arithmetic, then one correctly rounded division.
// 0 for -0 (the page shows "0"); infinities and NaN as they are.
double ShownValue(double value);
// The same through the text: the definition ShownValue is held to.
double ShownValueByText(double value);
// ShownValue of each of n values, in place: a loop of its own runs a tenth faster than a call inside another loop.
void ShowValues(double* values, std::size_t n);

}  // namespace zel
