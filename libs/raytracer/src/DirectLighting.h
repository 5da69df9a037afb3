#pragma once

#include "ParamMap.h"
#include "Rgba.h"
#include "SurfaceHit.h"

#include <vector>

namespace raytracer {

class Light;
class PixelSample;
class Scene;
struct Ray;

// The "directlighting" integrator: direct light from every light with shadow rays that pass
// through glass and transparent surfaces ("transpShad", at most "shadowDepth" of them), ambient
// occlusion ("do_AO", "AO_samples" rays within "AO_distance", tinted "AO_color"), and mirror
// and glass rays up to "raydepth" bounces. Caustic and photon parameters are accepted and
// ignored.
//
// A diffuse surface of albedo a under irradiance E sends a · E / π; ambient occlusion adds
// a · AO colour · (share of unblocked cosine-weighted rays).
//
// "adaptiveLight" (on unless set false) traces the shadow rays of the corner strata of a light's
// grid first; when they all pass whole or are all blocked, the light's other samples take that
// answer without rays of their own, else each traces its own. Off, every sample traces one.
class DirectLighting
{
public:
    struct Environment
    {
        const Scene* scene;
        std::vector<const Light*> lights;
        Rgba background;
    };

    DirectLighting(const ParamMap& params, Environment environment);

    // Radiance along a camera ray; alpha is 1 where the ray met the scene, else the background's.
    Rgba radiance(const Ray& ray, PixelSample& sample) const;
    // Share of cosine-weighted rays above the point that meet nothing within the AO distance.
    float ambientVisibility(const SurfaceHit& hit, PixelSample& sample) const;

private:
    Rgba trace(const Ray& ray, int depth, PixelSample& sample) const;
    Rgba shade(const Ray& ray, const SurfaceHit& hit, int depth, PixelSample& sample) const;
    Rgba directLight(const SurfaceHit& hit, const Vec3& normal, const Vec3& toEye, PixelSample& sample) const;
    // What a sample's shadow ray met: the light whole, nothing of it, or some of it.
    enum class Shadow { Lit, Dark, Partial };
    struct LitPoint;
    // Adds to sum the light that samples indices[0 .. count) of the light send towards the eye,
    // in that order, their shadow rays traced together (at most Scene::kBundle); shadows, when
    // given, says what each ray met. Untraced, the samples take the light as unshadowed.
    void sampleLights(const LitPoint& point, const Light& light, int lightIndex, const int* indices, int count,
                      Shadow* shadows, bool traced, const PixelSample& sample, Rgba& sum) const;
    // Adds the samples first .. last - 1 but those in skip, in bundles.
    void sampleRange(const LitPoint& point, const Light& light, int lightIndex, int first, int last,
                     const int* skip, int skipped, bool traced, const PixelSample& sample, Rgba& sum) const;
    // What passes along each ray of a bundle from the point: whole where nothing is met, else
    // the tint of the glass and transparent surfaces crossed, or black.
    void shadowsThrough(const Vec3& origin, const Vec3* directions, const float* distances, int count,
                        Rgba* passed) const;
    Rgba lightFrom(const LitPoint& point, const Light& light, int lightIndex, const PixelSample& sample) const;
    Rgba shadowTransmission(const Vec3& from, const Vec3& direction, float distance) const;
    Rgba reflected(const SurfaceHit& hit, const Vec3& normal, const Vec3& direction, int depth, PixelSample& sample) const;
    Rgba refracted(const SurfaceHit& hit, const Vec3& direction, int depth, PixelSample& sample) const;
    Vec3 bumpedNormal(const SurfaceHit& hit) const;

    Environment mEnv;
    int mRayDepth;
    bool mTransparentShadows;   // and something in the scene lets light through
    int mShadowDepth;
    bool mDoAO;
    int mAOSamples;
    float mAODistance;
    Rgba mAOColor;
    bool mAdaptiveLight;
};

} // namespace raytracer
