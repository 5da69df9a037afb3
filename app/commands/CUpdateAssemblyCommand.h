#pragma once

#include "commands/CActionInfo.h"
#include "commands/ContainerUpdateValues.h"
#include "commands/ICommand.h"

#include "Vec3.h"

#include <memory>
#include <string>

class ActionDetails;
class CAssembly;

// Exchanges the editable values of one assembly of the current project with the values it
// holds; undo exchanges them back. Creators capture an assembly and overwrite what they
// change, or start empty and set every value.
class CUpdateAssemblyCommand : public ICommand, public ContainerUpdateValues
{
public:
    CUpdateAssemblyCommand();
    CUpdateAssemblyCommand(CAssembly* assembly, int const& assemblyId);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    // All three held dimensions are positive.
    bool isValid() const override;

    int assemblyId = -1;

private:
    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);

    std::shared_ptr<ActionDetails> m_details;
};
