/*
 * Keeps dated snapshots of the database in a backup folder and puts a chosen one back in place of
 * the live file. A backup is a snapshot followed by pruning, which counts and removes only files
 * whose names parse as this class's own. A restore reads the backup into memory, writes it to a
 * partial file, checks that file when asked to, and only then commits it under the live name.
 * Reading a backup clears the shared failure text and a failing step fills it, so it describes the
 * last restore only. The dialog runs the whole path, from the list to the final pruning.
 */
#include "CDatabaseBackuper.h"

#include "BackupCheck.h"
#include "CDatabase.h"
#include "DataFolderLock.h"
#include "DatabaseSnapshot.h"
#include "ExclusiveDatabaseLock.h"
#include "FileReplacement.h"
#include "IDatabaseLocations.h"
#include "IDatabasePrompt.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace
{
QString configuredBackupDirectory()
{
    const IDatabaseLocations* locations = CDatabase::locations();
    return locations ? locations->backupDirectory() : QString();
}

// Keeps a requested backup inside the backup folder: "../x.db3" is refused for its slash. The
// backslash counts as well because it separates folders on Windows.
bool isBareFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}
} // namespace

CDatabaseBackuper::CDatabaseBackuper(const QString& databasePath)
    : CDatabaseBackuper(databasePath, configuredBackupDirectory())
{
}

CDatabaseBackuper::CDatabaseBackuper(const QString& databasePath, const QString& backupDirectory)
    : m_backupDirectory(backupDirectory)
    , m_databasePath(databasePath)
{
}

QDir::Filters CDatabaseBackuper::backupFilter()
{
    // Links are left out, so what is listed, compared and pruned are real files of the folder.
    return QDir::Files | QDir::Hidden | QDir::NoSymLinks;
}

QStringList CDatabaseBackuper::backupNameFilters()
{
    // The first pattern also matches the before-patch names, and other files such as "backup
    // old.woodworking.local.db3". Those are listed for restoring, but isMadeByBackuper keeps them
    // out of the pruning.
    return {backupNamePreffix(Regular) + "*" + backupNameSuffix(), backupNamePreffix(BeforePatch) + "*" + backupNameSuffix()};
}

QDir::SortFlags CDatabaseBackuper::sortFlag()
{
    // Newest first, by modification time and not by the date in the name. newestOwnBackup takes
    // the first match and pruneBackups removes from the end, so both depend on this order.
    return QDir::Time;
}

int CDatabaseBackuper::maxNumberOfBackups()
{
    return 15;
}

QString CDatabaseBackuper::backupDateFormat()
{
    return QStringLiteral("dd.MM.yyyy hh-mm-ss-z");
}

QString CDatabaseBackuper::backupNamePreffix(BackupPreffix prefix)
{
    return prefix == BeforePatch ? QStringLiteral("backup (before patch)") : QStringLiteral("backup");
}

QString CDatabaseBackuper::backupNameSuffix()
{
    return QStringLiteral(".woodworking.local.db3");
}

QString CDatabaseBackuper::backupFileFormat(BackupPreffix prefix)
{
    // The quotes make the prefix and suffix literal. Without them letters such as the "d" in
    // "woodworking" would be read as date fields, and no backup name would parse.
    return QStringLiteral("'%1'%2'%3'").arg(backupNamePreffix(prefix), backupDateFormat(), backupNameSuffix());
}

// Qt writes "z" as a fraction ("005"), so the milliseconds are added by hand.
QString CDatabaseBackuper::backupFileName(BackupPreffix prefix, const QDateTime& made)
{
    // Five milliseconds past 14:03:09 end the date part as "14-03-09-5". Hyphens stand where a
    // time has colons, which Windows does not allow in file names.
    return backupNamePreffix(prefix) + made.toString(QStringLiteral("dd.MM.yyyy hh-mm-ss-"))
        + QString::number(made.time().msec()) + backupNameSuffix();
}

bool CDatabaseBackuper::isMadeByBackuper(const QString& fileName)
{
    // The whole name has to fit one of the two formats, prefix, date and suffix; a matching start
    // and end are not enough.
    return QDateTime::fromString(fileName, backupFileFormat(Regular)).isValid()
        || QDateTime::fromString(fileName, backupFileFormat(BeforePatch)).isValid();
}

bool CDatabaseBackuper::makeFolder() const
{
    // The path "." stands for the backup folder itself, which is created along with any missing
    // parents.
    return m_backupDirectory.exists() || m_backupDirectory.mkpath(".");
}

QString CDatabaseBackuper::newBackupPath(BackupPreffix prefix) const
{
    // Names differ by the millisecond, so two calls within the same one give the same path.
    return m_backupDirectory.filePath(backupFileName(prefix, QDateTime::currentDateTime()));
}

