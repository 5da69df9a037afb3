#include "ui/misc/TypedTextBeforeSwitch.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Widgets/PendingEdits.h"

#include <QCoreApplication>

namespace TypedTextBeforeSwitch {

bool take()
{
    QString reason;
    if (PendingEdits::applyFocused(reason))
        return true;
    CController::getController()->prompt().warn(QCoreApplication::translate("TypedTextBeforeSwitch", "Plankvane 3D"),
                                                PendingEdits::droppedText(reason));
    return false;
}

} // namespace TypedTextBeforeSwitch
