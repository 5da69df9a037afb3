/*
 * Switches which dimension drawing a view shows, and its show-only flag, by swapping the command's
 * values with those stored for the view. Do and Undo run the same exchange, so each leaves in the
 * command what the other needs. They must therefore alternate, and the getters return the replaced
 * state after a run.
 */
#include "commands/CInsertDimModeCommand.h"

#include "commands/DimLineActionDetails.h"
#include "Model/IModel.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"

namespace {

constexpr int kViewCount = 10;

CDimensionDrawingMixinCollection* drawingCollection(IModel* model, ItemIdentifier* owner)
{
    // An explicit owner selects that entity's drawings; null falls back to the model's current
    // container.
    return owner ? getDrawingCollection(model, owner) : getDrawingCollection(model);
}

} // namespace

CInsertDimModeCommand::CInsertDimModeCommand() : m_details(std::make_shared<DimLineActionDetails>())
{
    m_details->itemKind = eDimensionMode;
    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->selection = false;
}

void CInsertDimModeCommand::setDrawingId(int drawingId)
{
    m_drawingId = drawingId;
}

int CInsertDimModeCommand::getDrawingId() const
{
    return m_drawingId;
}

void CInsertDimModeCommand::setShowOnly(bool showOnly)
{
    m_showOnly = showOnly;
}

bool CInsertDimModeCommand::isShowOnly() const
{
    return m_showOnly;
}

void CInsertDimModeCommand::setDrawingItemIdentifier(const ItemIdentifier* owner)
{
    // Keeps a copy, so the caller's identifier need not outlive the call; null clears an owner set
    // before.
    m_drawingOwner = owner ? std::make_unique<ItemIdentifier>(*owner) : nullptr;
}

std::vector<CActionInfo> CInsertDimModeCommand::Do(IModel* model)
{
    return exchange(model, true);
}

std::vector<CActionInfo> CInsertDimModeCommand::Undo(IModel* model)
{
    return exchange(model, false);
}

eElementChangeSource CInsertDimModeCommand::getChangeSource() const
{
    return eDimensionMode;
}

std::vector<CActionInfo> CInsertDimModeCommand::exchange(IModel* model, bool applyViewNumber)
{
    const int view = getView();
    // A view outside the layout names no state to change.
    if (view < 0 || view >= kViewCount)
        return {};
    // One index serves both per-view tables, and the check above limits it to 0 through 9.
    const auto slot = static_cast<std::size_t>(view);
    if (CDimensionDrawingMixinCollection* drawings = drawingCollection(model, m_drawingOwner.get())) {
        const int previousDrawing = drawings->openDrawingPerView[slot];
        IDimensionDrawing* drawing = drawings->getDimensionDrawingByID(m_drawingId);
        // Only Do stamps the drawing with the view; Undo leaves the drawing's own view number as
        // it is.
        if (applyViewNumber && drawing)
            drawing->setViewNumber(view);
        const int previousShowOnly = drawings->readOnlyPerView[slot];
        drawings->openDrawingPerView[slot] = m_drawingId;
        drawings->readOnlyPerView[slot] = m_showOnly ? 1 : 0;
        // If view 2 shows drawing 5 and the command holds 8, Do leaves 8 in the view and 5 here;
        // Undo swaps them back.
        m_drawingId = previousDrawing;
        m_showOnly = previousShowOnly != 0;
    }
    m_details->viewNumber = view;
    if (m_drawingOwner)
        m_details->setIdentifier(*m_drawingOwner);
    // Both directions are reported as a plain update of the view, so the flag stays false even for
    // Undo.
    m_details->undo = false;
    return {CActionInfo(eDimensionMode, m_details)};
}
