#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace persistence {

// A null pixmap is a null byte array and back; anything else goes through QDataStream. A
// stored picture that declares more than EditLimits::kMaxPictureSide pixels on a side, or no
// readable size, is not decoded: it reads as a null pixmap, and the log says why.
QByteArray encodePixmap(const QPixmap& pixmap);
QPixmap decodePixmap(const QByteArray& bytes);
// The same stream format for pictures held as images, usable without a display.
QByteArray encodeImage(const QImage& image);
QImage decodeImage(const QByteArray& bytes);
// The size a stored picture declares, read from the start of its bytes without decoding
// anything (the first kStoredSizeBytes suffice); invalid when they do not begin a stored PNG.
constexpr int kStoredSizeBytes = 28;
QSize storedImageSize(const QByteArray& head);

} // namespace persistence
