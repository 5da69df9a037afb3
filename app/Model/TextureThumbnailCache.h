#pragma once

#include <QImage>
#include <QString>

// The thumbnails of picture files already decoded in this run, so that a list of materials
// shown again does not decode every picture again. An entry counts only while its file keeps
// the size and modification time it had when the thumbnail was made.
class TextureThumbnailCache
{
public:
    // A null image when the file's thumbnail is not known or the file changed since.
    static QImage find(const QString& path);
    static void store(const QString& path, const QImage& thumbnail);
    static void clear();
};
