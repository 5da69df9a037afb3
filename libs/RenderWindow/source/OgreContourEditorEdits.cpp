// The edits of the outline editor: each is applied to the render board at once, described by
// records and handed on through verifyAndEmitContourChanged, which reverts a refused outline.
#include "OgreContourEditor.h"

#include "Board.h"
#include "Engine/OgreEngine.h"
#include "Views/OgreView.h"

#include <cmath>

namespace {

// Tangent length of a cubic arc that approximates a quarter circle, per unit of radius.
constexpr double kArcHandle = 0.551784;
// The fillet's radius as a share of the shorter leg.
constexpr double kFilletShare = 0.1;

// Scales to length one, so (3, 4) becomes (0.6, 0.8). A zero vector comes back unchanged, which
// avoids a division by zero.
Ogre::Vector2 unit(const Ogre::Vector2& v)
{
    const float length = v.length();
    return length > 0.0f ? v / length : v;
}

// Only describes a change to one point; the callers have already applied it to the board.
render::BoardActionData modification(int index, const render::ContourPoint& before, const render::ContourPoint& after)
{
    render::BoardActionData record;
    record.kind = render::BoardActionData::eModifyPoint;
    record.index = index;
    record.pointBefore = before;
    record.pointAfter = after;
    return record;
}

} // namespace

// Without an engine the message is dropped.
void OgreContourEditor::warn(const std::string& message) const
{
    if (render::OgreEngine* engine = render::OgreEngine::instance())
        engine->showWarningMessage("Warning", message);
}

void OgreContourEditor::resetCapturedIndices()
{
    mCapturedPointIndex = -1;
    mCapturedEdgeIndex = -1;
}

void OgreContourEditor::rebuild()
{
    // An undone or deleted point takes its object with it.
    render::OuterContour& outline = mBoard->outline();
    // The captured point is a bare pointer into the outline, so it is looked up before update()
    // can use it. The selected handle points inside that same object and has to go with it.
    if (mCapturedPoint && outline.getIndex(mCapturedPoint) < 0) {
        mCapturedPoint = nullptr;
        mSelectedHandle = nullptr;
        mCapturedPointIndex = -1;
    }
    if (mLastHitPoint && outline.getIndex(mLastHitPoint) < 0)
        mLastHitPoint = nullptr;
    mTessellatedPointCount = 0;
    update();
    mBoard->update(render::Object::Geometry);
}

void OgreContourEditor::redrawOwnerView() const
{
    if (mOwnerView)
        mOwnerView->update();
}

// True only when the point's own location is the selected handle. With a tangent selected, the
// delete, curve and fillet operations on points do nothing to the outline.
bool OgreContourEditor::capturedPointInOutline() const
{
    return mCapturedPointIndex >= 0 && mCapturedPoint && mSelectedHandle == &mCapturedPoint->location &&
           capturedOutlineIndex() >= 0;
}

// Looks the point up by its address. mCapturedPointIndex can't serve here, because it numbers
// handles, as handleIndexOf returns them, and not outline points.
int OgreContourEditor::capturedOutlineIndex() const
{
    return mCapturedPoint ? mBoard->outline().getIndex(mCapturedPoint) : -1;
}

// Runs a verification rule and returns true when the edit must stop, after showing the rule's
// reason.
bool OgreContourEditor::refused(Rule rule, bool resetCapture)
{
    std::string message;
    if ((this->*rule)(&message))
        return false;
    if (resetCapture)
        resetCapturedIndices();
    warn(message);
    return true;
}

// For edits of a single record already applied to the board. The capture is cleared first, since
// its indices refer to the outline before the edit.
void OgreContourEditor::emitOne(const render::BoardActionData& record)
{
    resetCapturedIndices();
    rebuild();
    verifyAndEmitContourChanged({record});
}

void OgreContourEditor::deleteWith(Rule rule, int index)
{
    if (refused(rule, true))
        return;
    const render::BoardActionData record = mBoard->deletePoint(index);
    // The deleted point's object is gone, so both pointers are cleared before the emission below
    // lets other code run.
    mCapturedPoint = nullptr;
    mSelectedHandle = nullptr;
    // The indices are dropped only when the deletion stood. After a refusal or a revert by the
    // receiver the outline is back as it was, and they fit it again.
    if (verifyAndEmitContourChanged({record}) && !mShapeChangesUndone)
        resetCapturedIndices();
    rebuild();
}

