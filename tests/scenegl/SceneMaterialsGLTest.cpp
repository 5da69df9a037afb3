#include "EngineFixtures.h"
#include "../scene/SceneProject.h"

#include <OgreMath.h>
#include <OgreTextureManager.h>

namespace {

// The materials need textures, which only a render system makes.
class SceneRoutinesGL : public GLEngineTest, public SceneProject
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        setUp();
    }
    void TearDown() override
    {
        tearDown();
        GLEngineTest::TearDown();
    }
};

struct TurnRow
{
    eDimensionNames thickness;
    eDimensionNames grain;
    double quarterTurns;
};

class MaterialTurns : public SceneRoutinesGL, public ::testing::WithParamInterface<TurnRow>
{
};

TEST_P(MaterialTurns, RotateTheTexture)
{
    Ogre::Vector2 scale;
    double rotation = 7;
    EXPECT_EQ(ViewRoutines::getOgreMaterialName(kOak, GetParam().thickness, GetParam().grain, scale, rotation),
              "#ff0000");
    EXPECT_DOUBLE_EQ(rotation, GetParam().quarterTurns * Ogre::Math::HALF_PI);
    EXPECT_EQ(scale, Ogre::Vector2(-2, 3));
}

INSTANTIATE_TEST_SUITE_P(Table, MaterialTurns,
                         ::testing::Values(TurnRow{eHeight, eHeight, 2}, TurnRow{eHeight, eWidth, -1},
                                           TurnRow{eHeight, eDepth, 2}, TurnRow{eHeight, eNoDimension, -2},
                                           TurnRow{eWidth, eHeight, -1}, TurnRow{eWidth, eWidth, 0},
                                           TurnRow{eWidth, eDepth, 0}, TurnRow{eWidth, eNoDimension, -1},
                                           TurnRow{eDepth, eHeight, 2}, TurnRow{eDepth, eWidth, -1},
                                           TurnRow{eDepth, eDepth, -1}, TurnRow{eDepth, eNoDimension, -2},
                                           TurnRow{eNoDimension, eWidth, 0}));

TEST_F(SceneRoutinesGL, AColourMaterialTakesTheThumbnailsCornerColour)
{
    Ogre::Vector2 scale;
    double rotation = 0;
    ASSERT_EQ(ViewRoutines::getOgreMaterialName(kOak, eHeight, eHeight, scale, rotation), "#ff0000");
    const render::Material* material = engine->getMaterial("#ff0000");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->colour, Ogre::ColourValue(1, 0, 0, 1));
    EXPECT_TRUE(material->textureName.empty());
    // Nothing draws its picture: no texture is made of it.
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("#ff0000", Ogre::RGN_DEFAULT));
    EXPECT_EQ(ViewRoutines::getOgreMaterialName(kUnknown, eHeight, eHeight, scale, rotation), "");
    EXPECT_EQ(scale, Ogre::Vector2(1, 1));
}

struct ObjectsRow
{
    eDimensionNames thickness;
    eDimensionNames grain;
    bool swapped;
};

class ObjectsTexture : public SceneRoutinesGL, public ::testing::WithParamInterface<ObjectsRow>
{
};

TEST_P(ObjectsTexture, SpansTheFaceOnce)
{
    shelf->setTextureId(kObjects);
    shelf->setBoardThicknessDirection(GetParam().thickness);
    shelf->setBoardGrainDirection(GetParam().grain);
    insertAll();
    auto* viewShelf = holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly));
    const auto [a, b] = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(GetParam().thickness, GetParam().grain,
                                                                             shelf->getDimensions());
    const Ogre::Vector2 expected = GetParam().swapped ? Ogre::Vector2(float(b), float(a)) : Ogre::Vector2(float(a), float(b));
    EXPECT_EQ(viewShelf->getMaterial().scale, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ObjectsTexture,
                         ::testing::Values(ObjectsRow{eDepth, eNoDimension, false}, ObjectsRow{eDepth, eWidth, true},
                                           ObjectsRow{eHeight, eWidth, true}, ObjectsRow{eHeight, eNoDimension, false},
                                           ObjectsRow{eWidth, eWidth, false}, ObjectsRow{eWidth, eDepth, true}));

TEST_F(SceneRoutinesGL, BandsTakeTheirMaterialAndABoardWithShowableMaterialsReportsNothing)
{
    insertAll();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    auto* viewShelf = holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly));
    EXPECT_EQ(viewShelf->getEdge(2)->getMaterial()->getName(), "#ff0000");
    EXPECT_EQ(viewShelf->getMaterial().getName(), "#ff0000");
}

} // namespace
