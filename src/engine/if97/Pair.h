#pragma once
// The pairs of inputs a state is found from, named once for every face (zel if97, the Python package, the fuzz
// target): which two inputs each is, how it is written, and the one dispatch to its search.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/if97/If97States.h"

namespace IF97 {

// The inputs, in the order zel if97 reads the values given as "-" from a line.
enum class Input { p, T, h, s, x };
inline constexpr std::array<Input, 5> kInputs{Input::p, Input::T, Input::h, Input::s, Input::x};
const char* InputName(Input input);  // "p", "T", "h", "s", "x"

enum class Pair { pT, ph, ps, hs, px, Tx };
inline constexpr std::array<Pair, 6> kPairs{Pair::pT, Pair::ph, Pair::ps, Pair::hs, Pair::px, Pair::Tx};

// The pair's two inputs, in the order of Input, which is the order of FromPair's values.
std::array<Input, 2> InputsOf(Pair pair);
// The pair of two inputs given in the order of Input, or none: (p, T) is a pair; (T, p) and (T, h) are not.
std::optional<Pair> PairOf(Input first, Input second);
// The pair named by its inputs' names written together, as "pT" or "Tx"; none for any other text.
std::optional<Pair> PairNamed(std::string_view name);
// Every pair in words: "(p, T), (p, h), (p, s), (h, s), (p, x) or (T, x)", or "... and (T, x)".
std::string PairsText(std::string_view last = "or");

// The state from a pair's two values, in the order of its inputs.
Point FromPair(Pair pair, double first, double second);

}  // namespace IF97
