#pragma once

#include "Rng.h"

#include <cstdint>

namespace raytracer {

// The random numbers of one camera sample of a pixel: a stream of its own, and the jitter of
// each light sample. The jitter steps over the pixel's camera samples along an additive
// recurrence from a random shift fixed per pixel and light sample, so that together the
// camera samples cover each light stratum evenly; each one alone is still uniform in it.
class PixelSample
{
public:
    PixelSample(uint64_t pixelSeed, uint32_t index);

    // Uniform in [0, 1), from the sample's own stream.
    float uniform() { return mRng.uniform(); }
    // The jitter (u, v) in [0, 1)² of light sample i of the light numbered light.
    void lightJitter(int light, int i, float& u, float& v) const;

private:
    uint64_t mPixelSeed;
    uint32_t mIndex;
    Rng mRng;
};

} // namespace raytracer