void OgreContourEditor::deleteSelectedPoint()
{
    if (!capturedPointInOutline()) {
        rebuild();
        return;
    }
    deleteWith(&OgreContourEditor::verifyDeleteSelectedPointAction, capturedOutlineIndex());
}

void OgreContourEditor::deleteSelectedEdge()
{
    if (mCapturedEdgeIndex < 0) {
        rebuild();
        return;
    }
    // Edge i starts at point i, so the edge's index also names the point to delete.
    deleteWith(&OgreContourEditor::verifyDeleteSelectedEdgeAction, mCapturedEdgeIndex);
}

void OgreContourEditor::insertAt(bool curve)
{
    if (mCapturedEdgeIndex < 0)
        return;
    if (refused(curve ? &OgreContourEditor::verifyAddCurvePointAction : &OgreContourEditor::verifyAddPointAction,
                true))
        return;
    // The new point goes behind the start of the edge. With four points, edge 1 gives index 2,
    // while the closing edge 3 gives index 0.
    const int index = mCapturedEdgeIndex + 1 == pointCount() ? 0 : mCapturedEdgeIndex + 1;
    emitOne(curve ? mBoard->insertCurvePoint(index, mHintPoint) : mBoard->insertPoint(index, mHintPoint));
}

void OgreContourEditor::addPoint()
{
    insertAt(false);
}

void OgreContourEditor::addCurvePoint()
{
    insertAt(true);
}

void OgreContourEditor::selectedPointToCurve()
{
    if (!capturedPointInOutline() || refused(&OgreContourEditor::verifySelectedPointToCurve, true))
        return;
    const render::BoardActionData record = mBoard->pointToCurve(capturedOutlineIndex());
    // The board can still refuse after the rule has passed. Nothing is then rebuilt or emitted.
    if (record.kind != render::BoardActionData::eRefused)
        emitOne(record);
}

void OgreContourEditor::selectedEdgeToCurve()
{
    // The index is tested first, so the rule runs only with an edge captured.
    if (mCapturedEdgeIndex < 0 || refused(&OgreContourEditor::verifySelectedEdgeToCurve, true))
        return;
    const render::BoardActionData record = mBoard->edgeToCurve(mCapturedEdgeIndex);
    if (record.kind != render::BoardActionData::eRefused)
        emitOne(record);
}

void OgreContourEditor::selectedEdgeToSegment()
{
    if (mCapturedEdgeIndex < 0 || refused(&OgreContourEditor::verifySelectedEdgeToSegment, true))
        return;
    const render::BoardActionData record = mBoard->edgeToSegment(mCapturedEdgeIndex);
    if (record.kind != render::BoardActionData::eRefused)
        emitOne(record);
}

// Works on the whole outline, so no capture is required and a refusal leaves the present one
// alone. The argument true asks for the circle, false in the next method for the oval.
void OgreContourEditor::convertToInscribedCircle()
{
    if (refused(&OgreContourEditor::verifyConvertToInscribedCircleAction, false))
        return;
    const render::BoardActionData record = mBoard->convertToInscribedOval(true);
    if (record.kind != render::BoardActionData::eRefused)
        emitOne(record);
}

void OgreContourEditor::convertToInscribedOval()
{
    if (refused(&OgreContourEditor::verifyConvertToInscribedOvalAction, false))
        return;
    const render::BoardActionData record = mBoard->convertToInscribedOval(false);
    if (record.kind != render::BoardActionData::eRefused)
        emitOne(record);
}

