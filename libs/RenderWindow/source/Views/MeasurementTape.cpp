/*
 * Lets the user draw measuring lines between snapped scene points, and hovers, deletes and paints
 * them. A press in draw mode opens a segment, moves drag its end, and a second press closes it;
 * outside draw mode a move finds the segment under the pointer and a press removes it. One object
 * serves the views, so each mouse call and each update first refreshes the cached camera, ray and
 * target data for the view it is given. Points are stored in scene coordinates and projected to
 * the screen afresh for each hover test and each drawing.
 */
#include "Views/MeasurementTape.h"

#include "Board.h"
#include "Object.h"
#include "Project.h"
#include "Utilities/FractionEntry.h"
#include "Views/MeasurementHelpers.h"
#include "Views/OgreView.h"
#include "Views/OgreViewHelpers.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <list>

namespace render {

namespace {

// Widens the target's box a little, so that a point lying exactly on a face still counts as inside
// after rounding.
const Ogre::Vector3 kBoxMargin(0.001f, 0.001f, 0.001f);
const float kSegmentHoverPixels = 4.0f;
const float kHandleHoverPixels = 10.0f;

} // namespace

// Imperial text when fractional, else three decimals, so 12.5 becomes 12.500. The largest float
// has 39 digits before the point, which fits the buffer.
std::string MeasurementTape::lengthLabel(float length, bool fractional)
{
    if (fractional)
        return Utilities::FractionEntry::imperialTextOfSingle(length).toStdString();
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", length);
    return text;
}

class MeasurementTape::Impl
{
public:
    struct Segment
    {
        Ogre::Vector3 start;
        Ogre::Vector3 end;
        // The type of view the segment was drawn in. It is drawn and hovered only in views of that
        // type, and the type also decides which axis its length leaves out.
        int viewType;
    };
    // Bits that record which handles highlightObject switched on, so that restoreHandles hides
    // those and no others.
    enum HighlightFlag { ResizePointsTurnedOn = 1, CornerPointsTurnedOn = 2 };

    void updateCache(OgreView* view, const Ogre::Vector2* cursor);
    bool snapPoint(Ogre::Vector3& point) const;
    bool getHighlightedPoint(Ogre::Vector3& point) const;
    bool snapPointToDimension(Ogre::Vector3& point) const;
    bool getIntersection(Ogre::Vector3& point) const;
    bool project2D(const Segment& segment, Ogre::Vector2& a, Ogre::Vector2& b) const;
    bool hasHoveredHandle() const;
    void highlightObject(Object* object, bool topLevel);
    void restoreHandles();
    bool updateHighlightUnderCursor();
    void drawSegment(const Segment& segment, bool hovered);

