#pragma once

#include <QPixmap>
#include <QVariant>

// Pixmaps as stored image blobs held in variants: null on both sides maps to null.
class PixmapBlobCodec
{
public:
    static QVariant toVariant(const QPixmap& pixmap);
    static QPixmap fromVariant(const QVariant& value);
};
