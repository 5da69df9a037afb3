#include "Renderer.h"

#include "Camera.h"
#include "ColorOutput.h"
#include "DirectLighting.h"
#include "ProgressBar.h"
#include "PixelSample.h"
#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace raytracer {

namespace {

constexpr int kTileSize = 32;
// Additive recurrence of the plastic constant: well spread sample positions within a pixel.
constexpr double kR2a = 0.7548776662466927;
constexpr double kR2b = 0.5698402909980532;

uint64_t splitMix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

float fraction(double v) { return static_cast<float>(v - std::floor(v)); }

} // namespace

Renderer::Renderer(const RenderSettings& settings, const Camera& camera, const DirectLighting& integrator,
                   ColorOutput& output, ProgressBar* progress, const std::atomic<bool>& abortFlag)
    : mSettings(settings), mCamera(camera), mIntegrator(integrator), mOutput(output), mProgress(progress),
      mAbort(abortFlag)
{
}

RenderStatistics Renderer::run()
{
    const size_t pixels = static_cast<size_t>(mSettings.width) * mSettings.height;
    mSum.assign(pixels, Rgba(0, 0, 0, 0));
    mWeight.assign(pixels, 0.0f);
    mResample.assign(pixels, 1);
    makeTiles();

    mOutput.initTilesPasses(static_cast<int>(mTiles.size()), mSettings.passes);
    if (mProgress)
        mProgress->init(static_cast<int>(mTiles.size()) * mSettings.passes);

    RenderStatistics stats;
    for (int pass = 0; pass < mSettings.passes && !mAbort.load(); ++pass) {
        runPass(pass);
        if (mAbort.load())
            break;
        stats.passes = pass + 1;
        markPixelsToResample();
    }
    stats.samples = mSamples.load();
    stats.aborted = mAbort.load();
    finishImage();
    mOutput.flush();
    if (mProgress && !stats.aborted)
        mProgress->done();
    return stats;
}

void Renderer::makeTiles()
{
    mTiles.clear();
    for (int y = 0; y < mSettings.height; y += kTileSize)
        for (int x = 0; x < mSettings.width; x += kTileSize)
            mTiles.push_back({x, y, std::min(x + kTileSize, mSettings.width), std::min(y + kTileSize, mSettings.height)});
}

template <typename Job>
void Renderer::parallelFor(size_t count, const Job& job)
{
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++)
            job(i);
    };
    const int threads = std::min<int>(mSettings.threads, std::max<size_t>(1, count));
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& w : workers)
        w.join();
}

void Renderer::runPass(int pass)
{
    parallelFor(mTiles.size(), [&](size_t t) {
        if (!mAbort.load())
            renderTile(mTiles[t], pass);
    });
}

void Renderer::renderTile(const Tile& tile, int pass)
{
    mOutput.highlightArea(tile.x0, tile.y0, tile.x1, tile.y1);
    const int count = pass == 0 ? mSettings.minSamples : mSettings.incSamples;
    const uint32_t first = pass == 0 ? 0u : static_cast<uint32_t>(mSettings.minSamples + (pass - 1) * mSettings.incSamples);
    // Counted per tile: a shared counter touched for every pixel bounces between the threads.
    uint64_t samples = 0;
    for (int y = tile.y0; y < tile.y1; ++y) {
        for (int x = tile.x0; x < tile.x1; ++x) {
            if (mAbort.load(std::memory_order_relaxed)) {
                mSamples += samples;
                return;
            }
            const size_t index = static_cast<size_t>(y) * mSettings.width + x;
            if (mResample[index]) {
                samplePixel(x, y, first, count);
                samples += static_cast<uint64_t>(count);
            }
            mOutput.putPixel(x, y, finished(index), true);
        }
    }
    mSamples += samples;
    mOutput.flushArea(tile.x0, tile.y0, tile.x1, tile.y1);
    if (mProgress)
        mProgress->update(1);
}

