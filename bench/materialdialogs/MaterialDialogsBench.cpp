// The materials dialog and the material picker opened again over 500 materials whose texture
// files are 1024 x 1024 pictures, read from a real database file: the first opening, outside
// the timing, decodes every picture once; the goal for each later opening is under 0.3 s.

#include "MaterialCatalogue.h"

#include "Model/TextureThumbnailCache.h"
#include "ui/materials/MaterialPickerWidget.h"
#include "ui/materials/MaterialsDialog.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace
{
MaterialCatalogue& catalogue()
{
    static MaterialCatalogue made(1024);
    made.fillTo(500);
    return made;
}

// Built, shown and painted once, as a user sees it.
template <class Widget>
void openOnce()
{
    Widget widget;
    widget.resize(900, 700);
    widget.show();
    benchmark::DoNotOptimize(widget.grab());
}

template <class Widget>
void BM_SecondOpening(benchmark::State& state)
{
    catalogue();
    openOnce<Widget>();
    for (auto _ : state)
        openOnce<Widget>();
}

// For comparison: every opening decodes every picture, as without the kept thumbnails.
void BM_OpeningDecodingEveryPicture(benchmark::State& state)
{
    catalogue();
    for (auto _ : state) {
        TextureThumbnailCache::clear();
        openOnce<MaterialsDialog>();
    }
}

BENCHMARK_TEMPLATE(BM_SecondOpening, MaterialsDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningDecodingEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_TEMPLATE(BM_SecondOpening, MaterialPickerWidget)->Unit(benchmark::kMillisecond);
}
