#include "ui/misc/PendingEditsGate.h"

#include "ui/misc/TypedTextBeforeSwitch.h"
#include "Widgets/PendingEdits.h"

bool PendingEditsGate::mayRunCommand()
{
    if (PendingEdits::applyingOwnEdit())
        return true;
    return TypedTextBeforeSwitch::mayGoOn();
}
