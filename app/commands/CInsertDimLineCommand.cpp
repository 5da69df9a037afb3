/*
 * Adds a dimension line to the drawing with the set id and removes it on undo. The line's model id
 * in the shared details links the runs: Do stores it, Undo deletes by it, and a later Do uses it
 * to fetch the set-aside line and insert it under the same id.
 */
#include "commands/CInsertDimLineCommand.h"

#include "commands/DimLineActionDetails.h"

#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"

CInsertDimLineCommand::CInsertDimLineCommand()
    : m_details(std::make_shared<DimLineActionDetails>(eDimensionLine, ActionDetails::eInsertAction))
{
    // A negative id marks that no line has been inserted yet, which makes insertInto use the line
    // given to setLine.
    m_details->lineId = -1;
}

CInsertDimLineCommand::~CInsertDimLineCommand() = default;

void CInsertDimLineCommand::setLine(CDimensionLine* line) { m_line.reset(line); }

void CInsertDimLineCommand::setDrawingId(int id) { m_drawingId = id; }

int CInsertDimLineCommand::getDrawingId() const { return m_drawingId; }

std::vector<CActionInfo> CInsertDimLineCommand::Do(IModel* model)
{
    m_details->drawingId = m_drawingId;
    if (CDimensionDrawing* drawing = drawingOf(model)) {
        if (!insertInto(*drawing))
            return {};
    }
    return record(false);
}

// False when a save since the undo destroyed the set-aside line: nothing is left to bring back.
bool CInsertDimLineCommand::insertInto(CDimensionDrawing& drawing)
{
    if (m_details->lineId >= 0) {
        std::unique_ptr<IDimensionLine> pending = drawing.dimensionLines().extractPendingDeletion(m_details->lineId);
        auto* line = dynamic_cast<CDimensionLine*>(pending.get());
        if (!line)
            return false;
        // Gives up this ownership before m_line takes the same object, so that it is not deleted
        // twice.
        pending.release();
        m_line.reset(line);
    }
    if (!m_line)
        return false;
    // The id passed is -1 on the first run; if that run returns 7, a redo passes 7.
    const int id = drawing.insertDimensionLine(m_line.release(), m_details->lineId);
    if (id < 0)
        return false;
    m_details->lineId = id;
    return true;
}

std::vector<CActionInfo> CInsertDimLineCommand::Undo(IModel* model)
{
    if (CDimensionDrawing* drawing = drawingOf(model))
        drawing->dimensionLines().deleteElem(m_details->lineId);
    return record(true);
}

eElementChangeSource CInsertDimLineCommand::getChangeSource() const { return eDimensionLine; }

CDimensionDrawing* CInsertDimLineCommand::drawingOf(IModel* model) const
{
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    // Null covers a missing collection, an unknown id and a drawing of another class alike.
    return drawings ? dynamic_cast<CDimensionDrawing*>(drawings->getDimensionDrawingByID(m_drawingId)) : nullptr;
}

std::vector<CActionInfo> CInsertDimLineCommand::record(bool undo)
{
    m_details->undo = undo;
    return {CActionInfo(eDimensionLine, m_details)};
}
