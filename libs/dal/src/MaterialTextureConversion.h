/*
 * Declares a one-shot conversion: run() is the only way in, and the object it creates lives just
 * for that call, holding what is gathered between reading the materials and writing the images.
 */
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <map>

class IDatabaseMigrationAssetPolicy;

// The step from the older schema generation: material textures move into the images table.
class MaterialTextureConversion
{
public:
    static bool run(const QSqlDatabase& connection, const IDatabaseMigrationAssetPolicy& policy);

private:
    // One future images row; an empty hash means that no picture was found.
    struct Picture
    {
        QString path;
        QString hash;
        bool isColor = false;
        bool isStock = false;
    };

    MaterialTextureConversion(const QSqlDatabase& connection, const IDatabaseMigrationAssetPolicy& policy);

    bool convertMaterials();
    void convertMaterial(int id, const QString& storedPath, const QByteArray& thumbnail);
    // resolved receives the full path tried or used, which the caller needs for its warning.
    Picture userTexture(const QString& fileName, const QByteArray& thumbnail, QString& resolved) const;
    Picture stockTexture(const QString& fileName, const QByteArray& thumbnail, QString& resolved) const;
    bool copyThumbnailToFileSystem(const QByteArray& thumbnail, QString& target, QString& storedPath) const;
    bool insertPictures() const;
    bool linkMaterials() const;
    bool rebuildMaterialTable() const;

    QSqlDatabase m_connection;
    const IDatabaseMigrationAssetPolicy& m_policy;
    QString m_userDirectory;
    // Keyed by hash, so equal pictures are stored once.
    std::map<QString, Picture> m_pictures;
    // Material id to picture hash, for converted materials only.
    std::map<int, QString> m_materialHashes;
};