void Renderer::samplePixel(int x, int y, uint32_t first, int count)
{
    const size_t index = static_cast<size_t>(y) * mSettings.width + x;
    const float radius = mSettings.filter.radius();
    const uint64_t pixelSeed = splitMix(static_cast<uint64_t>(index) + 1);
    Rng pixelRng(pixelSeed);
    const float shiftX = pixelRng.uniform(), shiftY = pixelRng.uniform();
    for (int i = 0; i < count; ++i) {
        const uint32_t s = first + static_cast<uint32_t>(i);
        PixelSample sample(pixelSeed, s);
        const float dx = (2.0f * fraction(shiftX + s * kR2a) - 1.0f) * radius;
        const float dy = (2.0f * fraction(shiftY + s * kR2b) - 1.0f) * radius;
        const float w = mSettings.filter.weight(dx, dy);
        const Rgba c = mIntegrator.radiance(
            mCamera.rayThrough(mSettings.xStart + x + 0.5f + dx, mSettings.yStart + y + 0.5f + dy), sample);
        mSum[index] += c * w;
        mWeight[index] += w;
    }
}

Rgba Renderer::finished(size_t index) const
{
    if (mWeight[index] <= 0.0f)
        return Rgba(0, 0, 0, 0);
    Rgba c = mSum[index] * (1.0f / mWeight[index]);
    // A gamma of 1 leaves the colour as it is, without the cost of a power.
    const bool linear = mSettings.gamma == 1.0f;
    const float inv = 1.0f / mSettings.gamma;
    for (float* channel : {&c.r, &c.g, &c.b})
        *channel = *channel > 0.0f ? (linear ? *channel : std::pow(*channel, inv)) : 0.0f;
    return c;
}

// A pixel is resampled when its finished colour differs from a neighbour's by more than the
// threshold. The rows are shared out in bands, each band keeping the finished colours of three
// rows at a time.
void Renderer::markPixelsToResample()
{
    const int bands = (mSettings.height + kTileSize - 1) / kTileSize;
    parallelFor(static_cast<size_t>(bands), [&](size_t band) {
        const int y0 = static_cast<int>(band) * kTileSize;
        markRows(y0, std::min(y0 + kTileSize, mSettings.height));
    });
}

void Renderer::markRows(int y0, int y1)
{
    const int w = mSettings.width, h = mSettings.height;
    std::vector<Rgba> rows[3];
    auto fill = [&](std::vector<Rgba>& row, int y) {
        row.resize(static_cast<size_t>(w));
        for (int x = 0; x < w; ++x)
            row[static_cast<size_t>(x)] = finished(static_cast<size_t>(y) * w + x);
    };
    // rows[(y + 1) % 3] holds row y, for y from -1 on (clamped to the picture).
    fill(rows[y0 % 3], std::max(0, y0 - 1));
    fill(rows[(y0 + 1) % 3], y0);
    for (int y = y0; y < y1; ++y) {
        fill(rows[(y + 2) % 3], std::min(h - 1, y + 1));
        const std::vector<Rgba>& row = rows[(y + 1) % 3];
        for (int x = 0; x < w; ++x) {
            const Rgba& c = row[static_cast<size_t>(x)];
            bool differs = false;
            for (int dy = -1; dy <= 1 && !differs; ++dy) {
                if (y + dy < 0 || y + dy >= h)
                    continue;
                const std::vector<Rgba>& near = rows[(y + dy + 1) % 3];
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1) && !differs; ++nx) {
                    const Rgba& n = near[static_cast<size_t>(nx)];
                    differs = std::max({std::fabs(c.r - n.r), std::fabs(c.g - n.g), std::fabs(c.b - n.b)})
                              > mSettings.threshold;
                }
            }
            mResample[static_cast<size_t>(y) * w + x] = differs ? 1 : 0;
        }
    }
}

// The sums become the finished colours in place, so that the picture needs no buffer of its own.
void Renderer::finishImage()
{
    const size_t width = static_cast<size_t>(mSettings.width);
    parallelFor(static_cast<size_t>(mSettings.height), [&](size_t y) {
        for (size_t i = y * width; i < (y + 1) * width; ++i)
            mSum[i] = finished(i);
    });
    std::vector<float>().swap(mWeight);
    std::vector<uint8_t>().swap(mResample);
}

} // namespace raytracer
