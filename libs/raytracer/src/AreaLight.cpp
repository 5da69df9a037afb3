#include "AreaLight.h"

#include <algorithm>
#include <cmath>

namespace raytracer {

AreaLight::AreaLight(const ParamMap& p)
    : Light(p.getInt("samples", 1)),
      mCorner(p.getPoint("corner", Vec3(0, 0, 0))),
      mEdge1(p.getPoint("point1", Vec3(0, 0, 0)) - mCorner),
      mEdge2(p.getPoint("point2", Vec3(0, 0, 0)) - mCorner),
      mRadiance(p.getColor("color", Rgba(1, 1, 1, 1)) * p.getFloat("power", 1.0f))
{
    const Vec3 n = cross(mEdge1, mEdge2);
    mArea = length(n);
    mNormal = normalize(n);
    mRadiance.a = 1.0f;
    mStrata = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(samples()))));
    mStratumSize = 1.0f / static_cast<float>(mStrata);
}

int AreaLight::sampleGrid() const
{
    // Below 3 x 3 the corners are every stratum there is.
    constexpr int kSmallestGrid = 3;
    return mStrata >= kSmallestGrid ? mStrata : 0;
}

bool AreaLight::wholeIrradiance(const Vec3& point, const Vec3& normal, Rgba& irradiance) const
{
    const Vec3 corners[4] = {mCorner, mCorner + mEdge1, mCorner + mEdge1 + mEdge2, mCorner + mEdge2};
    if (mArea <= 0.0f || dot(point - mCorner, mNormal) <= 0.0f)
        return false;
    Vec3 toCorner[4];
    for (int i = 0; i < 4; ++i) {
        toCorner[i] = normalize(corners[i] - point);
        if (dot(toCorner[i], normal) <= 0.0f)
            return false;
    }
    // The light's projected solid angle: half the sum of each edge's angle times the cosine of
    // the plane through it and the point.
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vec3& a = toCorner[i];
        const Vec3& b = toCorner[(i + 1) % 4];
        const float angle = std::acos(std::clamp(dot(a, b), -1.0f, 1.0f));
        sum += angle * dot(normal, normalize(cross(a, b)));
    }
    irradiance = mRadiance * (0.5f * std::fabs(sum));
    irradiance.a = 1.0f;
    return true;
}

LightSample AreaLight::sample(const Vec3& point, int i, float u, float v) const
{
    LightSample s;
    // A grid of strata where the count allows; the rest fall anywhere.
    float a = u, b = v;
    if (i < mStrata * mStrata) {
        const int row = i / mStrata;
        a = (static_cast<float>(i - row * mStrata) + a) * mStratumSize;
        b = (static_cast<float>(row) + b) * mStratumSize;
    }
    const Vec3 onLight = mCorner + mEdge1 * a + mEdge2 * b;
    const Vec3 toLight = onLight - point;
    const float d2 = dot(toLight, toLight);
    if (mArea <= 0.0f || d2 <= 0.0f)
        return s;
    const float inverse = 1.0f / std::sqrt(d2);
    s.distance = d2 * inverse;
    s.direction = toLight * inverse;
    const float cosLight = -dot(s.direction, mNormal);
    if (cosLight <= 0.0f)
        return s;
    s.irradiance = mRadiance * (cosLight * mArea * inverse * inverse);
    s.irradiance.a = 1.0f;
    return s;
}

} // namespace raytracer
