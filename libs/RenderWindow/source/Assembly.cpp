#include "Assembly.h"

#include "AxisOrder.h"
#include "MeshBuffers.h"
#include "MeshSphere.h"
#include "Project.h"
#include "SelectionManager.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreViewport.h>

#include <array>
#include <string_view>

namespace render {

namespace {

constexpr const char* kBox = "SystemAssemblyMaterial";
constexpr const char* kSelectedBox = "SystemSelectedAssemblyMaterial";
constexpr const char* kOutline = "SystemProjectContourMaterial";
constexpr const char* kSelectedOutline = "SystemSelectedProjectContourMaterial";
constexpr const char* kHidden = "SystemProjectHiddenMaterial";
constexpr const char* kPlane = "SystemProjectTransparentMaterial";
constexpr const char* kPreview = "PreviewContainerMaterial";
constexpr const char* kPreviewOutline = "PreviewContainerContourMaterial";
constexpr int kSolidSuffix = 0;
constexpr int kOutlineSuffix = 1;
constexpr int kSubMeshes = 2;
constexpr unsigned short kBoxSubMesh = 0;
constexpr unsigned short kPlaneSubMesh = 1;
// Plane handles stand this far outside the plane's box.
constexpr float kHandleGap = 3.0f;

const Ogre::ColourValue kPlaneHandleColour(1.0f, 0.71f, 0.75f, 1.0f);

constexpr size_t kPlaneHandles = 6;

void setMaterial(const Ogre::MeshPtr& mesh, Ogre::Entity* entity, unsigned short index, const std::string& material)
{
    mesh->getSubMesh(index)->setMaterialName(material);
    entity->getSubEntity(index)->setMaterialName(material);
}

// A box with fewer than two sides of some length has no face of any area: it covers no pixel.
bool coversPixels(const Ogre::Vector3& size)
{
    return (size.x != 0) + (size.y != 0) + (size.z != 0) >= 2;
}

} // namespace

Assembly::Assembly(Project* parent)
    : Object(parent)
{
}

Assembly::Assembly(int id, Project* parent)
    : Object(id, parent)
{
}

Assembly::Assembly(Assembly* parent)
    : Object(parent)
{
}

Assembly::Assembly(int id, Assembly* parent)
    : Object(id, parent)
{
}

Assembly::Assembly(Assembly* parent, OgreEngine::ObjectType type)
    : Object(parent)
    , mObjectType(type)
{
}

Assembly::~Assembly()
{
    for (Ogre::SceneNode*& node : mPlaneResizePointNodes)
        destroyHandleNode(node);
    for (MeshSphere* sphere : mPlaneResizePoints)
        delete sphere;
    std::vector<Ogre::Entity*> entities{mBoxEntity, mOutlineEntity};
    std::vector<Ogre::MeshPtr> meshes{mBoxMesh, mOutlineMesh};
    cleanUpMesh(mSceneNode, entities, meshes);
}

void Assembly::setStretchPlaneDimensions(const Ogre::Vector3& dimensions)
{
    mStretchPlaneDimensions = exchangeYZ(dimensions);
    markDirty(Geometry);
    noteScaledHandles();
}

void Assembly::setStretchPlanePosition(const Ogre::Vector3& position)
{
    mStretchPlanePosition = exchangeYZ(position);
    markDirty(Geometry);
    noteScaledHandles();
}

Ogre::Vector3 Assembly::getStretchPlaneDimensions() const
{
    return exchangeYZ(mStretchPlaneDimensions);
}

Ogre::Vector3 Assembly::getStretchPlanePosition() const
{
    return exchangeYZ(mStretchPlanePosition);
}

bool Assembly::getPlaneResizePointsVisible() const
{
    return mStretchPlanePosition != Ogre::Vector3::ZERO || mStretchPlaneDimensions != Ogre::Vector3::ZERO;
}

bool Assembly::scalesHandles() const
{
    return Object::scalesHandles() || getPlaneResizePointsVisible();
}

void Assembly::update(UpdateType type)
{
    applyUpdate(type);
}

void Assembly::rebuildGeometry()
{
    createMesh(kBoxSubMesh, Ogre::Vector3::ZERO, mDimensions);
    createMesh(kPlaneSubMesh, mStretchPlanePosition, mStretchPlanePosition + mStretchPlaneDimensions);
    Ogre::AxisAlignedBox bounds(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    bounds.merge(mDimensions);
    mBoxMesh->_setBounds(bounds, false);
    mOutlineMesh->_setBounds(bounds, false);
    applyMaterials();
    createOriginPoint();
    createCoordinateSystemArrows();
    createCornerPoints();
    createResizePoints();
    createPlaneResizePoints();
}

void Assembly::createMesh(unsigned short index, const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    Ogre::SceneNode* parent = getParentSceneNode();
    Ogre::HardwareVertexBufferSharedPtr vertices;
    Ogre::HardwareVertexBufferSharedPtr colours;
    Ogre::HardwareIndexBufferSharedPtr indices;
    initMesh(index, 24, 36, vertices, colours, indices, mSceneNode, mBoxEntity, mBoxMesh, parent, kSubMeshes,
             kSolidSuffix);
    struct Face
    {
        Ogre::Vector3 normal;
        std::array<Ogre::Vector3, 4> corners;
        std::array<Ogre::Vector2, 4> uv;
    };
    const std::array<Face, 6> faces{{
        {Ogre::Vector3::NEGATIVE_UNIT_Y,
         {{{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}},
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {Ogre::Vector3::UNIT_Y,
         {{{a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}}},
         {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}},
        {Ogre::Vector3::NEGATIVE_UNIT_Z,
         {{{a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}, {a.x, a.y, a.z}}},
         {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}},
        {Ogre::Vector3::UNIT_Z,
         {{{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}},
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {Ogre::Vector3::NEGATIVE_UNIT_X,
         {{{a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}}},
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {Ogre::Vector3::UNIT_X,
         {{{b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}, {b.x, a.y, a.z}}},
         {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}},
    }};
    std::vector<Vertex> solid;
    std::vector<std::uint32_t> triangles;
    for (const Face& face : faces) {
        const auto f = static_cast<std::uint32_t>(solid.size());
        for (size_t c = 0; c < 4; ++c)
            solid.push_back({face.corners[c], face.normal, face.uv[c]});
        triangles.insert(triangles.end(), {f, f + 1, f + 2, f, f + 2, f + 3});
    }
    vertices->writeData(0, solid.size() * sizeof(Vertex), solid.data(), true);
    MeshBuffers::fillColours(colours, solid.size(), Ogre::ColourValue::White);
    MeshBuffers::writeIndices(indices, triangles);

    Ogre::HardwareVertexBufferSharedPtr points;
    Ogre::HardwareIndexBufferSharedPtr lines;
    initMesh(index, 8, 24, points, lines, mSceneNode, mOutlineEntity, mOutlineMesh, parent, kSubMeshes,
             kOutlineSuffix, true, Ogre::RenderOperation::OT_LINE_LIST);
    const std::array<Ogre::Vector3, 8> corners{
        Ogre::Vector3(b.x, b.y, b.z), Ogre::Vector3(a.x, b.y, b.z), Ogre::Vector3(a.x, b.y, a.z),
        Ogre::Vector3(b.x, b.y, a.z), Ogre::Vector3(b.x, a.y, b.z), Ogre::Vector3(a.x, a.y, b.z),
        Ogre::Vector3(a.x, a.y, a.z), Ogre::Vector3(b.x, a.y, a.z)};
    points->writeData(0, sizeof(corners), corners.data(), true);
    MeshBuffers::writeIndices(lines, {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7});
}

void Assembly::applyMaterials()
{
    if (mContainerPreview) {
        OgreEngine::instance()->createMaterial(kPreview, Material::MT_GLASS, Ogre::ColourValue::Blue, 0);
        setMaterial(mBoxMesh, mBoxEntity, kBoxSubMesh, kBox);
        setMaterial(mOutlineMesh, mOutlineEntity, kBoxSubMesh, kPreviewOutline);
        mBoxEntity->getSubEntity(kPlaneSubMesh)->setVisible(false);
        mOutlineEntity->getSubEntity(kPlaneSubMesh)->setVisible(false);
        return;
    }
    setLook(kBox, kOutline);
    mBoxMesh->getSubMesh(kPlaneSubMesh)->setMaterialName(kPlane);
    OgreEngine::instance()->createMaterial(STRETCH_PLANE_MATERIAL, Material::MT_GLASS, Ogre::ColourValue::Red, 0);
    Ogre::SubEntity* plane = mBoxEntity->getSubEntity(kPlaneSubMesh);
    plane->setMaterialName(STRETCH_PLANE_MATERIAL);
    plane->setRenderQueueGroupAndPriority(mBoxEntity->getRenderQueueGroup(), planePriority(nesting()));
    // An assembly without a stretch plane would still draw it, flat as a point, and pay for the
    // plane's own shader programs on its first frame.
    plane->setVisible(coversPixels(mStretchPlaneDimensions));
    setMaterial(mOutlineMesh, mOutlineEntity, kPlaneSubMesh, kOutline);
    // The materials just set are the unselected look; a selected assembly gets its own back.
    if (SelectionManager* selection = SelectionManager::instance())
        selection->updateSelection(this);
}

void Assembly::createPlaneResizePoints()
{
    if (!mPlaneResizePoints.empty())
        return;
    const std::string id = std::to_string(mId);
    for (size_t i = 0; i < kPlaneHandles; ++i) {
        const std::string index = std::to_string(i) + "_" + id;
        addSphereHandle("PlaneResizePointSphere_" + index, "PlaneResizePoint_" + index, kPlaneHandleColour,
                        getPlaneResizePointsVisible(), mPlaneResizePoints, mPlaneResizePointNodes);
        showHandle(mPlaneResizePointNodes.back(), mPlaneResizePoints.back()->getEntity(), mResizePointsVisible);
    }
}

void Assembly::updatePlaneResizePoints()
{
    const bool visible = getPlaneResizePointsVisible();
    for (size_t i = 0; i < mPlaneResizePoints.size(); ++i)
        showHandle(mPlaneResizePointNodes[i], mPlaneResizePoints[i]->getEntity(), visible);
    if (!visible || mPlaneResizePointNodes.size() != kPlaneHandles)
        return;
    Ogre::AxisAlignedBox box;
    box.merge(mStretchPlanePosition);
    box.merge(mStretchPlanePosition + mStretchPlaneDimensions);
    const Ogre::Vector3 low = box.getMinimum();
    const Ogre::Vector3 high = box.getMaximum();
    const Ogre::Vector3 c = box.getCenter();
    const std::array<Ogre::Vector3, 6> places{
        Ogre::Vector3(low.x - kHandleGap, c.y, c.z), Ogre::Vector3(high.x + kHandleGap, c.y, c.z),
        Ogre::Vector3(c.x, low.y - kHandleGap, c.z), Ogre::Vector3(c.x, high.y + kHandleGap, c.z),
        Ogre::Vector3(c.x, c.y, low.z - kHandleGap), Ogre::Vector3(c.x, c.y, high.z + kHandleGap)};
    for (size_t i = 0; i < places.size(); ++i)
        mPlaneResizePointNodes[i]->setPosition(places[i]);
}

bool Assembly::findPlaneResizeDirection(const Ogre::Entity* entity, Ogre::Vector3& direction) const
{
    direction = Ogre::Vector3::ZERO;
    for (size_t i = 0; i < mPlaneResizePoints.size(); ++i) {
        if (entity && mPlaneResizePoints[i]->getEntity() == entity) {
            direction = directionVector(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

Ogre::Vector3 Assembly::getPlaneResizePointPosition(const Ogre::Vector3& direction) const
{
    for (size_t i = 0; i < mPlaneResizePointNodes.size(); ++i) {
        if (directionVector(static_cast<int>(i)) == direction)
            return handlePosition(mPlaneResizePointNodes[i]);
    }
    return Ogre::Vector3::ZERO;
}

bool Assembly::findAndSetHoveredPlaneResizePoint(const Ogre::Entity* entity)
{
    mHoveredPlaneResizePoint = -1;
    for (size_t i = 0; i < mPlaneResizePoints.size(); ++i) {
        if (entity && mPlaneResizePoints[i]->getEntity() == entity)
            mHoveredPlaneResizePoint = static_cast<int>(i);
    }
    return mHoveredPlaneResizePoint >= 0;
}

void Assembly::updateScales(const Ogre::Viewport* viewport)
{
    const bool planeShown = getPlaneResizePointsVisible();
    if (!(mOriginPointVisible || mCornerPointsVisible) && !(planeShown || mResizePointsVisible))
        return;
    if (!viewport || !viewport->getCamera() || viewport->getActualWidth() <= 0)
        return;
    const Ogre::Camera* camera = viewport->getCamera();
    const Ogre::Matrix4 viewProjection = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix();
    const Ogre::Matrix4 inverse = viewProjection.inverse();
    const auto width = static_cast<float>(viewport->getActualWidth());
    if (mOriginPointVisible && mOriginPointNode) {
        const float l = screenConstantLength(mOriginPointNode->_getDerivedPosition(), viewProjection, inverse, width);
        mOriginPointNode->setScale(l / 3, l / 3, l / 3);
    }
    if (mCornerPointsVisible)
        scaleHandles(mCornerPointNodes, mHoveredCornerPoint, viewProjection, inverse, width);
    if (mResizePointsVisible)
        scaleHandles(mResizePointNodes, mHoveredResizePoint, viewProjection, inverse, width);
    if (planeShown)
        scaleHandles(mPlaneResizePointNodes, mHoveredPlaneResizePoint, viewProjection, inverse, width);
}

void Assembly::setLook(const char* box, const char* outline)
{
    setMaterial(mBoxMesh, mBoxEntity, kBoxSubMesh, box);
    // Walls and plane share one entity, nested boxes their container's node, and boxes side by
    // side in a view can lie at one distance from it: the engine breaks such ties by where the
    // passes lie in memory. Depth of nesting and selection decide instead.
    const bool selected = std::string_view(box) == kSelectedBox;
    mBoxEntity->getSubEntity(kBoxSubMesh)->setRenderQueueGroupAndPriority(mBoxEntity->getRenderQueueGroup(),
                                                                         boxPriority(nesting(), selected));
    setMaterial(mOutlineMesh, mOutlineEntity, kBoxSubMesh, outline);
}

void Assembly::select(bool selected, Ogre::ColourValue)
{
    if (mContainerPreview || !valid() || !mBoxEntity)
        return;
    if (!selected)
        setLook(kBox, kOutline);
    else if (mAlternativeSelection)
        setLook(kBox, kSelectedOutline);
    else
        setLook(kSelectedBox, kOutline);
}

void Assembly::setAlternativeSelection(bool on)
{
    if (mAlternativeSelection == on)
        return;
    mAlternativeSelection = on;
    if (!mBoxMesh || !mOutlineMesh)
        return;
    const bool selectedLook = mBoxMesh->getSubMesh(kBoxSubMesh)->getMaterialName() == kSelectedBox ||
                              mOutlineMesh->getSubMesh(kBoxSubMesh)->getMaterialName() == kSelectedOutline;
    if (selectedLook)
        select(true, Ogre::ColourValue::Red);
}

void Assembly::hideWalls(bool hide)
{
    if (!valid() || !mBoxEntity)
        return;
    setLook(hide ? kHidden : kBox, kOutline);
}

void Assembly::hideContour(bool hide)
{
    if (!valid() || !mBoxEntity)
        return;
    hideWalls(hide);
    mOutlineEntity->setVisible(!hide);
    for (Object* child : mChildren) {
        if (auto* assembly = qobject_cast<Assembly*>(child))
            assembly->hideContour(hide);
    }
}

void Assembly::switchOffHandles()
{
    showCornerPoints(false);
    showResizePoints(false);
    setCoordinateSystemVisible(false);
}

void Assembly::show(bool visible, bool recursive)
{
    if (mHidden) {
        if (visible)
            return;
        setOriginPointVisible(mOriginPointVisible);
        switchOffHandles();
    } else {
        if (isParentHidden() && visible)
            return;
        setOriginPointVisible(mOriginPointVisible);
        if (!visible)
            switchOffHandles();
        else if (SelectionManager* selection = SelectionManager::instance())
            selection->applyHandleSwitches(this);
    }
    if (recursive)
        showChildren(visible);
    if (mBoxEntity)
        mBoxEntity->setVisible(visible);
    if (mOutlineEntity)
        mOutlineEntity->setVisible(visible);
}

void Assembly::showDetails(bool on)
{
    if (on && (mHidden || isParentHidden()))
        return;
    setOriginPointVisible(mOriginPointVisible);
    mShowDetails = on;
    showChildrenDetails(on);
}

void Assembly::showChildrenUnitBox(bool on)
{
    show(on, false);
    Object::showChildrenUnitBox(on);
}

void Assembly::queueLinesAfterFaces(bool after)
{
    queueAfterFaces(mOutlineEntity, after);
    Object::queueLinesAfterFaces(after);
}

bool Assembly::isVisible() const
{
    return mBoxEntity && mBoxEntity->isVisible();
}

void Assembly::explode(bool on)
{
    if (mExploded != on) {
        if (mBoxEntity)
            mBoxEntity->setVisible(!on);
        if (mOutlineEntity)
            mOutlineEntity->setVisible(!on);
    }
    Object::explode(on);
}

bool Assembly::valid() const
{
    return initialized();
}

Ogre::Entity* Assembly::getEntity() const
{
    return mBoxEntity;
}

const std::string& Assembly::getName() const
{
    static const std::string name = "Assembly";
    return name;
}

OgreEngine::ObjectType Assembly::getType() const
{
    return mObjectType;
}

void Assembly::enterViewMode(bool enter, View::ViewMode)
{
    if (!mSceneNode)
        return;
    if (enter)
        mSceneNode->setPosition(Ogre::Vector3::ZERO);
    else
        update(Transform);
}

} // namespace render
