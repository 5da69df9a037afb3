// The overlay of the outline editor: the tessellated outline and tangent arms as lines, the
// handles as small quads, and while dragging the drag-start marker, the angle guide and the
// drag line. The buffers are rewritten only when the polygon's point count or the marker size
// changes; the marker and guides are switched by the used counts alone.
#include "OgreContourEditor.h"

#include "Board.h"
#include "Engine/OgreEngine.h"
#include "MeshBuffers.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kGroup = "ContourEditor";
constexpr const char* kLineMaterial = "ContourEditorMaterial";
constexpr const char* kPointsMaterial = "ContourEditorPointsMaterial";
constexpr const char* kLegacyPointsMaterial = "ContourEditorPointsMaterial_Legacy";
// Compared with preferredRenderId() in createOverlay; on a match the handle mesh gets the legacy
// points material, otherwise the ordinary one.
constexpr int kLegacyRenderer = 1;
// Ogre draws its main queue, number 50, before this one, so with the depth check off the overlay
// ends up on top of the board.
constexpr Ogre::uint8 kRenderQueue = 60;
// The handle markers are this many pixels across on screen.
constexpr float kMarkerPixels = 8.0f;
// The angle guide runs this far to both sides of the drag start.
constexpr float kGuideReach = 100000.0f;
// Room after the outline lines: the angle guide and the drag line.
constexpr std::size_t kGuideVertices = 4;

const Ogre::ColourValue kPointColour(0.0f, 0.0f, 1.0f, 1.0f);
const Ogre::ColourValue kTangentColour(1.0f, 0.0f, 0.0f, 1.0f);
const Ogre::ColourValue kSelectedColour(0.6f, 0.6f, 0.0f, 1.0f);
const Ogre::ColourValue kGuideColour(0.0f, 0.0f, 0.0f, 1.0f);

// One entry of vertex buffer 0 of the line mesh. writeLineMesh copies Ogre::Vector3 values
// straight into that buffer, so this layout must stay three packed floats.
struct LineVertex
{
    float x, y, z;
};

// One entry of vertex buffer 0 of the handle mesh. The texture coordinates start at byte 12, the
// offset that createMesh declares, so a changed field order must be changed there too.
struct PointVertex
{
    float x, y, z, u, v;
};

// Makes the mesh name unique, because Ogre refuses a second resource of the same name and several
// editors may exist at once.
int gMeshCounter = 0;

// Lighting and depth off, colour and alpha taken from the vertices.
void ensureMaterial(const char* name, bool twoSided)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // Materials are shared by name between editors. Creating an existing one again would throw, so
    // the first editor sets it up and later ones return here.
    if (materials.resourceExists(name, Ogre::RGN_DEFAULT))
        return;
    Ogre::MaterialPtr material = materials.create(name, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->setDepthCheckEnabled(false);
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    // The handle quads then show from both sides of the outline plane; lines have no facing and
    // need no such setting.
    if (twoSided)
        pass->setCullingMode(Ogre::CULL_NONE);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    // The stage passes on its first source, the vertex colour, for both colour and alpha, so no
    // texture affects the result.
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_CURRENT, Ogre::ColourValue::White);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_CURRENT, 1.0f);
    material->load();
}

