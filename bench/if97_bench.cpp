// IAPWS-IF97: one (p, T) property set with viscosity and conductivity, per region, as --reference computes it.
#include <benchmark/benchmark.h>

#include "engine/if97/If97.h"

static void BM_If97StateWithTransport(benchmark::State& state) {
    // A liquid (region 1), a vapour (region 2) and a near-critical state (region 3), in turn.
    constexpr double states[3][2] = {{3, 300}, {1, 600}, {25, 650}};
    const auto& s = states[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(IF97::WithTransport(IF97::AtPT(s[0], s[1])));
}
BENCHMARK(BM_If97StateWithTransport)->Arg(0)->Arg(1)->Arg(2);
