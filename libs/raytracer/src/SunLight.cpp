#include "SunLight.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace raytracer {

namespace {
constexpr float kPi = 3.14159265358979f;
}

SunLight::SunLight(const ParamMap& p)
    : Light(p.getInt("samples", 1)),
      mDirection(normalize(p.getPoint("direction", Vec3(0, 1, 0)))),
      mCosAngle(std::cos(std::clamp(p.getFloat("angle", 0.0f), 0.0f, 80.0f) * kPi / 180.0f)),
      mIrradiance(p.getColor("color", Rgba(1, 1, 1, 1)) * p.getFloat("power", 1.0f))
{
    if (dot(mDirection, mDirection) == 0.0f)
        mDirection = Vec3(0, 1, 0);
    orthonormalBasis(mDirection, mTangent, mBitangent);
    mIrradiance.a = 1.0f;
}

LightSample SunLight::sample(const Vec3&, int i, float u, float v) const
{
    LightSample s;
    s.distance = std::numeric_limits<float>::infinity();
    s.irradiance = mIrradiance;
    if (mCosAngle >= 1.0f || samples() == 1) {
        s.direction = mDirection;
        return s;
    }
    // Uniform in the cone, stratified along the cosine.
    const float t = (static_cast<float>(i) + u) / samples();
    const float cosT = 1.0f - t * (1.0f - mCosAngle);
    const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    const float phi = 2.0f * kPi * v;
    s.direction = normalize(mDirection * cosT + mTangent * (sinT * std::cos(phi)) + mBitangent * (sinT * std::sin(phi)));
    return s;
}

} // namespace raytracer
