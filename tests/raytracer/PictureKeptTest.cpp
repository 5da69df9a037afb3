#include "BenchmarkScenes.h"
#include "RaytracerScene.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The benchmark's cabinet at 320 x 180 (8 camera x 36 light samples, a second pass of 4 more
// where neighbours differ), as the renderer drew it before its sampling and buffers were reworked.
// A faster renderer must keep the picture: its noise against the recording stays within the
// promised noise, and block means (where the noise averages out) show no bias.
struct PictureKept : ::testing::Test
{
    static constexpr int kW = 320, kH = 180, kBlock = 10;

    static QImage render(int threads)
    {
        raytracer::Interface yi;
        bench::Sampling sampling;
        sampling.samples = 8;
        sampling.lightSamples = 36;
        sampling.passes = 2;
        sampling.incSamples = 4;
        bench::buildScene(yi, bench::cabinet(), threads, sampling, kW, kH);
        ImageOutput out(kW, kH);
        EXPECT_TRUE(yi.render(out));
        QImage image(kW, kH, QImage::Format_RGB32);
        auto byte = [](float v) { return std::clamp(static_cast<int>(v * 255.0f + 0.5f), 0, 255); };
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const raytracer::Rgba& c = out.at(x, y);
                image.setPixel(x, y, qRgb(byte(c.r), byte(c.g), byte(c.b)));
            }
        return image;
    }

    static QImage recording()
    {
        return QImage(QString(PV_TEST_DATA_DIR) + "/recordings/cabinet-320x180.png").convertToFormat(QImage::Format_RGB32);
    }

    // The grey value 0..1 of a pixel.
    static double grey(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) / 255.0; }
};

TEST_F(PictureKept, TheCabinetKeepsItsPictureWithinTheNoiseAndWithoutBias)
{
    const QImage before = recording();
    ASSERT_EQ(before.size(), QSize(kW, kH));
    const QImage now = render(4);

    double squares = 0.0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            squares += std::pow(grey(now, x, y) - grey(before, x, y), 2);
    EXPECT_LE(std::sqrt(squares / (kW * kH)), 0.035);

    double worst = 0.0;
    for (int by = 0; by < kH; by += kBlock)
        for (int bx = 0; bx < kW; bx += kBlock) {
            double difference = 0.0;
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x)
                    difference += grey(now, x, y) - grey(before, x, y);
            worst = std::max(worst, std::fabs(difference) / (kBlock * kBlock));
        }
    // Noise and the sample positions' change leave about 0.007; shadows lost between the corners
    // of the light's strata moved blocks by 0.02.
    EXPECT_LE(worst, 0.012) << "a block's mean moved";
}

} // namespace
