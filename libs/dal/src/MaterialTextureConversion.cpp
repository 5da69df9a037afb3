/*
 * Moves material textures out of the material table into a new images table, where a hash
 * identifies each picture. The new table and columns are created first; then every material is
 * read, its picture file found or written, and the results gathered in two maps, pictures by hash
 * and hashes by material id. From these maps the images rows are inserted and the materials linked
 * to them, and last the material table is rebuilt without its old texture columns. No transaction
 * is opened here, so undoing a failed run is left to the caller, and picture files already written
 * stay on disk.
 */
#include "MaterialTextureConversion.h"

#include "IDatabaseMigrationAssetPolicy.h"
#include "MigrationQuery.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

using migration::execAndVerifyQuery;

namespace
{
// Stored paths may come from an imported file: only the last piece of the path is trusted, as a
// plain file name inside a texture folder.
QString bareFileName(const QString& storedPath)
{
    // The later separator of either kind counts, whatever the platform: "C:\pics/oak.jpg" gives
    // "oak.jpg". With no separator both searches return -1, so mid(0) keeps the whole text.
    const int cut = std::max(storedPath.lastIndexOf('/'), storedPath.lastIndexOf('\\'));
    const QString name = storedPath.mid(cut + 1);
    // A path such as "pics/" leaves an empty name, while "." and ".." name folders, not files. The
    // empty result makes convertMaterial look for no file at all.
    if (name.isEmpty() || name == "." || name == ".." || name.contains(QChar(0)))
        return QString();
    return name;
}

bool hasSeparator(const QString& path)
{
    return path.contains('/') || path.contains('\\');
}

// Never overwrites a texture file that is already there: the first free "<base>.png", "<base>_1.png", ...
QString freePngPath(const QString& folder, const QString& baseName)
{
    QString candidate = folder + "/" + baseName + ".png";
    // With oak.png and oak_1.png present, n stops at 2 and the result is oak_2.png.
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = QString("%1/%2_%3.png").arg(folder, baseName).arg(n);
    return QDir::toNativeSeparators(candidate);
}
} // namespace

MaterialTextureConversion::MaterialTextureConversion(const QSqlDatabase& connection,
                                                     const IDatabaseMigrationAssetPolicy& policy)
    : m_connection(connection)
    , m_policy(policy)
    , m_userDirectory(policy.userTextureDirectory())
{
}

bool MaterialTextureConversion::run(const QSqlDatabase& connection, const IDatabaseMigrationAssetPolicy& policy)
{
    // The columns are added to the old table first because linkMaterials writes image_id there. A
    // material that gets no picture keeps the default -1.
    const bool altered = migration::executeAll(connection,
        {"create table images (id integer not null constraint images_pk primary key autoincrement, path string, "
         "hash string, is_color bool default false not null, is_stock bool default true not null, image blob);",
         "create unique index images_id_uindex on images (id);",
         "alter table material add image_id int default -1;",
         "alter table material add length REAL default 0;",
         "alter table material add width real default 0;",
         "alter table material add thickness real default 0;",
         "alter table material add grain_direction int;"});
    if (!altered)
        return false;
    MaterialTextureConversion conversion(connection, policy);
    // The order is fixed: rows must be in images before materials can look up their ids, and the
    // rebuild drops the columns that convertMaterials reads. The first failure skips the remaining
    // steps.
    return conversion.convertMaterials() && conversion.insertPictures() && conversion.linkMaterials()
        && conversion.rebuildMaterialTable();
}

bool MaterialTextureConversion::convertMaterials()
{
    QSqlQuery materials(m_connection);
    if (!materials.exec("select material_id, material_texture_thumbnail, material_texture_path from material;"))
        return false;
    while (materials.next())
        convertMaterial(materials.value(0).toInt(), materials.value(2).toString(), materials.value(1).toByteArray());
    return true;
}

// Finds the picture of one material and records it in both maps. A material without a usable
// picture is logged and skipped, and the conversion goes on.
void MaterialTextureConversion::convertMaterial(int id, const QString& storedPath, const QByteArray& thumbnail)
{
    QString resolved = QDir::toNativeSeparators(storedPath);
    Picture picture;
    // No path means a plain colour, which is identified by the hash of its thumbnail alone and has
    // no file.
    if (storedPath.isEmpty()) {
        picture.hash = m_policy.colorHashForImageBlob(thumbnail);
        picture.isColor = true;
    } else {
        const QString name = bareFileName(storedPath);
        // A path with a folder in it is taken as a user's texture, a plain file name as a stock
        // one: "D:/wood/oak.jpg" is looked up in the user folder, "oak.jpg" in the stock folder
        // first.
        if (!name.isEmpty())
            picture = hasSeparator(storedPath) ? userTexture(name, thumbnail, resolved)
                                               : stockTexture(name, thumbnail, resolved);
    }
    if (picture.hash.isEmpty()) {
        qWarning() << "Unable to convert material" << id << "with texture path" << resolved
                   << "thumbnail image does exist =" << (m_policy.imageBlobIsEmpty(thumbnail) ? "false" : "true");
        return;
    }
    // emplace keeps the first entry for a hash, so materials with equal pictures share one images
    // row, with the path of the first one read. Both maps are filled together, so each hash in
    // m_materialHashes has its picture.
    m_pictures.emplace(picture.hash, picture);
    m_materialHashes.emplace(id, picture.hash);
}

