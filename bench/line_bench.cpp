// A whole line: 350 ft of 2 in schedule 40 with ten fittings, for a liquid and for a gas.
#include <benchmark/benchmark.h>

#include "engine/line/WholeLine.h"

namespace {
// Builds the same ten fitting uses for both lines by parsing each name with Line::ParseFitting,
// outside the timed loops, so only the line calculation is measured.
std::vector<Line::FittingUse> TenFittings() {
    std::vector<Line::FittingUse> uses;
    for (const char* f : {"90 elbow", "90 elbow long radius threaded", "45 elbow long radius", "tee run flanged",
                          "tee branch flanged", "gate valve", "globe valve", "swing check valve", "ball valve", "exit"})
        uses.push_back(*Line::ParseFitting(f).use);
    return uses;
}
}  // namespace

// Every input is set once before the loop, with the inside diameter taken from the pipe table for
// 2 in schedule 40; each iteration runs Line::Liquid and keeps totalPsi so the call is not
// optimised away.
static void BM_LiquidLineTenFittings(benchmark::State& state) {
    Line::LiquidLine line;
    line.flowLbPerHr = 50000;
    line.densityLbPerFt3 = 62.3;
    line.viscosityCp = 1;
    line.insideInches = Line::FindPipe("2", "40").pipe->insideInches();
    line.nominalInches = 2;
    line.roughnessFt = 0.00015;
    line.lengthFt = 350;
    line.riseFt = 20;
    line.fittings = TenFittings();
    for (auto _ : state) benchmark::DoNotOptimize(Line::Liquid(line).totalPsi);
}
BENCHMARK(BM_LiquidLineTenFittings);

// The gas line gets no density, only flow, viscosity, inlet pressure, temperature and molecular
// weight; each iteration runs Line::Gas over 10000 ft of 4 in schedule 40 and keeps outletPsia.
static void BM_GasLineTenFittings(benchmark::State& state) {
    Line::GasLine line;
    line.flowLbPerHr = 5000;
    line.viscosityCp = 0.018;
    line.insideInches = Line::FindPipe("4", "40").pipe->insideInches();
    line.nominalInches = 4;
    line.roughnessFt = 0.00015;
    line.lengthFt = 10000;
    line.inletPsia = 114.696;
    line.temperatureR = 519.67;
    line.molecularWeight = 28.96;
    line.fittings = TenFittings();
    for (auto _ : state) benchmark::DoNotOptimize(Line::Gas(line).outletPsia);
}
BENCHMARK(BM_GasLineTenFittings);
