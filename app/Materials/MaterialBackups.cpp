/*
 * Creates, lists, checks, restores and deletes material backups, each a folder holding the
 * catalogue, the texture folders, an info file and, in one of the two formats, the configuration
 * file. Creating fills the folder first and writes the info file last; listing and restoring
 * accept only folders whose info file can be read. Restoring checks the backup before it changes
 * anything, then swaps the user textures and imports the catalogue as one step that is rolled back
 * on failure. The database work is left to the exchange functions passed to the constructor, which
 * are tested for being set before they are called.
 */
#include "Materials/MaterialBackups.h"

#include "BackupCheck.h"
#include "FileReplacement.h"
#include "Shell/Config.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <limits>

const QString MaterialBackups::kBackupsFolderName = QStringLiteral("Materials Backups");
const QString MaterialBackups::kCatalogueFileName = QStringLiteral("materials.db3");
// The time uses hyphens because Windows allows no colon in a file name.
const QString MaterialBackups::kFolderNameFormat = QStringLiteral("dd.MM.yyyy hh-mm-ss");

namespace
{
// Written first in the info file and compared on reading. Raising it makes readInfo reject the
// backups written before.
constexpr qint32 kInfoVersion = 1;
// The aliases are the names of the sub-folders inside a backup, so changing one leaves existing
// backups without the folder that is looked for.
const QString kUserAlias = QStringLiteral("AppData");
const QString kStockAlias = QStringLiteral("ProgramFiles");
// Hidden and system entries are included, so that the copy has all of the folder's contents.
constexpr QDir::Filters kEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool copyFile(const QString& source, const QString& target, QString& reason)
{
    if (FileReplacement::copy(source, target, reason))
        return true;
    // A reason that already names the source is left alone; otherwise the target is put in front,
    // so the message always names a file.
    if (!reason.contains(QDir::toNativeSeparators(source)))
        reason = QDir::toNativeSeparators(target) + QStringLiteral(": ") + reason;
    return false;
}

// Files and sub-folders of the source into the destination, which is made when missing. False,
// with the file or folder and the system's reason, at the first that cannot be copied.
bool copyTree(const QString& source, const QString& destination, QString& reason)
{
    if (!FileReplacement::makeFolder(destination, reason))
        return false;
    const QFileInfoList entries = QDir(source).entryInfoList(kEntries);
    for (const QFileInfo& entry : entries) {
        const QString target = QDir(destination).filePath(entry.fileName());
        // A link to a folder is handed to copyFile and not descended into, so a link that points
        // back up the tree cannot cause endless recursion.
        const bool copied = entry.isDir() && !entry.isSymLink() ? copyTree(entry.filePath(), target, reason)
                                                                : copyFile(entry.filePath(), target, reason);
        qDebug() << "Copied texture from" << entry.filePath() << "to" << target << copied;
        if (!copied)
            return false;
    }
    return true;
}

// The bytes of every file below the folder, held in 32 bits: larger backups count as the
// largest 32-bit number.
qint32 folderSize(const QString& folder)
{
    qint64 total = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return static_cast<qint32>(std::min<qint64>(total, std::numeric_limits<qint32>::max()));
}

// A folder that does not exist counts as removed, so callers can clear a name without testing it
// first.
bool removeFolder(const QString& folder)
{
    return !QFileInfo::exists(folder) || QDir(folder).removeRecursively();
}

QString sibling(const QString& folder, const QString& suffix)
{
    // Cleaning drops a trailing slash: "a/Textures/" gives "a/Textures.restoring", a neighbour of
    // the folder, and not "a/Textures/.restoring" inside it.
    return QDir::cleanPath(folder) + suffix;
}
}

// The two formats differ in the info file's name, the stream version used for it and whether the
// configuration is part of the backup. The same format has to be used for writing and reading a
// backup.
MaterialBackupFormat dialogBackupFormat()
{
    return {QStringLiteral("Info"), QDataStream::Qt_4_6, false};
}

MaterialBackupFormat windowBackupFormat()
{
    // This stream version follows the Qt version the program is compiled with, while the other
    // format is pinned to one version.
    return {QStringLiteral("info"), QDataStream::Qt_DefaultCompiledVersion, true};
}

MaterialBackups::MaterialBackups(MaterialBackupFormat format, MaterialCatalogueExchange exchange)
    : m_format(std::move(format))
    , m_exchange(std::move(exchange))
{
}

QString MaterialBackups::backupsFolder() const
{
    return Config::getPath(Config::instance()->m_dataFolder, kBackupsFolderName);
}

