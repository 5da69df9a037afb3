// Renders the benchmark room (20 boxes on a floor, one area light, diffuse and mirror boxes) with
// our ray tracer, or writes the same room as a POV-Ray scene, so that run.sh can time both and
// compare their noise; or times how long a render takes to return once another thread aborts it.
//
//   raytracer_bench render <threads> <AA samples> <light samples> <out.png> [plain]   prints the
//       seconds; "plain" traces a shadow ray for every light sample, as before adaptive sampling
//   raytracer_bench pov <area light grid> <out.pov>
//   raytracer_bench abort <threads>   prints the seconds from the abort to the render's return

#include "BenchmarkRoom.h"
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

constexpr double kFocal = 1.2 * kHeight / kWidth;

class PngOutput : public raytracer::ColorOutput
{
public:
    PngOutput() : image(kWidth, kHeight, QImage::Format_RGB32) {}
    bool putPixel(int x, int y, const raytracer::Rgba& c, bool) override
    {
        auto byte = [](float v) { return std::clamp(static_cast<int>(v * 255.0f + 0.5f), 0, 255); };
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgb(byte(c.r), byte(c.g), byte(c.b));
        return true;
    }
    QImage image;
};

int render(int threads, int samples, int lightSamples, const char* file, bool adaptiveLight)
{
    raytracer::Interface yi;
    buildRoom(yi, threads, samples, lightSamples, adaptiveLight);
    PngOutput out;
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
    buildRoom(yi, threads, 64, 64);
    PngOutput out;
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

int writePov(int grid, const char* file)
{
    std::ofstream f(file);
    const double hfov = 2.0 * std::atan(0.5 / kFocal) * 180.0 / 3.14159265358979;
    f << "global_settings { assumed_gamma 1.0 max_trace_level 4 }\n"
      << "background { rgb <0.1, 0.1, 0.15> }\n"
      << "camera { perspective location " << pov(kEye[0], kEye[1], kEye[2]) << " look_at "
      << pov(kTarget[0], kTarget[1], kTarget[2]) << " right x*" << double(kWidth) / kHeight << " angle " << hfov
      << " }\n";
    // Our light sends radiance × area; POV-Ray's spreads its colour over the array.
    const double area = 36.0;
    const double c = kLightPower * area / (3.14159265358979 * 100.0);
    f << "light_source { " << pov(kLightCorner[0] + 3, kLightCorner[1], kLightCorner[2] - 3) << " rgb " << c
      << " area_light " << pov(kLightEdge1[0], kLightEdge1[1], kLightEdge1[2]) << ", "
      << pov(kLightEdge2[0], kLightEdge2[1], kLightEdge2[2]) << ", " << grid << ", "
      << grid << " jitter adaptive 1 fade_distance 10 fade_power 2 }\n";
    auto finish = [&](bool mirror) {
        return std::string(" pigment { rgb ") + std::to_string(kAlbedo) + " } finish { ambient 0 diffuse " +
               (mirror ? "0.2" : "1.0") + (mirror ? " reflection 0.8" : "") + " }";
    };
    f << "box { " << pov(-10, -0.1, -10) << ", " << pov(10, 0, 10) << finish(false) << " }\n";
    for (const Box& b : boxes())
        f << "box { " << pov(b.x - b.size / 2, 0, b.z - b.size / 2) << ", "
          << pov(b.x + b.size / 2, b.height, b.z + b.size / 2) << finish(b.mirror) << " }\n";
    return f ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "render" && (argc == 6 || argc == 7))
        return render(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argv[5],
                      argc == 6 || std::string(argv[6]) != "plain");
    if (mode == "pov" && argc == 4)
        return writePov(std::atoi(argv[2]), argv[3]);
    if (mode == "abort" && argc == 3)
        return abortLatency(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: raytracer_bench render <threads> <samples> <light samples> <out.png> [plain]\n"
                         "       raytracer_bench pov <area light grid> <out.pov>\n"
                         "       raytracer_bench abort <threads>\n");
    return 2;
}
