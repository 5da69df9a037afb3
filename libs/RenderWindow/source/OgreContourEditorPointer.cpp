// The pointer side of the outline editor: hit tests of handles and edges, the press, drag and
// release cycle, grid and angle snapping and the tracker rows of a drag.
#include "OgreContourEditor.h"

#include "Board.h"
#include "GeometryBridge.h"
#include "SettingsManager.h"
#include "Views/OgreView.h"
#include "Views/ViewHintTracker.h"

#include <OgreCamera.h>
#include <OgreViewport.h>

#include <cmath>
#include <limits>

namespace {

// Hits are counted within this many pixels of the cursor.
constexpr float kHitPixels = 4.0f;
// No hit is farther than 100 units, whatever the zoom.
constexpr double kFarthestSquaredHit = 10000.0;
// A move smaller than this in both coordinates does not drag.
constexpr float kDragThreshold = 0.001f;
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
// Within this share of an angle step the guide is drawn, within the half of it the drag snaps.
constexpr float kGuideShare = 0.3f;
// With a step of 15 degrees the guide appears within 4.5 degrees of a multiple and the drag snaps
// within 2.25.
constexpr float kSnapShare = 0.15f;

// Rounds halves away from zero, 2.5 to 3 and -2.5 to -3, so angles on both sides of the zero
// direction snap alike.
float roundHalfAway(float value)
{
    return value < 0.0f ? -std::floor(-value + 0.5f) : std::floor(value + 0.5f);
}

} // namespace

// Drops the height and returns the outline's (u, v). With the thickness along X the axes trade
// places, matching the rotation that createOverlay gives the overlay node.
Ogre::Vector2 OgreContourEditor::toOutline(const Ogre::Vector3& position) const
{
    if (mBoard->getBoardOrientation() == render::Board::ThicknessAlongX)
        return Ogre::Vector2(position.z, position.x);
    return Ogre::Vector2(position.x, position.z);
}

// The pixel radius in scene units: 200 units across 800 pixels give 4 * 200 / 800 = 1. Without a
// viewport it is 0, so only an exact hit counts.
float OgreContourEditor::hitTolerance() const
{
    const Ogre::Viewport* viewport = mCamera ? mCamera->getViewport() : nullptr;
    if (!viewport || viewport->getActualWidth() <= 0)
        return 0.0f;
    return kHitPixels * mCamera->getOrthoWindowWidth() / static_cast<float>(viewport->getActualWidth());
}

// Maps a control point and field number to the handle index used by the overlay. Fields 3 and 4
// mean the arriving tangent, 5 and above the leaving one, others the location; a tangent that has
// no handle falls back to the location. The point must be a valid index.
int OgreContourEditor::handleIndexOf(int point, int field) const
{
    const render::OuterContour& outline = mBoard->outline();
    int handle = 0;
    for (int k = 0; k < point; ++k) {
        const render::ContourPoint& p = *outline.controlPoints[static_cast<std::size_t>(k)];
        // If point 0 is curved on both sides and point 1 on neither, they take 3 + 1 handles, so
        // point 2 starts at 4. Should it only leave curved, its leaving tangent is handle 5.
        handle += 1 + (p.arrivesCurved() ? 1 : 0) + (p.leavesCurved() ? 1 : 0);
    }
    const render::ContourPoint& p = *outline.controlPoints[static_cast<std::size_t>(point)];
    if ((field == 3 || field == 4) && p.arrivesCurved())
        return handle + 1;
    if (field >= 5 && p.leavesCurved())
        return handle + 1 + (p.arrivesCurved() ? 1 : 0);
    return handle;
}

// Returns a pointer into the point itself, so writing through it moves the handle, and it must not
// outlive the point.
Ogre::Vector2* OgreContourEditor::handleOf(render::ContourPoint& point, int field) const
{
    if (field == 3 || field == 4)
        return &point.tangent1;
    if (field >= 5)
        return &point.tangent2;
    return &point.location;
}

