#include "CDatabaseBackuper.h"
#include "DalTestSupport.h"
#include "MessageBoxDatabasePrompt.h"
#include "RestoreBackupBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dal_test;

namespace
{
class BackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_live = m_dir.filePath("woodworking.local.db3");
        m_backups = m_dir.filePath("DBBackups");
        QDir().mkpath(m_backups);
        writeFile(m_live, "LIVE");
    }

    // A backup file named for the given time, with that modification time.
    QString addBackup(const QDateTime& made, const QByteArray& content,
                      CDatabaseBackuper::BackupPreffix prefix = CDatabaseBackuper::Regular)
    {
        const QString name = CDatabaseBackuper::backupFileName(prefix, made);
        const QString file = m_backups + "/" + name;
        writeFile(file, content);
        QFile handle(file);
        handle.open(QIODevice::ReadWrite);
        handle.setFileTime(made, QFileDevice::FileModificationTime);
        return name;
    }

    QStringList addBackups(int count)
    {
        QStringList names;
        const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
        for (int i = 0; i < count; ++i)
            names.prepend(addBackup(first.addSecs(3600 * i), "B" + QByteArray::number(i)));
        return names; // newest first
    }

    QStringList backupFiles() const { return QDir(m_backups).entryList(QDir::Files, QDir::Time); }

    QTemporaryDir m_dir;
    QString m_live;
    QString m_backups;
};
} // namespace

TEST_F(BackupTest, ANewBackupKeepsOnlyTheFifteenNewest)
{
    const QStringList existing = addBackups(15);
    CDatabaseBackuper backuper(m_live, m_backups);
    ASSERT_TRUE(backuper.backup(CDatabaseBackuper::Regular));

    const QStringList files = backupFiles();
    ASSERT_EQ(files.size(), 15);
    EXPECT_FALSE(files.contains(existing.last()));
    EXPECT_TRUE(files.contains(existing.first()));
    const QDateTime made = QDateTime::fromString(files.first(), CDatabaseBackuper::backupFileFormat(CDatabaseBackuper::Regular));
    EXPECT_TRUE(made.isValid()) << files.first().toStdString();
    EXPECT_LT(qAbs(made.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(readFile(m_backups + "/" + files.first()), QByteArray("LIVE"));
}

TEST_F(BackupTest, NoBackupWithoutALiveFileOrAFolder)
{
    QFile::remove(m_live);
    EXPECT_FALSE(CDatabaseBackuper(m_live, m_backups).backup(CDatabaseBackuper::Regular));
    writeFile(m_live, "LIVE");
    writeFile(m_dir.filePath("blocker"), "a file where the folder should go");
    EXPECT_FALSE(CDatabaseBackuper(m_live, m_dir.filePath("blocker/DBBackups")).backup(CDatabaseBackuper::Regular));
}

TEST_F(BackupTest, BackupNamesFollowTheDateFormat)
{
    const QDateTime made(QDate(2026, 12, 20), QTime(13, 45, 7, 5));
    const QString name = CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, made);
    EXPECT_EQ(name, "backup20.12.2026 13-45-07-5.woodworking.local.db3");
    EXPECT_EQ(QDateTime::fromString(name, CDatabaseBackuper::backupFileFormat(CDatabaseBackuper::Regular)).date(),
              made.date());
    EXPECT_EQ(CDatabaseBackuper::backupNameFilters(),
              (QStringList{"backup*.woodworking.local.db3", "backup (before patch)*.woodworking.local.db3"}));
}

TEST_F(BackupTest, ListingShowsKindDateAndSizeNewestFirst)
{
    addBackup(QDateTime(QDate(2026, 3, 1), QTime(9, 0)), "12345", CDatabaseBackuper::BeforePatch);
    const QString newest = addBackup(QDateTime(QDate(2026, 3, 2), QTime(9, 0)), "123");
    writeFile(m_backups + "/backup-odd.woodworking.local.db3", "x");
    QFile odd(m_backups + "/backup-odd.woodworking.local.db3");
    odd.open(QIODevice::ReadWrite);
    odd.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime);

    QStringList names;
    QStringList texts;
    CDatabaseBackuper(m_live, m_backups).getBackups(names, texts);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.first(), newest);
    EXPECT_TRUE(texts.at(0).startsWith("Backup created on: ")) << texts.at(0).toStdString();
    EXPECT_TRUE(texts.at(0).endsWith(", backup size: 3"));
    EXPECT_TRUE(texts.at(1).startsWith("Backup (before patch) created on: ")) << texts.at(1).toStdString();
    EXPECT_TRUE(texts.at(1).endsWith(", backup size: 5"));
    EXPECT_EQ(names.at(2), "backup-odd.woodworking.local.db3");
}

