// IAPWS-IF97: one (p, T) property set with viscosity and conductivity, per region, as --reference computes it.
#include <benchmark/benchmark.h>

#include "engine/if97/If97.h"
#include "engine/if97/If97States.h"

static void BM_If97StateWithTransport(benchmark::State& state) {
    // A liquid (region 1), a vapour (region 2) and a near-critical state (region 3), in turn.
    constexpr double states[3][2] = {{3, 300}, {1, 600}, {25, 650}};
    const auto& s = states[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(IF97::WithTransport(IF97::AtPT(s[0], s[1])));
}
BENCHMARK(BM_If97StateWithTransport)->Arg(0)->Arg(1)->Arg(2);

// States from (p, h) and from (p, s), the whole set with viscosity and conductivity: a liquid, a vapour, a wet
// state and a near-critical one (the same states bench/if97_vs_iapws.sh gives python3-iapws).
static constexpr double kPh[4][2] = {{3, 500}, {1, 3000}, {1, 2000}, {25, 2000}};
static constexpr double kPs[4][2] = {{3, 1.5}, {1, 7}, {1, 5}, {25, 4.3}};

static void BM_If97FromPH(benchmark::State& state) {
    const auto& s = kPh[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(IF97::FromPH(s[0], s[1]));
}
BENCHMARK(BM_If97FromPH)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

static void BM_If97FromPS(benchmark::State& state) {
    const auto& s = kPs[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(IF97::FromPS(s[0], s[1]));
}
BENCHMARK(BM_If97FromPS)->Arg(0)->Arg(1)->Arg(2)->Arg(3);