// Builds an empty mesh with one sub-mesh and no vertex buffers yet; reserve must run before it is
// drawn. Positions go to buffer 0 and colours to buffer 1, which lets colourQuad recolour a handle
// without touching its geometry.
Ogre::MeshPtr createMesh(Ogre::RenderOperation::OperationType operation, const char* material, bool withUv)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(kGroup))
        groups.createResourceGroup(kGroup);
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("ContourEditor_" + std::to_string(gMeshCounter++), kGroup);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->operationType = operation;
    sub->setMaterialName(material);
    // The sub-mesh takes ownership of this object and deletes it together with itself.
    sub->vertexData = new Ogre::VertexData;
    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    if (withUv)
        declaration->addElement(0, 12, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    declaration->addElement(1, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = 0;
    // Provisional bounds, since a manual mesh has none of its own and Ogre would cull the entity.
    // setBounds replaces them on the first write.
    mesh->_setBounds(Ogre::AxisAlignedBox(-1, -1, -1, 1, 1, 1), false);
    mesh->_setBoundingSphereRadius(2.0f);
    mesh->load();
    return mesh;
}

// Grows the sub-mesh's buffers to hold the counts; the indices run 0, 1, 2 ... unless a quad
// pattern is asked for. Buffers never shrink.
void reserve(Ogre::SubMesh& sub, std::size_t vertexSize, std::size_t vertices, std::size_t indices, bool quads)
{
    Ogre::VertexBufferBinding& binding = *sub.vertexData->vertexBufferBinding;
    // Both vertex buffers are always replaced together, so the size of buffer 0 stands for buffer
    // 1 as well.
    const bool grow = !binding.isBufferBound(0) || binding.getBuffer(0)->getNumVertices() < vertices ||
                      !render::MeshBuffers::indexBufferFits(sub.indexData->indexBuffer, vertices, indices);
    if (!grow)
        return;
    // The old contents are not carried over. A caller that may trigger growth has to write all its
    // vertices and colours again afterwards.
    binding.setBinding(0, render::MeshBuffers::vertexBuffer(vertexSize, vertices, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY));
    binding.setBinding(1, render::MeshBuffers::vertexBuffer(sizeof(std::uint32_t), vertices,
                                                    Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY));
    std::vector<std::uint32_t> order(indices);
    for (std::size_t k = 0; k < indices; ++k) {
        if (!quads) {
            order[k] = static_cast<std::uint32_t>(k);
            continue;
        }
        static const std::uint32_t pattern[] = {0, 1, 2, 2, 1, 3};
        // Each quad has four vertices and six indices, forming two triangles that share the edge
        // between corners 1 and 2. For k = 8 the quad is 8 / 6 = 1 and the pattern entry is 2,
        // giving vertex 6; the whole second quad reads 4, 5, 6, 6, 5, 7.
        order[k] = static_cast<std::uint32_t>(4 * (k / 6) + pattern[k % 6]);
    }
    sub.indexData->indexBuffer =
        render::MeshBuffers::indexBuffer(vertices, indices, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
    render::MeshBuffers::writeIndices(sub.indexData->indexBuffer, order);
}

// Fits the mesh's box to the given points. The margin widens it on all sides, which handles need
// because their points are only the centres of the quads.
void setBounds(Ogre::Mesh& mesh, const std::vector<Ogre::Vector3>& points, float margin)
{
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& p : points)
        box.merge(p);
    // Without points the box would stay null, with no usable corners for the step below, so it
    // collapses to the origin instead.
    if (box.isNull())
        box.merge(Ogre::Vector3::ZERO);
    box.setExtents(box.getMinimum() - Ogre::Vector3(margin), box.getMaximum() + Ogre::Vector3(margin));
    mesh._setBounds(box, false);
    mesh._setBoundingSphereRadius(box.getHalfSize().length());
}

} // namespace

// Needs a living engine, its scene manager and a board. The buffers get their smallest size here,
// and the real contents follow with the first update().
void OgreContourEditor::createOverlay()
{
    ensureMaterial(kLineMaterial, false);
    ensureMaterial(kPointsMaterial, true);
    ensureMaterial(kLegacyPointsMaterial, true);
    render::OgreEngine* engine = render::OgreEngine::instance();
    Ogre::SceneManager* scene = engine->mSceneManager;
    const bool legacy = engine->preferredRenderId() == kLegacyRenderer;
    mLineMesh = createMesh(Ogre::RenderOperation::OT_LINE_LIST, kLineMaterial, false);
    mPointsMesh = createMesh(Ogre::RenderOperation::OT_TRIANGLE_LIST, legacy ? kLegacyPointsMaterial : kPointsMaterial,
                             true);
    // Just the room for the guides, and below it a single quad for the drag-start marker, so both
    // meshes have bound buffers before entities are made from them.
    reserve(*mLineMesh->getSubMesh(0), sizeof(LineVertex), kGuideVertices, kGuideVertices, false);
    reserve(*mPointsMesh->getSubMesh(0), sizeof(PointVertex), 4, 6, true);
    mLineEntity = scene->createEntity(mLineMesh);
    mPointsEntity = scene->createEntity(mPointsMesh);
    mLineEntity->setRenderQueueGroup(kRenderQueue);
    mPointsEntity->setRenderQueueGroup(kRenderQueue);
    // Zero query flags match no query mask, so scene queries such as ray picking pass over the
    // overlay.
    mLineEntity->setQueryFlags(0);
    mPointsEntity->setQueryFlags(0);
    // Both entities hang on one node, so a single rotation or visibility change covers lines and
    // handles alike.
    mNode = scene->getRootSceneNode()->createChildSceneNode();
    mNode->attachObject(mLineEntity);
    mNode->attachObject(mPointsEntity);
    if (mBoard->getBoardOrientation() != render::Board::ThicknessAlongX)
        return;
    // The outline's (u, v) is the scene's (z, x) here.
    for (Ogre::SceneNode* node : {mNode, mBoard->getSceneNode()}) {
        if (!node)
            continue;
        // The scale acts before the rotation. A vertex (3, 0, 5) becomes (-3, 0, 5) and then (5,
        // 0, 3), so u ends up on z and v on x, which is the mapping that toOutline reverses for
        // the cursor.
        node->rotate(Ogre::Vector3::UNIT_Y, Ogre::Degree(90));
        node->scale(-1, 1, 1);
    }
}

