#include "Persistence/Mappers/PixmapBlobCodec.h"

#include "Persistence/Mappers/PixmapCodec.h"

QVariant PixmapBlobCodec::toVariant(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QVariant();
    return QVariant(persistence::encodePixmap(pixmap));
}

QPixmap PixmapBlobCodec::fromVariant(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QPixmap();
    return persistence::decodePixmap(value.toByteArray());
}
