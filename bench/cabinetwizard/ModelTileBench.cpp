// The selection screen's tile of one model archive: an ordinary model (a name, a description and
// a 256 x 256 preview) against a model whose preview declares 20,000 x 20,000 pixels, one whose
// meta_info.ini inflates to 200 MB and one whose preview.png is an SVG of 2,000 x 2,000 pixels
// (read as PNG only, it is refused; the same bytes read by content are the figure saved). Each reports its time and the growth of the process's peak
// memory, and the hostile ones both as a ratio to the ordinary tile of the same run.
#include "DalTestSupport.h"
#include "ModelPictures.h"
#include "ReadFigures.h"

#include "CabinetWizard/CWAModelTileContents.h"
#include "ZipArchive.h"

#include <QBuffer>
#include <QImageReader>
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

ReadFigures ordinary;

// One tile read per iteration.
ReadFigures measure(benchmark::State& state, const QString& path)
{
    return measureReads(state, [&] {
        ZipArchive archive(path);
        return CWAModelTileContents::read(archive, path, QSize(100, 100)).picture;
    });
}

void reportRatios(benchmark::State& state, const ReadFigures& figures)
{
    ::reportRatios(state, figures, ordinary);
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

// Blurred circles: what a drawing program might save, slow to render at any size.
QByteArray svgPreview()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\">";
    for (int i = 0; i < 40000; ++i)
        svg += QByteArray("<circle cx=\"") + QByteArray::number(i % 2000) + "\" cy=\"" + QByteArray::number(i / 20)
            + "\" r=\"300\" fill=\"#" + QByteArray::number(0x100000 + i * 37 % 0xeffff, 16) + "\" opacity=\"0.5\"/>";
    return svg + "</svg>";
}

void SvgPreview(benchmark::State& state)
{
    static const QString path = model("svg preview.pcab", kMeta, svgPreview());
    reportRatios(state, measure(state, path));
}
BENCHMARK(SvgPreview)->Unit(benchmark::kMillisecond)->Iterations(50);

// The SVG's bytes read as the tile once read its preview: the format picked by content.
void SvgPreviewReadByContent(benchmark::State& state)
{
    static QByteArray bytes = svgPreview();
    reportRatios(state, measureReads(state, [&] {
                     QBuffer buffer(&bytes);
                     buffer.open(QIODevice::ReadOnly);
                     QImageReader reader(&buffer);
                     reader.setScaledSize(QSize(100, 100));
                     return reader.read();
                 }));
}
BENCHMARK(SvgPreviewReadByContent)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
