// The render materials and textures of the engine.
#include "Engine/OgreEngine.h"

#include <OgreException.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <array>
#include <cstring>

namespace render {

namespace {

// Bounds only textures made from pixmaps: limitSize runs in that overload of loadTexture, while
// pictures read from a file keep their full size.
constexpr int kMaxTextureSide = 2048;
constexpr unsigned kAnisotropy = 8;

// These names must match the four createMaterial calls in createMaterials.
// removeMaterialsAndTextures spares exactly these keys; a name left out here would have its
// description destroyed with the project's.
const std::array<const char*, 4> kStandardMaterials{"Default", "Glass", "Mirror", "Plastic"};

bool isStandard(const std::string& name)
{
    for (const char* standard : kStandardMaterials) {
        if (name == standard)
            return true;
    }
    return false;
}

// Whether the render system draws on the processor (Mesa's llvmpipe, softpipe or swrast), as
// known once its first window made the capabilities.
bool drawsInSoftware()
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    const Ogre::RenderSystem* system = root ? root->getRenderSystem() : nullptr;
    const Ogre::RenderSystemCapabilities* capabilities = system ? system->getCapabilities() : nullptr;
    // Without a root, a render system or a first window there are no capabilities yet. The answer
    // is then false, and addPictureUnit takes the anisotropic branch.
    if (!capabilities)
        return false;
    const std::string& device = capabilities->getDeviceName();
    return device.find("llvmpipe") != std::string::npos || device.find("softpipe") != std::string::npos
           || device.find("swrast") != std::string::npos;
}

// Sampling costs what the unit needs: a picture is filtered anisotropically, a unit without
// one (it only combines colours) reads its stand-in texture unfiltered. A software rasterizer
// takes about three times as long for a frame of anisotropic pictures as for trilinear ones,
// so there pictures are filtered trilinearly. Headless engines have no samplers to set.
Ogre::TextureUnitState* addPictureUnit(Ogre::Pass* pass, const std::string& textureName)
{
    Ogre::TextureUnitState* unit = pass->createTextureUnitState(textureName, 0);
    // The unit is still returned without a texture manager, so passes have the same units in a
    // headless engine and callers need no null check.
    if (!Ogre::TextureManager::getSingletonPtr())
        return unit;
    if (drawsInSoftware()) {
        unit->setTextureFiltering(Ogre::TFO_TRILINEAR);
    } else {
        unit->setTextureFiltering(Ogre::TFO_ANISOTROPIC);
        unit->setTextureAnisotropy(kAnisotropy);
    }
    return unit;
}

Ogre::TextureUnitState* addPlainUnit(Ogre::Pass* pass)
{
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    if (Ogre::TextureManager::getSingletonPtr())
        unit->setTextureFiltering(Ogre::TFO_NONE);
    return unit;
}

// Colour from the diffuse (vertex) colour, alpha from the texture.
void takeVertexColour(Ogre::TextureUnitState* unit)
{
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_TEXTURE);
}

// With a texture the unit keeps its default operation and the colour acts only through the pass's
// ambient and diffuse values. Without one the unit itself mixes in the colour and sets the alpha.
Ogre::TextureUnitState* addColourUnit(Ogre::Pass* pass, const Ogre::ColourValue& colour,
                                      const std::string& textureName)
{
    if (!textureName.empty())
        return addPictureUnit(pass, textureName);
    Ogre::TextureUnitState* unit = addPlainUnit(pass);
    // The manual blend weighs the given colour by 1 - a and the lit colour by a. With a = 0.15 the
    // result is 85% flat colour and 15% lighting, so the more transparent a surface is, the less
    // its shading shows.
    unit->setColourOperationEx(Ogre::LBX_BLEND_MANUAL, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour,
                               Ogre::ColourValue::White, 1 - colour.a);
    // The alpha is replaced rather than multiplied, so the blending of the pass sees exactly
    // colour.a.
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour.a);
    return unit;
}

