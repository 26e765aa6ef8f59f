/*
 * Maps each pair of inputs to its two inputs, to its written name and to its search. InputsOf is
 * the one table of which inputs a pair has. PairOf, PairNamed and PairsText each scan kPairs and
 * read that table, so a new pair needs its case there and in FromPair.
 */
#include "engine/if97/Pair.h"

namespace IF97 {

const char* InputName(Input input) {
    switch (input) {
        case Input::p: return "p";
        case Input::T: return "T";
        case Input::h: return "h";
        case Input::s: return "s";
        case Input::x: return "x";
    }
    // Reached only for a value outside the enumerators, and gives an empty name.
    return "";
}

std::array<Input, 2> InputsOf(Pair pair) {
    switch (pair) {
        case Pair::pT: return {Input::p, Input::T};
        case Pair::ph: return {Input::p, Input::h};
        case Pair::ps: return {Input::p, Input::s};
        case Pair::hs: return {Input::h, Input::s};
        case Pair::px: return {Input::p, Input::x};
        case Pair::Tx: return {Input::T, Input::x};
    }
    return {};
}

std::optional<Pair> PairOf(Input first, Input second) {
    // The arrays compare element by element, so order matters: (T, p) never equals {p, T} and
    // gives none.
    for (Pair pair : kPairs)
        if (InputsOf(pair) == std::array{first, second}) return pair;
    return std::nullopt;
}

std::optional<Pair> PairNamed(std::string_view name) {
    for (Pair pair : kPairs) {
        const auto [first, second] = InputsOf(pair);
        // The name is the two input names joined, as "p" + "T" = "pT", and the match is exact, so
        // "PT" or "p T" gives none.
        if (name == std::string(InputName(first)) + InputName(second)) return pair;
    }
    return std::nullopt;
}

std::string PairsText(std::string_view last) {
    std::string text;
    for (Pair pair : kPairs) {
        const auto [first, second] = InputsOf(pair);
        // Appended piece by piece: GCC 12 at -O3 warns (falsely) on "literal" + std::string temporaries here.
        if (pair != kPairs.front()) {
            if (pair == kPairs.back())
                text.append(" ").append(last).append(" ");
            else
                text.append(", ");
        }
        text.append("(").append(InputName(first)).append(", ").append(InputName(second)).append(")");
    }
    return text;
}

Point FromPair(Pair pair, double first, double second) {
    switch (pair) {
        case Pair::pT: return FromPT(first, second);
        case Pair::ph: return FromPH(first, second);
        case Pair::ps: return FromPS(first, second);
        case Pair::hs: return FromHS(first, second);
        case Pair::px: return FromPX(first, second);
        case Pair::Tx: return FromTX(first, second);
    }
    return {};
}

}  // namespace IF97
