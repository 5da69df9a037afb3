#pragma once

#include "ColorOutput.h"
#include "Interface.h"
#include "ProgressBar.h"

#include <atomic>
#include <mutex>
#include <vector>

// Builds small analytic scenes on a real interface and keeps the rendered pixels.
class ImageOutput : public raytracer::ColorOutput
{
public:
    ImageOutput(int w, int h) : width(w), height(h), pixels(size_t(w) * h), writes(size_t(w) * h, 0) {}

    bool putPixel(int x, int y, const raytracer::Rgba& c, bool) override
    {
        pixels[size_t(y) * width + x] = c;
        ++writes[size_t(y) * width + x];
        return true;
    }
    void flush() override { ++flushes; }
    void flushArea(int x0, int y0, int x1, int y1) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        areaPixels += size_t(x1 - x0) * size_t(y1 - y0);
    }
    const raytracer::Rgba& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width, height;
    std::vector<raytracer::Rgba> pixels;
    std::vector<int> writes;   // each pixel is written by exactly one thread per pass
    int flushes = 0;
    std::mutex mutex;
    size_t areaPixels = 0;
};

class RecordingProgress : public raytracer::ProgressBar
{
public:
    struct Record
    {
        std::atomic<int> total{-1};
        std::atomic<int> steps{0};
        std::atomic<int> done{0};
        std::atomic<bool> destroyed{false};
    };
    explicit RecordingProgress(Record& r) : record(r) {}
    ~RecordingProgress() override { record.destroyed = true; }
    void init(int total) override { record.total = total; }
    void update(int steps) override { record.steps += steps; }
    void done() override { ++record.done; }

    Record& record;
};

struct SceneBuilder
{
    raytracer::Interface& yi;

    void camera(double fx, double fy, double fz, double tx, double ty, double tz, int w, int h,
                double upx = 0, double upy = 1, double upz = 0)
    {
        yi.paramsClearAll();
        yi.paramsSetString("type", "perspective");
        yi.paramsSetPoint("from", fx, fy, fz);
        yi.paramsSetPoint("to", tx, ty, tz);
        yi.paramsSetPoint("up", fx + upx, fy + upy, fz + upz);
        yi.paramsSetInt("resx", w);
        yi.paramsSetInt("resy", h);
        yi.paramsSetFloat("focal", 1.0);
        yi.createCamera("cam");
    }

    void sun(double dx, double dy, double dz, double power, double angle = 0.0, int samples = 1)
    {
        yi.paramsClearAll();
        yi.paramsSetString("type", "sunlight");
        yi.paramsSetPoint("direction", dx, dy, dz);
        yi.paramsSetColor("color", 1, 1, 1, 1);
        yi.paramsSetFloat("power", power);
        yi.paramsSetFloat("angle", angle);
        yi.paramsSetInt("samples", samples);
        yi.createLight("sun");
    }

    // A parallelogram light from the corner along the two edges, shining to e1 × e2.
    void areaLight(double cx, double cy, double cz, double e1x, double e1y, double e1z, double e2x, double e2y,
                   double e2z, double power, int samples)
    {
        yi.paramsClearAll();
        yi.paramsSetString("type", "arealight");
        yi.paramsSetPoint("corner", cx, cy, cz);
        yi.paramsSetPoint("point1", cx + e1x, cy + e1y, cz + e1z);
        yi.paramsSetPoint("point2", cx + e2x, cy + e2y, cz + e2z);
        yi.paramsSetColor("color", 1, 1, 1, 1);
        yi.paramsSetFloat("power", power);
        yi.paramsSetInt("samples", samples);
        yi.createLight("area");
    }

    void background(float r, float g, float b)
    {
        yi.paramsClearAll();
        yi.paramsSetColor("color", r, g, b, 1);
        yi.paramsSetFloat("power", 1.0);
        yi.paramsSetString("type", "constant");
        yi.createBackground("world_background");
    }

