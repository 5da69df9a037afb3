/*
 * Fills a test database with parts, edgings and optimized sheets, then checks the rows that the
 * edge banding and purchase list reports return. The banding tests change the outline or edges of
 * a part and query directly. The purchase tests build OptimizationResults sheet by sheet, export
 * them to the database and only then query, since the report reads what the export stored. Rows
 * are compared as cells joined by "|".
 */
#include "ReportFixture.h"

#include "Reporting/edge_banding_report.h"
#include "Reporting/purchase_list_report.h"
#include "Reporting/purchase_list_tables.h"
#include "Reporting/reports_predefined_configurations.h"

#include "Model/CControlPoint.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CMaterial.h"
#include "Widgets/FractionSpinBox.h"
#include "optimizer/OptimizationResults.h"

#include <QSqlError>
#include <QSqlRecord>

using namespace reporting;
using namespace reporting_test;

namespace {

class EdgeBandingReportTest : public ReportDatabaseTest
{
protected:
    QStringList shown(edge_banding_report& report)
    {
        edge_banding_report_configuration configuration;
        QString error;
        QSqlQuery query = report.execute_query(configuration.get_selected_items(),
                                               configuration.get_column_orderings(), QString(), &error);
        EXPECT_FALSE(query.lastError().isValid()) << query.lastError().text().toStdString();
        QStringList result;
        if (!query.first())
            return result;
        // The last column is the row's key: it is handed to report.value for each cell but is not
        // itself shown.
        const int key = query.record().count() - 1;
        // first() has already moved to the first row, so the loop must handle a row before it
        // calls next().
        do {
            QStringList cells;
            for (int i = 0; i < key; ++i)
                cells << report.value(query, i, query.record().fieldName(i), key).toString();
            result << cells.join("|");
        } while (query.next());
        return result;
    }
};

TEST_F(EdgeBandingReportTest, BandLengthsAddUpPerMaterialThicknessAndHeight)
{
    setOutline(*m_side, 640.0, 480.0);
    auto* edging = new CEdging();
    edging->setMaterialId(2);
    // The amount by which the edging shortens the part is its thickness, and comes back as the
    // second cell of the row.
    edging->setShortensBy(1.0);
    m_side->getEdgeByIndex(3)->setEdging(edging);
    edge_banding_report report(m_database.get());
    const QString one = FractionSpinBox::s_textFromValue(1.0, false);
    const QString height = FractionSpinBox::s_textFromValue(18.0, false);
    // The single row holds 960, twice the 480 side of the outline: bands alike in material,
    // thickness and height are added up, not listed one by one.
    EXPECT_EQ(shown(report), QStringList{"Oak band|" + one + "|" + height + "|" +
                                         FractionSpinBox::s_textFromValue(960.0, false)});
}

TEST_F(EdgeBandingReportTest, CurvedEdgeAddsItsCurveLength)
{
    setOutline(*m_side, 640.0, 480.0);
    CControlPoint* start = m_side->getEdgeByIndex(1)->getStartPoint(false);
    CControlPoint* end = m_side->getEdgeByIndex(1)->getEndPoint(false);
    // The tangents take effect on a spline point. Both are moved 200 to the same side, which bows
    // the edge out from the straight line between its ends.
    start->setIsSpline(true);
    start->setTangent2X(start->getLocationX() + 200.0);
    start->setTangent2Y(start->getLocationY());
    end->setTangent1X(end->getLocationX() + 200.0);
    end->setTangent1Y(end->getLocationY());
    edge_banding_report report(m_database.get());
    const QStringList rows = shown(report);
    ASSERT_EQ(rows.size(), 1);
    const double straight = std::hypot(end->getLocationX() - start->getLocationX(),
                                       end->getLocationY() - start->getLocationY());
    // Cell 3 is the band length. The margin of 1.0 keeps mere rounding of the text from passing
    // for a curve.
    EXPECT_GT(rows[0].section('|', 3).toDouble(), straight + 1.0) << rows[0].toStdString();
}

class PurchaseListTest : public ReportDatabaseTest
{
protected:
    // Describes one sheet of stock with prices of 40 per unit and 2 per volume, which the expected
    // totals below build on. Tests that need other prices or another thickness change the returned
    // copy before adding it.
    static OptimizationGroup group(int materialId, int sizeId, double width, double length)
    {
        OptimizationGroup g;
        g.stockSize.materialId = materialId;
        g.stockSize.width = width;
        // The stock's height field carries the sheet's length.
        g.stockSize.height = length;
        g.stockSize.thickness = 18.0;
        g.stockSize.costPerUnit = 40.0f;
        g.stockSize.costPerVolume = 2.0f;
        g.stockSize.supplier = "Yard";
        g.stockSize.currency = "EUR";
        g.sizeId = sizeId;
        return g;
    }
    // The three lists run in parallel, one entry per sheet, so they must grow together. The sheet
    // gets the full stock size and no pieces; a test that wants a sheet cut from an offcut changes
    // the size afterwards.
    static void addSheet(OptimizationResults& results, const OptimizationGroup& g)
    {
        results.sheetGroups.push_back(g);
        results.sheetSizes.emplace_back(g.stockSize.width, g.stockSize.height);
        results.sheetPieces.emplace_back();
    }
    QStringList purchase(const QStringList& fields)
    {
        purchase_list_report report(m_database.get());
        QString error;
        // The ordering by material name applies even when the caller does not ask for that column.
        QSqlQuery query = report.execute_query(fields, {{"Material name", true}}, QString(), &error);
        EXPECT_FALSE(query.lastError().isValid()) << query.lastError().text().toStdString();
        return rows(query);
    }
};

TEST_F(PurchaseListTest, ThreeSheetsOfOneSizeAreOneLineWithTotals)
{
    OptimizationResults results;
    for (int i = 0; i < 3; ++i)
        addSheet(results, group(1, 4, 1220.0, 2440.0));
    addSheet(results, group(3, -1, 1000.0, 2000.0));
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get()));
    // Four sheets went in but three rows are stored: each sheet has its own row, and the one with
    // size id -1 is left out. Merging equal sheets into one line happens in the report's query.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM purchase_list").toInt(), 3);
    const QStringList found = purchase({"Material type", "Material name", "Units", "Total units", "Total volume",
                                        "Total cost per unit", "Total cost per vol"});
    const double volume = 3 * 18.0 * 1220.0 * 2440.0;
    // The totals are 3 * 40 = 120 per unit and the volume, 160747200, times 2. The last cell was
    // not asked for: it is the size id, 4, which the query adds at the end.
    EXPECT_EQ(found, QStringList{QString("Sheet Goods|Birch ply|Sheets|3|%1|120|%2|4")
                                     .arg(QVariant(volume).toString(), QVariant(volume * 2.0).toString())});
}

