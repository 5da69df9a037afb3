#include "Project.h"

#include "AxisOrder.h"
#include "GeometryBridge.h"
#include "MeshBuffers.h"
#include "SelectionManager.h"
#include "SettingsManager.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <array>

namespace render {

namespace {

constexpr const char* kOpaque = "SystemProjectMaterial";
constexpr const char* kTransparent = "SystemProjectTransparentMaterial";
constexpr const char* kHidden = "SystemProjectHiddenMaterial";
constexpr const char* kContour = "SystemProjectContourMaterial";
// Before the boards' faces, which have the default priority.
constexpr Ogre::ushort kOpaquePriority = Ogre::Renderable::DEFAULT_PRIORITY - 1;
constexpr Ogre::ushort kSeeThroughPriority = Ogre::Renderable::DEFAULT_PRIORITY;
constexpr size_t kBoxVertices = 24;
constexpr size_t kBoxIndices = 36;
constexpr size_t kOuterBoxes = 5;
// A wall stays drawn until it faces the camera more directly than this.
constexpr double kFacingLimit = -0.2;

Ogre::Vector3 turned(const Ogre::Vector3& point, const Ogre::Vector3& pivot, float angle)
{
    return pivot + toVector3(geometry::rotateY(toVec3(point - pivot), angle));
}

double dot(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

} // namespace

Project::Project()
    : Object(nullptr)
    , mOuterWallsThickness(SettingsManager::instance().wallThickness)
    , mFloorThickness(SettingsManager::instance().floorThickness)
{
}

Project::Project(int id)
    : Object(id, nullptr)
    , mOuterWallsThickness(SettingsManager::instance().wallThickness)
    , mFloorThickness(SettingsManager::instance().floorThickness)
{
}

Project::~Project()
{
    std::vector<Ogre::Entity*> entities{mWallsEntity, mContourEntity};
    std::vector<Ogre::MeshPtr> meshes{mWallsMesh, mContourMesh};
    cleanUpMesh(mSceneNode, entities, meshes);
}

void Project::addWall(const Ogre::Vector3& position, const Ogre::Vector3& size, float angle)
{
    mWalls.push_back({exchangeYZ(position), exchangeYZ(size), angle});
    markDirty(Geometry);
}

void Project::deleteWall(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= mWalls.size())
        return;
    mWalls.erase(mWalls.begin() + index);
    markDirty(Geometry);
}

void Project::deleteWalls()
{
    mWalls.clear();
    markDirty(Geometry);
}

void Project::setOuterWallsThickness(float thickness)
{
    mOuterWallsThickness = thickness;
    markDirty(Geometry);
}

bool Project::valid() const
{
    return initialized();
}

bool Project::isVisible() const
{
    return mWallsEntity && mWallsEntity->isVisible();
}

void Project::show(bool visible, bool recursive)
{
    if (recursive)
        showChildren(visible);
    if (mWallsEntity)
        mWallsEntity->setVisible(visible);
    if (mContourEntity)
        mContourEntity->setVisible(visible && mShowContour);
}

void Project::showDetails(bool on)
{
    mShowDetails = on;
    showChildrenDetails(on);
}

void Project::showContour(bool on)
{
    mShowContour = on && mWallsVisible;
    if (mContourEntity)
        mContourEntity->setVisible(mShowContour);
}

void Project::setWallMaterial(size_t entry, const std::string& material)
{
    Ogre::SubEntity* wall = mWallEntities[entry].subEntity;
    wall->setMaterialName(material);
    // A board against a wall or the floor shares its face's plane, and the later drawn of the two
    // shows there. Within one priority the engine orders the room's and the boards' passes by
    // hashes that are equal, then by where the passes lie in memory, which differs from run to
    // run; an opaque wall goes first. A see-through one stays among the other see-through faces,
    // which are drawn after every opaque one.
    const Ogre::ushort priority = material == kOpaque ? kOpaquePriority : kSeeThroughPriority;
    wall->setRenderQueueGroupAndPriority(mWallsEntity->getRenderQueueGroup(), priority);
}

const char* Project::wallMaterial(bool visible) const
{
    if (!visible)
        return kHidden;
    return mWallsTransparent ? kTransparent : kOpaque;
}

void Project::showWalls(bool on)
{
    mWallsVisible = on;
    for (size_t i = 1; i < mWallEntities.size(); ++i) {
        mWallEntities[i].subEntity->setVisible(on);
        setWallMaterial(i, wallMaterial(on));
    }
}

void Project::showFloor(bool on)
{
    mFloorVisible = on;
    if (mWallEntities.empty())
        return;
    mWallEntities[0].subEntity->setVisible(on);
    setWallMaterial(0, on ? kOpaque : kHidden);
}

void Project::transparentWalls(bool on)
{
    mWallsTransparent = on;
    for (size_t i = 1; i < mWallEntities.size(); ++i)
        setWallMaterial(i, on ? kTransparent : mWallsVisible ? kOpaque : kHidden);
}

void Project::autoHideWalls(bool on)
{
    mAutoHideWalls = on;
    showWalls(mWallsVisible);
    transparentWalls(mWallsTransparent);
}

void Project::updateWalls(const Ogre::Camera* camera)
{
    if (!mAutoHideWalls || !camera)
        return;
    const Ogre::Vector3 d = camera->getDerivedDirection();
    for (size_t i = 1; i < mWallEntities.size(); ++i) {
        const Ogre::Vector3& n = mWallEntities[i].normal;
        mWallEntities[i].subEntity->setVisible(true);
        bool shown = dot(n, d) > kFacingLimit;
        if (i >= kFirstInnerWall)
            shown = shown && dot(Ogre::Vector3(-n.x, 0, -n.z), d) > kFacingLimit;
        setWallMaterial(i, shown ? kOpaque : kHidden);
    }
}

void Project::selectWall(int wall, bool selected, Ogre::ColourValue colour)
{
    if (!valid() || !mSceneNode || !mWallsMesh)
        return;
    if (wall < -kFirstInnerWall || wall >= static_cast<int>(mWalls.size()))
        return;
    Ogre::SubMesh* subMesh = mWallsMesh->getSubMesh(static_cast<unsigned short>(wall + kFirstInnerWall));
    Ogre::VertexBufferBinding* binding = subMesh->vertexData->vertexBufferBinding;
    if (!binding->isBufferBound(1))
        return;
    MeshBuffers::fillColours(binding->getBuffer(1), kBoxVertices, selected ? colour : Ogre::ColourValue::White);
}

int Project::getSelectedWallFromSubmesh(unsigned short subMesh) const
{
    return subMesh < mWallEntities.size() ? subMesh - kFirstInnerWall : -6;
}

std::vector<Ogre::SubEntity*> Project::getWallsSubEntities() const
{
    std::vector<Ogre::SubEntity*> subEntities;
    if (!valid() || !mSceneNode)
        return subEntities;
    for (const WallEntity& entry : mWallEntities)
        subEntities.push_back(entry.subEntity);
    return subEntities;
}

Ogre::Entity* Project::getEntity() const
{
    return mContourEntity;
}

const std::string& Project::getName() const
{
    static const std::string name = "Project";
    return name;
}

OgreEngine::ObjectType Project::getType() const
{
    return OgreEngine::OT_PROJECT;
}

void Project::enterViewMode(bool enter, View::ViewMode)
{
    if (!mSceneNode)
        return;
    if (enter) {
        mSceneNode->resetOrientation();
        mSceneNode->setPosition(Ogre::Vector3::ZERO);
    } else {
        update(Transform);
    }
}

void Project::update(UpdateType type)
{
    applyUpdate(type);
}

std::vector<Project::Box> Project::boxes() const
{
    const Ogre::Vector3& P = mPosition;
    const Ogre::Vector3& D = mDimensions;
    const float T = mOuterWallsThickness;
    const float F = mFloorThickness;
    const Ogre::Vector3 floorStart(P.x + D.x / 2, P.y - F, P.z - T);
    const Ogre::Vector3 leftStart(P.x, P.y, P.z - T);
    std::vector<Box> list{
        {floorStart, {D.x + 2 * T, F, D.z + 2 * T}, floorStart, 0, false},
        {{P.x - T, P.y, P.z - T}, {D.x + 2 * T, D.y, T}, {P.x + D.x / 2, P.y + D.y / 2, P.z - T / 2}, Ogre::Math::PI, true},
        {leftStart, {D.z + 2 * T, D.y, T}, leftStart, Ogre::Math::HALF_PI, true},
        {{P.x - T, P.y, P.z + D.z}, {D.x + 2 * T, D.y, T}, Ogre::Vector3::ZERO, 0, true},
        {{P.x + D.x - D.z - T, P.y, P.z - 2 * T}, {D.z + 2 * T, D.y, T}, {P.x + D.x + T, P.y, P.z - T},
         -Ogre::Math::HALF_PI, true},
    };
    for (const Wall& wall : mWalls)
        list.push_back({wall.position, wall.size, wall.position, wall.angle, false});
    return list;
}

void Project::rebuildGeometry()
{
    Ogre::AxisAlignedBox bounds;
    buildWalls(bounds);
    rebuildWallEntities();
    buildContour(bounds);
    mSceneNode->needUpdate();
    if (SelectionManager* selection = SelectionManager::instance())
        selection->updateSelection(this);
    mContourEntity->setVisible(mShowContour);
    showWalls(mWallsVisible);
    showFloor(mFloorVisible);
    transparentWalls(mWallsTransparent);
}

void Project::buildWalls(Ogre::AxisAlignedBox& bounds)
{
    Ogre::SceneNode* parent = getParentSceneNode();
    const std::vector<Box> list = boxes();
    const int subMeshCount = static_cast<int>(list.size());
    if (mWallsMesh) {
        for (Ogre::SubMesh* subMesh : mWallsMesh->getSubMeshes()) {
            subMesh->vertexData->vertexCount = 0;
            subMesh->indexData->indexCount = 0;
        }
        while (mWallsMesh->getNumSubMeshes() < list.size())
            addSubMesh(mWallsMesh);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Ogre::HardwareVertexBufferSharedPtr vertices;
        Ogre::HardwareVertexBufferSharedPtr colours;
        Ogre::HardwareIndexBufferSharedPtr indices;
        initMesh(static_cast<unsigned short>(i), kBoxVertices, kBoxIndices, vertices, colours, indices, mSceneNode,
                 mWallsEntity, mWallsMesh, parent, subMeshCount, 0);
        auto* vertexData = static_cast<Vertex*>(vertices->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        auto* colourData = static_cast<std::uint32_t*>(colours->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        auto* indexData = static_cast<std::uint16_t*>(indices->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        size_t vertexOffset = 0;
        size_t indexOffset = 0;
        const Box& box = list[i];
        appendWallMesh(vertexOffset, indexOffset, vertexData, colourData, indexData, box.start, box.size, box.pivot,
                       box.angle, box.mitred, bounds);
        indices->unlock();
        colours->unlock();
        vertices->unlock();
    }
    mWallsMesh->_setBounds(bounds, true);
    mWallsEntity->_initialise(true);
}

void Project::rebuildWallEntities()
{
    const size_t inner = mWalls.size();
    mWallEntities.clear();
    for (unsigned short i = 0; i < mWallsMesh->getNumSubMeshes(); ++i) {
        mWallsMesh->getSubMesh(i)->setMaterialName(kOpaque);
        Ogre::SubEntity* subEntity = mWallsEntity->getSubEntity(i);
        static const std::array<Ogre::Vector3, kOuterBoxes> outer{Ogre::Vector3::UNIT_Y, Ogre::Vector3::NEGATIVE_UNIT_Z,
                                                                Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Z,
                                                                Ogre::Vector3::UNIT_X};
        Ogre::Vector3 normal = Ogre::Vector3::ZERO;
        if (i < kOuterBoxes) {
            normal = outer[i];
        } else if (i < kOuterBoxes + inner) {
            const float a = mWalls[i - kOuterBoxes].angle;
            normal = Ogre::Vector3(std::cos(a), 0, std::sin(a));
        }
        mWallEntities.push_back({subEntity, normal});
        setWallMaterial(i, kOpaque);
    }
}

void Project::buildContour(const Ogre::AxisAlignedBox& bounds)
{
    const size_t rectangles = mWalls.size() + 2;
    Ogre::HardwareVertexBufferSharedPtr vertices;
    Ogre::HardwareIndexBufferSharedPtr indices;
    initMesh(0, 4 * rectangles, 8 * rectangles, vertices, indices, mSceneNode, mContourEntity, mContourMesh,
             getParentSceneNode(), 1, 1, true, Ogre::RenderOperation::OT_LINE_LIST);
    std::vector<Ogre::Vector3> points(4 * rectangles);
    Ogre::Vector3* out = points.data();
    const float T = mOuterWallsThickness;
    appendRect(mPosition, mDimensions, out);
    appendRect(mPosition - Ogre::Vector3(T, 0, T), mDimensions + Ogre::Vector3(2 * T, 0, 2 * T), out);
    for (const Wall& wall : mWalls)
        appendInnerWallRect(wall, out);
    vertices->writeData(0, points.size() * sizeof(Ogre::Vector3), points.data(), true);
    std::vector<std::uint32_t> lines;
    for (std::uint32_t r = 0; r < rectangles; ++r) {
        const std::uint32_t b = 4 * r;
        lines.insert(lines.end(), {b, b + 1, b + 1, b + 2, b + 2, b + 3, b + 3, b});
    }
    MeshBuffers::writeIndices(indices, lines);
    mContourMesh->getSubMesh(0)->setMaterialName(kContour);
    mContourEntity->getSubEntity(0)->setMaterialName(kContour);
    mContourMesh->_setBounds(bounds, true);
}

void Project::appendWallMesh(size_t& vertexOffset, size_t& indexOffset, Vertex* vertices, std::uint32_t* colours,
                             std::uint16_t* indices, const Ogre::Vector3& start, const Ogre::Vector3& size,
                             const Ogre::Vector3& pivot, float angle, bool mitred, Ogre::AxisAlignedBox& bounds)
{
    std::array<Ogre::Vector3, 4> q;
    if (mitred) {
        q = {start + Ogre::Vector3(size.z, 0, 0), start + Ogre::Vector3(size.x - size.z, 0, 0),
             start + Ogre::Vector3(size.x, 0, size.z), start + Ogre::Vector3(0, 0, size.z)};
    } else {
        q = {start + Ogre::Vector3(-size.x / 2, 0, 0), start + Ogre::Vector3(size.x / 2, 0, 0),
             start + Ogre::Vector3(size.x / 2, 0, size.z), start + Ogre::Vector3(-size.x / 2, 0, size.z)};
    }
    std::array<Ogre::Vector3, 4> t;
    for (size_t i = 0; i < 4; ++i) {
        q[i] = turned(q[i], pivot, angle);
        t[i] = q[i] + Ogre::Vector3(0, size.y, 0);
        bounds.merge(q[i]);
        bounds.merge(t[i]);
    }
    const Ogre::Vector3 left = mitred ? Ogre::Vector3(-1, 0, -1) : Ogre::Vector3::NEGATIVE_UNIT_X;
    const Ogre::Vector3 right = mitred ? Ogre::Vector3(1, 0, -1) : Ogre::Vector3::UNIT_X;
    std::array<Ogre::Vector3, 6> normals{Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Vector3::UNIT_Y,
                                         Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::UNIT_Z, left, right};
    for (Ogre::Vector3& n : normals)
        n = turned(n, Ogre::Vector3::ZERO, angle).normalisedCopy();
    struct Corner
    {
        Ogre::Vector3 position;
        float u;
        float v;
    };
    const std::array<std::array<Corner, 4>, 6> faces{{
        {{{q[0], 0, 0}, {q[1], 1, 0}, {q[2], 1, 1}, {q[3], 0, 1}}},
        {{{t[3], 0, 1}, {t[2], 1, 1}, {t[1], 1, 0}, {t[0], 0, 0}}},
        {{{t[0], 0, 1}, {t[1], 1, 1}, {q[1], 1, 0}, {q[0], 0, 0}}},
        {{{q[3], 0, 0}, {q[2], 1, 0}, {t[2], 1, 1}, {t[3], 0, 1}}},
        {{{q[0], 0, 0}, {q[3], 1, 0}, {t[3], 1, 1}, {t[0], 0, 1}}},
        {{{t[1], 0, 1}, {t[2], 1, 1}, {q[2], 1, 0}, {q[1], 0, 0}}},
    }};
    const std::uint32_t white = MeshBuffers::packedColour(Ogre::ColourValue::White);
    for (size_t f = 0; f < faces.size(); ++f) {
        const auto k = static_cast<std::uint16_t>(vertexOffset + 4 * f);
        for (size_t c = 0; c < 4; ++c) {
            Vertex& vertex = vertices[vertexOffset + 4 * f + c];
            vertex.position = faces[f][c].position;
            vertex.normal = normals[f];
            vertex.uv = Ogre::Vector2(faces[f][c].u, faces[f][c].v);
            colours[vertexOffset + 4 * f + c] = white;
        }
        const std::array<std::uint16_t, 6> triangles{k, static_cast<std::uint16_t>(k + 1), static_cast<std::uint16_t>(k + 2),
                                                      k, static_cast<std::uint16_t>(k + 2), static_cast<std::uint16_t>(k + 3)};
        std::copy(triangles.begin(), triangles.end(), indices + indexOffset + 6 * f);
    }
    vertexOffset += kBoxVertices;
    indexOffset += kBoxIndices;
}

void Project::appendRect(const Ogre::Vector3& origin, const Ogre::Vector3& size, Ogre::Vector3*& out)
{
    *out++ = origin + Ogre::Vector3(0, size.y, 0);
    *out++ = origin + Ogre::Vector3(size.x, size.y, 0);
    *out++ = origin + Ogre::Vector3(size.x, size.y, size.z);
    *out++ = origin + Ogre::Vector3(0, size.y, size.z);
}

void Project::appendInnerWallRect(const Wall& wall, Ogre::Vector3*& out)
{
    const float h = wall.size.x / 2;
    const float y = wall.position.y + wall.size.y;
    const std::array<Ogre::Vector2, 4> offsets{Ogre::Vector2(-h, 0), Ogre::Vector2(h, 0), Ogre::Vector2(h, wall.size.z),
                                               Ogre::Vector2(-h, wall.size.z)};
    const Ogre::Vector3 pivot(wall.position.x, y, wall.position.z);
    for (const Ogre::Vector2& offset : offsets)
        *out++ = turned(pivot + Ogre::Vector3(offset.x, 0, offset.y), pivot, wall.angle);
}

} // namespace render