// A lit pass with the material's colours and shine.
void setSurface(Ogre::Pass* pass, const Material& material)
{
    // Ambient and diffuse share one value, so the surface keeps its hue in shadow as well as in
    // direct light.
    const Ogre::ColourValue diffuse = material.colour * material.diffuseReflect;
    pass->setAmbient(diffuse);
    pass->setDiffuse(diffuse);
    pass->setSpecular(material.mirrorColour * material.specularReflect);
    // The material's exponent counts only for base types other than BT_DIFFUSE; a diffuse one gets
    // a fixed shininess of 100.
    pass->setShininess(material.getBaseType() != Material::BT_DIFFUSE ? material.exponent : 100.0f);
}

// The result is source * a + background * (1 - a): at alpha 0.15 the surface gives 15% of the
// pixel and what was drawn before gives 85%. Things behind must therefore be drawn first.
void setAlphaBlending(Ogre::Pass* pass)
{
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
}

// Shrinks an image so that its longer side is at most 2048 pixels, keeping the aspect.
void limitSize(Ogre::Image& image)
{
    const float width = static_cast<float>(image.getWidth());
    const float height = static_cast<float>(image.getHeight());
    // The aspect decides which side is the longer one; a square counts as wide. An image of 4096 x
    // 1024 has aspect 4 and becomes 2048 x 512; one of 1000 x 3000 becomes 682 x 2048, the
    // fraction being cut off. Smaller images stay as they are, none is enlarged.
    const float aspect = width / height;
    if (aspect >= 1 && width > kMaxTextureSide)
        image.resize(kMaxTextureSide, static_cast<Ogre::ushort>(kMaxTextureSide / aspect));
    else if (aspect < 1 && height > kMaxTextureSide)
        image.resize(static_cast<Ogre::ushort>(aspect * kMaxTextureSide), kMaxTextureSide);
}

// The text after the last dot names the format: "oak.light.png" gives "png", and a name without a
// dot gives "bmp".
std::string imageFormatOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string("bmp") : name.substr(dot + 1);
}

// Decoded by Qt: Ogre's image codec frees the pixels it decodes with the wrong allocator.
// A null format lets the content tell.
bool decoded(const QByteArray& bytes, const char* format, Ogre::Image& image)
{
    QImage source;
    if (!source.loadFromData(bytes, format))
        return false;
    // RGBA8888 has its bytes in the order red, green, blue, alpha on every platform, which is what
    // PF_BYTE_RGBA expects. Any other Qt format would need a different pixel format in the next
    // call.
    source = source.convertToFormat(QImage::Format_RGBA8888);
    image.create(Ogre::PF_BYTE_RGBA, static_cast<Ogre::uint32>(source.width()),
                 static_cast<Ogre::uint32>(source.height()));
    // Four bytes a pixel. Rows are copied one by one through each image's own row address, so
    // neither side has to lay its rows out without gaps.
    const size_t rowBytes = static_cast<size_t>(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(image.getData(0, static_cast<Ogre::uint32>(y)), source.constScanLine(y), rowBytes);
    return true;
}

} // namespace

// Files the description under its name and returns a pointer that stays good when a newer
// description takes the name, because the older one is moved to mReplacedMaterials instead of
// being deleted.
Material* OgreEngine::storeMaterial(std::unique_ptr<Material> material)
{
    Material* stored = material.get();
    // The subscript creates an empty slot for a new name, so an empty slot means that nothing is
    // replaced. The name is read here, before the description is moved from.
    std::unique_ptr<Material>& slot = mMaterials[material->name];
    if (slot)
        mReplacedMaterials.push_back(std::move(slot));
    slot = std::move(material);
    return stored;
}

