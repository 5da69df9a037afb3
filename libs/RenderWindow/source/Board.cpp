#include "Board.h"

#include "Assembly.h"
#include "CombinedContour.h"
#include "GeometryBridge.h"
#include "Math.h"
#include "MergedHole.h"
#include "MeshArea.h"
#include "Engine/SharedMeshBuffers.h"
#include "MeshBuffers.h"
#include "SubMeshLock.h"
#include "SubMeshMerge.h"
#include "NonRoundHole.h"
#include "RoundHole.h"
#include "SelectionManager.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr const char* kWireframeMaterial = "SystemProjectContourMaterial";
constexpr const char* kHoleContourMaterial = "SystemHoleContourMaterial";
constexpr const char* kInvalidHoleContourMaterial = "SystemInvalidHoleContourMaterial";
constexpr const char* kDefaultMaterial = "BaseWhite";
// Hole outlines stand this far off the face so that they are not hidden by it.
constexpr float kOutlineLift = 0.005f;

float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

Ogre::Vector3 finiteOrZero(const Ogre::Vector3& v)
{
    return Ogre::Vector3(finiteOrZero(v.x), finiteOrZero(v.y), finiteOrZero(v.z));
}

const std::string& shownMaterial(const std::string& name)
{
    static const std::string fallback = kDefaultMaterial;
    return name.empty() ? fallback : name;
}

// Drops the repeats of the last triangle that the triangulation may leave at the end.
void trimRepeatedTriangles(std::vector<int>& indices)
{
    while (indices.size() >= 6) {
        const std::size_t n = indices.size();
        if (!std::equal(indices.end() - 3, indices.end(), indices.end() - 6))
            break;
        indices.resize(n - 3);
    }
}

} // namespace

// One face of a build: its outline, placement, offset, plane and the triangulation taken.
struct Board::Face
{
    CombinedContour* outline = nullptr;
    const MaterialEx* placement = nullptr;
    int surface = 0;
    float height = 0.0f;
    bool reversed = false;
    std::vector<int> indices;
    std::vector<int> lines;
    std::size_t pointCount = 0;
};

Board::Board(Assembly* parent)
    : Object(parent)
{
}

Board::Board(int id, Assembly* parent)
    : Object(id, parent)
{
}

Board::~Board()
{
    reset();
    mHoles.clear();
    std::vector<Ogre::Entity*> entities{mEntities[DetailedMesh], mEntities[PlainMesh], mEntities[HoleOutlineMesh],
                                        mEntities[ListedHoleOutlineMesh], mEntities[WireframeMesh]};
    std::vector<Ogre::MeshPtr> meshes{mMeshes[DetailedMesh], mMeshes[PlainMesh], mMeshes[HoleOutlineMesh],
                                      mMeshes[ListedHoleOutlineMesh], mMeshes[WireframeMesh]};
    cleanUpMesh(mSceneNode, entities, meshes);
}

void Board::clean()
{
    reset();
    mHoles.clear();
}

void Board::reset()
{
    markDirty(Geometry);
    mOriginal = true;
    rebuildOutlineRectangle();
    mSlant = SlantParameters();
    mSlantingRecord.pointsBefore.clear();
    mSlantingRecord.unslantedPoints.clear();
    mSlantingRecord.pointsAfter.clear();
}

// ---------------------------------------------------------------- size and orientation

Ogre::Vector3 Board::boardSpace(const Ogre::Vector3& size, BoardOrientation orientation) const
{
    switch (orientation) {
    case ThicknessAlongX:
        return Ogre::Vector3(size.z, size.x, size.y);
    case ThicknessAlongY:
        return size;
    case ThicknessAlongZ:
        break;
    }
    return Ogre::Vector3(size.x, size.z, size.y);
}

Ogre::Vector3 Board::getDimensions() const
{
    return interfaceSize(mDimensions);
}

Ogre::Vector3 Board::interfaceSize(const Ogre::Vector3& d) const // width, thickness, length
{
    switch (mBoardOrientation) {
    case ThicknessAlongX:
        return Ogre::Vector3(d.y, d.z, d.x);
    case ThicknessAlongY:
        return d;
    case ThicknessAlongZ:
        break;
    }
    return Ogre::Vector3(d.x, d.z, d.y);
}

void Board::rebuildOutlineRectangle()
{
    mOutline.setDimensions(mDimensions);
}

void Board::storeSize(const Ogre::Vector3& size, bool resetOutline)
{
    mDimensions = boardSpace(size, mBoardOrientation);
    mInitialized = true;
    mOriginal = true;
    if (resetOutline)
        rebuildOutlineRectangle();
    else
        mOutline.setHeight(mDimensions.y);
}

void Board::set(const Ogre::Vector3& size)
{
    set(size, true);
}

void Board::set(const Ogre::Vector3& size, bool resetOutline)
{
    markDirty(Geometry);
    storeSize(size, resetOutline);
    // A board sized anew is slanted from its new state, without a take-back.
    mSlantingRecord.pointsBefore.clear();
    mSlantingRecord.pointsAfter.clear();
}

void Board::set(const Ogre::Vector3& size, BoardOrientation orientation, bool resetOutline)
{
    markDirty(Geometry);
    markDirty(Transform);
    mBoardOrientation = orientation;
    storeSize(size, resetOutline);
}

void Board::setOrientation(BoardOrientation orientation, bool resetOutline)
{
    if (orientation == mBoardOrientation)
        return;
    if (!mOriginal) {
        markDirty(Transform);
        mBoardOrientation = orientation;
        return;
    }
    const Ogre::Vector3 size = getDimensions();
    markDirty(Transform);
    mBoardOrientation = orientation;
    set(size, resetOutline);
}

void Board::resize(const Ogre::Vector3& size)
{
    markDirty(Geometry);
    markDirty(Transform);
    const Ogre::Vector3 old = mDimensions;
    mDimensions = boardSpace(size, mBoardOrientation);
    const Ogre::Vector2 factor(old.x != 0.0f ? mDimensions.x / old.x : 1.0f,
                               old.z != 0.0f ? mDimensions.z / old.z : 1.0f);
    for (const std::unique_ptr<ContourPoint>& point : mOutline.controlPoints) {
        point->location *= factor;
        if (point->arrivesCurved())
            point->tangent1 *= factor;
        if (point->leavesCurved())
            point->tangent2 *= factor;
    }
    mOutline.dirty = 1;
}

void Board::moveSurface(int face, const Ogre::Vector2& offset)
{
    if (face != 0 && face != 1)
        return;
    markDirty(Geometry);
    mFaceOffsets[static_cast<std::size_t>(face)] = offset;
}

void Board::flipExceededPointsOfMovedSurfaceInside(const std::pair<int, Ogre::Vector2>& rule)
{
    markDirty(Geometry);
    mFlipRule = rule;
}

// ---------------------------------------------------------------- materials

