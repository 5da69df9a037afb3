#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreMaterialSerializer.h>
#include <OgreMesh.h>

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class DefaultHardwareBufferManagerBase;
class Entity;
class Material;
class SceneManager;
class SubEntity;
class SubMesh;
} // namespace Ogre

namespace render {

class Object;

// What a scene shows, as the three files the 3D PDF export reads: "out.mesh", one merged mesh
// with every board, assembly, door and drawer as sub-meshes in world space; "out.material", the
// materials they use; and "out.cfg", the camera, the main light and which sub-meshes make up
// which named part under which parent (its nearest container exported). Hardware, hidden
// entities, entities hung in another scene or below no project, and the assemblies' stretch
// planes are left out; the room's walls and floor form one last part.
class SceneExport
{
public:
    using Names = std::map<int, std::string>;

    // names: the display name of a part by render-object id; a part without one is named
    // after its entity. The camera gives the field of view of the picture.
    SceneExport(Ogre::SceneManager& scene, const Ogre::Camera& camera, const Names& names);
    ~SceneExport();
    SceneExport(const SceneExport&) = delete;
    SceneExport& operator=(const SceneExport&) = delete;

    // Writes the three files into folder; when nothing is exportable it removes them there
    // instead. False when nothing was exported or a file could not be written.
    bool writeInto(const QString& folder);
    // True when the views show nothing the export takes.
    bool empty() const;

    static constexpr const char* kMeshName = "System/SuperMesh";
    static constexpr const char* kWallsName = "Walls and floor";

private:
    void collect();
    // Hung in this scene and below its project.
    bool drawnHere(const Ogre::Entity& entity, const Object& object) const;
    void addPart(Ogre::Entity& entity, Object& object);
    void addWalls();
    // Copies one triangle sub-mesh into the merged mesh; false when it is not exported.
    bool addSubMesh(const Ogre::SubMesh& source, Ogre::SubEntity& drawn, const std::string& name,
                    const Ogre::Matrix4& transform, Ogre::AxisAlignedBox& bounds, std::vector<int>& created);
    const std::string& materialName(const Ogre::MaterialPtr& material);
    bool writeMesh(const std::string& path);
    bool writeMaterials(const std::string& path);
    bool writeConfig(const QString& path) const;
    int parentIndex(std::size_t part) const;
    void releaseMesh();

    Ogre::SceneManager& mScene;
    const Ogre::Camera& mCamera;
    const Names& mDisplayNames;
    // System-memory copies of the scene's buffers; outlives the merged mesh.
    std::unique_ptr<Ogre::DefaultHardwareBufferManagerBase> mBuffers;
    Ogre::MeshPtr mMesh;
    Ogre::AxisAlignedBox mTotal;
    Ogre::MaterialSerializer mMaterials;
    std::map<const Ogre::Material*, std::string> mMaterialNames;
    std::map<const Ogre::Entity*, std::vector<int>> mRelations;
    // Parts in processing order; the walls group is the null entry.
    std::vector<const Ogre::Entity*> mEntities;
    std::vector<std::string> mNames;
    std::vector<Object*> mParents;
    std::vector<Object*> mObjects;
    std::vector<Ogre::SubEntity*> mWalls;
    bool mWallsVisible = false;
    bool mProjectMet = false;
};

} // namespace render
