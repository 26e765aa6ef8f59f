// Steam: the saturation search and one whole Calculate of the superheated option.
#include <benchmark/benchmark.h>

#include "engine/pages/PageHost.h"
#include "engine/steam/Steam.h"
#include "engine/steam/SteamPageModel.h"

static void BM_SteamSatT(benchmark::State& state) {
    // The pressure grows by a factor of 1.7 each iteration (0.125, 0.2125, 0.36125, ...) and
    // restarts at 0.125 once past 3000, so the search is timed over a spread of pressures.
    double p = 0.125;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Steam::SteamSatT(p));
        p = p > 3000 ? 0.125 : p * 1.7;
    }
}
BENCHMARK(BM_SteamSatT);

static void BM_SteamCalculateSuperheated(benchmark::State& state) {
    zel::NullHost host;
    SteamPageModel page(host);
    page.Startup();
    // Option and both inputs are set before the loop; only cmdCalculate_Click is timed, with cell
    // 1 read each time.
    page.SelectOption(2);
    page.TypeIn(0, "650");
    page.TypeIn(1, "250");
    for (auto _ : state) {
        page.cmdCalculate_Click();
        benchmark::DoNotOptimize(page.cell(1));
    }
}
BENCHMARK(BM_SteamCalculateSuperheated);
