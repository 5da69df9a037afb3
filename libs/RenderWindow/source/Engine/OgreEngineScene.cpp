// The registry of render objects and the lights of the engine's scenes.
#include "Engine/OgreEngine.h"

#include "Object.h"

#include <OgreHardwareBufferManager.h>
#include <OgreLight.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

namespace render {

namespace {

// Light names serve as look-up keys: addLight() uses them to detect an existing light and
// setMainLightColor() to find the main one again.
constexpr const char* kMainLight = "MainLight";
constexpr const char* kCounterLight = "ConterLight";
constexpr const char* kNormalsSubMesh = "Normals";

// Does nothing if the scene already has a light of that name, so createScene() can run again on
// the same manager without a duplicate-name error; the existing light keeps its colours.
void addLight(Ogre::SceneManager* sceneManager, const char* name, const Ogre::Vector3& direction,
              const Ogre::ColourValue& diffuse, const Ogre::ColourValue& specular)
{
    if (sceneManager->hasLight(name))
        return;
    Ogre::Light* light = sceneManager->createLight(name);
    light->setType(Ogre::Light::LT_DIRECTIONAL);
    light->setDiffuseColour(diffuse);
    light->setSpecularColour(specular);
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode();
    node->attachObject(light);
    // The light takes its direction from the node it is attached to, so the node is turned, in
    // world space.
    node->setDirection(direction.normalisedCopy(), Ogre::Node::TS_WORLD);
}

struct NormalLine
{
    Ogre::Vector3 from;
    Ogre::Vector3 to;
};

// Appends one line per vertex, from the vertex to the tip of its normal. Data lacking either
// positions or normals adds nothing.
void collectNormals(const Ogre::VertexData* data, std::vector<NormalLine>& lines)
{
    const Ogre::VertexElement* position = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::VertexElement* normal = data->vertexDeclaration->findElementBySemantic(Ogre::VES_NORMAL);
    if (!position || !normal)
        return;
    std::vector<Ogre::Vector3> positions(data->vertexCount);
    std::vector<Ogre::Vector3> normals(data->vertexCount);
    // Positions and normals may share a buffer or sit in separate ones. Each read locks and
    // unlocks its own source before the next begins, so a shared buffer is never locked twice at
    // once.
    const auto read = [&](const Ogre::VertexElement* element, std::vector<Ogre::Vector3>& out) {
        Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
        const auto* base = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        for (size_t i = 0; i < data->vertexCount; ++i) {
            const unsigned char* vertex = base + (data->vertexStart + i) * buffer->getVertexSize();
            float* value = nullptr;
            element->baseVertexPointerToElement(const_cast<unsigned char*>(vertex), &value);
            out[i] = Ogre::Vector3(value[0], value[1], value[2]);
        }
        buffer->unlock();
    };
    read(position, positions);
    read(normal, normals);
    // A vertex at (1,2,3) with normal (0,1,0) gives a line to (1,3,3), so a unit normal is drawn
    // one mesh unit long.
    for (size_t i = 0; i < data->vertexCount; ++i)
        lines.push_back({positions[i], positions[i] + normals[i]});
}

// Looks the sub-mesh up by name first, so showing normals again refills the same one instead of
// adding another.
Ogre::SubMesh* normalsSubMesh(Ogre::Mesh& mesh)
{
    const auto& names = mesh.getSubMeshNameMap();
    const auto found = names.find(kNormalsSubMesh);
    if (found != names.end())
        return mesh.getSubMesh(found->second);
    return mesh.createSubMesh(kNormalsSubMesh);
}

// Rebuilds the sub-mesh as a line list with vertices of its own, replacing what an earlier call
// left in it.
void fillLines(Ogre::SubMesh* subMesh, const std::vector<NormalLine>& lines)
{
    // The sub-mesh owns its private vertex data, so the old block is freed before the pointer is
    // overwritten. Shared vertices belong to the mesh and must not be deleted here.
    if (!subMesh->useSharedVertices)
        delete subMesh->vertexData;
    subMesh->useSharedVertices = false;
    subMesh->operationType = Ogre::RenderOperation::OT_LINE_LIST;
    subMesh->setMaterialName("BaseWhiteNoLighting");
    auto* data = new Ogre::VertexData;
    subMesh->vertexData = data;
    // Two vertices per line: 3 lines make 6 vertices, 18 floats and the indices 0 to 5.
    data->vertexCount = lines.size() * 2;
    data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::HardwareVertexBufferSharedPtr vertices = buffers.createVertexBuffer(
        sizeof(float) * 3, data->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    data->vertexBufferBinding->setBinding(0, vertices);
    std::vector<float> points;
    for (const NormalLine& line : lines) {
        points.insert(points.end(), {line.from.x, line.from.y, line.from.z, line.to.x, line.to.y, line.to.z});
    }
    vertices->writeData(0, points.size() * sizeof(float), points.data(), true);

    std::vector<Ogre::uint32> indices(data->vertexCount);
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<Ogre::uint32>(i);
    subMesh->indexData->indexCount = indices.size();
    subMesh->indexData->indexStart = 0;
    // 32-bit indices, because two vertices per normal can pass the 16-bit limit on a large mesh.
    subMesh->indexData->indexBuffer = buffers.createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    subMesh->indexData->indexBuffer->writeData(0, indices.size() * sizeof(Ogre::uint32), indices.data(), true);
}

} // namespace

// Stores the pointer under the object's current id; an object already registered with that id is
// replaced.
void OgreEngine::attachObject(Object* object)
{
    mObjectMap[object->getId()] = object;
}

// The id entry is removed only if it still points to this object, because another may have been
// attached under the same id since. Dropping the object from the handle set as well leaves no
// pointer to it in either container.
void OgreEngine::detachObject(Object* object)
{
    mScaledHandleObjects.erase(object);
    const auto found = mObjectMap.find(object->getId());
    if (found != mObjectMap.end() && found->second == object)
        mObjectMap.erase(found);
}

void OgreEngine::showsScaledHandles(Object* object, bool shows)
{
    if (shows)
        mScaledHandleObjects.insert(object);
    else
        mScaledHandleObjects.erase(object);
}

Object* OgreEngine::getObject(int id) const
{
    const auto found = mObjectMap.find(id);
    return found == mObjectMap.end() ? nullptr : found->second;
}

// Sets a dim ambient light, a main light and a weaker one from roughly the opposite side, which
// has a black specular colour and so adds no second highlight. The main light starts with the
// stored colour, so a colour set beforehand takes effect.
void OgreEngine::createScene(Ogre::SceneManager* sceneManager)
{
    sceneManager->setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1));
    addLight(sceneManager, kMainLight, Ogre::Vector3(0.65f, -0.75f, -0.5f), mMainLightColour, Ogre::ColourValue::White);
    addLight(sceneManager, kCounterLight, Ogre::Vector3(-0.5f, 0.5f, 0.5f), Ogre::ColourValue(0.5f, 0.5f, 0.5f), Ogre::ColourValue::Black);
}

