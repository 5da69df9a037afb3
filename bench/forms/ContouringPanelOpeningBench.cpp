// The one-edge contouring panel opened on an edge, over 5 and over 500 materials with
// thumbnails read from a real database file: every opening reads the band-edging list afresh.
// The goal: under 0.3 s with 500; the ratio to the opening with 5 is the list's share.

#include "../../tests/commands/ProjectDatabase.h"

#include "Materials/TextureImagePolicy.h"
#include "Model/CContouring.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "ui/UiResources.h"
#include "ui/joinery-and-contouring/ContouringDefaults.h"
#include "ui/joinery-and-contouring/ContouringForm.h"

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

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
    }

    void fillTo(int count)
    {
        for (; materials < count; ++materials) {
            QImage picture(256, 256, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(materials % 360, 128 + materials % 100, 200));
            const QString file = QDir(folder.path()).filePath(QString("t%1.png").arg(materials));
            picture.save(file);
            CTextureImage image(file);
            persistence::insertTextureImage(image, false);
            CMaterial material;
            material.setName("M" + std::to_string(materials));
            material.setTextureType(materials % 4);
            material.setTextureImage(&image);
            persistence::insertMaterial(material);
        }
    }

    QTemporaryDir settings;
    QTemporaryDir folder;
    TextureImagePolicy policy;
    ProjectDatabase database;
    int materials = 0;
};

Catalogue& catalogue()
{
    static Catalogue made;
    return made;
}

void BM_OpenOneEdgeContouringPanel(benchmark::State& state)
{
    catalogue().fillTo(static_cast<int>(state.range(0)));
    ContouringForm form;
    const CContouring chamfer = ContouringDefaults::contouring(3, 600, {18, 16.2, 45});
    IContouringSetupForm::Parameters parameters;
    parameters.kind = IContouringSetupForm::EdgeKind;
    parameters.length = 600;
    parameters.thickness = 18;
    parameters.depth = 400;
    parameters.edgeIndex = 0;
    parameters.contouring = &chamfer;
    form.resize(360, 800);
    form.show();
    for (auto _ : state) {
        form.init(parameters);
        benchmark::DoNotOptimize(form.grab());
    }
    state.counters["materials"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_OpenOneEdgeContouringPanel)->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
