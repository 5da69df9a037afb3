#pragma once

#include "commands/IOpenSetupGate.h"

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
    const ItemFormController* m_forms = nullptr;
};
