#include "Model/TextureThumbnailCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace
{
struct Entry
{
    qint64 size = -1;
    QDateTime modified;
    QImage thumbnail;
};

QHash<QString, Entry>& entries()
{
    static QHash<QString, Entry> cache;
    return cache;
}

Entry stamp(const QString& path)
{
    const QFileInfo file(path);
    return Entry{file.exists() ? file.size() : -1, file.lastModified(), QImage()};
}
}

QImage TextureThumbnailCache::find(const QString& path)
{
    const auto found = entries().constFind(path);
    if (found == entries().constEnd())
        return QImage();
    const Entry now = stamp(path);
    if (now.size != found->size || now.modified != found->modified)
        return QImage();
    return found->thumbnail;
}

void TextureThumbnailCache::store(const QString& path, const QImage& thumbnail)
{
    Entry entry = stamp(path);
    if (entry.size < 0 || thumbnail.isNull())
        return;
    entry.thumbnail = thumbnail;
    entries().insert(path, entry);
}

void TextureThumbnailCache::clear()
{
    entries().clear();
}
