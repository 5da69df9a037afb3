#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Vec3.h"

#include <memory>
#include <string>

class ActionDetails;
class CAssembly;

// Exchanges the editable values of one assembly of the current project with the values it
// holds; undo exchanges them back. Creators capture an assembly and overwrite what they
// change, or start empty and set every value.
class CUpdateAssemblyCommand : public ICommand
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
    std::string name;
    geometry::Vec3 coordinates;
    geometry::Vec3 dimensions;
    bool fractional = false;
    bool fractionFixed = false;
    double rotAngleX = 0.0;
    double rotAngleY = 0.0;
    double rotAngleZ = 0.0;
    std::string notes;
    bool hidden = false;
    bool originShown = false;

private:
    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);

    std::shared_ptr<ActionDetails> m_details;
};
