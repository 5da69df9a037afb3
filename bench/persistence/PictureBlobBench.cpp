// A picture blob as a database or an exchange file holds it (a stream marker, then a PNG): an
// ordinary 512 x 512 picture against one of 16,384 x 16,384 pixels, which is refused from its
// header. The same large blob read the way pictures were read before, with no bound, is the
// figure the bound saves. Each reports its time and the growth of the process's peak memory,
// and the large ones as a ratio to the ordinary picture of the same run.
#include "ModelPictures.h"
#include "ReadFigures.h"

#include "Persistence/Mappers/PixmapCodec.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

QByteArray blobOf(const QByteArray& png)
{
    QByteArray blob;
    QDataStream(&blob, QIODevice::WriteOnly) << qint32(1);
    return blob + png;
}

QByteArray ordinaryBlob()
{
    QImage image(512, 512, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x * y) & 0xff));
    return persistence::encodeImage(image);
}

const QByteArray& largeBlob()
{
    static const QByteArray blob = blobOf(cabinetwizard_test::blackPng(16384, 16384));
    return blob;
}

ReadFigures ordinary;

ReadFigures measure(benchmark::State& state, const std::function<QImage()>& decode)
{
    return measureReads(state, decode);
}

void reportRatios(benchmark::State& state, const ReadFigures& figures)
{
    ::reportRatios(state, figures, ordinary);
}

void OrdinaryPicture(benchmark::State& state)
{
    static const QByteArray blob = ordinaryBlob();
    ordinary = measure(state, [] { return persistence::decodeImage(blob); });
}
BENCHMARK(OrdinaryPicture)->Unit(benchmark::kMillisecond)->Iterations(20);

void PictureOf16384ASide(benchmark::State& state)
{
    const QByteArray& blob = largeBlob();
    reportRatios(state, measure(state, [&] { return persistence::decodeImage(blob); }));
}
BENCHMARK(PictureOf16384ASide)->Unit(benchmark::kMillisecond)->Iterations(20);

// The reading without a bound: the stream's own picture reader, which decodes whatever the
// header declares.
void PictureOf16384ASideUnbounded(benchmark::State& state)
{
    const QByteArray& blob = largeBlob();
    reportRatios(state, measure(state, [&] {
                     QImage image;
                     QDataStream stream(blob);
                     stream >> image;
                     return image;
                 }));
}
BENCHMARK(PictureOf16384ASideUnbounded)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
