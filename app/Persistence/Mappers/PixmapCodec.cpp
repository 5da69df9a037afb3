#include "Persistence/Mappers/PixmapCodec.h"

#include "Utils/EditLimits.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QtGlobal>

namespace persistence {
namespace {

// A blob may come from an exchange file: a picture declaring more than this per side is
// refused before it is decoded, as decoding allocates for the declared size.
constexpr int kMaxPictureSide = EditLimits::kMaxPictureSide;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The stream holds a marker (0 for a null picture) and then the picture as PNG. Only a PNG is
// read: a reader left to pick the format by content would render whatever the bytes are.
QImage decodedWithinBound(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    qint32 marker = 0;
    stream >> marker;
    if (stream.status() != QDataStream::Ok || marker == 0)
        return QImage();
    if (buffer.peek(kPngSignature.size()) != kPngSignature) {
        qWarning("Stored picture refused: it is not a PNG");
        return QImage();
    }
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid()) {
        qWarning("Stored picture refused: its size cannot be read");
        return QImage();
    }
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        qWarning("Stored picture refused: it declares %d x %d pixels, at most %d per side are read", size.width(),
                 size.height(), kMaxPictureSide);
        return QImage();
    }
    return reader.read();
}

// Where the stream's PNG header keeps the picture's size: after the marker, the signature and
// the length and type of the first chunk, which must be the header.
constexpr int kMarkerBytes = 4;
constexpr int kChunkTypeAt = kMarkerBytes + 8 + 4;
constexpr int kWidthAt = kChunkTypeAt + 4;
constexpr int kHeightAt = kWidthAt + 4;
static_assert(kHeightAt + 4 == kStoredSizeBytes, "the size ends the bytes read");

quint32 bigEndianAt(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

QSize storedImageSize(const QByteArray& head)
{
    if (head.size() < kStoredSizeBytes || bigEndianAt(head, 0) == 0
        || head.mid(kMarkerBytes, kPngSignature.size()) != kPngSignature || head.mid(kChunkTypeAt, 4) != "IHDR")
        return QSize();
    const quint32 width = bigEndianAt(head, kWidthAt);
    const quint32 height = bigEndianAt(head, kHeightAt);
    // PNG keeps a side within 2^31 - 1.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return QSize();
    return QSize(int(width), int(height));
}

// A pixmap streams as its image.
QByteArray encodePixmap(const QPixmap& pixmap)
{
    return encodeImage(pixmap.toImage());
}

QPixmap decodePixmap(const QByteArray& bytes)
{
    return QPixmap::fromImage(decodeImage(bytes));
}

QByteArray encodeImage(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    stream << image;
    return bytes;
}

QImage decodeImage(const QByteArray& bytes)
{
    return bytes.isNull() ? QImage() : decodedWithinBound(bytes);
}

} // namespace persistence
