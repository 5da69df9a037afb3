// Saving and loading a project of 1,000 boards (4 edges, 2 surfaces, 4 outline points and
// 3 holes each) in a database that already holds 20 such projects.
#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
        for (int i = 0; i < kStoredProjects; ++i) {
            auto project = makeProject(i);
            save(*project);
            m_lastProjectId = project->getId();
        }
    }

    bool save(CProject& project)
    {
        m_database->connect();
        CCustomerInfo customer;
        const bool saved = ModelPersistence(*m_context, nullptr).saveModel(*m_database, customer, project);
        m_database->disconnect();
        return saved;
    }

    int storedProjectId() const { return m_lastProjectId; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    int m_lastProjectId = 0;
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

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
BENCHMARK(BM_SaveNewProject)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveLoadedProjectAgain(benchmark::State& state)
{
    Fixture& stored = fixture();
    CModel model;
    model.load(0, stored.storedProjectId());
    for (auto _ : state) {
        if (!stored.save(*model.getCurrentProject()))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveLoadedProjectAgain)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadProject(benchmark::State& state)
{
    Fixture& stored = fixture();
    for (auto _ : state) {
        CModel model;
        model.load(0, stored.storedProjectId());
        benchmark::DoNotOptimize(model.getCurrentProject());
        state.PauseTiming();
        if (model.getCurrentAssembly()->boards().size() != kBoards)
            state.SkipWithError("load incomplete");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
