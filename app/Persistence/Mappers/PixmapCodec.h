#pragma once

#include <QByteArray>
#include <QPixmap>

namespace persistence {

// A null pixmap is a null byte array and back; anything else goes through QDataStream.
QByteArray encodePixmap(const QPixmap& pixmap);
QPixmap decodePixmap(const QByteArray& bytes);

} // namespace persistence