bool CDatabaseBackuper::backup(BackupPreffix prefix)
{
    // A failed backup returns before the pruning, so it never costs an older copy.
    if (!backupKeepingAll(prefix))
        return false;
    pruneBackups();
    return true;
}

// A start on a file that is then refused, again and again, keeps one copy of it, not one a start.
bool CDatabaseBackuper::backupKeepingAll(BackupPreffix prefix)
{
    if (!makeFolder())
        return false;
    // Has to be looked up before the snapshot is written. Afterwards the newest backup could be
    // the new file itself, which would equal itself and be removed.
    const QString newest = newestOwnBackup();
    const QString path = newBackupPath(prefix);
    // Only a copy this call wrote is taken back: a name of the same millisecond is the newest
    // backup itself, never to be removed.
    const bool written = !QFileInfo::exists(path);
    if (!DatabaseSnapshot::writeSnapshot(m_databasePath, path))
        return false;
    // With no earlier backup there is nothing to compare, and the copy stays. When the copy is
    // dropped the call still succeeds, since the newest backup holds the same state.
    if (written && !newest.isEmpty() && sameBytes(newest, path))
        QFile::remove(path);
    return true;
}

QString CDatabaseBackuper::newestOwnBackup() const
{
    for (const QFileInfo& file : listBackups())
        if (isMadeByBackuper(file.fileName()))
            return file.absoluteFilePath();
    return QString();
}

bool CDatabaseBackuper::sameBytes(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    // Comparing sizes first settles most differences without reading. A file that cannot be opened
    // counts as different, which at worst keeps one more backup.
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    // Reading 1,048,576 bytes at a time keeps large databases out of memory: a file of 2.5 such
    // steps takes three reads.
    constexpr qint64 kStep = 1 << 20;
    while (!a.atEnd()) {
        // An empty part before the end means a failed read; leaving here also keeps the loop from
        // running forever.
        const QByteArray part = a.read(kStep);
        if (part.isEmpty() || part != b.read(kStep))
            return false;
    }
    return b.atEnd();
}

// Another connection may be in the middle of a write: the backup is SQLite's own snapshot of the
// last committed state, never the raw file.
bool CDatabaseBackuper::saveNewBackup(BackupPreffix prefix)
{
    // Does not create the folder, unlike backupKeepingAll. The restore dialog calls this after a
    // backup was chosen from the folder, so it exists by then.
    return DatabaseSnapshot::writeSnapshot(m_databasePath, newBackupPath(prefix));
}

QString CDatabaseBackuper::backupExactCopy()
{
    const QString path = newBackupPath(Regular);
    if (!makeFolder() || !DatabaseSnapshot::copyExactBytes(m_databasePath, path))
        return QString();
    pruneBackups();
    // The bare name is returned because putBackExactCopy accepts no path.
    return QFileInfo(path).fileName();
}

QFileInfoList CDatabaseBackuper::listBackups() const
{
    return m_backupDirectory.entryInfoList(backupNameFilters(), backupFilter(), sortFlag());
}

void CDatabaseBackuper::pruneBackups()
{
    QFileInfoList made;
    for (const QFileInfo& file : listBackups())
        if (isMadeByBackuper(file.fileName()))
            made.append(file);
    // With 18 own backups the three oldest go and 15 stay. A file that cannot be removed ends the
    // pruning, and the next call starts again from the oldest.
    while (made.size() > maxNumberOfBackups()) {
        if (!QFile::remove(made.takeLast().absoluteFilePath()))
            return;
    }
}

void CDatabaseBackuper::getBackups(QStringList& fileNames, QStringList& displayTexts) const
{
    QStringList problems;
    getBackups(fileNames, displayTexts, problems);
}

void CDatabaseBackuper::getBackups(QStringList& fileNames, QStringList& displayTexts, QStringList& problems) const
{
    // The lists are appended to, not cleared, so pass them in empty: the same row must mean the
    // same backup in each. A missing folder adds nothing.
    if (!m_backupDirectory.exists())
        return;
    const QFileInfoList files = listBackups();
    QStringList paths;
    for (const QFileInfo& file : files)
        paths << file.absoluteFilePath();
    // Read by index below, so it has to hold one entry for each path, in the same order, empty for
    // a whole database.
    const QStringList found = BackupCheck::listedProblemsOf(paths);
    for (int index = 0; index < files.size(); ++index) {
        const QFileInfo& file = files.at(index);
        BackupPreffix prefix = Regular;
        QDateTime created = QDateTime::fromString(file.fileName(), backupFileFormat(Regular));
        // A before-patch name fails the regular format at its "(", where the day is expected, and
        // is then parsed with its own.
        if (!created.isValid()) {
            prefix = BeforePatch;
            created = QDateTime::fromString(file.fileName(), backupFileFormat(BeforePatch));
        }
        QString text = backupNamePreffix(prefix) + " created on: " + QLocale().toString(created, QLocale::ShortFormat)
            + ", backup size: " + QString::number(file.size());
        // The text starts with the prefix and so is never empty here; "backup created on" becomes
        // "Backup created on".
        text[0] = text.at(0).toUpper();
        const QString& problem = found.at(index);
        if (!problem.isEmpty())
            text += QStringLiteral(" - ") + tr("damaged, cannot be restored: %1").arg(problem);
        fileNames.append(file.fileName());
        displayTexts.append(text);
        problems.append(problem);
    }
}