// Shifts the arms along with their point so that the curve keeps its shape there. The displacement
// has to be worked out before the location is overwritten.
void OgreContourEditor::moveTangentsWith(render::ContourPoint& point, const Ogre::Vector2& displacement) const
{
    if (point.arrivesCurved())
        point.tangent1 += displacement;
    if (point.leavesCurved())
        point.tangent2 += displacement;
}

// Finds the nearest handle within the tolerance and returns its index or -1. It resets the
// captured point and handle on each call, even without selectIt; that flag only decides whether
// the captured indices and the highlight follow.
int OgreContourEditor::findAtPoint(const Ogre::Vector3& position, bool selectIt)
{
    mSelectedHandle = nullptr;
    mCapturedPoint = nullptr;
    const Ogre::Vector2 cursor = toOutline(position);
    const double tolerance = static_cast<double>(hitTolerance()) * hitTolerance();
    double best = kFarthestSquaredHit;
    bool found = false;
    int result = -1;
    int handle = 0;
    auto test = [&](render::ContourPoint& point, Ogre::Vector2& vector) {
        const double d = geometry::squaredLength(render::toVec2(vector) - render::toVec2(cursor));
        // Settles handles at equal distance. If points A and B coincide and B was hit last, B
        // replaces A; if A was last, A stays. With no earlier hit the later one wins. The test for
        // found admits a first hit at exactly the limit.
        const bool ties = d == best && (!found || !mLastHitPoint || &point == mLastHitPoint);
        if (d <= tolerance && (d < best || ties)) {
            best = d;
            found = true;
            result = handle;
            mCapturedPoint = &point;
            mSelectedHandle = &vector;
        }
        // Counts tested handles whether hit or not, which keeps the numbering equal to that of
        // writePointsMesh.
        ++handle;
    };
    for (const std::unique_ptr<render::ContourPoint>& point : mBoard->outline().controlPoints) {
        test(*point, point->location);
        if (point->arrivesCurved())
            test(*point, point->tangent1);
        if (point->leavesCurved())
            test(*point, point->tangent2);
    }
    // A miss leaves the previous hit in place, so it still decides later ties.
    if (found)
        mLastHitPoint = mCapturedPoint;
    if (selectIt) {
        mCapturedEdgeIndex = -1;
        // The old handle must be switched off while its index is still stored. Either index may be
        // -1, which select ignores.
        select(mCapturedPointIndex, false);
        mCapturedPointIndex = result;
        select(result, true);
    }
    return result;
}

