// The mesh helpers of render objects: meshes with their entity and node, sub-meshes in the
// one vertex layout, buffers sized for a rebuild, and their release.
#include "Object.h"

#include "Engine/SharedMeshBuffers.h"
#include "MeshBuffers.h"
#include "Vertex.h"

#include <OgreAny.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreRenderQueue.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreUserObjectBindings.h>

#include <algorithm>
#include <cstdint>

namespace render {

// Joins object name, id and suffix with underscores, so a name of "Side" with id 7 and suffix 2
// gives "Side_7_2". createMesh uses the string for both the mesh and its entity, so meshes of one
// object need different suffixes.
std::string Object::meshName(int suffix) const
{
    return getName() + "_" + std::to_string(mId) + "_" + std::to_string(suffix);
}

// Reads back the owner pointer that createMesh stored on the entity. The cast has to name exactly
// Object*, the type of "this" in createMesh, and not a derived class. A null entity or one without
// a stored owner gives null.
Object* Object::fromEntity(const Ogre::Entity* entity)
{
    if (!entity)
        return nullptr;
    const Ogre::Any& owner = entity->getUserObjectBindings().getUserAny();
    return owner.has_value() ? Ogre::any_cast<Object*>(owner) : nullptr;
}

// Appends an empty sub-mesh whose counts stay zero until one of the init methods sizes its
// buffers. The declaration must be complete at this point, because prepareStream takes the vertex
// size of each source from it.
void Object::addSubMesh(Ogre::Mesh& mesh, bool positionOnly, Ogre::RenderOperation::OperationType operation)
{
    Ogre::SubMesh* subMesh = mesh.createSubMesh();
    subMesh->useSharedVertices = false;
    subMesh->operationType = operation;
    // The sub-mesh takes ownership and deletes this data with itself.
    subMesh->vertexData = new Ogre::VertexData;
    subMesh->vertexData->vertexStart = 0;
    subMesh->vertexData->vertexCount = 0;
    // The position-only layout has source 0 alone, 12 bytes per vertex. The render layout also has
    // to serve source 1, which the init methods fill with colours.
    if (positionOnly)
        subMesh->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    else
        MeshBuffers::declareRenderLayout(*subMesh->vertexData->vertexDeclaration);
    subMesh->indexData->indexStart = 0;
    subMesh->indexData->indexCount = 0;
}

void Object::addSubMesh(Ogre::MeshPtr& mesh)
{
    addSubMesh(*mesh, false, Ogre::RenderOperation::OT_TRIANGLE_LIST);
}

// Creates the mesh in a resource group named after the object, then its entity, and attaches that
// to the node. An existing node is reused where it stands and parent is then ignored, so several
// entities can hang on one node.
void Object::createMesh(Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parent,
                        int subMeshCount, int suffix, bool positionOnly,
                        Ogre::RenderOperation::OperationType operation, unsigned int queryFlags)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(getName()))
        groups.createResourceGroup(getName());
    const std::string name = meshName(suffix);
    mesh = Ogre::MeshManager::getSingleton().createManual(name, getName());
    // The sub-meshes go in before createEntity, which builds its sub-entities from those the mesh
    // has at that moment.
    for (int i = 0; i < subMeshCount; ++i)
        addSubMesh(*mesh, positionOnly, operation);
    // There are no vertices yet, so the box is a single point at the origin. These helpers never
    // widen it, and culling goes by it, so the code that fills the buffers has to set the real
    // bounds.
    mesh->_setBounds(Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO), false);

    Ogre::SceneManager* scene = OgreEngine::instance()->mSceneManager;
    entity = scene->createEntity(name, mesh);
    noteLooksChanged();
    entity->getUserObjectBindings().setUserAny(Ogre::Any(this));
    entity->setQueryFlags(queryFlags);
    if (!node) {
        Ogre::SceneNode* under = parent ? parent : scene->getRootSceneNode();
        node = under->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    }
    node->attachObject(entity);
}

// Returns the buffer bound to this source if it holds at least vertexCount vertices, else binds a
// new one. With 100 vertices bound, a request for 60 keeps the buffer and one for 140 replaces it.
// On reuse the usage argument has no effect, and created stays false to tell the caller that the
// old contents are still there.
Ogre::HardwareVertexBufferSharedPtr Object::prepareStream(Ogre::SubMesh& subMesh, unsigned short source,
                                                          size_t vertexCount, Ogre::HardwareBuffer::Usage usage,
                                                          bool* created)
{
    Ogre::VertexData& data = *subMesh.vertexData;
    Ogre::VertexBufferBinding& binding = *data.vertexBufferBinding;
    if (created)
        *created = false;
    // The bound test has to come first, as getBuffer may not be asked for an unbound source.
    if (binding.isBufferBound(source) && binding.getBuffer(source)->getNumVertices() >= vertexCount)
        return binding.getBuffer(source);
    Ogre::HardwareVertexBufferSharedPtr buffer = MeshBuffers::vertexBuffer(
        bufferManagerFor(subMesh), data.vertexDeclaration->getVertexSize(source), vertexCount, usage);
    binding.setBinding(source, buffer);
    if (created)
        *created = true;
    return buffer;
}

