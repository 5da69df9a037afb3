// The render object's tree, transform, update contract, view modes, hiding and explode view.
#include "Object.h"

#include "AxisOrder.h"
#include "Math.h"
#include "MeshArrow.h"
#include "MeshRotatedArrow.h"
#include "MeshSphere.h"
#include "SelectionManager.h"
#include "SettingsManager.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr const char* kComponentGroupName = "kComponentGroupName";
// How often the push of one object may grow by a fifth before the object stays where it is:
// 5 * 1.2^64 is far beyond any room, so only broken boxes reach it.
constexpr int kMaxPushGrowths = 64;

bool usableBox(const Ogre::AxisAlignedBox& box)
{
    if (!box.isFinite())
        return false;
    const Ogre::Vector3& low = box.getMinimum();
    const Ogre::Vector3& high = box.getMaximum();
    return !low.isNaN() && !high.isNaN() && std::isfinite(low.x + low.y + low.z + high.x + high.y + high.z);
}

float pushAlong(float centre, float groupCentre, double step)
{
    if (centre == groupCentre)
        return 0.0f;
    return static_cast<float>(centre > groupCentre ? step : -step);
}

} // namespace

std::uint64_t Object::msNextGeneratedNameExt = 0;

Object::Object(Object* parent)
    : mId(static_cast<std::int32_t>(msNextGeneratedNameExt++))
    , mParent(parent)
{
    registerObject();
}

Object::Object(int id, Object* parent)
    : mId(id)
    , mParent(parent)
{
    registerObject();
}

void Object::registerObject()
{
    if (mParent)
        mParent->attach(this);
    if (OgreEngine* engine = OgreEngine::instance())
        engine->attachObject(this);
}

Object::~Object()
{
    // Every kind leaves the selection, so that no buffer keeps a pointer to a dead object.
    if (SelectionManager* selection = SelectionManager::instance())
        selection->removeFromSelectionList(this);
    if (mParent)
        mParent->detach(this);
    // Children outliving their container (a ghost in it) must not reach back into it.
    for (Object* child : mChildren) {
        if (child)
            child->mParent = nullptr;
    }
    if (OgreEngine* engine = OgreEngine::instance())
        engine->detachObject(this);
    destroyHandles();
}

void Object::attach(Object* child)
{
    mChildren.push_back(child);
    noteLooksChanged();
}

void Object::detach(Object* child)
{
    const auto found = std::find(mChildren.begin(), mChildren.end(), child);
    if (found != mChildren.end())
        mChildren.erase(found);
    noteLooksChanged();
}

void Object::noteLooksChanged()
{
    if (OgreEngine* engine = OgreEngine::instance())
        engine->noteLooksChanged();
}

void Object::collectChildren(std::vector<Object*>& out, bool includeInner)
{
    if (mChildren.empty() || includeInner)
        out.push_back(this);
    for (Object* child : mChildren) {
        if (child)
            child->collectChildren(out, includeInner);
    }
}

void Object::updateChildren(UpdateType type)
{
    for (Object* child : mChildren) {
        if (child)
            child->update(type);
    }
}

template <class Call>
void Object::forShownChildren(Call call)
{
    for (Object* child : mChildren) {
        if (child && !child->isHidden())
            call(*child);
    }
}

void Object::showChildren(bool visible)
{
    forShownChildren([visible](Object& child) { child.show(visible, true); });
}

void Object::showChildrenDetails(bool on)
{
    forShownChildren([on](Object& child) { child.showDetails(on); });
}

void Object::showChildrenHoleContour(bool on)
{
    forShownChildren([on](Object& child) { child.showChildrenHoleContour(on); });
}

void Object::showChildrenWireframe(bool on)
{
    forShownChildren([on](Object& child) { child.showChildrenWireframe(on); });
}

void Object::showChildrenUnitBox(bool on)
{
    forShownChildren([on](Object& child) { child.showChildrenUnitBox(on); });
}

void Object::showChildrenOutlines(bool on)
{
    forShownChildren([on](Object& child) { child.showChildrenOutlines(on); });
}

void Object::queueLinesAfterFaces(bool after)
{
    forShownChildren([after](Object& child) { child.queueLinesAfterFaces(after); });
}

void Object::set(const Ogre::Vector3& dimensions)
{
    mDimensions = exchangeYZ(dimensions);
    mInitialized = true;
    markDirty(Geometry);
}

Ogre::Vector3 Object::getDimensions() const
{
    return exchangeYZ(mDimensions);
}

void Object::updateScales(const Ogre::Viewport*) {}

bool Object::valid() const
{
    return mParent != nullptr;
}

bool Object::initialized() const
{
    return mInitialized;
}

void Object::select(bool, Ogre::ColourValue) {}

OgreEngine::ObjectType Object::getBaseType() const
{
    return getType();
}

const Ogre::AxisAlignedBox& Object::getWorldBoundingBox() const
{
    static const Ogre::AxisAlignedBox none;
    Ogre::Entity* entity = getEntity();
    return entity ? entity->getWorldBoundingBox(true) : none;
}

