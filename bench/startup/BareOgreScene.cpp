// The yardstick of the first open: a bare Ogre program of the opened project's scene. GL3+ with
// the run-time shader system, set up as the program sets them up, draws the project's 1,000 boxes
// (700 x 500 x 18 mm, all at the origin) with one plain lit material under the program's two
// lights in a window of the given size, and prints the seconds from its start to the end of its
// first frame and those of that frame alone. The graphics driver's shader cache is the one of the
// environment (XDG_CACHE_HOME): cold when it names an empty folder.
//
// bare_ogre_scene <width> <height>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kBoards = 1000;
constexpr float kCubeSide = 100.0f; // Ogre's prefab cube

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The shader generator's technique for a material the first time the viewport's scheme asks.
class SchemeResolver : public Ogre::MaterialManager::Listener
{
public:
    explicit SchemeResolver(Ogre::RTShader::ShaderGenerator& generator)
        : mGenerator(generator)
    {
    }

    Ogre::Technique* handleSchemeNotFound(unsigned short, const Ogre::String& scheme, Ogre::Material* material,
                                          unsigned short, const Ogre::Renderable*) override
    {
        if (!mGenerator.hasRenderState(scheme)
            || !mGenerator.createShaderBasedTechnique(*material, Ogre::MaterialManager::DEFAULT_SCHEME_NAME, scheme))
            return nullptr;
        mGenerator.validateMaterial(scheme, material->getName(), material->getGroup());
        for (Ogre::Technique* technique : material->getTechniques()) {
            if (technique->getSchemeName() == scheme)
                return technique;
        }
        return nullptr;
    }

private:
    Ogre::RTShader::ShaderGenerator& mGenerator;
};

void addLight(Ogre::SceneManager& scene, const Ogre::Vector3& direction, const Ogre::ColourValue& diffuse,
              const Ogre::ColourValue& specular)
{
    Ogre::Light* light = scene.createLight();
    light->setType(Ogre::Light::LT_DIRECTIONAL);
    light->setDiffuseColour(diffuse);
    light->setSpecularColour(specular);
    Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode();
    node->attachObject(light);
    node->setDirection(direction.normalisedCopy(), Ogre::Node::TS_WORLD);
}

void addBoards(Ogre::SceneManager& scene)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("BareBoard", Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    const Ogre::ColourValue grey(0.85f, 0.85f, 0.85f);
    pass->setAmbient(grey);
    pass->setDiffuse(grey);
    for (int i = 0; i < kBoards; ++i) {
        Ogre::Entity* box = scene.createEntity(Ogre::SceneManager::PT_CUBE);
        box->setMaterial(material);
        Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode();
        node->attachObject(box);
        node->setScale(Ogre::Vector3(700.0f, 500.0f, 18.0f) / kCubeSide);
    }
}

void look(Ogre::SceneManager& scene, Ogre::RenderWindow& window)
{
    Ogre::Camera* camera = scene.createCamera("Camera");
    Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode();
    node->attachObject(camera);
    node->setPosition(1200.0f, -1600.0f, 1000.0f);
    node->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    camera->setNearClipDistance(10.0f);
    camera->setFarClipDistance(20000.0f);
    camera->setAutoAspectRatio(true);
    Ogre::Viewport* viewport = window.addViewport(camera);
    viewport->setBackgroundColour(Ogre::ColourValue(230 / 255.0f, 230 / 255.0f, 250 / 255.0f));
    viewport->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
}
} // namespace

int main(int argc, char** argv)
{
    const Clock::time_point start = Clock::now();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <width> <height>\n", argv[0]);
        return 2;
    }
    const unsigned width = static_cast<unsigned>(std::atoi(argv[1]));
    const unsigned height = static_cast<unsigned>(std::atoi(argv[2]));

    Ogre::LogManager logs;
    logs.createLog("bare", true, false, true);
    Ogre::Root root("", "", "");
    root.loadPlugin(PV_OGRE_PLUGIN_DIR "/RenderSystem_GL3Plus");
    root.setRenderSystem(root.getAvailableRenderers().front());
    root.initialise(false);
    Ogre::RenderWindow* window = root.createRenderWindow("Bare Ogre scene", width, height, false);

    // The program's own copies of the shader library and of Ogre's internal shaders.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(PV_ENGINE_RESOURCES "/RTShaderLib/GLSL", "FileSystem", "RTShaderLib");
    groups.addResourceLocation(PV_ENGINE_RESOURCES "/ShadowVolume", "FileSystem", "OgreInternal");
    if (!Ogre::RTShader::ShaderGenerator::initialize())
        return 1;
    Ogre::RTShader::ShaderGenerator& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
    SchemeResolver resolver(generator);
    Ogre::MaterialManager::getSingleton().addListener(&resolver);
    Ogre::SceneManager* scene = root.createSceneManager();
    generator.addSceneManager(scene);
    groups.initialiseAllResourceGroups();

    scene->setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f));
    addLight(*scene, Ogre::Vector3(0.65f, -0.75f, -0.5f), Ogre::ColourValue(200 / 255.0f, 200 / 255.0f, 200 / 255.0f),
             Ogre::ColourValue::White);
    addLight(*scene, Ogre::Vector3(-0.5f, 0.5f, 0.5f), Ogre::ColourValue(0.5f, 0.5f, 0.5f), Ogre::ColourValue::Black);
    addBoards(*scene);
    look(*scene, *window);

    const Clock::time_point frame = Clock::now();
    root.renderOneFrame();
    // A pixel read back waits for the software rasterizer to finish the frame.
    Ogre::uint32 pixel = 0;
    window->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), Ogre::PixelBox(1, 1, 1, Ogre::PF_A8R8G8B8, &pixel));
    std::printf("%f %f\n", secondsSince(start), secondsSince(frame));

    Ogre::MaterialManager::getSingleton().removeListener(&resolver);
    generator.removeSceneManager(scene);
    Ogre::RTShader::ShaderGenerator::destroy();
    return 0;
}
