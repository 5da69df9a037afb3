/*
 * Builds and places the line grids of the views: a general grid and a contour editor grid with a
 * separate pair of axis lines. Each is a manual line-list mesh on its own scene node, created
 * hidden, so showing it is a separate call after the init call. The general mesh is built once and
 * refilled for another view type or step, while the contour meshes are destroyed and rebuilt each
 * time. placeContourGrid then moves and scales the contour grid to cover what the camera sees.
 */
#include "Views/ViewGrids.h"

#include "Engine/OgreEngine.h"
#include "View.h"
#include "Overlay/PackedColour.h"
#include "Views/ViewOverlayMath.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgrePlane.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace render {

// Shared by all instances, because mesh and entity names must be unique across the layers, and it
// only counts up.
int ViewGrids::msNextGeneratedNameExt = 0;

namespace {

const char* const kGridMaterial = "GridMaterial";
const char* const kContourMaterial = "ContourEditorGridMaterial";
const char* const kAxisMaterial = "ContourEditorGridAxisMaterial";
const char* const kGridGroup = "Grid";
const char* const kContourGroup = "ContourEditorGrid";
// Before the main geometry (50).
constexpr Ogre::uint8 kGridQueue = 40;
// Twice the half count plus one, so that one line runs through the origin.
constexpr int kGridLines = 8001;
constexpr int kGridHalf = 4000;
constexpr float kAxisLength = 1000000.0f;
constexpr float kAxisLift = 0.1f;
constexpr float kContourLift = 1.0f;
// Not a power of ten, so a grid at this cap no longer grows by whole decades.
constexpr float kLargestContourScale = 500.0f;
// Darkest first: every 1000th line, 100th, 10th, the rest.
const Ogre::ColourValue kGridShades[4] = {
        Ogre::ColourValue(0.6f, 0.6f, 0.6f), Ogre::ColourValue(0.7f, 0.65f, 0.7f),
        Ogre::ColourValue(0.75f, 0.75f, 0.75f), Ogre::ColourValue(0.85f, 0.85f, 0.85f)};
const Ogre::ColourValue kContourColour(1.0f, 0.6f, 0.6f, 1.0f);
const Ogre::ColourValue kAxisColour(0.7f, 0.0f, 0.0f, 1.0f);

// The layout has to match the vertex declaration in makeLineMesh: position at byte 0, colour at
// byte 12.
struct GridVertex
{
    float x, y, z;
    Ogre::uint32 colour;
};


// Creates the material on first use only. An existing material of that name is kept as it is, and
// vertexColourUnit then has no effect.
void ensureMaterial(const char* name, bool vertexColourUnit)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.getByName(name, Ogre::RGN_AUTODETECT))
        return;
    Ogre::MaterialPtr material = materials.create(name, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    // The grid is drawn before the main geometry, so without depth writes it cannot hide what
    // comes later.
    pass->setDepthWriteEnabled(false);
    // Lit off, the shaders take the vertex colour only when asked to.
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    // The unit has no texture; its operations just pass the vertex's diffuse colour and alpha
    // through.
    if (vertexColourUnit) {
        Ogre::TextureUnitState* unit = pass->createTextureUnitState();
        unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE);
        unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE);
    }
    material->load();
}

// The group stays out of the global resource pool, so its meshes are looked up together with their
// group name, as attach does.
void ensureGroup(const char* group)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(group))
        groups.createResourceGroup(group, false);
}

