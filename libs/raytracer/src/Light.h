#pragma once

#include "Rgba.h"
#include "Vec3.h"

#include <vector>

namespace raytracer {

class Rng;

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
    // Sample i of samples(), stratified over the light.
    virtual LightSample sample(const Vec3& point, int i, Rng& rng) const = 0;
    // A few samples spread wide over the light that, when their shadow rays agree, stand for
    // all the others' shadow; none when the light has no such spread.
    virtual const std::vector<int>& spreadSamples() const
    {
        static const std::vector<int> none;
        return none;
    }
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
