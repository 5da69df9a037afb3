// The materials dialog and the material picker opened again over 500 materials whose texture
// files are 1024 x 1024 pictures, read from a real database file: the first opening, outside
// the timing, decodes every picture once; the goal for each later opening is under 0.3 s.

#include "../../tests/commands/ProjectDatabase.h"

#include "Materials/TextureImagePolicy.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Model/TextureThumbnailCache.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "ui/UiResources.h"
#include "ui/materials/MaterialPickerWidget.h"
#include "ui/materials/MaterialsDialog.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
struct Catalogue
{
    Catalogue()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        initUiResources();
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::m_Instance->m_userTexturesFolder = folder.path();
        CTextureImage::setPolicy(&policy);
        for (int i = 0; i < 500; ++i) {
            QImage picture(1024, 1024, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i % 360, 128 + i % 100, 200));
            const QString file = QDir(folder.path()).filePath(QString("t%1.png").arg(i));
            picture.save(file);
            CTextureImage image(file);
            persistence::insertTextureImage(image, false);
            CMaterial material;
            material.setName("M" + std::to_string(i));
            material.setTextureType(i % 4);
            material.setTextureImage(&image);
            persistence::insertMaterial(material);
        }
    }

    QTemporaryDir settings;
    QTemporaryDir folder;
    TextureImagePolicy policy;
    ProjectDatabase database;
};

Catalogue& catalogue()
{
    static Catalogue made;
    return made;
}

// Built, shown and painted once, as a user sees it.
template <class Widget>
void openOnce()
{
    Widget widget;
    widget.resize(900, 700);
    widget.show();
    benchmark::DoNotOptimize(widget.grab());
}

template <class Widget>
void BM_SecondOpening(benchmark::State& state)
{
    catalogue();
    openOnce<Widget>();
    for (auto _ : state)
        openOnce<Widget>();
}

// For comparison: every opening decodes every picture, as without the kept thumbnails.
void BM_OpeningDecodingEveryPicture(benchmark::State& state)
{
    catalogue();
    for (auto _ : state) {
        TextureThumbnailCache::clear();
        openOnce<MaterialsDialog>();
    }
}

BENCHMARK_TEMPLATE(BM_SecondOpening, MaterialsDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningDecodingEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_TEMPLATE(BM_SecondOpening, MaterialPickerWidget)->Unit(benchmark::kMillisecond);
}