void Board::setMaterial(const std::string& name, Ogre::Vector2 scale, float rotation, const Ogre::Vector2& origin)
{
    const MaterialEx value = MaterialEx::named(name, scale, rotation, origin);
    if (mTemporaryMaterial) {
        mSavedMaterials[0] = value;
        return;
    }
    markDirty(Geometry);
    mMaterial = value;
}

void Board::setMaterial(int face, const std::string& name, Ogre::Vector2 scale, float rotation,
                        const Ogre::Vector2& origin)
{
    if (face != 0 && face != 1)
        return;
    const MaterialEx value = MaterialEx::named(name, scale, rotation, origin);
    const auto f = static_cast<std::size_t>(face);
    if (mTemporaryMaterial) {
        mSavedMaterials[f + 1] = value;
        return;
    }
    markDirty(Geometry);
    mFaceMaterials[f] = value;
}

const MaterialEx& Board::getMaterial(int face, bool fallback) const
{
    const MaterialEx& own = mFaceMaterials[face == 1 ? 1 : 0];
    return fallback && !own.material ? mMaterial : own;
}

void Board::saveMaterials()
{
    if (mTemporaryMaterial)
        return;
    mSavedMaterials = {mMaterial, mFaceMaterials[0], mFaceMaterials[1]};
    mTemporaryMaterial = true;
}

void Board::placeEverywhere(const MaterialEx& value)
{
    mMaterial = value;
    mFaceMaterials = {value, value};
    markDirty(Geometry);
}

void Board::setTemporaryMaterial(const std::string& name, Ogre::Vector2 scale, float rotation,
                                 const Ogre::Vector2& origin)
{
    saveMaterials();
    placeEverywhere(MaterialEx::named(name, scale, rotation, origin));
}

void Board::setTemporaryColorMaterial(const QColor& colour)
{
    if (mTemporaryMaterial && colour == mTemporaryColour)
        return;
    const std::string name = "Color " + std::to_string(colour.red()) + " " + std::to_string(colour.green()) + " "
                             + std::to_string(colour.blue()) + " " + std::to_string(colour.alpha());
    const Ogre::ColourValue engineColour(static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
                                         static_cast<float>(colour.blueF()), static_cast<float>(colour.alphaF()));
    saveMaterials();
    mTemporaryColour = colour;
    OgreEngine::instance()->createMaterial(name, Material::MT_DEFAULT, engineColour, 0);
    placeEverywhere(MaterialEx::named(name, Ogre::Vector2(1.0f, 1.0f), 0.0f, Ogre::Vector2::ZERO));
}

void Board::resetTemporaryColorMaterial()
{
    if (!mTemporaryMaterial)
        return;
    markDirty(Geometry);
    mMaterial = mSavedMaterials[0];
    mFaceMaterials = {mSavedMaterials[1], mSavedMaterials[2]};
    mTemporaryMaterial = false;
    mTemporaryColour = QColor(0, 0, 0, 0);
}

// ---------------------------------------------------------------- surface holes

int Board::addHole(const Ogre::Vector3& position, float diameter, float depth, bool valid)
{
    markDirty(Geometry);
    auto hole = std::make_shared<RoundHole>(Ogre::Vector3(position.x, position.z, position.y), diameter, depth);
    hole->mValid = valid;
    mHoles[hole->mId] = hole;
    return hole->mId;
}

void Board::updateHole(int id, const Ogre::Vector3& position, float diameter, float depth, bool valid)
{
    markDirty(Geometry);
    auto* hole = dynamic_cast<RoundHole*>(getHole(id));
    if (!hole)
        return;
    hole->setDepth(depth);
    hole->setDiameter(diameter);
    hole->setPosition(Ogre::Vector3(position.x, position.z, position.y));
    hole->mValid = valid;
}

namespace {

// A corner value rounds the rim of a non-round hole; zero takes that rounding off again.
void setCornerProfile(NonRoundHole& hole, float corner, bool flip)
{
    if (corner != 0.0f) {
        hole.setEdge(0, Edge::eSlant, nullptr, 0, nullptr, 0, &corner, 1, flip, false);
        return;
    }
    if (hole.getEdge(0).mType == Edge::eSlant)
        hole.setEdge(0, Edge::eNoProfile, nullptr, 0, nullptr, 0, nullptr, 0, false, false);
}

} // namespace

int Board::addHole(int orientation, const Ogre::Vector3& position, const Ogre::Vector3& dimensions, float corner,
                   bool flip, bool valid, bool noMerge)
{
    markDirty(Geometry);
    auto hole = std::make_shared<NonRoundHole>(orientation, Ogre::Vector3(position.x, position.z, position.y),
                                               Ogre::Vector3(dimensions.x, dimensions.z, dimensions.y));
    if (corner != 0.0f)
        setCornerProfile(*hole, corner, flip);
    hole->mValid = valid;
    hole->mNoMerge = noMerge;
    mHoles[hole->mId] = hole;
    return hole->mId;
}

void Board::updateHole(int id, int orientation, const Ogre::Vector3& position, const Ogre::Vector3& dimensions,
                       float corner, bool flip, bool valid, bool noMerge)
{
    markDirty(Geometry);
    auto* hole = dynamic_cast<NonRoundHole*>(getHole(id));
    if (!hole)
        return;
    hole->setDimensions(Ogre::Vector3(dimensions.x, dimensions.z, dimensions.y));
    hole->setPosition(Ogre::Vector3(position.x, position.z, position.y));
    hole->setOrientation(orientation);
    hole->mNoMerge = noMerge;
    setCornerProfile(*hole, corner, flip);
    hole->mValid = valid;
}

Hole* Board::getHole(int id) const
{
    const auto it = mHoles.find(id);
    return it == mHoles.end() ? nullptr : it->second.get();
}

void Board::removeHole(int id)
{
    const auto it = mHoles.find(id);
    if (it == mHoles.end())
        return;
    markDirty(Geometry);
    mHoles.erase(it);
}

void Board::setHoleEdge(int id, int type, float* a, int na, float* b, int nb, float* c, int nc, bool flip1,
                        bool flip2)
{
    markDirty(Geometry);
    if (auto* hole = dynamic_cast<RoundHole*>(getHole(id)))
        hole->setEdge(type, a, na, b, nb, c, nc, flip1, flip2);
}

void Board::setHoleEdge(int id, int edge, int type, float* a, int na, float* b, int nb, float* c, int nc,
                        bool flip1, bool flip2)
{
    markDirty(Geometry);
    if (auto* hole = dynamic_cast<NonRoundHole*>(getHole(id)))
        hole->setEdge(edge, type, a, na, b, nb, c, nc, flip1, flip2);
}

void Board::setHoleMaterial(int id, const std::string& name, Ogre::Vector2 scale, float rotation,
                            const Ogre::Vector2& origin)
{
    markDirty(Geometry);
    if (Hole* hole = getHole(id))
        hole->setEdgeMaterial(name, scale, rotation, origin);
}

// ---------------------------------------------------------------- object slots

bool Board::valid() const
{
    if (!mOutline.valid())
        return false;
    return std::all_of(mHoles.begin(), mHoles.end(),
                       [](const HoleMap::value_type& entry) { return entry.second->valid(); });
}

