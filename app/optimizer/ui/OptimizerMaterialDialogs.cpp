/*
 * Forwards the open calls to a single dialogs object kept in a file-level pointer that this code
 * does not own, so install must come before them.
 */
#include "optimizer/ui/OptimizerMaterialDialogs.h"

#include "optimizer/ui/IOptimizerMaterialDialogs.h"

#include "Utils/RequiredHost.h"

namespace OptimizerMaterialDialogs {

namespace {

IOptimizerMaterialDialogs* s_dialogs = nullptr;

IOptimizerMaterialDialogs& dialogs()
{
    return requiredHost(s_dialogs, "The optimizer's material dialogs");
}

} // namespace

// The parameter hides the function of the same name, so nothing is checked here.
void install(IOptimizerMaterialDialogs* dialogs) { s_dialogs = dialogs; }

bool installed() { return s_dialogs != nullptr; }

bool openMaterials(QWidget* parent, const QString& filter)
{
    return dialogs().openMaterials(parent, filter);
}

bool openStockSizes(QWidget* parent, int materialId, int materialType, double thickness)
{
    return dialogs().openStockSizes(parent, materialId, materialType, thickness);
}

} // namespace OptimizerMaterialDialogs
