// The older materials backups window: its own "info" records, the configuration copy with the
// stock sizes, restoring only without an open project, and ending accepted only after a restore
// that succeeded.

#include "MaterialBackupFixture.h"

#include "ui/materials/MaterialsBackups.h"

#include <QListWidget>
#include <QPushButton>

namespace
{
// Tests a second window over the same backups folder, which accepts only folders with its own kind
// of record and also saves the configuration. Records are either written by hand, to control the
// list, or made through the window's backup service or its button. Most tests then queue an
// answer, click and compare the prompt's boxes with the folders, the rows and the sizes in the
// global configuration. A restore needs a closed project, so the test that restores calls
// newModel() first, while the one for the refusal leaves the fixture's project open.
class MaterialsBackupsWindow : public MaterialBackupFixture
{
protected:
    std::unique_ptr<MaterialsBackups> openWindow()
    {
        auto window = std::make_unique<MaterialsBackups>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Gives the texts from top to bottom, so the order can be checked along with the wording.
    static QStringList entries(const MaterialsBackups& window)
    {
        QStringList texts;
        auto* list = child<QListWidget>(&window, "listWidget");
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // An "info" record in the platform's current stream format, written by hand.
    static void writeWindowInfo(const QString& folder, const QDateTime& time, qint32 size)
    {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath("info"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        // The casts fix the width of the numbers in the stream. No stream version is set, unlike
        // in writeInfo(), so the day takes eight bytes here instead of four.
        out << qint32(1) << time << size;
    }

    // Returns the id under which the size is kept in the configuration. Only the width varies, so
    // it is what tells two sizes apart.
    static int addSize(double width)
    {
        return Config::m_Instance->AddSize(7, width, 2440, 18, 0, "Supplier", 0, 1.5f, 0.f, "EUR", true, "", false);
    }
};

TEST_F(MaterialsBackupsWindow, ListsItsOwnRecordsByTheirTextsDescending)
{
    writeWindowInfo(QDir(backupsFolder()).filePath("01.02.2021 10-11-12"), QDateTime(QDate(2021, 2, 1), QTime(10, 11, 12)),
                    12345);
    // The earlier date must come first: the texts are compared, and "31" sorts above "01" in
    // descending order. The sizes shown come from the records, as these folders hold nothing else.
    writeWindowInfo(QDir(backupsFolder()).filePath("31.01.2021 09-00-00"), QDateTime(QDate(2021, 1, 31), QTime(9, 0)), 7);
    // A record of the other dialog's kind, in a file named "Info" instead of "info". It must not
    // be listed.
    writeInfo(QDir(backupsFolder()).filePath("02.02.2021 10-00-00"), 1, QDateTime(QDate(2021, 2, 2), QTime(10, 0)));
    auto window = openWindow();
    EXPECT_EQ(entries(*window), (QStringList{"Backup: 31.01.2021 09:00:00, size: 7",
                                             "Backup: 01.02.2021 10:11:12, size: 12345"}));
    EXPECT_EQ(child<QListWidget>(window.get(), "listWidget")->currentRow(), 0);
    EXPECT_TRUE(child<QPushButton>(window.get(), "btnRestore")->isEnabled());
}

TEST_F(MaterialsBackupsWindow, CreateWritesTheConfigurationCopyAndAnInfoRecordOfTheCurrentFormat)
{
    storeMaterial("Oak");
    auto window = openWindow();
    EXPECT_FALSE(child<QPushButton>(window.get(), "btnRestore")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(window.get(), "btnRemove")->isEnabled());
    click(window.get(), "btnBackup");
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Backups");
    EXPECT_EQ(prompt->notes[0].text, "Backup was created");
    const QStringList names = backupNames();
    ASSERT_EQ(names.size(), 1);
    const QString folder = QDir(backupsFolder()).filePath(names[0]);
    EXPECT_TRUE(QFileInfo(folder + "/PV_V21.config").isFile());
    EXPECT_EQ(queryFile(folder + "/materials.db3", "SELECT * FROM material ORDER BY material_id"), materialRows());
    const QStringList info = od(folder + "/info").split(' ');
    // By position: version 0 to 3, day 4 to 11, milliseconds 12 to 15, kind of time 16, size 17 to
    // 20.
    ASSERT_EQ(info.size(), 21) << "version, 64-bit day, milliseconds, time zone kind, size";
    EXPECT_EQ(info.mid(0, 4).join(""), "00000001");
    // The day is taken from the folder's name, so the record and the list entry are checked
    // against the backup itself and not against the clock.
    const QDate day = QDateTime::fromString(names[0], MaterialBackups::kFolderNameFormat).date();
    EXPECT_EQ(info.mid(4, 8).join("").toLongLong(nullptr, 16), day.toJulianDay());
    EXPECT_EQ(info[16], "00") << "local time";
    ASSERT_EQ(entries(*window).size(), 1);
    EXPECT_TRUE(entries(*window)[0].startsWith("Backup: " + day.toString("dd.MM.yyyy")));
    EXPECT_TRUE(child<QPushButton>(window.get(), "btnRemove")->isEnabled());
}

TEST_F(MaterialsBackupsWindow, RestoreIsRefusedWhileAProjectIsOpen)
{
    ASSERT_TRUE(windowBackups().create(QDateTime(QDate(2021, 2, 1), QTime(10, 11, 12))));
    auto window = openWindow();
    // A "Yes" is ready, so a question asked by mistake would be agreed to and the restore would go
    // ahead.
    prompt->answers = {0};
    click(window.get(), "btnRestore");
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "Please close project before material restoring");
    EXPECT_TRUE(prompt->questions.empty()) << "refused before any question";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MaterialsBackupsWindow, OnlyASucceededRestoreAcceptsAndBringsBackTheStockSizes)
{
    const int oak = storeMaterial("Oak");
    controller->newModel();
    // Added before the backup and deleted after it, while the next size is added after it. The
    // live configuration thus differs from the copy in both directions.
    const int kept = addSize(1220);
    ASSERT_TRUE(windowBackups().create(QDateTime(QDate(2021, 2, 1), QTime(10, 11, 12))));
    const int later = addSize(610);
    Config::m_Instance->DeleteSize(kept);
    query(QStringLiteral("UPDATE material SET material_name = 'Changed' WHERE material_id = %1").arg(oak));
    // Makes the restore fail at the first inserted material. The snapshots are taken after this,
    // so they hold the changed data that a failed restore must leave alone.
    query("CREATE TRIGGER refuse BEFORE INSERT ON material BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString rows = materialRows();
    const std::map<QString, QByteArray> user = tree(userFolder());

    auto window = openWindow();
    prompt->answers = {0};
    click(window.get(), "btnRestore");
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Backups");
    EXPECT_EQ(prompt->questions[0].text, "Do you really want to restore from backup 01.02.2021 10:11:12?");
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "Error during restoring of backup");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(materialRows(), rows);
    EXPECT_EQ(tree(userFolder()), user);
    // The size from the copy has not come in and the newer one is still there, so the failed
    // restore did not leave the copy's sizes behind.
    EXPECT_EQ(Config::m_Instance->m_sizes.count(kept), 0u) << "the configuration is as before";
    EXPECT_EQ(Config::m_Instance->m_sizes.count(later), 1u);

    // With the trigger gone the same window can try again, which shows that the failure left it
    // usable.
    query("DROP TRIGGER refuse");
    prompt->answers = {0};
    click(window.get(), "btnRestore");
    // One note in all: the failed attempt must not have reported a success.
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text, "Backup was restored");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(materialRows().contains("Oak"));
    ASSERT_EQ(Config::m_Instance->m_sizes.count(kept), 1u) << "the stock sizes come back from the copy";
    EXPECT_EQ(Config::m_Instance->m_sizes.at(kept).width, 1220);
}

TEST_F(MaterialsBackupsWindow, RemoveAsksAndRemovesTheSelectedFolders)
{
    ASSERT_TRUE(windowBackups().create(QDateTime(QDate(2021, 2, 1), QTime(10, 11, 12))));
    auto window = openWindow();
    prompt->answers = {1};
    // Answered with "No", so the folder stays.
    click(window.get(), "btnRemove");
    EXPECT_EQ(backupNames().size(), 1);
    prompt->answers = {0};
    auto* list = child<QListWidget>(window.get(), "listWidget");
    // Removal works on the selected entries, so the entry is selected before the second click.
    list->item(0)->setSelected(true);
    click(window.get(), "btnRemove");
    // Two in all, one for each click: the refused removal was asked about as well.
    ASSERT_EQ(prompt->questions.size(), 2u);
    EXPECT_EQ(prompt->questions[1].text, "Do you really want to delete selected backups?");
    EXPECT_TRUE(backupNames().isEmpty());
    EXPECT_EQ(list->count(), 0);
    // With the list empty there is nothing left to restore, so the button is disabled again.
    EXPECT_FALSE(child<QPushButton>(window.get(), "btnRestore")->isEnabled());
}
}
