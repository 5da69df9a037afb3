#pragma once

namespace render {

// The render settings that board geometry reads; one per process.
class SettingsManager
{
public:
    static SettingsManager& instance();

    float getCurveTolerance() const { return mCurveTolerance; }
    float getArcTolerance() const { return mArcTolerance; }

private:
    SettingsManager() = default;

    float mCurveTolerance = 0.01f;
    float mArcTolerance = 0.005f;
};

} // namespace render
