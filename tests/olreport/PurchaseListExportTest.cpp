/*
 * Cuts three boards from birch ply and checks what the purchase list export writes into the
 * program's database. The database is a prepared copy in a temporary directory, installed once and
 * shared by the tests of the run, so each test starts by dropping the table. Results are read with
 * the external sqlite3 tool rather than through the code under test.
 */
#include "LayoutsReportFixture.h"

#include "CDatabase.h"
#include "IDatabaseLocations.h"
#include "PreparedDatabase.h"
#include "Reporting/CReportTableProvider.h"
#include "optimizer/ui/LayoutsPurchaseList.h"

namespace {

// The test's database as the program's own for the whole run: the purchase list goes into the
// process-wide database.
class ProgramDatabase : public IDatabaseLocations
{
public:
    static ProgramDatabase& instance()
    {
        static ProgramDatabase database;
        return database;
    }
    QString databasePath() const override { return m_dir.filePath("program.db3"); }
    QString dataDirectory() const override { return m_dir.path(); }
    QString backupDirectory() const override { return m_dir.filePath("DBBackups"); }

    // What the sqlite3 tool prints for the statement.
    QString sqlite(const QString& sql) const
    {
        // Only standard output is read, so a failing statement gives an empty text that no
        // expected value matches.
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {databasePath(), sql});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

private:
    ProgramDatabase()
    {
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        // The file has to be in place before the locations are announced. The object registers
        // itself, so it must outlive their use, which the function's static instance provides.
        PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), databasePath());
        CDatabase::setLocations(this);
    }
    QTemporaryDir m_dir;
};

class PurchaseListOfLayouts : public LayoutsReport
{
protected:
    void SetUp() override
    {
        LayoutsReport::SetUp();
        database = &ProgramDatabase::instance();
        database->sqlite("DROP TABLE IF EXISTS purchase_list");
        ply = stockMaterial("Birch ply", 1, 1220, 2440, 18);
        // Each 2000 x 1000 board needs a sheet of its own: a 1220 x 2440 sheet has no room for a
        // second one.
        for (const char* name : {"Top", "Bottom", "Shelf"})
            boards.push_back(board(name, ply, 2000, 1000, 18));
    }

    ProgramDatabase* database = nullptr;
    std::vector<CBoard*> boards;
};

TEST_F(PurchaseListOfLayouts, AWidgetWithThreeSheetsOfOneSizeGivesThreeRows)
{
    CuttingLayoutWidget widget;
    const std::map<int, HeightWidth> sizes = Config::instance()->SizesTable();
    ASSERT_EQ(sizes.size(), 1u);
    widget.addOptimizationGroup(sizes.begin()->first, boards, sizes.begin()->second, {});
    widget.refreshOptimizeTreeView();
    widget.startOptimization(false);
    ASSERT_EQ(widget.results.count(), 3);
    ASSERT_TRUE(exportOptimizedLayoutsToDB(widget));
    EXPECT_EQ(database->sqlite("SELECT COUNT(*) FROM purchase_list"), "3");
    // DISTINCT folds equal rows, so a single line means that all three sheets were stored with the
    // same values.
    EXPECT_EQ(database->sqlite("SELECT DISTINCT sheet_name || '|' || sheet_type || '|' || sheet_width || '|' || "
                               "sheet_length || '|' || sheet_material_unit FROM purchase_list"),
              "Birch ply|Sheet Goods|1220.0|2440.0|2");
}

TEST_F(PurchaseListOfLayouts, SavingWithNothingQueuedLeavesItEmpty)
{
    // The row put in beforehand shows that saving replaces old contents even when there is nothing
    // to add.
    database->sqlite("CREATE TABLE purchase_list (sheet_id INT); INSERT INTO purchase_list VALUES (1)");
    EXPECT_TRUE(saveOptimizedLayouts(0.0, 0.0));
    EXPECT_EQ(database->sqlite("SELECT COUNT(*) FROM purchase_list"), "0");
}

} // namespace
