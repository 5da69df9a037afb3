#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// One kind of dated material backup: the file name and data-stream version of its info record,
// and whether it carries a copy of the configuration file (with the stock sizes).
struct MaterialBackupFormat
{
    QString infoFileName;
    int streamVersion = 0;
    bool withConfiguration = false;
};

// A backup found on disk or just made.
struct MaterialBackupRecord
{
    QString folder;
    QDateTime time;
    qint32 size = 0;
};

// The material catalogue's exchange file, written, checked and read by the caller, so that the
// backups need nothing of the exchange module.
struct MaterialCatalogueExchange
{
    std::function<bool(const QString& path)> exportTo;
    // False, with the reason for the user, when the file cannot be imported.
    std::function<bool(const QString& path, QString& problem)> isReadable;
    // Replaces every material row by the file's, or changes nothing.
    std::function<bool(const QString& path)> importFrom;
};

// The dated backups of the material catalogue and both texture folders under the per-user data
// folder: listing, creating, restoring and removing them. A restore is checked first and
// changes nothing when it cannot complete; the program's stock texture folder is only read.
class MaterialBackups
{
public:
    static const QString kBackupsFolderName;
    static const QString kCatalogueFileName;
    // The info time's folder name; a name already taken gets a suffix.
    static const QString kFolderNameFormat;

    MaterialBackups(MaterialBackupFormat format, MaterialCatalogueExchange exchange);

    QString backupsFolder() const;
    // Alias and folder, in alias order: "AppData" (user textures), "ProgramFiles" (stock).
    static std::vector<std::pair<QString, QString>> aliasFolders();

    // The backups whose info record is of this format, unordered.
    std::vector<MaterialBackupRecord> list() const;
    std::optional<MaterialBackupRecord> readInfo(const QString& folder) const;
    // The new backup, or nothing when any copy, the export or the info record failed (problem,
    // when given, then names the file or folder and the system's reason); a failed backup's
    // folder is removed.
    std::optional<MaterialBackupRecord> create(const QDateTime& time, QString* problem = nullptr) const;
    // False, with the texture folder, the material rows and the configuration as before, when the
    // backup is missing or incomplete, its catalogue is refused (problem, when given, then says
    // why) or any step failed.
    bool restore(const QString& folder, QString* problem = nullptr) const;
    bool isComplete(const QString& folder, QString* problem = nullptr) const;
    // Removes a backup folder; only folders directly inside the backups folder.
    bool remove(const QString& folder) const;

private:
    QString freeFolderFor(const QDateTime& time) const;
    bool fillBackup(const QString& folder, QString& reason) const;
    bool writeInfo(const QString& folder, const QDateTime& time, qint32 size, QString& reason) const;
    bool replaceUserTextures(const QString& source, const QString& catalogue) const;
    QString configurationCopy(const QString& folder) const;

    MaterialBackupFormat m_format;
    MaterialCatalogueExchange m_exchange;
};

// The material backup dialog's kind: "Info", the Qt 4.6 stream format, no configuration.
MaterialBackupFormat dialogBackupFormat();
// The older backups window's kind: "info", the platform's current stream format, with the
// configuration file.
MaterialBackupFormat windowBackupFormat();
