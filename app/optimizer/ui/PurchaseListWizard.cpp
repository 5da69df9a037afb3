#include "optimizer/ui/PurchaseListWizard.h"

#include "commands/CController.h"
#include "ui/misc/NotInThisVersion.h"

#include <QCoreApplication>

namespace PurchaseListWizard {

void open(QWidget*)
{
    // The report wizard is still to come; the table is written all the same.
    informNotInThisVersion(CController::getController()->prompt(),
                           QCoreApplication::translate("OptimizerDialog", "The purchase list report"));
}

} // namespace PurchaseListWizard
