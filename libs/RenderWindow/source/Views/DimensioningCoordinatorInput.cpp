// The dimension tool's pointer and keys: picking the ends of an item, placing it, choosing
// an existing line, and the orientation the pointer gives a line.
#include "Views/DimensioningCoordinator.h"

#include "GeometryBridge.h"
#include "View.h"
#include "Views/OgreView.h"
#include "Views/DimensionViewAxes.h"
#include "Views/IDimensionLinesLayer.h"

#include <OgrePlane.h>

#include <Qt>

#include <cmath>

namespace render {

namespace {

// Hits asked of the engine per pass.
constexpr int kDetectionLimit = 100;
// How far along the ray the label search looks.
constexpr float kLabelProbeDistance = 100.0f;
// Ends closer than this cannot be placed.
constexpr float kShortestPlacedItem = 0.001f;
// The float epsilon: ends this close share a coordinate.
constexpr double kSameCoordinate = 1.1920929e-7;
// The pointer lies beside the segment when its distances to the segment and the line agree.
constexpr double kBesideSegment = 0.0001;

double cross(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& m)
{
    return (double(b.x) - a.x) * (double(m.y) - a.y) - (double(b.y) - a.y) * (double(m.x) - a.x);
}

int sign(double value)
{
    return (value > 0) - (value < 0);
}

} // namespace

// ---- Press ----

bool DimensioningCoordinator::notifyMouseClick(const Ogre::Ray& ray, const Ogre::Vector2&)
{
    if (!mEnabled || mReadOnly)
        return true;
    switch (mState) {
    case kChoosing: return pressOnLabel(ray);
    case kPicking: return pressWhilePicking(ray);
    case kPlacing:
        // The hits only tell which object the pointer is over.
        for (const DimensioningUtils::DetectedItem& hit : detect(translateMouseRay(ray))) {
            mCurrentObject = hit.object;
            mHitIsOwner = hit.isOwnerKind;
        }
        return false;
    }
    return false;
}

bool DimensioningCoordinator::pressOnLabel(const Ogre::Ray& ray)
{
    const auto* layer = dynamic_cast<const IDimensionLinesLayer*>(mTitle);
    const int index = layer ? layer->getDimAtPoint(ray.getPoint(kLabelProbeDistance)) : -1;
    if (!validIndex(index))
        return false;
    mState = kPlacing;
    mPickedCount = 0;
    mCurrentIndex = index;
    mItems[static_cast<std::size_t>(index)].selected = true;
    return true;
}

bool DimensioningCoordinator::pressWhilePicking(const Ogre::Ray& ray)
{
    for (const DimensioningUtils::DetectedItem& hit : detect(translateMouseRay(ray))) {
        mCurrentObject = hit.object;
        mHitIsOwner = hit.isOwnerKind;
        if (mPickedCount == 0)
            mPendingItem = DimensionItem();
        if (!mTargets->detectSubObject(getOgreView(), hit.object, mMode, mHitIsOwner, mPendingItem, mPickedCount,
                                       hit.point, mHover))
            continue;
        if (mPickedCount >= 2)
            completePendingItem();
        else if (mPickedCount == 1)
            mFirstPoint = toRenderFrame(mPendingItem.points[0]);
        return true;
    }
    return false;
}

void DimensioningCoordinator::completePendingItem()
{
    mPendingItem.length = mPendingItem.points[0].distance(mPendingItem.points[1]);
    mPendingItem.offsetDistance = 0.0f;
    mPendingItem.orientation = DimensionItem::LO_HORIZONTAL;
    mItems.push_back(mPendingItem);
    mCurrentIndex = static_cast<int>(mItems.size()) - 1;
    mItems.back().selected = true;
    mHover.isValid = true;
    mState = kPlacing;
    mPickedCount = 0;
}

std::vector<DimensioningUtils::DetectedItem> DimensioningCoordinator::detect(const Ogre::Ray& ray)
{
    return mTargets->detectObjects(ray, mParentObjectType, mMode >= ISM_DISTANCE, kDetectionLimit);
}

// The distances compare |O.c - F.c|: a difference of absolute values would count a ray at -x
// as level with a point at +x.
Ogre::Ray DimensioningCoordinator::translateMouseRay(const Ogre::Ray& ray) const
{
    if (!mShiftHeld || mPickedCount != 1 || mMode != ISM_DISTANCE)
        return ray;
    Ogre::Vector3 origin = ray.getOrigin();
    const Ogre::Vector3& first = mFirstPoint;
    const auto level = [&](int a, int b) {
        if (std::abs(origin[a] - first[a]) > std::abs(origin[b] - first[b]))
            origin[b] = first[b];
        else
            origin[a] = first[a];
    };
    switch (getType()) {
    case View::VT_BACK:
    case View::VT_FRONT: level(0, 1); break;
    case View::VT_TOP:
    case View::VT_BOTTOM: level(0, 2); break;
    case View::VT_LEFT:
    case View::VT_RIGHT: level(2, 1); break;
    default: return ray;
    }
    return Ogre::Ray(origin, ray.getDirection());
}

// ---- Move ----

bool DimensioningCoordinator::notifyMouseMove(const Ogre::Ray& ray)
{
    if (mMode == ISM_DELETE_LINE)
        return false;
    mHover.isSegment = false;
    mHover.isValid = false;
    mHover.isPoint = false;
    if (mState == kPicking)
        return mEnabled && hoverWhilePicking(ray);
    if (mState == kPlacing)
        return placeCurrentItem(ray);
    return false;
}

bool DimensioningCoordinator::hoverWhilePicking(const Ogre::Ray& ray)
{
    mHover.first = mHover.second;
    for (const DimensioningUtils::DetectedItem& hit : detect(translateMouseRay(ray))) {
        mCurrentObject = hit.object;
        mHitIsOwner = hit.isOwnerKind;
        DimensionItem probe;
        unsigned picked = 0;
        if (!mTargets->detectSubObject(getOgreView(), hit.object, mMode, mHitIsOwner, probe, picked, hit.point,
                                       mHover))
            continue;
        mHover.first = toRenderFrame(probe.points[0]);
        mHover.second = mMode >= ISM_DISTANCE ? mHover.first : toRenderFrame(probe.points[1]);
        return true;
    }
    return false;
}

bool DimensioningCoordinator::placeCurrentItem(const Ogre::Ray& ray)
{
    if (!validIndex(mCurrentIndex))
        return false;
    DimensionItem& item = mItems[static_cast<std::size_t>(mCurrentIndex)];
    const Ogre::Vector3& a = item.points[0];
    const Ogre::Vector3& b = item.points[1];
    const std::optional<DimensionViewAxes> axes = dimensionViewAxes(getType());
    if (a.distance(b) < kShortestPlacedItem || !axes)
        return false;
    const Ogre::Vector3 middle = (a + b) * 0.5f;
    Ogre::Vector3 normal = Ogre::Vector3::ZERO;
    normal[axes->depth] = 1.0f;
    const Ogre::Ray itemRay(toItemFrame(ray.getOrigin()), toItemFrame(ray.getDirection()));
    const auto [hits, distance] = itemRay.intersects(Ogre::Plane(normal, middle));
    if (!hits)
        return false;
    const Ogre::Vector3 p = itemRay.getPoint(distance);
    const auto inPlane = [&](const Ogre::Vector3& v) { return Ogre::Vector2(v[axes->horizontal], v[axes->vertical]); };
    updateDimLineOrientationAndDistance(item, inPlane(a), inPlane(b), inPlane(p));
    mHover.isValid = true;
    return true;
}

void DimensioningCoordinator::updateDimLineOrientationAndDistance(DimensionItem& item, const Ogre::Vector2& a,
                                                                  const Ogre::Vector2& b,
                                                                  const Ogre::Vector2& m) const
{
    const auto set = [&item](DimensionItem::LineOrientation orientation, double offset) {
        item.orientation = orientation;
        item.offsetDistance = static_cast<float>(offset);
    };
    const double middleH = (double(a.x) + b.x) / 2;
    const double middleV = (double(a.y) + b.y) / 2;
    if (std::abs(double(b.x) - a.x) <= kSameCoordinate)
        return set(DimensionItem::LO_VERTICAL, double(m.x) - a.x);
    if (std::abs(double(b.y) - a.y) <= kSameCoordinate)
        return set(DimensionItem::LO_HORIZONTAL, double(m.y) - a.y);
    if (mMode == ISM_HORIZONTAL_SIZE)
        return set(DimensionItem::LO_HORIZONTAL, m.y - middleV);
    if (mMode == ISM_VERTICAL_SIZE)
        return set(DimensionItem::LO_VERTICAL, m.x - middleH);
    const geometry::Vec2 pa = toVec2(a);
    const geometry::Vec2 pb = toVec2(b);
    const geometry::Vec2 pm = toVec2(m);
    geometry::Vec2 foot;
    const double toLine = geometry::distancePointLine(pm, pa, pb, foot);
    const double toSegment = std::sqrt(geometry::squaredDistancePointSegment(pm, pa, pb, foot));
    const double length = double(a.distance(b));
    if (std::abs(toSegment - toLine) <= kBesideSegment)
        return set(DimensionItem::LO_ALIGNED, cross(a, b, m) / length);
    const int s1 = sign(cross(a, b, m));
    const int s2 = sign(cross(Ogre::Vector2(a.x, b.y), Ogre::Vector2(b.x, a.y), m));
    if (s1 * s2 > 0)
        set(DimensionItem::LO_HORIZONTAL, m.y - middleV);
    else
        set(DimensionItem::LO_VERTICAL, m.x - middleH);
}

// ---- Release and keys ----

bool DimensioningCoordinator::notifyMouseRelease()
{
    if (!mEnabled || mState != kPlacing || mCurrentIndex < 0)
        return false;
    switch (mMode) {
    case ISM_DELETE_LINE:
        processNotifyDeleteDimLine(mCurrentIndex);
        mState = kChoosing;
        mCurrentIndex = -1;
        break;
    case ISM_SELECT:
        processNotifyUpdateDimension(mCurrentIndex);
        // The line stays current, so that Delete can follow.
        mState = kChoosing;
        break;
    default:
        processNotifyInsertDimension(mCurrentIndex);
        mState = kPicking;
        break;
    }
    return true;
}

bool DimensioningCoordinator::notifyKeyPress(int key)
{
    if (mEnabled && key == Qt::Key_Shift && mMode == ISM_DISTANCE)
        mShiftHeld = true;
    return false;
}

bool DimensioningCoordinator::notifyKeyRelease(int key)
{
    if (!mEnabled)
        return false;
    if (key == Qt::Key_Shift) {
        mShiftHeld = false;
    } else if (key == Qt::Key_Delete && mMode == ISM_SELECT && mCurrentIndex != -1) {
        processNotifyDeleteDimLine(mCurrentIndex);
        mCurrentIndex = -1;
        mState = kChoosing;
    }
    return false;
}

} // namespace render