void Board::setEntityVisible(int slot, bool visible)
{
    Ogre::Entity* e = mEntities[static_cast<std::size_t>(slot)];
    if (!e)
        return;
    if (e->getVisible() != visible)
        noteLooksChanged();
    e->setVisible(visible);
    // The wireframe, shown in few views, leaves the node while hidden so that frames do not
    // walk it. The face meshes come and go with the details instead (attachShownFaces): the
    // wireframe look hides the one shown for a frame, and its box still answers for the board.
    if (slot != WireframeMesh || !mSceneNode)
        return;
    if (visible && !e->isAttached())
        mSceneNode->attachObject(e);
    else if (!visible && e->getParentSceneNode() == mSceneNode)
        mSceneNode->detachObject(e);
}

bool Board::refusesShow() const
{
    return isHidden() || isParentHidden();
}

void Board::show(bool visible, bool recursive)
{
    if (visible && refusesShow())
        return;
    if (recursive)
        showChildren(visible);
    if (!visible) {
        setCoordinateSystemVisible(false);
        showCornerPoints(false);
        showResizePoints(false);
    } else if (SelectionManager* selection = SelectionManager::instance()) {
        selection->applyHandleSwitches(this);
    }
    const bool details = visible && mShowDetails;
    setEntityVisible(DetailedMesh, details);
    setEntityVisible(PlainMesh, visible && !mShowDetails);
    setEntityVisible(HoleOutlineMesh, details);
}

void Board::showDetails(bool on)
{
    if (on && refusesShow())
        return;
    mShowDetails = on;
    setEntityVisible(DetailedMesh, on);
    setEntityVisible(PlainMesh, !on);
    setEntityVisible(HoleOutlineMesh, on);
    attachShownFaces();
    showChildrenDetails(on);
}

int Board::faceSlot() const
{
    return mShowDetails ? DetailedMesh : PlainMesh;
}

void Board::attachShownFaces()
{
    // The face mesh not shown leaves the node, so that frames do not ask it about the camera,
    // and picking, the bounds and the handles read the one shown.
    if (!mSceneNode)
        return;
    for (int slot : {DetailedMesh, PlainMesh}) {
        Ogre::Entity* e = mEntities[static_cast<std::size_t>(slot)];
        if (!e)
            continue;
        const bool wanted = slot == faceSlot();
        if (wanted && !e->isAttached()) {
            mSceneNode->attachObject(e);
            noteLooksChanged();
        } else if (!wanted && e->getParentSceneNode() == mSceneNode) {
            mSceneNode->detachObject(e);
            noteLooksChanged();
        }
    }
}

void Board::showHoleContour(bool on)
{
    if (on && isHidden())
        return;
    setEntityVisible(HoleOutlineMesh, on && mShowDetails);
}

void Board::showWireframe(bool on)
{
    if (on && isHidden())
        return;
    if (on)
        wantWireframe();
    setEntityVisible(WireframeMesh, on);
    setEntityVisible(DetailedMesh, !on && mShowDetails);
    setEntityVisible(PlainMesh, !on && !mShowDetails);
    setEntityVisible(HoleOutlineMesh, !on && mShowDetails);
}

void Board::showHoleContourEx(bool on, const std::vector<int>& ids)
{
    if (on) {
        if (!mShowDetails)
            return;
        createHolesContourMesh(flipped(), ids);
        setEntityVisible(ListedHoleOutlineMesh, true);
        return;
    }
    Ogre::Entity*& listed = mEntities[ListedHoleOutlineMesh];
    if (!listed)
        return;
    listed->_getManager()->destroyEntity(listed);
    Ogre::MeshManager::getSingleton().remove(mMeshes[ListedHoleOutlineMesh]);
    mMeshes[ListedHoleOutlineMesh].reset();
    listed = nullptr;
}

void Board::showChildrenHoleContour(bool on)
{
    showHoleContour(on);
}

void Board::showChildrenWireframe(bool on)
{
    showWireframe(on);
}

// The wireframe's lines beside the shown faces.
void Board::showChildrenOutlines(bool on)
{
    if (on && refusesShow())
        return;
    if (on)
        wantWireframe();
    setEntityVisible(WireframeMesh, on);
}

void Board::queueLinesAfterFaces(bool after)
{
    queueAfterFaces(mEntities[WireframeMesh], after);
}

void Board::wantWireframe()
{
    if (mWireframeWanted)
        return;
    mWireframeWanted = true;
    if (mSceneNode && valid())
        rebuild();
}

bool Board::isVisible() const
{
    if (mEntities[DetailedMesh] && mEntities[DetailedMesh]->getVisible())
        return true;
    return mEntities[PlainMesh] && mEntities[PlainMesh]->getVisible();
}

void Board::writeColour(const Group& range, int slot, std::uint32_t colour) const
{
    const Ogre::MeshPtr& m = mMeshes[static_cast<std::size_t>(slot)];
    if (!m || range.subMesh >= m->getNumSubMeshes() || range.vertexCount == 0)
        return;
    const Ogre::VertexBufferBinding& binding = *m->getSubMesh(range.subMesh)->vertexData->vertexBufferBinding;
    if (!binding.isBufferBound(1))
        return;
    const Ogre::HardwareVertexBufferSharedPtr& buffer = binding.getBuffer(1);
    if (range.vertexStart + range.vertexCount > buffer->getNumVertices())
        return;
    const std::vector<std::uint32_t> colours(range.vertexCount, colour);
    buffer->writeData(range.vertexStart * sizeof(std::uint32_t), colours.size() * sizeof(std::uint32_t),
                      colours.data());
    if (SharedMeshBuffers* shared = sharedBuffers())
        shared->changed(*m);
}

void Board::select(bool selected, Ogre::ColourValue colour)
{
    if (valid() && mSceneNode) {
        const std::uint32_t packed = MeshBuffers::packedColour(selected ? colour : Ogre::ColourValue::White);
        for (int slot : {DetailedMesh, PlainMesh}) {
            const Ogre::MeshPtr& m = mMeshes[static_cast<std::size_t>(slot)];
            if (!m)
                continue;
            for (unsigned short i = 0; i < m->getNumSubMeshes(); ++i) {
                const Ogre::VertexData& data = *m->getSubMesh(i)->vertexData;
                writeColour(Group{i, 0, 0, 0, data.vertexCount, 0, 0}, slot, packed);
            }
        }
    }
    for (Object* child : mChildren)
        child->select(selected, colour);
}

bool Board::selectSurface(int face, bool on, const Ogre::ColourValue& colour)
{
    if (!valid() || !mSceneNode)
        return false;
    if (face != 0 && face != 1)
        return true;
    const std::uint32_t packed = MeshBuffers::packedColour(on ? colour : Ogre::ColourValue::White);
    for (int slot : {DetailedMesh, PlainMesh})
        writeColour(mFaceRanges[slot][face], slot, packed);
    return true;
}

