// The check of every hole of a board that the board verification runs on each board update:
// a 600 x 400 x 19 board with 200 holes (180 on a face, 20 in its edges).
#include "DrilledBoard.h"

#include "Tools/HoleUtils.h"

#include <benchmark/benchmark.h>

namespace {

void verifyHoles(benchmark::State& state)
{
    HeadlessEngine engine;
    const std::unique_ptr<CBoard> board = drilledBoard();
    std::string message;
    for (auto _ : state)
        benchmark::DoNotOptimize(HoleUtils::verifyHoles(*board, &message));
    state.counters["valid"] = message.empty() ? 1 : 0;
    state.SetLabel(message);
}

BENCHMARK(verifyHoles)->Unit(benchmark::kMillisecond);

} // namespace