// Does nothing once the engine or its scene manager is gone, because the scene manager is what
// destroys the entities and the node.
void OgreContourEditor::destroyOverlay()
{
    render::OgreEngine* engine = render::OgreEngine::instance();
    Ogre::SceneManager* scene = engine ? engine->mSceneManager : nullptr;
    if (!scene)
        return;
    // Entities go first, since they use the meshes and are attached to the node. The meshes are
    // then taken out of the manager, and resetting the pointers drops the references held here.
    scene->destroyEntity(mLineEntity);
    scene->destroyEntity(mPointsEntity);
    scene->destroySceneNode(mNode);
    Ogre::MeshManager::getSingleton().remove(mLineMesh);
    Ogre::MeshManager::getSingleton().remove(mPointsMesh);
    mLineMesh.reset();
    mPointsMesh.reset();
}

// Converts half of the marker's pixel size to scene units through the orthographic window width.
// With 200 units across 800 pixels the result is 0.5 * 8 * 200 / 800 = 1, a quad two units wide.
// Without a camera or a laid-out viewport it falls back to 1.
float OgreContourEditor::handleHalfSize() const
{
    Ogre::Camera* camera = mCamera ? mCamera : (mOwnerView ? mOwnerView->getCamera() : nullptr);
    const Ogre::Viewport* viewport = camera ? camera->getViewport() : nullptr;
    if (!viewport || viewport->getActualWidth() <= 0)
        return 1.0f;
    return 0.5f * kMarkerPixels * camera->getOrthoWindowWidth() / static_cast<float>(viewport->getActualWidth());
}

void OgreContourEditor::update()
{
    // Shown without its edge profiles while it is edited; an unchanged outline keeps its polygon.
    render::OuterContour& outline = mBoard->outline();
    outline.ignoreEdges(true);
    if (outline.dirty)
        outline.tesselate();
    const std::size_t count = outline.getPoints().size();
    // The count alone does not reveal a moved point: dragging a corner of a four-point polygon
    // leaves it at 4. Code that changes the shape therefore sets mTessellatedPointCount to 0 to
    // force the rewrite. The size test catches zooming, and exact comparison works because the
    // same view yields the same float.
    if (count == mTessellatedPointCount && handleHalfSize() == mWrittenHalfSize)
        return;
    mTessellatedPointCount = count;
    // The two writers set the segment count, handle count and quad size that the hint methods
    // below build on, so the hints must come last. They also restore the guides and marker, which
    // the writers leave out of the used counts.
    writeLineMesh();
    writePointsMesh();
    mNode->needUpdate();
    updateHintPoint();
    updateHintAngle();
}