// Finds the outline edge nearest to the cursor and leaves the nearest point on it in mHintPoint.
// The position is rewritten with the coordinates that led to the hit. Returns the edge index, or
// -1 if no segment is within tolerance.
int OgreContourEditor::findEdgeAtPoint(Ogre::Vector3& position, const Ogre::Vector3& unsnapped, bool snapping)
{
    render::OuterContour& outline = mBoard->outline();
    // The segment ranges of the control points, used at the end, must belong to the polygon that
    // is searched.
    if (outline.dirty)
        outline.tesselate();
    const std::vector<Ogre::Vector2>& polygon = outline.getPoints();
    const std::size_t size = polygon.size();
    const double tolerance = static_cast<double>(hitTolerance()) * hitTolerance();
    Ogre::Vector2 at = toOutline(position);
    const Ogre::Vector2 free = toOutline(unsnapped);
    double best = kFarthestSquaredHit;
    long segment = -1;
    for (std::size_t n = 0; n < size; ++n) {
        const geometry::Vec2 a = render::toVec2(polygon[n]);
        const geometry::Vec2 b = render::toVec2(polygon[(n + 1) % size]);
        // With snapping, an edge between grid lines may be out of reach of the snapped point, so
        // each coordinate is also tried unsnapped. For an edge at x = 2.5, a cursor at (2.4, 3.3),
        // unit grid and tolerance 0.2, the snapped (2, 3) misses by 0.5, but (2.4, 3) is only 0.1
        // away and hits.
        const Ogre::Vector2 probes[] = {at, Ogre::Vector2(free.x, at.y), Ogre::Vector2(at.x, free.y)};
        for (int k = 0; k < (snapping ? 3 : 1); ++k) {
            geometry::Vec2 closest;
            const double d = geometry::squaredDistancePointSegment(render::toVec2(probes[k]), a, b, closest);
            if (d > tolerance || d > best)
                continue;
            best = d;
            segment = static_cast<long>(n);
            mHintPoint = render::toVector2(closest);
            // The freed coordinate is kept, so the probes for the following segments start from
            // it.
            if (k == 1)
                at.x = free.x;
            else if (k == 2)
                at.y = free.y;
        }
    }
    const bool swapped = mBoard->getBoardOrientation() == render::Board::ThicknessAlongX;
    (swapped ? position.z : position.x) = at.x;
    (swapped ? position.x : position.z) = at.y;
    mCapturedEdgeIndex = -1;
    for (int e = 0; segment >= 0 && e < pointCount(); ++e) {
        const render::ContourPoint& start = *outline.controlPoints[static_cast<std::size_t>(e)];
        // Each control point holds the half-open range of segments on the edge it starts: first 4
        // and end 12 cover segments 4 to 11.
        if (start.first <= static_cast<std::uint64_t>(segment) && static_cast<std::uint64_t>(segment) < start.end)
            mCapturedEdgeIndex = e;
    }
    return mCapturedEdgeIndex;
}

// Tries handles first and edges only if none is hit. Returns true if something is captured now or
// was before the press, so that a click which merely clears a selection also counts as handled.
bool OgreContourEditor::mousePress(const Ogre::Vector3& origin, const Ogre::Vector3&)
{
    if (mShapeAction == NoAction)
        return false;
    Ogre::Vector3 position = origin;
    // Only adding a point snaps the press itself; origin stays unsnapped for the extra probes of
    // findEdgeAtPoint.
    if (mShapeAction == AddPoint && getSnapToGridSelected()) {
        const Ogre::Vector2 snapped = getClosestGridPoint(toOutline(origin));
        const bool swapped = mBoard->getBoardOrientation() == render::Board::ThicknessAlongX;
        (swapped ? position.z : position.x) = snapped.x;
        (swapped ? position.x : position.z) = snapped.y;
    }
    mMousePressed = true;
    // Read before the hit tests, which overwrite both indices.
    const bool capturedBefore = mCapturedPointIndex >= 0 || mCapturedEdgeIndex >= 0;
    // These two tools work on whole edges, so a handle lying over the edge must not take the
    // press.
    const bool handleTools = mShapeAction != ConvertToCurve && mShapeAction != ConvertToLine;
    if (handleTools && findAtPoint(position, true) >= 0) {
        captureHandle();
    } else {
        const int edge = findEdgeAtPoint(position, origin, getSnapToGridSelected());
        if (edge < 0)
            emit unselectAll();
        else
            pressOnEdge(edge);
    }
    return mCapturedPointIndex >= 0 || mCapturedEdgeIndex >= 0 || capturedBefore;
}

// Runs only after a successful findAtPoint, which guarantees the captured point and handle used
// here. Deleting and filleting finish at once; other tools go on to a drag.
void OgreContourEditor::captureHandle()
{
    if (mShapeAction == ConvertToSpline) {
        resetCapturedIndices();
        // Makes the comparison in update() fail, so the overlay is rewritten even if the number of
        // polygon points stays the same.
        mTessellatedPointCount = 0;
        redrawOwnerView();
        return;
    }
    // A copy of the whole point, tangents included, taken before the drag changes it.
    mDragStartPoint = render::ContourPoint(*mCapturedPoint);
    mDragStart = mDragCurrent = *mSelectedHandle;
    mDragging = true;
    updateAngle();
    updateHintPoint();
    if (mShapeAction == DeletePoint || mShapeAction == PointFillet) {
        if (mShapeAction == DeletePoint)
            deleteSelectedPoint();
        else
            selectedPointToFillet();
        resetCapturedIndices();
        mTessellatedPointCount = 0;
        redrawOwnerView();
    } else {
        emit setPoint();
    }
}