TEST_F(BackupTest, RestoreReplacesTheLiveFileOnlyWithACompleteCopy)
{
    CDatabaseBackuper backuper(m_live, m_backups);
    const QString good = addBackup(QDateTime(QDate(2026, 3, 2), QTime(9, 0)), "RESTORED");
    QDir(m_backups).mkdir("backup01.01.2026 00-00-00-0.woodworking.local.db3");

    EXPECT_EQ(backuper.restoreBackup("backup01.01.2026 00-00-00-0.woodworking.local.db3"), CDatabaseBackuper::CopyFailed);
    EXPECT_EQ(backuper.restoreBackup("no such backup"), CDatabaseBackuper::CopyFailed);
    EXPECT_EQ(backuper.restoreBackup("../woodworking.local.db3"), CDatabaseBackuper::CopyFailed);
    EXPECT_EQ(readFile(m_live), QByteArray("LIVE"));

    EXPECT_EQ(backuper.restoreBackup(good), CDatabaseBackuper::Restored);
    EXPECT_EQ(readFile(m_live), QByteArray("RESTORED"));
    EXPECT_EQ(readFile(m_backups + "/" + good), QByteArray("RESTORED"));

    QDir().mkpath(m_dir.filePath("live-is-a-folder"));
    EXPECT_EQ(CDatabaseBackuper(m_dir.filePath("live-is-a-folder"), m_backups).restoreBackup(good),
              CDatabaseBackuper::LiveFileNotReplaceable);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"woodworking.local.db3"});
}

TEST_F(BackupTest, RestoreDialogAsksUntilTheUserRestoresOrCancels)
{
    CDatabaseBackuper backuper(m_live, m_backups);
    ScriptedPrompt emptyList;
    emptyList.choices = {0, 0, -1};
    EXPECT_FALSE(backuper.showRestoreBackupDialog(emptyList));
    EXPECT_EQ(emptyList.listsShown.size(), 3);
    EXPECT_TRUE(emptyList.listsShown.first().isEmpty());

    const QStringList names = addBackups(3);
    ScriptedPrompt prompt;
    prompt.choices = {1, 2};
    prompt.answers = {false, true, false};
    EXPECT_TRUE(backuper.showRestoreBackupDialog(prompt));
    EXPECT_EQ(prompt.listsShown.size(), 2);
    ASSERT_EQ(prompt.questions.size(), 3);
    EXPECT_TRUE(prompt.questions.at(0).startsWith("Replace current database with the selected backup.\nBackup created on: "));
    EXPECT_TRUE(prompt.questions.at(0).endsWith("\nAre you sure?"));
    EXPECT_EQ(prompt.messages, QStringList{"Backup successfully loaded."});
    EXPECT_EQ(readFile(m_live), QByteArray("B0"));
    EXPECT_EQ(backupFiles().size(), 3);
}

TEST_F(BackupTest, AnExtraBackupAtTheLimitDropsTheOldestListed)
{
    const QStringList names = addBackups(15);
    ScriptedPrompt prompt;
    prompt.choices = {0};
    prompt.answers = {true, true};
    EXPECT_TRUE(CDatabaseBackuper(m_live, m_backups).showRestoreBackupDialog(prompt));
    const QStringList files = backupFiles();
    EXPECT_EQ(files.size(), 15);
    EXPECT_FALSE(files.contains(names.last()));
    EXPECT_EQ(readFile(m_backups + "/" + files.first()), QByteArray("LIVE"));
    EXPECT_EQ(readFile(m_live), QByteArray("B14"));
}

TEST_F(BackupTest, AFailedRestoreIsReportedAndKeepsWhatIsInPlace)
{
    addBackups(1);
    const QString live = m_dir.filePath("live-folder");
    QDir().mkpath(live);
    writeFile(live + "/inside", "KEPT");
    ScriptedPrompt prompt;
    prompt.choices = {0};
    prompt.answers = {true, false};
    EXPECT_FALSE(CDatabaseBackuper(live, m_backups).showRestoreBackupDialog(prompt));
    EXPECT_EQ(prompt.messages,
              QStringList{"Error while copying backup.\nCurrent database is opened and cannot be overwritten."});
    EXPECT_EQ(readFile(live + "/inside"), QByteArray("KEPT"));
}

TEST_F(BackupTest, TheRestoreBoxListsTheBackupsBelowItsText)
{
    RestoreBackupBox box({"Backup created on: one", "Backup created on: two"});
    EXPECT_EQ(box.windowTitle(), "Restore Backup");
    EXPECT_EQ(box.list()->count(), 2);
    EXPECT_EQ(box.list()->currentRow(), 0);
    EXPECT_EQ(box.list()->height(), 320);
    EXPECT_EQ(box.list()->font().pixelSize(), 14);
    EXPECT_EQ(box.defaultButton(), box.restoreButton());
    EXPECT_EQ(box.escapeButton(), box.cancelButton());

    MessageBoxDatabasePrompt prompt;
    whenModal([](QWidget* modal) {
        auto* shown = qobject_cast<RestoreBackupBox*>(modal);
        ASSERT_NE(shown, nullptr);
        shown->list()->setCurrentRow(1);
        shown->restoreButton()->click();
    });
    int row = -1;
    EXPECT_TRUE(prompt.chooseBackup({"a", "b"}, row));
    EXPECT_EQ(row, 1);

    whenModal([](QWidget* modal) { qobject_cast<RestoreBackupBox*>(modal)->cancelButton()->click(); });
    EXPECT_FALSE(prompt.chooseBackup({"a"}, row));
}
