/*
 * Fills in a material's surface values from its type and sorts types into the photo renderer's
 * kinds. The constructors set type and colour or texture first and then call init(), which relies
 * on them.
 */
#include "Engine/Material.h"

#include "Engine/OgreEngine.h"

namespace render {

namespace {

constexpr float kSpecular = 0.3f;
constexpr float kPlasticExponent = 100.0f;
constexpr float kMetalExponent = 750.0f;
constexpr float kGlassIor = 1.52f;
constexpr float kGlassTransparency = 0.7f;
constexpr float kGemIor = 2.0f;
constexpr float kMetalMirrorGain = 1.2f;
constexpr float kDefaultBumpStrength = 0.1f;

} // namespace

Material::Material(const std::string& name, MaterialType type)
    : type(type)
    , name(name)
{
    init();
}

Material::Material(const std::string& name, MaterialType type, const Ogre::ColourValue& colour)
    : type(type)
    , name(name)
    , colour(colour)
{
    init();
}

Material::Material(const std::string& name, MaterialType type, const std::string& textureName)
    : type(type)
    , name(name)
    , textureName(textureName)
{
    init();
}

// Writes only the fields its type needs and resets none, so a second call after a change of type
// keeps values left by the first.
void Material::init()
{
    switch (type) {
    case MT_GLOSSY:
    case MT_PLASTIC:
        specularReflect = kSpecular;
        exponent = kPlasticExponent;
        break;
    case MT_METAL:
        specularReflect = kSpecular;
        exponent = kMetalExponent;
        // Metal tints its mirror colour with its own colour: a channel of 0.5 becomes 0.6, while
        // 0.9 would become 1.08 and is clamped to 1.
        mirrorColour = colour * kMetalMirrorGain;
        mirrorColour.saturate();
        break;
    case MT_GEM:
        specularReflect = kSpecular;
        exponent = kMetalExponent;
        ior = kGemIor;
        break;
    case MT_GLASS:
        ior = kGlassIor;
        transparency = kGlassTransparency;
        break;
    case MT_MIRROR:
        specularReflect = 1.0f;
        break;
    case MT_TEXTURE:
    case MT_BUMP_TEXTURE:
    case MT_SOLID_LUMBER_TEXTURE:
    case MT_SHEET_GOODS_TEXTURE:
    case MT_OTHER_TEXTURE:
    case MT_OBJECTS_TEXTURE:
        specularReflect = kSpecular;
        break;
    default:
        break;
    }
}

int Material::getBaseType() const
{
    switch (type) {
    case MT_GLASS:
        return BT_GLASS;
    case MT_PLASTIC:
    case MT_METAL:
    case MT_GEM:
        return BT_GLOSSY;
    default:
        return BT_DIFFUSE;
    }
}

// Needs a running engine, as instance() is null before the start and after the end.
void Material::update()
{
    OgreEngine::instance()->updateMaterial(this);
}

void Material::validate()
{
    // Relies on the order of the enum: types numbered below 10, MT_TEXTURE among them, are left as
    // they are.
    if (type < MT_BUMP_TEXTURE)
        return;
    if (bumpTextureName.empty() && !textureName.empty()) {
        bumpTextureName = textureName;
        // A strength already set is kept; only 0, which would make the bump invisible, is
        // replaced.
        if (bumpStrength == 0.0f)
            bumpStrength = kDefaultBumpStrength;
    }
}

} // namespace render
