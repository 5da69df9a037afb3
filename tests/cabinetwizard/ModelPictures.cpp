#include "ModelPictures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <cstdint>

namespace cabinetwizard_test {

namespace {

std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray body = type + data;
    return bigEndian(std::uint32_t(data.size())) + body + bigEndian(crc32(body));
}

} // namespace

QByteArray blackPng(int width, int height)
{
    QByteArray header = bigEndian(std::uint32_t(width)) + bigEndian(std::uint32_t(height));
    header += QByteArray("\x08\x00\x00\x00\x00", 5); // 8-bit grey, deflate, no filter, no interlace
    QByteArray rows(qsizetype(height) * (width + 1), '\0'); // each row: filter 0 and its pixels
    QByteArray stream = qCompress(rows, 9);
    rows.clear();
    stream.remove(0, 4); // qCompress's own length in front of the zlib stream
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", stream) + chunk("IEND", {});
}

QByteArray swellingPng(int side, int inflated)
{
    QByteArray header = bigEndian(std::uint32_t(side)) + bigEndian(std::uint32_t(side));
    header += QByteArray("\x08\x00\x00\x00\x00", 5);
    QByteArray stream = qCompress(QByteArray(inflated, '\0'), 9);
    stream.remove(0, 4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", stream) + chunk("IEND", {});
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace cabinetwizard_test
