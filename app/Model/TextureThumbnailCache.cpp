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
    QString hash;
};

QHash<QString, Entry>& entries()
{
    static QHash<QString, Entry> cache;
    return cache;
}

Entry stamp(const QString& path)
{
    const QFileInfo file(path);
    return Entry{file.exists() ? file.size() : -1, file.lastModified(), QImage(), QString()};
}
}

TextureThumbnailCache::Thumbnail TextureThumbnailCache::find(const QString& path)
{
    const auto found = entries().constFind(path);
    if (found == entries().constEnd())
        return {};
    const Entry now = stamp(path);
    if (now.size != found->size || now.modified != found->modified)
        return {};
    return {found->thumbnail, found->hash};
}

void TextureThumbnailCache::store(const QString& path, const QImage& thumbnail, const QString& hash)
{
    Entry entry = stamp(path);
    if (entry.size < 0 || thumbnail.isNull())
        return;
    entry.thumbnail = thumbnail;
    entry.hash = hash;
    entries().insert(path, entry);
}

void TextureThumbnailCache::clear()
{
    entries().clear();
}