Ogre::HardwareIndexBufferSharedPtr Object::prepareIndices(Ogre::SubMesh& subMesh, size_t vertexCount,
                                                          size_t indexCount)
{
    Ogre::IndexData& data = *subMesh.indexData;
    if (!MeshBuffers::indexBufferFits(data.indexBuffer, vertexCount, indexCount))
        data.indexBuffer = MeshBuffers::indexBuffer(bufferManagerFor(subMesh), vertexCount, indexCount,
                                                    Ogre::HardwareBuffer::HBU_DYNAMIC);
    data.indexStart = 0;
    // The count is what was asked for, not the buffer's capacity, so indices left over from a
    // larger build are not drawn.
    data.indexCount = indexCount;
    return data.indexBuffer;
}

// Null when there is no engine or the object isn't drawn from shared buffers, so callers test the
// result.
SharedMeshBuffers* Object::sharedBuffers() const
{
    OgreEngine* engine = OgreEngine::instance();
    return engine && drawnFromSharedBuffers() ? engine->sharedMeshBuffers() : nullptr;
}

// Picks the manager that allocates a new buffer. prepareStream and prepareIndices ask only after
// the old buffer proved too small, so the shared side hears of a replaced buffer here, but not of
// new contents in a kept one. Position-only sub-meshes get the ordinary hardware manager.
Ogre::HardwareBufferManagerBase& Object::bufferManagerFor(const Ogre::SubMesh& subMesh) const
{
    SharedMeshBuffers* shared = sharedBuffers();
    if (shared && MeshBuffers::hasRenderLayout(*subMesh.vertexData->vertexDeclaration)) {
        shared->changed(*subMesh.parent);
        return shared->keptBuffers();
    }
    return Ogre::HardwareBufferManager::getSingleton();
}

// Hands both streams to the caller, who writes the colours. Once the mesh exists, node, entity,
// parent, subMeshCount and suffix are not used; only the sub-mesh at index is resized.
void Object::initMesh(unsigned short index, size_t vertexCount, size_t indexCount,
                      Ogre::HardwareVertexBufferSharedPtr& vertices, Ogre::HardwareVertexBufferSharedPtr& colours,
                      Ogre::HardwareIndexBufferSharedPtr& indices, Ogre::SceneNode*& node, Ogre::Entity*& entity,
                      Ogre::MeshPtr& mesh, Ogre::SceneNode* parent, int subMeshCount, int suffix)
{
    if (!mesh)
        createMesh(node, entity, mesh, parent, subMeshCount, suffix, false, Ogre::RenderOperation::OT_TRIANGLE_LIST,
                   static_cast<unsigned int>(getType()));
    initSubMesh(index, vertexCount, indexCount, mesh, vertices, colours, indices,
                Ogre::RenderOperation::OT_TRIANGLE_LIST);
}

// Keeps the colour stream to itself: the caller gets positions and indices only, and the colours
// are plain white. A position-only mesh has no colour stream at all.
void Object::initMesh(unsigned short index, size_t vertexCount, size_t indexCount,
                      Ogre::HardwareVertexBufferSharedPtr& vertices, Ogre::HardwareIndexBufferSharedPtr& indices,
                      Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parent,
                      int subMeshCount, int suffix, bool positionOnly, Ogre::RenderOperation::OperationType operation)
{
    if (!mesh) {
        // Lines stay outside the object-type masks of picking.
        const unsigned int flags = operation == Ogre::RenderOperation::OT_TRIANGLE_LIST
                                       ? static_cast<unsigned int>(getType())
                                       : static_cast<unsigned int>(OgreEngine::OT_EDITOR_MESH);
        createMesh(node, entity, mesh, parent, subMeshCount, suffix, positionOnly, operation, flags);
    }
    // Sub-meshes are numbered without gaps, so index 3 on a mesh with one sub-mesh adds numbers 1,
    // 2 and 3.
    while (mesh->getNumSubMeshes() <= index)
        addSubMesh(*mesh, positionOnly, operation);
    Ogre::SubMesh& subMesh = *mesh->getSubMesh(index);
    vertices = prepareStream(subMesh, 0, vertexCount, Ogre::HardwareBuffer::HBU_DYNAMIC);
    if (!positionOnly) {
        bool created = false;
        Ogre::HardwareVertexBufferSharedPtr colours =
            prepareStream(subMesh, 1, vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, &created);
        // A new buffer has undefined contents, while a reused one was filled when it was made.
        if (created)
            MeshBuffers::fillColours(colours, vertexCount, Ogre::ColourValue::White);
    }
    subMesh.vertexData->vertexCount = vertexCount;
    indices = prepareIndices(subMesh, vertexCount, indexCount);
}

