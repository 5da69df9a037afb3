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
    // Each in turn as it shows: a setup taken may bring back the one it was started from (a hole's
    // profile, the hole).
    std::vector<IOpenSetup*> taken;
    while (IOpenSetup* next = nextHeld(taken)) {
        if (!SetupWayOut::take(*next, CController::getController()->prompt()))
            return false;
        taken.push_back(next);
    }
    return true;
}

IOpenSetup* OpenSetupGate::nextHeld(const std::vector<IOpenSetup*>& taken) const
{
    for (IOpenSetup* setup : m_forms->shownOpenSetups())
        if (setup->holdsUserValues() && std::find(taken.begin(), taken.end(), setup) == taken.end())
            return setup;
    return nullptr;
}
