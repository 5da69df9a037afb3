#pragma once

#include "Ray.h"
#include "SurfaceHit.h"
#include "TriangleMesh.h"

#include <embree3/rtcore.h>

#include <vector>

namespace raytracer {

class Material;

// The meshes of a render in an Embree scene. commit builds it; afterwards intersect and occluded
// may be called from any number of threads.
class Scene
{
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void addMesh(TriangleMesh mesh);
    void clear();
    void commit();

    // Nearest hit along the ray between tNear and tFar.
    bool intersect(const Ray& ray, float tNear, float tFar, SurfaceHit& hit) const;
    bool occluded(const Ray& ray, float tNear, float tFar) const;
    // Rays from one origin, at most kBundle: blocked[k] says whether ray k meets something
    // before distances[k]. Traced together, as rays towards one light mostly share their path.
    static constexpr int kBundle = 8;
    void occluded(const Vec3& origin, const Vec3* directions, const float* distances, int count, bool* blocked) const;
    size_t meshCount() const { return mMeshes.size(); }
    // Whether some triangle's material lets light through (glass or transparency).
    bool passesLightSomewhere() const;

private:
    void fillHit(const Ray& ray, const RTCRayHit& rh, SurfaceHit& hit) const;

    RTCDevice mDevice;
    RTCScene mScene = nullptr;
    std::vector<TriangleMesh> mMeshes;
    std::vector<size_t> mMeshOfGeometry;   // Embree geometry id → index into mMeshes
};

} // namespace raytracer
