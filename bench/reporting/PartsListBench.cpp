// The parts list of a stored project of 2,000 boards (joinery, an edging and 5 face holes each,
// 10,000 holes in all): building the statement and running it, with every column and with the
// default grouping. Goal: under a second.
#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"
#include "Reporting/CReportTableProvider.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kBoards = 2000;
constexpr int kHolesPerBoard = 5;

CBoard* makeBoard(int number)
{
    auto* board = new CBoard();
    board->setName("Board " + std::to_string(number % 50));
    board->setDimensions({700.0, 500.0 + number % 7, 18.0});
    board->setBoardThicknessDirection(eDepth);
    auto* joinery = new CJoinery();
    joinery->setJoineryType(4);
    joinery->setDimension({5.0});
    board->getEdgeByIndex(0)->setJoinery(joinery);
    auto* edging = new CEdging();
    edging->setShortensBy(1.0);
    board->getEdgeByIndex(1)->setEdging(edging);
    int surfaceId = -1;
    for (int h = 0; h < kHolesPerBoard; ++h) {
        auto* hole = new CHole();
        hole->setHoleName("Pin " + std::to_string(h));
        hole->setHoleType(1);
        hole->setDiameter(5.0);
        hole->setCoordinates({32.0 * h, 37.0, 0.0});
        board->getSurfaceByNumber(h % 2, surfaceId)->insertHole(hole, -1);
    }
    return board;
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
        m_project.setName("Workshop");
        auto* assembly = new CAssembly();
        assembly->setName("Carcass");
        m_project.insertAssembly(assembly, -1);
        for (int i = 0; i < kBoards; ++i)
            assembly->insertBoard(makeBoard(i), -1);
        m_database->connect();
        CCustomerInfo customer;
        m_saved = ModelPersistence(*m_context, nullptr).saveModel(*m_database, customer, m_project);
        m_database->disconnect();
        s_project = &m_project;
        CProject::setCurrentProjectSource([]() { return s_project; });
    }

    bool saved() const { return m_saved; }
    CDatabase* database() const { return m_database.get(); }

private:
    static CProject* s_project;
    QTemporaryDir m_dir;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    CProject m_project;
    bool m_saved = false;
};

CProject* Fixture::s_project = nullptr;

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

void runPartsList(benchmark::State& state, const std::vector<int>& ids, int minimumRows)
{
    Fixture& stored = fixture();
    if (!stored.saved()) {
        state.SkipWithError("save failed");
        return;
    }
    reporting::CReportTableProvider provider(reporting::ePartsListReport, stored.database());
    for (auto _ : state) {
        QSqlQuery query = provider.executeQuery(ids, {{1, true}, {17, false}}, QString(), nullptr);
        state.PauseTiming();
        if (!query.isActive() || query.at() + 1 < minimumRows)
            state.SkipWithError("query failed");
        state.ResumeTiming();
    }
}

void BM_PartsListEveryColumn(benchmark::State& state)
{
    std::vector<int> ids;
    for (int id = 1; id <= 35; ++id)
        ids.push_back(id);
    ids.push_back(0);
    runPartsList(state, ids, kBoards);
}
BENCHMARK(BM_PartsListEveryColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

// No grouping column chosen: identical parts become one row.
void BM_PartsListDefaultGrouping(benchmark::State& state)
{
    std::vector<int> ids;
    for (int id = 6; id <= 35; ++id)
        ids.push_back(id);
    ids.push_back(0);
    runPartsList(state, ids, 2);
}
BENCHMARK(BM_PartsListDefaultGrouping)->Unit(benchmark::kMillisecond)->Iterations(5);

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