// The edge tools take no argument because findEdgeAtPoint has already stored the edge in
// mCapturedEdgeIndex. Converting to a curve switches back to Select after one edge, while
// converting to a line stays active.
void OgreContourEditor::pressOnEdge(int edge)
{
    switch (mShapeAction) {
    case AddPoint:
    case ConvertToSpline:
        startAddingPoint(edge);
        redrawOwnerView();
        break;
    case Select:
        if (mBoard->isSplineEdge(edge))
            emit setSpline(edge);
        else
            emit setLine(edge);
        break;
    case ConvertToCurve:
        selectedEdgeToCurve();
        mShapeAction = Select;
        redrawOwnerView();
        break;
    case ConvertToLine:
        selectedEdgeToSegment();
        redrawOwnerView();
        break;
    default: break;
    }
}

// Inserts a point at mHintPoint, which findEdgeAtPoint must have set, and captures it so the same
// press can go on dragging it.
void OgreContourEditor::startAddingPoint(int edge)
{
    std::string message;
    const bool allowed =
        mShapeAction == ConvertToSpline ? verifySelectedEdgeToCurve(&message) : verifyAddPoint(false, &message);
    if (!allowed) {
        resetCapturedIndices();
        mMovedSincePress = true;
        warn(message);
        return;
    }
    // The new point goes between the edge's two ends. With 4 points, edge 1 gives index 2, and the
    // closing edge 3 gives index 0.
    const int index = edge + 1 == pointCount() ? 0 : edge + 1;
    const render::BoardActionData record = mShapeAction == ConvertToSpline || mBoard->isSplineEdge(edge)
                                               ? mBoard->insertCurvePoint(index, mHintPoint)
                                               : mBoard->insertPoint(index, mHintPoint);
    render::ContourPoint& added = pointAt(index);
    // Computed after the insertion, since the new point shifts the handles behind it; field 1
    // stands for the location.
    mCapturedPointIndex = handleIndexOf(index, 1);
    mCapturedPoint = &added;
    mSelectedHandle = &added.location;
    mDragStartPoint = render::ContourPoint(added);
    mCapturedEdgeIndex = -1;
    rebuild();
    mAddingPoint = true;
    mMovedAfterAdding = false;
    if (!verifyAndEmitContourChanged({record}) || mShapeChangesUndone) {
        // When the change is rejected or undone, the captured point is released, and mouseMove
        // then finds no handle to drag.
        mCapturedPointIndex = -1;
        mCapturedPoint = nullptr;
        mSelectedHandle = nullptr;
    }
    // Lets mouseRelease run to its end without any movement, as endAddingPoint is called from
    // there.
    mMovedSincePress = true;
}

void OgreContourEditor::endAddingPoint()
{
    mCapturedPointIndex = -1;
    rebuild();
    mAddingPoint = false;
    if (mShapeAction == ConvertToSpline)
        mShapeAction = Select;
}

// Drags the selected handle to the cursor and returns true if it moved. The handle follows the raw
// cursor; angle snapping changes only the drag values shown by the drag line and the tracker.
bool OgreContourEditor::mouseMove(const Ogre::Vector3& position, const Ogre::Vector3&, float gridStep)
{
    const Ogre::Vector2 cursor = toOutline(position);
    mDragCurrent = cursor;
    mViewScale = gridStep;
    if (!mSelectedHandle || (std::abs(cursor.x - mSelectedHandle->x) <= kDragThreshold &&
                             std::abs(cursor.y - mSelectedHandle->y) <= kDragThreshold))
        return false;
    updateAngle();
    // Must precede the assignment of the new location, because the displacement is measured from
    // the old one.
    if (mCapturedPoint && mSelectedHandle == &mCapturedPoint->location)
        moveTangentsWith(*mCapturedPoint, cursor - *mSelectedHandle);
    if (mAddingPoint)
        mMovedAfterAdding = true;
    *mSelectedHandle = cursor;
    // The dirty mark renews the polygon and the zeroed count renews the buffers; update() needs
    // both to show the moved handle.
    mBoard->outline().dirty = 1;
    mTessellatedPointCount = 0;
    update();
    mMovedSincePress = true;
    return true;
}

