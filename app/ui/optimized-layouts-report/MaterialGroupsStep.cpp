/*
 * Runs a modal dialog around the group chooser and, once accepted, copies its groups one by one
 * into the layout widget's queue.
 */
#include "ui/optimized-layouts-report/MaterialGroupsStep.h"

#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "ui/dialogs/ModalDialogs.h"

#include <QDialog>

bool queueChosenMaterialGroups(QWidget* parent, CuttingLayoutWidget& widget)
{
    QDialog dialog(parent);
    // The dialog on the stack owns the chooser, so its groups can still be read after the dialog
    // closes.
    auto* groups = new MaterialOptimizationWidget(&dialog);
    groups->displayInDialog(dialog);
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return false;
    for (int index = 0; index < groups->getGroupCount(); ++index) {
        int sizeId = -1;
        std::vector<CBoard*> boards;
        HeightWidth size;
        MaterialOptimizationWidget::Pieces offcuts;
        // A group for which this returns false is skipped.
        if (groups->getGroupParams(index, sizeId, boards, size, offcuts))
            widget.addOptimizationGroup(sizeId, boards, size, offcuts);
    }
    widget.refreshOptimizeTreeView();
    return true;
}