void Object::setPosition(const Ogre::Vector3& position)
{
    mPosition = exchangeYZ(position);
    markDirty(Transform);
}

void Object::setPosition(float a, float b, float c)
{
    setPosition(Ogre::Vector3(a, b, c));
}

void Object::move(const Ogre::Vector3& offset)
{
    mPosition += exchangeYZ(offset);
    markDirty(Transform);
}

void Object::move(float a, float b, float c)
{
    move(Ogre::Vector3(a, b, c));
}

Ogre::Vector3 Object::getPosition() const
{
    return exchangeYZ(mPosition);
}

void Object::setOrientation(const Ogre::Vector3& angles)
{
    mOrientation = angles;
    markDirty(Transform);
}

void Object::setOrientation(float a, float b, float c)
{
    setOrientation(Ogre::Vector3(a, b, c));
}

void Object::rotate(float a, float b, float c)
{
    mOrientation += Ogre::Vector3(a, b, c);
    markDirty(Transform);
}

Ogre::Vector3 Object::getAbsoluteCoordPosition() const
{
    Ogre::Vector3 position = getPosition();
    for (const Object* ancestor = mParent; ancestor && ancestor->getType() != OgreEngine::OT_PROJECT;
         ancestor = ancestor->mParent)
        position += ancestor->getPosition();
    return position;
}

int Object::nesting() const
{
    int count = 0;
    for (const Object* ancestor = mParent; ancestor && ancestor->getType() != OgreEngine::OT_PROJECT;
         ancestor = ancestor->mParent)
        ++count;
    return count;
}

Ogre::SceneNode* Object::getParentSceneNode()
{
    if (mParent && mParent->mSceneNode)
        return mParent->mSceneNode;
    return OgreEngine::instance()->mSceneManager->getRootSceneNode();
}

bool Object::addToScene(Ogre::SceneManager* sceneManager)
{
    if (!mSceneNode || !mSceneNode->getParentSceneNode())
        return false;
    mSceneNode->getParentSceneNode()->removeChild(mSceneNode);
    sceneManager->getRootSceneNode()->addChild(mSceneNode);
    return true;
}

void Object::setIdentityMeshTransformation()
{
    mMeshTransform = Ogre::Matrix4::IDENTITY;
    markDirty(Geometry);
}

void Object::applyMeshTranslation(const Ogre::Vector3& t)
{
    markDirty(Geometry);
    if (t == Ogre::Vector3::ZERO) {
        mMeshTransformed = false;
        return;
    }
    mMeshTransformed = true;
    Ogre::Matrix4 translation = Ogre::Matrix4::IDENTITY;
    translation.makeTrans(exchangeYZ(t));
    mMeshTransform = translation * mMeshTransform;
}

void Object::applyMeshRotation(const Ogre::Vector3& point, const Ogre::Vector3& axis, const Ogre::Radian& angle)
{
    markDirty(Geometry);
    mMeshTransformed = angle.valueRadians() != 0.0f;
    mMeshTransform = Math::getRotationMatrix(point, axis, angle) * mMeshTransform;
}

void Object::setMeshRotation(const Ogre::Vector3&, const Ogre::Vector3&, const Ogre::Radian& angle)
{
    markDirty(Geometry);
    mMeshTransformed = angle.valueRadians() != 0.0f;
}

bool Object::isParentHidden() const
{
    for (const Object* ancestor = mParent; ancestor; ancestor = ancestor->mParent) {
        if (ancestor->mHidden)
            return true;
    }
    return false;
}

void Object::setComponentGroup(OgreEngine::ComponentGroups group)
{
    setProperty(kComponentGroupName, static_cast<int>(group));
}

int Object::componentGroup() const
{
    const QVariant group = property(kComponentGroupName);
    return group.isValid() ? group.toInt() : OgreEngine::CG_NONE;
}

bool Object::isPartOfAnyComponentGroup() const
{
    return componentGroup() != OgreEngine::CG_NONE;
}

void Object::applyUpdate(UpdateType type)
{
    if (!valid())
        return;
    const unsigned bits = type == AllPending ? mDirty : static_cast<unsigned>(type);
    if (bits & Geometry) {
        mDirty &= static_cast<std::uint8_t>(~Geometry);
        rebuildGeometry();
    }
    if (bits & Transform) {
        mDirty &= static_cast<std::uint8_t>(~Transform);
        applyTransform();
    }
    updateChildren(type);
}

void Object::applyTransform()
{
    if (!mSceneNode)
        return;
    mSceneNode->setPosition(mPosition);
    mSceneNode->resetOrientation();
    mSceneNode->yaw(Ogre::Radian(mOrientation[0]));
    mSceneNode->pitch(Ogre::Radian(mOrientation[1]));
    mSceneNode->roll(Ogre::Radian(mOrientation[2]));
}

void Object::onViewModeChanged(bool enter, View::ViewMode mode)
{
    onViewModeChanged(enter, mode, true);
}

