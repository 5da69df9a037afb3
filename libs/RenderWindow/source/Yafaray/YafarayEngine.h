#pragma once

#include "Engine/Material.h"

#include <OgreMaterial.h>
#include <OgreSharedPtr.h>
#include <OgreVector.h>

#include <QImage>
#include <QPixmap>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class IndexData;
class Entity;
class SceneManager;
} // namespace Ogre

template <typename T>
class QFutureWatcher;

namespace raytracer {
class ImageBuffer;
class Interface;
class Material;
} // namespace raytracer

namespace render {

class YafarayViewWidget;

// Exports the 3D engine's scene into the ray tracer: camera, lights, background, integrators,
// materials with their textures, and the triangle meshes. One render is, in this order:
// cleanAll, setCamera (needs the new scale), loadGeometry (needs the camera), loadIntegrator,
// then the interface's render. GUI thread only.
class YafarayEngine
{
public:
    using InterfaceFactory = std::function<std::unique_ptr<raytracer::Interface>()>;

    // Without a factory the engine makes a plain ray tracer interface.
    explicit YafarayEngine(InterfaceFactory factory = {});
    ~YafarayEngine();
    YafarayEngine(const YafarayEngine&) = delete;
    YafarayEngine& operator=(const YafarayEngine&) = delete;

    bool initialize();
    // Clears the ray tracer's scene and the caches; the scale makes the visible scene's largest
    // extent the "ambient-occlusion-intensity" setting in ray tracer units (1 for an empty scene).
    void cleanAll();
    // The camera of a view whose viewport is set.
    void setCamera(const Ogre::Camera* camera);
    int calcLightSamples(float quality) const;
    void addSunLight(int samples);
    // Needs setCamera first: the light sits behind the camera.
    void addAreaLight(int samples);
    // scope, when given, limits the export to the entities of that scene (a library preview's).
    void loadGeometry(float quality, bool simpleLighting, Ogre::SceneManager* scope);
    void addEntity(Ogre::Entity* entity);
    // The photo render's parameters.
    void loadIntegrator(float quality, bool simpleLighting);
    // The synchronous preview render's parameters.
    void loadIntegrator();
    int getSystemCPUCount() const;

    // Starts the photo render of the exported scene (after cleanAll and setCamera) on Qt's
    // global thread pool, at the settings' quality and image size. The watcher reports progress,
    // the image and the finish on the GUI thread; cancelling its future aborts the ray tracer.
    // The watcher deletes itself once it has reported the finish; the engine must outlive the task.
    QFutureWatcher<QImage>* renderToPixmap(bool simpleLighting);
    // Renders the exported scene (after cleanAll and setCamera) into out on this thread, with
    // full lighting; scope as for loadGeometry.
    void renderToPixmap(QPixmap& out, int width, int height, Ogre::SceneManager* scope);

    // Export the scene (after cleanAll and setCamera) at the settings' image size, with the
    // photo render's parameters or, without quality, the preview's; then render it in the
    // stand-alone render window, run modally, or prepare the render in an embedded view.
    void render(float quality, bool simpleLighting, bool renderNow);
    void render(bool renderNow);
    void render(float quality, bool simpleLighting, YafarayViewWidget* view, bool renderNow);
    void render(YafarayViewWidget* view, bool renderNow);

    // The ray tracer material of an Ogre material, made once per name and scene; the scene's
    // default material for a null one.
    raytracer::Material* getMaterial(Ogre::SharedPtr<Ogre::Material>& material);
    // Creates the texture once per scene; nothing when it is neither a file of the default
    // resource group nor backed by an image.
    void createTexture(const std::string& name, const QPixmap& image);
    // The image as float colours, row by row from the top-left; null for a null image.
    static std::unique_ptr<raytracer::ImageBuffer> getColorBuffer(const QPixmap& image);

    raytracer::Interface* getInterface() const { return mInterface.get(); }
    float getSceneScale() const { return mSceneScale; }

    Ogre::Vector3 mCameraUpVec = Ogre::Vector3::ZERO;
    Ogre::Vector3 mCameraDirVec = Ogre::Vector3::ZERO;

private:
    void runRenderWindow(bool renderNow);
    void computeSceneScale();
    void addBackground();
    void addIntegrators(float aoDistance, int aoSamples, float aoColour, bool caustics);
    void addDefaultMaterial();
    void exportEntities(Ogre::SceneManager* scope);
    std::vector<Ogre::Entity*> sceneEntities(Ogre::SceneManager* scope) const;
    void setAntialiasing(int passes, int minSamples, int incSamples);
    void setCommonRenderParams(int threads, float gamma);
    void setMaterialParams(const Material& description);
    void setLayerParams(const Material& description, const std::string& imageName, const std::string& bumpName);
    struct Placement
    {
        Ogre::Quaternion orientation;
        Ogre::Vector3 position;
        Ogre::Vector3 scale;
    };
    void exportSubMesh(Ogre::Entity* entity, unsigned index, const Placement& placement);
    Ogre::Vector3 exported(const Placement& placement, const float* v) const;
    void addTriangles(const Ogre::IndexData& indices, size_t triangles, raytracer::Material* material);
    unsigned exportedSubEntityCount(Ogre::Entity* entity) const;

    InterfaceFactory mFactory;
    std::unique_ptr<raytracer::Interface> mInterface;
    float mSceneScale = 1.0f;
    float mMirrorOffset = 0.0f;
    bool mReflected = false;
    Ogre::Vector3 mCameraPosition = Ogre::Vector3::ZERO;
    raytracer::Material* mDefaultMaterial = nullptr;
    std::map<std::string, raytracer::Material*> mMaterialCache;
    std::map<std::string, std::string> mCreatedTextures;
};

} // namespace render
