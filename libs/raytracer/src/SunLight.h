#pragma once

#include "Light.h"
#include "ParamMap.h"

namespace raytracer {

// A directional light from "direction" (towards the light) within a cone of half angle "angle"
// degrees, for soft shadows; irradiance "color" × "power" on a surface facing it.
class SunLight : public Light
{
public:
    explicit SunLight(const ParamMap& params);
    LightSample sample(const Vec3& point, int i, float u, float v) const override;

private:
    Vec3 mDirection;
    Vec3 mTangent;
    Vec3 mBitangent;
    float mCosAngle;
    Rgba mIrradiance;
};

} // namespace raytracer
