#include "Views/OgreView.h"

#include "Assembly.h"
#include "Engine/RenderFailureLog.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/IViewSelection.h"
#include "Views/ModelViewCamera.h"
#include "Views/PictureScope.h"
#include "Views/PictureTarget.h"
#include "Views/PlainViewCamera.h"
#include "Views/ViewLayout.h"
#include "Views/ViewServices.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <QPixmap>

#include <vector>

namespace render {

namespace {

const char* const kTempCameraName = "TempView";
const Ogre::ColourValue kPictureBackground(0.8f, 0.8f, 1.0f, 1.0f);

// Failures of off-screen pictures, logged once per text for the life of the process.
RenderFailureLog& pictureFailures()
{
    static RenderFailureLog log(QStringLiteral("OgreView::render()"));
    return log;
}

void updateRenderTargetGuarded(Ogre::RenderTarget* target, const char* what)
{
    try {
        target->update(true);
    } catch (const Ogre::Exception& error) {
        pictureFailures().report(error, QString::fromLatin1(what));
    }
}

// The camera a picture is drawn with, never the view's own: a camera keeps the last viewport
// it drew, and the picture's viewport goes with its texture while the view's camera is framed
// through its window's viewport afterwards.
class PictureCamera
{
public:
    explicit PictureCamera(Ogre::SceneManager* scene)
        : mScene(scene)
        , mCamera(scene->createCamera(kTempCameraName))
    {
    }
    ~PictureCamera() { mScene->destroyCamera(mCamera); }
    PictureCamera(const PictureCamera&) = delete;
    PictureCamera& operator=(const PictureCamera&) = delete;

    Ogre::Camera* get() const { return mCamera; }

    // Where the view's camera stands and how it projects.
    void takeViewOf(const Ogre::Camera& view) const
    {
        mCamera->synchroniseBaseSettingsWith(&view);
        mCamera->setOrthoWindowHeight(view.getOrthoWindowHeight());
        mCamera->setAspectRatio(view.getAspectRatio());
        if (view.isReflected())
            mCamera->enableReflection(view.getReflectionPlane());
    }

private:
    Ogre::SceneManager* mScene;
    Ogre::Camera* mCamera;
};

// Puts the selection aside for one picture and back afterwards, silently.
class SelectionHold
{
public:
    SelectionHold()
        : mSelection(ViewServices::selection())
    {
        if (mSelection)
            mSelection->holdSelection();
    }
    ~SelectionHold()
    {
        if (mSelection)
            mSelection->restoreSelection();
    }
    SelectionHold(const SelectionHold&) = delete;
    SelectionHold& operator=(const SelectionHold&) = delete;

private:
    IViewSelection* mSelection;
};

// The visible assemblies of the scene, in the scene manager's order of entities, one entry
// per entity met.
std::vector<std::pair<std::string, Assembly*>> sceneAssemblies(Ogre::SceneManager* scene)
{
    std::vector<std::pair<std::string, Assembly*>> found;
    for (const auto& entry : scene->getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME)) {
        const auto* entity = static_cast<const Ogre::Entity*>(entry.second);
        if (!entity->isInScene() || !entity->isVisible())
            continue;
        Object* object = Object::fromEntity(entity);
        if (!object)
            continue;
        const int type = object->getType();
        if (type != OgreEngine::OT_ASSEMBLY && type != OgreEngine::OT_DOOR && type != OgreEngine::OT_DRAWER &&
            type != OgreEngine::OT_HARDWARE)
            continue;
        if (auto* assembly = qobject_cast<Assembly*>(object))
            found.emplace_back(entity->getName(), assembly);
    }
    return found;
}

} // namespace

void OgreView::render(QPixmap& pixmap)
{
    if (!makeRenderWindow())
        return;
    const PictureCamera camera(mSceneManager);
    camera.takeViewOf(*mCamera);
    PictureTarget& texture = pictureTarget(mRenderWindow->getWidth(), mRenderWindow->getHeight());
    texture.addViewport(camera.get(), kPictureBackground);
    updateRenderTargetGuarded(texture.target(), "OgreView::render() view snapshot");
    texture.readInto(pixmap, static_cast<int>(mRenderWindow->getWidth()), static_cast<int>(mRenderWindow->getHeight()));
    texture.removeViewports();
}

PictureTarget& OgreView::pictureTarget(unsigned width, unsigned height)
{
    if (!mPictureTarget)
        mPictureTarget = std::make_unique<PictureTarget>("RttTex_" + mName);
    mPictureTarget->prepare(width, height);
    return *mPictureTarget;
}