CDatabaseBackuper::RestoreResult CDatabaseBackuper::restoreBackup(const QString& fileName)
{
    QByteArray bytes;
    // When reading fails the reason is already set and the live file has not been touched.
    return readBackup(fileName, bytes) ? replaceLiveFile(fileName, bytes, true) : CopyFailed;
}

CDatabaseBackuper::RestoreResult CDatabaseBackuper::putBackExactCopy(const QString& fileName)
{
    QByteArray bytes;
    // With false, neither another instance, nor a lock held elsewhere, nor the content of the copy
    // stops the replacement.
    return readBackup(fileName, bytes) ? replaceLiveFile(fileName, bytes, false) : CopyFailed;
}

bool CDatabaseBackuper::readBackup(const QString& fileName, QByteArray& bytes)
{
    m_restoreFailure.clear();
    if (!isBareFileName(fileName)) {
        m_restoreFailure = tr("The backup %1 is not in the backup folder.").arg(fileName);
        return false;
    }
    QFile source(m_backupDirectory.filePath(fileName));
    if (source.open(QIODevice::ReadOnly))
        bytes = source.readAll();
    // Covers a file that did not open and one that broke off midway: readAll can return the part
    // it got, so only the error tells that bytes are missing.
    if (!source.isOpen() || source.error() != QFile::NoError) {
        m_restoreFailure = tr("The backup %1 cannot be read: %2")
                               .arg(QDir::toNativeSeparators(source.fileName()), source.errorString());
        return false;
    }
    return true;
}

// The copy is made beside the live file and takes its name only once whole, so a failed copy
// leaves the current database untouched. When asked, the copy itself is checked before that:
// what was checked is what is put in place.
CDatabaseBackuper::RestoreResult CDatabaseBackuper::replaceLiveFile(const QString& fileName, const QByteArray& bytes,
                                                                    bool checkWhole)
{
    // Another instance writing to the file it had open would write into the replaced file, and the
    // user's work would go nowhere.
    const QString otherInstance = checkWhole ? instanceElsewhere() : QString();
    if (!otherInstance.isEmpty()) {
        m_restoreFailure = QDir::toNativeSeparators(m_databasePath) + QStringLiteral(": ")
            + tr("%1. Close it and restore again.").arg(otherInstance);
        return InUse;
    }
    // Held until the method returns, so it spans the writing, the check and the commit. Taking it
    // later would let another program write in between.
    const ExclusiveDatabaseLock lock(m_databasePath);
    if (checkWhole && lock.inUse()) {
        m_restoreFailure = QDir::toNativeSeparators(m_databasePath) + QStringLiteral(": ")
            + tr("the database is in use by another program or another Plankvane 3D (%1). Close it and "
                 "restore again.")
                  .arg(lock.reason());
        return InUse;
    }
    FileReplacement target(m_databasePath);
    if (!target.isOpen()) {
        m_restoreFailure = QDir::toNativeSeparators(m_databasePath) + QStringLiteral(": ") + target.reason();
        // The separate result is for a live file that exists but cannot be replaced, because its
        // message speaks of an opened database. Without a live file it is a plain failed copy.
        return QFileInfo::exists(m_databasePath) ? LiveFileNotReplaceable : CopyFailed;
    }
    // A short write skips both the check and the commit and ends in the common failure text below.
    if (target.device()->write(bytes) == bytes.size()) {
        const QString problem = checkWhole ? BackupCheck::problemOf(target.partialPath()) : QString();
        if (!problem.isEmpty()) {
            m_restoreFailure = backupAndProblem(fileName, problem);
            return Damaged;
        }
        if (target.commit())
            return Restored;
    }
    // Reached by a short write or a failed commit. The replacement's own reason comes first, and
    // the device's error text only when it gave none.
    m_restoreFailure = QDir::toNativeSeparators(m_databasePath) + QStringLiteral(": ")
        + (target.reason().isEmpty() ? target.device()->errorString() : target.reason());
    return CopyFailed;
}

