/*
 * Merges the visible parts of a scene into one mesh held in system memory and writes it with its
 * materials and a text description. The constructor does all the collecting: collect() passes
 * entities to addPart() and then the walls to addWalls(), and both copy geometry through
 * addSubMesh(). writeInto() then serialises the result, reading the camera and lights afresh. The
 * lists of names, parents and objects share one index per part, which the hierarchy in the text
 * file relies on. Scene, camera and render objects must therefore live until writing is done.
 */
#include "Engine/SceneExport.h"

#include "Assembly.h"
#include "Engine/OgreEngine.h"
#include "Object.h"
#include "Project.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace render {

namespace {

const char* const kMainLight = "MainLight";
const char* const kFiles[] = {"out.mesh", "out.cfg", "out.material"};

// The name the mesh's name table gives the sub-mesh, or an empty text.
std::string findSubmeshName(const Ogre::Mesh& mesh, unsigned short index)
{
    // The table maps names to indices, so a name is found by searching the values; an unnamed
    // sub-mesh gives the empty text.
    for (const auto& entry : mesh.getSubMeshNameMap()) {
        if (entry.second == index)
            return entry.first;
    }
    return {};
}

// Walks the floats of one element of every vertex.
template <typename Visit>
void forEachVertex(Ogre::VertexData& data, const Ogre::VertexElement& element, Visit visit)
{
    const Ogre::HardwareVertexBufferSharedPtr& buffer = data.vertexBufferBinding->getBuffer(element.getSource());
    const std::size_t size = buffer->getVertexSize();
    // The lock allows reading and writing, as the visitors change values in place. The walk starts
    // at vertexStart and steps by whole vertices: with a start of 10 and 32 bytes a vertex, it
    // begins at byte 320.
    auto* base = static_cast<unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_NORMAL)) + data.vertexStart * size;
    for (std::size_t v = 0; v < data.vertexCount; ++v, base += size) {
        float* values = nullptr;
        element.baseVertexPointerToElement(base, &values);
        visit(values, v);
    }
    buffer->unlock();
}

void processPositionElement(Ogre::VertexData& data, const Ogre::VertexElement& element, const Ogre::Matrix4& matrix,
                            Ogre::AxisAlignedBox& bounds)
{
    forEachVertex(data, element, [&](float* p, std::size_t v) {
        const Ogre::Vector3 moved = matrix * Ogre::Vector3(p[0], p[1], p[2]);
        p[0] = moved.x;
        p[1] = moved.y;
        p[2] = moved.z;
        // The first vertex replaces whatever box was passed in and the others widen it, so a
        // caller that gathers several sub-meshes needs a fresh box for each.
        if (v == 0)
            bounds.setExtents(moved, moved);
        else
            bounds.merge(moved);
    });
}

void processDirectionElement(Ogre::VertexData& data, const Ogre::VertexElement& element, const Ogre::Quaternion& turn)
{
    forEachVertex(data, element, [&](float* d, std::size_t) {
        Ogre::Vector3 turned = turn * Ogre::Vector3(d[0], d[1], d[2]);
        // A direction of length zero stays zero.
        if (turned.length() > 0.0f)
            turned.normalise();
        d[0] = turned.x;
        d[1] = turned.y;
        d[2] = turned.z;
    });
}

// Positions into world space with the bounds they span; normals, binormals and tangents
// turned with the matrix's rotation; texture coordinates as they are.
void processVertexData(Ogre::VertexData& data, const Ogre::Matrix4& matrix, Ogre::AxisAlignedBox& bounds)
{
    const Ogre::VertexDeclaration& declaration = *data.vertexDeclaration;
    if (const Ogre::VertexElement* position = declaration.findElementBySemantic(Ogre::VES_POSITION))
        processPositionElement(data, *position, matrix, bounds);
    // Directions take the rotation without the translation. The quaternion is brought to unit
    // length so that it turns without scaling.
    Ogre::Quaternion turn = matrix.extractQuaternion();
    turn.normalise();
    for (Ogre::VertexElementSemantic semantic : {Ogre::VES_NORMAL, Ogre::VES_BINORMAL, Ogre::VES_TANGENT}) {
        if (const Ogre::VertexElement* direction = declaration.findElementBySemantic(semantic))
            processDirectionElement(data, *direction, turn);
    }
}