// The stock's costs are floats: the list shows the prices as the user gave them, and their
// totals, without the digits a float gains when widened.
TEST_F(PurchaseListTest, CostsShowAsGivenAndTotalThem)
{
    OptimizationResults results;
    OptimizationGroup priced = group(1, 4, 1220.0, 2440.0);
    priced.stockSize.costPerUnit = 54.99f;
    priced.stockSize.costPerVolume = 0.1f;
    for (int i = 0; i < 3; ++i)
        addSheet(results, priced);
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get()));
    const QStringList found = purchase({"Cost per unit", "Cost per vol", "Total units", "Total cost per unit"});
    ASSERT_EQ(found.size(), 1);
    const QStringList cells = found[0].split('|');
    EXPECT_EQ(cells.mid(0, 3), (QStringList{"54.99", "0.1", "3"})) << found[0].toStdString();
    // Three times the widened float 54.99f would be about 164.970005, well outside this tolerance,
    // so the total must be formed from the price as given.
    EXPECT_NEAR(cells[3].toDouble(), 164.97, 1e-9) << found[0].toStdString();
}

TEST_F(PurchaseListTest, SheetsCutFromOffcutsAndMissingMaterialsAreNotBought)
{
    OptimizationResults results;
    OptimizationGroup withOffcut = group(1, 4, 1220.0, 2440.0);
    withOffcut.offcuts.append({QSizeF(600.0, 800.0), 0});
    addSheet(results, withOffcut);
    addSheet(results, withOffcut);
    // This sheet now has the offcut's size turned by a quarter, 800 by 600 against 600 by 800, and
    // must still be recognized as an offcut. The sheet before it has the full stock size and is
    // bought even though its group lists offcuts.
    results.sheetSizes.back() = {800.0, 600.0};
    // No material has the id 99, so this sheet is left out as well and one row remains.
    addSheet(results, group(99, 5, 1000.0, 2000.0));
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get()));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM purchase_list").toInt(), 1);
}

// Volumes are board feet (144 in³) in an imperial project and cubic millimetres in a metric
// one, the cost per volume a price per board foot or per mm³.
struct VolumeCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and no
    // two rows may share it.
    const char* name;
    eUnits units;
    int sheets;
    double width, length, thickness;
    float costPerVolume;
    double totalVolume;
    double totalCostPerVolume;
};

// PurchaseListTest already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PurchaseListVolume : public PurchaseListTest, public ::testing::WithParamInterface<VolumeCase>
{
};