// Another running Plankvane 3D on the data folder, or on the database's own folder, may open or
// write the database at any time, not only while it holds SQLite's lock.
QString CDatabaseBackuper::instanceElsewhere() const
{
    const IDatabaseLocations* locations = CDatabase::locations();
    // The two folders may differ when the database lies outside the data folder, so both are
    // asked. An empty one is skipped, and the first holder found is the answer.
    const QStringList folders = {locations ? locations->dataDirectory() : QString(),
                                 QFileInfo(m_databasePath).absolutePath()};
    for (const QString& folder : folders) {
        const QString holder = folder.isEmpty() ? QString() : DataFolderLock::heldElsewhere(folder);
        if (!holder.isEmpty())
            return holder;
    }
    return QString();
}

// The reason, and that the current database was kept when there is one, as the writer tells a
// failed write.
QString CDatabaseBackuper::failureText() const
{
    return QFileInfo::exists(m_databasePath) ? FileReplacement::failureText(m_restoreFailure) : m_restoreFailure;
}

// A damaged backup is never offered for the question: the user is told why and sees the list again.
bool CDatabaseBackuper::chooseBackup(IDatabasePrompt& prompt, const Listing& listing, int& row) const
{
    // Only two ways lead out: cancelling the list gives false, confirming a whole backup gives
    // true. Answering no to the question shows the list again.
    for (;;) {
        row = 0;
        if (!prompt.chooseBackup(listing.texts, row))
            return false;
        // A row outside the list, such as -1 for no selection, must be caught before it is used as
        // an index below.
        if (row < 0 || row >= listing.texts.size())
            continue;
        if (!listing.problems.at(row).isEmpty()) {
            prompt.showMessage(IDatabasePrompt::Icon::Critical, tr("Restore Backup"),
                               damagedText(backupAndProblem(listing.names.at(row), listing.problems.at(row))));
            continue;
        }
        const QString question =
            tr("Replace current database with the selected backup.\n") + listing.texts.at(row) + tr("\nAre you sure?");
        if (prompt.askYesNo(tr("Restore Backup"), question, false))
            return true;
    }
}

QString CDatabaseBackuper::backupAndProblem(const QString& fileName, const QString& problem) const
{
    return QDir::toNativeSeparators(m_backupDirectory.filePath(fileName)) + QStringLiteral(": ") + problem;
}

QString CDatabaseBackuper::damagedText(const QString& failure)
{
    return tr("The backup cannot be restored:") + QLatin1Char('\n') + failure + QLatin1Char('\n')
        + tr("The current database was left as it was.");
}

void CDatabaseBackuper::reportRestore(IDatabasePrompt& prompt, RestoreResult result) const
{
    const QString title = tr("Restore Backup");
    switch (result) {
    case Restored:
        prompt.showMessage(IDatabasePrompt::Icon::Information, title, tr("Backup successfully loaded."));
        break;
    case CopyFailed:
        prompt.showMessage(IDatabasePrompt::Icon::Critical, title,
                           tr("Error while copying backup.") + QLatin1Char('\n') + failureText());
        break;
    // Both results come back before the commit, so the text may say that the current database was
    // left as it was.
    case Damaged:
    case InUse:
        prompt.showMessage(IDatabasePrompt::Icon::Critical, title, damagedText(m_restoreFailure));
        break;
    case LiveFileNotReplaceable:
        prompt.showMessage(IDatabasePrompt::Icon::Critical, title,
                           tr("Error while copying backup.\nCurrent database is opened and cannot be overwritten.")
                               + QLatin1Char('\n') + failureText());
        break;
    }
}

bool CDatabaseBackuper::showRestoreBackupDialog(IDatabasePrompt& prompt)
{
    Listing listing;
    getBackups(listing.names, listing.texts, listing.problems);
    int row = 0;
    if (!chooseBackup(prompt, listing, row))
        return false;
    // True only when the user agreed and the snapshot was written. It is made without pruning:
    // with 15 own backups and the oldest one chosen, pruning now would delete the very file about
    // to be restored.
    const bool extraBackup =
        prompt.askYesNo(tr("Restore Backup"),
                        tr("Would you like to make a backup of the current database before continuing with restore?"),
                        true)
        && saveNewBackup(Regular);
    // The content is checked again here, although the list already did so, because the file may
    // have changed while the dialog was open.
    const RestoreResult result = restoreBackup(listing.names.at(row));
    reportRestore(prompt, result);
    // The extra backup may take the place of the oldest one, but only once the restore has
    // worked: a failed restore removes nothing.
    if (extraBackup && result == Restored)
        pruneBackups();
    return result == Restored;
}
