#pragma once

#include <OgreColourValue.h>

#include <string>

namespace render {

// A named surface look, independent of the engine: the views turn it into an engine material
// of the same name, the photo renderer into one of its own.
class Material
{
public:
    enum MaterialType {
        MT_DEFAULT = 0,
        MT_GLOSSY = 1,
        MT_GLASS = 2,
        MT_PLASTIC = 3,
        MT_METAL = 4,
        MT_GEM = 5,
        MT_LIGHT = 6,
        MT_MIRROR = 7,
        MT_SHADELESS = 8,
        MT_TEXTURE = 9,
        MT_BUMP_TEXTURE = 10,
        MT_TRANSLUCENT = 11,
        MT_SOLID_LUMBER_TEXTURE = 12,
        MT_SHEET_GOODS_TEXTURE = 13,
        MT_OTHER_TEXTURE = 14,
        MT_OBJECTS_TEXTURE = 15
    };

    // The photo renderer's three kinds of surface.
    enum BaseType { BT_DIFFUSE = 0, BT_GLOSSY = 1, BT_GLASS = 2 };

    Material(const std::string& name, MaterialType type);
    Material(const std::string& name, MaterialType type, const Ogre::ColourValue& colour);
    Material(const std::string& name, MaterialType type, const std::string& textureName);

    // Applies the defaults of the type; the constructors call it.
    void init();
    int getBaseType() const;
    // Rebuilds the engine material of this description.
    void update();
    // Gives textured types a bump texture (their texture) when they have none.
    void validate();

    MaterialType type;
    std::string name;
    std::string textureName;
    std::string bumpTextureName;
    Ogre::ColourValue colour = Ogre::ColourValue::White;
    float diffuseReflect = 1.0f;
    Ogre::ColourValue mirrorColour = Ogre::ColourValue::White;
    float specularReflect = 0.0f;
    float exponent = 0.0f;
    float ior = 0.0f;
    // 0 is opaque; t above 0 draws with alpha 1 - t.
    float transparency = 0.0f;
    float bumpStrength = 0.1f;
};

} // namespace render
