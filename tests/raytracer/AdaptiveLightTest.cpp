#include "ImageBuffer.h"
#include "RaytracerScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using raytracer::Interface;

namespace {

// A floor under a 2 x 2 light at height 2, seen from above; a small square at height 1 casts a
// shadow with a wide half-shadow around it on the floor.
struct AdaptiveLight : ::testing::Test
{
    std::vector<raytracer::Rgba> render(bool adaptive, int lightSamples, int threads, bool occluder)
    {
        Interface yi;
        SceneBuilder s{yi};
        s.camera(0, 5, 0, 0, 0, 0, kSize, kSize, 0, 0, -1);
        s.background(0, 0, 0);
        s.integrator(1, false, 64, 1.0, adaptive);
        // Edges along -z and +x, so the light faces down.
        s.areaLight(-1, 2, 1, 0, 0, -2, 2, 0, 0, 1.0, lightSamples);
        auto* white = s.diffuse(0.8f);
        s.floor(white);
        if (occluder)
            s.quad(0.8, 1, 0, 0, 0, 0.4, 0.4, 0, 0, white);
        s.renderParams(kSize, kSize, 2, 2, 2, threads);
        ImageOutput out(kSize, kSize);
        EXPECT_TRUE(yi.render(out));
        return out.pixels;
    }

    static constexpr int kSize = 40;
};

// Where the whole light shows, the adaptive light gives the floor its exact irradiance, which
// the plain sampling of many samples comes near.
TEST_F(AdaptiveLight, AnOpenFloorGetsTheLightsWholeIrradiance)
{
    const std::vector<raytracer::Rgba> adaptive = render(true, 16, 2, false);
    const std::vector<raytracer::Rgba> plain = render(false, 1024, 2, false);
    for (int p : {0, kSize / 2 * kSize + kSize / 2, 5 * kSize + 33, kSize * kSize - 1}) {
        ASSERT_GT(plain[p].r, 0.01f) << "pixel " << p;
        EXPECT_NEAR(adaptive[p].r, plain[p].r, 0.01f * plain[p].r) << "pixel " << p;
    }
}

// In and around a shadow, the adaptive light stays near the plain sampling of as many samples.
TEST_F(AdaptiveLight, AHalfShadowStaysAsThePlainSamplingGivesIt)
{
    const std::vector<raytracer::Rgba> adaptive = render(true, 64, 2, true);
    const std::vector<raytracer::Rgba> plain = render(false, 64, 2, true);
    double difference = 0.0;
    double brightness = 0.0;
    for (std::size_t p = 0; p < plain.size(); ++p) {
        difference += std::abs(adaptive[p].r - plain[p].r);
        brightness += plain[p].r;
    }
    EXPECT_LT(difference, 0.02 * brightness);
    float darkest = 1e9f, brightest = 0.0f;
    for (int x = 0; x < kSize; ++x) {
        darkest = std::min(darkest, adaptive[kSize / 2 * kSize + x].r);
        brightest = std::max(brightest, adaptive[kSize / 2 * kSize + x].r);
    }
    EXPECT_LT(darkest, 0.8f * brightest) << "the middle row crosses the shadow";
}

TEST_F(AdaptiveLight, TwoRendersWithTheSameSettingsAreTheSame)
{
    const std::vector<raytracer::Rgba> first = render(true, 16, 3, true);
    const std::vector<raytracer::Rgba> second = render(true, 16, 5, true);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t p = 0; p < first.size(); ++p) {
        ASSERT_EQ(first[p].r, second[p].r) << "pixel " << p;
        ASSERT_EQ(first[p].g, second[p].g) << "pixel " << p;
        ASSERT_EQ(first[p].b, second[p].b) << "pixel " << p;
    }
}

} // namespace
