// The restore dialog's list and the start on a database of about 45 MB with fifteen backups of it:
// the list as the restore dialog makes it (every backup checked as a restore checks it), with the
// checks the start installs, with them but the row check, and with the schema check alone; each
// listed first (no backup judged before), again (every backup judged before and unchanged), and
// one backup after another as a single check runs them. Then whole starts of the program (the
// start-up harness: every stage up to the main window, then quit) on it, and the start's row check
// of that database alone.
//
//     backuplisting_bench [BOARDS]     prints the figures; BOARDS (3200, about 45 MB) sets the database's size
//
// The checks a start installs are installed by installStartChecks, in one place, so that a check
// added to the start is added here too.
#include "BackupCheck.h"
#include "BackupVerdicts.h"
#include "CDatabaseBackuper.h"
#include "CDatabaseServiceManager.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Persistence/StoredContentCheck.h"
#include "Persistence/StoredRowCheck.h"
#include "PreparedDatabase.h"
#include "SchemaCheck.h"
#include "StoredBoardsDatabase.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBackups = 15;
constexpr int kRuns = 3;

QString share() { return QCoreApplication::applicationDirPath() + "/../share/plankvane"; }

enum class Checks
{
    Start,         // what the start installs: the schema, the texts, the pictures and the rows
    WithoutRows,   // the same but the row check
    SchemaAlone,
};

// The start's content check without its rows.
class TextsAndPictures : public IStoredContentCheck
{
public:
    QString problemIn(const QSqlDatabase& database) const override { return m_check.valueProblemIn(database); }

private:
    StoredContentCheck m_check;
};

// As the start's database stage installs them (StartupStages::initDatabase); installing forgets
// the verdicts of the backups listed before.
void installStartChecks(Checks checks)
{
    static const SchemaCheck schema = SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()));
    static const StoredContentCheck content;
    static const TextsAndPictures withoutRows;
    SchemaCheck::install(&schema);
    BackupCheck::setContentCheck(checks == Checks::Start ? &content
                                     : checks == Checks::WithoutRows ? static_cast<const IStoredContentCheck*>(&withoutRows)
                                                                     : nullptr);
}

const char* nameOf(Checks checks)
{
    switch (checks) {
    case Checks::Start: return "the checks the start installs";
    case Checks::WithoutRows: return "the same without the row check";
    case Checks::SchemaAlone: return "the schema check alone";
    }
    return "";
}

// A preview as a board's, of noise so that it keeps its size in the file.
QPixmap preview(int seed)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    QRandomGenerator random(quint32(seed + 1));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    return QPixmap::fromImage(picture);
}

// The program's own rows: a project of one carcass of that many boards, each with its preview.
bool makeDatabase(const QString& path, int boards)
{
    StoredBoardsDatabase stored;
    CDatabaseServiceManager::init(stored.context());
    CProject project;
    project.setName("Workshop");
    StoredBoardsDatabase::addCarcass(project, boards);
    const bool saved = stored.save(project);
    CDatabaseServiceManager::init(nullptr);
    if (!saved)
        return false;
    stored.database()->disconnect();
    bool previews = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_previews");
        db.setDatabaseName(stored.filePath("bench.db3"));
        previews = db.open() && db.transaction();
        QSqlQuery ids(db);
        ids.exec("SELECT board_id FROM board");
        QSqlQuery update(db);
        update.prepare("UPDATE board SET board_preview_image = ? WHERE board_id = ?");
        while (previews && ids.next()) {
            update.addBindValue(persistence::encodePixmap(preview(ids.value(0).toInt())));
            update.addBindValue(ids.value(0));
            previews = update.exec();
        }
        previews = previews && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase("bench_previews");
    QFile::remove(path);
    return previews && QFile::copy(stored.filePath("bench.db3"), path);
}

QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_DATA_HOME", home + "/data");
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("PV_TRANSCRIPT", home + "/boxes.txt");
    environment.insert("PV_ANSWERS", "0");
    environment.insert("PV_ENGINE", "works");
    environment.insert("PV_INSTANCE_KEY", QUuid::createUuid().toString());
    return environment;
}