Material* OgreEngine::addMaterial(std::unique_ptr<Material> material, double transparency)
{
    // Zero means "not given" here: the description keeps the transparency its constructor set.
    if (transparency != 0)
        material->transparency = static_cast<float>(transparency);
    // updateMaterial may queue the raw pointer. It stays valid through the move below, since
    // moving a unique_ptr does not move the object it owns.
    updateMaterial(material.get());
    return storeMaterial(std::move(material));
}

// An existing description wins: it is returned unchanged, even if its type differs from the one
// asked for.
Material* OgreEngine::createMaterial(const std::string& name, Material::MaterialType type)
{
    if (Material* existing = getMaterial(name))
        return existing;
    return addMaterial(std::make_unique<Material>(name, type), 0);
}

// Reuses the description of this name only when its colour is exactly equal; the type is not
// compared. Another colour makes a new description, which takes the name and rebuilds the engine
// material under it.
Material* OgreEngine::createMaterial(const std::string& name, Material::MaterialType type,
                                     const Ogre::ColourValue& colour, double transparency)
{
    Material* existing = getMaterial(name);
    if (existing && existing->colour == colour) {
        // Zero leaves the existing transparency alone, so asking again for "Red" without a
        // transparency does not make a half transparent "Red" opaque.
        if (transparency == 0)
            return existing;
        existing->transparency = static_cast<float>(transparency);
        updateMaterial(existing);
        return existing;
    }
    return addMaterial(std::make_unique<Material>(name, type, colour), transparency);
}

Material* OgreEngine::createMaterial(const std::string& name, Material::MaterialType type,
                                     const std::string& textureName, double transparency)
{
    Material* existing = getMaterial(name);
    if (existing && existing->textureName == textureName) {
        // Unlike in the colour form, zero is written too, so it makes an existing textured
        // material opaque. For a new description addMaterial still reads zero as "not given".
        existing->transparency = static_cast<float>(transparency);
        updateMaterial(existing);
        return existing;
    }
    return addMaterial(std::make_unique<Material>(name, type, textureName), transparency);
}

Material* OgreEngine::getMaterial(const std::string& name)
{
    const auto found = mMaterials.find(name);
    return found == mMaterials.end() ? nullptr : found->second.get();
}

// Translates a texture's name into the name the engine knows it by: the path for a file, the name
// itself for a pixmap. The result is empty for a texture not loaded yet, and the material is then
// built without a picture, so textures have to be created before the materials that use them.
std::string OgreEngine::textureReference(const Material& material) const
{
    if (material.textureName.empty())
        return {};
    const auto found = mTextures.find(material.textureName);
    if (found == mTextures.end())
        return {};
    return found->second.filePath.empty() ? material.textureName : found->second.filePath;
}

Ogre::MaterialPtr OgreEngine::clearedEngineMaterial(const std::string& name)
{
    // An engine material that exists is emptied and reused rather than replaced, so entities that
    // already hold it show the new look.
    Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(
        Ogre::MaterialManager::getSingleton().createOrRetrieve(name, Ogre::RGN_DEFAULT).first);
    // The generator keeps its own records of the techniques it derived from this material. They
    // are dropped while the source techniques still exist, before removeAllTechniques takes those
    // away.
    if (mShaderGenerator)
        mShaderGenerator->removeAllShaderBasedTechniques(name, Ogre::RGN_DEFAULT);
    // A newly created material starts with a default technique, which goes as well. The caller
    // gets a material without techniques and must create one.
    material->removeAllTechniques();
    return material;
}

// Multiplies what the technique drew so far by the mesh's vertex colours.
void OgreEngine::addVertexColourPass(Ogre::Technique* technique, const std::string& textureName)
{
    Ogre::Pass* pass = technique->createPass();
    // Modulate multiplies the pixel by this pass's colour: a white vertex leaves it as it is, a
    // vertex of 0.5 grey halves it. The pass must come after those it tints.
    pass->setSceneBlending(Ogre::SBT_MODULATE);
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    // With lighting on, the light would be multiplied in a second time.
    pass->setLightingEnabled(false);
    Ogre::TextureUnitState* unit = textureName.empty() ? addPlainUnit(pass) : addPictureUnit(pass, textureName);
    takeVertexColour(unit);
}

