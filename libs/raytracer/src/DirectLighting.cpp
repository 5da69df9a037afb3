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
        sampleRange(point, light, lightIndex, 0, light.samples(), nullptr, 0, true, sample, sum);
        return sum * share;
    }
    const int corners[4] = {0, n - 1, (n - 1) * n, n * n - 1};
    Shadow shadows[4];
    sampleLights(point, light, lightIndex, corners, 4, shadows, true, sample, sum);
    const bool agree = std::all_of(shadows + 1, shadows + 4, [&](Shadow s) { return s == shadows[0]; });
    const Shadow agreed = agree ? shadows[0] : Shadow::Partial;
    if (agreed == Shadow::Dark)
        return sum * share;
    // A diffuse surface in the light's full view takes the light's exact irradiance.
    Rgba whole;
    if (agreed == Shadow::Lit && !point.glossy && light.wholeIrradiance(point.hit.point, point.normal, whole))
        return point.diffuse * (point.kd / kPi) * whole;
    sampleRange(point, light, lightIndex, 0, light.samples(), corners, 4, agreed == Shadow::Partial, sample, sum);
    return sum * share;
}

void DirectLighting::sampleRange(const LitPoint& point, const Light& light, int lightIndex, int first, int last,
                                 const int* skip, int skipped, bool traced, const PixelSample& sample, Rgba& sum) const
{
    int bundle[Scene::kBundle];
    int count = 0;
    for (int i = first; i < last; ++i) {
        if (std::find(skip, skip + skipped, i) != skip + skipped)
            continue;
        bundle[count++] = i;
        if (count == Scene::kBundle) {
            sampleLights(point, light, lightIndex, bundle, count, nullptr, traced, sample, sum);
            count = 0;
        }
    }
    if (count > 0)
        sampleLights(point, light, lightIndex, bundle, count, nullptr, traced, sample, sum);
}

void DirectLighting::sampleLights(const LitPoint& point, const Light& light, int lightIndex, const int* indices,
                                  int count, Shadow* shadows, bool traced, const PixelSample& sample, Rgba& sum) const
{
    const SurfaceHit& hit = point.hit;
    LightSample samples[Scene::kBundle];
    bool faces[Scene::kBundle];
    Vec3 directions[Scene::kBundle];
    float distances[Scene::kBundle];
    int rays = 0;
    for (int k = 0; k < count; ++k) {
        float u, v;
        sample.lightJitter(lightIndex, indices[k], u, v);
        samples[k] = light.sample(hit.point, indices[k], u, v);
        const Vec3& d = samples[k].direction;
        // A sample from behind the surface says nothing of the shadow.
        faces[k] = dot(point.normal, d) > 0.0f && dot(hit.geometricNormal, d) > 0.0f
                   && samples[k].irradiance.maxComponent() > 0.0f;
        if (faces[k] && traced) {
            directions[rays] = d;
            distances[rays] = samples[k].distance;
            ++rays;
        }
    }
    Rgba passed[Scene::kBundle];
    if (rays > 0)
        shadowsThrough(point.origin, directions, distances, rays, passed);

    const Material& m = *hit.material;
    Rgba f = point.diffuse * (point.kd / kPi);
    int ray = 0;
    for (int k = 0; k < count; ++k) {
        if (!faces[k]) {
            if (shadows)
                shadows[k] = Shadow::Partial;
            continue;
        }
        const Rgba through = traced ? passed[ray++] : Rgba(1, 1, 1, 1);
        if (shadows) {
            const bool whole = through.r >= 1.0f && through.g >= 1.0f && through.b >= 1.0f;
            shadows[k] = through.maxComponent() <= 0.0f ? Shadow::Dark : whole ? Shadow::Lit : Shadow::Partial;
        }
        if (through.maxComponent() <= 0.0f)
            continue;
        const LightSample& s = samples[k];
        const float cosN = dot(point.normal, s.direction);
        Rgba fk = f;
        if (point.glossy) {
            const Vec3 h = normalize(s.direction + point.toEye);
            const float lobe =
                (m.exponent + 8.0f) / (8.0f * kPi) * std::pow(std::max(0.0f, dot(point.normal, h)), m.exponent);
            fk += m.mirrorColor * (m.specularReflect * lobe);
        }
        sum += fk * s.irradiance * through * cosN;
    }
}

void DirectLighting::shadowsThrough(const Vec3& origin, const Vec3* directions, const float* distances, int count,
                                    Rgba* passed) const
{
    if (mTransparentShadows) {
        for (int k = 0; k < count; ++k)
            passed[k] = shadowTransmission(origin, directions[k], distances[k]);
        return;
    }
    // Any hit blocks the light: Embree may stop at the first it finds.
    bool blocked[Scene::kBundle];
    mEnv.scene->occluded(origin, directions, distances, count, blocked);
    for (int k = 0; k < count; ++k)
        passed[k] = blocked[k] ? Rgba(0, 0, 0, 1) : Rgba(1, 1, 1, 1);
}

Rgba DirectLighting::shadowTransmission(const Vec3& from, const Vec3& direction, float distance) const
{
    Rgba passed(1, 1, 1, 1);
    Ray ray{from, direction};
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
