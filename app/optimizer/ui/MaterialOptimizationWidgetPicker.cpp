// The automatic stock size picker of the material groups widget: every offered size of a group
// tried with the cutting engine, and the waste each leaves.

#include "optimizer/ui/MaterialOptimizationWidget.h"

#include "optimizer/ui/CPickAutoOptimizedSet.h"
#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/OptimizationColumns.h"
#include "optimizer/ui/OptimizerMaterialDialogs.h"

#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Model/eUnits.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CController.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

using namespace OptimizationColumns;

namespace {

// Null for a null item. Pass board items only: on a group item the same column and role hold the
// material id, as onAvailableSizes reads it.
CBoard* boardOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<CBoard*>(item->data(kName, kValueRole).value<void*>()) : nullptr;
}

QString sizeToText(const HeightWidth& stock)
{
    const bool fractions = GET_CONTROLLER()->accessModel()->getCurrentUnits() == eUnits::eImperial;
    return QStringLiteral("%1x%2").arg(FractionSpinBox::s_textFromValue(stock.width, fractions),
                                       FractionSpinBox::s_textFromValue(stock.height, fractions));
}

} // namespace

// Runs the engine once per size in the group's combo box and returns the results in combo box
// order; a group without a combo box gives an empty list. Sizes that stockOf does not know are
// skipped, so the list can be shorter than the combo box.
std::vector<MaterialOptimizationWidget::OptimizationGroupWaste>
MaterialOptimizationWidget::tryOfferedSizes(QTreeWidgetItem* group, CuttingLayoutWidget& driver) const
{
    std::vector<OptimizationGroupWaste> tried;
    QComboBox* combo = comboOf(group);
    for (int entry = 0; combo && entry < combo->count(); ++entry) {
        const int sizeId = combo->itemData(entry).toInt();
        const HeightWidth* stock = stockOf(sizeId);
        if (!stock)
            continue;
        std::vector<CBoard*> boards;
        for (int i = 0; i < group->childCount(); ++i) {
            // A board without a combo box of its own follows the group and takes part in every
            // run. A board with its own size joins only the run for that size: with sizes 3 and 5
            // offered and a board set to 5, the run for 3 leaves it out. A board whose own combo
            // box has no current entry joins no run.
            const QComboBox* own = comboOf(group->child(i));
            if (!own || (own->currentIndex() >= 0 && own->currentData().toInt() == sizeId))
                if (CBoard* board = boardOf(group->child(i)))
                    boards.push_back(board);
        }
        driver.clear();
        driver.addOptimizationGroup(sizeId, boards, *stock, getScrapSizesForGroup(group));
        driver.startOptimization(false);
        const OptimizationResults& results = driver.results;
        // Waste is the unused share of the area: 24 used of 32 gives (1 - 0.75) * 100 = 25. A
        // total of zero cannot be divided by, so that size counts as 100 percent waste.
        const double waste = results.totalArea > 0.0 ? (1.0 - results.usedArea / results.totalArea) * 100.0 : 100.0;
        tried.push_back({sizeId, waste, *stock});
    }
    return tried;
}

void MaterialOptimizationWidget::onAutoOptimizeGroup()
{
    QTreeWidgetItem* group = tree()->currentItem();
    if (!isGroupItem(group))
        return;
    // The driver is a widget used here only to run the engine, so it stays hidden. It and the
    // picker are deleted below, because as children of this widget they would otherwise pile up
    // with each call.
    auto* driver = new CuttingLayoutWidget(this);
    driver->hide();
    auto* picker = new CPickAutoOptimizedSet(this);
    for (const OptimizationGroupWaste& waste : tryOfferedSizes(group, *driver))
        picker->addGroupResults(sizeToText(waste.size), QString::number(waste.waste, 'g', 6) + QLatin1Char('%'),
                                waste.sizeId);
    if (picker->exec() == QDialog::Accepted) {
        if (QComboBox* combo = comboOf(group)) {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(combo->findData(picker->getChosenMatSize()));
        }
    }
    delete picker;
    delete driver;
    emit CutRequest();
}

void MaterialOptimizationWidget::onAutoOptimizeAllGroups()
{
    auto* driver = new CuttingLayoutWidget(this);
    driver->hide();
    QHash<QTreeWidgetItem*, std::vector<OptimizationGroupWaste>> wasteByGroup;
    for (QTreeWidgetItem* group : groupItems())
        wasteByGroup.insert(group, tryOfferedSizes(group, *driver));
    // The collected waste is not shown or applied yet.
    delete driver;
}

void MaterialOptimizationWidget::onAvailableSizes()
{
    QTreeWidgetItem* unverified = nullptr;
    for (QTreeWidgetItem* group : groupItems())
        if (!group->data(kName, kVerifiedRole).toBool()) {
            unverified = group;
            break;
        }
    if (unverified)
        OptimizerMaterialDialogs::openStockSizes(this, unverified->data(kName, kValueRole).toInt(),
                                                 unverified->parent()->data(kName, kValueRole).toInt(),
                                                 unverified->data(kThickness, kValueRole).toDouble());
    else
        OptimizerMaterialDialogs::openStockSizes(this, -1, -1, 0.0);
    // The tree works on the sizes read when it was built, so it is refreshed to take in what the
    // dialog may have changed.
    onRefresh(true);
}
