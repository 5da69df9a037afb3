#pragma once

#include "Light.h"
#include "ParamMap.h"


namespace raytracer {

// A parallelogram "corner", "point1", "point2" that emits "color" × "power" as radiance from the
// side its normal (point1 − corner) × (point2 − corner) points to. The light itself is not seen.
class AreaLight : public Light
{
public:
    explicit AreaLight(const ParamMap& params);
    LightSample sample(const Vec3& point, int i, float u, float v) const override;
    // The grid of strata, from 3 x 3 on.
    int sampleGrid() const override;
    // Lambert's sum over the edges, for a point on the lit side with every corner above the
    // surface.
    bool wholeIrradiance(const Vec3& point, const Vec3& normal, Rgba& irradiance) const override;

private:
    Vec3 mCorner;
    Vec3 mEdge1;
    Vec3 mEdge2;
    Vec3 mNormal;
    float mArea;
    Rgba mRadiance;
    int mStrata;
    float mStratumSize;   // 1 / mStrata
};

} // namespace raytracer