// An existing mesh is only emptied: its sub-meshes draw nothing, but keep their buffers for the
// next build to reuse. Otherwise a mesh with one empty sub-mesh is created.
void Object::initMesh(Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parent,
                      int suffix, Ogre::RenderOperation::OperationType operation)
{
    if (mesh) {
        for (Ogre::SubMesh* subMesh : mesh->getSubMeshes()) {
            subMesh->vertexData->vertexCount = 0;
            subMesh->indexData->indexCount = 0;
        }
        return;
    }
    createMesh(node, entity, mesh, parent, 1, suffix, false, operation, static_cast<unsigned int>(getType()));
}

// Needs an existing mesh, as it makes neither mesh nor entity. Both vertex streams must hold
// vertexCount vertices, since one count covers them.
void Object::initSubMesh(unsigned short index, size_t vertexCount, size_t indexCount, Ogre::MeshPtr& mesh,
                         Ogre::HardwareVertexBufferSharedPtr& vertices, Ogre::HardwareVertexBufferSharedPtr& colours,
                         Ogre::HardwareIndexBufferSharedPtr& indices, Ogre::RenderOperation::OperationType operation)
{
    while (mesh->getNumSubMeshes() <= index)
        addSubMesh(*mesh, false, operation);
    Ogre::SubMesh& subMesh = *mesh->getSubMesh(index);
    vertices = prepareStream(subMesh, 0, vertexCount, Ogre::HardwareBuffer::HBU_DYNAMIC);
    colours = prepareStream(subMesh, 1, vertexCount, Ogre::HardwareBuffer::HBU_DYNAMIC);
    subMesh.vertexData->vertexCount = vertexCount;
    indices = prepareIndices(subMesh, vertexCount, indexCount);
}

namespace {

// Nesting deeper than this shares the last level's priority.
constexpr int kNestingLevels = 16;
// The 16 levels take two priorities each, offsets 0 to 31 from the default, so offset 32 is the
// first one behind all boxes.
constexpr Ogre::ushort kAfterFaces = Ogre::Renderable::DEFAULT_PRIORITY + 2 * kNestingLevels;

// Keeps the priority bands apart: a nesting of -1 counts as 0, one of 20 as 15.
int level(int nesting)
{
    return std::clamp(nesting, 0, kNestingLevels - 1);
}

} // namespace

// A selected box comes right after the unselected ones of its level and before the next level:
// nesting 3 gives offset 6, or 7 when selected, and nesting 4 starts at 8.
Ogre::ushort Object::boxPriority(int nesting, bool selected)
{
    return static_cast<Ogre::ushort>(Ogre::Renderable::DEFAULT_PRIORITY + 2 * level(nesting) + (selected ? 1 : 0));
}

// Planes take offsets 33 to 48, behind the boxes and behind the lines at kAfterFaces.
Ogre::ushort Object::planePriority(int nesting)
{
    return static_cast<Ogre::ushort>(kAfterFaces + 1 + level(nesting));
}

void Object::queueAfterFaces(Ogre::Entity* lines, bool after)
{
    // A face takes the pixels of its left and bottom edges, which lines in its plane drawn
    // before it lose; within one priority the engine orders passes by hashes that are often
    // still empty, and then by where the passes happen to lie in memory.
    if (lines)
        lines->setRenderQueueGroupAndPriority(Ogre::RENDER_QUEUE_MAIN,
                                              after ? kAfterFaces : Ogre::Renderable::DEFAULT_PRIORITY);
}

// Releases node, entities and meshes, with entities and meshes paired by index. Only node is
// reset; the vectors keep their entries, so the caller must not use those pointers afterwards.
void Object::cleanUpMesh(Ogre::SceneNode*& node, std::vector<Ogre::Entity*>& entities,
                         std::vector<Ogre::MeshPtr>& meshes)
{
    OgreEngine* engine = OgreEngine::instance();
    // Without an engine nothing was ever placed in a scene: a board the model uses as a
    // geometry kernel has no node, entity or mesh.
    if (!engine) {
        node = nullptr;
        return;
    }
    Ogre::SceneManager* main = engine->mSceneManager;
    Ogre::SceneManager* preview = engine->mPreviewSceneManager;
    if (node) {
        // The node can belong to the main or the preview scene, and only the manager that created
        // it may destroy it. Entities and children are detached first, so that they outlive the
        // node and the loop below can still read the entities.
        Ogre::SceneManager* owner = node->getCreator();
        node->detachAllObjects();
        node->removeAllChildren();
        owner->destroySceneNode(node);
    }
    for (size_t i = 0; i < entities.size(); ++i) {
        Ogre::Entity* entity = entities[i];
        if (!entity)
            continue;
        Ogre::SceneManager* scene = main->hasEntity(entity->getName()) ? main : preview;
        scene->destroyEntity(entity);
        if (i < meshes.size() && meshes[i]) {
            // The shared buffers are told while the mesh is still alive, before the mesh manager
            // drops it.
            if (SharedMeshBuffers* shared = engine->sharedMeshBuffers())
                shared->forget(*meshes[i]);
            Ogre::MeshManager::getSingleton().remove(meshes[i]);
        }
    }
    node = nullptr;
}

} // namespace render
