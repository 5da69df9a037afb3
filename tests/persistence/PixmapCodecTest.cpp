// Stored pictures: their declared size, and the amount of data that size takes, are checked
// before they are decoded.

#include "InflatingPicture.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Utils/EditLimits.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>

#include <zlib.h>

#include <algorithm>

namespace {

constexpr int kSide = EditLimits::kMaxPictureSide;

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A stored blob of a small real picture whose PNG header then declares the given size; the
// picture data stays that of the small one.
QByteArray blobDeclaring(int width, int height)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray blob = persistence::encodePixmap(QPixmap::fromImage(image));
    // Marker (4 bytes), PNG signature (8), IHDR length and type (8), then width and height.
    constexpr int kHeader = 4 + 8;
    QByteArray size;
    QDataStream(&size, QIODevice::WriteOnly) << quint32(width) << quint32(height);
    blob.replace(kHeader + 8, 8, size);
    QByteArray crc;
    QDataStream(&crc, QIODevice::WriteOnly) << crc32(blob.mid(kHeader + 4, 4 + 13));
    blob.replace(kHeader + 8 + 13, 4, crc);
    return blob;
}

using inflating_picture::blobInflatingTo;

QByteArray blobOf(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    return persistence::encodePixmap(QPixmap::fromImage(image));
}

struct SizeRow
{
    const char* name;
    QByteArray blob;
    bool decoded;
};

struct StoredPicture : ::testing::TestWithParam<SizeRow>
{
};

} // namespace

TEST_P(StoredPicture, IsDecodedOnlyWithinTheSizeLimit)
{
    EXPECT_EQ(!persistence::decodePixmap(GetParam().blob).isNull(), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoredPicture,
                         ::testing::Values(SizeRow{"Small", blobOf(16, 16), true},
                                           SizeRow{"WidestAllowed", blobOf(kSide, 1), true},
                                           SizeRow{"TallestAllowed", blobOf(1, kSide), true},
                                           SizeRow{"OneColumnTooWide", blobOf(kSide + 1, 1), false},
                                           SizeRow{"OneRowTooTall", blobOf(1, kSide + 1), false},
                                           SizeRow{"HeaderOf60000By60000", blobDeclaring(60000, 60000), false},
                                           SizeRow{"HeaderOneColumnPastBy4", blobDeclaring(kSide + 1, 4), false},
                                           SizeRow{"HeaderOf16384By16384", blobDeclaring(16384, 16384), false},
                                           SizeRow{"HeaderOfMoreThanItsData", blobDeclaring(64, 64), false},
                                           // 2048 x 2048 takes 2048 rows of 8193 bytes.
                                           SizeRow{"DataOfWhatItsHeaderTakes", blobInflatingTo(2048, 2048LL * 8193), true},
                                           SizeRow{"DataPastWhatItsHeaderTakes", blobInflatingTo(2048, 64LL << 20), false},
                                           SizeRow{"NotAPicture", QByteArray("\0\0\0\1garbage", 11), false},
                                           SizeRow{"NullPicture", QByteArray(), false}),
                         [](const ::testing::TestParamInfo<SizeRow>& info) { return info.param.name; });

TEST(StoredPictures, KeepTheirPixels)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixel(2, 1, qRgba(200, 100, 50, 255));

    const QImage back = persistence::decodePixmap(persistence::encodePixmap(QPixmap::fromImage(image))).toImage();

    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixel(2, 1), image.pixel(2, 1));
    EXPECT_EQ(back.pixel(0, 0), image.pixel(0, 0));
}
