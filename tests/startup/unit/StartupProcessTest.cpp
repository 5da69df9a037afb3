// Whole start-ups in child processes with scripted boxes, a private home and a segment key of
// their own: the exit codes, the boxes shown and the log lines; and the launcher's restart.

#include "ProjectFixture.h"
#include "ReadOnlyFolder.h"
#include "SmallDisk.h"
#include "StoredProjects.h"
#include "UnwritableFolder.h"

#include "DataFolderLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace
{
// One minute for a child process to end: run() and the launcher test both wait at most this long,
// so a hung start-up fails its test instead of blocking the suite.
constexpr int kTimeoutMs = 60000;

// googletest builds a new fixture object for each test, so no two tests share a home, a key or a
// database. Within one test the home stays, and a second run() starts on the files the first one
// left; the tests that spoil, lock or restore a database build on this. The exit codes expected
// below are 0 for a normal end or a folder already in use, 1 for a failing engine, 2 for data that
// is missing, damaged or cannot be kept, and 3 for a refused database.
class StartUp : public ::testing::Test
{
protected:
    // The data folder the program derives from XDG_DATA_HOME.
    QString dataFolder() const { return home.filePath(QStringLiteral("data/Plankvane Inc./Plankvane 3D v5")); }

    // Blocks until the child has ended, then returns its exit code and leaves what it printed in
    // output. It does not clear boxes.txt, so a test that wants the boxes of its second start
    // alone removes that file first.
    int run(const QStringList& answers = {}, const QString& engine = QString(), const QString& resources = QString())
    {
        // Starting from the test's own environment keeps entries such as PATH and library paths
        // for the child; the inserts below replace any entry of the same name.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        // dataFolder() and appLog() assume the default "data" folder in the home. A test that
        // points dataHome elsewhere has to build its paths from dataHome itself.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.isEmpty() ? home.filePath(QStringLiteral("data")) : dataHome);
        // The configuration stays in the home even when dataHome moves the data away. QSettings
        // looks here on Unix, which is why placeDatabase() writes its settings file under
        // "config".
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        // Qt's offscreen platform needs no display server, so the windows of the child can open on
        // a machine without a screen.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("PV_TRANSCRIPT"), home.filePath(QStringLiteral("boxes.txt")));
        // The list travels as one string, for example 0, 1, 0 as "0,1,0", so an answer must not
        // hold a comma itself. An answer is the index of a choice: "0" takes Yes from
        // "Yes|Cancel".
        environment.insert(QStringLiteral("PV_ANSWERS"), answers.join(QLatin1Char(',')));
        environment.insert(QStringLiteral("PV_INSTANCE_KEY"), key);
        environment.insert(QStringLiteral("PV_ENGINE"), engine);
        environment.insert(QStringLiteral("PV_RESOURCES"), resources);
        QProcess process;
        process.setProcessEnvironment(environment);
        // readAll() returns the standard output alone by default. Merging brings the error stream
        // into output too, where the failure messages of the tests can show it.
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Giving an argument list, even an empty one, makes Qt take the whole string as the
        // program's path, so a build folder with spaces in its name still works.
        process.start(QStringLiteral(PV_STARTUP_HARNESS), QStringList());
        // False also comes back when the program could not be started, so the failure below covers
        // that case as well. The second wait, after the kill, collects the ended process before
        // its output and exit code are read.
        if (!process.waitForFinished(kTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the start-up did not end";
        }
        output = QString::fromUtf8(process.readAll());
        return process.exitCode();
    }

    // Each line is one box: its kind, title, text and choices, separated by tabs, with the choices
    // separated by '|'. Line breaks inside a text are written as visible escapes, so the expected
    // strings hold a doubled backslash and a box stays on one line. A missing file gives an empty
    // list, the same as no box shown.
    QStringList boxes() const
    {
        QFile file(home.filePath(QStringLiteral("boxes.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The one box a start that cannot keep its data shows: the folder, what failed with it and
    // the system's reason, and that nothing was lost. Returns the box's text.
    QString expectDataFolderBox(const QString& failure) const
    {
        const QStringList shown = boxes();
        if (shown.size() != 1) {
            // ADD_FAILURE rather than an ASSERT macro, because those return without a value and
            // this method has to return a string. The empty string lets the caller's own checks
            // run on.
            ADD_FAILURE() << "expected one box: " << shown.join('\n').toStdString();
            return QString();
        }
        // Built from dataHome and not from dataFolder(), so the caller must have set dataHome
        // before it calls this.
        const QString folder = dataHome + QStringLiteral("/Plankvane Inc./Plankvane 3D v5");
        // The failure text is joined directly to the folder's path, so it has to begin with its
        // own space, as in " cannot be made: " followed by the system's reason.
        EXPECT_TRUE(shown.front().startsWith(QStringLiteral("warn\tPlankvane 3D\tCannot start Plankvane 3D because its data "
                                                            "cannot be kept:\\r\\nThe folder ")
                                             + folder + failure))
            << shown.front().toStdString();
        EXPECT_TRUE(shown.front().contains(QStringLiteral("Nothing was lost"))) << shown.front().toStdString();
        return shown.front();
    }

    // Reads the log below the default data folder. A log that does not exist gives an empty
    // string, so a check for a line in it fails in the ordinary way.
    QString appLog() const
    {
        QFile file(dataFolder() + QStringLiteral("/logs/app.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A database file of the given schema version at the configured database path.
    void placeDatabase(int userVersion)
    {
        const QString path = home.filePath(QStringLiteral("placed.db3"));
        {
            // The inner block destroys the connection object before removeDatabase() is called; Qt
            // warns that a connection is still in use when a copy of it is alive at that point.
            // The other blocks around a QSqlDatabase in these tests are there for the same reason.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("placed"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE unrelated(id INTEGER)"));
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("placed"));
        // Opening a QFile for writing does not create missing folders, and no start has run yet
        // that could have made this one.
        QDir().mkpath(home.filePath(QStringLiteral("config/Plankvane Inc.")));
        QFile settings(home.filePath(QStringLiteral("config/Plankvane Inc./Plankvane 3D v5.conf")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // QSettings keeps keys without a group in the section [General] of an INI file, so the
        // program finds this one as plain "database-path".
        settings.write("[General]\ndatabase-path=" + path.toUtf8() + "\n");
    }

    // Deleted with all its content when the fixture is destroyed, so databases, backups and logs
    // do not outlive their test.
    QTemporaryDir home;
    // Empty: "data" in the home.
    QString dataHome;
    // Fixed for the life of the fixture, so all starts of one test share it, while the random part
    // keeps tests that run at the same time, or a Plankvane 3D open on the machine, from meeting
    // them.
    const QString key = QStringLiteral("startup process test %1").arg(QUuid::createUuid().toString());
    QString output;
};

TEST_F(StartUp, ReachesTheMainWindowAndQuitsWithZeroOnYes)
{
    // The single answer goes to the question on leaving, where index 0 is Yes. The box count below
    // then proves that no other box came up on the way to the main window.
    EXPECT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    EXPECT_EQ(shown.front(), QStringLiteral("ask\tPlankvane 3D\tDo you want to exit?\tYes|Cancel"));
    EXPECT_TRUE(QFile::exists(dataFolder() + QStringLiteral("/woodworking.local.db3")));
    EXPECT_TRUE(appLog().contains(QStringLiteral(">>>>>>>>> Plankvane3D is initializing... <<<<<<<<<")));
    // QDir counts a folder that does not exist as empty too, so this checks both that the folder
    // was made and that something is in it.
    EXPECT_FALSE(QDir(dataFolder() + QStringLiteral("/DBBackups")).isEmpty()) << "a backup at every start";
}

TEST_F(StartUp, AFirstStartInstallsTheStockMaterialsAndListsThemOnceAsRecent)
{
    const QString database = dataFolder() + QStringLiteral("/woodworking.local.db3");
    // Opens a connection of its own on each call and drops it again, so no handle of the test is
    // open on the database while the next child starts.
    const auto materials = [&database] {
        QStringList names;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("installed"));
            db.setDatabaseName(database);
            EXPECT_TRUE(db.open());
            // The order by id makes the comparison with the stock list exact: a missing, doubled
            // or reordered material fails it.
            QSqlQuery query(QStringLiteral("SELECT material_name FROM material ORDER BY material_id"), db);
            while (query.next())
                names << query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("installed"));
        return names;
    };
    // A new QSettings object on each call reads the file as the latest child left it.
    const auto recent = [this] {
        return QSettings(home.filePath(QStringLiteral("config/Plankvane Inc./Plankvane 3D v5.conf")),
                         QSettings::IniFormat)
            .value(QStringLiteral("Material/RecentMaterial"))
            .toStringList();
    };
    const QStringList stock{QStringLiteral("Birch Plywood 3/4 in"), QStringLiteral("Birch Plywood 1/2 in"),
                            QStringLiteral("MDF 3/4 in"), QStringLiteral("Hardboard 1/4 in"),
                            QStringLiteral("Red Oak 4/4"), QStringLiteral("Birch Plywood 18 mm"),
                            QStringLiteral("MDF 18 mm"), QStringLiteral("White Melamine Chipboard 18 mm"),
                            QStringLiteral("White Melamine Chipboard 16 mm")};
    // Five ids for nine stock materials, the highest first, held as strings because the list is
    // read back as a string list. The second start has to leave it like this, with no id repeated.
    const QStringList newestFirst{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"),
                                  QStringLiteral("1")};

    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    EXPECT_EQ(materials(), stock);
    EXPECT_EQ(recent(), newestFirst);

    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    EXPECT_EQ(materials(), stock) << "the second start adds nothing";
    EXPECT_EQ(recent(), newestFirst);
}

TEST_F(StartUp, MissingDatabaseShowsDatabaseNotFoundAndEndsWithTwo)
{
    // With an empty resources folder there is no database to copy for the first start. No answer
    // and no engine are given, as the start is expected to end before it needs either.
    QTemporaryDir emptyResources;
    EXPECT_EQ(run({}, QString(), emptyResources.path()), 2) << output.toStdString();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front(), QStringLiteral("warn\tDatabase not found\tCannot start Plankvane 3D because database "
                                            "was not found.\\r\\nPlease, repair Plankvane 3D v5 by re-installing it.\t"));
    EXPECT_TRUE(appLog().contains(QStringLiteral("Unable to copy DB file")));
}

// A home where the data folder cannot be made: the box names the folder and why, and says that
// nothing was lost, in place of asking for a new installation.
class StartUpWithoutADataFolder : public StartUp, public ::testing::WithParamInterface<UnwritableFolder::Means>
{
};

TEST_P(StartUpWithoutADataFolder, NamesTheFolderAndSaysNothingWasLost)
{
    // Has to stay alive until after run(), because it is what keeps the folder from being made.
    // The home is handed over so that the blocked place lies in this test's own folder.
    const UnwritableFolder blocked(GetParam(), home.path());
    // Some means of blocking a folder may not work where the test runs; the test is then skipped
    // with the reason, since a start that succeeds there would say nothing about the box.
    if (!blocked.skipReason().empty())
        GTEST_SKIP() << blocked.skipReason();
    dataHome = blocked.folder(QStringLiteral("data"));
    EXPECT_EQ(run(), 2) << output.toStdString();
    const QString box = expectDataFolderBox(QStringLiteral(" cannot be made: ") + blocked.systemText());
    EXPECT_FALSE(box.contains(QStringLiteral("re-install"))) << box.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Means, StartUpWithoutADataFolder, UnwritableFolder::everyMeans(), UnwritableFolder::nameOf);

namespace
{
struct ReadOnlyDataRow
{
    const char* name;
    bool databaseElsewhere; // the setting "database-path" names a database outside the data folder
};

// googletest finds this by the type of its argument, so it must stay in the namespace of
// ReadOnlyDataRow. Without it a failing test would print the raw bytes of the row in place of its
// name.
void PrintTo(const ReadOnlyDataRow& row, std::ostream* out)
{
    *out << row.name;
}

class ReadOnlyData : public StartUp, public ::testing::WithParamInterface<ReadOnlyDataRow>
{
};
} // namespace

// Data that was written before and can no longer be: the start ends before the first save could
// fail without a reason, with one box naming the folder and the system's reason, and the
// database keeps every byte.
TEST_P(ReadOnlyData, EndsTheStartNamingTheFolderAndTheReason)
{
    // The same folder run() takes when dataHome is empty, so dataFolder() still names it.
    dataHome = home.filePath(QStringLiteral("data"));
    // This start runs while the folder can still be written, and creates the database that the
    // second start then finds.
    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    QString database = dataFolder() + QStringLiteral("/woodworking.local.db3");
    QString folder = dataFolder();
    if (GetParam().databaseElsewhere) {
        // In this case the folder made read-only is the one holding the configured database, while
        // the data folder itself stays writable. The box must then name "shop" and not the data
        // folder.
        folder = home.filePath(QStringLiteral("shop"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(database, folder + QStringLiteral("/shop.db3")));
        database = folder + QStringLiteral("/shop.db3");
        // The object goes out of scope at the end of this block, and its destructor writes the
        // setting to disk before the next child reads it.
        QSettings settings(home.filePath(QStringLiteral("config/Plankvane Inc./Plankvane 3D v5.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("database-path"), database);
    }
    // Drops the exit question of the first start, so the count of one further down is about the
    // second start alone.
    QFile::remove(home.filePath(QStringLiteral("boxes.txt")));
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed here because the same QFile object is opened again at the end to compare the bytes,
    // and opening a file that is already open fails.
    file.close();

    // The results are declared outside the block so that they can be checked once readOnly is
    // gone. The skip reason and the system's text are copied out for the same purpose.
    int code = 0;
    QStringList shown;
    std::string skip;
    QString reason;
    {
        const ReadOnlyFolder readOnly(folder);
        skip = readOnly.skipReason();
        reason = readOnly.systemText();
        if (skip.empty()) {
            code = run({QStringLiteral("0")}, QStringLiteral("works"));
            shown = boxes();
        }
    }
    if (!skip.empty())
        GTEST_SKIP() << skip;
    EXPECT_EQ(code, 2) << output.toStdString();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("warn\tPlankvane 3D\tCannot start Plankvane 3D because its "
                                                        "data cannot be kept:\\r\\nThe folder ")
                                         + folder + QStringLiteral(" cannot be written: ") + reason + "\\r\\n"))
        << shown.front().toStdString();
    EXPECT_TRUE(shown.front().contains(QStringLiteral("Nothing was lost"))) << shown.front().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyData,
                         ::testing::Values(ReadOnlyDataRow{"DataFolder", false},
                                           ReadOnlyDataRow{"FolderOfTheConfiguredDatabase", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A first start on a full disk: the box says the disk is full, which folder, and that nothing
// was lost, not that the installation needs repairing.
TEST_F(StartUp, AFirstStartOnAFullDiskNamesTheFolderAndTheReason)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    dataHome = disk.path(QStringLiteral("data"));
    // The folder is made while there is still room. The start thus gets past creating it and fails
    // on writing, which is why the box is expected to say "cannot be written" and not "cannot be
    // made".
    ASSERT_TRUE(QDir().mkpath(dataHome + QStringLiteral("/Plankvane Inc./Plankvane 3D v5/logs")));
    ASSERT_TRUE(disk.leaveFree(0));
    EXPECT_EQ(run(), 2) << output.toStdString();
    // The expected reason is the system's own text for ENOSPC, taken in the local encoding, so the
    // test does not fix the wording of one platform.
    expectDataFolderBox(QStringLiteral(" cannot be written: ") + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    const QString folder = dataHome + QStringLiteral("/Plankvane Inc./Plankvane 3D v5");
    // Hidden files are included, so a leftover temporary file with a leading dot would be found as
    // well. The "logs" folder does not count, as the list holds files and no folders.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no partial database left";
}

TEST_F(StartUp, FailingMigrationShowsTheCriticalBoxAndEndsWithThree)
{
    placeDatabase(0);
    EXPECT_EQ(run(), 3) << output.toStdString();
    // The only backup is the start's copy of the refused file, which cannot be restored: none is
    // offered.
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("critical\tPlankvane3D\tThe database is incompatible with "
                                                        "current version of Plankvane or corrupted.\\nPlankvane will "
                                                        "be closed now.")))
        << shown.front().toStdString();
    // The tab at the end closes the text; the field for choices after it is empty, because this
    // box has none. Checking the end of the line therefore also proves that no further text
    // follows.
    EXPECT_TRUE(shown.front().endsWith(QStringLiteral("Your existing database version is 0\\n\\n")
                                       + home.filePath(QStringLiteral("placed.db3"))
                                       + QStringLiteral(":\\nIts schema version 0 is older than any this version of "
                                                        "Plankvane 3D can upgrade.\t")))
        << shown.front().toStdString();
    EXPECT_TRUE(appLog().contains(QStringLiteral("Unable to load database(migration failed)")));
}

// A database the schema check refuses (a column dropped by another tool): the box names the file,
// the table and the column, the backups are offered before the start ends, and a whole one takes
// the database's place and the start goes on. Without a choice the file stays byte for byte.
TEST_F(StartUp, ARefusedDatabaseNamesTheFaultAndOffersTheBackups)
{
    // Besides the database, this start makes the first backup while the table is still whole. That
    // is the backup restored further down.
    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    const QString database = dataFolder() + QStringLiteral("/woodworking.local.db3");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drop"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE board DROP COLUMN board_width")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray refused = bytesOf(database);
    const QString fault = database + QStringLiteral(":\\nIts table 'board' lacks the column 'board_width'.");

    QFile::remove(home.filePath(QStringLiteral("boxes.txt")));
    // The critical box takes no answer, so "1" goes to the question about restoring a backup and
    // declines it. That gives two boxes and the exit code 3.
    EXPECT_EQ(run({QStringLiteral("1")}, QStringLiteral("works")), 3) << output.toStdString();
    QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2) << shown.join('\n').toStdString();
    // A backup passes, so the box does not say the program closes before it offers one.
    EXPECT_TRUE(shown.at(0).startsWith(QStringLiteral("critical\tPlankvane3D\tThe database is incompatible with "
                                                      "current version of Plankvane or corrupted.\\nA backup can be "
                                                      "restored in its place.")))
        << shown.at(0).toStdString();
    EXPECT_FALSE(shown.at(0).contains(QStringLiteral("closed now"))) << shown.at(0).toStdString();
    EXPECT_TRUE(shown.at(0).endsWith(fault + QStringLiteral("\t"))) << shown.at(0).toStdString();
    EXPECT_EQ(bytesOf(database), refused);

    // Yes, the second backup (the first is the refused file as the last start kept it, once
    // however often it was refused, and says why), replace, no extra backup, then quit from the
    // main window.
    QFile::remove(home.filePath(QStringLiteral("boxes.txt")));
    EXPECT_EQ(run({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")},
                  QStringLiteral("works")),
              0)
        << output.toStdString();
    shown = boxes();
    ASSERT_GE(shown.size(), 5) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.at(0).endsWith(fault + QStringLiteral("\t"))) << shown.at(0).toStdString();
    EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("askYesNo\tPlankvane3D\tDo you want to restore a backup")));
    ASSERT_TRUE(shown.at(2).startsWith(QStringLiteral("chooseBackup\t\t\t"))) << shown.at(2).toStdString();
    // section() from index 3 returns all that follows the third tab, and split() cuts it into the
    // entries of the list: a line ending in "A|B" gives A at 0 and B at 1. The answers given above
    // use the same indexes.
    const QStringList listed = shown.at(2).section('\t', 3).split('|');
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed.at(0).endsWith(QStringLiteral(" - damaged, cannot be restored: Its table 'board' lacks the "
                                                     "column 'board_width'.")))
        << listed.at(0).toStdString();
    EXPECT_FALSE(listed.at(1).contains(QStringLiteral("damaged"))) << listed.at(1).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("information\tRestore Backup\tBackup successfully loaded.\t")))
        << shown.join('\n').toStdString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("restored"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // Asks the schema and not the data: the count is 1 when the table has the column and 0
        // when it does not, whether or not there are any boards.
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM pragma_table_info('board') WHERE name = 'board_width'")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("restored"));
}

// A note an older version let in past the bound of typing: the start takes the database, the
// backup it makes of it restores in place of a refused file, and the note comes back whole.
TEST_F(StartUp, ABackupOfADatabaseWithANoteAnOlderVersionKeptRestores)
{
    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    const QString database = dataFolder() + QStringLiteral("/woodworking.local.db3");
    const QString note(70000, QLatin1Char('N'));
    // Hands back success as a bool, because an ASSERT macro cannot be used in a function that
    // returns a value. The result is held outside the inner block so that the connection can be
    // removed before it is returned.
    const auto change = [&database](const QString& sql, const QVariantList& values = {}) {
        bool done = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("change"));
            db.setDatabaseName(database);
            QSqlQuery query(db);
            done = db.open() && query.prepare(sql);
            for (const QVariant& value : values)
                query.addBindValue(value);
            // Runs the statement only when opening and preparing both succeeded. The values were
            // bound in order, each to the next '?' of the text.
            done = done && query.exec();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("change"));
        return done;
    };
    // Written straight into the table, past any limit the program sets on what is typed.
    ASSERT_TRUE(change(QStringLiteral("INSERT INTO project (project_project_name, project_project_notes) VALUES ('Old', ?)"),
                       {note}));
    // This second start makes the backup that holds the note. It has to come before the column is
    // dropped; otherwise the one copy with the note would also be the damaged one.
    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    ASSERT_TRUE(change(QStringLiteral("ALTER TABLE board DROP COLUMN board_width")));

    // Yes, the second backup (the first is the refused file), replace, no extra backup, quit.
    QFile::remove(home.filePath(QStringLiteral("boxes.txt")));
    EXPECT_EQ(run({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")},
                  QStringLiteral("works")),
              0)
        << output.toStdString();
    const QStringList shown = boxes();
    ASSERT_GE(shown.size(), 3) << shown.join('\n').toStdString();
    const QStringList listed = shown.at(2).section('\t', 3).split('|');
    ASSERT_GE(listed.size(), 2) << shown.at(2).toStdString();
    EXPECT_FALSE(listed.at(1).contains(QStringLiteral("damaged"))) << listed.at(1).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("information\tRestore Backup\tBackup successfully loaded.\t")))
        << shown.join('\n').toStdString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("restored"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT project_project_notes FROM project WHERE project_project_name = 'Old'")));
        ASSERT_TRUE(query.next());
        // The backup of the very first start is whole too but has no such project, so this also
        // proves that entry 1 was the later one. Comparing the full string would reveal a note cut
        // short.
        EXPECT_EQ(query.value(0).toString(), note);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("restored"));
}

// However often a start is refused, the backups that could take the database's place stay; the
// first start that takes a database prunes to the fifteen newest again.
TEST_F(StartUp, RefusedStartsPushNoBackupOut)
{
    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    QDir backups(dataFolder() + QStringLiteral("/DBBackups"));
    const QStringList first = backups.entryList(QDir::Files);
    ASSERT_EQ(first.size(), 1);
    QStringList whole;
    // Fourteen copies and the backup of the first start make fifteen, exactly the number that
    // pruning keeps, so a single further backup would be enough to push one out.
    for (int day = 1; day <= 14; ++day) {
        // The day is padded to two digits: 3 gives "backup03.01.2026
        // 08-00-00-0.woodworking.local.db3".
        const QString name = QStringLiteral("backup%1.01.2026 08-00-00-0.woodworking.local.db3").arg(day, 2, 10, QChar('0'));
        ASSERT_TRUE(QFile::copy(backups.filePath(first.first()), backups.filePath(name)));
        QFile file(backups.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A fresh copy would carry the time of copying. Setting 8:00 on its own day gives each
        // backup a file time that agrees with its name. The file has to be open for this, and
        // ReadWrite opens it without emptying it.
        file.setFileTime(QDateTime(QDate(2026, 1, day), QTime(8, 0)), QFileDevice::FileModificationTime);
        whole << name;
    }
    whole << first;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("view"));
        db.setDatabaseName(dataFolder() + QStringLiteral("/woodworking.local.db3"));
        ASSERT_TRUE(db.open());
        // A view that the program's schema does not have is enough for the start to refuse the
        // file. It is added after the copies were taken, so all fifteen backups remain whole.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE VIEW boards AS SELECT * FROM board")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("view"));

    // Each refused start keeps the file once: the same bytes are not copied again.
    for (int start = 0; start < 3; ++start)
        EXPECT_EQ(run({QStringLiteral("1")}, QStringLiteral("works")), 3) << output.toStdString();
    QStringList kept = backups.entryList(QDir::Files);
    // Fifteen whole backups and one copy of the refused file. Three copies would give 18, and
    // pruning on a refused start would give 15.
    EXPECT_EQ(kept.size(), 16);
    for (const QString& name : whole)
        EXPECT_TRUE(kept.contains(name)) << name.toStdString();

    // Restore the newest whole one (after the one copy of the refused file), then quit.
    EXPECT_EQ(run({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")},
                  QStringLiteral("works")),
              0)
        << output.toStdString();
    // The start that takes a database prunes again, from 16 files back down to the limit.
    EXPECT_EQ(backups.entryList(QDir::Files).size(), 15);
}

// A start on a data folder that another running instance holds, reached by another path (the
// single-instance guard is keyed by the home's path), is told and ends, changing nothing.
TEST_F(StartUp, AStartOnADataFolderAnotherInstanceHoldsIsToldAndChangesNothing)
{
    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    // The link gives the same folder a second path, so the lock must recognise the folder itself
    // and not the text of its path.
    const QString link = home.filePath(QStringLiteral("linked-data"));
    ASSERT_TRUE(QFile::link(dataFolder(), link));
    QString reason;
    // The test process plays the other instance and holds the lock while the child starts. On
    // failure, reason tells why the lock was not given.
    ASSERT_TRUE(DataFolderLock::acquire(link, reason)) << reason.toStdString();
    const QString database = dataFolder() + QStringLiteral("/woodworking.local.db3");
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytesOf(database);
    const QStringList backups = QDir(dataFolder() + QStringLiteral("/DBBackups")).entryList(QDir::Files);

    QFile::remove(home.filePath(QStringLiteral("boxes.txt")));
    // Ending because the folder is in use is no error, so 0 is expected. No answer is needed,
    // since the main window with its exit question is not reached.
    EXPECT_EQ(run({}, QStringLiteral("works")), 0) << output.toStdString();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    // The message names the folder with all links resolved, so the expected path is resolved as
    // well; the temporary folder may itself lie behind a link.
    EXPECT_EQ(shown.front(), QStringLiteral("warn\tPlankvane 3D\tPlankvane 3D is already running on this data folder: "
                                            "another Plankvane 3D uses the data folder ")
                                 + QFileInfo(dataFolder()).canonicalFilePath()
                                 + QStringLiteral(".\\r\\nOnly one Plankvane 3D at a time can use a data folder; this "
                                                  "start ends and changes nothing.\t"));
    EXPECT_EQ(bytesOf(database), before);
    EXPECT_EQ(QDir(dataFolder() + QStringLiteral("/DBBackups")).entryList(QDir::Files), backups) << "a backup was made";

    // Must come before the next run, which would otherwise meet the same lock and be told again.
    DataFolderLock::release();
    EXPECT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    // boxes.txt was not removed between the last two starts, so it holds the boxes of both. A
    // single match means that the start after the release was not told.
    EXPECT_TRUE(boxes().filter(QStringLiteral("already running")).size() == 1) << "only the start while it was held was told";
}

// A damaged database ends the start before any backup, upgrade or write, with one box naming it.
struct Damage
{
    const char* name;
    // Gets the database opened for reading and writing, positioned at its first byte, and changes
    // it in place.
    std::function<void(QFile&)> apply;
};

class DamagedDatabase : public StartUp, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedDatabase, EndsWithTwoAndLeavesTheFileAndTheBackupsAsTheyWere)
{
    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    const QString database = dataFolder() + QStringLiteral("/woodworking.local.db3");
    QDir backups(dataFolder() + QStringLiteral("/DBBackups"));
    const QStringList backupsBefore = backups.entryList(QDir::Files);
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    GetParam().apply(file);
    // Closing flushes the damage to disk; the file is then read back, so the later comparison is
    // with what the child really found.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray damaged = file.readAll();
    file.close();
    QFile::remove(home.filePath(QStringLiteral("boxes.txt")));

    // No answers and no engine are given, since the start has to end at the damaged file before
    // either is used.
    EXPECT_EQ(run(), 2) << output.toStdString();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("warn\tDamaged database\tCannot start Plankvane 3D because "
                                                        "its database cannot be read:")))
        << shown.front().toStdString();
    EXPECT_TRUE(shown.front().contains(QStringLiteral("The file was left as it is.")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    EXPECT_EQ(backups.entryList(QDir::Files), backupsBefore) << "no backup of a damaged file";
    EXPECT_TRUE(appLog().contains(QStringLiteral("The database is damaged:")));
}

// Truncating keeps the first third: a file of 300000 bytes would be left with 100000. The header
// at its start survives, but pages that the database refers to are gone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedDatabase,
    ::testing::Values(Damage{"Truncated", [](QFile& file) { file.resize(file.size() / 3); }},
                      Damage{"Overwritten", [](QFile& file) {
                                 // The file was just opened, so this replaces its first 4096
                                 // bytes, among them the header by which SQLite recognises a
                                 // database. The file's length is unchanged if it was at least
                                 // that long.
                                 file.write(QByteArray(4096, 'x'));
                             }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A row of a real project spoiled in the live file by another tool, one fault at a time: the
// start names the file, the table, the row and the column before any project opens, offers the
// backups, lists its own copy of the file as damaged for the same reason, and leaves the file as
// it was.
struct SpoiledAtStart
{
    const char* name;
    const char* statement; // on the first board of the saved project
    // The sentence expected in the box, where %1 stands for the row's id as it does in the
    // statement.
    const char* named;
};

class SpoiledRowAtStart : public StartUp, public ::testing::WithParamInterface<SpoiledAtStart>
{
};

TEST_P(SpoiledRowAtStart, TheStartNamesTheRowAndListsItsCopyDamaged)
{
    ASSERT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    const QString database = dataFolder() + QStringLiteral("/woodworking.local.db3");
    int board = 0;
    {
        // The store and the fixture live in their own block, so both are gone before another
        // connection spoils the row.
        program_test::StoredProjects stored(database);
        persistence_test::ProjectFixture fixture;
        ASSERT_GT(stored.save(QStringLiteral("Anna"), *fixture.project), 0);
        // Read after save() and kept outside the block, because the statement and the expected
        // sentence both need the id of the stored row.
        board = fixture.board->getId();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QString::fromLatin1(GetParam().statement).arg(board))) << GetParam().statement;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("spoil"));
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray spoiled = bytesOf(database);
    // arg() replaces every %1 with the id. For a board with id 7 the case of its own parent reads:
    // table "board", row 7, column "board_parent_id": 7, not the id of another row.
    const QString named = QString::fromLatin1(GetParam().named).arg(board);

    QFile::remove(home.filePath(QStringLiteral("boxes.txt")));
    // Yes to the backups, then none chosen.
    EXPECT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 3) << output.toStdString();
    const QStringList shown = boxes();
    ASSERT_GE(shown.size(), 3) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.at(0).startsWith(QStringLiteral("critical\tPlankvane3D\tThe database is incompatible")));
    EXPECT_TRUE(shown.at(0).endsWith(database + QStringLiteral(":\\n") + named + QStringLiteral("\t")))
        << shown.at(0).toStdString() << "\nlacks: " << named.toStdString();
    EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("askYesNo\tPlankvane3D\tDo you want to restore a backup")));
    ASSERT_TRUE(shown.at(2).startsWith(QStringLiteral("chooseBackup\t\t\t"))) << shown.at(2).toStdString();
    // The copy the start made of the spoiled file must be listed with the same sentence as the
    // critical box, so both checks use the one string.
    EXPECT_TRUE(shown.at(2).contains(QStringLiteral(" - damaged, cannot be restored: ") + named))
        << shown.at(2).toStdString();
    EXPECT_EQ(bytesOf(database), spoiled);
}

