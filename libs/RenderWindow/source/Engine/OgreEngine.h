#pragma once

#include "Engine/EngineLog.h"
#include "Engine/EngineSetup.h"
#include "Engine/LogManager.h"
#include "Engine/Material.h"

#include <OgreColourValue.h>
#include <OgreMesh.h>
#include <OgreRay.h>

#include <QList>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace Ogre {
class DefaultHardwareBufferManager;
class DefaultHardwareBufferManagerBase;
class OverlaySystem;
class Entity;
class Pass;
class RaySceneQuery;
struct RaySceneQueryResultEntry;
class RenderWindow;
class Root;
class SceneManager;
class SceneNode;
namespace RTShader {
class ShaderGenerator;
}
} // namespace Ogre

namespace render {

class Object;
class SelectionManager;
class SGTechniqueResolverListener;
class SharedGLDisplay;
class SharedMeshBuffers;
class SettingsManager;

// The one 3D engine of the process: the root with its render system, the two scene managers,
// the render materials and textures, the shader generator, the registry of render objects and
// the message sink. Everything runs on the GUI thread.
//
// Start: createInstance, a first render window (createRenderWindow), initializeRTSS. Stop:
// destroyInstance, after every view has let go of its render window.
class OgreEngine
{
public:
    // Kind of a render object, also the query flags of its entities: pick masks are unions.
    enum ObjectType {
        OT_PROJECT = 1,
        OT_ASSEMBLY = 2,
        OT_BOARD = 4,
        OT_DOOR = 8,
        OT_DRAWER = 16,
        OT_HARDWARE = 32,
        OT_EDITOR_MESH = 256,
        OT_ARROW_HANDLE = 512,
        OT_SPHERE_HANDLE = 1024
    };

    // Stored on a render object as "kComponentGroupName"; grouped objects are not picked.
    enum ComponentGroups { CG_CABINET = 0, CG_NONE = 1 };

    // A texture's source: a file (empty pixmap) or a pixmap (empty path).
    struct TextureLocation
    {
        std::string filePath;
        QPixmap pixmap;
    };

    // One ray hit: the render object, the query's distance along the ray and the ray's point there.
    struct Intersection
    {
        Object* object = nullptr;
        double distance = 0.0;
        Ogre::Vector3 point = Ogre::Vector3::ZERO;
    };
    static bool intersectionSorter(const Intersection& a, const Intersection& b) { return a.distance < b.distance; }

    // Null when no render system starts or the resources cannot be registered; the reason
    // has gone to the sink. Must not be called while an engine exists.
    static OgreEngine* createInstance(const QString& logFilePath, EngineSetup setup = {});
    static OgreEngine* instance();
    static void destroyInstance();
    // Settings the graphics driver reads once, when the process first opens a display for GL,
    // which Qt does at the first window shown: called before that. A user's own setting stands.
    static void prepareGraphicsDriver();

    bool initialize(const QString& logFilePath);

    // A render window drawn into the widget's native X11 window; null (after a message) when
    // the render system refuses it.
    Ogre::RenderWindow* createRenderWindow(const std::string& name, QWidget* widget);
    void updatePixelRatio(double ratio);
    double pixelRatio() const { return mPixelRatio; }
    Ogre::SceneManager* getPreviewSceneManager(bool = false) const { return mPreviewSceneManager; }
    bool hasRenderSystem() const;
    // The renderer the user prefers (IRendererIdStore); 0 without a store.
    int preferredRenderId() const;

    // True when the plug-in loaded; a failure shows "Error loading plugin".
    bool loadPlugin(const std::string& name);
    bool loadPlugin(const std::string& name, Ogre::Root* root);
    // Registers the locations of "resources.cfg"; throws the engine's exception on a bad file.
    void setupResources();

    // The message sink; the engine owns it. Null silences every message.
    void setLogManager(LogManager* sink);
    void showMessage(const std::string& title, const std::string& text);
    void showWarningMessage(const std::string& title, const std::string& text);
    void showErrorMessage(const std::string& title, const std::string& text);
    // The sink's OK/Cancel warning question; false (Cancel) without a sink.
    bool askWarningQuestion(const std::string& title, const std::string& text);
    void logMessage(const std::string& text);
    void logWarningMessage(const std::string& text);
    void logErrorMessage(const std::string& text);