TEST_P(PurchaseListVolume, IsInTheProjectsVolumeUnit)
{
    const VolumeCase& row = GetParam();
    // Set before the export, so that storing and reading the list both see the same unit.
    m_project->setUnits(row.units);
    OptimizationResults results;
    OptimizationGroup sheet = group(1, 4, row.width, row.length);
    sheet.stockSize.thickness = row.thickness;
    sheet.stockSize.costPerVolume = row.costPerVolume;
    for (int i = 0; i < row.sheets; ++i)
        addSheet(results, sheet);
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get()));
    const QStringList found = purchase({"Total units", "Total volume", "Total cost per vol"});
    ASSERT_EQ(found.size(), 1);
    const QStringList cells = found[0].split('|');
    EXPECT_EQ(cells[0].toInt(), row.sheets);
    // The tolerance scales with the volume, which runs from 24 board feet to over a hundred
    // million cubic millimetres.
    EXPECT_NEAR(cells[1].toDouble(), row.totalVolume, row.totalVolume * 1e-9) << found[0].toStdString();
    // The price is a float with about seven digits, so the cost gets a wider, absolute tolerance.
    EXPECT_NEAR(cells[2].toDouble(), row.totalCostPerVolume, 1e-4) << found[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    PurchaseListTest, PurchaseListVolume,
    ::testing::Values(
        VolumeCase{"ThreeInchSheetsInBoardFeet", eUnits::eImperial, 3, 48, 96, 0.75, 2.0f, 72, 144},
        VolumeCase{"ThreeMillimetreSheetsInCubicMillimetres", eUnits::eMetric, 3, 1220, 2440, 18, 0.0f, 160747200, 0},
        VolumeCase{"AnInchSheetAtTwoABoardFoot", eUnits::eImperial, 1, 48, 96, 0.75, 2.0f, 24, 48},
        VolumeCase{"TheSameSheetInAMetricProject", eUnits::eMetric, 1, 1219.2, 2438.4, 19.05,
                   float(2.0 / 2359737.216), 1219.2 * 2438.4 * 19.05, 48}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PurchaseListColumns, TheVolumeHeaderNamesItsUnit)
{
    EXPECT_EQ(CReportTableProvider::volumeTitle("Total volume", eUnits::eImperial), "Total volume (board feet)");
    EXPECT_EQ(CReportTableProvider::volumeTitle("Total volume", eUnits::eMetric), QString::fromUtf8("Total volume (mm\u00B3)"));
    // Only the volume column gets a unit; the cost column keeps its title unchanged.
    EXPECT_EQ(CReportTableProvider::volumeTitle("Total cost per vol", eUnits::eMetric), "Total cost per vol");
}

TEST_F(PurchaseListTest, SecondExportReplacesTheFirst)
{
    OptimizationResults first;
    addSheet(first, group(1, 4, 1220.0, 2440.0));
    addSheet(first, group(1, 4, 1220.0, 2440.0));
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(first, m_database.get()));
    OptimizationResults second;
    addSheet(second, group(3, 6, 300.0, 2000.0));
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(second, m_database.get()));
    // If the second export added to the first, a Birch ply line would come before this one. The
    // final 6 is the size id again.
    EXPECT_EQ(purchase({"Material name", "Width", "Total units"}), QStringList{"Walnut|300|1|6"});
}

TEST_F(PurchaseListTest, FailedExportRollsBackAndKeepsTheLastList)
{
    OptimizationResults first;
    addSheet(first, group(1, 4, 1220.0, 2440.0));
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(first, m_database.get()));
    // A material type without a name cannot be stored.
    static_cast<CMaterial&>(*m_materials[3]).setTextureType(7);
    OptimizationResults second;
    addSheet(second, group(1, 4, 1220.0, 2440.0));
    // The sheet that cannot be stored comes after one that can, so the export as a whole has to
    // fail, not just skip a row.
    addSheet(second, group(3, 6, 300.0, 2000.0));
    EXPECT_FALSE(CReportTableProvider::exportOptimizedLayoutsToDB(second, m_database.get()));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM purchase_list").toInt(), 1);
    EXPECT_EQ(stored("SELECT sheet_name FROM purchase_list").toString(), QString("Birch ply"));
}

TEST_F(PurchaseListTest, OptimizedLayoutsTableIsMadeEmpty)
{
    // The table is built on an open connection, which is closed again before stored() looks at the
    // result.
    m_database->connect();
    EXPECT_TRUE(constructOptimizedLayoutsTable(*m_database));
    m_database->disconnect();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM optimized_layouts").toInt(), 0);
}

} // namespace
