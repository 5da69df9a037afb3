// The material groups widget built over a project of 1,000 boards in ten groups, and one size
// change of a 300-board group (offer, proposal, verification), each per call. Goals: under
// 500 ms and under 50 ms.

#include "CutProject.h"

#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "optimizer/ui/OptimizationColumns.h"


#include <QComboBox>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_BuildOverThousandBoards(benchmark::State& state)
{
    CutProject project;
    QWidget host;
    for (auto _ : state) {
        MaterialOptimizationWidget widget(&host);
        benchmark::DoNotOptimize(widget.getGroupCount());
    }
}
BENCHMARK(BM_BuildOverThousandBoards)->Unit(benchmark::kMillisecond);

void BM_SizeChangeOfThreeHundredBoardGroup(benchmark::State& state)
{
    CutProject project;
    QWidget host;
    MaterialOptimizationWidget widget(&host);
    auto* tree = widget.findChild<QTreeWidget*>("materialsTreeWgt");
    QTreeWidgetItem* group = tree->topLevelItem(1)->child(0);
    auto* combo = qobject_cast<QComboBox*>(tree->itemWidget(group, OptimizationColumns::kMaterialSize));
    const int materialId = group->data(OptimizationColumns::kName, OptimizationColumns::kValueRole).toInt();
    for (auto _ : state) {
        widget.setupMaterialSizes(combo, group, materialId, 18);
        combo->setCurrentIndex(combo->findData(widget.proposeMatSize(combo, group)));
        benchmark::DoNotOptimize(widget.verifyBoardSizesForGroup(group));
    }
    state.counters["boards"] = group->childCount();
}
BENCHMARK(BM_SizeChangeOfThreeHundredBoardGroup)->Unit(benchmark::kMillisecond);

} // namespace