// The copy keeps no highlight: every vertex colour of the second stream becomes black.
void blackenColours(Ogre::VertexData& data)
{
    // The second stream is treated as one 32-bit colour per vertex with nothing in between. The
    // fill stops at the smaller of the vertex count and the buffer's own size, so it cannot run
    // past the end.
    if (!data.vertexBufferBinding->isBufferBound(1))
        return;
    const Ogre::HardwareVertexBufferSharedPtr& buffer = data.vertexBufferBinding->getBuffer(1);
    const Ogre::uint32 black = Ogre::VertexElement::convertColourValue(
        Ogre::ColourValue::Black, Ogre::VertexElement::getBestColourVertexElementType());
    auto* colours = static_cast<Ogre::uint32*>(buffer->lock(Ogre::HardwareBuffer::HBL_NORMAL));
    std::fill(colours, colours + std::min(data.vertexCount, buffer->getNumVertices()), black);
    buffer->unlock();
}

// Red in the highest byte; colours brighter than white are written as white.
unsigned packed(const Ogre::ColourValue& colour)
{
    // Opaque red gives 0xFF0000FF, which the text file shows as 4278190335.
    return colour.saturateCopy().getAsRGBA();
}

// One line of the text a name becomes: line breaks would start lines of their own.
std::string oneLine(std::string name)
{
    // Each character is replaced on its own, so a "\r\n" pair becomes two spaces.
    std::replace(name.begin(), name.end(), '\r', ' ');
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

QByteArray number(float value)
{
    // Fixed notation with four decimals and a point whatever the locale: 1.5 becomes "1.5000".
    return QByteArray::number(static_cast<double>(value), 'f', 4);
}

} // namespace

SceneExport::SceneExport(Ogre::SceneManager& scene, const Ogre::Camera& camera, const Names& names)
    : mScene(scene)
    , mCamera(camera)
    , mDisplayNames(names)
    , mBuffers(std::make_unique<Ogre::DefaultHardwareBufferManagerBase>())
{
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    // Left over by an export that was cut short.
    if (meshes.resourceExists(kMeshName, Ogre::RGN_DEFAULT))
        meshes.remove(kMeshName, Ogre::RGN_DEFAULT);
    mMesh = meshes.createManual(kMeshName, Ogre::RGN_DEFAULT);
    collect();
}

SceneExport::~SceneExport()
{
    // Runs before the members are destroyed, so the copied buffers are freed while the manager
    // that made them still exists.
    releaseMesh();
}

void SceneExport::releaseMesh()
{
    if (!mMesh)
        return;
    // A mesh made by hand is never loaded, so unloading it frees nothing.
    mMesh->freeEdgeList();
    while (mMesh->getNumSubMeshes() > 0)
        mMesh->destroySubMesh(0);
    // The mesh owns its shared vertices; the pointer is cleared so that nothing frees them a
    // second time.
    delete mMesh->sharedVertexData;
    mMesh->sharedVertexData = nullptr;
    Ogre::MeshManager::getSingleton().remove(mMesh);
    mMesh.reset();
}

