/*
 * Runs the life of the process's one engine, from createInstance to destroyInstance. A drawing
 * start tries renderer plug-ins in throw-away roots and builds the lasting root with the first
 * that can open a window; a geometry-only start loads just the image codec and keeps its buffers
 * in main memory. Both then make the overlay system and two scene managers. The shader system
 * comes later, because it needs a window from createRenderWindow. Messages to the user go through
 * the sink in mLogManager and vanish when there is none.
 */
#include "Engine/OgreEngine.h"

#include "Engine/DefaultLogManager.h"
#include "Engine/IRendererIdStore.h"
#include "Engine/RenderObjectTracker.h"
#include "Engine/RendererOrder.h"
#include "Engine/SGTechniqueResolverListener.h"
#include "Engine/SharedGLDisplay.h"
#include "Engine/SharedMeshBuffers.h"
#include "Engine/SingleLodStrategy.h"
#include "Overlay/OgreDimensionOverlayElementFactory.h"
#include "Overlay/OgreTextAreaOverlayElementExFactory.h"
#include "Views/SelectionLineBatchFactory.h"
#include "SelectionManager.h"
#include "SettingsManager.h"

#include <OgreConfigFile.h>
#include <OgreWorkQueue.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QSurfaceFormat>
#include <QWidget>

#include <algorithm>
#include <iostream>

namespace render {

namespace {

// Set before the start runs and cleared only after the destructor has finished, so instance()
// answers during both.
OgreEngine* g_engine = nullptr;

constexpr const char* kApplicationTitle = "Plankvane3D";
constexpr const char* kConfigFileName = "ogre.cfg";
constexpr const char* kWindowTitle = "OGRE Render Window";
constexpr const char* kImageCodec = "Codec_STBI";

// Qt finds this path through the application object, so one must exist before the engine starts
// without a resourceFolder.
QString defaultResourceFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/plankvane");
}

// Lets callers append a name directly: "/a/b" becomes "/a/b/" and "/a/b/" stays. An empty folder
// would become "/", so initialize has to put in its defaults first.
std::string withSeparator(const QString& folder)
{
    std::string path = folder.toStdString();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// An EngineLog must exist before this call and outlive the root; without one the root would make
// its own log manager and open logPath.
std::unique_ptr<Ogre::Root> makeRoot(const std::string& logPath)
{
    // No plug-in file: every plug-in is loaded by name from the plug-in folder.
    auto root = std::make_unique<Ogre::Root>("", kConfigFileName, logPath);
    // Nothing is loaded in the background; without worker threads a root whose render window
    // failed can always be destroyed (the queue's shutdown could wait forever on an idle worker).
    if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root->getWorkQueue()))
        queue->setWorkerThreadCount(0);
    // No mesh or material here has more than one level of detail.
    SingleLodStrategy::makeDefault();
    return root;
}

// Bits of the depth buffer a view's window is made with.
constexpr int kDepthBits = 24;

// The widget's native window, made (when it is not yet) on a visual with a depth buffer. The
// render window draws into the widget's own window, whose visual Qt chooses from the default
// surface format; that asks for no depth buffer, and without one every part is drawn over the
// parts drawn before it, however far behind them it stands.
WId nativeWindowWithDepth(QWidget& widget)
{
    // The visual of a native window is fixed once it is made, so an existing one is returned as it
    // is.
    if (widget.internalWinId())
        return widget.internalWinId();
    // The default format is process-wide, so it is changed only around winId(), which makes the
    // window. A default that names no depth reports -1, and max(-1, 24) asks for 24; a default of
    // 32 stays 32.
    const QSurfaceFormat kept = QSurfaceFormat::defaultFormat();
    QSurfaceFormat withDepth = kept;
    withDepth.setDepthBufferSize(std::max(kept.depthBufferSize(), kDepthBits));
    QSurfaceFormat::setDefaultFormat(withDepth);
    const WId handle = widget.winId();
    QSurfaceFormat::setDefaultFormat(kept);
    return handle;
}

