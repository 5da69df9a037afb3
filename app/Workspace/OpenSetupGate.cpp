#include "Workspace/OpenSetupGate.h"

#include "Forms/IOpenSetup.h"
#include "Forms/ItemFormController.h"
#include "Forms/SetupWayOut.h"
#include "commands/CController.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

bool OpenSetupGate::endsHeldSetup(const std::vector<CActionInfo>& records) const
{
    if (!m_forms || std::none_of(records.begin(), records.end(), [](const CActionInfo& record) {
            return ItemFormController::endsSetups(record.getChangeSource());
        }))
        return false;
    const std::vector<IOpenSetup*> setups = m_forms->shownOpenSetups();
    return std::any_of(setups.begin(), setups.end(), [](const IOpenSetup* setup) { return setup->holdsUserValues(); });
}

bool OpenSetupGate::takeHeldSetups()
{
    if (!m_forms)
        return true;
    // A menu the route was chosen from (a breadcrumb's) goes before the box opens over the window.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (IOpenSetup* setup : m_forms->shownOpenSetups())
        if (!SetupWayOut::take(*setup, CController::getController()->prompt()))
            return false;
    return true;
}
