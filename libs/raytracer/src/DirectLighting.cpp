#include "DirectLighting.h"

#include "ImageTexture.h"

#include "Light.h"
#include "Material.h"
#include "Ray.h"
#include "PixelSample.h"
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace raytracer {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Lean of a bumped normal for a luminance step of 1 between neighbouring texels at strength 1.
constexpr float kBumpSlopePerTexel = 10.0f;

// Offset of secondary rays from their surface, relative to the size of the coordinates, so
// that a ray does not meet the triangle it starts on.
float rayEpsilon(const Vec3& p)
{
    return 1e-4f * (1.0f + std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}));
}

Vec3 cosineDirection(const Vec3& n, PixelSample& sample)
{
    Vec3 t, b;
    orthonormalBasis(n, t, b);
    const float r = std::sqrt(sample.uniform());
    const float phi = 2.0f * kPi * sample.uniform();
    const float z = std::sqrt(std::max(0.0f, 1.0f - r * r));
    return normalize(t * (r * std::cos(phi)) + b * (r * std::sin(phi)) + n * z);
}

Rgba opaque(Rgba c)
{
    c.a = 1.0f;
    return c;
}

} // namespace

DirectLighting::DirectLighting(const ParamMap& p, Environment environment)
    : mEnv(environment),
      mRayDepth(std::max(0, p.getInt("raydepth", 5))),
      mTransparentShadows(p.getBool("transpShad", false) && environment.scene->passesLightSomewhere()),
      mShadowDepth(std::max(0, p.getInt("shadowDepth", 4))),
      mDoAO(p.getBool("do_AO", false)),
      mAOSamples(std::max(1, p.getInt("AO_samples", 32))),
      mAODistance(p.getFloat("AO_distance", 1.0f)),
      mAOColor(p.getColor("AO_color", Rgba(1, 1, 1, 1))),
      mAdaptiveLight(p.getBool("adaptiveLight", true))
{
}

Rgba DirectLighting::radiance(const Ray& ray, PixelSample& sample) const
{
    return trace(ray, 0, sample);
}

Rgba DirectLighting::trace(const Ray& ray, int depth, PixelSample& sample) const
{
    SurfaceHit hit;
    if (!mEnv.scene->intersect(ray, 0.0f, kInfinity, hit))
        return mEnv.background;
    if (!hit.material)
        return Rgba(0, 0, 0, 1);
    return opaque(shade(ray, hit, depth, sample));
}

Rgba DirectLighting::shade(const Ray& ray, const SurfaceHit& hit, int depth, PixelSample& sample) const
{
    const Material& m = *hit.material;
    const Vec3 n = bumpedNormal(hit);
    const Vec3 toEye = -ray.direction;
    const float cosEye = std::max(0.0f, dot(n, toEye));

    if (m.kind == Material::Kind::Glass) {
        const float eta = hit.entering ? m.ior : 1.0f / m.ior;
        const float kr = fresnelReflectance(cosEye, eta);
        return reflected(hit, n, ray.direction, depth, sample) * m.mirrorColor * kr
             + refracted(hit, ray.direction, depth, sample) * m.filterColor * (1.0f - kr);
    }

    float kr = 0.0f;
    if (m.kind == Material::Kind::ShinyDiffuse)
        kr = m.specularReflect * (m.fresnel ? fresnelReflectance(cosEye, m.ior) : 1.0f);
    else if (m.kind == Material::Kind::CoatedGlossy)
        kr = fresnelReflectance(cosEye, m.ior);
    const float kt = m.kind == Material::Kind::ShinyDiffuse ? (1.0f - kr) * m.transparency : 0.0f;
    const float base = (1.0f - kr) - kt;

    Rgba result = directLight(hit, n, toEye, sample) * base;
    if (mDoAO) {
        const float diffuseShare = m.kind == Material::Kind::ShinyDiffuse ? m.diffuseReflect
                                                                          : m.diffuseReflect * (1.0f - m.specularReflect);
        result += m.diffuseAt(hit.u, hit.v) * mAOColor * (diffuseShare * base * ambientVisibility(hit, sample));
    }
    if (kr > 0.0f)
        result += reflected(hit, n, ray.direction, depth, sample) * m.mirrorColor * kr;
    if (kt > 0.0f) {
        const Ray through{hit.point + ray.direction * rayEpsilon(hit.point), ray.direction};
        if (depth < mRayDepth)
            result += trace(through, depth + 1, sample) * m.transmitTint(hit.u, hit.v) * kt;
    }
    return result;
}

