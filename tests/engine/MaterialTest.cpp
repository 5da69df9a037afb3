#include "EngineFixtures.h"

#include "Engine/Material.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <string>

namespace {

using render::Material;
using render::OgreEngine;

struct TypeDefaults
{
    const char* name;
    Material::MaterialType type;
    float specularReflect;
    float exponent;
    float ior;
    float transparency;
    int baseType;
};

class MaterialTypeDefaults : public ::testing::TestWithParam<TypeDefaults>
{
};

TEST_P(MaterialTypeDefaults, AreSetAtConstruction)
{
    const TypeDefaults& row = GetParam();
    const Material material("m", row.type, Ogre::ColourValue(0.5f, 0.9f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(material.specularReflect, row.specularReflect);
    EXPECT_FLOAT_EQ(material.exponent, row.exponent);
    EXPECT_FLOAT_EQ(material.ior, row.ior);
    EXPECT_FLOAT_EQ(material.transparency, row.transparency);
    EXPECT_EQ(material.getBaseType(), row.baseType);
    EXPECT_FLOAT_EQ(material.diffuseReflect, 1.0f);
    EXPECT_FLOAT_EQ(material.bumpStrength, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, MaterialTypeDefaults,
    ::testing::Values(TypeDefaults{"Default", Material::MT_DEFAULT, 0, 0, 0, 0, 0},
                      TypeDefaults{"Glossy", Material::MT_GLOSSY, 0.3f, 100, 0, 0, 0},
                      TypeDefaults{"Glass", Material::MT_GLASS, 0, 0, 1.52f, 0.7f, 2},
                      TypeDefaults{"Plastic", Material::MT_PLASTIC, 0.3f, 100, 0, 0, 1},
                      TypeDefaults{"Metal", Material::MT_METAL, 0.3f, 750, 0, 0, 1},
                      TypeDefaults{"Gem", Material::MT_GEM, 0.3f, 750, 2.0f, 0, 1},
                      TypeDefaults{"Light", Material::MT_LIGHT, 0, 0, 0, 0, 0},
                      TypeDefaults{"Mirror", Material::MT_MIRROR, 1.0f, 0, 0, 0, 0},
                      TypeDefaults{"Shadeless", Material::MT_SHADELESS, 0, 0, 0, 0, 0},
                      TypeDefaults{"Texture", Material::MT_TEXTURE, 0.3f, 0, 0, 0, 0},
                      TypeDefaults{"BumpTexture", Material::MT_BUMP_TEXTURE, 0.3f, 0, 0, 0, 0},
                      TypeDefaults{"Translucent", Material::MT_TRANSLUCENT, 0, 0, 0, 0, 0},
                      TypeDefaults{"SolidLumber", Material::MT_SOLID_LUMBER_TEXTURE, 0.3f, 0, 0, 0, 0},
                      TypeDefaults{"SheetGoods", Material::MT_SHEET_GOODS_TEXTURE, 0.3f, 0, 0, 0, 0},
                      TypeDefaults{"Other", Material::MT_OTHER_TEXTURE, 0.3f, 0, 0, 0, 0},
                      TypeDefaults{"Objects", Material::MT_OBJECTS_TEXTURE, 0.3f, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialDescription, MetalReflectsItsColourBrightenedAndClamped)
{
    const Material metal("m", Material::MT_METAL, Ogre::ColourValue(0.5f, 0.9f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(metal.mirrorColour.r, 0.6f);
    EXPECT_FLOAT_EQ(metal.mirrorColour.g, 1.0f);
    EXPECT_FLOAT_EQ(metal.mirrorColour.b, 1.0f);
    EXPECT_FLOAT_EQ(metal.mirrorColour.a, 0.6f);
}

TEST(MaterialDescription, ValidateGivesTexturedTypesTheirTextureAsBump)
{
    Material textured("m", Material::MT_SHEET_GOODS_TEXTURE, std::string("oak.png"));
    textured.bumpStrength = 0;
    textured.validate();
    EXPECT_EQ(textured.bumpTextureName, "oak.png");
    EXPECT_FLOAT_EQ(textured.bumpStrength, 0.1f);

    Material plain("p", Material::MT_TEXTURE, std::string("oak.png"));
    plain.validate();
    EXPECT_TRUE(plain.bumpTextureName.empty());
}

const Ogre::Pass* firstPass(const std::string& name)
{
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
    return material ? material->getTechnique(0)->getPass(0) : nullptr;
}

using MaterialRequests = HeadlessEngineTest;

TEST_F(MaterialRequests, TheFourStandardDescriptionsExistAfterStart)
{
    for (const char* name : {"Default", "Glass", "Mirror", "Plastic"})
        EXPECT_NE(engine->getMaterial(name), nullptr) << name;
    EXPECT_EQ(engine->getMaterial("Glass")->type, Material::MT_GLASS);
    EXPECT_EQ(engine->getMaterial("Missing"), nullptr);
}

TEST_F(MaterialRequests, GlassDrawsWithAlphaPointThree)
{
    ASSERT_NE(firstPass("Glass"), nullptr);
    EXPECT_NEAR(firstPass("Glass")->getDiffuse().a, 0.3f, 1e-6);
    EXPECT_EQ(firstPass("Glass")->getDestBlendFactor(), Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
}

TEST_F(MaterialRequests, AColourRequestedAgainWithTheSameColourKeepsItsTransparency)
{
    const Ogre::ColourValue red(1, 0, 0, 1);
    Material* first = engine->createMaterial("Red", Material::MT_DEFAULT, red, 0.5);
    Material* again = engine->createMaterial("Red", Material::MT_DEFAULT, red, 0);
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(again->transparency, 0.5f);
    EXPECT_NEAR(firstPass("Red")->getDiffuse().a, 0.5f, 1e-6);

    Material* changed = engine->createMaterial("Red", Material::MT_DEFAULT, red, 0.25);
    EXPECT_EQ(changed, first);
    EXPECT_NEAR(firstPass("Red")->getDiffuse().a, 0.75f, 1e-6);
}

TEST_F(MaterialRequests, AnotherColourMakesANewDescriptionAndTheOldOneStaysReadable)
{
    Material* red = engine->createMaterial("Paint", Material::MT_DEFAULT, Ogre::ColourValue(1, 0, 0, 1), 0);
    Material* blue = engine->createMaterial("Paint", Material::MT_PLASTIC, Ogre::ColourValue(0, 0, 1, 1), 0);
    EXPECT_NE(blue, red);
    EXPECT_EQ(engine->getMaterial("Paint"), blue);
    // Render objects may still hold the replaced description.
    EXPECT_EQ(red->colour, Ogre::ColourValue(1, 0, 0, 1));
    EXPECT_EQ(firstPass("Paint")->getDiffuse(), Ogre::ColourValue(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(firstPass("Paint")->getShininess(), 100.0f);
}

TEST_F(MaterialRequests, ATextureRequestedAgainWithTransparencyZeroBecomesOpaque)
{
    Material* first = engine->createMaterial("Oak", Material::MT_SHEET_GOODS_TEXTURE, std::string("oak.png"), 0.4);
    EXPECT_NEAR(firstPass("Oak")->getDiffuse().a, 0.6f, 1e-6);
    Material* again = engine->createMaterial("Oak", Material::MT_SHEET_GOODS_TEXTURE, std::string("oak.png"), 0);
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(again->transparency, 0.0f);
    EXPECT_EQ(firstPass("Oak")->getSceneBlendingOperation(), Ogre::SBO_ADD);
    EXPECT_EQ(firstPass("Oak")->getDestBlendFactor(), Ogre::SBF_ZERO);

    Material* other = engine->createMaterial("Oak", Material::MT_SHEET_GOODS_TEXTURE, std::string("ash.png"), 0);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->textureName, "ash.png");
}

TEST_F(MaterialRequests, AnOpaqueMaterialIsMultipliedByTheVertexColours)
{
    engine->createMaterial("Grey", Material::MT_PLASTIC, Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1), 0);
    const Ogre::MaterialPtr grey = Ogre::MaterialManager::getSingleton().getByName("Grey", Ogre::RGN_DEFAULT);
    ASSERT_EQ(grey->getTechnique(0)->getNumPasses(), 2u);
    const Ogre::Pass* first = grey->getTechnique(0)->getPass(0);
    EXPECT_EQ(first->getSpecular(), Ogre::ColourValue(0.3f, 0.3f, 0.3f, 0.3f));
    EXPECT_FLOAT_EQ(first->getShininess(), 100.0f);
    const Ogre::Pass* second = grey->getTechnique(0)->getPass(1);
    EXPECT_EQ(second->getVertexColourTracking(), Ogre::TVC_DIFFUSE);
    EXPECT_FALSE(second->getLightingEnabled());
    EXPECT_EQ(second->getSourceBlendFactor(), Ogre::SBF_DEST_COLOUR);
    EXPECT_EQ(second->getDestBlendFactor(), Ogre::SBF_ZERO);
}

TEST_F(MaterialRequests, RemovingLeavesOnlyTheStandardDescriptionsAndTheSystemMaterials)
{
    engine->createMaterial("Walnut", Material::MT_SOLID_LUMBER_TEXTURE, std::string("walnut.png"), 0);
    engine->createMaterial("Paint", Material::MT_DEFAULT, Ogre::ColourValue(1, 0, 0, 1), 0);
    engine->removeMaterialsAndTextures();
    EXPECT_EQ(engine->getMaterial("Walnut"), nullptr);
    EXPECT_EQ(engine->getMaterial("Paint"), nullptr);
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("Paint", Ogre::RGN_DEFAULT));
    for (const char* name : {"Default", "Glass", "Mirror", "Plastic"})
        EXPECT_NE(engine->getMaterial(name), nullptr) << name;
    for (const char* name : {"SystemAssemblyMaterial", "SystemSelectedAssemblyMaterial", "SystemProjectMaterial",
                             "SystemProjectTransparentMaterial", "SystemProjectHiddenMaterial",
                             "SystemProjectContourMaterial", "SystemHoleContourMaterial",
                             "SystemInvalidHoleContourMaterial", "SystemSelectedProjectContourMaterial",
                             "PreviewContainerContourMaterial"})
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT)) << name;
}

TEST_F(MaterialRequests, TwoPassAssemblyMaterialDrawsBackFacesFirst)
{
    const Ogre::MaterialPtr assembly =
        Ogre::MaterialManager::getSingleton().getByName("SystemAssemblyMaterial", Ogre::RGN_DEFAULT);
    const Ogre::Technique* technique = assembly->getTechnique(0);
    ASSERT_EQ(technique->getNumPasses(), 2u);
    EXPECT_EQ(technique->getPass(0)->getCullingMode(), Ogre::CULL_ANTICLOCKWISE);
    EXPECT_EQ(technique->getPass(1)->getCullingMode(), Ogre::CULL_CLOCKWISE);
    EXPECT_FALSE(technique->getPass(0)->getDepthWriteEnabled());
    EXPECT_FALSE(technique->getPass(1)->getDepthWriteEnabled());
    EXPECT_FLOAT_EQ(technique->getPass(0)->getDepthBiasConstant(), 1.0f);
    EXPECT_NEAR(technique->getPass(0)->getDiffuse().a, 0.15f, 1e-6);
}

TEST_F(MaterialRequests, TexturesNeedARenderSystem)
{
    EXPECT_FALSE(engine->createTexture("oak", QPixmap(4, 4)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error loading");
    EXPECT_EQ(messages.shown[0].text, "Unable to load texture: oak");
    EXPECT_TRUE(engine->getTexturePath("oak").empty());
}

} // namespace