    // Render materials. A description is created once per name and owned by the engine until
    // removeMaterialsAndTextures or the engine's end, also after a newer one took its name.
    Material* createMaterial(const std::string& name, Material::MaterialType type);
    Material* createMaterial(const std::string& name, Material::MaterialType type,
                             const Ogre::ColourValue& colour, double transparency);
    Material* createMaterial(const std::string& name, Material::MaterialType type,
                             const std::string& textureName, double transparency);
    Material* getMaterial(const std::string& name);
    void updateMaterial(Material* material);
    void createTransparentMaterial(const std::string& name, const Ogre::ColourValue& colour,
                                   bool twoPass, const std::string& textureName);
    bool createTexture(const std::string& name, const std::string& filePath);
    bool createTexture(const std::string& name, const QPixmap& pixmap);
    std::string getTexturePath(const std::string& name) const;
    QPixmap getTexturePixmap(const std::string& name) const;
    void createMaterials();
    // Forgets the project's materials and textures; the four standard descriptions and the
    // system materials stay.
    void removeMaterialsAndTextures();

    // Shader generation for every material; needs a first render window. False (after a
    // message) when the shader generator cannot start.
    bool initializeRTSS();
    void shutdownRTSS();
    QString describeLastRenderedObject() const;

    // Registry of render objects by id (every Object registers itself while it exists); a
    // second object under an id replaces the first. Unregistered objects are ignored.
    void attachObject(Object* object);
    void detachObject(Object* object);
    Object* getObject(int id) const;
    const std::map<int, Object*>& objects() const { return mObjectMap; }
    // The objects whose handles keep their size on screen, so scale with each view's frame: the
    // few with handles shown, not every board.
    void showsScaledHandles(Object* object, bool shows);
    const std::set<Object*>& scaledHandleObjects() const { return mScaledHandleObjects; }
    // Counts the changes to what the objects show: an entity made, shown or hidden, an object
    // hidden or moved in the tree. A walk that set one look on many boards need not run again
    // while the count stands (`LookWalk`).
    void noteLooksChanged() { ++mLooksChanged; }
    std::uint64_t looksChanged() const { return mLooksChanged; }

    // Picking through the one shared ray query (not re-entrant). The exact form tests the
    // triangles of the entities whose boxes the ray crosses, nearest box first, and stops at the
    // first box farther than the best hit; grouped and invisible objects are skipped. Each
    // output is written only on a hit.
    Ogre::Entity* intersectSceneRay(const Ogre::Ray& ray, int queryMask, Ogre::Vector3* hitPoint,
                                    std::string* materialName, unsigned long* index, unsigned short* subMeshIndex);
    Object* intersectSceneRay(const Ogre::Ray& ray, int queryMask);
    // Every visible entity whose box the ray crosses, grouped objects too: in query order, and
    // sorted by distance.
    std::vector<Object*> getAllintersectedObjects(const Ogre::Ray& ray, int queryMask);
    std::vector<Intersection> getAllIntersections(const Ogre::Ray& ray, int queryMask);
    // The entity of the mesh vertex nearest to the ray line in the main scene; point becomes the
    // ray's point closest to it. A negative maxDistance means no limit. Null (point untouched)
    // when nothing qualifies.
    Ogre::Entity* findVertexNearRay(const Ogre::Ray& ray, int typeMask, Ogre::Vector3& point, float maxDistance);
    // World-space positions and vertex numbers (three a triangle) of a mesh placed by the transform.
    void getMeshInformation(const Ogre::SharedPtr<Ogre::Mesh>& mesh, const Ogre::Vector3& position,
                            const Ogre::Quaternion& orientation, const Ogre::Vector3& scale,
                            std::vector<Ogre::Vector3>& vertices, std::vector<unsigned long>& indices) const;
    bool getSubMeshFromIndices(Ogre::SharedPtr<Ogre::Mesh> mesh, unsigned long indexPosition, unsigned long& localIndex,
                               unsigned short& subMeshIndex) const;
    // Distance between the point and the ray's point at its projection (behind the origin too).
    float getDistanceToRay(const Ogre::Ray& ray, const Ogre::Vector3& point, Ogre::Vector3& closestPoint) const;

