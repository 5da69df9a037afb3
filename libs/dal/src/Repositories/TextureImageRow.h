#pragma once

#include <QByteArray>
#include <QString>

namespace dal
{
// A texture picture; image is null when the caller leaves the picture out.
struct TextureImageRow
{
    int id = 0;
    QString path;
    QString hash;
    bool isColor = false;
    bool isStock = false;
    QByteArray image;
};
} // namespace dal