bool Board::selectEdge(int edge, bool on, const Ogre::ColourValue& colour)
{
    if (!valid() || !mSceneNode)
        return false;
    const std::uint32_t packed = MeshBuffers::packedColour(on ? colour : Ogre::ColourValue::White);
    for (int slot : {DetailedMesh, PlainMesh}) {
        const std::vector<Group>& ranges = mEdgeRanges[slot];
        if (edge >= 0 && static_cast<std::size_t>(edge) < ranges.size())
            writeColour(ranges[static_cast<std::size_t>(edge)], slot, packed);
    }
    return true;
}

namespace {

bool rangeHolds(const Group& range, std::size_t index, std::uint16_t subMesh)
{
    return range.subMesh == subMesh && range.indexStart <= index && index < range.indexStart + range.indexCount;
}

} // namespace

int Board::getSurfaceFromIndice(std::size_t index, std::uint16_t subMesh) const
{
    const int slot = faceSlot();
    for (int face : {0, 1}) {
        if (rangeHolds(mFaceRanges[slot][face], index, subMesh))
            return face;
    }
    return -1;
}

int Board::getEdgeFromIndice(std::size_t index, std::uint16_t subMesh) const
{
    const std::vector<Group>& ranges = mEdgeRanges[faceSlot()];
    for (std::size_t e = 0; e < ranges.size(); ++e) {
        if (rangeHolds(ranges[e], index, subMesh))
            return static_cast<int>(e);
    }
    return -1;
}

Ogre::Entity* Board::getEntity() const
{
    Ogre::Entity* shown = mEntities[static_cast<std::size_t>(faceSlot())];
    return shown ? shown : mEntities[PlainMesh];
}

const std::string& Board::getName() const
{
    static const std::string name = "Board";
    return name;
}

OgreEngine::ObjectType Board::getType() const
{
    return OgreEngine::OT_BOARD;
}

void Board::enterViewMode(bool enter, View::ViewMode mode)
{
    if (!mSceneNode)
        return;
    mAtOrigin = enter && (mode == View::VM_BOARD || mode == View::VM_BOARD_SURFACE);
    mUnrotated = enter && mode == View::VM_BOARD_SURFACE;
    update(Transform);
}

const Ogre::MeshPtr& Board::mesh(int slot) const
{
    return mMeshes[static_cast<std::size_t>(slot)];
}

Ogre::Entity* Board::entity(int slot) const
{
    return mEntities[static_cast<std::size_t>(slot)];
}

// ---------------------------------------------------------------- update

void Board::update(UpdateType type)
{
    mOutline.ignoreEdges(false);
    if (!valid()) {
        show(false, true);
        return;
    }
    const unsigned bits = type == AllPending ? mDirty : static_cast<unsigned>(type);
    if (bits & Geometry) {
        mDirty &= static_cast<std::uint8_t>(~Geometry);
        rebuild();
    }
    if ((bits & Transform) && mSceneNode) {
        mDirty &= static_cast<std::uint8_t>(~Transform);
        applyBoardTransform();
    }
    updateChildren(type);
}

void Board::rebuild()
{
    updateMesh(DetailedMesh);
    if (!plainLikeDetailed() || !copyDetailedIntoPlain())
        updateMesh(PlainMesh);
    mOutline.ignoreEdges(false);
    mOutline.tesselate();
    // The rebuild wrote white into every vertex; the highlights come back at once.
    if (SelectionManager* selection = SelectionManager::instance())
        selection->updateSelection(this);
    if (mEntities[PlainMesh])
        mEntities[PlainMesh]->setVisible(false);
    attachShownFaces();
    noteLooksChanged();
    rebuildMadeHandles();
    shareMeshes();
}

void Board::shareMeshes() const
{
    SharedMeshBuffers* shared = sharedBuffers();
    if (!shared)
        return;
    for (int slot : {DetailedMesh, PlainMesh, WireframeMesh}) {
        if (const Ogre::MeshPtr& m = mMeshes[static_cast<std::size_t>(slot)])
            shared->changed(*m);
    }
}

void Board::applyBoardTransform()
{
    mSceneNode->setPosition(mAtOrigin ? Ogre::Vector3::ZERO : mPosition);
    mSceneNode->resetOrientation();
    if (mUnrotated)
        return;
    mSceneNode->yaw(Ogre::Radian(mOrientation[0]));
    mSceneNode->pitch(Ogre::Radian(mOrientation[1]));
    mSceneNode->roll(Ogre::Radian(mOrientation[2]));
    if (mBoardOrientation == ThicknessAlongX)
        mSceneNode->roll(Ogre::Radian(Ogre::Math::HALF_PI));
    else if (mBoardOrientation == ThicknessAlongY)
        mSceneNode->pitch(Ogre::Radian(-Ogre::Math::HALF_PI));
    if (flipped())
        mSceneNode->translate(Ogre::Vector3(0.0f, -thickness(), 0.0f), Ogre::Node::TS_LOCAL);
}

Board::HoleClassification Board::classifyHoles()
{
    HoleClassification table;
    const float saved = mOutline.getHeight();
    for (const HoleMap::value_type& entry : mHoles) {
        Hole& hole = *entry.second;
        if (!hole.mValid)
            continue;
        hole.tesselate();
        unsigned bits = 0;
        mOutline.setHeight(0.0f);
        if (mOutline.intersects(&hole))
            bits |= CrossesAtZero;
        else if (mOutline.contains(&hole, true) > 0)
            bits |= InsideAtZero;
        mOutline.setHeight(thickness());
        if (mOutline.intersects(&hole))
            bits |= CrossesAtThickness;
        else if (mOutline.contains(&hole, true) > 0)
            bits |= InsideAtThickness;
        if (bits == 0)
            hole.mValid = false;
        else
            table[&hole] = bits;
    }
    mOutline.setHeight(saved);
    return table;
}

void Board::dropSubMeshesFrom(Ogre::MeshPtr& mesh, unsigned first) const
{
    while (mesh->getNumSubMeshes() > first)
        mesh->destroySubMesh(static_cast<unsigned short>(mesh->getNumSubMeshes() - 1));
}

void Board::emptySubMesh(Ogre::Mesh& mesh, unsigned short index)
{
    Ogre::SubMesh& sub = *mesh.getSubMesh(index);
    sub.vertexData->vertexCount = 0;
    sub.indexData->indexCount = 0;
}

void Board::logRefusedBuild(const char* what) const
{
    OgreEngine::instance()->logErrorMessage("Board " + std::to_string(mId) + ": " + what
                                            + " do not fit their buffers; the build is refused");
}

