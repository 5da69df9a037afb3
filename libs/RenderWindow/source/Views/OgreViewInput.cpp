// The view's mouse, wheel and key input: orbit, pan, zoom, the scale rectangle, the right
// click that opens the context menu, and the feed of the editors and tools of its modes.
#include "Views/OgreView.h"

#include "Object.h"
#include "SelectionManager.h"
#include "SettingsManager.h"
#include "Views/IContourEditor.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/ISlantingEditor.h"
#include "Views/MagnifyingGlass.h"
#include "Views/MeasurementTape.h"
#include "Views/ViewLayout.h"

#include <OgreCamera.h>
#include <OgreViewport.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace render {

// Static, so the zoom throttle is shared by all views. Zero means no zoom to wait for, and the
// next one passes at once.
qint64 OgreView::msLastZoomTime = 0;

namespace {

constexpr qint64 kZoomThrottleMs = 50;
constexpr float kZoomLimitWithoutTarget = 10000.0f;
constexpr Ogre::uint32 kScaleRectMask = 4 | 8 | 16 | 32 | 64 | 128;

// The spiral of offsets, as parts of the rectangle's size, sampled from the centre out.
constexpr std::array<float, 25> kSpiralU = {0,     0.25f, 0.25f, 0,     -0.25f, -0.25f, -0.25f, 0,     0.25f,
                                            0.5f,  0.5f,  0.5f,  0.5f,  0.25f,  0,      -0.25f, -0.5f, -0.5f,
                                            -0.5f, -0.5f, -0.5f, -0.25f, 0,     0.25f,  0.5f};
// Pairs with kSpiralU by index. Together they form a 5 by 5 grid in quarter steps: the centre, the
// ring of 8 around it, then the 16 points on the rectangle's border. Both arrays must keep the
// same order and length.
constexpr std::array<float, 25> kSpiralV = {0,     0,     -0.25f, -0.25f, -0.25f, 0,     0.25f, 0.25f, 0.25f,
                                            0.25f, 0,     -0.25f, -0.5f,  -0.5f,  -0.5f, -0.5f, -0.5f, -0.25f,
                                            0,     0.25f, 0.5f,   0.5f,   0.5f,   0.5f,  0.5f};

// The engine's own settings win; the general instance serves only while the engine has none.
const SettingsManager& settings()
{
    const SettingsManager* engine = SettingsManager::engineInstance();
    return engine ? *engine : SettingsManager::instance();
}

// Control must be the sole modifier, so Ctrl+Shift does not count. The keypad flag is masked out
// because it tells where a key sits, not what is held.
bool isControlOnly(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

Ogre::Vector2 toVector(const QPoint& p)
{
    return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

// Auto-repeat is refused, so a key held down counts once, at its first press.
bool isUnmodifiedKey(const QKeyEvent* event, int key)
{
    return event->key() == key && !event->isAutoRepeat() &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// Needs a current camera, which is not checked here; the callers make sure of it.
ViewCamera::State OgreView::settledState()
{
    // The controllers place the camera on update; a state read before would be the old one.
    mCurrentCamera->update();
    requestUpdate();
    return mCurrentCamera->state();
}

ViewActionData OgreView::startRecord(ViewActionData::Kind kind)
{
    ViewActionData record;
    record.kind = kind;
    record.viewNumber = mViewNumber;
    record.before = settledState();
    return record;
}

// Turns a widget position into render pixels, the unit of the stored mouse positions. Fractions
// are cut off: at a scale of 1.5, x = 101 becomes 151.
QPoint OgreView::renderPosition(const QPointF& local) const
{
    const std::pair<double, double> scale = getViewportScale();
    return {static_cast<int>(local.x() * scale.first), static_cast<int>(local.y() * scale.second)};
}

// Takes render pixels and hands the camera fractions of the viewport: x = 200 on a width of 800 is
// 0.25. Without a camera, or with an empty viewport, it returns a default ray, which also keeps
// the division from a zero size.
Ogre::Ray OgreView::rayAt(int x, int y) const
{
    const Ogre::Viewport* viewport = getViewport();
    if (!mCamera || !viewport || viewport->getActualWidth() <= 0 || viewport->getActualHeight() <= 0)
        return {};
    return mCamera->getCameraToViewportRay(static_cast<float>(x) / viewport->getActualWidth(),
                                           static_cast<float>(y) / viewport->getActualHeight());
}

// The area starts at the view's top left corner, so only its right and bottom edges are compared,
// both inclusive.
bool OgreView::inTitleArea(const QPoint& p) const
{
    return p.x() <= mTitleArea.first && p.y() <= mTitleArea.second;
}

// Calls the handler directly instead of posting the event, so the menu has been handled by the
// time this returns.
void OgreView::sendContextMenu(const QPoint& p)
{
    // Sent by the view itself, so that the menu tells it from the window system's events.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, p, mapToGlobal(p));
    contextMenuEvent(&menuEvent);
}

// Both the mode and the view type count: a surface edit turned to another side sends its presses
// past the contour editor.
bool OgreView::inContourEditing() const
{
    return mViewMode == VM_BOARD_SURFACE && (mViewType == VT_TOP || mViewType == VT_BOTTOM);
}

// Returns whether a tool mode owns the press, not whether anything changed. A mode whose editor is
// null still returns true, which keeps the click from selecting objects behind it. The order of
// the tests decides which tool gets the press when several flags are set.
bool OgreView::pressInToolMode(const QPoint& p)
{
    const Ogre::Ray ray = rayAt(p.x(), p.y());
    bool redraw = false;
    if (inContourEditing()) {
        if (mContourEditor) {
            mContourEditor->setCamera(mCamera);
            redraw = mContourEditor->mousePress(ray.getOrigin(), ray.getDirection());
        }
    } else if (mSlantMode) {
        if (mSlantingEditor) {
            mSlantingEditor->setCamera(mCamera);
            redraw = mSlantingEditor->mousePress(ray, getViewport());
        }
    } else if (mDimensioningMode) {
        // The coordinator gets the click as a fraction of the viewport; the max with 1 avoids
        // dividing by zero while the viewport has no size.
        const Ogre::Viewport* viewport = getViewport();
        if (mDimensioning && viewport)
            redraw = mDimensioning->notifyMouseClick(
                ray, Ogre::Vector2(static_cast<float>(p.x()) / std::max(1, viewport->getActualWidth()),
                                   static_cast<float>(p.y()) / std::max(1, viewport->getActualHeight())));
    } else {
        return false;
    }
    if (redraw)
        requestUpdate();
    return true;
}

// Serves the left double click and the right press alike. The contour editor must exist, which
// both callers check. Its answer picks the reaction: 1 redraws, 2 opens the edge menu, 3 the point
// menu, and other values do nothing.
void OgreView::handleContourDbClick(const QPoint& p, const QPoint& globalPos)
{
    mContourEditor->setCamera(mCamera);
    switch (mContourEditor->mouseDbClick(rayAt(p.x(), p.y()).getOrigin())) {
    case 1:
        requestUpdate();
        break;
    case 2:
        showEdgeMenu(globalPos);
        break;
    case 3:
        showPointMenu(globalPos);
        break;
    default:
        break;
    }
}

void OgreView::mousePressEvent(QMouseEvent* event)
{
    if (mGestureInProgress)
        return;
    const QPoint p = renderPosition(event->localPos());
    // Setting the previous position too makes the first move after a press start from here,
    // without a jump from an older position.
    mMousePos = mPrevMousePos = mPressPos = p;
    if (event->button() == Qt::LeftButton) {
        // A press goes to the first taker: the tape, the title, the scale rectangle, the mode's
        // tool, a handle, and last the selection.
        if (mTapeMeasureMode && MeasurementTape::instance()->mousePress(this, toVector(p))) {
            requestUpdate();
            return;
        }
        if (inTitleArea(p))
            sendContextMenu(p);
        else if (isControlOnly(event->modifiers()) || mScaleToAreaArmed) {
            // The press fixes one corner; the zoom itself waits for the release. Arming is good
            // for one rectangle only, so it is cleared here.
            mScaleRectShown = true;
            mScaleToAreaArmed = false;
            mCaptureMousePos = p;
            return;
        } else if (mSelectionEnabled && !pressInToolMode(p) && msOpenedDimeModes == 0 && msShapeModes == 0 &&
                   mLayout && !mLayout->isPreview()) {
            // pressInToolMode has already been offered the press in the condition above, ahead of
            // the tests on the counters and the layout. Moving it behind them would starve the
            // tools while another view is in such a mode.
            const Ogre::Ray ray = rayAt(p.x(), p.y());
            // Handles come before selection, so that grabbing one does not also pick the object
            // under it.
            if (startHandleDrag(ray, event->modifiers()))
                return;
            SelectionManager* selection = SelectionManager::instance();
            if (selection && selection->process(ray, mViewMode, mTarget, event->modifiers() & Qt::ShiftModifier))
                requestUpdate();
        }
    } else if (event->button() == Qt::RightButton) {
        // Buttons travel in the second argument and keys in the first, with 0 for the one that
        // does not apply; keyPressEvent uses the other half.
        if (mViewMode == VM_ASSEMBLY_AUTOFIT || mViewMode == VM_ASSEMBLY_AUTOADJUST)
            processAutofitAdjust(0, static_cast<int>(event->buttons()));
        else if (inContourEditing() && mContourEditor && !mContourEditor->needMouseMove())
            handleContourDbClick(p, event->globalPos());
    }
}

void OgreView::orbit(const QPoint& p, const QPoint& q)
{
    ViewActionData record = startRecord(ViewActionData::Orbit);
    const float factor = settings().rotationSpeed;
    mCurrentCamera->rotate(-(p.x() - q.x()) * factor, -(p.y() - q.y()) * factor, 0.0f);
    record.after = settledState();
    emit viewChanged(record);
}

// Shared by mouse and gestures; needs mCamera and mCurrentCamera. The step grows with the focal
// length, and x also with the aspect ratio. With dx = dy = 10, a panSpeed of 0.001, an aspect of
// 1.5 and a focal length of 1000, the move is 18 by 12.
void OgreView::panBy(float dx, float dy)
{
    ViewActionData record = startRecord(ViewActionData::Pan);
    const float factor = settings().panSpeed;
    const float f = mCurrentCamera->getFocalLength() * 1.2f;
    const float a = mCamera->getAspectRatio();
    mCurrentCamera->moveRelative(Ogre::Vector3(dx * factor * a * f, dy * factor * f, 0.0f));
    record.after = settledState();
    emit viewChanged(record);
}

// The two signs differ because screen y grows downwards: a pointer going from (100, 40) to (110,
// 50) gives dx = -10 and dy = 10.
void OgreView::pan(const QPoint& p, const QPoint& q)
{
    panBy(static_cast<float>(q.x() - p.x()), static_cast<float>(p.y() - q.y()));
}

void OgreView::mouseMoveEvent(QMouseEvent* event)
{
    if (mGestureInProgress)
        return;
    const QPoint p = renderPosition(event->localPos());
    const QPoint q = mPrevMousePos;
    // The camera rests while the scale rectangle is drawn, since the captured corner is a pixel
    // and would slip off its place in the scene.
    if (mCamera && mCurrentCamera && !mScaleRectShown) {
        // A handle being dragged takes the left button away from orbiting. The right button is
        // tested on its own, so with both held a move can orbit and pan.
        if ((event->buttons() & Qt::LeftButton) && isDragging())
            continueHandleDrag(p, event->modifiers());
        else if ((event->buttons() & Qt::LeftButton) && mViewType == VT_PERSPECTIVE)
            orbit(p, q);
        if (event->buttons() & Qt::RightButton)
            pan(p, q);
    }
    // Runs last, because it overwrites mPrevMousePos, from which orbit and pan take their
    // distance.
    feedToolsOnMove(p);
}

void OgreView::feedToolsOnMove(const QPoint& p)
{
    if (inContourEditing() && mContourEditor && mContourEditor->needMouseMove()) {
        const Ogre::Vector3 origin = rayAt(p.x(), p.y()).getOrigin();
        if (mContourEditor->mouseMove(origin, settings().toSnapped(origin, mGridStep), mGridStep))
            requestUpdate();
    } else if (mDimensioningMode && mDimensioning && mDimensioning->notifyMouseMove(rayAt(p.x(), p.y()))) {
        requestUpdate();
    }
    // Relies on the enum order: the types from VT_BACK to VT_RIGHT are one range. Only the current
    // view tracks the pointer.
    const bool tracked = !mTrackerSuppressed && msCurrentView == this &&
                         ((mViewType >= VT_BACK && mViewType <= VT_RIGHT) || mViewMode == VM_ASSEMBLY_AUTOFIT ||
                          mViewMode == VM_ASSEMBLY_AUTOADJUST);
    if (tracked || mScaleRectShown) {
        // On a move, mMousePos follows only in this case; otherwise it stays where the last press
        // or double click put it.
        mMousePos = p;
        requestUpdate();
    }
    if (inTitleArea(p))
        requestUpdate();
    if (!isDragging()) {
        hoverHandles(p);
        requestUpdate();
    }
    if (mTapeMeasureMode && MeasurementTape::instance()->mouseMove(this, toVector(p)))
        requestUpdate();
    mPrevMousePos = p;
    if (MagnifyingGlass::instance().mouseMove(this, p.x(), p.y()))
        requestUpdate();
}

// Samples the rectangle for objects and lets the camera fit to the corners, the objects and their
// rays.
void OgreView::zoomToScaleRect(const QPoint& p)
{
    mScaleRectShown = false;
    const QPoint s = mCaptureMousePos;
    std::vector<Object*> objects;
    std::vector<Ogre::Ray> rays;
    const float cx = (p.x() + s.x()) / 2.0f;
    const float cy = (p.y() + s.y()) / 2.0f;
    const float w = static_cast<float>(std::abs(p.x() - s.x()));
    const float h = static_cast<float>(std::abs(p.y() - s.y()));
    OgreEngine* engine = OgreEngine::instance();
    for (size_t i = 0; i < kSpiralU.size(); ++i) {
        // For corners (100, 100) and (300, 200) the centre is (200, 150); the offsets 0.25 and
        // -0.25 then give the sample (250, 125).
        const Ogre::Ray ray = rayAt(static_cast<int>(cx + w * kSpiralU[i]), static_cast<int>(cy + h * kSpiralV[i]));
        Object* hit = engine ? engine->intersectSceneRay(ray, kScaleRectMask) : nullptr;
        if (!hit)
            continue;
        // Misses are left out of both lists, so objects[n] always belongs to rays[n]. With no hit
        // at all, both reach fitTo empty.
        objects.push_back(hit);
        rays.push_back(ray);
        // A hit at the centre is enough. Otherwise the walk goes on and gathers what the outer
        // samples meet, so one object may be listed several times.
        if (i == 0)
            break;
    }
    mCurrentCamera->fitTo(static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(s.x()),
                          static_cast<float>(s.y()), objects, rays, true);
    requestUpdate();
}

void OgreView::mouseReleaseEvent(QMouseEvent* event)
{
    if (mGestureInProgress)
        return;
    const QPoint p = renderPosition(event->localPos());
    if (event->button() == Qt::LeftButton) {
        if (mTapeMeasureMode && MeasurementTape::instance()->mouseRelease(this, toVector(p)))
            requestUpdate();
        else if (mScaleRectShown && mCurrentCamera)
            zoomToScaleRect(p);
        else if (mViewMode == VM_BOARD_SURFACE) {
            // Tests the mode alone, unlike the press, so the editor hears of the release whatever
            // side is shown.
            if (mContourEditor)
                mContourEditor->mouseRelease();
        } else if (mDimensioningMode) {
            if (mDimensioning && mDimensioning->notifyMouseRelease())
                requestUpdate();
        } else {
            finishHandleDrag(p);
        }
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    // Uses the stored position: where the view does not track the pointer, that is where the
    // button went down, even after a pan.
    findHandleForMenu(mMousePos);
    sendContextMenu(p);
}

void OgreView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = renderPosition(event->localPos());
    mMousePos = p;
    if (event->button() != Qt::LeftButton)
        return;
    if (inContourEditing()) {
        if (mContourEditor)
            handleContourDbClick(p, event->globalPos());
        return;
    }
    // In these modes a double click must not open the hierarchy picker.
    if (mSlantMode || mShrinkStretchMode || mChangeMaterialsMode || mDimensioningMode)
        return;
    if (SelectionManager* selection = SelectionManager::instance())
        emit hierarchyPickerResult(selection->getAllHitObjects(rayAt(p.x(), p.y()), mViewMode, mTarget));
}

void OgreView::wheelEvent(QWheelEvent* event)
{
    if (mGestureInProgress || !mCamera || event->angleDelta().isNull())
        return;
    const QPointF at = event->position();
    zoom(event->angleDelta().y() >= 0 ? 0.8f : 1.25f, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

// Takes x and y in widget units and scales them itself, so callers must not pass render pixels.
// Wheel, pinch and the Z key all end here.
void OgreView::zoom(float factor, float x, float y)
{
    if (!mCamera || !mCurrentCamera)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 since = now - msLastZoomTime;
    // A zoom 30 ms after the last is dropped, one after 50 ms passes. The test for since > 0 lets
    // zooms through when the clock has been set back.
    if (msLastZoomTime != 0 && since > 0 && since < kZoomThrottleMs)
        return;
    const std::pair<double, double> scale = getViewportScale();
    msLastZoomTime = now;
    const Ogre::Ray ray = rayAt(static_cast<int>(x * scale.first), static_cast<int>(y * scale.second));
    ViewActionData record = startRecord(ViewActionData::Zoom);
    float limit = kZoomLimitWithoutTarget;
    if (mTarget) {
        const Ogre::Vector3 size = mTarget->getDimensions();
        // The limit follows the target's largest side: 600 by 400 by 18 gives 6000.
        limit = 10.0f * std::max({size.x, size.y, size.z});
    }
    mCurrentCamera->zoom(settings().zoomSpeed * factor, ray, limit);
    record.after = settledState();
    emit viewChanged(record);
}

void OgreView::deliverKeyZoom(int delta)
{
    // Straight to the camera: the wheel throttle would drop all but the first step.
    const QPointF at = mapFromGlobal(QCursor::pos());
    for (int i = 0; i < settings().zoomSteps; ++i) {
        // Lifts the throttle for this step. The last step leaves its own time behind, so a real
        // wheel turn right after it is throttled again.
        msLastZoomTime = 0;
        QWheelEvent wheel(at, mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        wheelEvent(&wheel);
    }
}

// The tests are mostly independent, so one key may reach the autofit, the flight and the
// dimensioning in turn.
void OgreView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (mViewMode == VM_ASSEMBLY_AUTOFIT || mViewMode == VM_ASSEMBLY_AUTOADJUST)
        processAutofitAdjust(key, 0);
    if (mViewType == VT_PERSPECTIVE && mFlyMode)
        setFlyKey(key, true);
    // Press and release of Z send the same number of steps, at 0.8 and at 1.25, whose product is 1
    // before zoomSpeed comes in.
    if (isUnmodifiedKey(event, Qt::Key_Z))
        deliverKeyZoom(100);
    else if (key == Qt::Key_Escape) {
        // Escape drops a rectangle that is armed or half drawn; the button release then finds none
        // to zoom to.
        mScaleToAreaArmed = false;
        if (mScaleRectShown) {
            mScaleRectShown = false;
            requestUpdate();
        }
    }
    if (mDimensioningMode && mDimensioning && mDimensioning->notifyKeyPress(key))
        requestUpdate();
    // Dimensioning above still gets repeated keys; the held states and toggles below must change
    // once per real press, or a held M would flicker the glass.
    if (event->isAutoRepeat())
        return;
    if (key == Qt::Key_R) {
        mRHeld = true;
        updateMulticolorResizePoints(true);
        emit showCoordinateSystem(true);
    } else if (key == Qt::Key_T) {
        MeasurementTape::instance()->setDrawMode(true, this);
        requestUpdate();
    } else if (isUnmodifiedKey(event, Qt::Key_M)) {
        MagnifyingGlass& glass = MagnifyingGlass::instance();
        if (glass.setActive(!glass.isActive()))
            requestUpdate();
    }
}

void OgreView::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Also after fly mode or the view type changed, so that no flight is left half open.
    setFlyKey(key, false);
    if (isUnmodifiedKey(event, Qt::Key_Z))
        deliverKeyZoom(-100);
    if (mDimensioningMode && mDimensioning && mDimensioning->notifyKeyRelease(key))
        requestUpdate();
    if (event->isAutoRepeat())
        return;
    if (key == Qt::Key_T) {
        MeasurementTape::instance()->setDrawMode(false, this);
        requestUpdate();
    } else if (key == Qt::Key_R) {
        mRHeld = false;
        updateMulticolorResizePoints(false);
        emit showCoordinateSystem(false);
    }
}

// These three getters answer in render pixels, not widget units.
void OgreView::getMousePosition(int& x, int& y) const
{
    x = mMousePos.x();
    y = mMousePos.y();
}

void OgreView::getPrevMousePosition(int& x, int& y) const
{
    x = mPrevMousePos.x();
    y = mPrevMousePos.y();
}

// The fixed corner of the scale rectangle, set by the press that started it.
void OgreView::getCaptureMousePosition(int& x, int& y) const
{
    x = mCaptureMousePos.x();
    y = mCaptureMousePos.y();
}

} // namespace render
