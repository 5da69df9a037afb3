// The view's mouse, wheel and key input: orbit, pan, zoom, the scale rectangle and the
// right click that opens the context menu.
#include "Views/OgreView.h"

#include "Object.h"
#include "SelectionManager.h"
#include "SettingsManager.h"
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

qint64 OgreView::msLastZoomTime = 0;

namespace {

constexpr qint64 kZoomThrottleMs = 50;
constexpr float kZoomLimitWithoutTarget = 10000.0f;
constexpr Ogre::uint32 kScaleRectMask = 4 | 8 | 16 | 32 | 64 | 128;

// The spiral of offsets, as parts of the rectangle's size, sampled from the centre out.
constexpr std::array<float, 25> kSpiralU = {0,     0.25f, 0.25f, 0,     -0.25f, -0.25f, -0.25f, 0,     0.25f,
                                            0.5f,  0.5f,  0.5f,  0.5f,  0.25f,  0,      -0.25f, -0.5f, -0.5f,
                                            -0.5f, -0.5f, -0.5f, -0.25f, 0,     0.25f,  0.5f};
constexpr std::array<float, 25> kSpiralV = {0,     0,     -0.25f, -0.25f, -0.25f, 0,     0.25f, 0.25f, 0.25f,
                                            0.25f, 0,     -0.25f, -0.5f,  -0.5f,  -0.5f, -0.5f, -0.5f, -0.25f,
                                            0,     0.25f, 0.5f,   0.5f,   0.5f,   0.5f,  0.5f};

const SettingsManager& settings()
{
    const SettingsManager* engine = SettingsManager::engineInstance();
    return engine ? *engine : SettingsManager::instance();
}

bool isControlOnly(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool isUnmodifiedKey(const QKeyEvent* event, int key)
{
    return event->key() == key && !event->isAutoRepeat() &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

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

QPoint OgreView::renderPosition(const QPointF& local) const
{
    const std::pair<double, double> scale = getViewportScale();
    return {static_cast<int>(local.x() * scale.first), static_cast<int>(local.y() * scale.second)};
}

Ogre::Ray OgreView::rayAt(int x, int y) const
{
    const Ogre::Viewport* viewport = getViewport();
    if (!mCamera || !viewport || viewport->getActualWidth() <= 0 || viewport->getActualHeight() <= 0)
        return {};
    return mCamera->getCameraToViewportRay(static_cast<float>(x) / viewport->getActualWidth(),
                                           static_cast<float>(y) / viewport->getActualHeight());
}

bool OgreView::inTitleArea(const QPoint& p) const
{
    return p.x() <= mTitleArea.first && p.y() <= mTitleArea.second;
}

void OgreView::sendContextMenu(const QPoint& p)
{
    // Sent by the view itself, so that the menu tells it from the window system's events.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, p, mapToGlobal(p));
    contextMenuEvent(&menuEvent);
}

void OgreView::mousePressEvent(QMouseEvent* event)
{
    if (mGestureInProgress)
        return;
    const QPoint p = renderPosition(event->localPos());
    mMousePos = mPrevMousePos = mPressPos = p;
    if (event->button() == Qt::LeftButton) {
        if (inTitleArea(p))
            sendContextMenu(p);
        else if (isControlOnly(event->modifiers()) || mScaleToAreaArmed) {
            mScaleRectShown = true;
            mScaleToAreaArmed = false;
            mCaptureMousePos = p;
            return;
        } else if (mSelectionEnabled && msOpenedDimeModes == 0 && msShapeModes == 0 && mLayout &&
                   !mLayout->isPreview()) {
            const Ogre::Ray ray = rayAt(p.x(), p.y());
            if (startHandleDrag(ray, event->modifiers()))
                return;
            SelectionManager* selection = SelectionManager::instance();
            if (selection && selection->process(ray, mViewMode, mTarget, event->modifiers() & Qt::ShiftModifier))
                requestUpdate();
        }
    } else if (event->button() == Qt::RightButton &&
               (mViewMode == VM_ASSEMBLY_AUTOFIT || mViewMode == VM_ASSEMBLY_AUTOADJUST)) {
        processAutofitAdjust(0, static_cast<int>(event->buttons()));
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

void OgreView::pan(const QPoint& p, const QPoint& q)
{
    ViewActionData record = startRecord(ViewActionData::Pan);
    const float factor = settings().panSpeed;
    const float f = mCurrentCamera->getFocalLength() * 1.2f;
    const float a = mCamera->getAspectRatio();
    mCurrentCamera->moveRelative(Ogre::Vector3((q.x() - p.x()) * factor * a * f, (p.y() - q.y()) * factor * f, 0.0f));
    record.after = settledState();
    emit viewChanged(record);
}

void OgreView::mouseMoveEvent(QMouseEvent* event)
{
    if (mGestureInProgress)
        return;
    const QPoint p = renderPosition(event->localPos());
    const QPoint q = mPrevMousePos;
    if (mCamera && mCurrentCamera && !mScaleRectShown) {
        if (event->buttons() & Qt::RightButton)
            pan(p, q);
        else if ((event->buttons() & Qt::LeftButton) && isDragging())
            continueHandleDrag(p, event->modifiers());
        else if ((event->buttons() & Qt::LeftButton) && mViewType == VT_PERSPECTIVE)
            orbit(p, q);
    }
    const bool tracked = msCurrentView == this && ((mViewType >= VT_BACK && mViewType <= VT_RIGHT) ||
                                                   mViewMode == VM_ASSEMBLY_AUTOFIT ||
                                                   mViewMode == VM_ASSEMBLY_AUTOADJUST);
    if (tracked || mScaleRectShown) {
        mMousePos = p;
        requestUpdate();
    }
    if (inTitleArea(p))
        requestUpdate();
    mPrevMousePos = p;
}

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
        const Ogre::Ray ray = rayAt(static_cast<int>(cx + w * kSpiralU[i]), static_cast<int>(cy + h * kSpiralV[i]));
        Object* hit = engine ? engine->intersectSceneRay(ray, kScaleRectMask) : nullptr;
        if (!hit)
            continue;
        objects.push_back(hit);
        rays.push_back(ray);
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
        if (mScaleRectShown && mCurrentCamera)
            zoomToScaleRect(p);
        else
            finishHandleDrag(p);
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    findHandleForMenu(mMousePos);
    sendContextMenu(p);
}

void OgreView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = renderPosition(event->localPos());
    mMousePos = p;
    if (event->button() != Qt::LeftButton || mSlantMode || mShrinkStretchMode || mChangeMaterialsMode ||
        mDimensioningMode)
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

void OgreView::zoom(float factor, float x, float y)
{
    if (!mCamera || !mCurrentCamera)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 since = now - msLastZoomTime;
    if (msLastZoomTime != 0 && since > 0 && since < kZoomThrottleMs)
        return;
    const std::pair<double, double> scale = getViewportScale();
    msLastZoomTime = now;
    const Ogre::Ray ray = rayAt(static_cast<int>(x * scale.first), static_cast<int>(y * scale.second));
    ViewActionData record = startRecord(ViewActionData::Zoom);
    float limit = kZoomLimitWithoutTarget;
    if (mTarget) {
        const Ogre::Vector3 size = mTarget->getDimensions();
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
        msLastZoomTime = 0;
        QWheelEvent wheel(at, mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        wheelEvent(&wheel);
    }
}

void OgreView::keyPressEvent(QKeyEvent* event)
{
    if (mViewMode == VM_ASSEMBLY_AUTOFIT || mViewMode == VM_ASSEMBLY_AUTOADJUST)
        processAutofitAdjust(event->key(), 0);
    if (isUnmodifiedKey(event, Qt::Key_Z))
        deliverKeyZoom(100);
    else if (event->key() == Qt::Key_Escape) {
        mScaleToAreaArmed = false;
        if (mScaleRectShown) {
            mScaleRectShown = false;
            requestUpdate();
        }
    }
    if (event->key() == Qt::Key_R && !event->isAutoRepeat()) {
        mRHeld = true;
        updateMulticolorResizePoints(true);
        emit showCoordinateSystem(true);
    }
}

void OgreView::keyReleaseEvent(QKeyEvent* event)
{
    if (isUnmodifiedKey(event, Qt::Key_Z))
        deliverKeyZoom(-100);
    if (event->key() == Qt::Key_R && !event->isAutoRepeat()) {
        mRHeld = false;
        updateMulticolorResizePoints(false);
        emit showCoordinateSystem(false);
    }
}

} // namespace render
