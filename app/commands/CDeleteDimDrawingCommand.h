#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class CDimensionDrawingMixinCollection;
class DimLineActionDetails;
class IDimensionDrawing;

// Sets one dimension drawing of a container aside for deletion at the next save; undo puts
// it back, with its lines, under the same model id.
class CDeleteDimDrawingCommand : public ICommand, public IDimensionCommand
{
public:
    // The owner is the entity whose drawing collection holds the drawing.
    CDeleteDimDrawingCommand(const ItemIdentifier& owner, int drawingId);
    ~CDeleteDimDrawingCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    const DimLineActionDetails& details() const { return *m_details; }

private:
    CDimensionDrawingMixinCollection* drawingsOf(IModel* model);
    std::vector<CActionInfo> record(bool undo);

    std::shared_ptr<DimLineActionDetails> m_details;
    std::unique_ptr<IDimensionDrawing> m_snapshot;
    ItemIdentifier m_owner;
};
