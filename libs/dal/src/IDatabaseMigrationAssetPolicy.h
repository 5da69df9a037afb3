#pragma once

#include <QByteArray>
#include <QString>

// What the schema steps need of the file system and of pictures; the application supplies it.
class IDatabaseMigrationAssetPolicy
{
public:
    virtual ~IDatabaseMigrationAssetPolicy() = default;
    virtual QString migrationArchivePath(const QString& archiveName) const = 0;
    virtual QString userTextureDirectory() const = 0;
    virtual QString stockTextureDirectory() const = 0;
    virtual QString path(const QString& folder, const QString& fileName) const = 0;
    virtual QString colorHashForImageBlob(const QByteArray& blob) const = 0;
    virtual QString imageHashForFile(const QString& filePath) const = 0;
    virtual bool writeImageBlobAsPng(const QByteArray& blob, const QString& filePath) const = 0;
    virtual bool imageBlobIsEmpty(const QByteArray& blob) const = 0;
};
