#include "Persistence/Mappers/PixmapCodec.h"

#include "Utils/EditLimits.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QtGlobal>

#include <zlib.h>

#include <array>

namespace persistence {
namespace {

// A blob may come from an exchange file: a picture declaring more than this per side is
// refused before it is decoded, as decoding allocates for the declared size.
constexpr int kMaxPictureSide = EditLimits::kMaxPictureSide;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
const QByteArray kJpegStart("\xff\xd8\xff", 3);

// The stream holds a marker (0 for a null picture) and then the picture as PNG, whose first
// chunk is the 13 bytes of its header.
constexpr int kMarkerBytes = 4;
constexpr int kSignatureAt = kMarkerBytes;
constexpr int kFirstChunkAt = kSignatureAt + 8;
constexpr int kHeaderLength = 13;
constexpr int kChunkFrame = 12; // length, type and checksum around a chunk's data
static_assert(kFirstChunkAt + kChunkFrame + kHeaderLength == kStoredHeaderBytes, "the header ends the bytes read");

quint32 bigEndianAt(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

quint32 checksumOf(const char* data, int size)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data), uInt(size)));
}

int channelsOf(int colourType)
{
    switch (colourType) {
    case 0: return 1; // grey
    case 2: return 3; // RGB
    case 3: return 1; // palette
    case 4: return 2; // grey and alpha
    case 6: return 4; // RGBA
    default: return 0;
    }
}