void Board::updateMesh(int slot)
{
    const bool detailed = slot == DetailedMesh;
    // A new detailed mesh has new edge parts; most changes of holes and edges come with a
    // rebuild, so the holes' prisms kept so far go too rather than pile up.
    if (detailed)
        mHoleCheckShapes.clear();
    mOutline.ignoreEdges(!detailed);
    mOutline.tesselate();
    HoleClassification holes;
    if (detailed) {
        updateHolesVisibility();
        holes = classifyHoles();
    }
    Ogre::SceneNode* parent = getParentSceneNode();
    const auto s = static_cast<std::size_t>(slot);
    initMesh(mSceneNode, mEntities[s], mMeshes[s], parent, slot, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    Ogre::MeshPtr wireframe;
    if (detailed && mWireframeWanted) {
        initMesh(mSceneNode, mEntities[WireframeMesh], mMeshes[WireframeMesh], parent, WireframeMesh,
                 Ogre::RenderOperation::OT_LINE_LIST);
        setEntityVisible(WireframeMesh, false);
        wireframe = mMeshes[WireframeMesh];
    }
    Ogre::AxisAlignedBox box;
    createSurfaceSubMeshes(slot, mMeshes[s], wireframe, holes, box);
    mOutline.setMeshTransformation(mMeshTransformed, mMeshTransform);
    // A turned board is built mirrored in height, so its faces change places.
    const std::size_t bottom = flipped() ? 1 : 0;
    std::pair<int, Ogre::Vector2> rule = mFlipRule;
    if (flipped() && (rule.first == 0 || rule.first == 1))
        rule.first = 1 - rule.first;
    if (!mOutline.updateEdges(*this, mMeshes[s], wireframe, mMaterial, box, mEdgeRanges[s], flipped(),
                              mFaceOffsets[bottom], mFaceOffsets[1 - bottom], rule))
        logRefusedBuild("the side walls");
    joinPiecesByMaterial(slot, wireframe.get());
    if (box.isNull())
        box = Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    mMeshes[s]->_setBounds(box, true);
    mEntities[s]->_initialise(true);
    if (wireframe) {
        mMeshes[WireframeMesh]->_setBounds(box, true);
        mEntities[WireframeMesh]->_initialise(true);
        setEntityVisible(WireframeMesh, false);
    }
    if (detailed)
        createHolesContourMesh(flipped(), {});
}

bool Board::plainLikeDetailed() const
{
    return mHoles.empty() && std::all_of(mOutline.edges.begin(), mOutline.edges.end(), [](const Edge& edge) {
               return edge.mType == Edge::eNoProfile && edge.mHoles.empty();
           });
}

// The detailed mesh's sub-meshes, ranges and bounds into the plain mesh, whose buffers are
// reused as a build reuses them; the plain mesh has no wireframe twin. False, with nothing of
// the plain mesh used, when a sub-mesh does not have the detailed mesh's layout or a refused
// build left it empty.
bool Board::copyDetailedIntoPlain()
{
    const Ogre::Mesh& from = *mMeshes[DetailedMesh];
    for (const Ogre::SubMesh* sub : from.getSubMeshes()) {
        if (sub->vertexData->vertexCount == 0)
            return false;
    }
    initMesh(mSceneNode, mEntities[PlainMesh], mMeshes[PlainMesh], getParentSceneNode(), PlainMesh,
             Ogre::RenderOperation::OT_TRIANGLE_LIST);
    Ogre::MeshPtr& to = mMeshes[PlainMesh];
    const unsigned short count = from.getNumSubMeshes();
    for (unsigned short s = 0; s < count; ++s) {
        const Ogre::SubMesh& source = *from.getSubMesh(s);
        Ogre::HardwareVertexBufferSharedPtr vertices;
        Ogre::HardwareVertexBufferSharedPtr colours;
        Ogre::HardwareIndexBufferSharedPtr indices;
        initSubMesh(s, source.vertexData->vertexCount, source.indexData->indexCount, to, vertices, colours, indices,
                    Ogre::RenderOperation::OT_TRIANGLE_LIST);
        if (!MeshBuffers::copySubMesh(source, *to->getSubMesh(s)))
            return false;
        to->getSubMesh(s)->setMaterialName(source.getMaterialName());
    }
    dropSubMeshesFrom(to, count);
    const Ogre::Mesh::SubMeshNameMap stale = to->getSubMeshNameMap();
    for (const auto& entry : stale)
        to->unnameSubMesh(entry.first);
    for (const auto& entry : from.getSubMeshNameMap())
        to->nameSubMesh(entry.first, entry.second);
    const auto withoutTwin = [](Group range) {
        range.wireframeIndexStart = 0;
        range.wireframeIndexCount = 0;
        return range;
    };
    for (int face : {0, 1})
        mFaceRanges[PlainMesh][face] = withoutTwin(mFaceRanges[DetailedMesh][face]);
    mEdgeRanges[PlainMesh].clear();
    for (const Group& edge : mEdgeRanges[DetailedMesh])
        mEdgeRanges[PlainMesh].push_back(withoutTwin(edge));
    mParts[PlainMesh] = mParts[DetailedMesh];
    for (MeshPart& part : mParts[PlainMesh])
        part.range = withoutTwin(part.range);
    to->_setBounds(from.getBounds(), false);
    to->_setBoundingSphereRadius(from.getBoundingSphereRadius());
    mEntities[PlainMesh]->_initialise(true);
    return true;
}

// Each piece is its own draw call per pass; a board of one material draws once per pass.
void Board::joinPiecesByMaterial(int slot, Ogre::Mesh* wireframe)
{
    const auto s = static_cast<std::size_t>(slot);
    mParts[s] = SubMeshMerge::byMaterial(*mMeshes[s], wireframe);
    for (Group& face : mFaceRanges[s])
        SubMeshMerge::move(face, mParts[s]);
    for (Group& edge : mEdgeRanges[s])
        SubMeshMerge::move(edge, mParts[s]);
}

// ---------------------------------------------------------------- faces

unsigned Board::createSurfaceSubMeshes(int slot, Ogre::MeshPtr& mesh, Ogre::MeshPtr wireframe,
                                       const HoleClassification& holes, Ogre::AxisAlignedBox& box)
{
    CombinedContour combined[2];
    mOutline.setHeight(0.0f);
    combined[0].set(mOutline);
    mOutline.setHeight(thickness());
    combined[1].set(mOutline);
    Contour::ContourList uncut[2];
    for (const auto& entry : holes) {
        if ((entry.second & (CrossesAtZero | CrossesAtThickness)) == 0)
            continue;
        mOutline.subdivide(entry.first);
        if ((entry.second & CrossesAtZero) && !combined[0].subtract(entry.first))
            uncut[0].push_back(entry.first);
        if ((entry.second & CrossesAtThickness) && !combined[1].subtract(entry.first))
            uncut[1].push_back(entry.first);
    }
    for (const auto& entry : holes) {
        if ((entry.second & InsideAtZero) && !combined[0].subtract(entry.first))
            uncut[0].push_back(entry.first);
        if ((entry.second & InsideAtThickness) && !combined[1].subtract(entry.first))
            uncut[1].push_back(entry.first);
    }
    mergeNonRoundHoles(holes);

    // Face A lies at y = 0, face B at the thickness; turned boards show surface 1 below.
    const int first = flipped() ? 1 : 0;
    Face a;
    a.outline = &combined[first];
    a.surface = first;
    Face b;
    b.outline = &combined[1 - first];
    b.surface = 1 - first;
    b.height = thickness();
    b.reversed = true;
    for (Face* face : {&a, &b}) {
        face->placement = &getMaterial(face->surface, true);
        face->outline->forceIndicesUpdate();
        face->indices = face->outline->getIndices(uncut[face == &a ? first : 1 - first]);
        trimRepeatedTriangles(face->indices);
        if (wireframe)
            face->lines = face->outline->wireframeIndices;
        face->outline->getPoints();
        face->outline->updateUV(face->placement);
        face->pointCount = face->outline->points.size();
    }
    writeFaces(slot, mesh, wireframe, a, b, box);
    const unsigned faceSubMeshes = mFaceRanges[slot][1].subMesh == 0 ? 1u : 2u;
    dropSubMeshesFrom(mesh, faceSubMeshes);
    if (wireframe)
        dropSubMeshesFrom(wireframe, faceSubMeshes);
    if (slot == DetailedMesh)
        writeHoleWalls(mesh, wireframe, holes, box);
    for (const auto& entry : holes) {
        // A merged hole lets go of all its members when deleted.
        delete entry.first->mMergedHole;
    }
    return faceSubMeshes;
}

void Board::mergeNonRoundHoles(const HoleClassification& holes) const
{
    std::vector<NonRoundHole*> candidates;
    for (const auto& entry : holes) {
        auto* hole = dynamic_cast<NonRoundHole*>(entry.first);
        if (hole && !hole->mNoMerge)
            candidates.push_back(hole);
    }
    for (NonRoundHole* x : candidates) {
        for (NonRoundHole* y : candidates) {
            if (x == y || !x->intersects(y) || (x->mMergedHole && x->mMergedHole == y->mMergedHole))
                continue;
            if (!x->mMergedHole && !y->mMergedHole) {
                auto* merged = new MergedHole;
                if (!merged->addHole(x) || !merged->addHole(y))
                    delete merged;
            } else if (!y->mMergedHole) {
                x->mMergedHole->addHole(y);
            } else if (!x->mMergedHole) {
                y->mMergedHole->addHole(x);
            } else {
                MergedHole* from = y->mMergedHole;
                for (NonRoundHole* member : std::vector<NonRoundHole*>(from->mHoles))
                    x->mMergedHole->addHole(member);
                delete from;
            }
        }
    }
}

void Board::writeFaces(int slot, Ogre::MeshPtr& mesh, Ogre::MeshPtr& wireframe, Face& a, Face& b,
                       Ogre::AxisAlignedBox& box)
{
    const std::string nameA = a.placement->getName();
    const std::string nameB = b.placement->getName();
    const bool shared = nameA == nameB;
    Group& ra = mFaceRanges[slot][0];
    Group& rb = mFaceRanges[slot][1];
    ra = Group{0, 0, a.indices.size(), 0, a.pointCount, 0, a.lines.size()};
    rb = shared ? Group{0, a.indices.size(), b.indices.size(), a.pointCount, b.pointCount, a.lines.size(),
                        b.lines.size()}
                : Group{1, 0, b.indices.size(), 0, b.pointCount, 0, b.lines.size()};
    const unsigned short count = shared ? 1 : 2;
    for (unsigned short sub = 0; sub < count; ++sub) {
        const bool both = shared;
        const std::size_t vertices = both ? a.pointCount + b.pointCount : (sub == 0 ? a : b).pointCount;
        const std::size_t indices = both ? a.indices.size() + b.indices.size() : (sub == 0 ? a : b).indices.size();
        const std::size_t lines = both ? a.lines.size() + b.lines.size() : (sub == 0 ? a : b).lines.size();
        const std::string& material = shownMaterial(sub == 0 ? nameA : nameB);
        Ogre::HardwareVertexBufferSharedPtr vb;
        Ogre::HardwareVertexBufferSharedPtr cb;
        Ogre::HardwareIndexBufferSharedPtr ib;
        initSubMesh(sub, vertices, indices, mesh, vb, cb, ib, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        mesh->nameSubMesh("Surface" + std::to_string(sub), sub);
        mesh->getSubMesh(sub)->setMaterialName(material);
        std::unique_ptr<SubMeshLock> twinLock;
        if (wireframe) {
            initSubMesh(sub, vertices, lines, wireframe, vb, cb, ib, Ogre::RenderOperation::OT_LINE_LIST);
            wireframe->nameSubMesh("WireframeSurface" + std::to_string(sub), sub);
            wireframe->getSubMesh(sub)->setMaterialName(kWireframeMaterial);
            twinLock = std::make_unique<SubMeshLock>(*wireframe->getSubMesh(sub));
        }
        SubMeshLock lock(*mesh->getSubMesh(sub));
        MeshArea* twin = twinLock ? &twinLock->area : nullptr;
        if (lock.area.fits(vertices, indices) && (!twin || twin->fits(vertices, lines))) {
            if (both || sub == 0)
                writeFace(a, lock.area, twin, 0, 0, 0, box);
            if (both)
                writeFace(b, lock.area, twin, a.pointCount, a.indices.size(), a.lines.size(), box);
            else if (sub == 1)
                writeFace(b, lock.area, twin, 0, 0, 0, box);
        } else {
            lock.area.refuse();
        }
        if (lock.area.refused() || (twin && twin->refused())) {
            logRefusedBuild("the faces");
            emptySubMesh(*mesh, sub);
            if (wireframe)
                emptySubMesh(*wireframe, sub);
        }
    }
}

Ogre::Vector3 Board::facePosition(const Face& face, const Ogre::Vector2& p,
                                  const std::vector<geometry::Vec2>& polygon) const
{
    Ogre::Vector2 offset = mFaceOffsets[static_cast<std::size_t>(face.surface)];
    if (mFlipRule.first == face.surface) {
        const Ogre::Vector2 probe = p + mFlipRule.second * offset;
        if (geometry::containsPointRegion(toVec2(probe), polygon) == -1)
            offset *= Ogre::Vector2(1.0f, 1.0f) - 2.0f * mFlipRule.second;
    }
    Ogre::Vector3 position(p.x + offset.x, face.height, p.y + offset.y);
    if (mMeshTransformed)
        position = mMeshTransform * position;
    return finiteOrZero(position);
}

void Board::writeFace(const Face& face, MeshArea& area, MeshArea* twin, std::uint64_t vertexStart,
                      std::uint64_t indexStart, std::uint64_t lineStart, Ogre::AxisAlignedBox& box) const
{
    const std::uint32_t white = MeshBuffers::packedColour(Ogre::ColourValue::White);
    const Contour::Points& points = face.outline->points;
    const std::vector<geometry::Vec2> polygon = toVec2List(points);
    const Ogre::Vector3 normal = face.reversed ? Ogre::Vector3::UNIT_Y : Ogre::Vector3::NEGATIVE_UNIT_Y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vertex vertex{facePosition(face, points[i], polygon), normal, face.outline->uv[i]};
        area.setVertex(vertexStart + i, vertex, white);
        if (twin)
            twin->setVertex(vertexStart + i, vertex, white);
        box.merge(vertex.position);
    }
    const std::size_t n = face.indices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int index = face.reversed ? face.indices[n - 1 - i] : face.indices[i];
        area.setIndex(indexStart + i, vertexStart + static_cast<std::uint64_t>(index));
    }
    if (!twin)
        return;
    const std::size_t m = face.lines.size();
    for (std::size_t i = 0; i < m; ++i) {
        const int index = face.reversed ? face.lines[m - 1 - i] : face.lines[i];
        twin->setIndex(lineStart + i, vertexStart + static_cast<std::uint64_t>(index));
    }
}

