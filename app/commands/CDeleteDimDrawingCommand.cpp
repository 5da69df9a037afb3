/*
 * Deletes a dimension drawing from its owner's collection and restores it from a snapshot. Do
 * looks the drawing up afresh, clones it and only then sets it aside; Undo inserts a new clone, so
 * the snapshot stays available for later runs. Both find the collection through the owner's
 * identifier and return no action info when they could not do their work.
 */
#include "commands/CDeleteDimDrawingCommand.h"

#include "commands/CollectionStateCarry.h"
#include "commands/DimLineActionDetails.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IDimensionDrawing.h"

CDeleteDimDrawingCommand::CDeleteDimDrawingCommand(const ItemIdentifier& owner, int drawingId)
    : m_details(std::make_shared<DimLineActionDetails>(eDimensionDrawing, ActionDetails::eDeleteAction)),
      m_owner(owner)
{
    m_details->drawingId = drawingId;
}

CDeleteDimDrawingCommand::~CDeleteDimDrawingCommand() = default;

std::vector<CActionInfo> CDeleteDimDrawingCommand::Do(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = drawingsOf(model);
    IDimensionDrawing* drawing = drawings ? drawings->getDimensionDrawingByID(m_details->drawingId) : nullptr;
    if (!drawing)
        return {};
    m_snapshot.reset(drawing->clone(true, true));
    drawings->dimensionDrawings().deleteElem(m_details->drawingId);
    return record(false);
}

std::vector<CActionInfo> CDeleteDimDrawingCommand::Undo(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = drawingsOf(model);
    if (!drawings || !m_snapshot)
        return {};
    const int id = m_details->drawingId;
    auto& collection = drawings->dimensionDrawings();
    // A save since the delete removed the rows: drawing and lines must be stored anew.
    const bool rowsKept = collection.savedDeletedElements().count(id) > 0;
    const std::unique_ptr<IDimensionDrawing> pending = collection.extractPendingDeletion(id);
    std::unique_ptr<IDimensionDrawing> copy(m_snapshot->clone(true, rowsKept));
    // Lines deleted before the drawing wait in the set-aside instance; the restored copy
    // must still delete their rows at the next save.
    if (pending && rowsKept)
        carryPendingDeletions(*pending, *copy);
    // The collection is given the copy under the old id, so a later Do finds the drawing by the
    // same number.
    if (drawings->insertDimensionDrawing(copy.release(), id) < 0)
        return {};
    return record(true);
}

eElementChangeSource CDeleteDimDrawingCommand::getChangeSource() const { return eDimensionDrawing; }

CDimensionDrawingMixinCollection* CDeleteDimDrawingCommand::drawingsOf(IModel* model)
{
    return getDrawingCollection(model, &m_owner);
}

std::vector<CActionInfo> CDeleteDimDrawingCommand::record(bool undo)
{
    m_details->undo = undo;
    return {CActionInfo(eDimensionDrawing, m_details)};
}