void OgreView::render(QPixmap& pixmap, Object* object)
{
    if (!object || !makeRenderWindow())
        return;
    const int width = static_cast<int>(mRenderWindow->getWidth());
    const int height = static_cast<int>(mRenderWindow->getHeight());
    std::unique_ptr<ViewCamera> controller;
    if (mViewType == VT_PERSPECTIVE)
        controller = std::make_unique<ModelViewCamera>(*mModelViewCamera);
    else
        controller = std::make_unique<PlainViewCamera>(*mPlainCamera);
    {
        PictureTarget& texture = pictureTarget(static_cast<unsigned>(width), static_cast<unsigned>(height));
        const PictureCamera picture(mSceneManager);
        Ogre::Camera* camera = picture.get();
        mSceneManager->getRootSceneNode()->attachObject(camera);
        camera->setNearClipDistance(mCamera->getNearClipDistance());
        camera->setFarClipDistance(mCamera->getFarClipDistance());
        camera->setAspectRatio(static_cast<Ogre::Real>(width) / static_cast<Ogre::Real>(std::max(1, height)));
        texture.addViewport(camera, kPictureBackground);
        controller->setCamera(camera);
        controller->setFocalLength(10);
        controller->apply();
        controller->setTarget(object, true);
        controller->update();

        const PictureScope scene(*this);
        SelectionHold selection;
        auto* assembly = qobject_cast<Assembly*>(object);
        hideAll();
        object->show(true, true);
        if (Ogre::Viewport* viewport = getViewport())
            object->updateScales(viewport);
        if (assembly)
            assembly->hideContour(true);
        updateRenderTargetGuarded(texture.target(), "OgreView::render() object preview");
        if (assembly)
            assembly->hideContour(false);
        texture.readInto(pixmap, width, height);
        texture.removeViewports();
    }
}

void OgreView::render(QPixmap& pixmap, Object* object, float red, float green, float blue, int width, int height,
                      bool wireframe, bool unitBox)
{
    if ((mLayout && mLayout->isPreview()) || !object || width <= 0 || height <= 0 || !makeRenderWindow())
        return;
    PictureTarget& texture = pictureTarget(static_cast<unsigned>(width), static_cast<unsigned>(height));
    const PictureCamera camera(mSceneManager);
    const bool previousWireframe = mWireframe;
    mWireframe = wireframe;
    // The picture shows the layer's dimension lines.
    texture.addViewport(camera.get(), Ogre::ColourValue(red, green, blue, 1.0f))->setOverlaysEnabled(true);
    // Every object shown as before the picture, the other views' targets too.
    const PictureScope scene(*this);
    SelectionHold selection;

    // Origin points stay off for an assembly met twice in a row (its second entity).
    const auto assemblies = sceneAssemblies(mSceneManager);
    std::vector<bool> originPoints;
    std::string previousName;
    for (const auto& [name, assembly] : assemblies) {
        assembly->hideWalls(true);
        originPoints.push_back(assembly->originPointVisible());
        if (name == previousName)
            assembly->setOriginPointVisible(false);
        previousName = name;
    }
    // The picture alone is drawn, not the view's own window.
    mCurrentCamera->update();
    hideAll();
    object->show(true, true);
    object->showChildrenWireframe(wireframe);
    object->showChildrenUnitBox(unitBox);
    // Seen square from a side, the sides, shelves and back of a cabinet share one colour; their
    // outlines tell them apart. A perspective picture shows them apart by its shading.
    const bool linesOverFaces = unitBox && !wireframe;
    const bool outlines = linesOverFaces && mViewType != VT_PERSPECTIVE;
    // Outlines first: a board makes its edges' entity when first asked to show them.
    if (outlines)
        object->showChildrenOutlines(true);
    if (linesOverFaces)
        object->queueLinesAfterFaces(true);
    if (mShowHints) {
        mShowHints = false;
        requestUpdate();
    }
    Ogre::RenderTargetListener* title = mTitle.get();
    if (title)
        title->preRenderTargetUpdate(Ogre::RenderTargetEvent{texture.target()});
    camera.takeViewOf(*mCurrentCamera->camera());
    updateRenderTargetGuarded(texture.target(), "OgreView::render() dimension preview");
    // The layer hides what it showed for the picture, as after any frame.
    if (title)
        title->postRenderTargetUpdate(Ogre::RenderTargetEvent{texture.target()});
    hideAll();
    object->show(true, true);
    texture.readInto(pixmap, width, height);
    texture.removeViewports();
    if (outlines)
        object->showChildrenOutlines(false);
    if (linesOverFaces)
        object->queueLinesAfterFaces(false);

    mWireframe = previousWireframe;
    for (std::size_t i = 0; i < assemblies.size(); ++i) {
        assemblies[i].second->hideWalls(false);
        assemblies[i].second->setOriginPointVisible(originPoints[i]);
    }
}

void OgreView::showHints(bool on)
{
    if (mShowHints == on)
        return;
    mShowHints = on;
    requestUpdate();
}

} // namespace render
