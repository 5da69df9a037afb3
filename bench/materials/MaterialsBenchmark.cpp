// The quick hash of a 4096 x 4096 picture, and the material icon cache built from 500 materials
// whose texture files are 1024 x 1024 pictures, read from a real database file.

#include "../../tests/commands/ProjectDatabase.h"

#include "Materials/MaterialUtils.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "Materials/TextureImagePolicy.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
// Fills the picture from a generator with a fixed start value, so each run hashes the same pixels.
// The unsigned arithmetic wraps at 32 bits by definition, and each new state becomes one pixel.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    quint32 state = 12345;
    for (int y = 0; y < side; ++y) {
        // The cast needs the 32-bit format chosen above, where one pixel takes exactly one QRgb.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = state;
        }
    }
    return image;
}

void BM_QuickHash4096(benchmark::State& state)
{
    const QImage image = noise(4096);
    for (auto _ : state)
        benchmark::DoNotOptimize(materialUtils::textureQuickHash(image));
}

// 500 materials, each with its own 1024 x 1024 picture in the user texture folder.
struct Catalogue
{
    Catalogue()
    {
        // The two icon benchmarks each hold their own static Catalogue, so this constructor can
        // run twice in one process. The second run keeps the Config object but points the folder
        // and the policy at its own members.
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::m_Instance->m_userTexturesFolder = folder.path();
        CTextureImage::setPolicy(&policy);
        for (int i = 0; i < 500; ++i) {
            QImage picture(1024, 1024, QImage::Format_RGB32);
            // Hue repeats after 360 materials, but saturation repeats after 100, so no two of the
            // 500 share both: materials 0 and 360 have hue 0 with saturations 128 and 188.
            picture.fill(QColor::fromHsv(i % 360, 128 + i % 100, 200));
            const QString file = QDir(folder.path()).filePath(QString("t%1.png").arg(i));
            picture.save(file);
            // Declared before the material that points at it, so the image is destroyed after it.
            CTextureImage image(file);
            persistence::insertTextureImage(image, false);
            CMaterial material;
            material.setName("M" + std::to_string(i));
            material.setTextureImage(&image);
            persistence::insertMaterial(material);
        }
    }

    QTemporaryDir folder;
    TextureImagePolicy policy;
    ProjectDatabase database;
};

void BM_IconCache500(benchmark::State& state)
{
    static Catalogue catalogue;
    for (auto _ : state) {
        // Inside the loop, so that each iteration rebuilds the items rather than reading kept
        // ones.
        QComboBoxUtility::invalidateTextures();
        benchmark::DoNotOptimize(QComboBoxUtility::getTextureItems().size());
    }
}

void BM_IconCacheReuse(benchmark::State& state)
{
    static Catalogue catalogue;
    // Emptied and filled once before the timing, so the loop measures reuse alone.
    QComboBoxUtility::invalidateTextures();
    QComboBoxUtility::getTextureItems();
    for (auto _ : state)
        benchmark::DoNotOptimize(QComboBoxUtility::getTextureItems().size());
}
}

BENCHMARK(BM_QuickHash4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconCache500)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IconCacheReuse)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