bool isPngDepth(int colourType, int depth)
{
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

// The filtered bytes of rows of the width: a filter byte and the packed pixels each.
long long rowsBytes(long long width, long long rows, const StoredPictureHeader& header)
{
    if (width == 0 || rows == 0)
        return 0;
    const long long bits = width * channelsOf(header.colourType) * header.bitDepth;
    return rows * (1 + (bits + 7) / 8);
}

// What the inflated picture data of the header comes to: the whole picture, or Adam7's seven
// passes of an interlaced one.
long long inflatedBytes(const StoredPictureHeader& header)
{
    const long long width = header.size.width();
    const long long height = header.size.height();
    if (!header.interlaced)
        return rowsBytes(width, height, header);
    struct Pass
    {
        int x0, y0, dx, dy;
    };
    const Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    long long total = 0;
    for (const Pass& p : passes) {
        const long long columns = width > p.x0 ? (width - p.x0 + p.dx - 1) / p.dx : 0;
        const long long rows = height > p.y0 ? (height - p.y0 + p.dy - 1) / p.dy : 0;
        total += rowsBytes(columns, rows, header);
    }
    return total;
}

const char* faultText(StoredPictureHeader::Fault fault)
{
    switch (fault) {
    case StoredPictureHeader::NotAPicture: return "it is too short to hold a picture";
    case StoredPictureHeader::NotPng: return "it is not a PNG";
    case StoredPictureHeader::Jpeg: return "it is a JPEG, not a PNG";
    case StoredPictureHeader::HeaderNotFirst: return "its first chunk is not its header";
    case StoredPictureHeader::HeaderChecksum: return "its header does not match its checksum";
    case StoredPictureHeader::HeaderValues: return "its header declares no size or format of PNG";
    default: return "";
    }
}

QImage decodedWithinBound(const QByteArray& bytes, long long mostPixels)
{
    const StoredPictureHeader header = inspectStoredPicture(bytes.left(kStoredHeaderBytes));
    if (header.fault == StoredPictureHeader::NullPicture)
        return QImage();
    if (header.fault == StoredPictureHeader::SideTooLong) {
        qWarning("Stored picture refused: it declares %d x %d pixels, at most %d per side are read",
                 header.size.width(), header.size.height(), kMaxPictureSide);
        return QImage();
    }
    if (header.fault != StoredPictureHeader::None) {
        qWarning("Stored picture refused: %s", faultText(header.fault));
        return QImage();
    }
    if (mostPixels >= 0 && header.weightedPixels() > mostPixels) {
        qWarning("Stored picture refused: it declares %d x %d pixels, more than the %lld it may have",
                 header.size.width(), header.size.height(), mostPixels);
        return QImage();
    }
    // The PNG reader inflates whatever data follows the rows it needs, so a header that lies
    // about its data would cost the whole inflation; the data is first held to the header.
    if (!storedPictureDataHolds(bytes, header)) {
        qWarning("Stored picture refused: its data is not the %d x %d picture its header declares",
                 header.size.width(), header.size.height());
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(kMarkerBytes);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

long long StoredPictureHeader::weightedPixels() const
{
    return EditLimits::weightedPixels(size.width(), size.height(), bitDepth == 16);
}

StoredPictureHeader inspectStoredPicture(const QByteArray& head)
{
    StoredPictureHeader header;
    if (head.size() >= kMarkerBytes && bigEndianAt(head, 0) == 0) {
        header.fault = StoredPictureHeader::NullPicture;
        return header;
    }
    const QByteArray format = head.mid(kSignatureAt);
    if (format.startsWith(kJpegStart)) {
        header.fault = StoredPictureHeader::Jpeg;
        return header;
    }
    if (format.size() >= kPngSignature.size() && !format.startsWith(kPngSignature)) {
        header.fault = StoredPictureHeader::NotPng;
        return header;
    }
    if (head.size() < kStoredHeaderBytes)
        return header;
    if (head.mid(kFirstChunkAt + 4, 4) != "IHDR" || bigEndianAt(head, kFirstChunkAt) != quint32(kHeaderLength)) {
        header.fault = StoredPictureHeader::HeaderNotFirst;
        return header;
    }
    const int dataAt = kFirstChunkAt + 8;
    if (checksumOf(head.constData() + kFirstChunkAt + 4, 4 + kHeaderLength) != bigEndianAt(head, dataAt + kHeaderLength)) {
        header.fault = StoredPictureHeader::HeaderChecksum;
        return header;
    }
    const quint32 width = bigEndianAt(head, dataAt);
    const quint32 height = bigEndianAt(head, dataAt + 4);
    header.bitDepth = quint8(head.at(dataAt + 8));
    header.colourType = quint8(head.at(dataAt + 9));
    const int compression = quint8(head.at(dataAt + 10));
    const int filter = quint8(head.at(dataAt + 11));
    const int interlace = quint8(head.at(dataAt + 12));
    header.interlaced = interlace == 1;
    // PNG keeps a side within 2^31 - 1.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu
        || !isPngDepth(header.colourType, header.bitDepth) || compression != 0 || filter != 0 || interlace > 1) {
        header.fault = StoredPictureHeader::HeaderValues;
        return header;
    }
    header.size = QSize(int(width), int(height));
    header.fault = width > quint32(kMaxPictureSide) || height > quint32(kMaxPictureSide)
        ? StoredPictureHeader::SideTooLong
        : StoredPictureHeader::None;
    return header;
}

bool storedPictureDataHolds(const QByteArray& bytes, const StoredPictureHeader& header)
{
    if (header.fault != StoredPictureHeader::None)
        return false;
    const long long expected = inflatedBytes(header);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    std::array<Bytef, 1 << 14> out;
    long long inflated = 0;
    bool ended = false;     // the picture data's stream ended
    bool holds = false;
    int at = kStoredHeaderBytes;
    while (at + kChunkFrame <= bytes.size()) {
        const quint32 length = bigEndianAt(bytes, at);
        if (length > quint32(bytes.size() - at - kChunkFrame))
            break;
        const QByteArray type = bytes.mid(at + 4, 4);
        const char* data = bytes.constData() + at + 8;
        if (checksumOf(bytes.constData() + at + 4, int(4 + length)) != bigEndianAt(bytes, at + 8 + int(length)))
            break;
        if (type == "IEND") {
            holds = ended && inflated == expected;
            break;
        }
        if (type == "IDAT" && !ended) {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
            stream.avail_in = length;
            int result = Z_OK;
            while (stream.avail_in > 0 && result == Z_OK) {
                stream.next_out = out.data();
                stream.avail_out = uInt(out.size());
                result = inflate(&stream, Z_NO_FLUSH);
                inflated += static_cast<long long>(out.size() - stream.avail_out);
                if (inflated > expected)
                    result = Z_DATA_ERROR;
            }
            if (result == Z_STREAM_END)
                ended = true;
            else if (result != Z_OK && result != Z_BUF_ERROR)
                break;
        }
        at += kChunkFrame + int(length);
    }
    inflateEnd(&stream);
    return holds;
}

bool pngDataHolds(const QByteArray& png)
{
    const QByteArray stored = QByteArray(kMarkerBytes, '\x01') + png;
    const StoredPictureHeader header = inspectStoredPicture(stored.left(kStoredHeaderBytes));
    return storedPictureDataHolds(stored, header);
}

QSize storedImageSize(const QByteArray& head)
{
    const StoredPictureHeader header = inspectStoredPicture(head);
    return header.fault == StoredPictureHeader::None || header.fault == StoredPictureHeader::SideTooLong
        ? header.size
        : QSize();
}

// A pixmap streams as its image.
QByteArray encodePixmap(const QPixmap& pixmap)
{
    return encodeImage(pixmap.toImage());
}

QPixmap decodePixmap(const QByteArray& bytes, long long mostPixels)
{
    return QPixmap::fromImage(decodeImage(bytes, mostPixels));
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

QImage decodeImage(const QByteArray& bytes, long long mostPixels)
{
    return bytes.isNull() ? QImage() : decodedWithinBound(bytes, mostPixels);
}

} // namespace persistence