// ---------------------------------------------------------------- hole walls

const MaterialEx& Board::holePlacement(const Hole& hole) const
{
    return hole.getMaterial().material ? hole.getMaterial() : mMaterial;
}

void Board::writeHoleWalls(Ogre::MeshPtr& mesh, Ogre::MeshPtr& wireframe, const HoleClassification& holes,
                           Ogre::AxisAlignedBox& box)
{
    std::map<std::string, std::vector<std::pair<Hole*, unsigned>>> groups;
    for (const HoleMap::value_type& entry : mHoles) {
        const auto it = holes.find(entry.second.get());
        if (it != holes.end())
            groups[holePlacement(*it->first).getName()].push_back(*it);
    }
    for (const auto& group : groups)
        writeHoleGroup(mesh, wireframe, group.first, group.second, box);
}

void Board::writeHoleGroup(Ogre::MeshPtr& mesh, Ogre::MeshPtr& wireframe, const std::string& material,
                           const std::vector<std::pair<Hole*, unsigned>>& group, Ogre::AxisAlignedBox& box)
{
    std::uint64_t vertices = 0;
    std::uint64_t indices = 0;
    std::uint64_t lines = 0;
    for (const auto& entry : group) {
        Hole& hole = *entry.first;
        const std::uint64_t walls = hole.getVisibleEdgesCount();
        vertices += 4 * walls;
        indices += 6 * walls;
        lines += 8 * walls;
        const std::uint64_t caps = ((entry.second & 5u) == 0 ? 1 : 0) + ((entry.second & 10u) == 0 ? 1 : 0);
        vertices += caps * hole.getPoints().size();
        indices += caps * hole.getIndices({}).size();
        lines += caps * hole.getIndicesWireframe({}).size();
        std::uint64_t rimVertices = 0;
        std::uint64_t rimIndices = 0;
        std::uint64_t rimLines = 0;
        hole.getEdgeSize(rimVertices, rimIndices, rimLines);
        vertices += rimVertices;
        indices += rimIndices;
        lines += rimLines;
    }
    const auto sub = static_cast<unsigned short>(mesh->getNumSubMeshes());
    Ogre::HardwareVertexBufferSharedPtr vb;
    Ogre::HardwareVertexBufferSharedPtr cb;
    Ogre::HardwareIndexBufferSharedPtr ib;
    initSubMesh(sub, vertices, indices, mesh, vb, cb, ib, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    mesh->getSubMesh(sub)->setMaterialName(shownMaterial(material));
    std::unique_ptr<SubMeshLock> twinLock;
    if (wireframe) {
        const auto wireSub = static_cast<unsigned short>(wireframe->getNumSubMeshes());
        initSubMesh(wireSub, vertices, lines, wireframe, vb, cb, ib, Ogre::RenderOperation::OT_LINE_LIST);
        wireframe->getSubMesh(wireSub)->setMaterialName(kWireframeMaterial);
        twinLock = std::make_unique<SubMeshLock>(*wireframe->getSubMesh(wireSub));
    }
    SubMeshLock lock(*mesh->getSubMesh(sub));
    MeshArea* twin = twinLock ? &twinLock->area : nullptr;
    if (!lock.area.fits(vertices, indices) || (twin && !twin->fits(vertices, lines)))
        lock.area.refuse();
    std::uint64_t vertex = 0;
    std::uint64_t index = 0;
    std::uint64_t line = 0;
    for (const auto& entry : group) {
        if (lock.area.refused())
            break;
        Hole& hole = *entry.first;
        writeWalls(hole, vertex, index, line, lock.area, twin, box);
        writeCaps(hole, entry.second, vertex, index, line, lock.area, twin, box);
        hole.appendEdges(vertex, index, line, lock.area, twin, holePlacement(hole), box, flipped(), thickness(),
                         true, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    }
    if (lock.area.refused() || (twin && twin->refused())) {
        logRefusedBuild("the hole walls");
        emptySubMesh(*mesh, sub);
        if (wireframe)
            emptySubMesh(*wireframe, static_cast<unsigned short>(wireframe->getNumSubMeshes() - 1));
    }
}

void Board::writeWalls(Hole& hole, std::uint64_t& vertex, std::uint64_t& index, std::uint64_t& line,
                       MeshArea& area, MeshArea* twin, Ogre::AxisAlignedBox& box) const
{
    const std::size_t visible = hole.getVisibleEdgesCount();
    for (std::size_t e = 0; e < visible; ++e) {
        const std::uint64_t v = vertex + 4 * e;
        for (std::uint64_t k : {v, v + 2, v + 1, v, v + 3, v + 2})
            area.setIndex(index++, k);
        if (twin) {
            for (std::uint64_t k : {v, v + 1, v + 1, v + 2, v + 2, v + 3, v + 3, v})
                twin->setIndex(line++, k);
        }
    }
    const MaterialEx& placement = holePlacement(hole);
    const std::uint32_t white = MeshBuffers::packedColour(Ogre::ColourValue::White);
    const Contour::Points& points = hole.getPoints();
    const Contour::Normals& normals = hole.getNormals();
    const std::size_t n = points.size();
    std::uint64_t written = 0;
    for (std::size_t i = 0; i < n && written < visible; ++i) {
        Ogre::Vector2 range;
        if (!hole.isEdgeVisible(i, range))
            continue;
        if (flipped())
            range = Ogre::Vector2(thickness() - range.y, thickness() - range.x);
        const Ogre::Vector2 p = points[i];
        const Ogre::Vector2 q = points[(i + 1) % n];
        const Ogre::Vector2 u = i < normals.size() ? normals[i].outgoing : Ogre::Vector2::ZERO;
        const Ogre::Vector2 w = (i + 1) % n < normals.size() ? normals[(i + 1) % n].incoming : u;
        const Vertex corners[4] = {
            {finiteOrZero(Ogre::Vector3(p.x, range.x, p.y)), Ogre::Vector3(-u.x, 0, -u.y),
             placement.textureCoordinate(p)},
            {finiteOrZero(Ogre::Vector3(p.x, range.y, p.y)), Ogre::Vector3(-u.x, 0, -u.y),
             placement.textureCoordinate(p - range.y * u)},
            {finiteOrZero(Ogre::Vector3(q.x, range.y, q.y)), Ogre::Vector3(-w.x, 0, -w.y),
             placement.textureCoordinate(q - range.y * w)},
            {finiteOrZero(Ogre::Vector3(q.x, range.x, q.y)), Ogre::Vector3(-w.x, 0, -w.y),
             placement.textureCoordinate(q)},
        };
        for (const Vertex& corner : corners) {
            area.setVertex(vertex, corner, white);
            if (twin)
                twin->setVertex(vertex, corner, white);
            ++vertex;
            box.merge(corner.position);
        }
        ++written;
    }
}

void Board::writeCaps(Hole& hole, unsigned bits, std::uint64_t& vertex, std::uint64_t& index, std::uint64_t& line,
                      MeshArea& area, MeshArea* twin, Ogre::AxisAlignedBox& box) const
{
    Ogre::Vector2 limits = hole.getDepthLimits();
    limits.x = Ogre::Math::Clamp(limits.x, 0.0f, thickness());
    limits.y = Ogre::Math::Clamp(limits.y, 0.0f, thickness());
    if (flipped())
        limits = Ogre::Vector2(thickness() - limits.y, thickness() - limits.x);
    const bool onlyZero = (bits & ~5u) == 0;
    const bool onlyThickness = (bits & ~10u) == 0;
    const bool downCap = flipped() ? onlyThickness : onlyZero;
    const bool upCap = flipped() ? onlyZero : onlyThickness;
    if (!downCap && !upCap)
        return;
    hole.updateUV(&holePlacement(hole));
    const Contour::Points& points = hole.getPoints();
    const std::vector<int> triangles = hole.getIndices({});
    const std::vector<int> loops = hole.getIndicesWireframe({});
    const float y = downCap ? limits.y : limits.x;
    const Ogre::Vector3 normal = downCap ? Ogre::Vector3::NEGATIVE_UNIT_Y : Ogre::Vector3::UNIT_Y;
    const std::uint32_t white = MeshBuffers::packedColour(Ogre::ColourValue::White);
    const std::uint64_t first = vertex;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vertex cap{finiteOrZero(Ogre::Vector3(points[i].x, y, points[i].y)), normal, hole.uv[i]};
        area.setVertex(vertex, cap, white);
        if (twin)
            twin->setVertex(vertex, cap, white);
        ++vertex;
        box.merge(cap.position);
    }
    const std::size_t n = triangles.size();
    for (std::size_t i = 0; i < n; ++i)
        area.setIndex(index++, first + static_cast<std::uint64_t>(triangles[downCap ? i : n - 1 - i]));
    if (!twin)
        return;
    const std::size_t m = loops.size();
    for (std::size_t i = 0; i < m; ++i)
        twin->setIndex(line++, first + static_cast<std::uint64_t>(loops[downCap ? i : m - 1 - i]));
}

// ---------------------------------------------------------------- hole outlines

void Board::collectHoleOutlines(bool flipped, const std::vector<int>& ids, std::vector<Ogre::Vector3>& points,
                                std::vector<std::uint32_t>& lines) const
{
    const auto drawn = [&ids](const Hole& hole) {
        return ids.empty() ? hole.mValid : std::find(ids.begin(), ids.end(), hole.mId) != ids.end();
    };
    const auto loop = [&points, &lines](const std::vector<Ogre::Vector3>& ring) {
        const auto first = static_cast<std::uint32_t>(points.size());
        const auto n = static_cast<std::uint32_t>(ring.size());
        for (std::uint32_t j = 0; j < n; ++j)
            lines.insert(lines.end(), {first + j, first + (j + 1) % n});
        points.insert(points.end(), ring.begin(), ring.end());
    };
    const float low = -kOutlineLift;
    const float high = thickness() + kOutlineLift;
    for (const HoleMap::value_type& entry : mHoles) {
        Hole& hole = *entry.second;
        if (!drawn(hole))
            continue;
        const Ogre::Vector2 limits = hole.getDepthLimits();
        const bool reachesZero = limits.x <= 0.0f && 0.0f <= limits.y;
        const bool reachesThickness = limits.x <= thickness() && thickness() <= limits.y;
        for (const auto& plane : {std::make_pair(reachesZero, flipped ? high : low),
                                  std::make_pair(reachesThickness, flipped ? low : high)}) {
            if (!plane.first)
                continue;
            std::vector<Ogre::Vector3> ring;
            for (const Ogre::Vector2& p : hole.getPoints())
                ring.emplace_back(p.x, plane.second, p.y);
            loop(ring);
        }
    }
    for (std::size_t i = 0; i < mOutline.controlPoints.size(); ++i) {
        const ContourPoint& start = *mOutline.controlPoints[i];
        if (start.leavesCurved())
            continue;
        const ContourPoint& end = *mOutline.controlPoints[(i + 1) % mOutline.controlPoints.size()];
        const Ogre::Quaternion turn = Math::toQuaternion((end.location - start.location).normalisedCopy());
        const Ogre::Vector3 origin(start.location.x, 0.0f, start.location.y);
        for (const auto& entry : mOutline.edges[i].mHoles) {
            Hole& hole = *entry.second;
            if (!drawn(hole))
                continue;
            std::vector<Ogre::Vector3> ring;
            for (const Ogre::Vector2& p : hole.getPoints())
                ring.push_back(origin + turn * Ogre::Vector3(p.x, flipped ? thickness() - p.y : p.y, -kOutlineLift));
            loop(ring);
        }
    }
}

std::string Board::listedHoleMaterial(const std::vector<int>& ids) const
{
    const Hole* hole = getHole(ids.front());
    for (std::size_t i = 0; !hole && i < mOutline.edges.size(); ++i) {
        const auto it = mOutline.edges[i].mHoles.find(ids.front());
        if (it != mOutline.edges[i].mHoles.end())
            hole = it->second.get();
    }
    return hole && !hole->mValid ? kInvalidHoleContourMaterial : kHoleContourMaterial;
}

void Board::createHolesContourMesh(bool flipped, std::vector<int> ids)
{
    std::vector<Ogre::Vector3> points;
    std::vector<std::uint32_t> lines;
    collectHoleOutlines(flipped, ids, points, lines);
    const std::size_t s = ids.empty() ? HoleOutlineMesh : ListedHoleOutlineMesh;
    if ((points.empty() || lines.empty()) && !mEntities[HoleOutlineMesh])
        return;
    Ogre::HardwareVertexBufferSharedPtr vb;
    Ogre::HardwareIndexBufferSharedPtr ib;
    initMesh(0, points.size(), lines.size(), vb, ib, mSceneNode, mEntities[s], mMeshes[s], getParentSceneNode(), 1,
             static_cast<int>(s), true, Ogre::RenderOperation::OT_LINE_LIST);
    if (!points.empty())
        vb->writeData(0, points.size() * sizeof(Ogre::Vector3), points.data(), true);
    if (!lines.empty())
        MeshBuffers::writeIndices(ib, lines);
    const std::string material = ids.empty() ? kHoleContourMaterial : listedHoleMaterial(ids);
    mMeshes[s]->getSubMesh(0)->setMaterialName(material);
    mEntities[s]->getSubEntity(0)->setMaterialName(material);
    mMeshes[s]->_setBounds(Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO), false);
}

} // namespace render
