#pragma once

#include "RenderSettings.h"
#include "RenderStatistics.h"
#include "Rgba.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace raytracer {

class Camera;
class ColorOutput;
class DirectLighting;
class ProgressBar;

// One render: tiles of every pass shared out to the worker threads, the adaptive passes, the
// pixel filter and gamma. Each pixel's samples come from streams seeded by the pixel and the
// sample number, so the picture does not depend on the thread count or the tile order.
class Renderer
{
public:
    Renderer(const RenderSettings& settings, const Camera& camera, const DirectLighting& integrator,
             ColorOutput& output, ProgressBar* progress, const std::atomic<bool>& abortFlag);

    RenderStatistics run();
    // The finished pixels, gamma applied, row by row; once, after run.
    std::vector<Rgba> takeImage() { return std::move(mSum); }

private:
    struct Tile { int x0, y0, x1, y1; };

    void makeTiles();
    // Runs job(i) for every i below count on the render threads.
    template <typename Job>
    void parallelFor(size_t count, const Job& job);
    void runPass(int pass);
    void renderTile(const Tile& tile, int pass);
    // Samples first .. first + count - 1 of the pixel.
    void samplePixel(int x, int y, uint32_t first, int count);
    void markPixelsToResample();
    void markRows(int y0, int y1);
    void finishImage();
    Rgba finished(size_t index) const;

    const RenderSettings& mSettings;
    const Camera& mCamera;
    const DirectLighting& mIntegrator;
    ColorOutput& mOutput;
    ProgressBar* mProgress;
    const std::atomic<bool>& mAbort;

    // Per pixel only the weighted sum, the weight and the resample flag: the finished colours are
    // made from them where needed, and the sums become the image at the end. Each pass numbers
    // its samples on from the most a pixel can have had before it.
    std::vector<Tile> mTiles;
    std::vector<Rgba> mSum;
    std::vector<float> mWeight;
    std::vector<uint8_t> mResample;
    std::atomic<uint64_t> mSamples{0};
};

} // namespace raytracer
