#pragma once

#include "Rgba.h"
#include "Vec3.h"


namespace raytracer {

// One sample of the light arriving at a point: the direction towards the light (unit), how far
// a shadow ray must go, and the irradiance on a surface facing the light (cosine at the
// receiver not applied).
struct LightSample
{
    Vec3 direction;
    float distance = 0.0f;
    Rgba irradiance{0, 0, 0, 1};
};

class Light
{
public:
    explicit Light(int samples) : mSamples(samples < 1 ? 1 : samples) {}
    virtual ~Light() = default;

    int samples() const { return mSamples; }
    // Sample i of samples(), stratified over the light; (u, v) in [0, 1)² place it within its
    // stratum.
    virtual LightSample sample(const Vec3& point, int i, float u, float v) const = 0;
    // The side n of the n x n grid of strata that the first n² samples fill, row by row, when the
    // grid is fine enough that its corner strata may stand for the others' shadow; 0 when the
    // light has no such grid.
    virtual int sampleGrid() const { return 0; }
    // The irradiance the whole light, unshadowed, gives a surface at the point with this normal
    // (the cosine at the receiver applied), when the light knows it exactly and lies wholly
    // above the surface; false otherwise.
    virtual bool wholeIrradiance(const Vec3& point, const Vec3& normal, Rgba& irradiance) const
    {
        (void)point;
        (void)normal;
        (void)irradiance;
        return false;
    }

private:
    int mSamples;
};

} // namespace raytracer