// Rounds the captured corner P between its neighbours A (before) and B (after): a new point N
// at r towards B, P moved r towards A, and the edge between them a cubic arc whose handles
// point back at the old corner, k r long. Five records, one command.
void OgreContourEditor::selectedPointToFillet()
{
    if (!capturedPointInOutline() || refused(&OgreContourEditor::verifySelectedPointToFillet, true))
        return;
    const int i = capturedOutlineIndex();
    // The corner and both legs are taken before the first edit, which moves points and shifts
    // indices.
    const Ogre::Vector2 corner = mCapturedPoint->location;
    const Ogre::Vector2 d1 = pointAt(wrap(i - 1)).location - corner;
    const Ogre::Vector2 d2 = pointAt(wrap(i + 1)).location - corner;
    // The shorter leg sets the radius, so neither cut reaches a neighbour. Legs of 200 and 100
    // give r = 10 and a handle of about 5.52.
    const float shorter = d2.length() > d1.length() ? d1.length() : d2.length();
    const auto r = static_cast<float>(kFilletShare * shorter);
    const auto handle = static_cast<float>(static_cast<double>(r) * kArcHandle);
    const Ogre::Vector2 u1 = unit(d1);
    const Ogre::Vector2 u2 = unit(d2);

    // The records stand in the order of the edits, and each index refers to the outline as the
    // records before it left it.
    std::vector<render::BoardActionData> records;
    records.push_back(mBoard->insertPoint(i + 1 == pointCount() ? 0 : i + 1, corner + u2 * r));
    // Looked up again because an insertion at 0 shifts the corner: as point 3 of four it becomes
    // point 4 of five, and wrap(5) below then finds the new point at 0.
    const int p = capturedOutlineIndex();
    render::ContourPoint moved = pointAt(p);
    const render::ContourPoint cornerBefore = moved;
    moved.location = corner + u1 * r;
    mBoard->modifyPoint(p, moved);
    // The state after the change is read back from the board, so the record holds what the outline
    // now contains.
    records.push_back(modification(p, cornerBefore, render::ContourPoint(pointAt(p))));
    // The edge becomes a curve first; the two changes after it then set the handles of that curve.
    records.push_back(mBoard->edgeToCurve(p));
    const int n = wrap(p + 1);
    render::ContourPoint arcEnd = pointAt(n);
    const render::ContourPoint arcEndBefore = arcEnd;
    // With the corner at (0, 0), u2 = (1, 0) and r = 10, the new point lies at (10, 0) and its
    // handle at about (4.48, 0), on the old leg.
    arcEnd.tangent1 = arcEnd.location - u2 * handle;
    mBoard->modifyPoint(n, arcEnd);
    records.push_back(modification(n, arcEndBefore, render::ContourPoint(pointAt(n))));
    render::ContourPoint arcStart = pointAt(p);
    const render::ContourPoint arcStartBefore = arcStart;
    arcStart.tangent2 = arcStart.location - u1 * handle;
    mBoard->modifyPoint(p, arcStart);
    records.push_back(modification(p, arcStartBefore, render::ContourPoint(pointAt(p))));
    resetCapturedIndices();
    rebuild();
    verifyAndEmitContourChanged(records);
}

void OgreContourEditor::modifyCapturedPoint(bool restoreWholePoint)
{
    // The point was changed in place by a drag, a panel or a typed value.
    mBoard->outline().dirty = 1;
    if (mCapturedPoint) {
        render::ContourPoint before = mDragStartPoint;
        // For a tangent, the earlier state is the present point with only that tangent set back.
        // If the outgoing one went from (5, 0) to (7, 0), before differs from the point in
        // tangent2 alone.
        if (mSelectedHandle != &mCapturedPoint->location && !restoreWholePoint) {
            before = render::ContourPoint(*mCapturedPoint);
            if (mSelectedHandle == &mCapturedPoint->tangent1)
                before.tangent1 = mDragStartPoint.tangent1;
            else if (mSelectedHandle == &mCapturedPoint->tangent2)
                before.tangent2 = mDragStartPoint.tangent2;
        }
        update();
        // The next drag starts from the new state. It is set before the emission, and put back
        // below if the edit doesn't stand.
        mDragStartPoint = render::ContourPoint(*mCapturedPoint);
        if (mShapeAction == Select)
            emit setPoint();
        const int index = capturedOutlineIndex();
        mBoard->modifyPoint(index, *mCapturedPoint);
        // The flag has to be read after the call, which sets it anew; the order of the && ensures
        // that.
        const bool kept = verifyAndEmitContourChanged(
                              {modification(index, before, render::ContourPoint(*mCapturedPoint))}) &&
                          !mShapeChangesUndone;
        if (!kept)
            mDragStartPoint = before;
    }
    rebuild();
    mMovedSincePress = false;
    redrawOwnerView();
}

// Moves both ends of an edge as one command. Only the locations change and the tangents stay where
// they are. An edge outside the outline is ignored, and the last edge ends at point 0.
void OgreContourEditor::modifyLine(int edge, const Ogre::Vector2& start, const Ogre::Vector2& end)
{
    if (edge < 0 || edge >= pointCount())
        return;
    const int next = wrap(edge + 1);
    // Copies, because modifyPoint changes the points in place and the records need their earlier
    // state.
    const render::ContourPoint first(pointAt(edge));
    const render::ContourPoint second(pointAt(next));
    render::ContourPoint movedFirst = first;
    movedFirst.location = start;
    mBoard->modifyPoint(edge, movedFirst);
    render::ContourPoint movedSecond = second;
    movedSecond.location = end;
    mBoard->modifyPoint(next, movedSecond);
    update();
    verifyAndEmitContourChanged({modification(edge, first, render::ContourPoint(pointAt(edge))),
                                 modification(next, second, render::ContourPoint(pointAt(next)))});
    mMovedSincePress = false;
    rebuild();
    redrawOwnerView();
}

