// The parts list of a stored project of 2,000 boards (joinery, an edging and 5 face holes each,
// 10,000 holes in all): building the statement and running it, with every column and with the
// default grouping. Goal: under a second.
#include "StoredBoardsDatabase.h"

#include "CDatabaseServiceManager.h"
#include "Reporting/CReportTableProvider.h"

#include <QApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times `provider.executeQuery` over one stored project that both benchmarks share. The project is
// built and saved when `fixture()` is first called. Each benchmark passes its column ids and
// smallest acceptable row count to `runPartsList`, which runs the query on the clock and checks it
// off the clock.
constexpr int kBoards = 2000;

class Fixture
{
public:
    Fixture()
    {
        CDatabaseServiceManager::init(m_stored.context());
        m_project.setName("Workshop");
        StoredBoardsDatabase::addCarcass(m_project, kBoards);
        m_saved = m_stored.save(m_project);
        // The source lambda captures nothing and reads this static pointer, so the project must
        // outlive its use; the static instance in `fixture()` sees to that.
        s_project = &m_project;
        CProject::setCurrentProjectSource([]() { return s_project; });
    }

    bool saved() const { return m_saved; }
    CDatabase* database() const { return m_stored.database(); }

private:
    static CProject* s_project;
    StoredBoardsDatabase m_stored;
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
        // `at()` is the zero-based current row, so the query must come back already standing far
        // enough in: for 2,000 rows, at 1999 or beyond. Before the first row it is -1, which
        // counts as 0 rows.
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
    // Ids 1 to 5 are left out, and as merged parts give fewer rows, the floor drops from `kBoards`
    // to 2.
    for (int id = 6; id <= 35; ++id)
        ids.push_back(id);
    ids.push_back(0);
    runPartsList(state, ids, 2);
}
BENCHMARK(BM_PartsListDefaultGrouping)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while `QApplication` is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
