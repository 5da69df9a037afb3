// Hole records: render holes added, moved or removed on their render boards, and the outline
// of the hole last touched.
#include "MainView/OgreForm.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CHole.h"
#include "Model/IModel.h"
#include "Scene/ViewRoutines.h"
#include "commands/AttributeActionDetails.h"

#include "Board.h"
#include "Hole.h"

#include <QDebug>

namespace {

// Carries hole records from the model over to the render boards. processHoleRecord takes the
// hole's id and action from the record and sends it down the edge or the surface path; both meet
// in applyHoleRecord, which changes the render board and the registry together. The Outline value
// chosen there tells afterHoleChange whether to show, hide or leave the hole's outline.
enum Outline { kLeaveOutline, kHideOutline, kShowOutline };

ItemIdentifier boardOf(const AttributeIdentifier& hole)
{
    return FaceIdentifier(hole).parentItemIdentifier();
}

// The id after the item part of the path: the surface's or the edge's own.
int faceIdOf(const AttributeIdentifier& hole)
{
    // With ids 4, 9, 2, 7 and an itemCount of 2, the result is ids[2], which is 2. A path that
    // ends with its item part gives -1.
    const auto at = static_cast<std::size_t>(hole.itemCount);
    return at < hole.ids.size() ? hole.ids[at] : -1;
}

// A cloned hole is new to the views as well, so it takes the same path as an inserted one.
bool insertion(int action)
{
    return action == ActionDetails::eInsertAction || action == ActionDetails::eCloneAction;
}

} // namespace

// Records that are not about an attribute are ignored: a failed cast gives null and ends the
// method before rendering is paused.
void OgreForm::processHoleRecord(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    auto* record = dynamic_cast<AttributeActionDetails*>(details);
    const auto* hole = record ? dynamic_cast<const AttributeIdentifier*>(record->getIdentifier()) : nullptr;
    if (!hole)
        return;
    const AttributeIdentifier id(*hole);
    const int action = record->getDoUndoActionType();
    pauseRendering(true);
    if (source == eHoleInEdge)
        processUpdateHoleInEdge2(model, id, action, true);
    else
        processUpdateHoleInSurface2(model, id, action, faceIdOf(id), true);
    // The board's pending changes are applied while rendering is still paused, so the repaint
    // requested afterwards finds the board up to date.
    if (render::Board* board = m_registry->getItem<render::Board>(boardOf(id)))
        board->update(render::Object::AllPending);
    pauseRendering(false);
    requestRepaint();
    setCurrentAttribute(&id);
}

void OgreForm::processUpdateHoleInEdge2(IModel* model, const AttributeIdentifier& hole, int action, bool refresh)
{
    render::Board* board = m_registry->getItem<render::Board>(boardOf(hole));
    int edge = -1;
    // The edge number comes from the registry, not from the id path, and the render board must
    // really have that edge; otherwise the record is dropped.
    if (!board || !m_registry->getFaceIndex(FaceIdentifier(hole), edge) || !board->getEdge(edge))
        return;
    applyHoleRecord(model, board, hole, action, edge, false, refresh);
}

void OgreForm::processUpdateHoleInSurface2(IModel* model, const AttributeIdentifier& hole, int action, int surface,
                                           bool refresh)
{
    // The profile follows the face the hole is drilled from: surface 0 flips it.
    if (render::Board* board = m_registry->getItem<render::Board>(boardOf(hole)))
        applyHoleRecord(model, board, hole, action, ViewRoutines::kSurfaceHoleEdge, surface == 0, refresh);
}

// Shared by both paths: kSurfaceHoleEdge as the edge marks a surface hole, and greater values are
// edge indices. The entity may be null, and just the insert and update branches need it; a
// deletion works from the render hole alone.
void OgreForm::applyHoleRecord(IModel* model, render::Board* board, const AttributeIdentifier& hole, int action,
                               int edge, bool flip, bool refresh)
{
    const bool inEdge = edge > ViewRoutines::kSurfaceHoleEdge;
    const char* const missing = inEdge ? "NULL edge hole!" : "NULL surface hole!";
    auto* entity = dynamic_cast<CHole*>(model->getEntityFromId(hole));
    render::Hole* shown = m_registry->getAttribute(hole);
    Outline outline = kLeaveOutline;
    if (insertion(action)) {
        if (!entity) {
            qDebug() << missing;
            return;
        }
        // A hole is registered only if the board really got one, so the registry never receives a
        // null hole here.
        if (render::Hole* added = ViewRoutines::addViewHole(board, *entity, edge, flip))
            m_registry->insertAttribute(hole, added);
        // A new hole is outlined just when its position is not valid; an update also hides the
        // outline once the position is valid again.
        if (!entity->positionValid)
            outline = kShowOutline;
    } else if (action == ActionDetails::eDeleteAction) {
        if (!shown)
            return;
        // The render hole's own id is read while the hole still exists; its registry entry goes
        // afterwards.
        if (inEdge)
            board->removeEdgeHole(edge, shown->mId);
        else
            board->removeHole(shown->mId);
        m_registry->deleteAttribute(hole);
        outline = kHideOutline;
    } else if (action == ActionDetails::eUpdateAction) {
        if (!shown)
            return;
        if (!entity) {
            qDebug() << missing;
            return;
        }
        ViewRoutines::updateViewHole(board, *shown, *entity, edge, flip);
        outline = entity->positionValid ? kHideOutline : kShowOutline;
    } else if (action == ActionDetails::eSelectionAction) {
        setCurrentAttribute(&hole);
        outline = kShowOutline;
    }
    afterHoleChange(model, board, hole, action, refresh, outline);
}

// Does nothing during the initial load. At board level just the outline changes; at other levels
// an inserted or cloned hole with refresh set updates the board and the current view, and other
// actions need nothing more here.
void OgreForm::afterHoleChange(IModel* model, render::Board* board, const AttributeIdentifier& hole, int action,
                               bool refresh, int outline)
{
    if (model->getInitialLoadStarted())
        return;
    if (isBoardLevel(model->getCurrentLevel())) {
        if (outline == kHideOutline)
            HideHoleSelection();
        else if (outline == kShowOutline)
            HoleSelectionChanged(hole);
    } else if (insertion(action) && refresh) {
        board->update(static_cast<render::Object::UpdateType>(7));
        updateCurrentViewObject(model);
    }
}
