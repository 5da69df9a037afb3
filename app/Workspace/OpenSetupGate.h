#pragma once

#include "commands/IOpenSetupGate.h"

#include <vector>

class IOpenSetup;
class ItemFormController;

// The door a pick passes while a tool setup of the dock holds what the user set: the setup is
// asked for as a way out of the project asks for it (add it, drop it or go back to it), before
// the dock turns to the item picked. The ways out ask through it too.
class OpenSetupGate : public IOpenSetupGate
{
public:
    // The dock's forms, once the workspace has made them; null asks nothing.
    void setForms(const ItemFormController* forms) { m_forms = forms; }

    bool endsHeldSetup(const std::vector<CActionInfo>& records) const override;
    bool takeHeldSetups() override;

private:
    // The first shown setup holding what the user set that was not taken yet; null for none.
    IOpenSetup* nextHeld(const std::vector<IOpenSetup*>& taken) const;

    const ItemFormController* m_forms = nullptr;
};