// Builds the engine material from its description, or queues the description until createMaterials
// has run. Call it again after changing a description, as the engine material does not follow by
// itself.
void OgreEngine::updateMaterial(Material* material)
{
    if (!mMaterialsReady) {
        mPendingMaterials.push_back(material);
        return;
    }
    const std::string reference = textureReference(*material);
    if (material->transparency > 0) {
        const Ogre::ColourValue& c = material->colour;
        // Transparency is the opposite of alpha: 0.7 becomes an alpha of 0.3. The colour's own
        // alpha is not used.
        createTransparentMaterial(material->name, Ogre::ColourValue(c.r, c.g, c.b, 1 - material->transparency),
                                  false, reference);
        Ogre::MaterialPtr engineMaterial = Ogre::MaterialManager::getSingleton().getByName(material->name,
                                                                                          Ogre::RGN_DEFAULT);
        addVertexColourPass(engineMaterial->getTechnique(0), {});
        return;
    }
    // The opaque case: a lit pass with the picture, if there is one, then the vertex colours
    // multiplied over it.
    Ogre::MaterialPtr engineMaterial = clearedEngineMaterial(material->name);
    Ogre::Technique* technique = engineMaterial->createTechnique();
    Ogre::Pass* pass = technique->createPass();
    setSurface(pass, *material);
    if (!reference.empty())
        addPictureUnit(pass, reference);
    addVertexColourPass(technique, {});
}

void OgreEngine::createTransparentMaterial(const std::string& name, const Ogre::ColourValue& colour,
                                           bool twoPass, const std::string& textureName)
{
    Ogre::MaterialPtr material = clearedEngineMaterial(name);
    Ogre::Technique* technique = material->createTechnique();
    Ogre::Pass* front = technique->createPass();
    setAlphaBlending(front);
    front->setAmbient(colour);
    front->setDiffuse(colour);
    Ogre::TextureUnitState* unit = addColourUnit(front, colour, textureName);
    if (twoPass) {
        // Back faces first, then the front faces over them.
        front->setCullingMode(Ogre::CULL_ANTICLOCKWISE);
        // Despite the variable names, the first pass drops the front faces and so draws the back
        // ones, and this second pass draws the front faces. Swapping them would blend the far side
        // over the near one.
        Ogre::Pass* back = technique->createPass();
        setAlphaBlending(back);
        back->setDepthWriteEnabled(false);
        back->setCullingMode(Ogre::CULL_CLOCKWISE);
        *back->createTextureUnitState() = *unit;
        // Set on the material once both passes exist, since it reaches only the passes present at
        // the time.
        material->setDepthBias(1, 0);
    } else {
        addVertexColourPass(technique, textureName);
    }
    // Applies to every pass the technique has by now, so it follows their creation. Without depth
    // writes a transparent surface does not hide what is drawn behind it later.
    material->getTechnique(0)->setDepthWriteEnabled(false);
    material->load();
}

void OgreEngine::setPassConstantColour(Ogre::Pass* pass, const Ogre::ColourValue& colour)
{
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    Ogre::TextureUnitState* unit = addPlainUnit(pass);
    // The unit outputs the given colour and ignores the lit result, so the lines look the same
    // under any light.
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour);
}

void OgreEngine::createConstantColourMaterial(const std::string& name, const Ogre::ColourValue& colour)
{
    // Unlike createOrRetrieve, create throws when the name is taken, so this can run once per
    // name. The next line relies on a new material having one technique with one pass.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
    setPassConstantColour(material->getTechnique(0)->getPass(0), colour);
    material->load();
}

