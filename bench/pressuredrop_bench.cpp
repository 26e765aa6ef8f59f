// Pressure drop: the Colebrook iteration and one whole calculation pass of the page.
#include <benchmark/benchmark.h>

#include "engine/pages/PageHost.h"
#include "engine/pressuredrop/PressureDrop.h"
#include "engine/pressuredrop/PressureDropPageModel.h"

static void BM_FrictionFactor(benchmark::State& state) {
    // The Reynolds number is computed once outside the loop, so only the friction factor iteration
    // is timed.
    const double Re = PressureDrop::NRe(10000, 62.4, 1, 2);
    for (auto _ : state) benchmark::DoNotOptimize(PressureDrop::FrictionFactor(Re, 0.00015, 2));
}
BENCHMARK(BM_FrictionFactor);

static void BM_PressureDropPass(benchmark::State& state) {
    zel::NullHost host;
    PressureDropPageModel page(host);
    // The page is started and its four boxes typed before the loop; each iteration reruns the same
    // pass and keeps the friction factor label.
    page.Startup();
    using Box = PressureDropPageModel::Box;
    page.Type(Box::PipeId, "2");
    page.Type(Box::Flow, "10000");
    page.Type(Box::Density, "62.4");
    page.Type(Box::Viscosity, "1");
    for (auto _ : state) {
        page.cmdCalc_Click();
        benchmark::DoNotOptimize(page.lblFricFacVal());
    }
}
BENCHMARK(BM_PressureDropPass);
