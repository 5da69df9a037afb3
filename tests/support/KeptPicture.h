#pragma once

// Pictures kept in a test's fixtures/ from before a speed change, to show it changed no pixel.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

// Whether the picture is, pixel for pixel and with its alpha, the one kept at the path; with
// PV_WRITE_PICTURES set it is kept there instead.
inline bool showsTheKeptPicture(const QImage& picture, const QString& path)
{
    const QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    if (qEnvironmentVariableIsSet("PV_WRITE_PICTURES"))
        return QDir().mkpath(QFileInfo(path).path()) && shown.save(path);
    return shown == QImage(path).convertToFormat(QImage::Format_ARGB32);
}
