/*
 * Resolves folders and handles stored pictures for the schema steps. Folder paths come from the
 * constructor's argument or from Config, while picture bytes pass through one codec helper before
 * they are hashed, tested or written. No picture is kept between calls, so each call decodes its
 * blob or loads its file afresh.
 */
#include "Application/DatabaseMigrationAssetPolicy.h"

#include "Materials/MaterialUtils.h"
#include "Persistence/Mappers/PixmapBlobCodec.h"
#include "Shell/Config.h"

#include <QDir>
#include <QImage>

namespace
{
constexpr int kColorSampleX = 10;
constexpr int kColorSampleY = 10;

QPixmap decoded(const QByteArray& blob)
{
    return PixmapBlobCodec::fromVariant(QVariant(blob));
}
}

DatabaseMigrationAssetPolicy::DatabaseMigrationAssetPolicy(const QString& resourcesDirectory)
    : m_resourcesDirectory(resourcesDirectory)
{
}

QString DatabaseMigrationAssetPolicy::migrationArchivePath(const QString& archiveName) const
{
    return m_resourcesDirectory + QStringLiteral("/migrations") + QDir::separator() + archiveName;
}

QString DatabaseMigrationAssetPolicy::userTextureDirectory() const
{
    return Config::instance()->m_userTexturesFolder;
}

QString DatabaseMigrationAssetPolicy::stockTextureDirectory() const
{
    return Config::instance()->m_stockTexturesFolder;
}

QString DatabaseMigrationAssetPolicy::path(const QString& folder, const QString& fileName) const
{
    return Config::getPath(folder, fileName);
}

QString DatabaseMigrationAssetPolicy::colorHashForImageBlob(const QByteArray& blob) const
{
    const QImage image = decoded(blob).toImage();
    // A picture that did not decode, or that is smaller than 11 by 11 pixels, has no such pixel:
    // QImage then returns an invalid colour, and that is what gets hashed.
    return materialUtils::textureQuickHash(image.pixelColor(kColorSampleX, kColorSampleY));
}

QString DatabaseMigrationAssetPolicy::imageHashForFile(const QString& filePath) const
{
    return materialUtils::textureQuickHash(QPixmap(filePath));
}

bool DatabaseMigrationAssetPolicy::writeImageBlobAsPng(const QByteArray& blob, const QString& filePath) const
{
    const QPixmap pixmap = decoded(blob);
    // The null test comes first, so bytes that do not decode never touch the file; false means
    // either a failed decode or a failed save.
    return !pixmap.isNull() && pixmap.save(filePath, "PNG");
}

bool DatabaseMigrationAssetPolicy::imageBlobIsEmpty(const QByteArray& blob) const
{
    // Through the codec: a plain variant conversion never makes a picture of bytes, so every
    // blob would read as empty.
    return decoded(blob).isNull();
}
