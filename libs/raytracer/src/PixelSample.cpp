#include "PixelSample.h"

#include <cmath>

namespace raytracer {

namespace {

uint64_t splitMix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Steps of the jitter: the last two of the four-dimensional recurrence whose first two place
// the camera samples in the pixel, so that pixel position and light jitter do not run together.
constexpr double kStepU = 0.6287067210378087;
constexpr double kStepV = 0.5385972572236101;

float fraction(double v) { return static_cast<float>(v - std::floor(v)); }

} // namespace

PixelSample::PixelSample(uint64_t pixelSeed, uint32_t index)
    : mPixelSeed(pixelSeed), mIndex(index), mRng(splitMix(pixelSeed ^ (static_cast<uint64_t>(index) << 32)))
{
}

void PixelSample::lightJitter(int light, int i, float& u, float& v) const
{
    const uint64_t shift = splitMix(mPixelSeed + (static_cast<uint64_t>(light) << 48) + static_cast<uint64_t>(i) * 0x9E37ull);
    const double shiftU = static_cast<double>(shift >> 40) / 16777216.0;
    const double shiftV = static_cast<double>((shift >> 16) & 0xFFFFFFull) / 16777216.0;
    u = fraction(shiftU + mIndex * kStepU);
    v = fraction(shiftV + mIndex * kStepV);
}

} // namespace raytracer
