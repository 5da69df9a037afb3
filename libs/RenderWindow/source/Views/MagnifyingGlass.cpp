/*
 * Draws the pointer's view a second time into a texture and shows a piece of it on a rectangle
 * above the view. Pointer moves go through updateTexture, which builds texture and material for
 * the current view, then updateGeometry, which places the rectangles; that order matters, since
 * the first creates what the second moves. The render target hooks show the rectangles for the
 * span of one window's draw and refresh the texture just before it. The engine's scene is attached
 * on first need and let go when it is destroyed, so a later scene is picked up by the same object.
 */
#include "Views/MagnifyingGlass.h"

#include "Engine/OgreEngine.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRectangle2D.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

namespace render {

namespace {

// Unlit, so that the border is white whatever the scene's lights.
const char* const kFrameMaterial = "BaseWhiteNoLighting";
// Queue groups are drawn in ascending order, so the white frame goes down first and the image
// covers all of it but the rim. Swapping the two numbers would hide the picture behind plain
// white.
const Ogre::uint8 kFrameQueue = 101;
const Ogre::uint8 kImageQueue = 102;
// Half the shown area and half the drawn rectangle, in view pixels: 100 x 70 shown at 200 x 140.
const float kAreaHalfWidth = 50.0f;
const float kAreaHalfHeight = 35.0f;
// These are divided by the view size and used as clip space offsets, where the whole view is 2
// wide. In a view 800 wide, 200 / 800 = 0.25 to each side makes 0.5 of 2, which is 200 pixels in
// total.
const float kImageHalfWidth = 200.0f;
const float kImageHalfHeight = 140.0f;
// Two more than the image in the same units, which leaves a rim one pixel wide on each side.
const float kFrameHalfWidth = 202.0f;
const float kFrameHalfHeight = 142.0f;

// The caller owns the result: the scene node only refers to it, and releaseScene deletes it.
Ogre::Rectangle2D* makeRectangle(Ogre::SceneManager* scene, bool textured, Ogre::uint8 queue)
{
    auto* rectangle = new Ogre::Rectangle2D(textured, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    rectangle->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
    rectangle->setRenderQueueGroup(queue);
    // Outside the visible range until the first placement.
    rectangle->setCorners(100, 100, 101, 101);
    scene->getRootSceneNode()->attachObject(rectangle);
    return rectangle;
}

} // namespace

// Holds the state and listens to the scene manager, so that the rectangles are gone before the
// scene they hang in.
class MagnifyingGlass::Impl : public Ogre::SceneManager::Listener
{
public:
    explicit Impl(MagnifyingGlass* glass) : owner(glass) {}
    ~Impl() override { releaseScene(); }

    void updateTexture(OgreView* view);
    void updateGeometry(OgreView* view);
    void cleanup();
    bool ensureScene();
    void releaseScene();
    void sceneManagerDestroyed(Ogre::SceneManager*) override { releaseScene(); }

