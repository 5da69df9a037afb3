// 10,000 board-sized rows through the repository frame in one transaction, then read back.
#include "CDatabase.h"
#include "PreparedDatabase.h"
#include "Repositories/PositionedRow.h"
#include "Repositories/RowRepository.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace
{
constexpr int kRows = 10000;

// The board row's shape: the positioned block plus the board's own columns.
struct BoardSizedRow : dal::PositionedRow
{
    int assemblyId = 0;
    int materialId = 0;
    double milledThickness = 0.0;
    int thicknessDirection = 0;
    int grainDirection = 0;
    int cost = 0;
    int display = 0;
    QByteArray auxiliaryData;
};

// The order of the SELECT columns is a contract with readBoard, which fetches them by position:
// board_id is 0, board_board_name is 11 and board_auxiliary_data is 31. Adding or moving a column
// shifts the numbers there. The INSERT uses named placeholders, so its order matters only between
// its own column list and VALUES. It leaves out board_id and the door, drawer, hardware and
// slanting data ids, so a saved row gets no value for those from here.
const dal::TableSql BOARD_SQL{
    "board",
    "board_id",
    "SELECT \"board_id\", \"board_parent_id\", \"assembly_id\", \"door_id\", \"drawer_id\", \"hardware_id\", "
    "\"slanting_data_id\", \"board_milled_thickness\", \"board_board_thickness_direction\", "
    "\"board_board_grain_direction\", \"material_id\", \"board_board_name\", \"board_bottom\", \"board_left\", "
    "\"board_back\", \"board_height\", \"board_width\", \"board_depth\", \"board_board_notes\", \"board_pivot_left\", "
    "\"board_pivot_front\", \"board_pivot_bottom\", \"board_handle_left\", \"board_handle_front\", "
    "\"board_handle_bottom\", \"board_direction\", \"board_rot_angle\", \"board_standard\", \"board_cost\", "
    "\"board_display\", \"board_preview_image\", \"board_auxiliary_data\" FROM \"board\"",
    "INSERT INTO \"board\" (\"board_parent_id\", \"assembly_id\", \"material_id\", \"board_milled_thickness\", "
    "\"board_board_thickness_direction\", \"board_board_grain_direction\", \"board_board_name\", \"board_bottom\", "
    "\"board_left\", \"board_back\", \"board_height\", \"board_width\", \"board_depth\", \"board_board_notes\", "
    "\"board_pivot_left\", \"board_pivot_front\", \"board_pivot_bottom\", \"board_handle_left\", "
    "\"board_handle_front\", \"board_handle_bottom\", \"board_direction\", \"board_rot_angle\", \"board_standard\", "
    "\"board_cost\", \"board_display\", \"board_preview_image\", \"board_auxiliary_data\") VALUES (:board_parent_id, "
    ":assembly_id, :material_id, :board_milled_thickness, :board_board_thickness_direction, "
    ":board_board_grain_direction, :board_board_name, :board_bottom, :board_left, :board_back, :board_height, "
    ":board_width, :board_depth, :board_board_notes, :board_pivot_left, :board_pivot_front, :board_pivot_bottom, "
    ":board_handle_left, :board_handle_front, :board_handle_bottom, :board_direction, :board_rot_angle, "
    ":board_standard, :board_cost, :board_display, :board_preview_image, :board_auxiliary_data);",
    nullptr,
};

// Fills the named placeholders of BOARD_SQL. The shared positioned fields go through the "board"
// prefix, the remaining ones are bound by hand, and a new column needs both a placeholder in the
// SQL and a bind here.
void bindBoard(QSqlQuery& query, const BoardSizedRow& row, bool withKey)
{
    dal::bindPositionedFields(query, "board", row, withKey);
    query.bindValue(":assembly_id", dal::idValue(row.assemblyId));
    query.bindValue(":material_id", dal::idValue(row.materialId));
    query.bindValue(":board_milled_thickness", row.milledThickness);
    query.bindValue(":board_board_thickness_direction", row.thicknessDirection);
    query.bindValue(":board_board_grain_direction", row.grainDirection);
    query.bindValue(":board_cost", row.cost);
    query.bindValue(":board_display", row.display);
    query.bindValue(":board_auxiliary_data", dal::blobValue(row.auxiliaryData));
}

// Rebuilds a row from the current record of the SELECT. The positions 11 and 30 handed to
// readPositionedFields are those of board_board_name and board_preview_image; the columns in
// between that belong only to boards, cost at 28 and display at 29, are read separately below.
BoardSizedRow readBoard(const QSqlQuery& query)
{
    BoardSizedRow row;
    dal::readPositionedFields(query, 11, 30, row);
    row.assemblyId = dal::readInt(query, 2);
    row.milledThickness = dal::readDouble(query, 7);
    row.thicknessDirection = dal::readInt(query, 8);
    row.grainDirection = dal::readInt(query, 9);
    row.materialId = dal::readInt(query, 10);
    row.cost = dal::readInt(query, 28);
    row.display = dal::readInt(query, 29);
    row.auxiliaryData = dal::readBlob(query, 31);
    return row;
}

class BoardRepository : public dal::RowRepository<BoardSizedRow>
{
public:
    explicit BoardRepository(IDatabase& database)
        : RowRepository<BoardSizedRow>(database, BOARD_SQL, bindBoard)
    {
    }
};

// Builds the same row for the same number, so runs are comparable. Integer division puts twenty
// boards in each assembly: 0 to 19 give assembly 1, 20 gives 2 and 9999 gives 500. Fields not set
// here keep their defaults, such as a cost of 0.
BoardSizedRow board(int i)
{
    BoardSizedRow row;
    row.name = "Side panel " + std::to_string(i);
    row.notes = "Edge banded on the front";
    row.assemblyId = 1 + i / 20;
    row.materialId = 7;
    row.height = 720.0;
    row.width = 560.0;
    row.depth = 19.0;
    row.rotationZ = 90;
    row.milledThickness = 18.5;
    row.auxiliaryData = "{\"grainMatch\":true}";
    return row;
}

void BM_InsertAndReadBoards(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString prepared = PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane");
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh file every round: the prepared database is only copied where none exists.
        static int round = 0;
        // The counter is static because the benchmark library may call this function several
        // times; its number keeps growing across those calls.
        const QString path = dir.filePath(QString("bench-%1.db3").arg(++round));
        if (!PreparedDatabase::installIfMissing(prepared, path)) {
            state.SkipWithError("prepared database missing");
            return;
        }
        std::unique_ptr<CDatabase> database(CDatabase::local(path));
        // The repository works on the database by reference, so it is declared after it and
        // destroyed before it.
        BoardRepository boards(*database);
        state.ResumeTiming();

        // Connecting, the single commit and disconnecting all fall inside the measured time, along
        // with the inserts and the read.
        database->connect();
        database->beginTransaction();
        for (int i = 0; i < kRows; ++i) {
            BoardSizedRow row = board(i);
            if (!boards.save(*database, row))
                state.SkipWithError("insert failed");
        }
        database->commitTransaction();
        std::vector<BoardSizedRow> rows;
        rows.reserve(kRows);
        // The SELECT has no WHERE clause, so this compares the size of the whole table. It holds
        // only if the prepared database comes with an empty board table.
        if (!dal::selectAll(*database, BOARD_SQL, rows, readBoard) || rows.size() != kRows)
            state.SkipWithError("read back failed");
        benchmark::DoNotOptimize(rows.data());
        database->disconnect();
    }
    // Each row counts once, although it is both written and read back.
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kRows), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InsertAndReadBoards)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before the benchmarks run, because applicationDirPath
    // needs it to locate the prepared database. That is why main is written out here.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
