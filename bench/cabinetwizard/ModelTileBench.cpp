// The selection screen's tile of one model archive: an ordinary model (a name, a description and
// a 256 x 256 preview) against a model whose preview declares 20,000 x 20,000 pixels and one whose
// meta_info.ini inflates to 200 MB. Each reports its time and the growth of the process's peak
// memory, and the hostile ones both as a ratio to the ordinary tile of the same run.
#include "DalTestSupport.h"
#include "ModelPictures.h"
#include "PeakMemory.h"

#include "CabinetWizard/CWAModelTileContents.h"
#include "ZipArchive.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

using CabinetBuilder::CWAModelTileContents;

namespace {

const QByteArray kTemplate = "<cabinet><property name=\"width\">600</property></cabinet>";
const QByteArray kTransform = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><assembly name="cab"/></xsl:template></xsl:stylesheet>)";
const QByteArray kMeta = "[meta]\ncabinet_name=Base\ncabinet_description=One door\n";

QByteArray ordinaryPreview()
{
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * y) & 0xff));
    return cabinetwizard_test::pngOf(image);
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString model(const char* name, const QByteArray& meta, const QByteArray& preview)
{
    const QString path = folder().filePath(name);
    dal_test::writeZip(path, {{"template.xml", kTemplate},
                              {"transform.xsl", kTransform},
                              {"meta_info.ini", meta},
                              {"preview.png", preview}});
    return path;
}

struct Figures
{
    double seconds = 0;
    long peakKiB = 0;
};
Figures ordinary;

// One tile read per iteration; the peak is the largest growth of one read.
Figures measure(benchmark::State& state, const QString& path)
{
    Figures figures;
    int reads = 0;
    for (auto _ : state) {
        PeakMemory peak;
        QElapsedTimer timer;
        timer.start();
        ZipArchive archive(path);
        const CWAModelTileContents tile = CWAModelTileContents::read(archive, path, QSize(100, 100));
        figures.seconds += timer.nsecsElapsed() / 1e9;
        benchmark::DoNotOptimize(tile.picture);
        figures.peakKiB = std::max(figures.peakKiB, peak.growthKiB());
        ++reads;
    }
    figures.seconds /= std::max(reads, 1);
    state.counters["ms"] = figures.seconds * 1e3;
    state.counters["peak_KiB"] = double(figures.peakKiB);
    return figures;
}

void reportRatios(benchmark::State& state, const Figures& figures)
{
    state.counters["time_ratio"] = ordinary.seconds > 0 ? figures.seconds / ordinary.seconds : 0;
    state.counters["peak_ratio"] = ordinary.peakKiB > 0 ? double(figures.peakKiB) / double(ordinary.peakKiB) : 0;
}

void OrdinaryTile(benchmark::State& state)
{
    static const QString path = model("ordinary.pcab", kMeta, ordinaryPreview());
    ordinary = measure(state, path);
}
BENCHMARK(OrdinaryTile)->Unit(benchmark::kMillisecond)->Iterations(50);

void PreviewOf20000By20000(benchmark::State& state)
{
    static const QString path = model("huge preview.pcab", kMeta, cabinetwizard_test::blackPng(20000, 20000));
    reportRatios(state, measure(state, path));
}
BENCHMARK(PreviewOf20000By20000)->Unit(benchmark::kMillisecond)->Iterations(50);

void MetaInfoOf200MB(benchmark::State& state)
{
    static const QString path = model("huge meta.pcab", kMeta + QByteArray(200 << 20, ' '), ordinaryPreview());
    reportRatios(state, measure(state, path));
}
BENCHMARK(MetaInfoOf200MB)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