// The shading of one hit that every light sample needs.
struct DirectLighting::LitPoint
{
    const SurfaceHit& hit;
    const Vec3& normal;
    const Vec3& toEye;
    Vec3 origin;
    Rgba diffuse;
    float kd;
    bool glossy;
};

Rgba DirectLighting::directLight(const SurfaceHit& hit, const Vec3& n, const Vec3& toEye, PixelSample& sample) const
{
    const Material& m = *hit.material;
    const bool glossy = m.kind == Material::Kind::Glossy || m.kind == Material::Kind::CoatedGlossy;
    const LitPoint point{hit,
                         n,
                         toEye,
                         hit.point + hit.geometricNormal * rayEpsilon(hit.point),
                         m.diffuseAt(hit.u, hit.v),
                         glossy ? m.diffuseReflect * (1.0f - m.specularReflect) : m.diffuseReflect,
                         glossy};
    Rgba sum(0, 0, 0, 1);
    for (std::size_t k = 0; k < mEnv.lights.size(); ++k)
        sum += lightFrom(point, *mEnv.lights[k], static_cast<int>(k), sample);
    return sum;
}

Rgba DirectLighting::lightFrom(const LitPoint& point, const Light& light, int lightIndex, const PixelSample& sample) const
{
    Rgba sum(0, 0, 0, 1);
    const int n = light.sampleGrid();
    const float share = 1.0f / light.samples();
    if (!mAdaptiveLight || n == 0) {
        for (int i = 0; i < light.samples(); ++i)
            sum += sampleLight(point, light, lightIndex, i, nullptr, true, sample);
        return sum * share;
    }
    const int corners[4] = {0, n - 1, (n - 1) * n, n * n - 1};
    Shadow agreed = Shadow::Lit;
    for (int k = 0; k < 4; ++k) {
        Shadow shadow = Shadow::Partial;
        sum += sampleLight(point, light, lightIndex, corners[k], &shadow, true, sample);
        if (k == 0)
            agreed = shadow;
        else if (shadow != agreed)
            agreed = Shadow::Partial;
    }
    if (agreed == Shadow::Dark)
        return sum * share;
    // A diffuse surface in the light's full view takes the light's exact irradiance.
    Rgba whole;
    if (agreed == Shadow::Lit && !point.glossy && light.wholeIrradiance(point.hit.point, point.normal, whole))
        return point.diffuse * (point.kd / kPi) * whole;
    const bool traced = agreed == Shadow::Partial;
    for (int i = 0; i < light.samples(); ++i) {
        if (std::find(std::begin(corners), std::end(corners), i) != std::end(corners))
            continue;
        Shadow shadow = agreed;
        sum += sampleLight(point, light, lightIndex, i, &shadow, traced, sample);
    }
    return sum * share;
}

Rgba DirectLighting::sampleLight(const LitPoint& point, const Light& light, int lightIndex, int i, Shadow* shadow,
                                 bool traced, const PixelSample& sample) const
{
    const SurfaceHit& hit = point.hit;
    float u, v;
    sample.lightJitter(lightIndex, i, u, v);
    const LightSample s = light.sample(hit.point, i, u, v);
    const float cosN = dot(point.normal, s.direction);
    // A sample from behind the surface says nothing of the shadow.
    if (cosN <= 0.0f || dot(hit.geometricNormal, s.direction) <= 0.0f || s.irradiance.maxComponent() <= 0.0f) {
        if (shadow && traced)
            *shadow = Shadow::Partial;
        return Rgba(0, 0, 0, 0);
    }
    Rgba passed(1, 1, 1, 1);
    if (traced) {
        passed = shadowTransmission(point.origin, s.direction, s.distance);
        if (shadow) {
            const bool whole = passed.r >= 1.0f && passed.g >= 1.0f && passed.b >= 1.0f;
            *shadow = passed.maxComponent() <= 0.0f ? Shadow::Dark : whole ? Shadow::Lit : Shadow::Partial;
        }
    } else if (*shadow == Shadow::Dark) {
        return Rgba(0, 0, 0, 0);
    }
    if (passed.maxComponent() <= 0.0f)
        return Rgba(0, 0, 0, 0);
    const Material& m = *hit.material;
    Rgba f = point.diffuse * (point.kd / kPi);
    if (point.glossy) {
        const Vec3 h = normalize(s.direction + point.toEye);
        const float lobe = (m.exponent + 8.0f) / (8.0f * kPi) * std::pow(std::max(0.0f, dot(point.normal, h)), m.exponent);
        f += m.mirrorColor * (m.specularReflect * lobe);
    }
    return f * s.irradiance * passed * cosN;
}