void SceneExport::collect()
{
    for (const auto& entry : mScene.getMovableObjects("Entity")) {
        auto* entity = static_cast<Ogre::Entity*>(entry.second);
        Object* object = Object::fromEntity(entity);
        // The null test on object has to come before drawnHere(), which takes it by reference.
        if (!entity->isInScene() || !entity->isVisible() || !object || !drawnHere(*entity, *object))
            continue;
        const int type = object->getType();
        // The project's own entity is not a part. Its walls are remembered and added after the
        // loop, so they come last wherever the project stands among the entities.
        if (type == OgreEngine::OT_PROJECT) {
            const auto* project = static_cast<const Project*>(object);
            mProjectMet = true;
            mWalls = project->getWallsSubEntities();
            mWallsVisible = project->isWallsVisible();
            continue;
        }
        if (type == OgreEngine::OT_ASSEMBLY || type == OgreEngine::OT_BOARD || type == OgreEngine::OT_DOOR
            || type == OgreEngine::OT_DRAWER)
            addPart(*entity, *object);
    }
    addWalls();
}

// Copies the sub-meshes of one entity and enters it as a part. The entity goes into mEntities in
// any case, but gets a relation, name, parent and object just when something was copied;
// writeConfig() skips it otherwise.
void SceneExport::addPart(Ogre::Entity& entity, Object& object)
{
    mEntities.push_back(&entity);
    const Ogre::Mesh& mesh = *entity.getMesh();
    const Ogre::Matrix4& transform = entity.getParentSceneNode()->_getFullTransform();
    Ogre::AxisAlignedBox bounds;
    std::vector<int> created;
    for (unsigned short i = 0; i < mesh.getNumSubMeshes(); ++i)
        addSubMesh(*mesh.getSubMesh(i), *entity.getSubEntity(i), findSubmeshName(mesh, i), transform, bounds, created);
    if (!created.empty()) {
        mRelations[&entity] = created;
        const auto name = mDisplayNames.find(object.getId());
        // Name, parent and object are added together, since parentIndex() uses a position in one
        // list for the others.
        mNames.push_back(name != mDisplayNames.end() ? name->second : entity.getName());
        mParents.push_back(object.getParent());
        mObjects.push_back(&object);
    }
    if (mesh.sharedVertexData && !mMesh->sharedVertexData)
        mMesh->sharedVertexData = mesh.sharedVertexData->clone(true, mBuffers.get());
    mTotal.merge(bounds);
}

void SceneExport::addWalls()
{
    if (!mProjectMet || mWalls.empty())
        return;
    // Hidden walls leave just the first sub-entity: of five, Wall_0 is exported and Wall_1 to
    // Wall_4 are not.
    const std::size_t count = mWallsVisible ? mWalls.size() : 1;
    Ogre::AxisAlignedBox bounds;
    std::vector<int> created;
    for (std::size_t i = 0; i < count; ++i) {
        // The identity matrix takes the walls' coordinates as world coordinates.
        addSubMesh(*mWalls[i]->getSubMesh(), *mWalls[i], "Wall_" + std::to_string(i), Ogre::Matrix4::IDENTITY,
                   bounds, created);
    }
    mEntities.push_back(nullptr);
    if (!created.empty()) {
        mRelations[nullptr] = created;
        // There is no matching entry in mParents or mObjects, so mNames ends up one longer.
        // parentIndex() recognises the walls by that.
        mNames.push_back(kWallsName);
    }
    mTotal.merge(bounds);
}

