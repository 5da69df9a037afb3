// What the slanting editor draws: the slanted outline as lines, one control point on each side
// face and the two angle triangles of the captured side, all in the frame of the board's
// container (the corners the board generates are in that frame).

#include "OgreSlantingEditor.h"

#include "Board.h"
#include "Engine/OgreEngine.h"
#include "MeshBuffers.h"
#include "MeshSphere.h"
#include "MeshTriangle.h"
#include "SlantingGUI/SlantingWidget.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <cmath>
#include <cstdint>

const Ogre::ColourValue OgreSlantingEditor::kOutlineColour(0.0f, 0.0f, 1.0f, 1.0f);
const Ogre::ColourValue OgreSlantingEditor::kCapturedColour(0.6f, 0.6f, 0.0f, 1.0f);
const Ogre::ColourValue OgreSlantingEditor::kSlantedColour(0.0f, 0.6f, 0.0f, 1.0f);

namespace {

constexpr const char* kGroup = "SlantingEditor";
constexpr const char* kMaterial = "SlantingEditorMaterial";
// Ogre draws lower queue groups first and puts entities in group 50 by default. The outline
// therefore comes after ordinary geometry, and the control points come after the outline.
constexpr Ogre::uint8 kOutlineQueue = 60;
constexpr Ogre::uint8 kControlPointQueue = 105;
constexpr int kSphereRings = 6;
constexpr int kSphereSegments = 12;
const Ogre::ColourValue kHorizontalPlaneColour(1.0f, 0.9f, 0.9f, 1.0f);
const Ogre::ColourValue kVerticalPlaneColour(0.9f, 1.0f, 0.9f, 1.0f);

// Lighting off, depth on, colour and alpha from the vertices.
void ensureMaterial()
{
    // The material is shared by name among editors and outlives them. Creating it a second time
    // under the same name would raise an Ogre exception.
    if (Ogre::MaterialManager::getSingleton().getByName(kMaterial, Ogre::RGN_AUTODETECT))
        return;
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(kMaterial, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthWriteEnabled(true);
    pass->setDepthCheckEnabled(true);
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    // The unit holds no texture. It passes the diffuse input through, so the colours written into
    // the vertex buffer reach the screen unchanged.
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_CURRENT, Ogre::ColourValue::White);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_CURRENT, 1.0f);
    material->load();
}

// Edge numbers wrap, so edge 3 of a four-cornered face joins corners 3 and 0. The face must not be
// empty, because its size is the divisor.
Ogre::Vector3 midpoint(const std::vector<Ogre::Vector3>& face, std::size_t edge)
{
    return (face[edge % face.size()] + face[(edge + 1) % face.size()]) * 0.5f;
}

// The outward axis of side k in the face plane, by the board's orientation.
Ogre::Vector3 outwardAxis(int orientation, int k)
{
    // Rows go by orientation and columns by side, with sides k and k + 2 pointing opposite ways.
    // Nothing is range-checked here; updateAnglePlanes() makes sure of orientation 0 to 2 and side
    // 0 to 3 before it calls.
    static const Ogre::Vector3 axes[3][4] = {
        {Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Z, Ogre::Vector3::NEGATIVE_UNIT_X},
        {Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z, Ogre::Vector3::NEGATIVE_UNIT_Y},
        {Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y, Ogre::Vector3::NEGATIVE_UNIT_X}};
    return axes[orientation][k];
}

int thicknessAxis(int orientation)
{
    static const int axes[3] = {1, 0, 2};
    return axes[orientation];
}

// A point along the unit direction of v from c, as far as length over the cosine of the
// angle between v and w; c itself when either is degenerate.
Ogre::Vector3 alongOver(const Ogre::Vector3& c, const Ogre::Vector3& v, const Ogre::Vector3& w, float length)
{
    const float lv = v.length(), lw = w.length();
    if (lv < 1e-6f || lw < 1e-6f)
        return c;
    const float cosine = v.dotProduct(w) / (lv * lw);
    if (std::fabs(cosine) < 1e-6f)
        return c;
    // The result is the point on the line through c along v whose projection on w has the given
    // length. For v = (3, 0, 0), w = (3, 4, 0) and length 5 the cosine is 0.6, so it lies 5 / 0.6
    // = 8.33 from c.
    return c + v / lv * (length / cosine);
}

} // namespace

