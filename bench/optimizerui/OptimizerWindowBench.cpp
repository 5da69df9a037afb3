// The optimizer window over a project of 1,000 boards: opening it (construction to first
// paint, offscreen) and one size change in its material list until the window's state
// follows, per call. Goals: under 1 s and under 100 ms.

#include "CutProject.h"

#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "optimizer/ui/OptimizationColumns.h"
#include "optimizer/ui/OptimizerDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_OpenWindowOverThousandBoards(benchmark::State& state)
{
    CutProject project;
    for (auto _ : state) {
        OptimizerDialog window;
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.materialList()->getGroupCount());
    }
}
BENCHMARK(BM_OpenWindowOverThousandBoards)->Unit(benchmark::kMillisecond);

void BM_SizeChangeInTheWindow(benchmark::State& state)
{
    CutProject project;
    OptimizerDialog window;
    window.show();
    QCoreApplication::processEvents();
    auto* tree = window.materialList()->findChild<QTreeWidget*>("materialsTreeWgt");
    QTreeWidgetItem* group = tree->topLevelItem(1)->child(0);
    auto* combo = qobject_cast<QComboBox*>(tree->itemWidget(group, OptimizationColumns::kMaterialSize));
    for (auto _ : state) {
        combo->setCurrentIndex(-1);
        combo->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
    state.counters["boards"] = group->childCount();
}
BENCHMARK(BM_SizeChangeInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace
