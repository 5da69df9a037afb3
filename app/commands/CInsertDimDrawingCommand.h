#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"

#include <memory>

class CDimensionDrawing;
class DimLineActionDetails;

// Adds a dimension drawing to the current container. Undo sets it aside; redo puts the same
// drawing back under the same model id.
class CInsertDimDrawingCommand : public ICommand, public IDimensionCommand
{
public:
    // A new empty drawing.
    CInsertDimDrawingCommand();
    // Takes the drawing, which also becomes the open drawing of its view.
    explicit CInsertDimDrawingCommand(CDimensionDrawing* drawing);
    ~CInsertDimDrawingCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    // The drawing still to be inserted, for the caller to stamp with its view; null once a
    // Do has handed it to the collection.
    CDimensionDrawing* getDrawing() const { return m_drawing.get(); }
    const DimLineActionDetails& details() const { return *m_details; }

private:
    std::vector<CActionInfo> record(bool undo);

    // Owned only until inserted; the collection owns it afterwards.
    std::unique_ptr<CDimensionDrawing> m_drawing;
    std::shared_ptr<DimLineActionDetails> m_details;
    int m_keptId = -1;
    bool m_givenDrawing;
};