// Opens and closes a tiny window far off the screen: the render system works only if it can.
void probeWindow(Ogre::Root& root)
{
    // The root must have at least one renderer, which tryRenderer checks before calling.
    root.setRenderSystem(root.getAvailableRenderers().front());
    // With false, initialise opens no window of its own. An Ogre exception from here on reaches
    // tryRenderer and counts as a failed trial.
    root.initialise(false, kWindowTitle);
    Ogre::NameValuePairList params{{"left", "10000"}, {"top", "10000"}};
    Ogre::RenderWindow* window = root.createRenderWindow("TestWindow", 1, 1, false, &params);
    root.destroyRenderTarget(window);
}

} // namespace

// Returns null when the start fails, with the half-built engine already deleted. The assertion
// against a second engine acts only in builds that keep assertions.
OgreEngine* OgreEngine::createInstance(const QString& logFilePath, EngineSetup setup)
{
    Q_ASSERT_X(!g_engine, "OgreEngine::createInstance", "an engine exists already");
    g_engine = new OgreEngine(std::move(setup));
    if (!g_engine->initialize(logFilePath)) {
        destroyInstance();
        return nullptr;
    }
    // An application without a GUI, such as a command-line tool, has no screen ratio, so 1.0 is
    // used.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    g_engine->mPixelRatio = gui ? gui->devicePixelRatio() : 1.0;
    return g_engine;
}

OgreEngine* OgreEngine::instance()
{
    return g_engine;
}

void OgreEngine::destroyInstance()
{
    Q_ASSERT_X(g_engine, "OgreEngine::destroyInstance", "no engine exists");
    OgreEngine* engine = g_engine;
    delete engine;
    g_engine = nullptr;
}

// The sink is moved out of mSetup, so mSetup must be declared before mLogManager in the class:
// members are initialised in order of declaration.
OgreEngine::OgreEngine(EngineSetup setup)
    : mSetup(std::move(setup))
    , mSettingsManager(std::make_unique<SettingsManager>())
    , mSelectionManager(std::make_unique<SelectionManager>())
    , mLogManager(mSetup.sink ? std::move(mSetup.sink)
                              : std::make_unique<DefaultLogManager>("DefaultLogManager"))
{
}

// Also runs after a failed start, when later members are still null. The order follows who uses
// whom: materials and scene managers go while the root exists, the ray query goes back to the
// scene manager that made it, and what the root itself leans on goes after the root.
OgreEngine::~OgreEngine()
{
    mPendingMaterials.clear();
    mMaterials.clear();
    mReplacedMaterials.clear();
    mOverlaySystem.reset();
    // From here on show() and the log methods find no sink and do nothing.
    mLogManager.reset();
    mSettingsManager.reset();
    mSelectionManager.reset();
    shutdownRTSS();
    if (mSceneManager && mRaySceneQuery)
        mSceneManager->destroyQuery(mRaySceneQuery);
    mRaySceneQuery = nullptr;
    destroySceneManager(mPreviewSceneManager);
    destroySceneManager(mSceneManager);
    mPreviewSceneManager = mSceneManager = nullptr;
    // The generator is a process singleton bound to this root; a later engine makes its own.
    if (mShaderGenerator)
        Ogre::RTShader::ShaderGenerator::destroy();
    mShaderGenerator = nullptr;
    renderObjectTracker().forget();
    // Freed after the two scene managers, whose render queues were given its raw pointer, and
    // before mKeptMeshBuffers, on which it was built.
    mSharedMeshes.reset();
    delete mRoot;
    mRoot = nullptr;
    // The meshes, gone with the root, gave their kept buffers back.
    mKeptMeshBuffers.reset();
    mBufferManager.reset();
    // Last, because the root adopted this log and still writes to it while shutting down.
    mLogListener.reset();
}

// The paths come first, since plug-ins and resources are looked up through them. A false return
// leaves the cleaning up to createInstance.
bool OgreEngine::initialize(const QString& logFilePath)
{
    const std::string logPath = logFilePath.toStdString();
    mResourcePath = withSeparator(mSetup.resourceFolder.isEmpty() ? defaultResourceFolder()
                                                                  : mSetup.resourceFolder);
    // PV_OGRE_PLUGIN_DIR is fixed when the program is built; plug-ins kept elsewhere need
    // pluginFolder in the setup.
    mPluginPath = withSeparator(mSetup.pluginFolder.isEmpty() ? QStringLiteral(PV_OGRE_PLUGIN_DIR)
                                                              : mSetup.pluginFolder);
    const bool headless = mSetup.rendering == EngineSetup::Rendering::None;
    if (!(headless ? startWithoutRenderSystem(logPath) : startWithRenderSystem(logPath)))
        return false;
    // All 32 mask bits are set, so no object with at least one query flag is left out.
    mRaySceneQuery = mSceneManager->createRayQuery(Ogre::Ray(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z),
                                                   0xFFFFFFFF);
    // Ogre otherwise pads mesh bounds by a small factor; 0 keeps them as they were set.
    Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0);
    // Without a render system there is no shader system to wait for.
    if (headless)
        createMaterials();
    return true;
}