    void integrator(int rayDepth, bool ao, int aoSamples = 64, double aoDistance = 1.0, bool adaptiveLight = true)
    {
        yi.paramsClearAll();
        yi.paramsSetString("type", "directlighting");
        yi.paramsSetInt("raydepth", rayDepth);
        yi.paramsSetBool("do_AO", ao);
        yi.paramsSetInt("AO_samples", aoSamples);
        yi.paramsSetFloat("AO_distance", aoDistance);
        yi.paramsSetColor("AO_color", 1, 1, 1, 1);
        yi.paramsSetBool("transpShad", true);
        yi.paramsSetInt("shadowDepth", 3);
        yi.paramsSetBool("adaptiveLight", adaptiveLight);
        yi.createIntegrator("default");
    }

    raytracer::Material* diffuse(float albedo, float mirror = 0.0f)
    {
        yi.paramsClearAll();
        yi.paramsSetString("type", "shinydiffusemat");
        yi.paramsSetColor("color", albedo, albedo, albedo, 1);
        yi.paramsSetFloat("diffuse_reflect", mirror > 0 ? 0.0 : 1.0);
        yi.paramsSetFloat("specular_reflect", mirror);
        return yi.createMaterial("m");
    }

    raytracer::Material* glass()
    {
        yi.paramsClearAll();
        yi.paramsSetString("type", "glass");
        yi.paramsSetFloat("IOR", 1.5);
        yi.paramsSetColor("filter_color", 1, 1, 1, 1);
        return yi.createMaterial("glass");
    }

    // A square in the plane of the two edge vectors, wound so that its normal is e1 × e2.
    void quad(double cx, double cy, double cz, double e1x, double e1y, double e1z, double e2x, double e2y,
              double e2z, const raytracer::Material* m, bool uv = false)
    {
        static unsigned id = 0;
        yi.startGeometry();
        yi.startTriMesh(id++, 4, 2, false, uv);
        yi.addVertex(cx - e1x - e2x, cy - e1y - e2y, cz - e1z - e2z);
        yi.addVertex(cx + e1x - e2x, cy + e1y - e2y, cz + e1z - e2z);
        yi.addVertex(cx + e1x + e2x, cy + e1y + e2y, cz + e1z + e2z);
        yi.addVertex(cx - e1x + e2x, cy - e1y + e2y, cz - e1z + e2z);
        if (uv) {
            yi.addUV(0, 0);
            yi.addUV(1, 0);
            yi.addUV(1, 1);
            yi.addUV(0, 1);
            yi.addTriangle(0, 1, 2, 0, 1, 2, m);
            yi.addTriangle(0, 2, 3, 0, 2, 3, m);
        } else {
            yi.addTriangle(0, 1, 2, m);
            yi.addTriangle(0, 2, 3, m);
        }
        yi.endTriMesh();
        yi.endGeometry();
    }

    // A wide floor at y = 0 facing up.
    void floor(const raytracer::Material* m, bool uv = false) { quad(0, 0, 0, 0, 0, 50, 50, 0, 0, m, uv); }

    void renderParams(int w, int h, int passes = 1, int samples = 1, int inc = 1, int threads = 2,
                      double gamma = 1.0, const char* filter = "box")
    {
        yi.paramsClearAll();
        yi.paramsSetInt("AA_inc_samples", inc);
        yi.paramsSetInt("AA_minsamples", samples);
        yi.paramsSetInt("AA_passes", passes);
        yi.paramsSetFloat("AA_pixelwidth", 1.0);
        yi.paramsSetFloat("AA_threshold", 0.05);
        yi.paramsSetString("filter_type", filter);
        yi.paramsSetString("background_name", "world_background");
        yi.paramsSetString("camera_name", "cam");
        yi.paramsSetString("integrator_name", "default");
        yi.paramsSetInt("width", w);
        yi.paramsSetInt("height", h);
        yi.paramsSetInt("threads", threads);
        yi.paramsSetFloat("gamma", gamma);
    }
};
