#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class CDimensionDrawing;
class CDimensionLine;
class DimLineActionDetails;

// Sets one dimension line of a drawing aside for deletion at the next save; undo puts it
// back under the same model id.
class CDeleteDimLineCommand : public ICommand, public IDimensionCommand
{
public:
    // The owner is the entity whose drawing collection holds the line's drawing.
    CDeleteDimLineCommand(const ItemIdentifier& owner, int drawingId, int lineId);
    // The owner is the container whose drawings the current level edits.
    CDeleteDimLineCommand(int drawingId, int lineId);
    ~CDeleteDimLineCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    // The live line this command deletes, in the controller's model; null when there is none.
    CDimensionLine* getDimLine() const;

    const DimLineActionDetails& details() const { return *m_details; }

private:
    CDimensionDrawing* drawingOf(IModel* model) const;
    CDimensionLine* lineOf(IModel* model) const;
    std::vector<CActionInfo> record(bool undo);

    std::shared_ptr<DimLineActionDetails> m_details;
    std::unique_ptr<CDimensionLine> m_snapshot;
    ItemIdentifier m_owner;
    int m_drawingId;
};
