#include "Materials/TextureImagePolicy.h"

#include "Materials/MaterialUtils.h"
#include "Shell/Config.h"

#include <QFileInfo>

namespace
{
bool isBareFileName(const QString& path)
{
    return !path.isEmpty() && !path.contains('/') && !path.contains('\\') && path != QLatin1String(".")
           && path != QLatin1String("..") && !QFileInfo(path).isAbsolute();
}
}

QString TextureImagePolicy::hash(const QColor& color)
{
    return materialUtils::textureQuickHash(color);
}

QString TextureImagePolicy::hash(const QImage& image)
{
    return materialUtils::textureQuickHash(image);
}

QString TextureImagePolicy::realPath(const QString& path, bool isStock)
{
    if (!isBareFileName(path))
        return QString();
    const Config* config = Config::instance();
    return Config::getPath(isStock ? config->m_stockTexturesFolder : config->m_userTexturesFolder, path);
}
