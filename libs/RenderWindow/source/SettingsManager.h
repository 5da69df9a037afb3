#pragma once

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <string>

namespace render {

// The render library's settings: snapping, navigation speeds, tessellation tolerances,
// explosion, wall and floor thickness, zoom steps and the photo-render settings. The engine
// makes the one that persists the photo-render values (group "PhotoRenderer" of the settings
// store); without an engine, code that only computes geometry reads the defaults.
class SettingsManager
{
public:
    struct YafaraySettings
    {
        int width = 1280;
        int height = 1080;
        int antialiasing = 8;
        int antialiasingPasses = 3;
        int antialiasingIncPerPass = 1;
        int rayDepth = 5;
        int solidLumberReflectance = 0;
        int sheetGoodsReflectance = 0;
        int otherReflectance = 0;
        int objectsTextureReflectance = 0;
    };

    // Becomes the instance and reads the saved photo-render values.
    SettingsManager();
    // Writes the photo-render values and hands the instance back to the defaults.
    ~SettingsManager();
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    // The engine's settings, or, without an engine, defaults that are never saved.
    static SettingsManager& instance();
    // The engine's settings; null without an engine.
    static SettingsManager* engineInstance();

    void deserialize();
    void serialize();

    // Rounds each coordinate (halves away from zero) to the step: snapStep when it is positive
    // and finer than snapRelativeStep x scale, else the relative one. Unchanged when snapping
    // is off or neither step is positive.
    Ogre::Vector3 toSnapped(const Ogre::Vector3& v, float scale) const;
    float toSnapped(float value, float scale) const;
    // "box", "gauss" or "mitchell"; "box" for an unknown filter.
    const std::string& getFilterTypeString() const;

    float snapStep = 1.0f;
    float snapRelativeStep = 0.1f;
    float angleSnapStep = 15.0f;
    bool snapEnabled = true;
    bool angleSnapEnabled = true;
    float zoomSpeed = 1.0f;
    float panSpeed = 0.001f;
    float rotationSpeed = 0.005f;
    float edgeTessellationTolerance = 0.005f;
    float contourTessellationTolerance = 0.01f;
    // Distance step of the exploded view; follows the model's graphical options.
    float explosionDistance = 5.0f;
    float explosionMargin = 0.25f;
    float wallThickness = 2.0f;
    float floorThickness = 2.0f;
    int zoomSteps = 4;
    YafaraySettings yafaraySettings;
    float antialiasingThreshold = 0.05f;
    float ambientOcclusionIntensity = 10.0f;
    int filterType = 0;
    float filterSize = 0.75f;
    float quality = 0.25f;
    Ogre::ColourValue backgroundColour{46 / 255.0f, 12 / 255.0f, 120 / 255.0f, 1.0f};

private:
    struct Standalone
    {
    };
    explicit SettingsManager(Standalone);

    float snapStepFor(float scale) const;
};

} // namespace render
