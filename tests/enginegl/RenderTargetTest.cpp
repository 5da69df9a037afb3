#include "EngineFixtures.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QImage>

namespace {

using render::Material;
using render::OgreEngine;

constexpr int kSize = 64;

class RenderTarget : public GLEngineTest
{
protected:
    // A square of the material, seen from the front, in the middle of a blue picture.
    QImage renderSquare(const std::string& material)
    {
        Ogre::SceneManager* scene = engine->mSceneManager;
        engine->createScene(scene);
        Ogre::ManualObject* square = scene->createManualObject();
        square->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : corners) {
            square->position(corner[0], corner[1], 0);
            square->normal(0, 0, 1);
            square->colour(1, 1, 1, 1);
            square->textureCoord(0, 0);
        }
        square->quad(0, 1, 2, 3);
        square->end();
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(square);

        Ogre::Camera* camera = scene->createCamera("TestCamera");
        camera->setNearClipDistance(0.1f);
        Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 5));
        eye->attachObject(camera);
        eye->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);

        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            "TestTarget", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, kSize, kSize, 0, Ogre::PF_BYTE_RGBA,
            Ogre::TU_RENDERTARGET);
        Ogre::RenderTexture* target = texture->getBuffer()->getRenderTarget();
        Ogre::Viewport* viewport = target->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 1, 1));
        viewport->setOverlaysEnabled(false);
        viewport->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
        target->update();

        QImage image(kSize, kSize, QImage::Format_RGBA8888);
        const Ogre::PixelBox pixels(kSize, kSize, 1, Ogre::PF_BYTE_RGBA, image.bits());
        target->copyContentsToMemory(Ogre::Box(0, 0, kSize, kSize), pixels);
        return image;
    }
};

TEST_F(RenderTarget, DrawsAMaterialThroughGeneratedShaders)
{
    engine->createMaterial("Red", Material::MT_DEFAULT, Ogre::ColourValue(1, 0, 0, 1), 0);
    const QImage image = renderSquare("Red");
    const QColor middle = image.pixelColor(kSize / 2, kSize / 2);
    // Lit by the engine's default main light (#c8c8c8) and the ambient light: plainly red.
    EXPECT_GT(middle.red(), 140);
    EXPECT_LT(middle.green(), 40);
    EXPECT_LT(middle.blue(), 40);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 255));

    const Ogre::MaterialPtr red = Ogre::MaterialManager::getSingleton().getByName("Red", Ogre::RGN_DEFAULT);
    bool generated = false;
    for (const Ogre::Technique* technique : red->getTechniques())
        generated |= technique->getSchemeName() == Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME;
    EXPECT_TRUE(generated);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RenderTarget, TellsWhatWasDrawnLast)
{
    engine->createMaterial("Red", Material::MT_DEFAULT, Ogre::ColourValue(1, 0, 0, 1), 0);
    renderSquare("Red");
    EXPECT_EQ(engine->describeLastRenderedObject(),
              "material 'Red' pass 1, mesh supplies [POSITION, NORMAL, DIFFUSE/COLOR0, TEXCOORD]");
}

TEST_F(RenderTarget, GlassShowsTheBackgroundThrough)
{
    engine->createMaterial("Tinted", Material::MT_GLASS, Ogre::ColourValue(1, 0, 0, 1), 0.7);
    const QColor middle = renderSquare("Tinted").pixelColor(kSize / 2, kSize / 2);
    EXPECT_GT(middle.blue(), 100);
    EXPECT_GT(middle.red(), 30);
}

} // namespace
