#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"

#include <memory>

class CDimensionDrawing;
class CDimensionLine;
class DimLineActionDetails;

// Adds one dimension line to a drawing of the current container. Undo sets it aside; redo
// puts the same line back under the same model id.
class CInsertDimLineCommand : public ICommand, public IDimensionCommand
{
public:
    CInsertDimLineCommand();
    ~CInsertDimLineCommand() override;

    // Takes the line; the command owns it until a Do inserts it.
    void setLine(CDimensionLine* line);
    // The model id of the drawing, in the current container's drawings, that gets the line.
    void setDrawingId(int id);
    int getDrawingId() const;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    const DimLineActionDetails& details() const { return *m_details; }

private:
    CDimensionDrawing* drawingOf(IModel* model) const;
    bool insertInto(CDimensionDrawing& drawing);
    std::vector<CActionInfo> record(bool undo);

    std::shared_ptr<DimLineActionDetails> m_details;
    std::unique_ptr<CDimensionLine> m_line;
    int m_drawingId = -1;
};