// Each false return has already shown its message to the user.
bool OgreEngine::startWithRenderSystem(const std::string& logPath)
{
    if (!chooseRenderSystem(logPath)) {
        show(LogManager::LT_ERROR, kApplicationTitle,
             "Could not start application. No available renderers found.\nSee details in the log file.");
        return false;
    }
    // Both must be made before createSceneManagers, because drawSharedMeshesIn silently skips a
    // scene while mSharedMeshes is null.
    mKeptMeshBuffers = std::make_unique<Ogre::DefaultHardwareBufferManagerBase>();
    mSharedMeshes = std::make_unique<SharedMeshBuffers>(*mKeptMeshBuffers);
    createSceneManagers();
    try {
        setupResources();
    } catch (const Ogre::Exception&) {
        show(LogManager::LT_WARNING, "Error loading", "Unable to load resources for 3d engine.");
        return false;
    }
    return true;
}

// A value already in the environment wins. The call comes before the first trial, so that the
// driver finds the setting when it loads.
void OgreEngine::prepareGraphicsDriver()
{
    // Mesa's software rasteriser (llvmpipe) builds its shaders for 256-bit vectors where the
    // processor has them. A view draws many small boards, where 128-bit code is compiled in
    // less time and draws as fast: a first open of 1,000 boards takes about 0.07 s less, and a
    // frame or a large picture as long as before. Other drivers ignore the setting.
    if (!qEnvironmentVariableIsSet("LP_NATIVE_VECTOR_WIDTH"))
        qputenv("LP_NATIVE_VECTOR_WIDTH", "128");
}

// Starts the lasting root with the first candidate that passes its trial. Given A, B and C, where
// A cannot open a window and B can, B's id is recorded, startRoot runs for B, and C is never
// loaded. If that real start fails, the result is false and C is still not tried.
bool OgreEngine::chooseRenderSystem(const std::string& logPath)
{
    bool preferredFound = false;
    const int preferred = mSetup.rendererIds ? mSetup.rendererIds->preferredRenderId() : 0;
    const std::vector<RendererOrder::Candidate> order = RendererOrder::candidates(preferred, preferredFound);
    if (!preferredFound)
        qCritical() << "Unable to find preferred renderer id in list of available renderers!";
    prepareGraphicsDriver();
    mSharedDisplay = std::make_unique<SharedGLDisplay>();
    for (const RendererOrder::Candidate& candidate : order) {
        // Repeated before each trial and once more before the real start; withdraw follows on both
        // ways out.
        mSharedDisplay->offer();
        if (!tryRenderer(candidate.plugin, logPath))
            continue;
        qInfo().noquote() << "Chosen renderer : " << QString::fromStdString(candidate.plugin);
        if (mSetup.rendererIds)
            mSetup.rendererIds->setCurrentRenderId(candidate.id);
        mSharedDisplay->offer();
        const bool started = startRoot(candidate.plugin, logPath);
        mSharedDisplay->withdraw();
        return started;
    }
    mSharedDisplay->withdraw();
    return false;
}

// The trial root is gone when this returns, which it must be, as Ogre allows one root at a time. A
// plug-in that does not load also shows a warning through loadPlugin, while a window that does not
// open is only logged.
bool OgreEngine::tryRenderer(const std::string& plugin, const std::string& logPath)
{
    qDebug().noquote() << "Attempting to use" << QString::fromStdString(plugin) << "renderer...";
    // Declared before the root so that it is destroyed after it on every return.
    EngineLog log(logPath);
    std::unique_ptr<Ogre::Root> root = makeRoot(logPath);
    if (!loadPlugin(plugin, root.get()) || root->getAvailableRenderers().empty())
        return false;
    try {
        probeWindow(*root);
    } catch (const Ogre::Exception& error) {
        qWarning().noquote() << "Renderer Error [" + QString::fromStdString(plugin) + "] :  '"
                                    + QString::fromStdString(error.getDescription()) + "' "
                                    + "Could not initialize a render window.";
        return false;
    }
    return true;
}

