#include "Scene.h"

#include "Material.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace raytracer {

Scene::Scene() : mDevice(rtcNewDevice(nullptr))
{
    if (!mDevice)
        throw std::runtime_error("Embree device could not be created");
}

Scene::~Scene()
{
    clear();
    rtcReleaseDevice(mDevice);
}

void Scene::addMesh(TriangleMesh mesh)
{
    mMeshes.push_back(std::move(mesh));
}

void Scene::clear()
{
    if (mScene)
        rtcReleaseScene(mScene);
    mScene = nullptr;
    mMeshes.clear();
    mMeshOfGeometry.clear();
}

void Scene::commit()
{
    if (mScene)
        rtcReleaseScene(mScene);
    mScene = rtcNewScene(mDevice);
    mMeshOfGeometry.clear();
    for (size_t m = 0; m < mMeshes.size(); ++m) {
        const TriangleMesh& mesh = mMeshes[m];
        if (mesh.triangles.empty() || mesh.positions.empty())
            continue;
        RTCGeometry geom = rtcNewGeometry(mDevice, RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* v = static_cast<float*>(rtcSetNewGeometryBuffer(geom, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                              3 * sizeof(float), mesh.positions.size()));
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            v[3 * i] = mesh.positions[i].x;
            v[3 * i + 1] = mesh.positions[i].y;
            v[3 * i + 2] = mesh.positions[i].z;
        }
        auto* idx = static_cast<unsigned*>(rtcSetNewGeometryBuffer(geom, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                                   3 * sizeof(unsigned), mesh.triangles.size()));
        for (size_t t = 0; t < mesh.triangles.size(); ++t)
            for (int k = 0; k < 3; ++k)
                idx[3 * t + k] = mesh.triangles[t].v[k];
        rtcCommitGeometry(geom);
        const unsigned geomId = rtcAttachGeometry(mScene, geom);
        rtcReleaseGeometry(geom);
        if (mMeshOfGeometry.size() <= geomId)
            mMeshOfGeometry.resize(geomId + 1);
        mMeshOfGeometry[geomId] = m;
    }
    rtcCommitScene(mScene);
}

bool Scene::passesLightSomewhere() const
{
    for (const TriangleMesh& mesh : mMeshes)
        for (const TriangleMesh::Triangle& t : mesh.triangles)
            if (t.material && t.material->passesLight())
                return true;
    return false;
}

bool Scene::intersect(const Ray& ray, float tNear, float tFar, SurfaceHit& hit) const
{
    assert(mScene && "Scene::intersect before commit");
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit rh{};
    rh.ray.org_x = ray.origin.x;
    rh.ray.org_y = ray.origin.y;
    rh.ray.org_z = ray.origin.z;
    rh.ray.dir_x = ray.direction.x;
    rh.ray.dir_y = ray.direction.y;
    rh.ray.dir_z = ray.direction.z;
    rh.ray.tnear = tNear;
    rh.ray.tfar = tFar;
    rh.ray.mask = 0xFFFFFFFFu;
    rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rh.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(mScene, &context, &rh);
    if (rh.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return false;
    fillHit(ray, rh, hit);
    return true;
}

bool Scene::occluded(const Ray& ray, float tNear, float tFar) const
{
    assert(mScene && "Scene::occluded before commit");
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay r{};
    r.org_x = ray.origin.x;
    r.org_y = ray.origin.y;
    r.org_z = ray.origin.z;
    r.dir_x = ray.direction.x;
    r.dir_y = ray.direction.y;
    r.dir_z = ray.direction.z;
    r.tnear = tNear;
    r.tfar = tFar;
    r.mask = 0xFFFFFFFFu;
    rtcOccluded1(mScene, &context, &r);
    return r.tfar < 0.0f;
}

void Scene::occluded(const Vec3& origin, const Vec3* directions, const float* distances, int count,
                     bool* blocked) const
{
    assert(mScene && "Scene::occluded before commit");
    assert(count <= kBundle);
    if (count == 1) {
        blocked[0] = occluded(Ray{origin, directions[0]}, 0.0f, distances[0]);
        return;
    }
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    context.flags = RTC_INTERSECT_CONTEXT_FLAG_COHERENT;
    RTCRay8 rays{};
    alignas(32) int valid[kBundle] = {};
    for (int k = 0; k < count; ++k) {
        valid[k] = -1;
        rays.org_x[k] = origin.x;
        rays.org_y[k] = origin.y;
        rays.org_z[k] = origin.z;
        rays.dir_x[k] = directions[k].x;
        rays.dir_y[k] = directions[k].y;
        rays.dir_z[k] = directions[k].z;
        rays.tnear[k] = 0.0f;
        rays.tfar[k] = distances[k];
        rays.mask[k] = 0xFFFFFFFFu;
    }
    rtcOccluded8(valid, mScene, &context, &rays);
    for (int k = 0; k < count; ++k)
        blocked[k] = rays.tfar[k] < 0.0f;
}

void Scene::fillHit(const Ray& ray, const RTCRayHit& rh, SurfaceHit& hit) const
{
    const TriangleMesh& mesh = mMeshes[mMeshOfGeometry[rh.hit.geomID]];
    const TriangleMesh::Triangle& tri = mesh.triangles[rh.hit.primID];
    const float b1 = rh.hit.u, b2 = rh.hit.v, b0 = 1.0f - b1 - b2;
    const Vec3& p0 = mesh.positions[tri.v[0]];
    const Vec3& p1 = mesh.positions[tri.v[1]];
    const Vec3& p2 = mesh.positions[tri.v[2]];

    hit.distance = rh.ray.tfar;
    hit.point = ray.origin + ray.direction * rh.ray.tfar;
    hit.material = tri.material;
    Vec3 ng = normalize(cross(p1 - p0, p2 - p0));
    hit.entering = dot(ng, ray.direction) < 0.0f;
    if (!hit.entering)
        ng = -ng;
    hit.geometricNormal = ng;

    Vec3 ns = ng;
    if (mesh.hasVertexNormals()) {
        ns = normalize(mesh.normals[tri.v[0]] * b0 + mesh.normals[tri.v[1]] * b1 + mesh.normals[tri.v[2]] * b2);
        if (dot(ns, ng) < 0.0f)
            ns = -ns;
        if (dot(ns, ns) == 0.0f)
            ns = ng;
    }
    hit.shadingNormal = ns;

    hit.u = hit.v = 0.0f;
    hit.dpdu = hit.dpdv = Vec3();
    if (tri.hasUV) {
        const auto& t0 = mesh.uvs[tri.uv[0]];
        const auto& t1 = mesh.uvs[tri.uv[1]];
        const auto& t2 = mesh.uvs[tri.uv[2]];
        hit.u = b0 * t0[0] + b1 * t1[0] + b2 * t2[0];
        hit.v = b0 * t0[1] + b1 * t1[1] + b2 * t2[1];
        // Surface derivatives along u and v, for bump mapping.
        const float du1 = t1[0] - t0[0], dv1 = t1[1] - t0[1];
        const float du2 = t2[0] - t0[0], dv2 = t2[1] - t0[1];
        const float det = du1 * dv2 - dv1 * du2;
        if (std::fabs(det) > std::numeric_limits<float>::epsilon()) {
            const Vec3 e1 = p1 - p0, e2 = p2 - p0;
            const float inv = 1.0f / det;
            hit.dpdu = (e1 * dv2 - e2 * dv1) * inv;
            hit.dpdv = (e2 * du1 - e1 * du2) * inv;
        }
    }
}

} // namespace raytracer