// A line-list mesh of its own vertex data, indices 0, 1, 2, ... in a 16-bit buffer.
Ogre::MeshPtr makeLineMesh(const std::string& name, const char* group, const char* material, std::size_t vertices)
{
    ensureGroup(group);
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, group);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->operationType = Ogre::RenderOperation::OT_LINE_LIST;
    sub->setMaterialName(material, Ogre::RGN_AUTODETECT);
    sub->vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(0, 12, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    sub->vertexData->vertexBufferBinding->setBinding(
            0, buffers.createVertexBuffer(sizeof(GridVertex), vertices, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                                          false));
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = vertices;
    Ogre::HardwareIndexBufferSharedPtr indices = buffers.createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, vertices, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    auto* index = static_cast<Ogre::uint16*>(indices->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    // Sixteen-bit indices limit a mesh to 65536 vertices; beyond that the cast would wrap around
    // to the first ones.
    for (std::size_t i = 0; i < vertices; ++i)
        index[i] = Ogre::uint16(i);
    indices->unlock();
    sub->indexData->indexBuffer = indices;
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = vertices;
    mesh->load();
    return mesh;
}

// Fills the mesh's vertices through the writer and fits its bounds to them.
void fillMesh(const Ogre::MeshPtr& mesh, const std::function<void(GridVertex*)>& write)
{
    Ogre::VertexData* data = mesh->getSubMesh(0)->vertexData;
    Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(0);
    auto* vertices = static_cast<GridVertex*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    // The writer must fill all vertexCount vertices: the lock discarded the old contents, and the
    // bounds below take in every vertex.
    write(vertices);
    Ogre::AxisAlignedBox box;
    for (std::size_t i = 0; i < data->vertexCount; ++i)
        box.merge(Ogre::Vector3(vertices[i].x, vertices[i].y, vertices[i].z));
    buffer->unlock();
    mesh->_setBounds(box);
    mesh->_setBoundingSphereRadius(box.getHalfSize().length());
}

// Two lines through c along the plane's two axes, from lo to hi, lifted off the plane.
GridVertex* putCross(GridVertex* out, int coordType, float c, float lo, float hi, float lift, Ogre::uint32 colour)
{
    // Places the in-plane pair (a, b) on the two axes of the view's plane and the lift on its
    // normal. Type 1 with c = 5, lo = -10, hi = 10 and lift 0 gives the lines (5, 0, -10) to (5,
    // 0, 10) and (-10, 0, 5) to (10, 0, 5).
    auto put = [&](float a, float b) {
        switch (coordType) {
        case 1:
            *out++ = {a, lift, b, colour};
            break;
        case 2:
            *out++ = {lift, a, b, colour};
            break;
        default:
            *out++ = {a, b, lift, colour};
            break;
        }
    };
    put(c, lo);
    put(c, hi);
    put(lo, c);
    put(hi, c);
    return out;
}

// Takes the line index, not its coordinate. The centre line has index 4000, a multiple of 1000, so
// shades are symmetric about the origin: 4000 gives 0, 4100 gives 1, 4010 gives 2 and 4001 gives
// 3.
int shadeOf(int j)
{
    if (j % 1000 == 0)
        return 0;
    if (j % 100 == 0)
        return 1;
    return j % 10 == 0 ? 2 : 3;
}

// Has to agree with the axis that putCross lifts along, or placeContourGrid would intersect a
// different plane from the one the lines lie in.
Ogre::Vector3 planeNormal(int coordType)
{
    if (coordType == 1)
        return Ogre::Vector3::UNIT_Y;
    return coordType == 2 ? Ogre::Vector3::UNIT_X : Ogre::Vector3::UNIT_Z;
}

} // namespace

ViewGrids::ViewGrids(Ogre::SceneManager* scene, int layerNumber)
    : mScene(scene)
    , mLayerNumber(layerNumber)
{
}

ViewGrids::~ViewGrids()
{
    // A layer may outlive the engine's scene only in a process that is ending.
    if (!Ogre::Root::getSingletonPtr())
        return;
    destroyContourEditorGrid();
    destroyNode(mGridNode, mGridEntity, mGridMesh);
}

// Names the plane by its normal: 1 for y, 2 for x and 0 for z. Front, back and every remaining
// view type, the perspective one included, fall to 0.
int ViewGrids::coordType(int viewType)
{
    if (viewType == View::VT_TOP || viewType == View::VT_BOTTOM)
        return 1;
    if (viewType == View::VT_LEFT || viewType == View::VT_RIGHT)
        return 2;
    return 0;
}

// Later calls only rewrite the vertices, so the node keeps its visibility and scale.
void ViewGrids::initGrid(int viewType, float step)
{
    if (!mGridMesh)
        makeGridMesh();
    fillGrid(viewType, step);
}