    void createScene(Ogre::SceneManager* sceneManager);
    void setMainLightColor(const Ogre::ColourValue& colour);
    const Ogre::ColourValue& mainLightColor() const { return mMainLightColour; }
    static void collectAllChildNodes(Ogre::SceneNode* node, QList<Ogre::SceneNode*>& nodes);
    // A scene apart from the two shared ones, set up as they are: the lights, the views'
    // overlays and the generated shaders. Null before the engine's scenes exist. The caller
    // owns it and ends it with destroySceneManager once no view or object uses it.
    Ogre::SceneManager* createSceneManager(const std::string& name);
    void destroySceneManager(Ogre::SceneManager* sceneManager);
    // The buffers boards are drawn from; null without a render system.
    SharedMeshBuffers* sharedMeshBuffers() const;
    // Diagnostic: adds a sub-mesh "Normals" with a line along each vertex normal.
    void showNormals(Ogre::SharedPtr<Ogre::Mesh> mesh);

    Ogre::Root* mRoot = nullptr;
    Ogre::SceneManager* mSceneManager = nullptr;
    Ogre::SceneManager* mPreviewSceneManager = nullptr;
    Ogre::RaySceneQuery* mRaySceneQuery = nullptr;

private:
    explicit OgreEngine(EngineSetup setup);
    ~OgreEngine();

    bool startWithRenderSystem(const std::string& logPath);
    bool chooseRenderSystem(const std::string& logPath);
    bool tryRenderer(const std::string& plugin, const std::string& logPath);
    bool startRoot(const std::string& plugin, const std::string& logPath);
    bool startWithoutRenderSystem(const std::string& logPath);
    void createSceneManagers();
    // The overlay element types of the views' overlays, before any view is made.
    void registerOverlayElementTypes();
    // Has the scene's render queue draw the shared meshes from the shared buffers.
    void drawSharedMeshesIn(Ogre::SceneManager* scene);
    // The shared query run for the ray and mask; null without a query.
    const std::vector<Ogre::RaySceneQueryResultEntry>* runRayQuery(const Ogre::Ray& ray, int queryMask);
    void flattenEntity(const Ogre::Entity& entity, std::vector<Ogre::Vector3>& vertices,
                       std::vector<unsigned long>& indices) const;

    void applyPending();
    // Gives a new description its transparency (when not 0), builds and stores it.
    Material* addMaterial(std::unique_ptr<Material> material, double transparency);
    Material* storeMaterial(std::unique_ptr<Material> material);
    std::string textureReference(const Material& material) const;
    Ogre::MaterialPtr clearedEngineMaterial(const std::string& name);
    void addVertexColourPass(Ogre::Technique* technique, const std::string& textureName);
    void createConstantColourMaterial(const std::string& name, const Ogre::ColourValue& colour);
    void setPassConstantColour(Ogre::Pass* pass, const Ogre::ColourValue& colour);
    bool loadTexture(const std::string& name, const std::string& filePath);
    bool loadTexture(const std::string& name, const QPixmap& pixmap);
    bool queueTexture(const std::string& name, TextureLocation location);
    void showTextureError(const std::string& name);
    void show(LogManager::LogType type, const std::string& title, const std::string& text);

    EngineSetup mSetup;
    std::string mResourcePath;
    std::string mPluginPath;
    std::unique_ptr<SettingsManager> mSettingsManager;
    std::unique_ptr<SelectionManager> mSelectionManager;
    std::unique_ptr<LogManager> mLogManager;
    std::map<int, Object*> mObjectMap;
    std::set<Object*> mScaledHandleObjects;
    std::uint64_t mLooksChanged = 0;
    bool mMaterialsReady = false;
    std::list<Material*> mPendingMaterials;
    std::map<std::string, std::unique_ptr<Material>> mMaterials;
    // Descriptions whose name a newer one took; render objects may still point to them.
    std::vector<std::unique_ptr<Material>> mReplacedMaterials;
    std::map<std::string, TextureLocation> mPendingTextures;
    std::map<std::string, TextureLocation> mTextures;
    // The configured light colour's default, #c8c8c8, until the program gives its own.
    Ogre::ColourValue mMainLightColour{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Ogre::RTShader::ShaderGenerator* mShaderGenerator = nullptr;
    std::unique_ptr<SGTechniqueResolverListener> mTechniqueResolver;
    std::unique_ptr<Ogre::OverlaySystem> mOverlaySystem;
    std::unique_ptr<Ogre::DefaultHardwareBufferManagerBase> mKeptMeshBuffers;
    std::unique_ptr<SharedMeshBuffers> mSharedMeshes;
    double mPixelRatio = 1.0;
    std::unique_ptr<EngineLog> mLogListener;
    // Goes after the root, whose render system draws through its display.
    std::unique_ptr<SharedGLDisplay> mSharedDisplay;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBufferManager;
};

} // namespace render