bool OgreEngine::startRoot(const std::string& plugin, const std::string& logPath)
{
    mLogListener = std::make_unique<EngineLog>(logPath);
    // From release() on the engine owns the root by raw pointer; when a later step fails, the
    // destructor deletes it.
    mRoot = makeRoot(logPath).release();
    // The result can be ignored: a renderer plug-in that fails leaves the list below empty. A
    // codec that fails shows its warning and the start goes on.
    loadPlugin(plugin);
    loadPlugin(kImageCodec);
    // The trial just succeeded; a render system that still fails here ends the start.
    if (mRoot->getAvailableRenderers().empty())
        return false;
    try {
        mRoot->setRenderSystem(mRoot->getAvailableRenderers().front());
        mRoot->initialise(false, kWindowTitle);
    } catch (const Ogre::Exception& error) {
        qWarning().noquote() << QString::fromStdString(error.getFullDescription());
        return false;
    }
    return true;
}

bool OgreEngine::startWithoutRenderSystem(const std::string& logPath)
{
    mLogListener = std::make_unique<EngineLog>(logPath);
    mRoot = makeRoot(logPath).release();
    loadPlugin(kImageCodec);
    // A render system would normally bring the buffer manager; this one holds buffers in main
    // memory, so meshes can be built without it.
    mBufferManager = std::make_unique<Ogre::DefaultHardwareBufferManager>();
    // The root does this itself when the first render window is made, and none is made here.
    Ogre::MaterialManager::getSingleton().initialise();
    createSceneManagers();
    return true;
}

void OgreEngine::createSceneManagers()
{
    // Comes first: it creates the OverlayManager that registerOverlayElementTypes asks for, and
    // both scenes draw their overlays through it.
    mOverlaySystem = std::make_unique<Ogre::OverlaySystem>();
    mSceneManager = mRoot->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME,
                                              "Main Scene Manager");
    mPreviewSceneManager = mRoot->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME,
                                                     "Preview Scene Manager");
    mSceneManager->addRenderQueueListener(mOverlaySystem.get());
    mPreviewSceneManager->addRenderQueueListener(mOverlaySystem.get());
    drawSharedMeshesIn(mSceneManager);
    drawSharedMeshesIn(mPreviewSceneManager);
    registerOverlayElementTypes();
}

// Makes a further scene with the same overlays and mesh sharing as the two standard ones. Returns
// null until the root and overlay system exist.
Ogre::SceneManager* OgreEngine::createSceneManager(const std::string& name)
{
    if (!mRoot || !mOverlaySystem)
        return nullptr;
    Ogre::SceneManager* scene = mRoot->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, name);
    scene->addRenderQueueListener(mOverlaySystem.get());
    drawSharedMeshesIn(scene);
    // The generator serves only scenes it was told of, so one made after the shader system started
    // is added here.
    if (mShaderGenerator) {
        mShaderGenerator->addSceneManager(scene);
        scene->addRenderObjectListener(&renderObjectTracker());
    }
    createScene(scene);
    return scene;
}

// A render queue holds one such listener, so this replaces any set before. A geometry-only engine
// has no mSharedMeshes and leaves the scene alone.
void OgreEngine::drawSharedMeshesIn(Ogre::SceneManager* scene)
{
    if (mSharedMeshes)
        scene->getRenderQueue()->setRenderableListener(mSharedMeshes.get());
}

SharedMeshBuffers* OgreEngine::sharedMeshBuffers() const
{
    return mSharedMeshes.get();
}

void OgreEngine::registerOverlayElementTypes()
{
    // The overlay manager owns its factories and deletes them with itself.
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    overlays.addOverlayElementFactory(new OgreDimensionOverlayElementFactory());
    overlays.addOverlayElementFactory(new OgreTextAreaOverlayElementExFactory());
    overlays.addOverlayElementFactory(new SelectionLineBatchFactory());
}

// False for a geometry-only engine, whose root is never given a render system.
bool OgreEngine::hasRenderSystem() const
{
    return mRoot && mRoot->getRenderSystem();
}

