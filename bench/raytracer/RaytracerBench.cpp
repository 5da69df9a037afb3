// Renders a benchmark scene (the room or the cabinet, BenchmarkScenes.h) with our ray tracer, or
// writes the same scene as a POV-Ray scene, so that run.sh can time both and compare their
// noise; or times how long a render takes to return once another thread aborts it.
//
//   raytracer_bench render <scene> <threads> <AA samples> <light samples> <out.png> [options]
//       prints the seconds. Options: "plain" traces a shadow ray for every light sample, as
//       before adaptive sampling; passes=N, inc=N and threshold=F set the adaptive passes;
//       size=WxH the image (1280x720 by default)
//   raytracer_bench pov <scene> <area light grid> <out.pov>
//   raytracer_bench abort <threads>   prints the seconds from the abort to the render's return

#include "BenchmarkScenes.h"
#include "ColorOutput.h"
#include "Interface.h"
#include "ProgressBar.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace bench;

class PngOutput : public raytracer::ColorOutput
{
public:
    // The pixels are reached through one pointer: a scan line asked of a QImage per pixel checks
    // whether to detach it each time.
    PngOutput(int width, int height)
        : image(width, height, QImage::Format_RGB32), mPixels(reinterpret_cast<QRgb*>(image.bits())), mWidth(width)
    {
    }
    bool putPixel(int x, int y, const raytracer::Rgba& c, bool) override
    {
        auto byte = [](float v) { return std::clamp(static_cast<int>(v * 255.0f + 0.5f), 0, 255); };
        mPixels[static_cast<size_t>(y) * mWidth + x] = qRgb(byte(c.r), byte(c.g), byte(c.b));
        return true;
    }
    QImage image;

private:
    QRgb* mPixels;
    int mWidth;
};

struct RenderOptions
{
    Sampling sampling;
    int width = kWidth;
    int height = kHeight;
};

bool readOption(const std::string& option, RenderOptions& o)
{
    auto value = [&](const char* key, std::string& text) {
        const std::string prefix = std::string(key) + "=";
        if (option.compare(0, prefix.size(), prefix) != 0)
            return false;
        text = option.substr(prefix.size());
        return true;
    };
    std::string text;
    if (option == "plain")
        o.sampling.adaptiveLight = false;
    else if (value("passes", text))
        o.sampling.passes = std::max(1, std::atoi(text.c_str()));
    else if (value("inc", text))
        o.sampling.incSamples = std::max(1, std::atoi(text.c_str()));
    else if (value("threshold", text))
        o.sampling.threshold = static_cast<float>(std::atof(text.c_str()));
    else if (value("size", text))
        return std::sscanf(text.c_str(), "%dx%d", &o.width, &o.height) == 2 && o.width > 0 && o.height > 0;
    else
        return false;
    return true;
}

