#pragma once

namespace render {

// The render settings that board geometry reads; one per process.
class SettingsManager
{
public:
    static SettingsManager& instance();

    float getCurveTolerance() const { return mCurveTolerance; }
    float getArcTolerance() const { return mArcTolerance; }

    // Distance step of the exploded view; follows the model's graphical options.
    float explosionDistance = 5.0f;

private:
    SettingsManager() = default;

    float mCurveTolerance = 0.01f;
    float mArcTolerance = 0.005f;
};

} // namespace render
