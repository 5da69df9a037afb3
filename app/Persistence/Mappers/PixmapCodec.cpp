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

} // namespace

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