MaterialTextureConversion::Picture MaterialTextureConversion::userTexture(const QString& fileName,
                                                                          const QByteArray& thumbnail,
                                                                          QString& resolved) const
{
    Picture picture;
    QString target = m_policy.path(m_userDirectory, fileName);
    // Set before the file is looked for, so that the warning in convertMaterial names the place
    // that was tried.
    resolved = target;
    picture.path = fileName;
    // An existing file wins over the thumbnail, which is written out only as a replacement. In
    // that case target and picture.path change to the new PNG, and the hash is taken from that
    // file.
    if (QFileInfo(target).isFile() || copyThumbnailToFileSystem(thumbnail, target, picture.path)) {
        resolved = target;
        picture.hash = m_policy.imageHashForFile(resolved);
    }
    return picture;
}

MaterialTextureConversion::Picture MaterialTextureConversion::stockTexture(const QString& fileName,
                                                                           const QByteArray& thumbnail,
                                                                           QString& resolved) const
{
    Picture picture;
    picture.path = fileName;
    resolved = QDir::toNativeSeparators(QString("%1/%2").arg(m_policy.stockTextureDirectory(), fileName));
    if (QFileInfo(resolved).isFile()) {
        picture.isStock = true;
        picture.hash = m_policy.imageHashForFile(resolved);
        return picture;
    }
    // The stock file is missing, so the thumbnail goes to the user folder and isStock stays false.
    resolved = m_policy.path(m_userDirectory, fileName);
    if (copyThumbnailToFileSystem(thumbnail, resolved, picture.path))
        picture.hash = m_policy.imageHashForFile(resolved);
    return picture;
}

// Writes the thumbnail as a PNG beside the wanted target. On success target and storedPath name
// the file really written; on failure both are left as they were.
bool MaterialTextureConversion::copyThumbnailToFileSystem(const QByteArray& thumbnail, QString& target,
                                                          QString& storedPath) const
{
    if (thumbnail.isNull())
        return false;
    const QFileInfo targetInfo(target);
    // baseName() ends at the first dot, so "oak.v2.jpg" is written as oak.png, or as oak_1.png
    // when that name is taken.
    const QString fullPath = freePngPath(targetInfo.absolutePath(), targetInfo.baseName());
    if (!m_policy.writeImageBlobAsPng(thumbnail, fullPath))
        return false;
    target = fullPath;
    storedPath = QFileInfo(fullPath).fileName();
    return true;
}

bool MaterialTextureConversion::insertPictures() const
{
    for (const auto& entry : m_pictures) {
        const Picture& picture = entry.second;
        QSqlQuery insert(m_connection);
        insert.prepare("insert into images (path, hash, is_color, is_stock) values (:path, :hash, :is_color, :is_stock);");
        insert.bindValue(":path", picture.path);
        insert.bindValue(":hash", picture.hash);
        insert.bindValue(":is_color", picture.isColor);
        // Bound explicitly for every row, because the column's default is true while a Picture
        // starts as not stock.
        insert.bindValue(":is_stock", picture.isStock);
        // The empty text makes execAndVerifyQuery run the prepared statement with its bound
        // values.
        if (!execAndVerifyQuery(insert, QString()))
            return false;
    }
    return true;
}

bool MaterialTextureConversion::linkMaterials() const
{
    for (const auto& entry : m_materialHashes) {
        QSqlQuery update(m_connection);
        // The inner select finds one row at most by this hash: images was created in this run and
        // m_pictures holds each hash once.
        update.prepare("update material set image_id = (select images.id from images where images.hash = :hash) "
                       "where material_id = :material_id");
        update.bindValue(":hash", entry.second);
        update.bindValue(":material_id", entry.first);
        if (!execAndVerifyQuery(update, QString()))
            return false;
    }
    return true;
}

bool MaterialTextureConversion::rebuildMaterialTable() const
{
    // The old table is dropped only after its rows are copied. The insert names no target columns,
    // so the select must list them in exactly the order of the create statement. The new image_id
    // has no default, so a row added later without one gets null, not -1.
    const QStringList statements{
        "alter table material rename to materialsOld;",
        "create table material(material_id INTEGER not null primary key,material_name VARCHAR(250),"
        "material_texture_recommended_scale DECIMAL(19,6),material_texture_opacity DECIMAL,material_type DECIMAL,"
        "material_texture_scale_x DECIMAL(19,6),material_texture_scale_y DECIMAL(19,6),image_id int,length REAL "
        "default 0,width real default 0,thickness real default 0,grain_direction int);",
        "insert into material select material_id, material_name, material_texture_recommended_scale, "
        "material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, "
        "length, width, thickness, grain_direction from materialsOld;",
        "drop table materialsOld;"};
    for (const QString& statement : statements) {
        QSqlQuery query(m_connection);
        if (!execAndVerifyQuery(query, statement))
            return false;
    }
    return true;
}
