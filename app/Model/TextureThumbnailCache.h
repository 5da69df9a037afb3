#pragma once

#include <QImage>
#include <QString>

// The thumbnails of picture files already decoded in this run, with the hash of the picture,
// so that a list of materials shown again does not decode every picture again. An entry counts
// only while its file keeps the size and modification time it had when the thumbnail was made.
class TextureThumbnailCache
{
public:
    struct Thumbnail
    {
        QImage image;
        QString hash; // empty when none was made with it
    };

    // A null image when the file's thumbnail is not known or the file changed since.
    static Thumbnail find(const QString& path);
    static void store(const QString& path, const QImage& thumbnail, const QString& hash);
    static void clear();
};