int render(const Scene& scene, int threads, const RenderOptions& o, const char* file)
{
    raytracer::Interface yi;
    buildScene(yi, scene, threads, o.sampling, o.width, o.height);
    PngOutput out(o.width, o.height);
    const auto start = std::chrono::steady_clock::now();
    yi.render(out);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.3f\n", seconds);
    return out.image.save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

// Counts the finished tiles, so that the abort comes once the render is under way.
class TileCounter : public raytracer::ProgressBar
{
public:
    explicit TileCounter(std::atomic<int>& tiles) : m_tiles(tiles) {}
    void init(int) override {}
    void update(int steps) override { m_tiles += steps; }
    void done() override {}

private:
    std::atomic<int>& m_tiles;
};

// The goal: back within half a second of the abort, on a render of many samples.
int abortLatency(int threads)
{
    raytracer::Interface yi;
    Sampling sampling;
    sampling.samples = 64;
    sampling.lightSamples = 64;
    buildScene(yi, room(), threads, sampling);
    PngOutput out(kWidth, kHeight);
    std::atomic<int> tiles{0};
    std::chrono::steady_clock::time_point abortedAt;
    std::thread canceller([&] {
        while (tiles.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        abortedAt = std::chrono::steady_clock::now();
        yi.abort();
    });
    const bool finished = yi.render(out, new TileCounter(tiles));
    const auto returnedAt = std::chrono::steady_clock::now();
    canceller.join();
    const double seconds = std::chrono::duration<double>(returnedAt - abortedAt).count();
    std::printf("%.3f s from the abort to the return (goal < 0.5 s)%s\n", seconds,
                finished ? ", but the render finished" : "");
    return finished || seconds >= 0.5 ? 1 : 0;
}

// POV-Ray is left-handed: z is mirrored so that both show the same picture.
std::string pov(double x, double y, double z)
{
    return "<" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(-z) + ">";
}

std::string pov(const double* p) { return pov(p[0], p[1], p[2]); }

int writePov(const Scene& scene, int grid, const char* file)
{
    std::ofstream f(file);
    const double hfov = 2.0 * std::atan(0.5 / scene.focal) * 180.0 / 3.14159265358979;
    const double* e1 = scene.lightEdge1;
    const double* e2 = scene.lightEdge2;
    const double* c = scene.lightCorner;
    f << "global_settings { assumed_gamma 1.0 max_trace_level " << scene.rayDepth + 1 << " }\n"
      << "background { rgb <" << scene.background[0] << ", " << scene.background[1] << ", " << scene.background[2]
      << "> }\n"
      << "camera { perspective location " << pov(scene.eye) << " look_at " << pov(scene.target) << " right x*"
      << double(kWidth) / kHeight << " angle " << hfov << " }\n";
    const double area = std::sqrt(std::pow(e1[1] * e2[2] - e1[2] * e2[1], 2) + std::pow(e1[2] * e2[0] - e1[0] * e2[2], 2)
                                  + std::pow(e1[0] * e2[1] - e1[1] * e2[0], 2));
    f << "light_source { "
      << pov(c[0] + (e1[0] + e2[0]) / 2, c[1] + (e1[1] + e2[1]) / 2, c[2] + (e1[2] + e2[2]) / 2) << " rgb "
      << scene.lightPower * area * scene.povColourPerPower << " area_light " << pov(e1) << ", " << pov(e2) << ", "
      << grid << ", " << grid << " jitter adaptive 1 fade_distance " << scene.povFade << " fade_power 2 }\n";
    auto finish = [&](bool mirror) {
        return std::string(" pigment { rgb ") + std::to_string(kAlbedo) + " } finish { ambient 0 diffuse " +
               (mirror ? "0.2" : "1.0") + (mirror ? " reflection 0.8" : "") + " }";
    };
    for (const Box& b : scene.boxes)
        f << "box { " << pov(b.x0, b.y0, b.z0) << ", " << pov(b.x1, b.y1, b.z1) << finish(b.mirror) << " }\n";
    return f ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    Scene scene;
    if (mode == "render" && argc >= 7 && sceneByName(argv[2], scene)) {
        RenderOptions o;
        o.sampling.samples = std::max(1, std::atoi(argv[4]));
        o.sampling.lightSamples = std::max(1, std::atoi(argv[5]));
        bool valid = true;
        for (int i = 7; i < argc && valid; ++i)
            valid = readOption(argv[i], o);
        if (valid)
            return render(scene, std::max(1, std::atoi(argv[3])), o, argv[6]);
    }
    if (mode == "pov" && argc == 5 && sceneByName(argv[2], scene))
        return writePov(scene, std::atoi(argv[3]), argv[4]);
    if (mode == "abort" && argc == 3)
        return abortLatency(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: raytracer_bench render <room|cabinet> <threads> <samples> <light samples> <out.png>\n"
                         "           [plain] [passes=N] [inc=N] [threshold=F] [size=WxH]\n"
                         "       raytracer_bench pov <room|cabinet> <area light grid> <out.pov>\n"
                         "       raytracer_bench abort <threads>\n");
    return 2;
}