void ViewGrids::makeGridMesh()
{
    ensureMaterial(kGridMaterial, false);
    const std::string name = "Grid_" + std::to_string(msNextGeneratedNameExt++);
    mGridMesh = makeLineMesh(name, kGridGroup, kGridMaterial, kGridVertices);
    mGridNode = attach(mGridMesh, std::string(), mGridEntity, OgreEngine::OT_EDITOR_MESH);
}

// Writes four vertices for each of the 8001 lines, 32004 in all, which kGridVertices has to match.
// A step of 10 puts the outermost lines at -40000 and 40000.
void ViewGrids::fillGrid(int viewType, float step)
{
    const int type = coordType(viewType);
    const float lo = -kGridHalf * step;
    const float hi = kGridHalf * step;
    fillMesh(mGridMesh, [&](GridVertex* out) {
        // The lightest shade goes first, so that where lines cross the darker ones are drawn over
        // it. Each line belongs to exactly one shade, so the four passes together write it once.
        for (int shade = 3; shade >= 0; --shade) {
            const Ogre::uint32 colour = packedColour(kGridShades[shade]);
            for (int j = 0; j < kGridLines; ++j) {
                if (shadeOf(j) == shade)
                    out = putCross(out, type, float(j - kGridHalf) * step, lo, hi, 0.0f, colour);
            }
        }
    });
}

// Hangs a new entity of the mesh under the root node and returns the node hidden. The entity takes
// the mesh's name, so a mesh can be attached only once in a scene. Query flags of 0 keep the
// entity out of scene queries, as no mask matches them.
Ogre::SceneNode* ViewGrids::attach(const Ogre::MeshPtr& mesh, const std::string& nodeName, Ogre::Entity*& entity,
                                   Ogre::uint32 queryFlags)
{
    Ogre::SceneNode* root = mScene->getRootSceneNode();
    Ogre::SceneNode* node = nodeName.empty() ? root->createChildSceneNode() : root->createChildSceneNode(nodeName);
    entity = mScene->createEntity(mesh->getName(), mesh->getName(), mesh->getGroup());
    entity->setQueryFlags(queryFlags);
    entity->setRenderQueueGroup(kGridQueue);
    node->attachObject(entity);
    // Ogre passes visibility on to the objects attached at that moment, so this must follow
    // attachObject.
    node->setVisible(false);
    return node;
}

// Takes its arguments by reference and clears them, so a repeated call, or one before anything was
// built, does nothing. The entity goes before its node and before the mesh it uses.
void ViewGrids::destroyNode(Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh)
{
    if (node) {
        node->removeAndDestroyAllChildren();
        mScene->destroyEntity(entity);
        mScene->destroySceneNode(node);
    }
    node = nullptr;
    entity = nullptr;
    if (mesh)
        Ogre::MeshManager::getSingleton().remove(mesh);
    mesh.reset();
}

void ViewGrids::destroyContourEditorGrid()
{
    destroyNode(mContourGridNode, mContourGridEntity, mContourGridMesh);
    destroyNode(mContourAxisNode, mContourAxisEntity, mContourAxisMesh);
}

void ViewGrids::initContourEditorGrid(int viewType, float spacing)
{
    const ViewOverlayMath::ContourGridSize size = ViewOverlayMath::contourGridSize(spacing);
    const int type = coordType(viewType);
    const std::string suffix = std::to_string(mLayerNumber);
    const std::string counter = std::to_string(msNextGeneratedNameExt);

    // The old node must go first, because the new one takes the same name, which depends only on
    // the layer number.
    destroyNode(mContourGridNode, mContourGridEntity, mContourGridMesh);
    ensureMaterial(kContourMaterial, false);
    mContourGridMesh = makeLineMesh("ContourEditorGrid_" + counter, kContourGroup, kContourMaterial,
                                    4 * std::size_t(size.count));
    mContourGridNode = attach(mContourGridMesh, "ContourEditorGridSceneNode_" + suffix, mContourGridEntity, 0);
    const Ogre::uint32 colour = packedColour(kContourColour);
    fillMesh(mContourGridMesh, [&](GridVertex* out) {
        // Line i lies at (i - half) times the spacing, so line number half passes through the
        // origin.
        for (int i = 0; i < size.count; ++i)
            out = putCross(out, type, float(i - size.half) * size.spacing, float(-size.halfLength),
                           float(size.halfLength), kContourLift, colour);
    });

    destroyNode(mContourAxisNode, mContourAxisEntity, mContourAxisMesh);
    ensureMaterial(kAxisMaterial, true);
    mContourAxisMesh = makeLineMesh("ContourEditorGridAxis_" + counter, kContourGroup, kAxisMaterial, 4);
    // Both meshes share one number and differ by prefix, so the counter advances once, after the
    // second.
    ++msNextGeneratedNameExt;
    // The axis lines have their own node, so moving and scaling the contour grid leaves them at
    // the origin.
    mContourAxisNode = attach(mContourAxisMesh, "ContourEditorGridAxisSceneNode_" + suffix, mContourAxisEntity, 0);
    const Ogre::uint32 axis = packedColour(kAxisColour);
    fillMesh(mContourAxisMesh,
             [&](GridVertex* out) { putCross(out, type, 0.0f, -kAxisLength, kAxisLength, kAxisLift, axis); });
}

