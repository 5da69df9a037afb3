#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "MeshSphere.h"
#include "Project.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

namespace {

using render::Board;
using render::Object;

// A 100 x 50 x 20 board seen from a camera on +Z, drawing into a render texture.
class BoardHandlesOnScreen : public GLEngineTest
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        Ogre::SceneManager* scene = engine->mSceneManager;
        engine->createScene(scene);
        camera = scene->createCamera("BoardCamera");
        camera->setNearClipDistance(0.1f);
        eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(50, 10, 300));
        eye->attachObject(camera);
        eye->lookAt(Ogre::Vector3(50, 10, 0), Ogre::Node::TS_WORLD);
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            "BoardHandlesTarget", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 64, 64, 0, Ogre::PF_BYTE_RGBA,
            Ogre::TU_RENDERTARGET);
        viewport = texture->getBuffer()->getRenderTarget()->addViewport(camera);
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
        board = std::make_unique<Board>(assembly.get());
        board->set({100, 50, 20});
        board->update(Object::AllPending);
        scene->getRootSceneNode()->_update(true, false);
    }

    void TearDown() override
    {
        board.reset();
        assembly.reset();
        project.reset();
        GLEngineTest::TearDown();
    }

    float resizeScale(int direction) const { return board->resizePointNodes()[direction]->getScale().x; }

    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* eye = nullptr;
    Ogre::Viewport* viewport = nullptr;
    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::unique_ptr<Board> board;
};

TEST_F(BoardHandlesOnScreen, ResizePointsCoverTheSamePixelsAtEveryDistance)
{
    board->updateScales(viewport);
    EXPECT_TRUE(board->resizePointNodes().empty()) << "a handle is made when first shown";
    board->showResizePoints(true);
    board->showResizePoints(false);
    board->updateScales(viewport);
    EXPECT_FLOAT_EQ(resizeScale(Object::NegativeZ), 1.0f) << "no handle shown, no scale changed";

    board->showResizePoints(true);
    board->updateScales(viewport);
    // The point of the near face stands 250 from the eye, the one of the far face 300.
    const float nearScale = resizeScale(Object::PositiveZ);
    const float farScale = resizeScale(Object::NegativeZ);
    ASSERT_GT(nearScale, 0.0f);
    EXPECT_NEAR(nearScale / 250.0f, farScale / 300.0f, 1e-3f * nearScale / 250.0f);

    ASSERT_TRUE(board->findAndSetHoveredResizePoint(board->resizePoints()[Object::PositiveZ]->getEntity()));
    board->updateScales(viewport);
    EXPECT_NEAR(resizeScale(Object::PositiveZ), 2 * nearScale, 1e-3f * nearScale);
}

} // namespace
