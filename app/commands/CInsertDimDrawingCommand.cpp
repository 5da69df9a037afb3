/*
 * Puts a dimension drawing into the model's drawing collection and takes it out again, handing
 * ownership back and forth. The first Do passes the held drawing to the collection; Undo deletes
 * it there by id and keeps that id, with which the next Do pulls the same object out of the
 * pending deletions and inserts it again.
 */
#include "commands/CInsertDimDrawingCommand.h"

#include "commands/DimLineActionDetails.h"

#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"

CInsertDimDrawingCommand::CInsertDimDrawingCommand() : CInsertDimDrawingCommand(new CDimensionDrawing)
{
    // Runs after the delegated constructor has set the flag to true, so a drawing made here is not
    // opened in a view by Do.
    m_givenDrawing = false;
}

CInsertDimDrawingCommand::CInsertDimDrawingCommand(CDimensionDrawing* drawing)
    : m_drawing(drawing),
      m_details(std::make_shared<DimLineActionDetails>(eDimensionDrawing, ActionDetails::eInsertAction)),
      m_givenDrawing(true)
{
}

CInsertDimDrawingCommand::~CInsertDimDrawingCommand() = default;

std::vector<CActionInfo> CInsertDimDrawingCommand::Do(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    if (!drawings)
        return {};
    if (m_keptId >= 0) {
        // A save since the undo destroyed the set-aside drawing: there is nothing to bring back.
        std::unique_ptr<IDimensionDrawing> pending = drawings->dimensionDrawings().extractPendingDeletion(m_keptId);
        auto* drawing = dynamic_cast<CDimensionDrawing*>(pending.get());
        if (!drawing)
            return {};
        // Released only once the cast has succeeded; otherwise two smart pointers would own one
        // drawing.
        pending.release();
        m_drawing.reset(drawing);
    }
    if (!m_drawing)
        return {};
    // Read before the insert, which leaves m_drawing empty.
    const int viewNumber = m_drawing->getViewNumber();
    const int id = drawings->insertDimensionDrawing(m_drawing.release(), m_keptId);
    if (id < 0)
        return {};
    m_details->drawingId = id;
    drawings->dimensionDrawings().setCurrentId(-1);
    // With a table of 10 views, 9 is the last number that gets an entry; -1 and 10 are skipped.
    if (m_givenDrawing && viewNumber >= 0 && viewNumber < static_cast<int>(drawings->openDrawingPerView.size()))
        drawings->openDrawingPerView[static_cast<std::size_t>(viewNumber)] = id;
    return record(false);
}

std::vector<CActionInfo> CInsertDimDrawingCommand::Undo(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    if (!drawings || !drawings->getDimensionDrawingByID(m_details->drawingId))
        return {};
    m_keptId = m_details->drawingId;
    drawings->dimensionDrawings().deleteElem(m_keptId);
    return record(true);
}

eElementChangeSource CInsertDimDrawingCommand::getChangeSource() const { return eDimensionDrawing; }

std::vector<CActionInfo> CInsertDimDrawingCommand::record(bool undo)
{
    m_details->undo = undo;
    return {CActionInfo(eDimensionDrawing, m_details)};
}
