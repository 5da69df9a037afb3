#pragma once

// The benchmark scenes, built straight on the ray tracer's interface: the room (20 boxes on a
// floor, diffuse and mirror, under a wide area light) and the cabinet (a cabinet of boards with
// shelves, one door open, and a stack of sheets, before a wall under one ceiling panel, as in a
// shop). Each is a list of boxes lit by one area light.

#include "Interface.h"

#include <cmath>
#include <string>
#include <vector>

namespace bench {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kAlbedo = 0.7f;

struct Box
{
    double x0, y0, z0, x1, y1, z1;
    bool mirror;
};

struct Scene
{
    double eye[3];
    double target[3];
    double focal;            // at the benchmark's aspect: the image's width spans 1 at this distance
    // The light: a parallelogram; edge1 × edge2 points to the side that shines.
    double lightCorner[3];
    double lightEdge1[3];
    double lightEdge2[3];
    double lightPower;
    // POV-Ray's light fades with 2 / (1 + (d / fade)²), and its colour is our radiance × area
    // times this factor, so that both light the scene alike.
    double povFade;
    double povColourPerPower;
    float background[3];
    int rayDepth;
    std::vector<Box> boxes;
};

inline Scene room()
{
    Scene s{{0, 6, 14}, {0, 0.5, 0}, 1.2 * kHeight / kWidth, {-3, 12, 3}, {0, 0, -6}, {6, 0, 0}, 12.0,
            10.0, 1.0 / (3.14159265358979 * 100.0), {0.1f, 0.1f, 0.15f}, 3, {}};
    s.boxes.push_back({-10, -0.1, -10, 10, 0, 10, false});
    for (int i = 0; i < 20; ++i) {
        const int col = i % 5, row = i / 5;
        const double x = -6.0 + 3.0 * col, z = -4.5 + 3.0 * row, size = 0.8 + 0.1 * (i % 3);
        const double height = 0.6 + 0.25 * (i % 4);
        s.boxes.push_back({x - size / 2, 0, z - size / 2, x + size / 2, height, z + size / 2, i % 3 == 0});
    }
    return s;
}

// Lengths in metres; boards 18 mm thick.
inline Scene cabinet()
{
    // POV-Ray's lights send alike in every direction; ours fall off with the cosine at the panel,
    // about a third over the cabinet and the wall behind it.
    constexpr double kPovCosineAtTheLight = 1.0 / 3.0;
    constexpr double t = 0.018;
    constexpr double w = 0.45, front = -0.35, back = -0.85, top = 1.8, plinth = 0.08;
    // A bank of ceiling panels, 2.4 x 1.2, 2.5 above the floor and 1.5 in front of the cabinet.
    Scene s{{1.5, 1.35, 2.4}, {0, 0.85, -0.55}, 0.8, {-0.9, 2.5, 1.5}, {0, 0, -1.2}, {2.4, 0, 0}, 20.0,
            0.5, kPovCosineAtTheLight / (2.0 * 3.14159265358979 * 0.25), {0.55f, 0.55f, 0.6f}, 3, {}};
    auto board = [&](double x0, double y0, double z0, double x1, double y1, double z1) {
        s.boxes.push_back({x0, y0, z0, x1, y1, z1, false});
    };
    board(-4, -0.1, -4, 4, 0, 4);                                    // floor
    board(-4, 0, -1.0, 4, 3, -0.9);                                  // wall
    board(-w, 0, back, -w + t, top, front);                          // sides
    board(w - t, 0, back, w, top, front);
    board(-w + t, top - t, back, w - t, top, front);                 // top
    board(-w + t, plinth, back, w - t, plinth + t, front);           // bottom
    board(-w + t, 0, front - 0.04 - t, w - t, plinth, front - 0.04); // plinth
    board(-w, 0, back - 0.008, w, top, back);                        // back
    for (double y : {0.5, 0.9, 1.3})                                 // shelves
        board(-w + t, y, back, w - t, y + t, front - 0.02);
    board(-0.009, plinth + t, back, 0.009, top - t, front - 0.02);   // divider
    board(-w, plinth, front, 0.0, top, front + t);                   // the closed left door
    board(w, plinth, front + t, w + t, top, front + t + w);          // the right door, open
    for (int i = 0; i < 5; ++i)                                      // a stack of sheets
        board(-1.7 + 0.01 * i, t * i, -0.7 + 0.015 * i, -0.75 + 0.01 * i, t * (i + 1), -0.05 + 0.015 * i);
    return s;
}

inline bool sceneByName(const std::string& name, Scene& scene)
{
    if (name == "room")
        scene = room();
    else if (name == "cabinet")
        scene = cabinet();
    else
        return false;
    return true;
}

inline void addBox(raytracer::Interface& yi, unsigned id, const Box& b, const raytracer::Material* m)
{
    yi.startGeometry();
    yi.startTriMesh(id, 8, 12, false);
    for (int i = 0; i < 8; ++i)
        yi.addVertex(i & 1 ? b.x1 : b.x0, i & 2 ? b.y1 : b.y0, i & 4 ? b.z1 : b.z0);
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        yi.addTriangle(f[0], f[1], f[2], m);
        yi.addTriangle(f[0], f[2], f[3], m);
    }
    yi.endTriMesh();
    yi.endGeometry();
}

