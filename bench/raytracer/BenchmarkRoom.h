/*
 * Describes a whole scene to a raytracer::Interface, leaving the render itself to the caller.
 * buildRoom drives the rest: it creates camera, light, background and integrator, then the
 * materials, then turns the layout from boxes into meshes with addBox, and last sets the render's
 * parameters. Each group of parameters starts with paramsClearAll, so nothing carries over from
 * the group before. The names given to camera, integrator and background are repeated in the last
 * group and must match there.
 */
#pragma once

// The benchmark room: 20 boxes on a floor, one area light, diffuse and mirror boxes, seen from
// one camera, built straight on the ray tracer's interface.

#include "Interface.h"

#include <cmath>
#include <vector>

namespace bench {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const double kEye[3] = {0, 6, 14};
const double kTarget[3] = {0, 0.5, 0};
// The light: a 6 x 6 square above and in front of the boxes, facing down.
const double kLightCorner[3] = {-3, 12, 3};
// The cross product is (0, -36, 0), which points down; swapping the edges would turn the shining
// side up.
const double kLightEdge1[3] = {0, 0, -6};
const double kLightEdge2[3] = {6, 0, 0};   // edge1 × edge2 points down: the side that shines
constexpr double kLightPower = 12.0;
constexpr float kAlbedo = 0.7f;

// x and z are the centre of a square footprint with side size; the box stands on y = 0.
struct Box
{
    double x, z, size, height;
    bool mirror;
};

// Five columns by four rows, 3 apart, with sizes repeating every 3 boxes and heights every 4. Box
// 7 has col 2 and row 1: x 0, z -1.5, size 0.9, height 1.35, diffuse.
inline std::vector<Box> boxes()
{
    std::vector<Box> list;
    for (int i = 0; i < 20; ++i) {
        const int col = i % 5, row = i / 5;
        list.push_back({-6.0 + 3.0 * col, -4.5 + 3.0 * row, 0.8 + 0.1 * (i % 3), 0.6 + 0.25 * (i % 4), i % 3 == 0});
    }
    return list;
}

inline void addBox(raytracer::Interface& yi, unsigned id, double x0, double y0, double z0, double x1, double y1, double z1,
            const raytracer::Material* m)
{
    yi.startGeometry();
    yi.startTriMesh(id, 8, 12, false);
    // Bit 0 of i picks x, bit 1 y and bit 2 z, so vertex 5 is (x1, y0, z1). The face table relies
    // on this numbering.
    for (int i = 0; i < 8; ++i)
        yi.addVertex(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0);
    // Each face runs so that its normal points outward, provided x0 < x1, y0 < y1 and z0 < z1. Two
    // triangles per face make the 12 announced above.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        yi.addTriangle(f[0], f[1], f[2], m);
        yi.addTriangle(f[0], f[2], f[3], m);
    }
    yi.endTriMesh();
    yi.endGeometry();
}

// The diffuse and specular shares add up to 1 in both cases.
inline raytracer::Material* material(raytracer::Interface& yi, bool mirror)
{
    yi.paramsClearAll();
    yi.paramsSetString("type", "shinydiffusemat");
    yi.paramsSetColor("color", kAlbedo, kAlbedo, kAlbedo, 1);
    yi.paramsSetFloat("diffuse_reflect", mirror ? 0.2 : 1.0);
    yi.paramsSetFloat("specular_reflect", mirror ? 0.8 : 0.0);
    return yi.createMaterial(mirror ? "mirror" : "diffuse");
}

// The image is width x height pixels.
inline void buildRoom(raytracer::Interface& yi, int threads, int samples, int lightSamples, bool adaptiveLight = true,
                      int width = kWidth, int height = kHeight)
{
    yi.paramsClearAll();
    yi.paramsSetPoint("from", kEye[0], kEye[1], kEye[2]);
    yi.paramsSetPoint("to", kTarget[0], kTarget[1], kTarget[2]);
    // A point one above the eye, not a direction.
    yi.paramsSetPoint("up", kEye[0], kEye[1] + 1, kEye[2]);
    yi.paramsSetInt("resx", width);
    yi.paramsSetInt("resy", height);
    // The focal length follows the aspect, so the vertical view stays the same: 0.675 at 1280 x
    // 720, 1.2 for a square image.
    yi.paramsSetFloat("focal", 1.2 * height / width);
    yi.createCamera("cam");
    yi.paramsClearAll();
    yi.paramsSetString("type", "arealight");
    yi.paramsSetPoint("corner", kLightCorner[0], kLightCorner[1], kLightCorner[2]);
    // point1 and point2 are corners, not edges: (-3, 12, -3) and (3, 12, 3).
    yi.paramsSetPoint("point1", kLightCorner[0] + kLightEdge1[0], kLightCorner[1] + kLightEdge1[1],
                      kLightCorner[2] + kLightEdge1[2]);
    yi.paramsSetPoint("point2", kLightCorner[0] + kLightEdge2[0], kLightCorner[1] + kLightEdge2[1],
                      kLightCorner[2] + kLightEdge2[2]);
    yi.paramsSetColor("color", 1, 1, 1, 1);
    yi.paramsSetFloat("power", kLightPower);
    yi.paramsSetInt("samples", lightSamples);
    yi.createLight("area");
    yi.paramsClearAll();
    yi.paramsSetColor("color", 0.1f, 0.1f, 0.15f, 1);
    yi.createBackground("world_background");
    yi.paramsClearAll();
    yi.paramsSetString("type", "directlighting");
    yi.paramsSetInt("raydepth", 3);
    yi.paramsSetBool("adaptiveLight", adaptiveLight);
    yi.createIntegrator("default");

    raytracer::Material* diffuse = material(yi, false);
    raytracer::Material* mirror = material(yi, true);
    yi.startScene();
    unsigned id = 0;
    // The floor is a thin box with its top at y = 0, where the others stand. It takes id 0, the
    // boxes 1 to 20.
    addBox(yi, id++, -10, -0.1, -10, 10, 0, 10, diffuse);
    for (const Box& b : boxes())
        addBox(yi, id++, b.x - b.size / 2, 0, b.z - b.size / 2, b.x + b.size / 2, b.height, b.z + b.size / 2,
               b.mirror ? mirror : diffuse);

    // No create call takes this group; it stays set on the interface for the render that follows.
    yi.paramsClearAll();
    yi.paramsSetInt("AA_passes", 1);
    yi.paramsSetInt("AA_minsamples", samples);
    yi.paramsSetFloat("AA_pixelwidth", 1.0);
    yi.paramsSetString("filter_type", "box");
    yi.paramsSetString("camera_name", "cam");
    yi.paramsSetString("integrator_name", "default");
    yi.paramsSetString("background_name", "world_background");
    yi.paramsSetInt("width", width);
    yi.paramsSetInt("height", height);
    yi.paramsSetInt("threads", threads);
    yi.paramsSetFloat("gamma", 1.0);
}


} // namespace bench
