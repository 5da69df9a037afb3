// What part of the scene a view shows: view type, fitting to the target, zoom to a
// rectangle, looking from a direction, and the screen rectangles of the target and the view.
#include "Views/OgreView.h"

#include "Object.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/ModelViewCamera.h"
#include "Views/OgreViewHelpers.h"
#include "Views/PlainViewCamera.h"

#include <OgreCamera.h>
#include <OgreRay.h>
#include <OgreRenderWindow.h>

#include <cmath>

// Ogre 1.12 still places a camera that hangs on no node through the camera's own position and
// orientation; the views keep their cameras that way.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace render {

namespace {

// The two scene axes a plain view type shows in objectBoundingRect: -1 for none.
std::pair<int, int> objectAxes(View::ViewType type)
{
    // The numbers index a vector, 0 for x to 2 for z. Height is z here but y in visibleAxes, so a
    // front view gives {0, 2} here and {0, 1} there.
    switch (type) {
    case View::VT_BACK:
    case View::VT_FRONT:
        return {0, 2};
    case View::VT_TOP:
    case View::VT_BOTTOM:
        return {0, 1};
    case View::VT_LEFT:
    case View::VT_RIGHT:
        return {1, 2};
    default:
        // The negative index makes objectBoundingRect return an empty rectangle, which sends
        // fitToObject to its other branch.
        return {-1, -1};
    }
}

// The same for the visible rectangle, in the render frame.
std::pair<int, int> visibleAxes(View::ViewType type)
{
    switch (type) {
    case View::VT_BACK:
    case View::VT_FRONT:
        return {0, 1};
    case View::VT_TOP:
    case View::VT_BOTTOM:
        return {0, 2};
    case View::VT_LEFT:
    case View::VT_RIGHT:
        return {2, 1};
    default:
        return {-1, -1};
    }
}

// Catches the infinities and NaNs that a division by a zero w leaves behind.
bool finite(const Ogre::Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

// Switches to the camera for the type, fits the target and reports the change. A missing camera or
// an unchanged type leaves everything as it was.
void OgreView::setView(ViewType type, bool announce)
{
    if (!mModelViewCamera || !mPlainCamera || type == mViewType)
        return;
    ViewActionData record;
    record.kind = ViewActionData::ViewTypeChange;
    record.viewNumber = mViewNumber;
    record.oldViewType = mViewType;
    mViewType = type;
    if (type == VT_PERSPECTIVE) {
        mCurrentCamera = mModelViewCamera.get();
        mModelViewCamera->setFlyMode(mFlyMode);
    } else {
        mCurrentCamera = mPlainCamera.get();
    }
    // Taken after the switch, so both states in the record belong to the new camera, not to the
    // one being left.
    record.before = mCurrentCamera->state();
    // The camera's enum is cast from a number one lower than the view's, so the two enums must
    // keep the same order.
    mCurrentCamera->setType(static_cast<ViewCamera::ViewType>(type - 1));
    mCurrentCamera->apply();
    // Sends its own Zoom record, which listeners get before the view type record. The announce
    // flag governs only the latter, whose final state includes this fit.
    fitToObject();
    requestUpdate();
    record.newViewType = type;
    record.after = mCurrentCamera->state();
    if (announce)
        emit viewChanged(record);
}

void OgreView::fitToObject()
{
    if (!mTarget || !mCurrentCamera)
        return;
    ViewActionData record;
    record.kind = ViewActionData::Zoom;
    record.viewNumber = mViewNumber;
    record.oldViewType = record.newViewType = mViewType;
    record.before = mCurrentCamera->state();
    // The perspective view has no object rectangle: a zoom to it would frame a point.
    const QRectF dimensioned = mDimensioningMode ? objectBoundingRect() : QRectF();
    if (!dimensioned.isEmpty()) {
        zoomToRect(dimensioned);
    } else {
        // In slant mode the parent is framed if there is one, otherwise the target itself.
        const Object* framed = mSlantMode && mTarget->getParent() ? mTarget->getParent() : mTarget;
        mCurrentCamera->setTarget(framed, true);
        mCurrentCamera->update();
    }
    record.after = mCurrentCamera->state();
    emit viewChanged(record);
}

void OgreView::zoomToRect(const QRectF& rect)
{
    if (!mCurrentCamera)
        return;
    mCurrentCamera->setTarget(mTarget, false);
    // fitTo needs both lists as arguments, but nothing here reads them afterwards.
    std::vector<Object*> objects;
    std::vector<Ogre::Ray> rays;
    mCurrentCamera->fitTo(static_cast<float>(rect.left()), static_cast<float>(rect.top()),
                          static_cast<float>(rect.left() + rect.width()), static_cast<float>(rect.top() + rect.height()),
                          objects, rays, false);
    mCurrentCamera->update();
}

// Puts the camera on the side of the target that direction points to, looking back. With the
// target at the origin, a distance of 10 and direction (0, 0, 2), it goes to (0, 0, 10) and looks
// along (0, 0, -1). A zero direction is refused because it can't be normalised.
void OgreView::rotateTo(const Ogre::Vector3& direction)
{
    if (mViewType != VT_PERSPECTIVE || !mCurrentCamera || direction.isZeroLength())
        return;
    const Ogre::Vector3 from = direction.normalisedCopy();
    // Target, distance and yaw are all read before set() replaces the camera's position and
    // angles.
    const Ogre::Vector3 target = mCurrentCamera->getTarget();
    const float distance = mCamera->getDerivedPosition().distance(target);
    const float keptYaw = mCurrentCamera->getOrientation().x;
    mCurrentCamera->set(target + from * distance, ModelViewCamera::uprightAngles(-from, keptYaw),
                        mCurrentCamera->getFocalLength());
    fitToObject();
    mCurrentCamera->update();
    requestUpdate();
}

QRectF OgreView::objectBoundingRect() const
{
    Ogre::AxisAlignedBox box = mDimensioning ? mDimensioning->getAABB() : Ogre::AxisAlignedBox();
    if (mTarget) {
        const Ogre::Vector3 size = mTarget->getDimensions();
        // A negative size would give a box whose minimum exceeds its maximum, which Ogre doesn't
        // allow, so the target is then left out.
        if (size.x >= 0 && size.y >= 0 && size.z >= 0)
            box.merge(Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, size));
    }
    const auto [first, second] = objectAxes(mViewType);
    // With neither dimensions nor a usable target the box is still null, isFinite() is false and
    // the result is empty.
    if (first < 0 || !box.isFinite())
        return QRectF();
    // Room for the labels, by the share of the window they take.
    const double charSpace = 2.0 * (mDimensioning ? mDimensioning->getCharHeight() : mDimensionFontSize);
    const double sizes[2] = {mRenderWindow ? static_cast<double>(mRenderWindow->getWidth()) : 0.0,
                             mRenderWindow ? static_cast<double>(mRenderWindow->getHeight()) : 0.0};
    const int axes[2] = {first, second};
    double lo[2];
    double hi[2];
    for (int i = 0; i < 2; ++i) {
        lo[i] = box.getMinimum()[axes[i]];
        hi[i] = box.getMaximum()[axes[i]];
        // Labels take a share of the window, so the extent grows by that share on both sides. With
        // a width of 1000, a character height of 20 and an extent of 960, charSpace is 40, the
        // margin 40 / 960 * 960 = 40 and the result 1040 wide. A window no larger than charSpace,
        // or none at all, gets no margin, which also avoids dividing by zero.
        const double margin = sizes[i] > charSpace ? charSpace / (sizes[i] - charSpace) * (hi[i] - lo[i]) : 0.0;
        lo[i] -= margin;
        hi[i] += margin;
    }
    return QRectF(QPointF(lo[0], lo[1]), QPointF(hi[0], hi[1]));
}

// Finds the visible area by taking two opposite corners of the normalized view volume back through
// the inverse matrix and keeping the two axes that lie across the view.
QRectF OgreView::boundingRect() const
{
    const auto [first, second] = visibleAxes(mViewType);
    if (first < 0 || !mCamera)
        return QRectF();
    const Ogre::Matrix4 inverse = OgreViewHelpers::getMVP(this).inverse();
    const auto unproject = [&](float c) {
        // The inverse of a projection yields homogeneous coordinates, so each part must be divided
        // by w to get a point.
        const Ogre::Vector4 h = inverse * Ogre::Vector4(c, c, c, 1.0f);
        return Ogre::Vector3(h.x / h.w, h.y / h.w, h.z / h.w);
    };
    const Ogre::Vector3 a = unproject(-1.0f);
    const Ogre::Vector3 b = unproject(1.0f);
    if (!finite(a) || !finite(b))
        return QRectF();
    // Merging sorts the corners on each axis. From some sides the first corner has the larger
    // value: x of 5 and -5 become -5 to 5, so the rectangle doesn't get a negative width.
    Ogre::AxisAlignedBox box(a, a);
    box.merge(b);
    return QRectF(QPointF(box.getMinimum()[first], box.getMinimum()[second]),
                  QPointF(box.getMaximum()[first], box.getMaximum()[second]));
}

} // namespace render
