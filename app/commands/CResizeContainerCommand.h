#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include "Vec3.h"

#include <memory>

class ActionDetails;

// Gives a container a new size so that the items of a command fit; undo gives the old size
// back. A missing container changes nothing.
class CResizeContainerCommand : public ICommand
{
public:
    CResizeContainerCommand(const ItemIdentifier& container, const geometry::Vec3& size);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    std::vector<CActionInfo> exchange(IModel* model, bool undo);

    ItemIdentifier m_container;
    geometry::Vec3 m_size;
    std::shared_ptr<ActionDetails> m_details;
};
