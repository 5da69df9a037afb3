#pragma once

#include "Persistence/Mappers/PixmapCodec.h"

#include <QByteArray>
#include <QDataStream>
#include <QImage>

#include <zlib.h>

#include <algorithm>

// Stored pictures that lie about their size: a PNG whose header declares side x side RGBA and
// whose one picture data chunk of zeros inflates to the given bytes, in the stored blob's form.
// For the tests and benchmarks of a decoder that must stop reading where the header's size ends.
namespace inflating_picture
{

inline QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << quint32(data.size());
    const QByteArray typed = QByteArray(type) + data;
    QByteArray checksum;
    QDataStream(&checksum, QIODevice::WriteOnly)
        << quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return bytes + typed + checksum;
}

inline QByteArray blobInflatingTo(int side, long long inflated)
{
    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly) << quint32(side) << quint32(side) << quint8(8) << quint8(6)
                                               << quint8(0) << quint8(0) << quint8(0);
    const QByteArray zeros(1 << 20, '\0');
    // Zeros deflate about a thousand to one; the room left over is cut off below.
    QByteArray data(int(inflated / 500 + 1024), '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = uInt(data.size());
    for (long long left = inflated; left > 0; left -= zeros.size()) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = uInt(std::min<long long>(left, zeros.size()));
        deflate(&stream, left <= zeros.size() ? Z_FINISH : Z_NO_FLUSH);
    }
    data.resize(int(stream.total_out));
    deflateEnd(&stream);
    const QByteArray marker = persistence::encodeImage(QImage(1, 1, QImage::Format_RGB32)).left(4);
    return marker + QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data)
        + pngChunk("IEND", QByteArray());
}

} // namespace inflating_picture
