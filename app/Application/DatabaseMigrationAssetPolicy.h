#pragma once

#include "IDatabaseMigrationAssetPolicy.h"

// The application's folders and picture handling for the schema steps.
class DatabaseMigrationAssetPolicy : public IDatabaseMigrationAssetPolicy
{
public:
    // The migration archives lie in "migrations" inside the resources folder.
    explicit DatabaseMigrationAssetPolicy(const QString& resourcesDirectory);

    QString migrationArchivePath(const QString& archiveName) const override;
    QString userTextureDirectory() const override;
    QString stockTextureDirectory() const override;
    QString path(const QString& folder, const QString& fileName) const override;
    // The quick hash of the colour at (10, 10) of the stored picture.
    QString colorHashForImageBlob(const QByteArray& blob) const override;
    QString imageHashForFile(const QString& filePath) const override;
    bool writeImageBlobAsPng(const QByteArray& blob, const QString& filePath) const override;
    bool imageBlobIsEmpty(const QByteArray& blob) const override;

private:
    QString m_resourcesDirectory;
};
