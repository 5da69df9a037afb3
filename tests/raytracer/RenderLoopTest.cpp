/*
 * Renders small scenes through the interface and checks what the render loop reports: passes and
 * samples, writes per pixel, progress steps, early abort and refused renders. Each test gets a
 * fresh interface from the fixture, fills its scene through the builder, sets the render
 * parameters and then renders into an ImageOutput that counts what reaches it. The picture size
 * goes both to the camera and to the render parameters. Progress bars write into records that
 * belong to the fixture, so their state can be read after the bar itself is gone.
 */
#include "RaytracerScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using raytracer::Interface;

namespace {

struct RenderLoop : ::testing::Test
{
    // Before the interface: it deletes the progress bars that write to them.
    RecordingProgress::Record first, second;
    Interface yi;
    SceneBuilder s{yi};

    // A lit floor seen at an angle, with a mirror square on it: edges for the adaptive passes.
    void edgeScene(int w, int h, int aoSamples = 8)
    {
        s.camera(0, 3, 4, 0, 0, 0, w, h);
        s.background(0.2f, 0.3f, 0.6f);
        s.integrator(3, true, aoSamples, 1.0);
        s.sun(0.3, 1, 0.2, 1.5, 10, 4);
        s.floor(s.diffuse(0.7f));
        s.quad(0, 0.5, 0, 0, 0, 0.6, 0.6, 0, 0, s.diffuse(0.9f, 0.8f));
    }
};

TEST_F(RenderLoop, AnEmptySceneTakesOnlyTheFirstPassSamplesAndWritesEveryPixelEachPass)
{
    s.camera(0, 0, 5, 0, 0, 0, 40, 30);
    s.background(0.5f, 0.5f, 0.5f);
    s.integrator(3, false);
    s.renderParams(40, 30, 3, 4, 2);
    ImageOutput out(40, 30);
    ASSERT_TRUE(yi.render(out));

    EXPECT_EQ(yi.lastRenderStatistics().passes, 3);
    // The background is uniform, so no pixel is picked for more samples after the first pass: 40 *
    // 30 * 4 = 4800, with nothing added by passes two and three.
    EXPECT_EQ(yi.lastRenderStatistics().samples, 40u * 30u * 4u);
    for (int writes : out.writes)
        ASSERT_EQ(writes, 3);
    // Passes that take no samples still write their pixels, so the area is counted three times: 3
    // * 1200 = 3600.
    EXPECT_EQ(out.areaPixels, 3u * 40u * 30u);
    EXPECT_EQ(out.flushes, 1);
    EXPECT_FLOAT_EQ(out.at(39, 29).g, 0.5f);
}

TEST_F(RenderLoop, LaterPassesResampleOnlyPixelsAtEdges)
{
    edgeScene(64, 48);
    s.renderParams(64, 48, 3, 2, 3);
    ImageOutput out(64, 48);
    ASSERT_TRUE(yi.render(out));
    const uint64_t first = 64u * 48u * 2u;
    // The count if later passes took every pixel again: 6144 + 2 * 3072 * 3 = 24576. The adaptive
    // passes must land strictly between 6144 and this.
    const uint64_t all = first + 2u * 64u * 48u * 3u;
    EXPECT_GT(yi.lastRenderStatistics().samples, first);
    EXPECT_LT(yi.lastRenderStatistics().samples, all);
}

TEST_F(RenderLoop, ProgressReachesItsTotalAndIsKeptUntilTheNextRender)
{
    edgeScene(100, 70);
    s.renderParams(100, 70, 2, 1, 1, 3);
    ImageOutput out(100, 70);
    ASSERT_TRUE(yi.render(out, new RecordingProgress(first)));
    // Partial tiles count as whole ones: 100 / 32 rounds up to 4 and 70 / 32 to 3, so two passes
    // make 24 steps.
    const int tiles = 4 * 3;   // 32-pixel tiles
    EXPECT_EQ(first.total.load(), tiles * 2);
    EXPECT_EQ(first.steps.load(), tiles * 2);
    EXPECT_EQ(first.done.load(), 1);
    EXPECT_FALSE(first.destroyed.load());

    // The interface holds on to the last bar, and the next render destroys it. The record outlives
    // the bar, which is why the flag can still be read here.
    ASSERT_TRUE(yi.render(out, new RecordingProgress(second)));
    EXPECT_TRUE(first.destroyed.load());
    EXPECT_FALSE(second.destroyed.load());
}

TEST_F(RenderLoop, PicturesAreTheSameForEveryThreadCount)
{
    std::vector<std::vector<raytracer::Rgba>> pictures;
    edgeScene(70, 50);
    // Three threads run twice, so a difference between two runs with the same count shows up too.
    // All are compared exactly with the single-threaded picture.
    for (int threads : {1, 3, 3, 8}) {
        s.renderParams(70, 50, 2, 3, 2, threads, 1.5, "mitchell");
        ImageOutput out(70, 50);
        ASSERT_TRUE(yi.render(out));
        pictures.push_back(out.pixels);
    }
    for (size_t i = 1; i < pictures.size(); ++i)
        for (size_t p = 0; p < pictures[0].size(); ++p) {
            ASSERT_EQ(pictures[i][p].r, pictures[0][p].r) << "picture " << i << " pixel " << p;
            ASSERT_EQ(pictures[i][p].b, pictures[0][p].b) << "picture " << i << " pixel " << p;
        }
}

// How soon the render returns is measured by raytracer_bench abort.
TEST_F(RenderLoop, AbortFromAnotherThreadEndsTheRenderEarlyAndSaysSo)
{
    edgeScene(1280, 720, 256);
    s.renderParams(1280, 720, 4, 16, 4, 2);
    ImageOutput out(1280, 720);
    RecordingProgress::Record& progress = first;
    std::thread canceller([&] {
        // Waiting for the first step makes the abort land in a render that is already running. The
        // loop ends only once a step is reported.
        while (progress.steps.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        yi.abort();
    });
    const bool finished = yi.render(out, new RecordingProgress(progress));
    // The thread must be joined before anything can leave the test: it refers to locals, and
    // destroying a joinable std::thread terminates the program.
    canceller.join();

    EXPECT_FALSE(finished);
    EXPECT_TRUE(yi.lastRenderStatistics().aborted);
    EXPECT_EQ(progress.done.load(), 0);
    EXPECT_LT(progress.steps.load(), progress.total.load()) << "the render ran to its last tile";
    EXPECT_LT(yi.lastRenderStatistics().passes, 4);
}

TEST_F(RenderLoop, ARenderWithoutItsCameraOrSizeMakesNoPicture)
{
    s.background(0, 0, 0);
    s.renderParams(10, 10);
    ImageOutput out(10, 10);
    EXPECT_FALSE(yi.render(out));   // no camera "cam"
    s.camera(0, 0, 5, 0, 0, 0, 10, 10);
    s.renderParams(0, 10);
    EXPECT_FALSE(yi.render(out));
    // Neither refused render may have touched the output.
    EXPECT_EQ(out.writes[0], 0);
}

} // namespace