bool OgreEngine::loadPlugin(const std::string& name)
{
    return loadPlugin(name, mRoot);
}

// Takes the root as an argument because tryRenderer loads into a trial root while mRoot is still
// null. An Ogre exception becomes a warning and false.
bool OgreEngine::loadPlugin(const std::string& name, Ogre::Root* root)
{
    try {
        root->loadPlugin(mPluginPath + name);
    } catch (const Ogre::Exception& error) {
        show(LogManager::LT_WARNING, "Error loading plugin", error.getDescription());
        return false;
    }
    return true;
}

// Registers locations only and loads nothing from them. A missing resources.cfg throws, which
// startWithRenderSystem turns into a failed start.
void OgreEngine::setupResources()
{
    const std::string file = mResourcePath + "resources.cfg";
    std::cout << file << std::endl;
    Ogre::ConfigFile config;
    // Tab, colon and equals sign each separate a key from its value, and surrounding blanks are
    // trimmed.
    config.load(file, "\t:=", true);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // A section names a resource group, a key the archive type and a value the path below the
    // resource folder: "FileSystem=media" under [General] adds the folder media to General,
    // read-only and without its subfolders.
    for (const auto& [group, entries] : config.getSettingsBySection()) {
        for (const auto& [archiveType, path] : entries)
            groups.addResourceLocation(mResourcePath + path, archiveType, group, false, true);
    }
}

Ogre::RenderWindow* OgreEngine::createRenderWindow(const std::string& name, QWidget* widget)
{
    // Ogre draws into the widget's own native window, so the widget must outlive the render
    // window.
    Ogre::NameValuePairList params{{"externalWindowHandle", std::to_string(nativeWindowWithDepth(*widget))}};
    try {
        Ogre::RenderWindow* window = mRoot->createRenderWindow(
            name, static_cast<unsigned>(widget->width()), static_cast<unsigned>(widget->height()), false,
            &params);
        window->setActive(true);
        return window;
    } catch (const Ogre::Exception& error) {
        show(LogManager::LT_WARNING, "Error loading", "Could not initialize render window");
        qDebug().noquote() << "OgreEngine::createRenderWindow could not initialize render window: "
                           << QString::fromStdString(error.getFullDescription());
        // quit() only asks the event loop to end and then returns, so the caller must handle the
        // null, as EngineSession does.
        QCoreApplication::quit();
        return nullptr;
    }
}

void OgreEngine::updatePixelRatio(double ratio)
{
    mPixelRatio = ratio;
}

// Takes ownership and deletes the earlier sink at once. Null is allowed: messages are then dropped
// and questions answered with false.
void OgreEngine::setLogManager(LogManager* sink)
{
    mLogManager.reset(sink);
}

void OgreEngine::show(LogManager::LogType type, const std::string& title, const std::string& text)
{
    if (mLogManager)
        mLogManager->showMessage(type, title, text);
}

void OgreEngine::showMessage(const std::string& title, const std::string& text)
{
    show(LogManager::LT_INFORMATION, title, text);
}

// Asks the caller's store anew each time, so the store must still be alive whenever this is
// called. Without a store the answer is 0.
int OgreEngine::preferredRenderId() const
{
    return mSetup.rendererIds ? mSetup.rendererIds->preferredRenderId() : 0;
}

void OgreEngine::showWarningMessage(const std::string& title, const std::string& text)
{
    show(LogManager::LT_WARNING, title, text);
}

bool OgreEngine::askWarningQuestion(const std::string& title, const std::string& text)
{
    return mLogManager && mLogManager->askQuestion(title, text);
}

void OgreEngine::showErrorMessage(const std::string& title, const std::string& text)
{
    show(LogManager::LT_ERROR, title, text);
}

// Reaches only a sink supplied by the caller, since the default one drops log text.
void OgreEngine::logMessage(const std::string& text)
{
    if (mLogManager)
        mLogManager->logMessage(LogManager::LT_INFORMATION, text);
}

void OgreEngine::logWarningMessage(const std::string& text)
{
    if (mLogManager)
        mLogManager->logMessage(LogManager::LT_WARNING, text);
}

void OgreEngine::logErrorMessage(const std::string& text)
{
    if (mLogManager)
        mLogManager->logMessage(LogManager::LT_ERROR, text);
}

} // namespace render