// The colour is stored even when there is no scene or light yet; createScene() picks it up later.
void OgreEngine::setMainLightColor(const Ogre::ColourValue& colour)
{
    mMainLightColour = colour;
    if (mSceneManager && mSceneManager->hasLight(kMainLight))
        mSceneManager->getLight(kMainLight)->setDiffuseColour(colour);
}

// Appends the node itself, then its descendants depth first, so a parent always precedes its
// children. The list is not cleared first.
void OgreEngine::collectAllChildNodes(Ogre::SceneNode* node, QList<Ogre::SceneNode*>& nodes)
{
    nodes.append(node);
    for (Ogre::Node* child : node->getChildren())
        collectAllChildNodes(static_cast<Ogre::SceneNode*>(child), nodes);
}

void OgreEngine::destroySceneManager(Ogre::SceneManager* sceneManager)
{
    if (!sceneManager)
        return;
    // The shader generator must let go of the manager while it still exists; otherwise it would
    // keep a pointer to a destroyed one.
    if (mShaderGenerator)
        mShaderGenerator->removeSceneManager(sceneManager);
    mRoot->destroySceneManager(sceneManager);
}

// Gathers normals from the shared vertices once, then from each sub-mesh with its own vertices,
// and puts them all in the single line sub-mesh. That target is skipped as a source, since its
// contents are about to be replaced.
void OgreEngine::showNormals(Ogre::SharedPtr<Ogre::Mesh> mesh)
{
    if (!mesh)
        return;
    Ogre::SubMesh* target = normalsSubMesh(*mesh);
    std::vector<NormalLine> lines;
    if (mesh->sharedVertexData)
        collectNormals(mesh->sharedVertexData, lines);
    for (Ogre::SubMesh* subMesh : mesh->getSubMeshes()) {
        if (subMesh != target && !subMesh->useSharedVertices && subMesh->vertexData)
            collectNormals(subMesh->vertexData, lines);
    }
    fillLines(target, lines);
}

} // namespace render