// The triangles and spheres are deleted whether or not a scene exists, but nodes, entity and mesh
// are released just while the engine still has its scene. The entity goes before the mesh it was
// made from. The panel is not deleted here.
OgreSlantingEditor::~OgreSlantingEditor()
{
    render::OgreEngine* engine = render::OgreEngine::instance();
    Ogre::SceneManager* scene = engine ? engine->mSceneManager : nullptr;
    delete mHorizontalAnglePlane;
    delete mVerticalAnglePlane;
    for (render::MeshSphere* sphere : mSpheres)
        delete sphere;
    if (!scene)
        return;
    for (Ogre::SceneNode* node : mSphereNodes)
        scene->destroySceneNode(node);
    if (mOutlineEntity)
        scene->destroyEntity(mOutlineEntity);
    if (mOutlineNode)
        scene->destroySceneNode(mOutlineNode);
    if (mOutlineMesh)
        Ogre::MeshManager::getSingleton().remove(mOutlineMesh);
}

// Corners are read first because everything drawn afterwards comes from them, including the number
// of control points. The outline and the control points are created on the first pass and then
// reused. Drawing runs even when the box has not changed, so a newly captured side still gets its
// colour.
void OgreSlantingEditor::update(bool preview, const Ogre::Vector3* offsets)
{
    if (!mBoard)
        return;
    if (preview) {
        readCorners(offsets);
    } else {
        // A preview does not store the box. The first call without preview thus finds the box
        // changed, reads the stored slant and refreshes the panel.
        const Ogre::AxisAlignedBox box = mBoard->getBoundingBox(mBoard->isSlanted(true));
        if (boxChanged(box)) {
            mBoardBox = box;
            readCorners(nullptr);
            if (mSlantingWidget) {
                mSlantingWidget->generateNonslantedControlPoints();
                mSlantingWidget->updateCoordinates();
            }
        }
    }
    if (!mOutlineMesh)
        createOutline();
    writeOutline();
    if (mSpheres.empty())
        createControlPoints();
    placeControlPoints();
    updateAnglePlanes();
}

// With offsets, the captured side and the three flags are inputs and stay untouched. Without them,
// the flags are overwritten by the board's stored ones. Both ways record the vertical offset,
// whose sign picks the face for the angle triangles.
void OgreSlantingEditor::readCorners(const Ogre::Vector3* offsets)
{
    if (offsets) {
        mBoard->generateSlantedCorners(mSlantedControlPoints, *offsets, mCapturedPoint, mArcSlanting, mTrimEdges,
                                       mTrimOpposite);
        mVerticalOffset = offsets->y;
        return;
    }
    mBoard->generateSlantedCorners(mSlantedControlPoints);
    const render::SlantParameters& stored = mBoard->slantParameters();
    mArcSlanting = stored.arc;
    mTrimEdges = stored.trimEdges;
    mTrimOpposite = stored.trimOpposite;
    mVerticalOffset = stored.vertical;
}

// The null and infinite states are compared as well, since corner values alone do not describe
// such a box. The comparison is exact, so even a tiny change of size or position causes a refresh.
bool OgreSlantingEditor::boxChanged(const Ogre::AxisAlignedBox& box) const
{
    return box.isNull() != mBoardBox.isNull() || box.isInfinite() != mBoardBox.isInfinite()
           || box.getMinimum() != mBoardBox.getMinimum() || box.getMaximum() != mBoardBox.getMaximum();
}

void OgreSlantingEditor::createOutline()
{
    ensureMaterial();
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(kGroup))
        groups.createResourceGroup(kGroup);
    mOutlineMesh = Ogre::MeshManager::getSingleton().createManual(
        "SlantingEditor_" + std::to_string(msNextGeneratedNameExt++), kGroup);
    Ogre::SubMesh* sub = mOutlineMesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->operationType = Ogre::RenderOperation::OT_LINE_LIST;
    sub->setMaterialName(kMaterial);
    sub->vertexData = new Ogre::VertexData;
    // Positions and colours use separate buffers, which lets writeOutline() fill each with one
    // call of its own.
    sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    sub->vertexData->vertexDeclaration->addElement(1, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
    sub->indexData->indexCount = 0;
    // A placeholder until writeOutline() sets the real bounds; the index count is likewise zero
    // until then.
    mOutlineMesh->_setBounds(Ogre::AxisAlignedBox(-1, -1, -1, 1, 1, 1), false);
    mOutlineMesh->load();
    Ogre::SceneManager* scene = render::OgreEngine::instance()->mSceneManager;
    mOutlineEntity = scene->createEntity(mOutlineMesh);
    mOutlineEntity->setQueryFlags(render::OgreEngine::OT_EDITOR_MESH);
    mOutlineEntity->setRenderQueueGroup(kOutlineQueue);
    // The parent is the board's container node. Under the board's own node, its transform would be
    // applied on top of corners that are already in the container's frame.
    mOutlineNode = mBoard->getParentSceneNode()->createChildSceneNode();
    mOutlineNode->attachObject(mOutlineEntity);
}