void OgreEngine::createMaterials()
{
    // Set before anything is built: while it is false, updateMaterial and createTexture only
    // queue, and applyPending would put its entries straight back into the queues.
    mMaterialsReady = true;
    createTransparentMaterial("SystemAssemblyMaterial", Ogre::ColourValue(0.9f, 0.9f, 0.9f, 0.15f), true, {});
    createTransparentMaterial("SystemSelectedAssemblyMaterial", Ogre::ColourValue(0.11f, 0.67f, 0.25f, 0.15f), true, {});

    // The room is lit as a board of the default white material. Such a board's specular colour
    // (white times none) is black without alpha, which the shader system still counts as one, so
    // it gives the room and the boards one shader program: a first frame has one fewer built.
    Ogre::MaterialPtr project = Ogre::MaterialManager::getSingleton().create("SystemProjectMaterial",
                                                                             Ogre::RGN_DEFAULT);
    setSurface(project->getTechnique(0)->getPass(0), Material("SystemProjectMaterial", Material::MT_DEFAULT));
    addVertexColourPass(project->getTechnique(0), {});

    createTransparentMaterial("SystemProjectTransparentMaterial", Ogre::ColourValue(0.9f, 0.9f, 0.9f, 0.3f), false, {});
    createTransparentMaterial("SystemProjectHiddenMaterial", Ogre::ColourValue(0, 0, 0, 0), false, {});

    createConstantColourMaterial("SystemProjectContourMaterial", Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1));
    createConstantColourMaterial("SystemHoleContourMaterial", Ogre::ColourValue(0, 0, 0, 1));
    createConstantColourMaterial("SystemInvalidHoleContourMaterial", Ogre::ColourValue(1, 0, 0, 1));
    createConstantColourMaterial("SystemSelectedProjectContourMaterial", Ogre::ColourValue(0.5f, 1, 0.5f, 1));
    createConstantColourMaterial("PreviewContainerContourMaterial", Ogre::ColourValue(0, 0, 1, 1));

    // Texture defaults need the render system's texture manager; headless engines have none.
    // Anisotropy is given to the picture units alone: on software GL it costs seconds a frame.
    if (Ogre::TextureManager::getSingletonPtr())
        Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(Ogre::TFO_TRILINEAR);

    // If the program already asked for one of these names, the call returns that description and
    // applyPending builds it.
    createMaterial("Default", Material::MT_DEFAULT);
    createMaterial("Glass", Material::MT_GLASS);
    createMaterial("Mirror", Material::MT_MIRROR);
    createMaterial("Plastic", Material::MT_PLASTIC);
    applyPending();
}

void OgreEngine::applyPending()
{
    std::map<std::string, TextureLocation> textures;
    // The queue is emptied before its entries are worked through, so a second call finds nothing
    // to repeat.
    textures.swap(mPendingTextures);
    for (const auto& [name, location] : textures) {
        if (location.pixmap.isNull())
            createTexture(name, location.filePath);
        else
            createTexture(name, location.pixmap);
    }
    std::list<Material*> materials;
    materials.swap(mPendingMaterials);
    // Runs after the textures, because updateMaterial looks them up in mTextures. The order of the
    // queue is kept, so of two descriptions with one name the later one sets the final look.
    for (Material* material : materials)
        updateMaterial(material);
}

bool OgreEngine::queueTexture(const std::string& name, TextureLocation location)
{
    // The first texture queued under a name stays; a second one is dropped and reported as false.
    return mPendingTextures.emplace(name, std::move(location)).second;
}

void OgreEngine::showTextureError(const std::string& name)
{
    show(LogManager::LT_WARNING, "Error loading", "Unable to load texture: " + name);
}

// True means loaded or, before createMaterials, merely queued: a queued file that cannot be read
// is reported later, from applyPending. A name already loaded gives false and keeps its first
// file.
bool OgreEngine::createTexture(const std::string& name, const std::string& filePath)
{
    if (!mMaterialsReady)
        return queueTexture(name, {filePath, QPixmap()});
    if (mTextures.count(name))
        return false;
    if (!loadTexture(name, filePath)) {
        showTextureError(name);
        return false;
    }
    mTextures[name] = {filePath, QPixmap()};
    return true;
}