// Turns the polygon and the tangent arms into separate two-vertex segments in the plane y = 0.
// Four polygon points and one tangent arm give 5 segments and 10 vertices, with room reserved for
// 14.
void OgreContourEditor::writeLineMesh()
{
    const render::OuterContour& outline = mBoard->outline();
    const std::vector<Ogre::Vector2>& polygon = outline.getPoints();
    std::vector<Ogre::Vector3> vertices;
    std::vector<std::uint32_t> colours;
    auto line = [&](const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::ColourValue& colour) {
        vertices.emplace_back(a.x, 0.0f, a.y);
        vertices.emplace_back(b.x, 0.0f, b.y);
        colours.insert(colours.end(), 2, render::MeshBuffers::packedColour(colour));
    };
    for (std::size_t n = 0; n < polygon.size(); ++n)
        line(polygon[n], polygon[(n + 1) % polygon.size()], kPointColour);
    for (const std::unique_ptr<render::ContourPoint>& point : outline.controlPoints) {
        if (point->arrivesCurved())
            line(point->location, point->tangent1, kTangentColour);
        if (point->leavesCurved())
            line(point->location, point->tangent2, kTangentColour);
    }
    // updateHintAngle starts writing at twice this number, directly after the outline and arms.
    mSegmentCount = vertices.size() / 2;
    Ogre::SubMesh& sub = *mLineMesh->getSubMesh(0);
    reserve(sub, sizeof(LineVertex), vertices.size() + kGuideVertices, vertices.size() + kGuideVertices, false);
    Ogre::VertexBufferBinding& binding = *sub.vertexData->vertexBufferBinding;
    if (!vertices.empty()) {
        binding.getBuffer(0)->writeData(0, vertices.size() * sizeof(LineVertex), vertices.data());
        binding.getBuffer(1)->writeData(0, colours.size() * sizeof(std::uint32_t), colours.data());
    }
    sub.vertexData->vertexCount = vertices.size();
    // The index buffer simply counts upwards, so indices and vertices share one number. The guides
    // are not included until updateHintAngle raises both counts.
    sub.indexData->indexCount = vertices.size();
    setBounds(*mLineMesh, vertices, 0.0f);
}

// The corner order has to match the index pattern in reserve. Slot 2 begins at vertex 8, which is
// byte 8 * 20 = 160. The slot must lie within the reserved room, as nothing is checked here.
void OgreContourEditor::writeQuad(std::size_t slot, const Ogre::Vector2& at, float half)
{
    const PointVertex corners[] = {{at.x - half, 0.0f, at.y - half, 0.0f, 0.0f},
                                   {at.x - half, 0.0f, at.y + half, 0.0f, 1.0f},
                                   {at.x + half, 0.0f, at.y - half, 1.0f, 0.0f},
                                   {at.x + half, 0.0f, at.y + half, 1.0f, 1.0f}};
    mPointsMesh->getSubMesh(0)->vertexData->vertexBufferBinding->getBuffer(0)->writeData(
        4 * slot * sizeof(PointVertex), sizeof(corners), corners);
}

// Gives all four corners one colour and leaves the positions alone, so select can mark a handle
// without rewriting the mesh. Slot 2 begins at byte 8 * 4 = 32.
void OgreContourEditor::colourQuad(std::size_t slot, const Ogre::ColourValue& colour)
{
    const std::uint32_t packed = render::MeshBuffers::packedColour(colour);
    const std::uint32_t colours[] = {packed, packed, packed, packed};
    mPointsMesh->getSubMesh(0)->vertexData->vertexBufferBinding->getBuffer(1)->writeData(
        4 * slot * sizeof(std::uint32_t), sizeof(colours), colours);
}

// Lists the handles point by point: the location, then the arriving tangent, then the leaving one,
// with tangents present only on curved sides. findAtPoint and handleIndexOf count in the same
// order, so a change here must be made there too.
void OgreContourEditor::writePointsMesh()
{
    mHandlePositions.clear();
    mHandleIsTangent.clear();
    for (const std::unique_ptr<render::ContourPoint>& point : mBoard->outline().controlPoints) {
        mHandlePositions.push_back(point->location);
        mHandleIsTangent.push_back(false);
        if (point->arrivesCurved()) {
            mHandlePositions.push_back(point->tangent1);
            mHandleIsTangent.push_back(true);
        }
        if (point->leavesCurved()) {
            mHandlePositions.push_back(point->tangent2);
            mHandleIsTangent.push_back(true);
        }
    }
    mHandleCount = mHandlePositions.size();
    Ogre::SubMesh& sub = *mPointsMesh->getSubMesh(0);
    // The extra slot after the last handle belongs to the drag-start marker that updateHintPoint
    // writes.
    reserve(sub, sizeof(PointVertex), 4 * (mHandleCount + 1), 6 * (mHandleCount + 1), true);
    // Kept for update() to detect a zoom, and for the marker to be drawn as large as the handles.
    mWrittenHalfSize = handleHalfSize();
    std::vector<Ogre::Vector3> positions;
    for (std::size_t k = 0; k < mHandleCount; ++k) {
        writeQuad(k, mHandlePositions[k], mWrittenHalfSize);
        // The selection colour survives a rewrite because it is taken from the captured index; -1
        // matches no handle.
        const bool selected = static_cast<int>(k) == mCapturedPointIndex;
        colourQuad(k, selected ? kSelectedColour : mHandleIsTangent[k] ? kTangentColour : kPointColour);
        positions.emplace_back(mHandlePositions[k].x, 0.0f, mHandlePositions[k].y);
    }
    // Covers the marker slot even when it is unused. What is drawn depends on the index count,
    // which updateHintPoint sets and which therefore has to run after this method.
    sub.vertexData->vertexCount = 4 * (mHandleCount + 1);
    setBounds(*mPointsMesh, positions, mWrittenHalfSize);
}

