// The pairs of inputs every face takes: each name and each pair of inputs gives its pair and no other, and the one
// dispatch reaches each pair's own search.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/if97/If97States.h"
#include "engine/if97/Pair.h"

using namespace IF97;

TEST(If97Pair, NamesAndInputsGiveTheirPairOnly) {
    struct Row {
        const char* name;
        Pair pair;
        Input first, second;
    };
    const Row rows[] = {
        {"pT", Pair::pT, Input::p, Input::T}, {"ph", Pair::ph, Input::p, Input::h},
        {"ps", Pair::ps, Input::p, Input::s}, {"hs", Pair::hs, Input::h, Input::s},
        {"px", Pair::px, Input::p, Input::x}, {"Tx", Pair::Tx, Input::T, Input::x},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PairNamed(r.name), r.pair) << r.name;
        EXPECT_EQ(PairOf(r.first, r.second), r.pair) << r.name;
        EXPECT_EQ(InputsOf(r.pair), (std::array{r.first, r.second})) << r.name;
        // The other way round is no pair: the values' order is the inputs' order.
        EXPECT_EQ(PairOf(r.second, r.first), std::nullopt) << r.name;
        EXPECT_EQ(PairNamed(std::string(1, r.name[1]) + r.name[0]), std::nullopt) << r.name;
    }
    for (const char* name : {"",    "p",      "T",  "pTh", "PT", "pt", "Ph", "HS", "TX", " pT", "pT ",
                             "p,T", "(p, T)", "Tp", "hp",  "sh", "xp", "pp", "xx", "Th", "hx"})
        EXPECT_EQ(PairNamed(name), std::nullopt) << '"' << name << '"';
    for (Input a : kInputs) {
        EXPECT_EQ(PairOf(a, a), std::nullopt) << InputName(a);
        for (Input b : kInputs)
            if (PairOf(a, b)) {
                EXPECT_EQ(PairNamed(std::string(InputName(a)) + InputName(b)), PairOf(a, b));
            }
    }
    EXPECT_EQ(PairOf(Input::T, Input::h), std::nullopt);
    EXPECT_EQ(PairOf(Input::s, Input::x), std::nullopt);
    EXPECT_EQ(PairsText(), "(p, T), (p, h), (p, s), (h, s), (p, x) or (T, x)");
}

TEST(If97Pair, EachPairReachesItsOwnSearch) {
    // One state of every pair, and one outside each pair's range: the dispatch gives the very state (or refusal) of
    // the pair's own function, and a state found gives back both values.
    struct Row {
        Pair pair;
        double a, b;
        Point (*own)(double, double);
    };
    const Row rows[] = {
        {Pair::pT, 10, 700, FromPT},  {Pair::ph, 10, 3000, FromPH}, {Pair::ps, 1, 7, FromPS},
        {Pair::hs, 3000, 7, FromHS},  {Pair::px, 1, 0.25, FromPX},  {Pair::Tx, 400, 0.75, FromTX},
        {Pair::pT, 150, 500, FromPT}, {Pair::ph, 1, 10000, FromPH}, {Pair::ps, 10, 20, FromPS},
        {Pair::hs, 100, 9, FromHS},   {Pair::px, 30, 0.5, FromPX},  {Pair::Tx, 700, 0.5, FromTX},
    };
    for (const Row& r : rows) {
        const Point got = FromPair(r.pair, r.a, r.b), want = r.own(r.a, r.b);
        const auto [first, second] = InputsOf(r.pair);
        const std::string at =
            std::string(InputName(first)) + InputName(second) + " " + std::to_string(r.a) + ", " + std::to_string(r.b);
        EXPECT_EQ(got.error, want.error) << at;
        EXPECT_EQ(got.state.region, want.state.region) << at;
        EXPECT_EQ(got.state.T, want.state.T) << at;
        EXPECT_EQ(got.state.p, want.state.p) << at;
        EXPECT_EQ(got.state.h, want.state.h) << at;
        if (!got.ok()) continue;
        auto value = [&](Input input) -> double {
            switch (input) {
                case Input::p: return got.state.p;
                case Input::T: return got.state.T;
                case Input::h: return got.state.h;
                case Input::s: return got.state.s;
                case Input::x: return got.x;
            }
            return NAN;
        };
        EXPECT_NEAR(value(first), r.a, 1e-9 * std::fabs(r.a)) << at;
        EXPECT_NEAR(value(second), r.b, 1e-9 * std::fabs(r.b)) << at;
    }
}