// Starts from the origin at scale 1 and keeps that for spacings of 1 and more. For finer ones it
// intersects the rays through two opposite viewport corners with the grid's plane, then enlarges
// the grid and centres it on the visible part. If either ray misses the plane, the reset placement
// stays.
void ViewGrids::placeContourGrid(const Ogre::Camera& camera, int viewType, float spacing, float builtStep)
{
    if (!mContourGridNode)
        return;
    mContourGridNode->setPosition(Ogre::Vector3::ZERO);
    mContourGridNode->setScale(Ogre::Vector3::UNIT_SCALE);
    if (spacing >= 1.0f)
        return;
    const Ogre::Plane plane(planeNormal(coordType(viewType)), 0.0f);
    const Ogre::Ray first = camera.getCameraToViewportRay(0, 0);
    const Ogre::Ray second = camera.getCameraToViewportRay(1, 1);
    const auto hit1 = first.intersects(plane);
    const auto hit2 = second.intersects(plane);
    if (!hit1.first || !hit2.first)
        return;
    const Ogre::Vector3 p1 = first.getPoint(hit1.second);
    const Ogre::Vector3 p2 = second.getPoint(hit2.second);
    const Ogre::Vector3 centre = (p1 + p2) / 2.0f;
    // The lower bound keeps the division below away from zero.
    const double unit = std::max(0.01, double(builtStep));
    const double span = ViewOverlayMath::roundAway(8000.0 * unit);
    const Ogre::Vector3 extent = p2 - p1;
    double ratio = 1.0;
    for (int axis = 0; axis < 3; ++axis)
        ratio = std::max(ratio, std::abs(double(extent[axis])) / (unit * (span + 1)));
    // Rounds the ratio up to a power of ten, then caps it. With builtStep and spacing at 0.5, unit
    // * (span + 1) is 0.5 * 4001 = 2000.5; a visible extent of 50000 gives a ratio of about 25, so
    // the scale is 100 and the step 50. A ratio of 200 would give 1000 and is cut to 500.
    const double scale = std::min(std::pow(10.0, std::ceil(std::log10(ratio))), double(kLargestContourScale));
    const double step = double(spacing) * scale;
    Ogre::Vector3 position;
    // Snapping to whole steps makes the grid jump by full cells when the camera pans, rather than
    // slide along with it.
    for (int axis = 0; axis < 3; ++axis)
        position[axis] = float(ViewOverlayMath::roundAway(double(centre[axis]) / step) * step);
    mContourGridNode->setPosition(position);
    mContourGridNode->setScale(Ogre::Vector3(float(scale)));
}

void ViewGrids::setGridVisible(bool on)
{
    if (mGridNode)
        mGridNode->setVisible(on);
}

// Scales about the origin without refilling the mesh: a factor of 10 turns a step of 1 into 10 and
// widens the whole grid alike.
void ViewGrids::setGridScale(float factor)
{
    if (mGridNode)
        mGridNode->setScale(Ogre::Vector3(factor));
}

// Each node is checked by itself, and before initContourEditorGrid the call has no effect.
void ViewGrids::setContourVisible(bool on)
{
    if (mContourGridNode)
        mContourGridNode->setVisible(on);
    if (mContourAxisNode)
        mContourAxisNode->setVisible(on);
}

} // namespace render
