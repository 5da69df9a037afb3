#include "BackupsFoundDialog.h"
#include "CDatabase.h"
#include "CDatabaseBackuper.h"
#include "DalTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace dal_test;

namespace
{
class BackupsFoundDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDatabase::setLocations(&m_locations);
        runSql(m_locations.databasePath(), {"PRAGMA user_version = 5008", "CREATE TABLE marker (v TEXT)",
                                            "INSERT INTO marker VALUES ('live')"});
        m_database.reset(CDatabase::local(m_locations.databasePath()));
    }

    void TearDown() override { CDatabase::setLocations(nullptr); }

    QString oldBackup(const QString& stamp, const QString& marker)
    {
        const QString name = "backup " + stamp + ".woodworking.local.db3";
        runSql(m_dir.filePath(name), {"PRAGMA user_version = 5008", "CREATE TABLE marker (v TEXT)",
                                      QString("INSERT INTO marker VALUES ('%1')").arg(marker)});
        return name;
    }

    QString markerOf(const QString& path) { return queryValue(path, "SELECT v FROM marker").toString(); }

    QStringList regularBackups() const
    {
        return QDir(m_locations.backupDirectory()).entryList({"backup??.*"}, QDir::Files);
    }

    static void click(QWidget* dialog, const char* button)
    {
        dialog->findChild<QPushButton*>(button)->click();
    }

    QTemporaryDir m_dir;
    TestLocations m_locations{m_dir.path()};
    std::unique_ptr<CDatabase> m_database;
    TestBackupsHost m_host;
    ScriptedPrompt m_prompt;
};
} // namespace

TEST_F(BackupsFoundDialogTest, LoadingMovesTheChosenBackupInPlaceAndKeepsEveryOtherFile)
{
    const QString older = oldBackup("11.02.2025 (101500)", "older");
    const QString newer = oldBackup("12.20.2025 (134507)", "newer");

    BackupsFoundDialog dialog(*m_database, m_host, m_prompt);
    EXPECT_EQ(dialog.offeredBackups(), (QStringList{newer, older}));
    EXPECT_TRUE(dialog.findChild<QLabel*>("warningLabel")->text().contains("Please select backup with proper date"));
    EXPECT_EQ(dialog.findChild<QListView*>("backupListView")->currentIndex().row(), 0);

    int shown = 0;
    whenModal([&](QWidget* modal) {
        ++shown;
        whenModal([&](QWidget* again) {
            ++shown;
            EXPECT_EQ(dialog.offeredBackups(), QStringList{older});
            click(again, "overwriteButton");
        });
        click(modal, "loadButton");
    });
    dialog.showBackups(true);

    EXPECT_EQ(shown, 2);
    EXPECT_EQ(markerOf(m_locations.databasePath()), "newer");
    EXPECT_FALSE(QFile::exists(m_dir.filePath(newer)));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(older)));
    EXPECT_EQ(markerOf(m_locations.backupDirectory() + "/" + older), "older");
    EXPECT_EQ(m_host.recentCleared, 1);
    EXPECT_TRUE(m_prompt.messages.isEmpty()) << m_prompt.messages.join("|").toStdString();

    // The database that was in place is kept as a backup, and the start makes a regular one.
    QStringList markers;
    for (const QString& name : regularBackups())
        markers << markerOf(m_locations.backupDirectory() + "/" + name);
    markers.sort();
    EXPECT_EQ(markers, (QStringList{"live", "newer"}));
}

TEST_F(BackupsFoundDialogTest, AnInvalidBackupIsReportedAndDropped)
{
    const QString broken = "backup 01.05.2025 (080000).woodworking.local.db3";
    writeFile(m_dir.filePath(broken), QByteArray());

    BackupsFoundDialog dialog(*m_database, m_host, m_prompt);
    EXPECT_TRUE(dialog.findChild<QLabel*>("warningLabel")->text().isEmpty());
    whenModal([](QWidget* modal) { click(modal, "loadButton"); });
    dialog.showBackups(false);

    EXPECT_EQ(m_prompt.messages, QStringList{"File structure is not valid anymore. Imported project is too old."});
    EXPECT_FALSE(QFile::exists(m_dir.filePath(broken)));
    EXPECT_EQ(markerOf(m_locations.databasePath()), "live");
    EXPECT_TRUE(regularBackups().isEmpty());
}

TEST_F(BackupsFoundDialogTest, ABackupThatCannotBePutInPlaceIsKept)
{
    const QString candidate = oldBackup("12.20.2025 (134507)", "candidate");
    m_locations.m_databasePath = m_dir.filePath("live-folder");
    QDir().mkpath(m_locations.m_databasePath + "/busy");

    BackupsFoundDialog dialog(*m_database, m_host, m_prompt);
    whenModal([&](QWidget* modal) {
        click(modal, "loadButton");
        EXPECT_EQ(m_prompt.messages.size(), 1);
        EXPECT_EQ(dialog.offeredBackups(), QStringList{candidate});
        EXPECT_TRUE(modal->isVisible());
        click(modal, "overwriteButton");
    });
    dialog.showBackups(false);

    EXPECT_TRUE(m_prompt.messages.value(0).startsWith("The selected backup could not be put in place"));
    EXPECT_EQ(markerOf(m_locations.backupDirectory() + "/" + candidate), "candidate");
}
