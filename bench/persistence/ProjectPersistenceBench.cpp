// Saving and loading a project of 1,000 boards (4 edges, 2 surfaces, 4 outline points and
// 3 holes each) in a database that already holds 20 such projects, beside the same rows read
// and inserted straight on SQLite in the same run; the summary gives each case as a ratio to
// that baseline and the statements each load and save ran; the load is also timed in turns with
// the raw read, pair by pair.
#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CModel.h"
#include "Median.h"
#include "Model/CProject.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"
#include "RawProjectRows.h"

#include <QApplication>
#include <QFile>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <map>
#include <memory>

namespace {

constexpr int kBoards = 1000;
constexpr int kStoredProjects = 20;

std::unique_ptr<CProject> makeProject(int number)
{
    auto project = std::make_unique<CProject>();
    project->setName("Project " + std::to_string(number));
    auto* assembly = new CAssembly();
    assembly->setName("Carcass");
    project->insertAssembly(assembly, -1);
    for (int i = 0; i < kBoards; ++i) {
        auto* board = new CBoard();
        board->setName("Board " + std::to_string(i));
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
    return project;
}

sqlite3* handleOf(CDatabase& database)
{
    return *static_cast<sqlite3* const*>(database.getDatabase().driver()->handle().data());
}

// Counts the statements SQLite runs on the connection while it is installed (a connection
// closed in between takes the counter with it).
class StatementCounter
{
public:
    explicit StatementCounter(CDatabase& database) : m_database(database)
    {
        m_database.connect();
        m_connection = handleOf(m_database);
        sqlite3_trace_v2(m_connection, SQLITE_TRACE_STMT, &StatementCounter::count, this);
    }
    ~StatementCounter()
    {
        if (m_database.isConnected() && handleOf(m_database) == m_connection)
            sqlite3_trace_v2(m_connection, 0, nullptr, nullptr);
    }
    long statements() const { return m_statements; }

private:
    static int count(unsigned, void* context, void*, void*)
    {
        ++static_cast<StatementCounter*>(context)->m_statements;
        return 0;
    }
    CDatabase& m_database;
    sqlite3* m_connection = nullptr;
    long m_statements = 0;
};

class Fixture
{
public:
    Fixture()
    {
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        const QString path = m_dir.filePath("bench.db3");
        PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), path);
        m_database.reset(CDatabase::local(path));
        m_context = std::make_unique<DalContext>(*m_database);
        CDatabaseServiceManager::init(m_context.get());
        m_store = std::make_unique<DatabaseModelStore>(SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share)));
        ModelStore::install(m_store.get());
        for (int i = 0; i < kStoredProjects; ++i) {
            auto project = makeProject(i);
            save(*project);
            m_lastProjectId = project->getId();
        }
        QFile::copy(path, rawPath());
    }

    // A copy of the seeded database, so that the baseline's rows never mix with the stored ones.
    QString rawPath() const { return m_dir.filePath("raw.db3"); }

    bool save(CProject& project)
    {
        m_database->connect();
        CCustomerInfo customer;
        const bool saved = ModelPersistence(*m_context, nullptr).saveModel(*m_database, customer, project);
        m_database->disconnect();
        return saved;
    }

    CDatabase& database() { return *m_database; }

    int storedProjectId() const { return m_lastProjectId; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    std::unique_ptr<DatabaseModelStore> m_store;
    int m_lastProjectId = 0;
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

std::map<std::string, long>& statementCounts()
{
    static std::map<std::string, long> counts;
    return counts;
}

void BM_RawRead(benchmark::State& state)
{
    Fixture& stored = fixture();
    RawProjectRows rows(stored.rawPath().toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(rows.read(stored.storedProjectId()));
    state.counters["rows"] = rows.rowCount();
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);

// Runs after the read, and reads the rows once for all repetitions: the inserted copies keep
// their parents' keys and would be read too.
void BM_RawInsert(benchmark::State& state)
{
    Fixture& stored = fixture();
    static RawProjectRows rows(stored.rawPath().toStdString());
    if (rows.rowCount() == 0)
        rows.read(stored.storedProjectId());
    for (auto _ : state) {
        if (!rows.insertAgain())
            state.SkipWithError("raw insert failed");
    }
    state.counters["rows"] = rows.rowCount();
}
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_SaveNewProject(benchmark::State& state)
{
    Fixture& stored = fixture();
    int number = kStoredProjects;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = makeProject(number++);
        state.ResumeTiming();
        if (!stored.save(*project))
            state.SkipWithError("save failed");
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveNewProject)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_SaveLoadedProjectAgain(benchmark::State& state)
{
    Fixture& stored = fixture();
    CModel model;
    model.load(0, stored.storedProjectId());
    {
        StatementCounter counter(stored.database());
        model.save();
        statementCounts()["save after load"] = counter.statements();
    }
    for (auto _ : state) {
        if (!stored.save(*model.getCurrentProject()))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveLoadedProjectAgain)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_LoadProject(benchmark::State& state)
{
    Fixture& stored = fixture();
    {
        CModel model;
        StatementCounter counter(stored.database());
        model.load(0, stored.storedProjectId());
        statementCounts()["load"] = counter.statements();
    }
    for (auto _ : state) {
        CModel model;
        model.load(0, stored.storedProjectId());
        benchmark::DoNotOptimize(model.getCurrentProject());
        state.PauseTiming();
        const bool complete = model.getCurrentAssembly()->boards().size() == kBoards;
        state.ResumeTiming();
        if (!complete)
            state.SkipWithError("load incomplete");
    }
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);

// The load and the raw read of the same project in turns, each pair a few milliseconds apart:
// the machine runs a whole process now at one speed, now at about half of it (both the load and
// the read, the old build too), so ratios of cases timed seconds apart mix the two. The median
// of the pairs' ratios is the figure; each pair is taken within one speed.
void BM_LoadOverRawReadInTurns(benchmark::State& state)
{
    Fixture& stored = fixture();
    RawProjectRows rows(stored.rawPath().toStdString());
    std::vector<double> ratios;
    std::vector<double> raw;
    std::vector<double> load;
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(rows.read(stored.storedProjectId()));
        const auto read = Clock::now();
        {
            CModel model;
            model.load(0, stored.storedProjectId());
            benchmark::DoNotOptimize(model.getCurrentProject());
        }
        const auto loaded = Clock::now();
        raw.push_back(ms(read - start));
        load.push_back(ms(loaded - read));
        ratios.push_back(load.back() / raw.back());
    }
    state.counters["raw read ms"] = median(raw);
    state.counters["load ms"] = median(load);
    state.counters["load/raw"] = median(ratios);
}
BENCHMARK(BM_LoadOverRawReadInTurns)->Unit(benchmark::kMillisecond)->Iterations(35);

// Keeps each case's median real time over its repetitions for the summary: the machine is
// shared, and the median holds still where a mean follows the slowest run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void printSummary() const
    {
        const auto ratio = [this](const char* name, const char* baseline) {
            const auto found = m_times.find(name);
            const auto base = m_times.find(baseline);
            if (found != m_times.end() && base != m_times.end() && base->second > 0)
                std::printf("%-26s %6.2fx %s\n", name, found->second / base->second, baseline);
        };
        ratio("BM_SaveNewProject", "BM_RawInsert");
        ratio("BM_SaveLoadedProjectAgain", "BM_RawInsert");
        ratio("BM_LoadProject", "BM_RawRead");
        for (const auto& entry : statementCounts())
            std::printf("statements per %s: %ld\n", entry.first.c_str(), entry.second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