// Makes a deep copy of the sub-mesh in system memory, moves its vertices into world space and
// widens bounds by them. The index of the copy is appended to created, which later becomes the
// part's relation line.
bool SceneExport::addSubMesh(const Ogre::SubMesh& source, Ogre::SubEntity& drawn, const std::string& name,
                             const Ogre::Matrix4& transform, Ogre::AxisAlignedBox& bounds, std::vector<int>& created)
{
    if (source.operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST || !source.indexData
        || source.indexData->indexCount == 0)
        return false;
    const Ogre::MaterialPtr& material = drawn.getMaterial();
    if (material && material->getName() == Assembly::STRETCH_PLANE_MATERIAL)
        return false;
    Ogre::SubMesh* copy = name.empty() ? mMesh->createSubMesh() : mMesh->createSubMesh(name);
    // The new sub-mesh is the last one: when it makes the count 8, its index is 7.
    created.push_back(static_cast<int>(mMesh->getNumSubMeshes()) - 1);
    copy->useSharedVertices = source.useSharedVertices;
    // A new sub-mesh comes with index data of its own, which would leak if the pointer were just
    // overwritten.
    delete copy->indexData;
    copy->indexData = source.indexData->clone(true, mBuffers.get());
    copy->operationType = source.operationType;
    if (!source.useSharedVertices && source.vertexData) {
        // The clone has its own buffers, so moving and blackening the vertices leaves the drawn
        // scene as it is.
        copy->vertexData = source.vertexData->clone(true, mBuffers.get());
        // A box of its own, because the first position resets the box it is given; using bounds
        // directly would lose the earlier sub-meshes.
        Ogre::AxisAlignedBox own;
        processVertexData(*copy->vertexData, transform, own);
        bounds.merge(own);
        blackenColours(*copy->vertexData);
    }
    if (material)
        copy->setMaterialName(materialName(material), Ogre::RGN_AUTODETECT);
    return true;
}

// Queues a material at its first use and answers later requests from the map, so a material shared
// by many sub-meshes is queued once. The returned reference stays valid, as later insertions do
// not move a map's entries.
const std::string& SceneExport::materialName(const Ogre::MaterialPtr& material)
{
    const auto known = mMaterialNames.find(material.get());
    if (known != mMaterialNames.end())
        return known->second;
    // The first flag keeps what is already queued; the second writes settings that have their
    // default value too.
    mMaterials.queueForExport(material, false, true, material->getName());
    return mMaterialNames.emplace(material.get(), material->getName()).first->second;
}

bool SceneExport::empty() const
{
    return mMesh->getNumSubMeshes() == 0;
}

bool SceneExport::writeInto(const QString& folder)
{
    // With nothing to export, files of an earlier run are removed so that they cannot pass for
    // this scene's.
    if (empty()) {
        for (const char* file : kFiles)
            QFile::remove(folder + "/" + file);
        return false;
    }
    const std::string base = (folder + "/").toUtf8().toStdString();
    const bool mesh = writeMesh(base + kFiles[0]);
    const bool materials = writeMaterials(base + kFiles[2]);
    // writeConfig() stands first in the condition so that it runs even when the mesh or the
    // materials failed.
    return writeConfig(folder + "/" + kFiles[1]) && mesh && materials;
}

bool SceneExport::writeMesh(const std::string& path)
{
    // A mesh built by hand has no bounds until they are set; the flag adds the engine's padding.
    mMesh->_setBounds(mTotal, true);
    try {
        // The serialiser writes an edge list just when one has been built.
        mMesh->buildEdgeList();
        Ogre::MeshSerializer().exportMesh(mMesh.get(), path, Ogre::Serializer::ENDIAN_NATIVE);
    } catch (const Ogre::Exception&) {
        // The engine has logged it; the converter finds no mesh.
        return false;
    }
    return true;
}

bool SceneExport::writeMaterials(const std::string& path)
{
    bool written = true;
    try {
        mMaterials.exportQueued(path, false);
    } catch (const Ogre::Exception&) {
        written = false;
    }
    // Emptied after success and failure alike. The queue is filled while the scene is collected,
    // so it serves one writeInto() per object.
    mMaterials.clearQueue();
    return written;
}

bool SceneExport::drawnHere(const Ogre::Entity& entity, const Object& object) const
{
    // Render objects make their entities and nodes in the main scene; a preview hangs them
    // below its own scene's root.
    const Ogre::SceneNode* node = entity.getParentSceneNode();
    // Climbs to the topmost node. An entity attached to no node leaves null here, which differs
    // from the root and is refused.
    while (node && node->getParentSceneNode())
        node = node->getParentSceneNode();
    if (node != mScene.getRootSceneNode())
        return false;
    // What no project holds is no item of the scene's project, such as a part left over by a
    // preview.
    for (const Object* up = &object; up; up = up->getParent()) {
        if (up->getType() == OgreEngine::OT_PROJECT)
            return true;
    }
    return false;
}