// SQLite accepts all five updates. 'nan' cannot be turned into a number, so it stays a text and is
// reported in quotes; 9e999 is too large for a double and becomes infinity, reported as inf. The
// material 999 gets in because SQLite does not enforce foreign keys unless a connection asks for
// it. The range for the grain direction ends at 3, so 999 lies outside it.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpoiledRowAtStart,
    ::testing::Values(
        SpoiledAtStart{"BoardWidthNaN", "UPDATE board SET board_width = 'nan' WHERE board_id = %1",
                       "table \"board\", row %1, column \"board_width\": 'nan', not a number from 0.000001 to "
                       "999999999.999999."},
        SpoiledAtStart{"BoardWidthInfinite", "UPDATE board SET board_width = 9e999 WHERE board_id = %1",
                       "table \"board\", row %1, column \"board_width\": inf, not a number from 0.000001 to "
                       "999999999.999999."},
        SpoiledAtStart{"MaterialMissing", "UPDATE board SET material_id = 999 WHERE board_id = %1",
                       "table \"board\", row %1, column \"material_id\": 999, not none or the id of a row of the "
                       "table \"material\"."},
        SpoiledAtStart{"GrainDirectionUnknown",
                       "UPDATE board SET board_board_grain_direction = 999 WHERE board_id = %1",
                       "table \"board\", row %1, column \"board_board_grain_direction\": 999, not a whole number "
                       "from 0 to 3."},
        SpoiledAtStart{"BoardItsOwnParent", "UPDATE board SET board_parent_id = board_id WHERE board_id = %1",
                       "table \"board\", row %1, column \"board_parent_id\": %1, not the id of another row."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, NewerDatabaseIsKeptWithOneNoticeAndStartUpGoesOn)
{
    placeDatabase(6000);
    // The notice takes no answer, so "0" is left for the exit question. Finding that question as
    // the second of two boxes proves that the main window was reached.
    EXPECT_EQ(run({QStringLiteral("0")}, QStringLiteral("works")), 0) << output.toStdString();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.at(0).startsWith(QStringLiteral("information\tPlankvane 3D\tThe database was written by a newer")));
    EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("ask\tPlankvane 3D\tDo you want to exit?")));
}

