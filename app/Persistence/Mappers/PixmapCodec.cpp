#include "Persistence/Mappers/PixmapCodec.h"

#include <QBuffer>
#include <QDataStream>

namespace persistence {

QByteArray encodePixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    stream << pixmap;
    return bytes;
}

QPixmap decodePixmap(const QByteArray& bytes)
{
    QPixmap pixmap;
    if (bytes.isNull())
        return pixmap;
    QDataStream stream(bytes);
    stream >> pixmap;
    return pixmap;
}

} // namespace persistence
