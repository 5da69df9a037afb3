// The one-edge contouring panel opened on an edge, over 5 and over 500 materials with
// thumbnails read from a real database file: every opening reads the band-edging list afresh.
// The goal: under 0.3 s with 500; the ratio to the opening with 5 is the list's share.

#include "MaterialCatalogue.h"

#include "Model/CContouring.h"
#include "ui/joinery-and-contouring/ContouringDefaults.h"
#include "ui/joinery-and-contouring/ContouringForm.h"

#include <benchmark/benchmark.h>

namespace {

MaterialCatalogue& catalogue()
{
    static MaterialCatalogue made(256);
    return made;
}

void BM_OpenOneEdgeContouringPanel(benchmark::State& state)
{
    catalogue().fillTo(static_cast<int>(state.range(0)));
    ContouringForm form;
    const CContouring chamfer = ContouringDefaults::contouring(3, 600, {18, 16.2, 45});
    IContouringSetupForm::Parameters parameters;
    parameters.kind = IContouringSetupForm::EdgeKind;
    parameters.length = 600;
    parameters.thickness = 18;
    parameters.depth = 400;
    parameters.edgeIndex = 0;
    parameters.contouring = &chamfer;
    form.resize(360, 800);
    form.show();
    for (auto _ : state) {
        form.init(parameters);
        benchmark::DoNotOptimize(form.grab());
    }
    state.counters["materials"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_OpenOneEdgeContouringPanel)->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