// Ends the drag and commits it only if something moved since the press.
void OgreContourEditor::mouseRelease()
{
    mDragging = false;
    mMousePressed = false;
    if (!mMovedSincePress)
        return;
    const bool gridSnaps = mOwnerView && mOwnerView->contourEditorGridShown() && getSnapToGridSelected();
    // A point that was added but never dragged is not snapped, so it stays on the edge where it
    // was inserted.
    if (mSelectedHandle && gridSnaps && !(mAddingPoint && !mMovedAfterAdding)) {
        const Ogre::Vector2 snapped = getClosestGridPoint(*mSelectedHandle);
        if (mCapturedPoint && mSelectedHandle == &mCapturedPoint->location)
            moveTangentsWith(*mCapturedPoint, snapped - *mSelectedHandle);
        *mSelectedHandle = snapped;
    }
    // Comes before endAddingPoint, which clears the captured index and the adding flag.
    modifyCapturedPoint(false);
    if (mAddingPoint)
        endAddingPoint();
}

// Derives distance and signed angle from the drag start to mDragCurrent, then may replace all
// three by snapped values. mDragCurrent should therefore hold the raw cursor on entry.
void OgreContourEditor::updateAngle()
{
    const Ogre::Vector2 v = mDragCurrent - mDragStart;
    mDragDistance = v.length();
    if (std::abs(mDragDistance) <= kEpsilon) {
        mDragAngle = 0.0f;
    } else {
        // Rounding can push the quotient slightly past 1, where acos yields no number. Values next
        // to 0, 1 and -1 are then made exact so that axis directions give clean angles.
        float c = std::max(-1.0f, std::min(1.0f, v.x / mDragDistance));
        for (float exact : {0.0f, 1.0f, -1.0f})
            if (std::abs(c - exact) <= kEpsilon)
                c = exact;
        const float a = Ogre::Radian(std::acos(c)).valueDegrees();
        // acos covers only 0 to 180 degrees, so the sign comes from v.y: straight down (0, -2)
        // gives -90, and straight left gives -180.
        mDragAngle = v.y > 0.0f ? a : -a;
        if (std::abs(mDragAngle) <= kEpsilon)
            mDragAngle = 0.0f;
    }
    // Cleared before the early return, so no guide lingers when angle snapping is off.
    mAngleNearStep = false;
    const render::SettingsManager& settings = render::SettingsManager::instance();
    const float step = settings.angleSnapStep;
    if (!settings.angleSnapEnabled || step <= 0.0f)
        return;
    const float g = mDragAngle / step;
    const float h = roundHalfAway(g);
    // With a step of 15, an angle of 47 is 3.13 steps, 0.13 from 3, and snaps to 45. At 49 the gap
    // is 0.27, so only the guide at 45 appears; at 52 it is 0.47 and neither happens.
    mAngleNearStep = std::abs(h - g) < kGuideShare;
    mSnappedAngle = h * step;
    if (std::abs(h - g) >= kSnapShare)
        return;
    mDragDistance = settings.toSnapped(mDragDistance, mViewScale);
    const geometry::Vec2 direction = geometry::rotate(geometry::Vec2{1.0, 0.0}, Ogre::Degree(mSnappedAngle).valueRadians());
    // The end point is rebuilt from the snapped direction and distance, so the line, angle and
    // length shown agree.
    mDragCurrent = mDragStart + render::toVector2(direction) * mDragDistance;
    mDragAngle = mSnappedAngle;
}