std::vector<std::pair<QString, QString>> MaterialBackups::aliasFolders()
{
    const Config* config = Config::instance();
    return {{kUserAlias, config->m_userTexturesFolder}, {kStockAlias, config->m_stockTexturesFolder}};
}

std::vector<MaterialBackupRecord> MaterialBackups::list() const
{
    std::vector<MaterialBackupRecord> records;
    const QFileInfoList folders = QDir(backupsFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        // Folders without a valid info file are left out silently, among them a backup whose
        // creation was cut off before its last step.
        if (std::optional<MaterialBackupRecord> record = readInfo(folder.filePath()))
            records.push_back(*record);
    }
    return records;
}

std::optional<MaterialBackupRecord> MaterialBackups::readInfo(const QString& folder) const
{
    QFile file(QDir(folder).filePath(m_format.infoFileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(m_format.streamVersion);
    qint32 version = 0;
    in >> version;
    // A missing or too short number reads as 0, so an empty file is rejected here as well.
    if (version != kInfoVersion)
        return std::nullopt;
    MaterialBackupRecord record;
    record.folder = folder;
    in >> record.time >> record.size;
    // The stream status catches a file that ends early, and the validity test catches a time that
    // was read but makes no sense.
    if (in.status() != QDataStream::Ok || !record.time.isValid())
        return std::nullopt;
    return record;
}

std::optional<MaterialBackupRecord> MaterialBackups::create(const QDateTime& time, QString* problem) const
{
    qDebug() << "Starting materials backing up operation..";
    const QString folder = freeFolderFor(time);
    QString reason;
    if (!FileReplacement::makeFolder(folder, reason)) {
        qDebug() << "Failed creating backup directory at location:" << folder << reason;
        if (problem)
            *problem = reason;
        return std::nullopt;
    }
    qDebug() << "Created backup directory at location:" << folder;
    const bool filled = fillBackup(folder, reason);
    // Measured before the info file is written, because the size is stored in that file; the info
    // file itself is therefore not counted.
    const qint32 size = folderSize(folder);
    if (!filled || !writeInfo(folder, time, size, reason)) {
        // A half-filled folder is removed, so a failed attempt leaves nothing that could be taken
        // for a backup.
        removeFolder(folder);
        if (problem)
            *problem = reason;
        return std::nullopt;
    }
    return MaterialBackupRecord{folder, time, size};
}

// Two backups within one second would share a name: the later one gets a number of its own, so
// that no backup ever writes into or removes another one's folder.
QString MaterialBackups::freeFolderFor(const QDateTime& time) const
{
    const QString base = QDir(backupsFolder()).filePath(time.toString(kFolderNameFormat));
    QString folder = base;
    // If "X" exists, "X (2)" is tried, then "X (3)", until a name is free.
    for (int number = 2; QFileInfo::exists(folder); ++number)
        folder = QStringLiteral("%1 (%2)").arg(base).arg(number);
    return QDir::toNativeSeparators(folder);
}

// The catalogue goes first: the database's syncs then wait for no texture data still being
// written.
bool MaterialBackups::fillBackup(const QString& folder, QString& reason) const
{
    const QString catalogue = QDir(folder).filePath(kCatalogueFileName);
    qDebug() << "Materials exported to from " << catalogue;
    if (!m_exchange.exportTo || !m_exchange.exportTo(catalogue)) {
        reason = QCoreApplication::translate("MaterialBackups", "The materials could not be exported to %1.")
                     .arg(QDir::toNativeSeparators(catalogue));
        return false;
    }
    if (m_format.withConfiguration) {
        Config* config = Config::instance();
        // Saved first, so that the file copied below holds the settings as they are now and not
        // those of an earlier save.
        if (!config->_save()) {
            reason = QCoreApplication::translate("MaterialBackups", "The settings could not be saved to %1.")
                         .arg(QDir::toNativeSeparators(config->m_configFilePath));
            return false;
        }
        const QString target = configurationCopy(folder);
        qDebug() << "Copying of config from" << config->m_configFilePath << "to" << target;
        if (!copyFile(config->m_configFilePath, target, reason))
            return false;
    }
    for (const auto& [alias, textures] : aliasFolders()) {
        qDebug() << "Creation of alias directory:" << alias;
        if (!copyTree(textures, QDir(folder).filePath(alias), reason))
            return false;
    }
    return true;
}

bool MaterialBackups::writeInfo(const QString& folder, const QDateTime& time, qint32 size, QString& reason) const
{
    const QString path = QDir(folder).filePath(m_format.infoFileName);
    qDebug() << "Writing to info file" << m_format.infoFileName;
    if (FileReplacement::writeWith(path, [&](QIODevice& device) {
            QDataStream out(&device);
            out.setVersion(m_format.streamVersion);
            // Version, time and size, in the order and with the integer widths that readInfo
            // expects; changing one side means changing the other.
            out << kInfoVersion << time << size;
            return out.status() == QDataStream::Ok;
        }, reason))
        return true;
    reason = QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return false;
}

// The copy keeps the configuration file's own name. Creating, checking and restoring all get the
// path from here, so they agree on it.
QString MaterialBackups::configurationCopy(const QString& folder) const
{
    return QDir(folder).filePath(QFileInfo(Config::instance()->m_configFilePath).fileName());
}

// The cheap tests for folders and files come first, and the database is opened for checking only
// after they pass. Those early refusals leave problem untouched; it is set only when the catalogue
// itself is refused. The stock textures are not required, since restoring does not read them.
bool MaterialBackups::isComplete(const QString& folder, QString* problem) const
{
    if (!QFileInfo(folder).isDir() || !readInfo(folder) || !QFileInfo(QDir(folder).filePath(kUserAlias)).isDir())
        return false;
    if (m_format.withConfiguration && !QFileInfo(configurationCopy(folder)).isFile())
        return false;
    const QString catalogue = QDir(folder).filePath(kCatalogueFileName);
    if (!m_exchange.isReadable)
        return false;
    // Only a whole database reaches the exchange code, whose check reads the version and rows.
    const QString damage = BackupCheck::damageOf(catalogue);
    QString reason = damage.isEmpty() ? QString() : QDir::toNativeSeparators(catalogue) + QStringLiteral(": ") + damage;
    if (damage.isEmpty() && m_exchange.isReadable(catalogue, reason))
        return true;
    qWarning().noquote() << "Material backup" << folder << "refused:" << reason;
    if (problem)
        *problem = reason;
    return false;
}

// The settings come last, so a failed texture swap or import leaves the current configuration
// unchanged.
bool MaterialBackups::restore(const QString& folder, QString* problem) const
{
    qDebug() << "Restoring material from backup" << folder;
    // Checked before the texture folder or any row is touched.
    if (!isComplete(folder, problem) || !m_exchange.importFrom)
        return false;
    if (!replaceUserTextures(QDir(folder).filePath(kUserAlias), QDir(folder).filePath(kCatalogueFileName)))
        return false;
    if (m_format.withConfiguration) {
        Config* config = Config::instance();
        config->_load(configurationCopy(folder), true);
        return config->_save();
    }
    return true;
}

// The backup's pictures go into a staging folder beside the user texture folder; only a complete
// copy takes the folder's place, and a failed import puts the old folder back.
bool MaterialBackups::replaceUserTextures(const QString& source, const QString& catalogue) const
{
    const QString textures = QDir::cleanPath(Config::instance()->m_userTexturesFolder);
    const QString staging = sibling(textures, QStringLiteral(".restoring"));
    const QString previous = sibling(textures, QStringLiteral(".previous"));
    // Leftovers of an earlier run have to go first: old files in the staging folder would mix with
    // the new ones, and a rename onto an existing folder fails.
    if (!removeFolder(staging) || !removeFolder(previous))
        return false;
    QString reason;
    if (!copyTree(source, staging, reason)) {
        qWarning().noquote() << "The backup's pictures could not be copied:" << reason;
        removeFolder(staging);
        return false;
    }
    const bool hadTextures = QFileInfo::exists(textures);
    // The old folder is only moved aside, which keeps it available until the import has succeeded.
    if (hadTextures && !QDir().rename(textures, previous)) {
        removeFolder(staging);
        return false;
    }
    const bool swapped = QDir().rename(staging, textures);
    const bool imported = swapped && m_exchange.importFrom(catalogue);
    qDebug() << (imported ? "Succeed" : "FAILED") << "restoring materials from the backup" << catalogue;
    if (!imported) {
        // If the swap failed, the new pictures are still in staging; if only the import failed,
        // they sit under the real name and must go before the old folder can get that name back.
        removeFolder(swapped ? textures : staging);
        if (hadTextures)
            QDir().rename(previous, textures);
        return false;
    }
    removeFolder(previous);
    return true;
}

bool MaterialBackups::remove(const QString& folder) const
{
    const QFileInfo info(folder);
    // Deletes only direct children of the backups folder. Any other path, including the backups
    // folder itself, is refused before the recursive removal.
    if (QDir::cleanPath(info.absolutePath()) != QDir::cleanPath(QDir(backupsFolder()).absolutePath()))
        return false;
    qDebug() << "Deleting backup" << folder;
    return QDir(folder).removeRecursively();
}
