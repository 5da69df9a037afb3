/*
 * Deletes a dimension line and restores it from a snapshot, reaching it in steps from owner to
 * drawing to line. The steps are repeated at each run, so no pointer into the model is kept
 * between Do and Undo. Do must have succeeded once before Undo has a snapshot to insert.
 */
#include "commands/CDeleteDimLineCommand.h"

#include "commands/DimLineActionDetails.h"
#include "commands/IController.h"

#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/EntityGraphOperations.h"

namespace {

ItemIdentifier currentDrawingOwner()
{
    ItemIdentifier owner;
    // Without a drawing entity the identifier stays as default-constructed. The owner is settled
    // when the command is built, so a later change of level does not redirect it.
    if (IEntity* entity = getDrawingEntity(GET_CONTROLLER()->accessModel()))
        EntityGraphOperations::buildIdentifier(*entity, owner);
    return owner;
}

} // namespace

CDeleteDimLineCommand::CDeleteDimLineCommand(const ItemIdentifier& owner, int drawingId, int lineId)
    : m_details(std::make_shared<DimLineActionDetails>(eDimensionLine, ActionDetails::eDeleteAction)),
      m_owner(owner), m_drawingId(drawingId)
{
    m_details->secondIdentifier = owner;
    m_details->drawingId = drawingId;
    m_details->lineId = lineId;
}

CDeleteDimLineCommand::CDeleteDimLineCommand(int drawingId, int lineId)
    : CDeleteDimLineCommand(currentDrawingOwner(), drawingId, lineId)
{
}

CDeleteDimLineCommand::~CDeleteDimLineCommand() = default;

std::vector<CActionInfo> CDeleteDimLineCommand::Do(IModel* model)
{
    CDimensionLine* line = lineOf(model);
    if (!line)
        return {};
    m_snapshot.reset(static_cast<CDimensionLine*>(line->clone(false, true)));
    // The drawing needs no null test here, since lineOf has just found the line through it.
    drawingOf(model)->dimensionLines().deleteElem(m_details->lineId);
    return record(false);
}

std::vector<CActionInfo> CDeleteDimLineCommand::Undo(IModel* model)
{
    CDimensionDrawing* drawing = drawingOf(model);
    if (!drawing || !m_snapshot)
        return {};
    auto& lines = drawing->dimensionLines();
    const int id = m_details->lineId;
    // A save since the delete removed the row: the line must be stored anew.
    const bool rowKept = lines.savedDeletedElements().count(id) > 0;
    // Takes the line out of the pending deletions, so the next save does not delete the row that
    // the restored copy still refers to.
    lines.extractPendingDeletion(id);
    const int inserted =
        drawing->insertDimensionLine(static_cast<CDimensionLine*>(m_snapshot->clone(false, rowKept)), id);
    if (inserted < 0)
        return {};
    // The id that the insert reports is kept, because lineOf uses it to find the line when Do runs
    // again.
    m_details->lineId = inserted;
    return record(true);
}

eElementChangeSource CDeleteDimLineCommand::getChangeSource() const { return eDimensionLine; }

CDimensionLine* CDeleteDimLineCommand::getDimLine() const { return lineOf(GET_CONTROLLER()->accessModel()); }

CDimensionDrawing* CDeleteDimLineCommand::drawingOf(IModel* model) const
{
    // The lookup gets a copy, so m_owner stays unchanged in this const method.
    ItemIdentifier owner(m_owner);
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model, &owner);
    return drawings ? dynamic_cast<CDimensionDrawing*>(drawings->getDimensionDrawingByID(m_drawingId)) : nullptr;
}

CDimensionLine* CDeleteDimLineCommand::lineOf(IModel* model) const
{
    CDimensionDrawing* drawing = drawingOf(model);
    return drawing ? drawing->getDimensionLineByID(m_details->lineId) : nullptr;
}

std::vector<CActionInfo> CDeleteDimLineCommand::record(bool undo)
{
    m_details->undo = undo;
    return {CActionInfo(eDimensionLine, m_details)};
}