void Object::onViewModeChanged(bool enter, View::ViewMode mode, bool isTarget)
{
    if (!mSceneNode)
        return;
    if (isTarget && !mChildren.empty()) {
        std::vector<Object*> subtree;
        collectChildren(subtree, true);
        for (Object* object : subtree)
            object->mViewModeTarget = false;
    }
    mViewModeTarget = isTarget;
    if (mParent)
        mParent->onViewModeChanged(enter, mode, false);
    enterViewMode(enter, mode);
}

void Object::setHidden(bool hidden)
{
    if (mHidden == hidden)
        return;
    mHidden = hidden;
    noteLooksChanged();
    for (const Object* ancestor = mParent; ancestor; ancestor = ancestor->mParent) {
        if (ancestor->mViewModeTarget) {
            show(!hidden, true);
            return;
        }
    }
}

void Object::explode(bool on)
{
    if (mExploded == on)
        return;
    std::vector<Object*> objects;
    collectChildren(objects, true);
    objects.erase(std::remove(objects.begin(), objects.end(), this), objects.end());
    mExploded = on;
    if (!on || objects.empty())
        return;
    explodeChildren(objects);
}

void Object::explodeChildren(std::vector<Object*>& objects)
{
    const SettingsManager& settings = SettingsManager::instance();
    const double firstStep = settings.explosionDistance;
    const float margin = settings.explosionMargin;
    if (mSceneNode)
        mSceneNode->getCreator()->getRootSceneNode()->_update(true, false);

    // Objects whose box is empty, infinite or NaN neither push nor are pushed.
    std::vector<Object*> usable;
    Ogre::AxisAlignedBox group;
    for (Object* object : objects) {
        const Ogre::AxisAlignedBox& box = object->getWorldBoundingBox();
        if (usableBox(box) && object->getSceneNode()) {
            usable.push_back(object);
            group.merge(box);
        }
    }
    if (usable.empty())
        return;
    const Ogre::Vector3 centre = group.getCenter();
    std::vector<Object*> order = usable;
    std::stable_sort(order.begin(), order.end(), [&centre](const Object* a, const Object* b) {
        return centre.squaredDistance(a->getWorldBoundingBox().getCenter()) <
               centre.squaredDistance(b->getWorldBoundingBox().getCenter());
    });

    for (Object* pusher : order) {
        Ogre::AxisAlignedBox zone = pusher->getWorldBoundingBox();
        zone.setExtents(zone.getMinimum() - margin, zone.getMaximum() + margin);
        for (Object* other : usable) {
            if (other == pusher)
                continue;
            bool ancestor = false;
            for (const Object* up = pusher->mParent; up && !ancestor; up = up->mParent)
                ancestor = up == other;
            if (ancestor || !other->getWorldBoundingBox().intersects(zone))
                continue;
            const Ogre::Vector3 c = other->getWorldBoundingBox().getCenter();
            double step = firstStep;
            for (int growth = 0; growth <= kMaxPushGrowths; ++growth, step += step / 5) {
                const float dx = pushAlong(c.x, centre.x, step);
                const float dy = c.y == centre.y ? (dx == 0.0f ? static_cast<float>(-step) : 0.0f)
                                                 : pushAlong(c.y, centre.y, step);
                const float dz = c.z == centre.z ? (dx == 0.0f || dy == 0.0f ? static_cast<float>(-step) : 0.0f)
                                                 : pushAlong(c.z, centre.z, step);
                const Ogre::Vector3 trials[] = {{dx, 0, 0},  {0, dy, 0},  {dx, dy, 0}, {0, 0, dz},
                                                {dx, 0, dz}, {0, dy, dz}, {dx, dy, dz}};
                const Ogre::AxisAlignedBox box = other->getWorldBoundingBox();
                const auto clear = std::find_if(std::begin(trials), std::end(trials), [&](const Ogre::Vector3& t) {
                    return !Ogre::AxisAlignedBox(box.getMinimum() + t, box.getMaximum() + t).intersects(zone);
                });
                if (clear != std::end(trials)) {
                    other->getSceneNode()->translate(*clear, Ogre::Node::TS_WORLD);
                    other->getSceneNode()->_update(true, false);
                    break;
                }
            }
        }
    }
}

void Object::destroyHandleNode(Ogre::SceneNode*& node)
{
    if (!node)
        return;
    node->getCreator()->destroySceneNode(node);
    node = nullptr;
}

void Object::destroyHandles()
{
    destroyHandleNode(mOriginPointNode);
    for (auto* nodes : {&mCoordinateArrowNodes, &mCornerPointNodes, &mResizePointNodes, &mRotationArrowNodes}) {
        for (Ogre::SceneNode*& node : *nodes)
            destroyHandleNode(node);
        nodes->clear();
    }
    delete mOriginPoint;
    mOriginPoint = nullptr;
    for (MeshArrow* arrow : mCoordinateArrows)
        delete arrow;
    for (MeshSphere* sphere : mCornerPoints)
        delete sphere;
    for (MeshSphere* sphere : mResizePoints)
        delete sphere;
    for (MeshRotatedArrow* arrow : mRotationArrows)
        delete arrow;
    mCoordinateArrows.clear();
    mCornerPoints.clear();
    mResizePoints.clear();
    mRotationArrows.clear();
}

} // namespace render