// Milliseconds of one whole start, up to the main window and its quit; negative when it failed.
qint64 startOnce(const QString& home)
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(home));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(PV_STARTUP_HARNESS, QStringList());
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The restore dialog's list: every backup with its display text and why it cannot be restored.
qint64 listOnce(const QString& database, const QString& backups, int& damaged)
{
    QStringList names;
    QStringList texts;
    QStringList problems;
    QElapsedTimer timer;
    timer.start();
    CDatabaseBackuper(database, backups).getBackups(names, texts, problems);
    const qint64 elapsed = timer.elapsed();
    damaged = int(std::count_if(problems.cbegin(), problems.cend(), [](const QString& p) { return !p.isEmpty(); }));
    if (damaged)
        std::printf("  a backup is refused: %s\n", qPrintable(problems.filter(QRegExp(".+")).first().left(160)));
    return elapsed;
}

// Every backup checked in turn by the one check, as a list did before it checked them side by side.
qint64 checkOneByOne(const QString& backups)
{
    QElapsedTimer timer;
    timer.start();
    for (const QFileInfo& file : QDir(backups).entryInfoList(QDir::Files))
        BackupCheck::problemOf(file.absoluteFilePath());
    return timer.elapsed();
}

// Milliseconds of the row check the start runs on its database, on a connection of its own.
qint64 startRowCheck(const QString& database)
{
    qint64 elapsed = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_rows");
        db.setDatabaseName(database);
        db.open();
        QElapsedTimer timer;
        timer.start();
        const QString problem = StoredRowCheck::problemIn(db);
        elapsed = timer.elapsed();
        if (!problem.isEmpty())
            std::printf("  the database is refused: %s\n", qPrintable(problem.left(160)));
        db.close();
    }
    QSqlDatabase::removeDatabase("bench_rows");
    return elapsed;
}

void listWith(Checks checks, const QString& database, const QString& backups)
{
    std::vector<qint64> first;
    std::vector<qint64> again;
    std::vector<qint64> oneByOne;
    int damaged = 0;
    for (int run = 0; run < kRuns; ++run) {
        installStartChecks(checks);
        first.push_back(listOnce(database, backups, damaged));
        again.push_back(listOnce(database, backups, damaged));
        oneByOne.push_back(checkOneByOne(backups));
    }
    std::printf("%-36s %10lld %10lld %12lld   (%d of %d refused)\n", nameOf(checks), median(first), median(again),
                median(oneByOne), damaged, kBackups);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const int boards = argc > 1 ? std::atoi(argv[1]) : 3200;

    QTemporaryDir home;
    if (startOnce(home.path()) < 0) {
        std::printf("the first start failed\n");
        return 1;
    }
    const QString data = home.filePath("data/Plankvane Inc./Plankvane 3D v5");
    const QString database = data + "/woodworking.local.db3";
    const QString backups = data + "/DBBackups";
    if (!makeDatabase(database, boards)) {
        std::printf("the database could not be made\n");
        return 1;
    }
    for (const QString& old : QDir(backups).entryList(QDir::Files))
        QFile::remove(QDir(backups).filePath(old));
    const QDateTime first = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < kBackups; ++i) {
        const QString name = CDatabaseBackuper::backupFileName(CDatabaseBackuper::Regular, first.addSecs(60 * i));
        QFile::copy(database, QDir(backups).filePath(name));
        QFile copy(QDir(backups).filePath(name));
        copy.open(QIODevice::ReadWrite);
        copy.setFileTime(first.addSecs(60 * i), QFileDevice::FileModificationTime);
    }
    std::printf("database: %d boards, %.1f MB; %d backups of it; %d threads\n\n", boards, QFile(database).size() / 1e6,
                kBackups, QThread::idealThreadCount());
    // Backups are made sessions before they are listed: their files have settled.
    QThread::msleep(BackupVerdicts::kSettlingMs + 500);

    std::printf("the restore list, median ms of %d\n", kRuns);
    std::printf("%-36s %10s %10s %12s\n", "", "first", "again", "one by one");
    for (const Checks checks : {Checks::Start, Checks::WithoutRows, Checks::SchemaAlone})
        listWith(checks, database, backups);
    std::vector<qint64> starts;
    std::vector<qint64> rowChecks;
    for (int run = 0; run < kRuns; ++run) {
        starts.push_back(startOnce(home.path()));
        rowChecks.push_back(startRowCheck(database));
    }
    std::printf("\n%-52s %8lld\n", "whole start on it, to the main window and quit", median(starts));
    std::printf("%-52s %8lld\n", "of which the start's row check of the database", median(rowChecks));
    return 0;
}
