// Creating and restoring a material backup of 500 texture files (200 MB) and 500 materials,
// each beside a plain recursive copy of the same texture folder in the same run (goal: within
// 1.5 times the copy).
#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "IDatabaseLocations.h"
#include "ImportExport/ProjectExportImport.h"
#include "Materials/MaterialBackups.h"
#include "PreparedDatabase.h"
#include "Shell/Config.h"
#include "commands/IUserPrompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{
// Also the number of materials, one for each file. 500 * 409,600 bytes make 204.8 million bytes.
constexpr int kFiles = 500;
// Must stay a multiple of 4, because writeTextures() fills the buffer in 32-bit words.
constexpr int kFileBytes = 400 * 1024;

// Answers each question with its default button, so that no run waits for a user; warnings still
// reach stderr.
class SilentPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int defaultButton, int) override { return defaultButton; }
    void warn(const QString&, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void inform(const QString&, const QString&) override {}
};

// A catalogue and texture folder in a temporary directory. It registers itself as the source of
// the database locations and lends its prompt to the exports, so it has to outlive their use.
class Setup : private IDatabaseLocations
{
public:
    Setup()
    {
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        m_path = m_dir.filePath("application.db3");
        PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), m_path);
        // m_path is set and the file installed before this, as databasePath() hands out m_path and
        // the local database is used right after.
        CDatabase::setLocations(this);
        m_context = std::make_unique<DalContext>(*CDatabase::local());
        CDatabaseServiceManager::init(m_context.get());
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        // Points the program at the temporary folders, even where a Config already existed, so the
        // user's own textures are neither read nor replaced.
        Config::m_Instance->m_dataFolder = m_dir.filePath("data");
        Config::m_Instance->m_userTexturesFolder = m_dir.filePath("data/Textures");
        Config::m_Instance->m_stockTexturesFolder = m_dir.filePath("stock");
        // Opening a QFile for writing does not create its folder, so this has to come before
        // writeTextures().
        QDir().mkpath(Config::m_Instance->m_userTexturesFolder);
        QDir().mkpath(Config::m_Instance->m_stockTexturesFolder);
        writeTextures();
        addMaterials();
    }

    MaterialBackups backups()
    {
        MaterialCatalogueExchange files;
        // Captures this for the prompt: a MaterialBackups from here must not outlive the Setup.
        files.exportTo = [this](const QString& path) { return ProjectExportImport::exportMaterials(path, m_prompt); };
        files.isReadable = ProjectExportImport::materialsFileIsReadable;
        files.importFrom = [](const QString& path) { return ProjectExportImport::importMaterials(path); };
        return MaterialBackups(dialogBackupFormat(), files);
    }

    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QString databasePath() const override { return m_path; }
    QString dataDirectory() const override { return m_dir.filePath("data"); }
    QString backupDirectory() const override { return m_dir.filePath("DBBackups"); }

    void writeTextures()
    {
        QByteArray bytes(kFileBytes, Qt::Uninitialized);
        for (int i = 0; i < kFiles; ++i) {
            // Random bytes make the files differ from each other and leave nothing to compress.
            // The count is in words: 409,600 / 4 = 102,400.
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), kFileBytes / 4);
            QFile out(QDir(Config::m_Instance->m_userTexturesFolder).filePath(QString("t%1.png").arg(i)));
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
        }
    }

    void addMaterials()
    {
        CDatabase* database = CDatabase::local();
        database->connect();
        QSqlQuery query = database->createQuery();
        // One transaction for all 1000 inserts; otherwise SQLite would commit each one separately.
        database->beginTransaction();
        for (int i = 0; i < kFiles; ++i) {
            // The one arg(i) fills both places: i = 7 gives the path 't7.png' and the hash '7'.
            query.exec(QString("INSERT INTO images (path, hash, is_color, is_stock) VALUES ('t%1.png', '%1', 0, 0)").arg(i));
            // last_insert_rowid() is the image just inserted on this connection; another insert in
            // between would tie the material to the wrong row.
            query.exec(QString("INSERT INTO material (material_name, image_id) VALUES ('M%1', last_insert_rowid())").arg(i));
        }
        database->commitTransaction();
        database->disconnect();
    }

    // Declared first and so destroyed last: the context is gone before the directory is deleted.
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<DalContext> m_context;
    SilentPrompt m_prompt;
};

// Built on the first call and shared by the three benchmarks. Each calls it ahead of its timed
// loop, which keeps the file writing out of the figures.
Setup& setup()
{
    static Setup made;
    return made;
}

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            copyTree(entry.filePath(), QDir(to).filePath(entry.fileName()));
        else
            QFile::copy(entry.filePath(), QDir(to).filePath(entry.fileName()));
    }
}

void BM_PlainRecursiveCopy(benchmark::State& state)
{
    const QString target = setup().file("plain");
    for (auto _ : state) {
        copyTree(Config::m_Instance->m_userTexturesFolder, target);
        state.PauseTiming();
        // QFile::copy does not overwrite, so a tree left in place would make the next round fail
        // quickly instead of copying.
        QDir(target).removeRecursively();
        state.ResumeTiming();
    }
}

void BM_CreateBackup(benchmark::State& state)
{
    MaterialBackups backups = setup().backups();
    QDateTime time(QDate(2021, 2, 1), QTime(10, 0));
    for (auto _ : state) {
        const std::optional<MaterialBackupRecord> record = backups.create(time);
        // Deleting the backup is not part of the measure, and keeps the folder from growing by a
        // full texture set each round.
        state.PauseTiming();
        if (!record)
            state.SkipWithError("no backup");
        else
            backups.remove(record->folder);
        // Gives each round a time of its own: 10:00:00, 10:00:01 and so on.
        time = time.addSecs(1);
        state.ResumeTiming();
    }
}

// One backup, made before the timing starts, serves all rounds; from the second on, it is restored
// over what the round before restored.
void BM_RestoreBackup(benchmark::State& state)
{
    MaterialBackups backups = setup().backups();
    const std::optional<MaterialBackupRecord> record = backups.create(QDateTime(QDate(2021, 3, 1), QTime(10, 0)));
    for (auto _ : state) {
        // The record is tested first, so a failed create ends in an error and not in reading an
        // empty optional.
        if (!record || !backups.restore(record->folder))
            state.SkipWithError("no restore");
    }
}
}

// A fixed count spares the library its search for one, which would repeat the slow work around the
// loops.
BENCHMARK(BM_PlainRecursiveCopy)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CreateBackup)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RestoreBackup)->Unit(benchmark::kMillisecond)->Iterations(5);