// Once materials are ready, a name already loaded counts as success and keeps its first pixmap,
// whereas the file form returns false for it.
bool OgreEngine::createTexture(const std::string& name, const QPixmap& pixmap)
{
    if (name.empty())
        return false;
    if (!mMaterialsReady)
        return queueTexture(name, {std::string(), pixmap});
    if (mTextures.count(name))
        return true;
    if (!loadTexture(name, pixmap)) {
        // No entry is made on failure, so the same name can be tried again later.
        showTextureError(name);
        return false;
    }
    mTextures[name] = {std::string(), pixmap};
    return true;
}

// The engine texture of a file is named by its path.
bool OgreEngine::loadTexture(const std::string&, const std::string& filePath)
{
    QFile file(QString::fromStdString(filePath));
    Ogre::Image image;
    // The checks run left to right: without a texture manager the file is not even opened. The
    // null format lets Qt recognise the picture by its content, whatever the file's extension.
    if (!Ogre::TextureManager::getSingletonPtr() || !file.open(QIODevice::ReadOnly)
        || !decoded(file.readAll(), nullptr, image))
        return false;
    try {
        Ogre::TextureManager::getSingleton().loadImage(filePath, Ogre::RGN_DEFAULT, image);
    } catch (const Ogre::Exception&) {
        return false;
    }
    return true;
}

bool OgreEngine::loadTexture(const std::string& name, const QPixmap& pixmap)
{
    if (!Ogre::TextureManager::getSingletonPtr())
        return false;
    const std::string format = imageFormatOf(name);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Ogre::Image image;
    // The pixmap is written in the format its name asks for and read back, so "oak.jpg" picks up
    // JPEG's losses and has no alpha. A null pixmap or a format Qt cannot write ends here.
    if (!pixmap.save(&buffer, format.c_str()) || !decoded(bytes, format.c_str(), image))
        return false;
    try {
        limitSize(image);
        Ogre::TextureManager::getSingleton().loadImage(name, Ogre::RGN_DEFAULT, image);
    } catch (const Ogre::Exception&) {
        return false;
    }
    return true;
}

// Gives the name itself for a pixmap texture and an empty string for an unknown one. Textures
// still queued count as unknown.
std::string OgreEngine::getTexturePath(const std::string& name) const
{
    const auto found = mTextures.find(name);
    if (found == mTextures.end())
        return {};
    return found->second.filePath.empty() ? name : found->second.filePath;
}

// A null pixmap is the answer both for an unknown name and for a texture that came from a file.
QPixmap OgreEngine::getTexturePixmap(const std::string& name) const
{
    const auto found = mTextures.find(name);
    return found == mTextures.end() ? QPixmap() : found->second.pixmap;
}

void OgreEngine::removeMaterialsAndTextures()
{
    Ogre::MaterialManager& engineMaterials = Ogre::MaterialManager::getSingleton();
    for (auto it = mMaterials.begin(); it != mMaterials.end();) {
        if (isStandard(it->first)) {
            ++it;
            continue;
        }
        engineMaterials.remove(it->first, Ogre::RGN_DEFAULT);
        // The queue holds raw pointers, so the entry must go before the erase destroys the
        // description; otherwise applyPending would read freed memory.
        mPendingMaterials.remove(it->second.get());
        // Pointers handed out for this description end here, so render objects must have let go of
        // it. The erase returns the next position, which is why the loop header has no increment.
        it = mMaterials.erase(it);
    }
    mTextures.clear();
    mPendingTextures.clear();
    // Empties the whole texture manager, not just the names in mTextures; a headless engine has
    // none to empty.
    if (Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr())
        textures->removeAll();
}

} // namespace render
