// Export and import of a project of 1,000 boards (4 edges, 2 surfaces, 4 outline points and
// 3 holes each, all of one picture material) in a database that holds 20 such projects, beside
// a plain copy of the database file (the first step of every export) as the baseline. The
// summary gives the exchange file's size for that database and for a database of the project
// alone: the file grows with the project, not with the database. Last, the check each backup of
// that database passes in the restore dialog's list and at start: its schema alone, then with its
// texts, pictures and row rules, and the row rules alone.
#include "BackupCheck.h"
#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "IDatabaseLocations.h"
#include "IDatabaseMigrationAssetPolicy.h"
#include "ImportExport/ProjectExportImport.h"
#include "Materials/MaterialUtils.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Model/CTextureImage.h"
#include "Model/ITextureImagePolicy.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/ModelPersistence.h"
#include "Persistence/StoredContentCheck.h"
#include "Persistence/StoredRowCheck.h"
#include "PreparedDatabase.h"
#include "SchemaCheck.h"
#include "commands/IUserPrompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kBoards = 1000;
constexpr int kStoredProjects = 20;

// Messages go to stderr so that they stay out of the results on stdout; a question gets its
// default button without waiting.
class SilentPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int defaultButton, int) override { return defaultButton; }
    void warn(const QString&, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void inform(const QString&, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

class Policy : public IDatabaseMigrationAssetPolicy
{
public:
    QString migrationArchivePath(const QString& name) const override { return name; }
    QString userTextureDirectory() const override { return textures; }
    QString stockTextureDirectory() const override { return textures; }
    QString path(const QString& folder, const QString& fileName) const override { return folder + "/" + fileName; }
    QString colorHashForImageBlob(const QByteArray&) const override { return {}; }
    QString imageHashForFile(const QString&) const override { return {}; }
    bool writeImageBlobAsPng(const QByteArray&, const QString&) const override { return false; }
    bool imageBlobIsEmpty(const QByteArray& blob) const override { return blob.isEmpty(); }
    QString textures;
};

// folder has to equal Policy::textures, or the picture saved there is looked for elsewhere:
// realPath keeps only the file name, so sub/Oak.png becomes Oak.png in folder.
class TexturePolicy : public ITextureImagePolicy
{
public:
    QString hash(const QColor& color) override { return materialUtils::textureQuickHash(color); }
    QString hash(const QImage& image) override { return materialUtils::textureQuickHash(QPixmap::fromImage(image)); }
    QString realPath(const QString& path, bool) override { return folder + "/" + QFileInfo(path).fileName(); }
    QString folder;
};

// One application database with its context and store, made before the runs.
class Setup : private IDatabaseLocations
{
public:
    // Order matters: the paths are set before they are registered, CDatabase::local() is called
    // once the locations and policies are in place, the services need the context built on that
    // database, and addMaterial comes last because it writes to both the texture folder and the
    // database. The registered pointers lead into this object, so it has to outlive the runs.
    Setup()
    {
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        m_path = m_dir.filePath("application.db3");
        PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), m_path);
        m_policy.textures = m_dir.filePath("Textures");
        QDir().mkpath(m_policy.textures);
        CDatabase::setLocations(this);
        CDatabase::setMigrationAssetPolicy(&m_policy);
        m_texturePolicy.folder = m_policy.textures;
        CTextureImage::setPolicy(&m_texturePolicy);
        m_database = CDatabase::local();
        m_context = std::make_unique<DalContext>(*m_database);
        CDatabaseServiceManager::init(m_context.get());
        ModelStore::install(&m_store);
        m_material = addMaterial();
    }

    // Numbering goes on from m_stored, so a call with 1 stores Project 0 and a later call with 19
    // stores Project 1 to Project 19. lastProject ends as the id of the newest. storeProject
    // leaves the connection open, and it is closed here once for the whole batch.
    void storeProjects(int count)
    {
        for (int i = 0; i < count; ++i)
            lastProject = storeProject(m_stored++);
        m_database->disconnect();
    }

    QString file(const QString& name) const { return m_dir.filePath(name); }
    CDatabase& database() { return *m_database; }
    int lastProject = 0;

private:
    QString databasePath() const override { return m_path; }
    QString dataDirectory() const override { return m_dir.path(); }
    QString backupDirectory() const override { return m_dir.filePath("DBBackups"); }

    int addMaterial()
    {
        QImage picture(256, 256, QImage::Format_ARGB32);
        picture.fill(qRgb(180, 120, 60));
        // The file name has to be the path written to the images row below, since the row holds no
        // folder.
        picture.save(QDir(m_policy.textures).filePath("Oak.png"), "PNG");
        m_database->connect();
        QSqlQuery query = m_database->createQuery();
        query.prepare("INSERT INTO images (path, hash, is_color, is_stock) VALUES ('Oak.png', ?, 0, 0)");
        query.addBindValue(materialUtils::textureQuickHash(QPixmap::fromImage(picture)));
        query.exec();
        // A material as the material editor leaves it: its texture scales within the editor's range.
        query.exec("INSERT INTO material (material_name, material_texture_scale_x, material_texture_scale_y, image_id) "
                   "VALUES ('Oak', 1, 1, last_insert_rowid())");
        // The id of the material row, as that was the last insert; last_insert_rowid() inside its
        // statement still meant the images row.
        return query.lastInsertId().toInt();
    }

    int storeProject(int number)
    {
        CProject project;
        project.setName("Project " + std::to_string(number));
        auto* assembly = new CAssembly();
        assembly->setName("Carcass");
        project.insertAssembly(assembly, -1);
        for (int i = 0; i < kBoards; ++i) {
            auto* board = new CBoard();
            board->setName("Board " + std::to_string(i));
            board->setTextureId(m_material);
            int surfaceId = -1;
            CSurface* surface = board->getSurfaceByNumber(0, surfaceId);
            for (int h = 0; h < 3; ++h) {
                auto* hole = new CHole();
                hole->setDiameter(5.0);
                hole->setCoordinates({32.0 * h, 37.0, 0.0});
                surface->insertHole(hole, -1);
            }
            assembly->insertBoard(board, -1);
        }
        CCustomerInfo none;
        ModelPersistence persistence(*m_context, nullptr);
        m_database->connect();
        persistence.saveModel(*m_database, none, project);
        return project.getId();
    }

    QTemporaryDir m_dir;
    QString m_path;
    Policy m_policy;
    TexturePolicy m_texturePolicy;
    CDatabase* m_database = nullptr;
    std::unique_ptr<DalContext> m_context;
    // A default member initializer, so the schema is read before the constructor's body installs
    // the copy at m_path; it comes from the prepared database itself.
    DatabaseModelStore m_store{SchemaCheck::ofPreparedDatabase(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"))};
    int m_material = 0;
    int m_stored = 0;
};

// The benchmarks are plain functions registered before main runs, so they reach the setup through
// this pointer; main sets it before the runs and clears it afterwards.
Setup* full = nullptr;
SilentPrompt prompt;

void BM_CopyDatabaseFile(benchmark::State& state)
{
    for (auto _ : state) {
        // QFile::copy refuses to overwrite, so without the removal every pass after the first
        // would fail at once and time no copying.
        QFile::remove(full->file("copy.db3"));
        benchmark::DoNotOptimize(QFile::copy(full->database().path(), full->file("copy.db3")));
    }
}
// Three passes in each of three repetitions make nine copies; only aggregates such as the mean and
// median are reported.
BENCHMARK(BM_CopyDatabaseFile)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

// Leaves project.db3 behind: BM_ImportProject reads it and main takes its size for the summary, so
// this one has to stay registered before the import and be part of a filtered run.
void BM_ExportProject(benchmark::State& state)
{
    for (auto _ : state) {
        if (!ProjectExportImport::exportProject(full->file("project.db3"), full->lastProject, &full->database(), prompt))
            state.SkipWithError("export failed");
    }
    state.counters["file_bytes"] = QFileInfo(full->file("project.db3")).size();
}
BENCHMARK(BM_ExportProject)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ImportProject(benchmark::State& state)
{
    for (auto _ : state) {
        std::string name;
        if (!ProjectExportImport::importProject(full->file("project.db3"), 0, name, &full->database()))
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_ImportProject)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

// Arg 0: the schema alone; 1: with the texts, pictures and row rules.
void BM_BackupCheck(benchmark::State& state)
{
    // Static, so the two checks are built once for both arguments and all repetitions, outside the
    // timed loop.
    static const SchemaCheck schema = SchemaCheck::ofPreparedDatabase(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"));
    static const StoredContentCheck content;
    SchemaCheck::install(&schema);
    // Argument 0 installs no content check, which leaves the schema check alone; argument 1 adds
    // it.
    BackupCheck::setContentCheck(state.range(0) ? &content : nullptr);
    for (auto _ : state) {
        const QString problem = BackupCheck::problemOf(full->database().path());
        if (!problem.isEmpty())
            state.SkipWithError(qPrintable(problem));
    }
    // Both registrations are undone so that the benchmarks after this one do not run with them.
    BackupCheck::setContentCheck(nullptr);
    SchemaCheck::install(nullptr);
    state.counters["database_bytes"] = QFileInfo(full->database().path()).size();
}
BENCHMARK(BM_BackupCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_RowRules(benchmark::State& state)
{
    {
        // The inner block ends the life of this handle before removeDatabase; Qt warns that a
        // connection is still in use when a QSqlDatabase object for it remains.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "row_rules");
        db.setDatabaseName(full->database().path());
        // Options count only when set before open(); read-only keeps the check from changing the
        // database the other benchmarks use.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        db.open();
        for (auto _ : state) {
            const QString problem = StoredRowCheck::problemIn(db);
            if (!problem.isEmpty())
                state.SkipWithError(qPrintable(problem));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("row_rules");
}
BENCHMARK(BM_RowRules)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Comes before Setup, which needs the executable's folder and makes pixmaps.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Debug text is dropped and the rest goes to stderr, apart from the results.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    Setup database;
    database.storeProjects(1);
    // Has to run while the database holds one project; the next storeProjects call adds the other
    // 19.
    ProjectExportImport::exportProject(database.file("alone.db3"), database.lastProject, &database.database(), prompt);
    const qint64 alone = QFileInfo(database.file("alone.db3")).size();
    database.storeProjects(kStoredProjects - 1);
    full = &database;
    benchmark::RunSpecifiedBenchmarks();
    // The file is the one the last export pass left, of Project 19, which is built with the same
    // boards and holes as the project in alone.db3.
    const qint64 withOthers = QFileInfo(database.file("project.db3")).size();
    // The closer the ratio is to 1, the less the other projects add to the file: 2,100,000 bytes
    // against 2,000,000 prints 1.050. If alone.db3 is missing, its size is 0 and 0.000 is printed
    // in place of a division by zero.
    std::printf("exchange file of the project: %lld bytes from a database of %d projects (%lld bytes), "
                "%lld bytes from a database of the project alone: ratio %.3f\n",
                static_cast<long long>(withOthers), kStoredProjects,
                static_cast<long long>(QFileInfo(database.database().path()).size()), static_cast<long long>(alone),
                alone ? double(withOthers) / double(alone) : 0.0);
    full = nullptr;
    return 0;
}