    // In the order drawn; while state is 1 the last one is the open one.
    std::list<Segment> segments;
    // 0 when nothing was drawn since the last clear, 1 while a segment is open, 2 once one has
    // been closed. Deleting segments does not bring it back to 0.
    int state = 0;
    bool fractional = false;
    bool visible = true;
    bool drawMode = false;
    // Index into segments, counted over all of them whatever their view type, or -1 for none.
    int hoveredSegment = -1;
    View::ViewType currentViewType = View::VT_NONE;
    OgreView* view = nullptr;
    IMeasurementOverlay* overlay = nullptr;
    Ogre::Vector2 cursor = Ogre::Vector2::ZERO;
    float viewportWidth = 1.0f;
    float viewportHeight = 1.0f;
    Ogre::Ray ray{Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z};
    Ogre::Matrix4 targetTransform = Ogre::Matrix4::IDENTITY;
    Ogre::Matrix4 inverseTargetTransform = Ogre::Matrix4::IDENTITY;
    Ogre::Matrix4 viewProjection = Ogre::Matrix4::IDENTITY;
    Ogre::AxisAlignedBox targetBox;
    bool boardMode = false;
    Ogre::Matrix4 inverseBoardTransform = Ogre::Matrix4::IDENTITY;
    std::vector<Object*> highlightedObjects;
    // Runs parallel to highlightedObjects: entry i holds the HighlightFlag bits of object i.
    std::vector<int> highlightFlags;
    OgreEngine::ObjectType objectType = OgreEngine::ObjectType(0);
    DimensionHoveringData hoveringData;
    // The engine's hit point of the last hover search, which is what gets projected onto a hovered
    // edge.
    Ogre::Vector3 hoverPoint = Ogre::Vector3::ZERO;
};

// Refreshes what depends on the view. Without a cursor the last one is kept; without a viewport or
// camera the older cached values stay.
void MeasurementTape::Impl::updateCache(OgreView* v, const Ogre::Vector2* at)
{
    view = v;
    if (at)
        cursor = *at;
    Ogre::Viewport* viewport = view->getViewport();
    Ogre::Camera* camera = view->getCamera();
    if (!viewport || !camera)
        return;
    // At least 1, so that the divisions for the ray are defined.
    viewportWidth = float(std::max(viewport->getActualWidth(), 1));
    viewportHeight = float(std::max(viewport->getActualHeight(), 1));
    ray = camera->getCameraToViewportRay(cursor.x / viewportWidth, cursor.y / viewportHeight);
    Object* target = view->getViewTarget();
    const Ogre::SceneNode* node = target ? target->getSceneNode() : nullptr;
    // Stays null without a target or node, and project2D then accepts segments anywhere.
    targetBox.setNull();
    targetTransform = Ogre::Matrix4::IDENTITY;
    boardMode = false;
    if (target && node) {
        auto* board = dynamic_cast<Board*>(target);
        boardMode = board && (view->viewMode() == View::VM_BOARD || view->viewMode() == View::VM_BOARD_SURFACE);
        // Board modes test segments in the board's own frame, built below from the full
        // orientation as inverseBoardTransform; the other modes use inverseTargetTransform.
        const Ogre::Quaternion full = node->_getDerivedOrientation();
        const Ogre::Quaternion parent = node->getParent() ? node->getParent()->_getDerivedOrientation()
                                                          : Ogre::Quaternion::IDENTITY;
        const Ogre::Vector3 position = node->_getDerivedPosition();
        targetTransform.makeTransform(position, Ogre::Vector3::UNIT_SCALE, boardMode ? parent : full);
        // In its own frame the target runs from the origin to its dimensions, so a width of 600
        // gives x from -0.001 to 600.001.
        targetBox.merge(-kBoxMargin);
        targetBox.merge(target->getDimensions() + kBoxMargin);
        if (boardMode) {
            // The joinery points stand among the corner points, made when first asked for.
            board->createCornerPoints();
            for (size_t i = 0; i < board->cornerPointCount(); ++i) {
                const Ogre::Vector3 corner = board->getCornerPointPosition(int(i));
                // Corner points may lie outside the plain dimensions; merging them keeps segments
                // measured to them visible.
                targetBox.merge(corner - kBoxMargin);
                targetBox.merge(corner + kBoxMargin);
            }
            Ogre::Matrix4 boardTransform;
            boardTransform.makeTransform(position, Ogre::Vector3::UNIT_SCALE, full);
            inverseBoardTransform = boardTransform.inverse();
        }
    }
    inverseTargetTransform = targetTransform.inverse();
    // The view matrix is applied first and the projection second, so the order of the factors
    // matters.
    viewProjection = camera->getProjectionMatrix() * camera->getViewMatrix();
}

bool MeasurementTape::Impl::getHighlightedPoint(Ogre::Vector3& point) const
{
    return MeasurementHelpers::getHighlightedPoint(highlightedObjects, nullptr, point);
}

bool MeasurementTape::Impl::snapPointToDimension(Ogre::Vector3& point) const
{
    return MeasurementHelpers::snapPointToDimension(nullptr, hoveringData, hoverPoint, point);
}

bool MeasurementTape::Impl::getIntersection(Ogre::Vector3& point) const
{
    return MeasurementHelpers::getIntersection(view, ray, nullptr, point);
}

// Points are kept in scene coordinates: the handles, dimension targets and picking all give
// scene points already.
bool MeasurementTape::Impl::snapPoint(Ogre::Vector3& point) const
{
    // The first source that succeeds decides: a highlighted handle, then the hovered dimension
    // target, then the plain surface hit. When all three fail the point is left as it was.
    return getHighlightedPoint(point) || snapPointToDimension(point) || getIntersection(point);
}

bool MeasurementTape::Impl::project2D(const Segment& segment, Ogre::Vector2& a, Ogre::Vector2& b) const
{
    // Both ends must lie within the target's box, otherwise the segment can be neither seen nor
    // hovered in this view.
    if (boardMode
        && !(targetBox.contains(inverseBoardTransform * segment.start)
             && targetBox.contains(inverseBoardTransform * segment.end)))
        return false;
    if (!boardMode && !targetBox.isNull()
        && !(targetBox.contains(inverseTargetTransform * segment.start)
             && targetBox.contains(inverseTargetTransform * segment.end)))
        return false;
    auto toScreen = [this](const Ogre::Vector3& p) {
        // Multiplying a point by the matrix also divides by w, so the result is in -1 to 1. An x
        // of 0 in a viewport 800 wide lands at 400, and y counts from the bottom.
        const Ogre::Vector3 ndc = viewProjection * p;
        return Ogre::Vector2((ndc.x + 1) * viewportWidth * 0.5f, (ndc.y + 1) * viewportHeight * 0.5f);
    };
    a = toScreen(segment.start);
    b = toScreen(segment.end);
    // The left end comes first, so a need not be the segment's start. drawSegment gets a direction
    // that never points left, and its offset never points down.
    if (b.x < a.x)
        std::swap(a, b);
    return true;
}

bool MeasurementTape::Impl::hasHoveredHandle() const
{
    Ogre::Vector3 unused;
    return getHighlightedPoint(unused);
}

// Shows the handles of an object and everything below it, and notes what it switched on. Handles
// already visible are not noted, so they survive restoreHandles and a repeated call adds no second
// entry. A null object undoes the highlighting.
void MeasurementTape::Impl::highlightObject(Object* object, bool topLevel)
{
    if (!object) {
        restoreHandles();
        return;
    }
    // A project at the top shows no handles of its own, but its children are still visited.
    const bool skip = (topLevel && dynamic_cast<Project*>(object))
                      || (view && view->viewMode() == View::VM_BOARD_SURFACE);
    if (!skip) {
        if (!object->resizePointsVisible()) {
            object->createResizePoints();
            object->showResizePoints(true);
            highlightedObjects.push_back(object);
            highlightFlags.push_back(ResizePointsTurnedOn);
        }
        if (!object->cornerPointsVisible()) {
            object->createCornerPoints();
            object->showCornerPoints(true);
            // The object was just added for its resize points, so the bit joins that entry instead
            // of making a second one.
            if (!highlightedObjects.empty() && highlightedObjects.back() == object) {
                highlightFlags.back() |= CornerPointsTurnedOn;
            } else {
                highlightedObjects.push_back(object);
                highlightFlags.push_back(CornerPointsTurnedOn);
            }
        }
    }
    for (Object* child : object->getChildren())
        highlightObject(child, false);
    // Done once for the finished list, not again for each child.
    if (topLevel)
        updateHighlightUnderCursor();
}

void MeasurementTape::Impl::restoreHandles()
{
    for (size_t i = 0; i < highlightedObjects.size(); ++i) {
        // Each kind goes back to how it was found. With flags of 2 only the corner points were
        // switched on, so the resize points, visible before, stay shown and the corner points are
        // hidden.
        highlightedObjects[i]->showResizePoints(!(highlightFlags[i] & ResizePointsTurnedOn));
        highlightedObjects[i]->showCornerPoints(!(highlightFlags[i] & CornerPointsTurnedOn));
    }
    highlightedObjects.clear();
    highlightFlags.clear();
}

// Marks the handles near the pointer, which snapPoint later reads as hovered. True whenever a view
// is set, whether or not a mark changed.
bool MeasurementTape::Impl::updateHighlightUnderCursor()
{
    if (!view)
        return false;
    const Ogre::Matrix4 mvp = OgreViewHelpers::getMVP(view);
    // Screen positions count from the bottom and the cursor from the top: at a height of 600 a
    // cursor y of 100 becomes 500.
    const Ogre::Vector2 bottomUp(cursor.x, viewportHeight - cursor.y);
    auto near = [&](const Ogre::Vector3& p) {
        return OgreViewHelpers::projectToScreen(p, view, mvp).distance(bottomUp) < kHandleHoverPixels;
    };
    for (Object* object : highlightedObjects) {
        for (size_t i = 0; i < object->cornerPoints().size(); ++i)
            object->showCornerPoint(int(i), near(object->getCornerPointPosition(int(i))));
        for (size_t i = 0; i < object->resizePoints().size(); ++i)
            object->showResizePoint(int(i), near(object->getResizePointPosition(int(i))));
    }
    return true;
}

void MeasurementTape::Impl::drawSegment(const Segment& segment, bool hovered)
{
    Ogre::Vector2 a;
    Ogre::Vector2 b;
    if (segment.viewType != view->viewType() || !project2D(segment, a, b))
        return;
    // Taken from the scene points, so the label does not depend on zoom or on the swap in
    // project2D.
    const float length = measuredLength(segment.start, segment.end, View::ViewType(segment.viewType));
    Ogre::Vector2 direction = b - a;
    // Ends less than a tenth of a pixel apart give no usable direction, so the x axis stands in.
    direction = direction.length() < 0.1f ? Ogre::Vector2::UNIT_X : direction.normalisedCopy();
    // The offset is a hundredth of a pixel, so the dimension line practically lies on the segment
    // itself.
    const Ogre::Vector2 offset = Ogre::Vector2(-direction.y, direction.x) * 0.01f;
    overlay->addDimensionLine(a + offset, b + offset, a, b, lengthLabel(length, fractional), hovered);
}

MeasurementTape* MeasurementTape::instance()
{
    static MeasurementTape tape;
    return &tape;
}

MeasurementTape::MeasurementTape() : mImpl(std::make_unique<Impl>()) {}

MeasurementTape::~MeasurementTape() = default;

bool MeasurementTape::mousePress(OgreView* view, const Ogre::Vector2& cursor)
{
    Impl& d = *mImpl;
    d.updateCache(view, &cursor);
    d.currentViewType = view->viewType();
    // The index comes from the last mouseMove, and a press on a hovered segment deletes it. The
    // index is reset because it would now name the next segment or none.
    if (d.hoveredSegment >= 0) {
        auto it = d.segments.begin();
        std::advance(it, d.hoveredSegment);
        d.segments.erase(it);
        d.hoveredSegment = -1;
        return true;
    }
    if (d.state != 1) {
        Ogre::Vector3 point;
        if (!d.drawMode || !d.snapPoint(point))
            return false;
        // Starts with both ends on the same point; mouseMove drags the end from here.
        d.segments.push_back({point, point, d.currentViewType});
        d.state = 1;
        return true;
    }
    const Impl::Segment& open = d.segments.back();
    // A press before the end has moved away is ignored and the segment stays open, so a closed one
    // has two different ends.
    if (open.start == open.end)
        return false;
    // The end stays where the last move snapped it; it is not searched again at the press.
    d.state = 2;
    d.restoreHandles();
    return true;
}

bool MeasurementTape::mouseMove(OgreView* view, const Ogre::Vector2& cursor)
{
    Impl& d = *mImpl;
    d.updateCache(view, &cursor);
    d.currentViewType = view->viewType();
    bool changed = false;
    if (d.drawMode || d.state == 1) {
        // Kept for comparison, so that a change of the dimension target alone counts as a change.
        const DimensionHoveringData before = d.hoveringData;
        if (d.overlay)
            d.overlay->getDimensioningHoveringData(view, d.ray, d.objectType, d.hoveringData, d.hoverPoint);
        // A hovered handle wins over a dimension target.
        if (d.hoveringData.isValid && d.hasHoveredHandle())
            d.hoveringData.isValid = false;
        changed = d.hoveringData != before;
        Ogre::Vector3 point;
        if (d.state == 1 && d.snapPoint(point)) {
            // Without a snap the end stays at its last place.
            d.segments.back().end = point;
            changed = true;
        }
    } else {
        if (d.hoveringData.isValid) {
            d.hoveringData.isValid = false;
            changed = true;
        }
        d.hoveredSegment = -1;
        const Ogre::Vector2 bottomUp(d.cursor.x, d.viewportHeight - d.cursor.y);
        int index = 0;
        for (const Impl::Segment& segment : d.segments) {
            Ogre::Vector2 a;
            Ogre::Vector2 b;
            if (segment.viewType == d.currentViewType && d.project2D(segment, a, b)
                && MeasurementHelpers::minimumDistance(a, b, bottomUp) < kSegmentHoverPixels) {
                d.hoveredSegment = index;
                changed = true;
                // The first match in drawing order wins where segments cross.
                break;
            }
            ++index;
        }
    }
    // The highlight call stands on the left so that it runs even when changed is already true.
    return d.updateHighlightUnderCursor() || changed;
}

bool MeasurementTape::mouseRelease(OgreView* view, const Ogre::Vector2&)
{
    mImpl->currentViewType = view->viewType();
    return false;
}

void MeasurementTape::setDrawMode(bool on, OgreView* view)
{
    Impl& d = *mImpl;
    d.drawMode = on;
    // The mode is stored in any case, but an open segment keeps its handles until the press that
    // closes it.
    if (!d.visible || d.state == 1 || !view)
        return;
    // Must come before highlightObject, which reads the cached view to choose the handles and to
    // mark those near the cursor.
    d.updateCache(view, nullptr);
    d.highlightObject(on ? view->getViewTarget() : nullptr, true);
}

void MeasurementTape::setVisible(bool on)
{
    mImpl->visible = on;
    // Handles are taken back on showing as well as on hiding; the next setDrawMode brings them out
    // again.
    mImpl->restoreHandles();
}

void MeasurementTape::setFractional(bool on)
{
    mImpl->fractional = on;
}

void MeasurementTape::setObjectType(OgreEngine::ObjectType type)
{
    mImpl->objectType = type;
}

void MeasurementTape::update(OgreView* view, bool active)
{
    Impl& d = *mImpl;
    if (!d.overlay)
        return;
    // Hidden first, so that each early return below leaves nothing of the tape on the screen.
    d.overlay->setVisible(false);
    if (!active || !d.visible || d.state == 0)
        return;
    d.overlay->setVisible(true);
    d.overlay->clearDimensionLines();
    d.overlay->setCharHeight(float(view->getDimensionFontSize()));
    // The view being drawn may not be the one the pointer is over, so its own camera and size are
    // needed. The stored cursor is kept.
    d.updateCache(view, nullptr);
    int index = 0;
    for (const Impl::Segment& segment : d.segments)
        d.drawSegment(segment, index++ == d.hoveredSegment);
}

// Forgets the segments and the list of highlighted objects without calling into those objects,
// unlike restoreHandles. Draw mode, visibility and the dimension hover are kept.
void MeasurementTape::clear()
{
    mImpl->segments.clear();
    mImpl->highlightedObjects.clear();
    mImpl->highlightFlags.clear();
    mImpl->hoveredSegment = -1;
    mImpl->state = 0;
}

const std::vector<Object*>& MeasurementTape::getHighlightedObjects() const
{
    return mImpl->highlightedObjects;
}

DimensionHoveringData MeasurementTape::dimensionHoveringData() const
{
    return mImpl->hoveringData;
}

View::ViewType MeasurementTape::getCurrentViewType() const
{
    return mImpl->currentViewType;
}

void MeasurementTape::setOverlay(IMeasurementOverlay* overlay)
{
    // Only the pointer is kept and nothing here deletes it. With null, update draws nothing and
    // mouseMove looks for no dimension targets.
    mImpl->overlay = overlay;
}

// Measures as seen in the view, by dropping the axis that points into the screen. From (0,0,0) to
// (3,4,12) a front view gives 5, while a type outside the six listed gives the full 13.
float MeasurementTape::measuredLength(const Ogre::Vector3& start, const Ogre::Vector3& end, View::ViewType type)
{
    Ogre::Vector3 measured = end - start;
    switch (type) {
    case View::VT_BACK:
    case View::VT_FRONT:
        measured.z = 0;
        break;
    case View::VT_TOP:
    case View::VT_BOTTOM:
        measured.y = 0;
        break;
    case View::VT_LEFT:
    case View::VT_RIGHT:
        measured.x = 0;
        break;
    default:
        break;
    }
    return measured.length();
}

} // namespace render
