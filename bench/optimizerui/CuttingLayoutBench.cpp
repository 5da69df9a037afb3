// Drawing one sheet of 300 parts with two holes each, coordinate labels and holes on: loading
// it into the drawing (a page turn in the layout widget, goal under 100 ms) and rendering the
// drawing into the report's picture.

#include "LayoutFixture.h"

#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr double kSheetLength = 2800;
constexpr double kSheetWidth = 2070;

OptimizationResults crowdedSheet()
{
    std::vector<COptimizedPiece> pieces;
    const double w = kSheetLength / kColumns;
    const double h = kSheetWidth / kRows;
    unsigned number = 0;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            pieces.push_back(boardPiece({c * w, r * h, w - 4, h - 4}, ++number,
                                        {hole({10, 10, 20, 10}), hole({w / 2, h / 2, 8, 8}, true)}));
    OptimizationResults results;
    addSheet(results, kSheetLength, kSheetWidth, 1, std::move(pieces));
    return results;
}

struct Drawing
{
    Drawing()
    {
        materials.add(1, bandedImage());
        control.setShowDimLumber(true);
        control.setShowHoles(true);
        control.resize(1200, 700);
    }

    SheetMaterials materials;
    CuttingLayoutDrawingControl control;
    OptimizationResults results = crowdedSheet();
};

void LoadSheet(benchmark::State& state)
{
    Drawing drawing;
    for (auto _ : state) {
        state.PauseTiming();
        drawing.control.clear();
        state.ResumeTiming();
        drawing.control.loadSheet(drawing.results, 0);
    }
    state.counters["pieces"] = static_cast<double>(drawing.control.pieces().size());
}
BENCHMARK(LoadSheet)->Unit(benchmark::kMillisecond);

// The page turn as the layout widget makes it: the old sheet cleared, the new one loaded.
void PageTurn(benchmark::State& state)
{
    Drawing drawing;
    for (auto _ : state) {
        drawing.control.clear();
        drawing.control.loadSheet(drawing.results, 0);
    }
}
BENCHMARK(PageTurn)->Unit(benchmark::kMillisecond);

void CutLayoutPixmap(benchmark::State& state)
{
    Drawing drawing;
    drawing.control.loadSheet(drawing.results, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawing.control.getCutLayoutPixmap());
}
BENCHMARK(CutLayoutPixmap)->Unit(benchmark::kMillisecond);

} // namespace
