#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

class IDatabasePrompt;

// Timestamped copies of the database file in the backup folder; only the newest are kept.
class CDatabaseBackuper
{
    Q_DECLARE_TR_FUNCTIONS(CDatabaseBackuper)

public:
    enum BackupPreffix
    {
        Regular = 0,
        BeforePatch = 1,
    };

    enum RestoreResult
    {
        Restored = 0,
        CopyFailed = 1,
        LiveFileNotReplaceable = 2,
        // The backup is no whole database of this program; nothing was put in place.
        Damaged = 3,
        // Another connection (another instance, another program) holds the live database; nothing
        // was put in place.
        InUse = 4,
    };

    // Takes the backup folder from the installed database locations.
    explicit CDatabaseBackuper(const QString& databasePath);
    CDatabaseBackuper(const QString& databasePath, const QString& backupDirectory);

    // A consistent snapshot of the database under a new regular or before-patch name, then pruning.
    bool backup(BackupPreffix prefix);
    // The snapshot alone, no pruning.
    bool saveNewBackup(BackupPreffix prefix);
    // The folder when missing, and the snapshot unless the newest backup holds the same bytes;
    // nothing is pruned, so that a start whose database is then refused pushes no older backup
    // out. pruneBackups once the database was taken.
    bool backupKeepingAll(BackupPreffix prefix);
    // Only the newest of this class's own backups are kept.
    void pruneBackups();
    // A regular backup that holds the file's exact bytes, so that restoring it puts the file back
    // as it was; pruned like the others. The backup's file name, empty on failure.
    QString backupExactCopy();
    void getBackups(QStringList& fileNames, QStringList& displayTexts) const;
    // The same, and for each backup why it cannot be restored (empty for a whole database); the
    // display text of a damaged one says so.
    void getBackups(QStringList& fileNames, QStringList& displayTexts, QStringList& problems) const;
    // Puts the backup in place only when its bytes, as read, are a whole database of this program,
    // and only while nobody else holds the live database: no other instance holds the data folder
    // (DataFolderLock), and the file is locked for the whole replacement.
    RestoreResult restoreBackup(const QString& fileName);
    // Puts back, unchecked, a copy this class made of the file's exact bytes (backupExactCopy),
    // whatever the file was: the migration's way back to the file as it found it.
    RestoreResult putBackExactCopy(const QString& fileName);
    // Why the last restore failed: the file and the system's reason, or why the backup is damaged.
    const QString& restoreFailure() const { return m_restoreFailure; }
    bool showRestoreBackupDialog(IDatabasePrompt& prompt);

    static QDir::Filters backupFilter();
    static QStringList backupNameFilters();
    static QDir::SortFlags sortFlag();
    static int maxNumberOfBackups();
    static QString backupDateFormat();
    static QString backupNamePreffix(BackupPreffix prefix);
    static QString backupNameSuffix();
    static QString backupFileFormat(BackupPreffix prefix);
    // The name of a backup made at that time; milliseconds are written without leading zeros.
    static QString backupFileName(BackupPreffix prefix, const QDateTime& made);
    // True for the names this class gives its backups; only those are ever pruned, so backups
    // moved in from elsewhere (older naming schemes) stay until the user removes them.
    static bool isMadeByBackuper(const QString& fileName);

private:
    QFileInfoList listBackups() const;
    QString newestOwnBackup() const;
    static bool sameBytes(const QString& first, const QString& second);
    bool makeFolder() const;
    QString newBackupPath(BackupPreffix prefix) const;
    struct Listing
    {
        QStringList names;
        QStringList texts;
        QStringList problems;
    };

    bool chooseBackup(IDatabasePrompt& prompt, const Listing& listing, int& row) const;
    QString backupAndProblem(const QString& fileName, const QString& problem) const;
    static QString damagedText(const QString& failure);
    bool readBackup(const QString& fileName, QByteArray& bytes);
    RestoreResult replaceLiveFile(const QString& fileName, const QByteArray& bytes, bool checkWhole);
    void reportRestore(IDatabasePrompt& prompt, RestoreResult result) const;
    QString failureText() const;
    // Why another running instance holds the data folder or the database's folder; empty for none.
    QString instanceElsewhere() const;

    QDir m_backupDirectory;
    QString m_databasePath;
    QString m_restoreFailure;
};
