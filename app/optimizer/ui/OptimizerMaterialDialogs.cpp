#include "optimizer/ui/OptimizerMaterialDialogs.h"

#include "optimizer/ui/IOptimizerMaterialDialogs.h"

#include "commands/CController.h"
#include "ui/misc/NotInThisVersion.h"

#include <QCoreApplication>

namespace OptimizerMaterialDialogs {

namespace {

IOptimizerMaterialDialogs* s_dialogs = nullptr;

bool notInThisVersion(const char* dialog)
{
    informNotInThisVersion(CController::getController()->prompt(),
                           QCoreApplication::translate("OptimizerMaterialDialogs", dialog));
    return false;
}

} // namespace

void install(IOptimizerMaterialDialogs* dialogs) { s_dialogs = dialogs; }

bool installed() { return s_dialogs != nullptr; }

bool openMaterials(QWidget* parent, const QString& filter)
{
    if (!s_dialogs)
        return notInThisVersion("The materials dialog");
    return s_dialogs->openMaterials(parent, filter);
}

bool openStockSizes(QWidget* parent, int materialId, int materialType, double thickness)
{
    if (!s_dialogs)
        return notInThisVersion("The stock sizes dialog");
    return s_dialogs->openStockSizes(parent, materialId, materialType, thickness);
}

} // namespace OptimizerMaterialDialogs