// Switching off restores the colour that fits the handle's kind. Indices outside the list are
// ignored, so callers can pass -1 for no handle without testing for it.
void OgreContourEditor::select(int handle, bool on)
{
    if (handle < 0 || static_cast<std::size_t>(handle) >= mHandleCount)
        return;
    const std::size_t k = static_cast<std::size_t>(handle);
    colourQuad(k, on ? kSelectedColour : mHandleIsTangent[k] ? kTangentColour : kPointColour);
}

// Shows or hides the marker through the index count: with 5 handles it is 36 during a drag and 30
// otherwise. Relies on writePointsMesh having reserved slot mHandleCount.
void OgreContourEditor::updateHintPoint()
{
    Ogre::SubMesh& sub = *mPointsMesh->getSubMesh(0);
    if (mDragging) {
        writeQuad(mHandleCount, mDragStart, mWrittenHalfSize);
        colourQuad(mHandleCount, kSelectedColour);
    }
    sub.indexData->indexCount = 6 * (mHandleCount + (mDragging ? 1 : 0));
}

// Appends the guides behind the outline lines, at most four vertices, which is what kGuideVertices
// reserves. With 5 segments the used count is 10 at rest, 12 with the drag line and 14 with the
// angle guide too.
void OgreContourEditor::updateHintAngle()
{
    Ogre::SubMesh& sub = *mLineMesh->getSubMesh(0);
    const std::size_t used = 2 * mSegmentCount;
    std::vector<LineVertex> guides;
    std::vector<std::uint32_t> colours;
    if (mDragging) {
        // The guide follows the nearest angle step and can appear before the drag itself snaps,
        // because its share of the step is larger.
        if (mAngleNearStep) {
            const Ogre::Radian angle = Ogre::Degree(mSnappedAngle);
            const Ogre::Vector2 reach = Ogre::Vector2(Ogre::Math::Cos(angle), Ogre::Math::Sin(angle)) * kGuideReach;
            guides.push_back({mDragStart.x - reach.x, 0.0f, mDragStart.y - reach.y});
            guides.push_back({mDragStart.x + reach.x, 0.0f, mDragStart.y + reach.y});
            colours.insert(colours.end(), 2, render::MeshBuffers::packedColour(kGuideColour));
        }
        guides.push_back({mDragStart.x, 0.0f, mDragStart.y});
        // updateAngle may have replaced this end with the snapped position, so the drag line can
        // differ from the raw cursor.
        guides.push_back({mDragCurrent.x, 0.0f, mDragCurrent.y});
        colours.insert(colours.end(), 2, render::MeshBuffers::packedColour(kSelectedColour));
    }
    Ogre::VertexBufferBinding& binding = *sub.vertexData->vertexBufferBinding;
    if (!guides.empty()) {
        binding.getBuffer(0)->writeData(used * sizeof(LineVertex), guides.size() * sizeof(LineVertex), guides.data());
        binding.getBuffer(1)->writeData(used * sizeof(std::uint32_t), colours.size() * sizeof(std::uint32_t),
                                        colours.data());
    }
    sub.vertexData->vertexCount = used + guides.size();
    sub.indexData->indexCount = used + guides.size();
}

void OgreContourEditor::show(bool visible)
{
    mNode->setVisible(visible, true);
}