Rgba DirectLighting::shadowTransmission(const Vec3& from, const Vec3& direction, float distance) const
{
    Rgba passed(1, 1, 1, 1);
    Ray ray{from, direction};
    // Any hit blocks the light: Embree may stop at the first it finds.
    if (!mTransparentShadows)
        return mEnv.scene->occluded(ray, 0.0f, distance) ? Rgba(0, 0, 0, 1) : passed;
    float remaining = distance;
    const int allowed = mTransparentShadows ? mShadowDepth : 0;
    for (int crossed = 0;; ++crossed) {
        SurfaceHit hit;
        if (!mEnv.scene->intersect(ray, 0.0f, remaining, hit))
            return passed;
        if (crossed >= allowed || !hit.material || !hit.material->passesLight())
            return Rgba(0, 0, 0, 1);
        passed = passed * hit.material->transmission(hit.u, hit.v);
        const float step = hit.distance + rayEpsilon(hit.point);
        ray.origin = ray.origin + direction * step;
        remaining -= step;
        if (remaining <= 0.0f)
            return passed;
    }
}

float DirectLighting::ambientVisibility(const SurfaceHit& hit, PixelSample& sample) const
{
    const Vec3 origin = hit.point + hit.geometricNormal * rayEpsilon(hit.point);
    int open = 0;
    for (int i = 0; i < mAOSamples; ++i) {
        Vec3 d = cosineDirection(hit.shadingNormal, sample);
        if (dot(d, hit.geometricNormal) <= 0.0f)
            d = reflect(d, hit.geometricNormal);
        if (!mEnv.scene->occluded(Ray{origin, d}, 0.0f, mAODistance))
            ++open;
    }
    return static_cast<float>(open) / static_cast<float>(mAOSamples);
}

Rgba DirectLighting::reflected(const SurfaceHit& hit, const Vec3& n, const Vec3& direction, int depth, PixelSample& sample) const
{
    if (depth >= mRayDepth)
        return Rgba(0, 0, 0, 1);
    Vec3 r = normalize(reflect(direction, n));
    if (dot(r, hit.geometricNormal) <= 0.0f)
        r = normalize(reflect(direction, hit.geometricNormal));
    return trace(Ray{hit.point + hit.geometricNormal * rayEpsilon(hit.point), r}, depth + 1, sample);
}

Rgba DirectLighting::refracted(const SurfaceHit& hit, const Vec3& direction, int depth, PixelSample& sample) const
{
    if (depth >= mRayDepth)
        return Rgba(0, 0, 0, 1);
    const Material& m = *hit.material;
    const float eta = hit.entering ? 1.0f / m.ior : m.ior;   // ratio of indices, outside over inside
    const Vec3& n = hit.geometricNormal;
    const float cosI = -dot(direction, n);
    const float k = 1.0f - eta * eta * (1.0f - cosI * cosI);
    if (k < 0.0f)   // total internal reflection
        return reflected(hit, n, direction, depth, sample);
    const Vec3 t = normalize(direction * eta + n * (eta * cosI - std::sqrt(k)));
    return trace(Ray{hit.point - n * rayEpsilon(hit.point), t}, depth + 1, sample);
}

Vec3 DirectLighting::bumpedNormal(const SurfaceHit& hit) const
{
    const TextureLayer& bump = hit.material->bumpLayer;
    if (!bump.isActive() || dot(hit.dpdu, hit.dpdu) == 0.0f || dot(hit.dpdv, hit.dpdv) == 0.0f)
        return hit.shadingNormal;
    float mu, mv, du, dv;
    bump.mapped(hit.u, hit.v, mu, mv);
    bump.texture->gradient(mu, mv, du, dv);
    const Vec3 tu = normalize(hit.dpdu);
    const Vec3 tv = normalize(hit.dpdv);
    // Brighter texels stand out: the normal leans away from the rising side.
    const Vec3 n = normalize(hit.shadingNormal - (tu * du + tv * dv) * (bump.bumpStrength * kBumpSlopePerTexel));
    return dot(n, hit.geometricNormal) > 0.0f ? n : hit.shadingNormal;
}

} // namespace raytracer