// Adds matching label and value rows for a running drag. Outside a drag it returns false and
// leaves all outputs untouched.
bool OgreContourEditor::appendTracker(std::vector<std::string>& labels, std::vector<std::string>& values,
                                      Ogre::Vector2& point)
{
    if (!mDragging)
        return false;
    point = mDragCurrent;
    labels.emplace_back("Angle");
    labels.emplace_back("Distance");
    values.push_back(render::OgreView::toString(std::abs(mDragAngle)));
    const bool imperial = mOwnerView && mOwnerView->fractionsForDimLines();
    values.push_back(render::ViewHintTracker::lengthText(mDragDistance, imperial));
    return true;
}

// Selects a handle by point and field number instead of by a click, without starting a drag. Point
// indices out of range are ignored.
void OgreContourEditor::highlightPoint(int point, int field)
{
    if (point < 0 || point >= pointCount())
        return;
    render::ContourPoint& target = pointAt(point);
    const int handle = handleIndexOf(point, field);
    mCapturedPoint = &target;
    mSelectedHandle = handleOf(target, field);
    // Lets this point win the next tie in findAtPoint if another handle lies at the same place.
    mLastHitPoint = &target;
    select(mCapturedPointIndex, false);
    mCapturedPointIndex = handle;
    select(handle, true);
    mDragStartPoint = render::ContourPoint(target);
    // Equal start and end reset the distance to zero, and with mDragging off updateHintPoint hides
    // the marker.
    mDragStart = mDragCurrent = *mSelectedHandle;
    mDragging = false;
    updateAngle();
    updateHintPoint();
    emit setPoint();
}

void OgreContourEditor::setSnapToGridSelected(bool on)
{
    if (mOwnerView)
        mOwnerView->setSnapToContourGrid(on);
}

// The setting lives in the owner view; without one, snapping counts as off and the setter has no
// effect.
bool OgreContourEditor::getSnapToGridSelected() const
{
    return mOwnerView && mOwnerView->snapToContourGrid();
}

Ogre::Vector2 OgreContourEditor::getClosestGridPoint(const Ogre::Vector2& point) const
{
    return getClosestGridPoint(point, mOwnerView ? mOwnerView->contourEditorGridSpacing() : 1.0f);
}

// Compares the four corners of the grid cell around the point. With spacing 5, (7, 12) lies
// between 5 and 10 and between 10 and 15, and (5, 10) wins with squared distance 8. A spacing of
// zero or less returns the point unchanged and avoids the division.
Ogre::Vector2 OgreContourEditor::getClosestGridPoint(const Ogre::Vector2& point, float spacing) const
{
    if (spacing <= 0.0f)
        return point;
    const bool swapped = mBoard->getBoardOrientation() == render::Board::ThicknessAlongX;
    // Ties depend on the order of the candidates, so the search runs in scene axes and a tie falls
    // the same way in both orientations.
    const Ogre::Vector2 p = swapped ? Ogre::Vector2(point.y, point.x) : point;
    const float fx = std::floor(p.x / spacing);
    const float cx = std::ceil(p.x / spacing);
    const float fy = std::floor(p.y / spacing);
    const float cy = std::ceil(p.y / spacing);
    const Ogre::Vector2 candidates[] = {Ogre::Vector2(fx, fy) * spacing, Ogre::Vector2(cx, fy) * spacing,
                                        Ogre::Vector2(cx, cy) * spacing, Ogre::Vector2(fx, cy) * spacing};
    Ogre::Vector2 best = candidates[0];
    for (const Ogre::Vector2& candidate : candidates)
        if (candidate.squaredDistance(p) < best.squaredDistance(p))
            best = candidate;
    return swapped ? Ogre::Vector2(best.y, best.x) : best;
}