void OgreContourEditor::movePointManually(int point, int field, double value)
{
    if (point < 0 || point >= pointCount())
        return;
    render::ContourPoint& target = pointAt(point);
    mCapturedPointIndex = handleIndexOf(point, field);
    // Saved before the value is written, as modifyCapturedPoint takes the state to go back to from
    // here.
    mDragStartPoint = render::ContourPoint(target);
    mCapturedPoint = &target;
    mSelectedHandle = handleOf(target, field);
    double old = 0.0;
    if (field >= 1 && field <= 6) {
        // Odd fields are x and even ones y: field 3 is the x of the incoming tangent, field 6 the
        // y of the outgoing one.
        float& coordinate = field % 2 == 1 ? mSelectedHandle->x : mSelectedHandle->y;
        old = coordinate;
        const Ogre::Vector2 was = target.location;
        coordinate = static_cast<float>(value);
        // A moved position takes its tangents along by the same distance, which keeps the curve's
        // shape at the point. A typed tangent moves alone.
        if (field <= 2)
            moveTangentsWith(target, target.location - was);
    }
    mShapeChangesUndone = false;
    modifyCapturedPoint(false);
    if (!mShapeChangesUndone)
        return;
    // The edit was reverted, so the old value goes out for the sender to show again.
    emit movePointManuallyFails(point, field, old);
    if (mListeners.movePointManuallyFails)
        mListeners.movePointManuallyFails(point, field, old);
}

void OgreContourEditor::snapToGrid()
{
    render::OuterContour& outline = mBoard->outline();
    std::vector<render::ContourPoint> before;
    for (int i = 0; i < pointCount(); ++i) {
        render::ContourPoint& point = pointAt(i);
        before.emplace_back(point);
        const Ogre::Vector2 snapped = getClosestGridPoint(point.location);
        // The displacement needs the old location, so the tangents move before it is overwritten.
        // A point going from (12, 7) to (10, 5) shifts them by (-2, -2).
        moveTangentsWith(point, snapped - point.location);
        point.location = snapped;
    }
    outline.dirty = 1;
    update();
    rebuild();
    std::vector<render::BoardActionData> records;
    // Each point gets a record, even one that was on the grid already, so before[i] always belongs
    // to point i.
    for (int i = 0; i < pointCount(); ++i)
        records.push_back(modification(i, before[static_cast<std::size_t>(i)], render::ContourPoint(pointAt(i))));
    verifyAndEmitContourChanged(records);
}

void OgreContourEditor::restoreBoard()
{
    const render::BoardActionData record = mBoard->restoreBoard();
    if (record.kind == render::BoardActionData::eRefused)
        return;
    resetCapturedIndices();
    rebuild();
    // A restore goes back to an outline that was accepted once, so it is not verified again.
    emit contourChanged({record});
    if (mListeners.contourChanged)
        mListeners.contourChanged({record});
}

// Returns true once the outline passed and the records were handed on, which doesn't mean that the
// edit still stands: a receiver may have called undoShapeChanges meanwhile. Callers that need to
// know also test mShapeChangesUndone.
bool OgreContourEditor::verifyAndEmitContourChanged(const std::vector<render::BoardActionData>& records)
{
    std::string message;
    if (!verifyBoard(&message)) {
        undoShapeChanges(records, message);
        return false;
    }
    // Cleared before the emission; clearing it afterwards would wipe out a revert made by the
    // receiver.
    mShapeChangesUndone = false;
    emit contourChanged(records);
    if (mListeners.contourChanged)
        mListeners.contourChanged(records);
    return true;
}

// Called for an outline that fails verification, and open to the receiver of contourChanged. The
// board goes back first, so that rebuild() can drop pointers to points that left the outline with
// the undo.
void OgreContourEditor::undoShapeChanges(const std::vector<render::BoardActionData>& records,
                                         const std::string& message)
{
    mBoard->undo(records);
    rebuild();
    warn(message);
    emit updateData();
    mShapeChangesUndone = true;
}