TEST_F(StartUp, FailingEngineShowsItsMessageAndEndsWithOne)
{
    // Code 1 keeps a failing engine apart from the database failures, which end with 2 or 3. The
    // exit question is missing from the boxes because the main window did not open.
    EXPECT_EQ(run({}, QStringLiteral("fails")), 1) << output.toStdString();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front(), QStringLiteral("warn\tPlankvane 3D\tNo available renderers\t"));
    EXPECT_TRUE(appLog().contains(QStringLiteral("Unable to initialize Ogre Engine")));
}

TEST(Launcher, RestartRequestStartsExactlyOneProcessWithTheSameArguments)
{
    QTemporaryDir dir;
    // The probe adds one line per process, its arguments joined by '|', so the number of lines is
    // the number of processes started.
    const QString log = dir.filePath(QStringLiteral("runs.txt"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PV_PROBE_LOG"), log);
    QProcess launcher;
    launcher.setProcessEnvironment(environment);
    launcher.setProcessChannelMode(QProcess::MergedChannels);
    // The space and the letters outside ASCII would come back split or garbled if the restart put
    // the arguments through a shell or a narrow encoding.
    const QStringList arguments{QStringLiteral("--cwa"), QStringLiteral("/tmp/\u0448\u043a\u0430\u0444 1.pcab"),
                                QStringLiteral("plain")};
    launcher.start(QStringLiteral(PV_LAUNCHER_PROBE), arguments);
    ASSERT_TRUE(launcher.waitForFinished(kTimeoutMs));
    // 1024 % 256 is 0, so the exit status alone looks like a normal end. The logged result code
    // checked next is what shows that 1024 was returned.
    EXPECT_EQ(launcher.exitCode(), 1024 % 256) << "the process status keeps the low byte of 1024";
    EXPECT_TRUE(QString::fromUtf8(launcher.readAll())
                    .contains(QStringLiteral(">>>>>>>>> Shutting down Plankvane 3D with result code <<<<<<<<< 1024")));
    QStringList runs;
    // The restarted process is not a child of this test and cannot be waited for, so the log is
    // polled: up to 100 rounds of 100 ms, about ten seconds, ending early once two lines are
    // there.
    for (int wait = 0; wait < 100 && runs.size() < 2; ++wait) {
        QThread::msleep(100);
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            runs = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The loop stops at the second line, so this pause gives an unwanted third process time to
    // write its own before the log is read again and must still hold exactly two.
    QThread::msleep(500);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    runs = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs.at(0), arguments.join(QLatin1Char('|')));
    EXPECT_EQ(runs.at(1), arguments.join(QLatin1Char('|')));
}
}
