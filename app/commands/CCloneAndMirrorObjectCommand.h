#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class ActionDetails;

// Puts a mirror image of an item, reflected across its container's width, into the same
// container under the source's name made unique; the copy becomes current.
class CCloneAndMirrorObjectCommand : public ICommand
{
public:
    static CCloneAndMirrorObjectCommand* create(const ItemIdentifier& item);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    explicit CCloneAndMirrorObjectCommand(const ItemIdentifier& item);

    bool isPlaced() const;
    void prepareActionDetails(bool undo);

    std::shared_ptr<ActionDetails> m_details;
    ItemIdentifier m_copyIdentifier;
    ItemIdentifier m_itemIdentifier;
};
