/*
 * Works on a private copy of an exchange file, so the user's file is not altered by the upgrade.
 * Migration may write pictures into the user texture folder, so upgrade compares the folder before
 * and after, moves the new pictures into the copy's images table and deletes the files.
 */
#include "ImportExport/ExchangeFileCopy.h"

#include "Model/TexturePictureFile.h"

#include "CDatabase.h"
#include "DatabaseMigrations.h"
#include "IDatabaseMigrationAssetPolicy.h"
#include "Persistence/Mappers/PixmapCodec.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSqlError>
#include <QSqlQuery>

ExchangeFileCopy::ExchangeFileCopy(const QString& path)
{
    const QString copy = m_folder.filePath("exchange.db3");
    if (!m_folder.isValid() || !QFile::copy(path, copy)) {
        qWarning() << "Unable to create a temp file in" << m_folder.path() << "for" << path;
        // m_database stays null here, which is how upgrade() later recognises a failed copy.
        return;
    }
    // QFile::copy also copies the permissions, so a read-only source would give a copy that cannot
    // be migrated.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    m_database.reset(CDatabase::local(copy));
    m_storedVersion = m_database->getDatabaseVersion(true);
}

ExchangeFileCopy::~ExchangeFileCopy()
{
    // Closed in the destructor body, so before m_folder and the other members are destroyed.
    if (m_database)
        m_database->disconnect();
}

namespace {

QStringList picturesIn(const QString& folder)
{
    // QDir with an empty path means the current directory, whose files must not be listed here.
    return folder.isEmpty() ? QStringList() : QDir(folder).entryList(QDir::Files);
}

} // namespace

bool ExchangeFileCopy::upgrade()
{
    if (!m_database)
        return false;
    const IDatabaseMigrationAssetPolicy* policy = CDatabase::migrationAssetPolicy();
    const QString folder = policy ? policy->userTextureDirectory() : QString();
    // With a and b listed before and a, b and c after, only c counts as added.
    const QStringList before = picturesIn(folder);
    const bool upgraded = DatabaseMigrations::migrateToCurrent(*m_database);
    QStringList added;
    for (const QString& file : picturesIn(folder)) {
        if (!before.contains(file))
            added << file;
    }
    if (upgraded)
        embedPictures(folder, added);
    // This runs after embedding, which reads the files, and also after a failed migration.
    for (const QString& file : added)
        QFile::remove(QDir(folder).filePath(file));
    return upgraded;
}

void ExchangeFileCopy::embedPictures(const QString& folder, const QStringList& files)
{
    if (files.isEmpty() || !m_database->connect())
        return;
    for (const QString& file : files) {
        QImageReader reader(QDir(folder).filePath(file));
        const QSize size = reader.size();
        QImage picture;
        // The size comes from the reader before decoding, so an oversized picture is skipped
        // without being loaded.
        if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide
            || !EditLimits::holdsMaterialPicture(size.width(), size.height(), TexturePictureFile::isWide(reader.imageFormat()))
            || !reader.read(&picture))
            continue;
        QSqlQuery embed = m_database->createQuery();
        // Only rows that name this file and have no picture yet are filled, so embedded data is
        // not overwritten.
        embed.prepare("UPDATE images SET image = ? WHERE path = ? AND is_color = 0 AND image IS NULL");
        embed.addBindValue(persistence::encodeImage(picture));
        embed.addBindValue(file);
        if (!embed.exec())
            qWarning() << embed.lastQuery() << embed.lastError().text();
    }
    m_database->disconnect();
}