// Builds a line list with two vertices per line: one line per corner around each face and one
// joining the two faces. That is 6n vertices for n corners, so a four-cornered board gives 24
// vertices, or 12 lines.
void OgreSlantingEditor::writeOutline()
{
    const std::vector<Ogre::Vector3>& face0 = mSlantedControlPoints[0];
    const std::vector<Ogre::Vector3>& face1 = mSlantedControlPoints[1];
    Q_ASSERT(face0.size() == face1.size());
    // The shorter face sets the count, so neither face is read past its end where the assertion is
    // compiled out. With n = 0 the loops do not run and the remainder by n is never taken.
    const std::size_t n = std::min(face0.size(), face1.size());
    std::vector<Ogre::Vector3> vertices;
    for (const std::vector<Ogre::Vector3>* face : {&face0, &face1}) {
        for (std::size_t i = 0; i < n; ++i) {
            vertices.push_back((*face)[i]);
            vertices.push_back((*face)[(i + 1) % n]);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        vertices.push_back(face0[i]);
        vertices.push_back(face1[i]);
    }
    Ogre::SubMesh& sub = *mOutlineMesh->getSubMesh(0);
    Ogre::VertexBufferBinding& binding = *sub.vertexData->vertexBufferBinding;
    // The buffers are replaced only when the outline outgrows them.
    if (!binding.isBufferBound(0) || binding.getBuffer(0)->getNumVertices() < vertices.size()) {
        const auto usage = Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY;
        binding.setBinding(0, render::MeshBuffers::vertexBuffer(sizeof(Ogre::Vector3), vertices.size(), usage));
        binding.setBinding(1, render::MeshBuffers::vertexBuffer(sizeof(std::uint32_t), vertices.size(), usage));
        // Indices of 16 bits reach 65536 vertices, which is enough for 10922 corners at six
        // vertices each.
        sub.indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, vertices.size(), usage, true);
        // Index k names vertex k, so the indices stay right for a shorter outline and need writing
        // just when the buffer is replaced.
        std::vector<std::uint32_t> order(vertices.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = static_cast<std::uint32_t>(k);
        render::MeshBuffers::writeIndices(sub.indexData->indexBuffer, order);
    }
    if (!vertices.empty()) {
        binding.getBuffer(0)->writeData(0, vertices.size() * sizeof(Ogre::Vector3), vertices.data());
        render::MeshBuffers::fillColours(binding.getBuffer(1), vertices.size(), kOutlineColour);
    }
    // The buffers may be longer than the present outline; these counts keep leftover vertices from
    // being drawn.
    sub.vertexData->vertexCount = vertices.size();
    sub.indexData->indexCount = vertices.size();
    Ogre::AxisAlignedBox bounds;
    for (const Ogre::Vector3& p : vertices)
        bounds.merge(p);
    // An outline without vertices gets a box of one point at the origin, so the mesh does not
    // receive a null box.
    if (bounds.isNull())
        bounds.merge(Ogre::Vector3::ZERO);
    mOutlineMesh->_setBounds(bounds, false);
    mOutlineMesh->_setBoundingSphereRadius(bounds.getHalfSize().length());
    mOutlineNode->needUpdate();
    mOutlineNode->setVisible(true);
}

void OgreSlantingEditor::createControlPoints()
{
    // Side i runs from corner i to corner i + 1, so one point per corner covers every side.
    // Spheres and nodes are added in pairs and share the side number as their index.
    const std::size_t n = mSlantedControlPoints[0].size();
    const int name = msNextGeneratedNameExt++;
    for (std::size_t i = 0; i < n; ++i) {
        // Entity names are unique in the scene; a press compares the entities, not the names.
        auto* sphere = new render::MeshSphere(mSphereRadius,
                                              "SlantingEditorPoint_" + std::to_string(name) + "_" + std::to_string(i),
                                              Ogre::ColourValue::Blue, kSphereRings, kSphereSegments);
        Ogre::Entity* entity = sphere->getEntity();
        entity->setQueryFlags(render::OgreEngine::OT_SPHERE_HANDLE);
        entity->setRenderQueueGroup(kControlPointQueue);
        if (const Ogre::MaterialPtr& material = entity->getSubEntity(0)->getMaterial()) {
            Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
            // With depth checking off, a control point stays visible even when the board lies in
            // front of it.
            pass->setDepthCheckEnabled(false);
            pass->setDepthWriteEnabled(false);
        }
        Ogre::SceneNode* node = mBoard->getParentSceneNode()->createChildSceneNode();
        node->attachObject(entity);
        mSpheres.push_back(sphere);
        mSphereNodes.push_back(node);
    }
}

void OgreSlantingEditor::placeControlPoints()
{
    const std::vector<Ogre::Vector3>& face0 = mSlantedControlPoints[0];
    const std::vector<Ogre::Vector3>& face1 = mSlantedControlPoints[1];
    const bool slanted = mBoard->isSlanted(false);
    const int slantedEdge = mBoard->slantParameters().side;
    for (std::size_t i = 0; i < mSpheres.size() && i < face0.size(); ++i) {
        // Averaging the midpoints of the two face edges gives the centre of the side face. Edges
        // centred at (300, 0, 0) and (300, 18, 0) put the point at (300, 9, 0).
        mSphereNodes[i]->setPosition((midpoint(face0, i) + midpoint(face1, i)) * 0.5f);
        const int edge = static_cast<int>(i);
        // The captured colour wins, so the slanted side shows its own colour just while another
        // side, or none, is captured.
        if (edge == mCapturedPoint)
            mSpheres[i]->select(true, kCapturedColour);
        else if (slanted && edge == slantedEdge)
            mSpheres[i]->select(true, kSlantedColour);
        else
            mSpheres[i]->select(false, kOutlineColour);
    }
}

void OgreSlantingEditor::updateAnglePlanes()
{
    // With no side captured, -1 % 4 stays -1 and the method returns below. An early return leaves
    // triangles drawn before as they were.
    const int k = mCapturedPoint % 4;
    const int orientation = mBoard->getBoardOrientation();
    const std::vector<Ogre::Vector3>& face = mSlantedControlPoints[mVerticalOffset >= 0.0f ? 0 : 1];
    if (k < 0 || face.size() < 4 || orientation < 0 || orientation > 2)
        return;
    if (!mHorizontalAnglePlane) {
        mHorizontalAnglePlane = new render::MeshTriangle(kHorizontalPlaneColour, "HorizontalAnglePlane", false);
        mVerticalAnglePlane = new render::MeshTriangle(kVerticalPlaneColour, "VerticalAnglePlane", false);
    }
    // b is the middle of the captured side and c that of the opposite one; d is b brought to c's
    // level along the thickness, which separates the horizontal angle from the vertical one.
    const Ogre::Vector3 b = midpoint(face, static_cast<std::size_t>(k));
    const Ogre::Vector3 c = midpoint(face, static_cast<std::size_t>((k + 2) % 4));
    const Ogre::Vector3 u = outwardAxis(orientation, k);
    Ogre::Vector3 d = b;
    d[thicknessAxis(orientation)] = c[thicknessAxis(orientation)];
    // e lies straight across from c at twice the distance, and f and g follow the slanted
    // directions equally far. With u along X, c = (0, 18, 200) and b = (600, 40, 250), d is (600,
    // 18, 250), e is (1200, 18, 200), f is (1200, 18, 300) and g is (1200, 62, 300). Without a
    // horizontal angle f falls on e, and without a vertical one g falls on f.
    const Ogre::Vector3 e = c + 2.0f * u.dotProduct(d - c) * u;
    const Ogre::Vector3 f = alongOver(c, d - c, e - c, (e - c).length());
    const Ogre::Vector3 g = alongOver(c, b - c, d - c, (f - c).length());
    mHorizontalAnglePlane->setPositions(c, e, f);
    mVerticalAnglePlane->setPositions(c, g, f);
    for (render::MeshTriangle* plane : {mHorizontalAnglePlane, mVerticalAnglePlane}) {
        Ogre::SceneNode* node = plane->getSceneNode();
        Ogre::SceneNode* container = mBoard->getParentSceneNode();
        // The triangles' nodes are moved under the board's container once; later calls find the
        // parent right and skip this.
        if (node && node->getParentSceneNode() != container) {
            node->getParentSceneNode()->removeChild(node);
            container->addChild(node);
        }
    }
}

void OgreSlantingEditor::updateScales(Ogre::Viewport* viewport)
{
    Ogre::Camera* camera = viewport ? viewport->getCamera() : mCamera;
    if (!camera || !viewport || viewport->getActualWidth() <= 0)
        return;
    const Ogre::Matrix4 toScreen = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix();
    const Ogre::Matrix4 fromScreen = toScreen.inverse();
    for (Ogre::SceneNode* node : mSphereNodes) {
        const Ogre::Vector3 p = node->_getDerivedPosition();
        Ogre::Vector3 screen = toScreen * p;
        // Screen x runs from -1 to 1, two units over the full width. On a viewport 1000 pixels
        // wide, 10 / 1000 = 0.01 is therefore 5 pixels: the radius of a point 10 pixels across.
        screen.x += mPixelSize / static_cast<float>(viewport->getActualWidth());
        const Ogre::Vector3 q = fromScreen * screen;
        // The shifted point is taken back to the scene at the same depth, and its distance from
        // the centre is the radius wanted there. If that is 6 and the mesh radius is 3, the scale
        // is 2.
        node->setScale(Ogre::Vector3(q.distance(p) / mSphereRadius));
        // Updates the world transform at once, so that the pick following in mousePress() meets
        // the new size and not that of the last frame.
        node->_update(true, false);
    }
}