    MagnifyingGlass* owner;
    // Set while the texture, its material and the render target exist, and null otherwise; cleanup
    // and the reuse test in updateTexture rely on it.
    OgreView* currentView = nullptr;
    bool active = false;
    int mouseX = 0;
    int mouseY = 0;
    // The view the pointer was last over, kept up to date while the glass is off too. It can
    // differ from currentView, which is the view the texture shows.
    OgreView* mouseView = nullptr;
    Ogre::RenderTarget* renderTarget = nullptr;
    // Used for both the texture and the material; they live in different managers, so the names do
    // not clash.
    std::string textureName = "MagnifyingGlassTexture";
    Ogre::MaterialPtr frameMaterial;
    Ogre::Rectangle2D* imageRectangle = nullptr;
    Ogre::Rectangle2D* frameRectangle = nullptr;
    // The scene the rectangles hang in; an engine restart brings a new one.
    Ogre::SceneManager* scene = nullptr;
};

// Attaches to the engine's scene on first need. False while there is no engine or scene; the next
// pointer move then tries again.
bool MagnifyingGlass::Impl::ensureScene()
{
    if (scene)
        return true;
    OgreEngine* engine = OgreEngine::instance();
    if (!engine || !engine->mSceneManager)
        return false;
    scene = engine->mSceneManager;
    scene->addListener(this);
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    frameMaterial = materials.getByName(kFrameMaterial, Ogre::RGN_AUTODETECT);
    // The material may exist already, and creating a second one under the same name would fail.
    if (!frameMaterial)
        frameMaterial = materials.create(kFrameMaterial, Ogre::RGN_DEFAULT);
    frameRectangle = makeRectangle(scene, false, kFrameQueue);
    frameRectangle->setMaterial(frameMaterial);
    imageRectangle = makeRectangle(scene, true, kImageQueue);
    imageRectangle->setMaterial(frameMaterial);
    return true;
}

void MagnifyingGlass::Impl::releaseScene()
{
    if (!scene)
        return;
    // Comes before the deletes, because cleanup still sets a material on the image rectangle.
    cleanup();
    scene->removeListener(this);
    delete imageRectangle;
    delete frameRectangle;
    imageRectangle = frameRectangle = nullptr;
    frameMaterial.reset();
    // A null scene makes a second call do nothing and lets ensureScene attach to the next scene.
    scene = nullptr;
}

void MagnifyingGlass::Impl::cleanup()
{
    if (!currentView)
        return;
    // Takes the image rectangle off the texture's material first, so that it holds no reference to
    // what is removed next.
    imageRectangle->setMaterial(frameMaterial);
    // Both names must be free again before updateTexture creates the next pair under them.
    Ogre::MaterialManager::getSingleton().remove(textureName, Ogre::RGN_DEFAULT);
    Ogre::TextureManager::getSingleton().remove(textureName, Ogre::RGN_DEFAULT);
    // The target belongs to the removed texture, so the pointer must not outlive it.
    renderTarget = nullptr;
    currentView = nullptr;
}

void MagnifyingGlass::Impl::updateTexture(OgreView* view)
{
    if (!view || !view->getRenderWindow() || !view->getViewport() || !ensureScene())
        return;
    Ogre::RenderWindow* window = view->getRenderWindow();
    // The texture is kept for the same view at the same size. A view equal to currentView means
    // renderTarget is set, so the reads after it are valid. The size is compared with the window
    // but taken from the viewport, so reuse depends on the viewport filling the window.
    if (view == currentView && window->getWidth() == renderTarget->getWidth()
        && window->getHeight() == renderTarget->getHeight())
        return;
    cleanup();
    currentView = view;
    Ogre::Viewport* source = view->getViewport();
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            textureName, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, Ogre::uint(source->getActualWidth()),
            Ogre::uint(source->getActualHeight()), 1, 0, Ogre::PF_A1R5G5B5, Ogre::TU_RENDERTARGET, nullptr, false, 0);
    renderTarget = texture->getBuffer(0, 0)->getRenderTarget();
    renderTarget->setAutoUpdated(true);
    // With the glass listening on its own target as well, preRenderTargetUpdate hides the
    // rectangles during the texture's draw; otherwise the image would be drawn into the texture it
    // samples.
    renderTarget->addListener(owner);
    // The title and dimension lines belong in the enlarged picture too.
    if (Ogre::RenderTargetListener* title = view->titleOverlay())
        renderTarget->addListener(title);
    // The same camera gives the same picture as the view, so a pointer position as a fraction of
    // the view is also the texture coordinate of that spot.
    Ogre::Viewport* viewport = renderTarget->addViewport(view->getCamera());
    viewport->setDimensions(0, 0, 1, 1);
    viewport->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    viewport->setBackgroundColour(source->getBackgroundColour());
    viewport->setOverlaysEnabled(true);

    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(textureName, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    // Without lighting the enlarged picture keeps the colours the view was drawn with.
    pass->setLightingEnabled(false);
    pass->createTextureUnitState(textureName)->setTextureCoordSet(0);
    imageRectangle->setMaterial(material);
}

void MagnifyingGlass::Impl::updateGeometry(OgreView* view)
{
    Ogre::Viewport* viewport = view ? view->getViewport() : nullptr;
    if (!viewport || !imageRectangle)
        return;
    const float width = float(viewport->getActualWidth());
    const float height = float(viewport->getActualHeight());
    const float mx = float(mouseX) / width;
    const float my = float(mouseY) / height;
    // The sampled area around the pointer as texture coordinates. With the pointer at x = 200 in a
    // view 800 wide, mx = 0.25 and u runs from 0.1875 to 0.3125, which is 100 pixels.
    const float uLow = mx - kAreaHalfWidth / width;
    const float uHigh = mx + kAreaHalfWidth / width;
    const float vLow = my - kAreaHalfHeight / height;
    const float vHigh = my + kAreaHalfHeight / height;
    // The order is top left, bottom left, top right, bottom right. setCorners below gets the lower
    // y as its top, so vHigh goes with the top corners here; changing only one of the two calls
    // turns the picture over.
    imageRectangle->setUVs({uLow, vHigh}, {uLow, vLow}, {uHigh, vHigh}, {uHigh, vLow});
    // Clip space runs from -1 to 1 with y upwards, while the pointer counts down from the top: mx
    // = 0.25 gives gx = -0.5, and my = 0.25 gives gy = 0.5.
    const float gx = 2.0f * mx - 1.0f;
    const float gy = 1.0f - 2.0f * my;
    imageRectangle->setCorners(gx - kImageHalfWidth / width, gy - kImageHalfHeight / height,
                               gx + kImageHalfWidth / width, gy + kImageHalfHeight / height, true);
    frameRectangle->setCorners(gx - kFrameHalfWidth / width, gy - kFrameHalfHeight / height,
                               gx + kFrameHalfWidth / width, gy + kFrameHalfHeight / height, true);
}

MagnifyingGlass& MagnifyingGlass::instance()
{
    static MagnifyingGlass glass;
    return glass;
}

MagnifyingGlass::MagnifyingGlass() : mImpl(std::make_unique<Impl>(this)) {}

MagnifyingGlass::~MagnifyingGlass() = default;

bool MagnifyingGlass::isActive() const
{
    return mImpl->active;
}

bool MagnifyingGlass::setActive(bool on)
{
    mImpl->active = on;
    if (on) {
        // With no pointer position yet mouseView is null and both calls return at once; the first
        // mouseMove then builds the texture.
        mImpl->updateTexture(mImpl->mouseView);
        mImpl->updateGeometry(mImpl->mouseView);
    } else {
        mImpl->cleanup();
    }
    return true;
}

bool MagnifyingGlass::mouseMove(OgreView* view, int x, int y)
{
    // Stored even while the glass is off, so that setActive can open it where the pointer already
    // is.
    mImpl->mouseX = x;
    mImpl->mouseY = y;
    mImpl->mouseView = view;
    if (mImpl->active) {
        mImpl->updateTexture(view);
        mImpl->updateGeometry(view);
    }
    return mImpl->active;
}

void MagnifyingGlass::forgetView(OgreView* view)
{
    // The two pointers are checked separately, as the view shown and the view last under the
    // pointer need not be the same.
    if (mImpl->currentView == view)
        mImpl->cleanup();
    if (mImpl->mouseView == view)
        mImpl->mouseView = nullptr;
}

Ogre::RenderTarget* MagnifyingGlass::renderTarget() const
{
    return mImpl->renderTarget;
}

void MagnifyingGlass::preRenderTargetUpdate(const Ogre::RenderTargetEvent& event)
{
    if (!mImpl->imageRectangle)
        return;
    OgreView* view = mImpl->currentView;
    // The rectangles hang in the scene, so each target drawn from it could show them. Only the
    // window of the view being enlarged may; for other sources, the texture among them, this is
    // false.
    const bool drawsView = mImpl->active && view && event.source == view->getRenderWindow();
    if (drawsView) {
        // The views draw only their own window, so the enlarged picture is drawn just before
        // it, with the rectangles hidden.
        mImpl->imageRectangle->setVisible(false);
        mImpl->frameRectangle->setVisible(false);
        // This update runs the same hooks for the texture's target, and they leave the rectangles
        // hidden. That is why they are made visible only after it.
        mImpl->renderTarget->update();
    }
    mImpl->imageRectangle->setVisible(drawsView);
    mImpl->frameRectangle->setVisible(drawsView);
}

void MagnifyingGlass::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    // Hidden again at once, so that snapshots of the scene drawn elsewhere never hold them.
    if (!mImpl->imageRectangle)
        return;
    mImpl->imageRectangle->setVisible(false);
    mImpl->frameRectangle->setVisible(false);
}

} // namespace render
