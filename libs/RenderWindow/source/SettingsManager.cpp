/*
 * Keeps one shared settings object and moves its photo-render values to and from QSettings. The
 * default constructor registers the object in g_engineSettings and loads the stored values; its
 * destructor unregisters it and writes them back. Callers of instance() get that object, or a
 * lazily built set of defaults when nothing is registered. The snapping functions pick a step from
 * the current fields and round to it.
 */
#include "SettingsManager.h"

#include <QSettings>

#include <array>
#include <cmath>
#include <cstdint>

namespace render {

namespace {

// Not an owner: it holds the object made last by the default constructor and is null again once
// that object is destroyed.
SettingsManager* g_engineSettings = nullptr;

constexpr const char* kGroup = "PhotoRenderer";

// Red takes the top byte and alpha the lowest, so opaque red (1, 0, 0, 1) becomes 0xFF0000FF.
// Fractions are cut off: 0.5 gives 127. Channels are expected in the range 0 to 1.
std::uint32_t packed(const Ogre::ColourValue& c)
{
    const auto channel = [](float value) { return static_cast<std::uint32_t>(value * 255.0f) & 0xFFu; };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

Ogre::ColourValue unpacked(std::uint32_t value)
{
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return Ogre::ColourValue(channel(24), channel(16), channel(8), channel(0));
}

// A missing key leaves the member at its present value, so a first run keeps the header's
// defaults.
template <class T>
void readKey(const QSettings& store, const char* key, T& member)
{
    if (store.contains(key))
        member = store.value(key).value<T>();
}

// Halves go away from zero; the quotient 0 stays 0.
float snapped(float value, float step)
{
    // The step must not be 0. With step 2, the value 5 gives 2.5, then 3 and the result 6; -5
    // gives -6.
    const float quotient = value / step;
    const float rounded = quotient > 0 ? quotient + 0.5f : (quotient < 0 ? quotient - 0.5f : 0.0f);
    return std::trunc(rounded) * step;
}

} // namespace

SettingsManager::SettingsManager()
{
    g_engineSettings = this;
    // QSettings without arguments relies on the organisation and application names set on
    // QCoreApplication, so those must be set before this object is made.
    deserialize();
}

SettingsManager::SettingsManager(Standalone)
{
}

SettingsManager::~SettingsManager()
{
    // The standalone defaults, and an object since replaced by a newer one, leave here without
    // writing to the store.
    if (g_engineSettings != this)
        return;
    g_engineSettings = nullptr;
    serialize();
}

SettingsManager& SettingsManager::instance()
{
    if (g_engineSettings)
        return *g_engineSettings;
    // Built on the first call made without an engine and then shared by later such calls. A
    // reference kept from here does not switch over when an engine appears.
    static SettingsManager defaults{Standalone{}};
    return defaults;
}

SettingsManager* SettingsManager::engineInstance()
{
    return g_engineSettings;
}

void SettingsManager::deserialize()
{
    QSettings store;
    store.beginGroup(kGroup);
    // The colour is stored as one unsigned integer, so it needs unpacking and cannot go through
    // readKey.
    if (store.contains("background-color"))
        backgroundColour = unpacked(store.value("background-color").toUInt());
    readKey(store, "quality", quality);
    readKey(store, "ambient-occlusion-intensity", ambientOcclusionIntensity);
    readKey(store, "sheet-goods-reflectance", yafaraySettings.sheetGoodsReflectance);
    readKey(store, "solid-lumber-reflectance", yafaraySettings.solidLumberReflectance);
    readKey(store, "other-reflectance", yafaraySettings.otherReflectance);
    readKey(store, "objects-texture-reflectance", yafaraySettings.objectsTextureReflectance);
    readKey(store, "image-width", yafaraySettings.width);
    readKey(store, "image-height", yafaraySettings.height);
}

void SettingsManager::serialize()
{
    // Keys and types must match those in deserialize, or a saved value is not found again.
    QSettings store;
    store.beginGroup(kGroup);
    store.setValue("background-color", static_cast<unsigned>(packed(backgroundColour)));
    store.setValue("quality", quality);
    store.setValue("ambient-occlusion-intensity", ambientOcclusionIntensity);
    store.setValue("sheet-goods-reflectance", yafaraySettings.sheetGoodsReflectance);
    store.setValue("solid-lumber-reflectance", yafaraySettings.solidLumberReflectance);
    store.setValue("other-reflectance", yafaraySettings.otherReflectance);
    store.setValue("objects-texture-reflectance", yafaraySettings.objectsTextureReflectance);
    store.setValue("image-width", yafaraySettings.width);
    store.setValue("image-height", yafaraySettings.height);
}

// With snapStep 1 and snapRelativeStep 0.1, scale 5 gives 0.5 and scale 20 gives 1, because the
// relative step of 2 is coarser.
float SettingsManager::snapStepFor(float scale) const
{
    const float relative = snapRelativeStep * scale;
    if (snapStep > 0 && (snapStep < relative || relative <= 0))
        return snapStep;
    return relative;
}

float SettingsManager::toSnapped(float value, float scale) const
{
    if (!snapEnabled || !(snapStep > 0 || snapRelativeStep > 0))
        return value;
    const float step = snapStepFor(scale);
    // The step can still be 0 or less, for example with snapStep 0 and scale 0; the value is then
    // returned as it is, which also avoids a division by zero.
    return step > 0 ? snapped(value, step) : value;
}

Ogre::Vector3 SettingsManager::toSnapped(const Ogre::Vector3& v, float scale) const
{
    return Ogre::Vector3(toSnapped(v.x, scale), toSnapped(v.y, scale), toSnapped(v.z, scale));
}

const std::string& SettingsManager::getFilterTypeString() const
{
    // Static, so the returned reference stays valid after the call.
    static const std::array<std::string, 3> names{"box", "gauss", "mitchell"};
    return filterType >= 0 && filterType < static_cast<int>(names.size()) ? names[filterType] : names[0];
}

} // namespace render