// Gives the position in mNames of the part that contains this one, or -1 at the top level. It
// climbs from the direct parent until it meets an exported object.
int SceneExport::parentIndex(std::size_t part) const
{
    // The walls group has no render object and so no parent.
    if (part >= mObjects.size())
        return -1;
    // The nearest container exported: a board of hardware, which is not, hangs in the hardware's.
    for (const Object* parent = mParents[part]; parent; parent = parent->getParent()) {
        // Counts down to 0 inclusive without the unsigned index wrapping. If an object was entered
        // more than once, its last entry is taken.
        for (std::size_t j = mObjects.size(); j-- > 0;) {
            if (mObjects[j] == parent)
                return static_cast<int>(j);
        }
    }
    return -1;
}

bool SceneExport::writeConfig(const QString& path) const
{
    QByteArray text;
    const auto line = [&text](const char* key, const QByteArray& value) { text += key + value + '\n'; };
    const Ogre::Vector3 target = mTotal.getCenter();
    const Ogre::Vector3 size = mTotal.getSize();
    text += "[Camera]\n";
    line("TargetX=", number(target.x));
    line("TargetY=", number(target.y));
    line("TargetZ=", number(target.z));
    line("CamVectorX=", "0");
    line("CamVectorY=", "0");
    line("CamVectorZ=", "-1");
    // Twice the longest side of the whole: a box of 2 x 3 x 1 gives 6.0000.
    line("Orbit=", number(2.0f * std::max({size.x, size.y, size.z})));
    line("Roll=", "3.1415");
    line("FOV=", number(mCamera.getFOVy().valueRadians()));
    text += "[Lights]\n";
    // The engine throws when asked for an unknown light, hence the question first. Without the
    // light, direction and both colours are written as zeros.
    const Ogre::Light* light = mScene.hasLight(kMainLight) ? mScene.getLight(kMainLight) : nullptr;
    const Ogre::Vector3 direction = light ? light->getDerivedDirection() : Ogre::Vector3::ZERO;
    line("DirX=", number(direction.x));
    line("DirY=", number(direction.y));
    line("DirZ=", number(direction.z));
    line("DirDiffuseRGBA=", QByteArray::number(light ? packed(light->getDiffuseColour()) : 0u));
    line("DirSpecularRGBA=", QByteArray::number(light ? packed(light->getSpecularColour()) : 0u));
    line("AmbientRGBA=", QByteArray::number(packed(mScene.getAmbientLight())));
    text += "[Hierarchy]\n";
    line("MeshCount=", QByteArray::number(static_cast<qulonglong>(mNames.size())));
    // MeshParent refers to this order of names, counted from 0.
    for (std::size_t k = 0; k < mNames.size(); ++k) {
        line("MeshName=", QByteArray::fromStdString(oneLine(mNames[k])));
        line("MeshParent=", QByteArray::number(parentIndex(k)));
    }
    // Entities and names were appended in the same order, and entities without copies are skipped,
    // so the first relation line belongs to the first name, and so on. A part with sub-meshes 3
    // and 4 gives "relation=3 4 ".
    for (const Ogre::Entity* entity : mEntities) {
        const auto relation = mRelations.find(entity);
        if (relation == mRelations.end())
            continue;
        QByteArray indices;
        for (int index : relation->second)
            indices += QByteArray::number(index) + ' ';
        line("relation=", indices);
    }
    // commit() does not see a failed flush of what still waits in the buffer: flush first.
    QSaveFile file(path);
    // The text goes to a temporary file that commit() renames to path; after a failed or short
    // write an existing file stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush())
        return file.commit();
    file.cancelWriting();
    return false;
}

} // namespace render
