/*
 * Covers how pixmaps and image files become textures of the render engine, comparing the engine's
 * own records with what Ogre's texture manager holds. Most cases start from a fixture whose engine
 * is ready for use. EarlyRequests starts the engine step by step instead, because it needs the
 * state before initializeRTSS. Refused requests show up as a false result, and those reported to
 * the user also land in the messages record, which is why several cases check that it stayed
 * empty.
 */
#include "EngineFixtures.h"

#include <OgreMaterialManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

namespace {

using render::Material;
using render::OgreEngine;

QPixmap filled(int width, int height, Qt::GlobalColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Yields an empty pointer when Ogre knows no such texture, so callers can test presence and
// absence alike.
Ogre::TexturePtr engineTexture(const std::string& name)
{
    return Ogre::TextureManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
}

// The expected sizes are those of the Ogre texture. The longer side is capped at 2048 and the
// ratio kept: 4096 x 1024 is halved to 2048 x 512.
struct PixmapCase
{
    const char* name;
    const char* textureName;
    int width;
    int height;
    unsigned expectedWidth;
    unsigned expectedHeight;
};

class PixmapTextures : public GLEngineTest, public ::testing::WithParamInterface<PixmapCase>
{
};

TEST_P(PixmapTextures, AreEncodedByTheirNameAndKeptWithin2048)
{
    const PixmapCase& row = GetParam();
    ASSERT_TRUE(engine->createTexture(row.textureName, filled(row.width, row.height, Qt::red)));
    const Ogre::TexturePtr texture = engineTexture(row.textureName);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getWidth(), row.expectedWidth);
    EXPECT_EQ(texture->getHeight(), row.expectedHeight);
    EXPECT_EQ(engine->getTexturePath(row.textureName), row.textureName);
    // The engine hands back the pixmap in its original size even when the texture was shrunk: 4096
    // x 1024 here against 2048 x 512 above.
    EXPECT_EQ(engine->getTexturePixmap(row.textureName).size(), QSize(row.width, row.height));
    EXPECT_TRUE(messages.shown.empty());
}

// The last argument builds the test names from the name field, since gtest accepts no dot there
// and "oak.png" could not serve.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PixmapTextures,
    ::testing::Values(PixmapCase{"Png", "oak.png", 64, 32, 64, 32},
                      PixmapCase{"BmpWithoutDot", "oak", 64, 32, 64, 32},
                      PixmapCase{"WideShrinks", "wide.png", 4096, 1024, 2048, 512},
                      PixmapCase{"TallShrinks", "tall.png", 1024, 4096, 512, 2048},
                      PixmapCase{"SquareAtTheLimitStays", "square.bmp", 2048, 2048, 2048, 2048}),
    [](const auto& info) { return std::string(info.param.name); });

using Textures = GLEngineTest;

TEST_F(Textures, APixmapAgainIsAcceptedButAFileAgainIsNot)
{
    EXPECT_TRUE(engine->createTexture("oak.png", filled(8, 8, Qt::red)));
    EXPECT_TRUE(engine->createTexture("oak.png", filled(8, 8, Qt::blue)));
    // An empty name is refused although the pixmap is valid, and without a message, as the final
    // check shows.
    EXPECT_FALSE(engine->createTexture("", filled(8, 8, Qt::blue)));

    const QString file = store.path() + "/ash.png";
    ASSERT_TRUE(filled(16, 8, Qt::green).save(file));
    EXPECT_TRUE(engine->createTexture("ash", file.toStdString()));
    EXPECT_FALSE(engine->createTexture("ash", file.toStdString()));
    EXPECT_EQ(engine->getTexturePath("ash"), file.toStdString());
    // A texture made from a file has a path but no pixmap to give back.
    EXPECT_TRUE(engine->getTexturePixmap("ash").isNull());
    // Ogre knows the file texture by its full path, while the engine's callers use the short name
    // "ash".
    ASSERT_TRUE(engineTexture(file.toStdString()));
    EXPECT_EQ(engineTexture(file.toStdString())->getWidth(), 16u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Textures, AnUnreadableTextureIsReported)
{
    EXPECT_FALSE(engine->createTexture("missing", (store.path() + "/missing.png").toStdString()));
    // The pixmap itself is fine, so the failure comes from the extension in the name.
    EXPECT_FALSE(engine->createTexture("wood.unknownformat", filled(8, 8, Qt::red)));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].title, "Error loading");
    EXPECT_EQ(messages.shown[0].text, "Unable to load texture: missing");
    EXPECT_EQ(messages.shown[1].text, "Unable to load texture: wood.unknownformat");
    EXPECT_TRUE(engine->getTexturePath("missing").empty());
}

TEST_F(Textures, RemovingForgetsEveryTexture)
{
    ASSERT_TRUE(engine->createTexture("oak.png", filled(8, 8, Qt::red)));
    engine->removeMaterialsAndTextures();
    EXPECT_TRUE(engine->getTexturePath("oak.png").empty());
    // The texture must leave Ogre's manager too, not just the engine's own list.
    EXPECT_FALSE(engineTexture("oak.png"));
    EXPECT_TRUE(engine->createTexture("oak.png", filled(8, 8, Qt::red)));
}

// The start's steps one by one, with requests before the shader system is up.
class EarlyRequests : public ::testing::Test
{
protected:
    // The window goes first because the root that destroys it is reached through the engine. Both
    // checks allow for a test that stopped at an early assertion.
    void TearDown() override
    {
        if (window)
            engine->mRoot->destroyRenderTarget(window);
        if (OgreEngine::instance())
            OgreEngine::destroyInstance();
    }

    TemporarySettingsStore store;
    MessageRecord messages;
    QWidget widget;
    OgreEngine* engine = nullptr;
    Ogre::RenderWindow* window = nullptr;
};

TEST_F(EarlyRequests, WaitForTheShaderSystemAndAppearOnceItIsUp)
{
    render::EngineSetup setup;
    setup.sink = std::make_unique<RecordingLogManager>(messages);
    engine = OgreEngine::createInstance(store.path() + "/ogre.log", std::move(setup));
    ASSERT_NE(engine, nullptr);
    window = engine->createRenderWindow("DummyWindow", &widget);
    ASSERT_NE(window, nullptr);

    EXPECT_TRUE(engine->createTexture("oak.png", filled(8, 8, Qt::red)));
    // While requests are waiting, a repeated pixmap name is refused; a running engine accepts it.
    EXPECT_FALSE(engine->createTexture("oak.png", filled(8, 8, Qt::red)));
    Material* oak = engine->createMaterial("Oak", Material::MT_SHEET_GOODS_TEXTURE, std::string("oak.png"), 0);
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("Oak", Ogre::RGN_DEFAULT));
    EXPECT_TRUE(engine->getTexturePath("oak.png").empty());

    ASSERT_TRUE(engine->initializeRTSS());
    // The pointer handed out before the start must stay valid, so the waiting material is
    // completed and not replaced.
    EXPECT_EQ(engine->getMaterial("Oak"), oak);
    EXPECT_EQ(engine->getTexturePath("oak.png"), "oak.png");
    const Ogre::Material* engineOak =
        Ogre::MaterialManager::getSingleton().getByName("Oak", Ogre::RGN_DEFAULT).get();
    ASSERT_NE(engineOak, nullptr);
    const Ogre::Pass* first = engineOak->getTechnique(0)->getPass(0);
    ASSERT_EQ(first->getNumTextureUnitStates(), 1u);
    EXPECT_EQ(first->getTextureUnitState(0)->getTextureName(), "oak.png");
}

} // namespace