inline raytracer::Material* material(raytracer::Interface& yi, bool mirror)
{
    yi.paramsClearAll();
    yi.paramsSetString("type", "shinydiffusemat");
    yi.paramsSetColor("color", kAlbedo, kAlbedo, kAlbedo, 1);
    yi.paramsSetFloat("diffuse_reflect", mirror ? 0.2 : 1.0);
    yi.paramsSetFloat("specular_reflect", mirror ? 0.8 : 0.0);
    return yi.createMaterial(mirror ? "mirror" : "diffuse");
}

// The render's anti-aliasing: passes after the first resample pixels that differ from a
// neighbour by more than the threshold, with incSamples more each.
struct Sampling
{
    int samples = 4;
    int lightSamples = 16;
    bool adaptiveLight = true;
    int passes = 1;
    int incSamples = 1;
    float threshold = 0.05f;
};

// The image is width x height pixels.
inline void buildScene(raytracer::Interface& yi, const Scene& scene, int threads, const Sampling& sampling,
                       int width = kWidth, int height = kHeight)
{
    yi.paramsClearAll();
    yi.paramsSetPoint("from", scene.eye[0], scene.eye[1], scene.eye[2]);
    yi.paramsSetPoint("to", scene.target[0], scene.target[1], scene.target[2]);
    yi.paramsSetPoint("up", scene.eye[0], scene.eye[1] + 1, scene.eye[2]);
    yi.paramsSetInt("resx", width);
    yi.paramsSetInt("resy", height);
    yi.paramsSetFloat("focal", scene.focal * kWidth / kHeight * height / width);
    yi.createCamera("cam");
    yi.paramsClearAll();
    yi.paramsSetString("type", "arealight");
    const double* c = scene.lightCorner;
    yi.paramsSetPoint("corner", c[0], c[1], c[2]);
    yi.paramsSetPoint("point1", c[0] + scene.lightEdge1[0], c[1] + scene.lightEdge1[1], c[2] + scene.lightEdge1[2]);
    yi.paramsSetPoint("point2", c[0] + scene.lightEdge2[0], c[1] + scene.lightEdge2[1], c[2] + scene.lightEdge2[2]);
    yi.paramsSetColor("color", 1, 1, 1, 1);
    yi.paramsSetFloat("power", scene.lightPower);
    yi.paramsSetInt("samples", sampling.lightSamples);
    yi.createLight("area");
    yi.paramsClearAll();
    yi.paramsSetColor("color", scene.background[0], scene.background[1], scene.background[2], 1);
    yi.createBackground("world_background");
    yi.paramsClearAll();
    yi.paramsSetString("type", "directlighting");
    yi.paramsSetInt("raydepth", scene.rayDepth);
    yi.paramsSetBool("adaptiveLight", sampling.adaptiveLight);
    yi.createIntegrator("default");

    raytracer::Material* diffuse = material(yi, false);
    raytracer::Material* mirror = material(yi, true);
    yi.startScene();
    unsigned id = 0;
    for (const Box& b : scene.boxes)
        addBox(yi, id++, b, b.mirror ? mirror : diffuse);

    yi.paramsClearAll();
    yi.paramsSetInt("AA_passes", sampling.passes);
    yi.paramsSetInt("AA_minsamples", sampling.samples);
    yi.paramsSetInt("AA_inc_samples", sampling.incSamples);
    yi.paramsSetFloat("AA_threshold", sampling.threshold);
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
