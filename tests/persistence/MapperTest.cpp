#include "Persistence/Mappers/PixmapCodec.h"

#include <gtest/gtest.h>

TEST(PixmapCodec, NullStaysNull)
{
    EXPECT_TRUE(persistence::encodePixmap(QPixmap()).isNull());
    EXPECT_TRUE(persistence::decodePixmap(QByteArray()).isNull());
}
