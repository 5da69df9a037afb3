/*
 * Plugs the program's material dialogs and stock-size combo into the layers that open them. The
 * constructor installs this object and a set of combo callbacks, and the destructor clears both.
 * The two open calls each run a modal dialog and report whether it was accepted.
 */
#include "Application/ProgramMaterialDialogs.h"

#include "Reporting/ui/StockSizeComboHooks.h"
#include "optimizer/ui/OptimizerMaterialDialogs.h"
#include "ui/materials/MaterialSizeComboBox.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/materials/StockSetupDialog.h"

namespace {

MaterialSizeComboBox* sizeCombo(QComboBox* combo)
{
    // The cast is unchecked: it holds because the first hook below makes the combo as a
    // MaterialSizeComboBox. Handing the hooks another kind of combo would be undefined behaviour.
    return static_cast<MaterialSizeComboBox*>(combo);
}

reporting::StockSizeComboHooks stockSizeCombo()
{
    return {[](QWidget* parent) -> QComboBox* { return new MaterialSizeComboBox(parent); },
            [](QComboBox* combo, int sizeId) { sizeCombo(combo)->loadSimilarSizes(sizeId); },
            [](QComboBox* combo, const QString& text, int sizeId) { sizeCombo(combo)->setCurrentSize(text, sizeId); },
            [](const QComboBox* combo, HeightWidth& size) {
                // Casts by itself, since sizeCombo() takes a non-const pointer.
                return static_cast<const MaterialSizeComboBox*>(combo)->getCurrentSize(size);
            }};
}

} // namespace

ProgramMaterialDialogs::ProgramMaterialDialogs()
{
    OptimizerMaterialDialogs::install(this);
    reporting::StockSizeComboHooks::install(stockSizeCombo());
}

ProgramMaterialDialogs::~ProgramMaterialDialogs()
{
    // The install point was given a raw pointer to this object, which must not outlive it.
    OptimizerMaterialDialogs::install(nullptr);
    reporting::StockSizeComboHooks::install({});
}

bool ProgramMaterialDialogs::openMaterials(QWidget* parent, const QString& filter)
{
    MaterialsDialog dialog(parent);
    dialog.filterMaterialsByName(filter);
    return dialog.exec() == QDialog::Accepted;
}

bool ProgramMaterialDialogs::openStockSizes(QWidget* parent, int materialId, int materialType, double thickness)
{
    StockSetupDialog dialog(parent);
    dialog.initNewSize(materialId, materialType, thickness, true);
    return dialog.exec() == QDialog::Accepted;
}
