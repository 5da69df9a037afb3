// The two-step dialogue of auto-fit and auto-adjust, and the replay of their records.
#include "Views/OgreView.h"

#include "Board.h"
#include "SelectionManager.h"
#include "Views/IViewSelection.h"
#include "Views/ViewLayout.h"
#include "Views/ViewServices.h"

#include <QKeyEvent>

namespace render {

namespace {

// Runs a two-step dialogue: the user confirms a boundary held in selection buffer 1, then edges
// held in buffer 0, and the edges are fitted or adjusted to the planes of that boundary. Input
// enters through processAutofitAdjust, and the step number kept by the layout decides which
// confirmation runs. The second one leads to runAutofitAdjust, which stores the outlines before it
// changes a board, so that a failure can be rolled back. On success the record leaves by signal;
// undo and redo take such a record and look its boards up by id.
constexpr auto kFullUpdate = Object::AllPending;

void warn(const char* text)
{
    if (OgreEngine* engine = OgreEngine::instance())
        engine->showWarningMessage("Warning", text);
}

const SelectionManager::SelectionList& buffer(int index)
{
    // The empty list is static because the function returns a reference, which must stay valid
    // when there is no selection manager.
    static const SelectionManager::SelectionList none;
    const SelectionManager* selection = SelectionManager::instance();
    return selection ? selection->getSelections(index) : none;
}

Board* boardOf(const SelectionManager::Selection& entry)
{
    // The type test has to come before the static_cast, which checks nothing itself. A null object
    // gives null as well.
    return entry.object && entry.object->getType() == OgreEngine::OT_BOARD ? static_cast<Board*>(entry.object)
                                                                            : nullptr;
}

// A record keeps ids instead of pointers, so a board removed since then shows up here as null.
Board* registeredBoard(int id)
{
    OgreEngine* engine = OgreEngine::instance();
    Object* object = engine ? engine->getObject(id) : nullptr;
    return object && object->getType() == OgreEngine::OT_BOARD ? static_cast<Board*>(object) : nullptr;
}

void restoreAll(const AutoFitAdjustActionData& record)
{
    // Boards that are no longer registered are skipped and the rest are still restored.
    for (const auto& [id, data] : record.boards)
        if (Board* board = registeredBoard(id)) {
            board->restoreContour(data.contour);
            board->update(kFullUpdate);
        }
}

// Replays one board's share of a record: an adjust takes all edges at once against the first
// plane, a fit goes edge by edge against all planes. After a false result, edges fitted before the
// failing one stay changed, so the caller has to restore the contour.
bool replayOn(Board* board, const std::vector<int>& edges, const AutoFitAdjustActionData& data)
{
    if (data.kind == AutoFitAdjustActionData::AutoAdjust)
        return !data.planes.empty() && board->autoAdjust(edges, data.planes.front());
    for (int edge : edges)
        if (!board->edgeFitTo(edge, data.planes))
            return false;
    return true;
}

} // namespace

void OgreView::processAutofitAdjust(int key, int buttons)
{
    if (!mLayout || mLayout->isPreview())
        return;
    if (key == Qt::Key_Escape) {
        mLayout->enterAutoFitMode(false);
        requestUpdate();
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter && buttons != Qt::RightButton)
        return;
    // Step 0 waits for the boundary and any other step for the edges. A refused confirmation
    // leaves the step as it is, so the user can correct the selection and confirm again.
    if (mLayout->autoFitStep() == 0)
        confirmBoundary();
    else
        confirmEdges();
}

void OgreView::confirmBoundary()
{
    const SelectionManager::SelectionList& boundary = buffer(1);
    if (boundary.empty()) {
        warn("Can't proceed. You should select boundary first.");
        return;
    }
    // The whole boundary is checked before the step changes. Entries that are not boards pass here
    // and are left out later, when the planes are collected.
    for (const SelectionManager::Selection& entry : boundary) {
        const Board* board = boardOf(entry);
        if (entry.type == SelectionManager::ST_EDGE && board && board->isSplineEdge(entry.index)) {
            warn("Can't fit/adjust to spline edges.");
            return;
        }
    }
    // From here on picking goes to buffer 0 and is limited to edges, while buffer 1 keeps the
    // boundary for confirmEdges and runAutofitAdjust.
    mLayout->setAutoFitStep(1);
    if (IViewSelection* selection = ViewServices::selection()) {
        selection->setSelectionBuffer(0);
        selection->setSelectionFilter(SelectionManager::ST_EDGE);
        selection->setMultiSelection(true);
    }
    requestUpdate();
}

void OgreView::confirmEdges()
{
    const SelectionManager::SelectionList& edges = buffer(0);
    if (edges.empty()) {
        warn("Can't proceed. You should select edge(s) first.");
        return;
    }
    // Compares each edge with each boundary entry by object, so even a different edge of a
    // boundary board is refused. Entries without an object never match.
    for (const SelectionManager::Selection& edge : edges)
        for (const SelectionManager::Selection& bound : buffer(1))
            if (edge.object && edge.object == bound.object) {
                warn("Can't proceed. You can't select edge(s) on boundary objects.");
                return;
            }
    runAutofitAdjust();
}

void OgreView::runAutofitAdjust()
{
    AutoFitAdjustActionData record;
    for (const SelectionManager::Selection& entry : buffer(1)) {
        const Board* board = boardOf(entry);
        if (!board)
            continue;
        if (entry.type == SelectionManager::ST_SURFACE)
            record.planes.push_back(board->getSurfacePlane(entry.index, true));
        else if (entry.type == SelectionManager::ST_EDGE)
            record.planes.push_back(board->getEdgePlane(entry.index, true));
    }
    std::vector<std::pair<Board*, int>> picked;
    for (const SelectionManager::Selection& entry : buffer(0))
        if (Board* board = boardOf(entry)) {
            // The outline must be taken before any edge moves. With two edges picked on one board,
            // the second try_emplace changes nothing and the first outline stays.
            record.boards.try_emplace(board->getId(), AutoFitAdjustActionData::BoardData{board->outline(), {}});
            picked.emplace_back(board, entry.index);
        }
    const bool adjust = mViewMode == VM_ASSEMBLY_AUTOADJUST;
    record.kind = adjust ? AutoFitAdjustActionData::AutoAdjust : AutoFitAdjustActionData::AutoFit;
    // An adjust without planes fails at once, which keeps the loop below from calling front() on
    // an empty vector.
    bool ok = !record.planes.empty() || !adjust;
    for (const auto& [board, edge] : picked)
        record.boards[board->getId()].edges.push_back(edge);
    if (adjust) {
        for (auto it = record.boards.begin(); ok && it != record.boards.end(); ++it) {
            Board* board = registeredBoard(it->first);
            ok = board && board->autoAdjust(it->second.edges, record.planes.front());
        }
    } else {
        // Stops at the first edge that can't be fitted. If the second of three fails, the first is
        // already changed, and restoreAll below takes it back.
        for (const auto& [board, edge] : picked)
            if (!(ok = board->edgeFitTo(edge, record.planes)))
                break;
    }
    // The record is sent only after complete success, so a listener that stores it for undo gets
    // no half-done action.
    if (ok) {
        for (const auto& [board, edge] : picked)
            board->update(kFullUpdate);
        if (adjust)
            emit autoadjustExecuted(record);
        else
            emit autofitExecuted(record);
    } else {
        warn(adjust ? "Unable to autoadjust. You have selected edge(s) parallel to boundary, or while adjusting "
                      "intersection between edges inside board was found."
                    : "Unable to autofit edge(s). You have selected edge(s) parallel to boundary, or while fitting "
                      "intersection between edges inside board was found.");
        restoreAll(record);
    }
    // Success and failure both end the dialogue, so the next run starts again with the boundary.
    mLayout->setAutoFitStep(0);
    if (adjust)
        mLayout->enterAutoAdjustMode(false);
    else
        mLayout->enterAutoFitMode(false);
    requestUpdate();
}

void OgreView::undo(const AutoFitAdjustActionData& data)
{
    if (data.kind != AutoFitAdjustActionData::AutoFit && data.kind != AutoFitAdjustActionData::AutoAdjust)
        return;
    // Works from the stored contours alone, without the planes or edges, and doesn't stop at a
    // missing board as redo does.
    restoreAll(data);
    requestUpdate();
}

void OgreView::redo(const AutoFitAdjustActionData& data)
{
    if (data.kind != AutoFitAdjustActionData::AutoFit && data.kind != AutoFitAdjustActionData::AutoAdjust)
        return;
    // A board that is gone or no longer fits ends the replay; those before it stay re-fitted.
    for (const auto& [id, entry] : data.boards) {
        Board* board = registeredBoard(id);
        if (!board)
            break;
        if (!replayOn(board, entry.edges, data)) {
            // The failed replay may have moved some edges of this board, so its contour from
            // before the action is put back.
            board->restoreContour(entry.contour);
            board->update(kFullUpdate);
            break;
        }
        board->update(kFullUpdate);
    }
    requestUpdate();
}

} // namespace render
