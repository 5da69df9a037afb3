#include "ui/misc/EffectCache.h"

#include <QCache>

namespace
{
// Enough for the shadows of a few open dialogs and the halos of their fields.
constexpr int kCacheBytes = 48 * 1024 * 1024;

QCache<QByteArray, QImage>& cache()
{
    static QCache<QByteArray, QImage> images(kCacheBytes);
    return images;
}
}

QImage EffectCache::lookup(const QByteArray& key, const std::function<QImage()>& make)
{
    if (const QImage* kept = cache().object(key))
        return *kept;
    QImage made = make();
    const int cost = static_cast<int>(qMin<qsizetype>(made.sizeInBytes(), kCacheBytes));
    cache().insert(key, new QImage(made), cost);
    return made;
}
