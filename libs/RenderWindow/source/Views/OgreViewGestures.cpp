// Touch-pad gestures of the view, pinch to zoom and two-finger pan, and the fly keys of the
// perspective view.
#include "Views/OgreView.h"

#include "Views/ModelViewCamera.h"

#include <QGestureEvent>
#include <QPanGesture>
#include <QPinchGesture>

#include <algorithm>

namespace render {

namespace {

constexpr std::array<int, 4> kFlyKeys = {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D};
// The share of the focal length the camera flies per render tick.
constexpr float kFlyStep = 0.02f;

bool gestureStarted(const QGesture* gesture)
{
    return gesture->state() == Qt::GestureStarted;
}

bool gestureEnded(const QGesture* gesture)
{
    return gesture->state() == Qt::GestureFinished || gesture->state() == Qt::GestureCanceled;
}

int flyIndex(int key)
{
    const auto it = std::find(kFlyKeys.begin(), kFlyKeys.end(), key);
    return it == kFlyKeys.end() ? -1 : static_cast<int>(it - kFlyKeys.begin());
}

} // namespace

bool OgreView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        gestureEvent(static_cast<QGestureEvent*>(event));
        return true;
    }
    return View::event(event);
}

void OgreView::gestureEvent(QGestureEvent* event)
{
    if (QGesture* pinch = event->gesture(Qt::PinchGesture))
        pinchTriggered(static_cast<QPinchGesture*>(pinch));
    else if (QGesture* pan = event->gesture(Qt::PanGesture))
        panTriggered(static_cast<QPanGesture*>(pan));
    event->accept();
}

void OgreView::panTriggered(QPanGesture* gesture)
{
    if (gestureStarted(gesture))
        mGestureInProgress = true;
    if (mCamera && mCurrentCamera) {
        const QPointF d = gesture->delta();
        panBy(static_cast<float>(-d.x()), static_cast<float>(d.y()));
    }
    if (gestureEnded(gesture))
        mGestureInProgress = false;
}

void OgreView::pinchTriggered(QPinchGesture* gesture)
{
    if (gestureStarted(gesture)) {
        mGestureInProgress = true;
        mLastPinchCentre = gesture->startCenterPoint();
    }
    const QPinchGesture::ChangeFlags changes = gesture->changeFlags();
    // The recognizer flags the scale on every step; only a changed spread of the fingers zooms.
    if ((changes & QPinchGesture::ScaleFactorChanged) && gesture->scaleFactor() != gesture->lastScaleFactor()) {
        // The gesture's points are on the screen; the zoom takes the view's own.
        const QPointF at = mapFromGlobal(gesture->startCenterPoint().toPoint());
        zoom(gesture->scaleFactor() < 1.0 ? 1.25f : 0.8f, static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
    if ((changes & QPinchGesture::CenterPointChanged) && mCamera && mCurrentCamera) {
        const QPointF d = gesture->centerPoint() - mLastPinchCentre;
        panBy(static_cast<float>(-d.x()), static_cast<float>(d.y()));
    }
    mLastPinchCentre = gesture->centerPoint();
    if (gestureEnded(gesture))
        mGestureInProgress = false;
}

bool OgreView::isFlyKeyHeld(int key) const
{
    const int index = flyIndex(key);
    return index >= 0 && mFlyKeys[static_cast<size_t>(index)];
}

void OgreView::setFlyKey(int key, bool held)
{
    const int index = flyIndex(key);
    if (index < 0 || !mCurrentCamera || mFlyKeys[static_cast<size_t>(index)] == held)
        return;
    const bool flying = std::find(mFlyKeys.begin(), mFlyKeys.end(), true) != mFlyKeys.end();
    if (!flying)
        mFlyStart = settledState();
    mFlyKeys[static_cast<size_t>(index)] = held;
    if (std::find(mFlyKeys.begin(), mFlyKeys.end(), true) != mFlyKeys.end())
        return;
    // One flight, from the first key down to the last key up, is one step of view undo.
    ViewActionData record;
    record.kind = ViewActionData::Pan;
    record.viewNumber = mViewNumber;
    record.before = mFlyStart;
    record.after = settledState();
    emit viewChanged(record);
}

void OgreView::flyStep()
{
    if (mViewType != VT_PERSPECTIVE || !mFlyMode || mCurrentCamera != mModelViewCamera.get())
        return;
    const float step = std::max(1.0f, mCurrentCamera->getFocalLength()) * kFlyStep;
    const float sideways = (mFlyKeys[3] ? step : 0.0f) - (mFlyKeys[1] ? step : 0.0f);
    const float ahead = (mFlyKeys[2] ? step : 0.0f) - (mFlyKeys[0] ? step : 0.0f);
    if (sideways == 0.0f && ahead == 0.0f)
        return;
    mCurrentCamera->moveRelative(Ogre::Vector3(sideways, 0.0f, ahead));
    requestUpdate();
}

} // namespace render
