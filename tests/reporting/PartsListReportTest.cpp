/*
 * Queries the parts list of the fixture's stored project and compares the rows as text. The first
 * suite asks CReportTableProvider directly, with numeric column ids; the second goes through
 * parts_list_report with column titles, orderings and the predefined configurations. The report
 * adds a key column at the end of each request and uses it to replace stored board sizes with
 * those of the model. Expected numbers follow from the boards, holes and edge treatments the
 * fixture builds.
 */
#include "ReportFixture.h"

#include "Reporting/parts_list_report.h"
#include "Reporting/reports_predefined_configurations.h"

#include <QSqlError>
#include <QSqlRecord>

using namespace reporting;
using namespace reporting_test;

namespace {

class PartsListSourceTest : public ReportDatabaseTest
{
protected:
    // The fixed ordering by ids 0 and 5, the board id and the hole name, lets tests compare whole
    // lists. Provider errors and SQL errors are both reported here, so an empty list without a
    // failure means that no row matched.
    QStringList run(const std::vector<int>& ids, const QString& filter = QString())
    {
        CReportTableProvider provider(ePartsListReport, m_database.get());
        QString error;
        QSqlQuery query = provider.executeQuery(ids, {{0, true}, {5, true}}, filter, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_FALSE(query.lastError().isValid()) << query.lastError().text().toStdString();
        return rows(query);
    }
};

TEST_F(PartsListSourceTest, OneRowPerBoardHoleAndContainerWithItsOwners)
{
    // Names, notes and the board id; grouped by board so holes and containers keep theirs.
    const QStringList found = run({1, 2, 3, 4, 5, 34, 0});
    // Seven columns in the order of the requested ids. Hole rows name their board but leave the
    // last column, the board id, empty, and the two pins of the side share one row. The rows of
    // the slide show the notes of its drawer, not the "slide notes" of the hardware itself.
    const QStringList expected = {
        "Cabinet||||||",
        "Cabinet|||Side|Dowel||",
        "Cabinet|||Side|Hinge cup||",
        "Cabinet|||Side|Pin||",
        "Cabinet|Door||||left hinge|",
        "Cabinet|Door|Knob|||left hinge|",
        "Cabinet|Drawer||||soft close|",
        "Cabinet|Drawer|Slide|||soft close|",
    };
    for (const QString& row : expected)
        EXPECT_TRUE(found.contains(row)) << row.toStdString() << "\n" << found.join("\n").toStdString();
    // Rows of boards end with their id, which is read from the saved model instead of being
    // written out.
    const QString side = QString("Cabinet|||Side||") + "|" + QString::number(m_side->getId());
    const QString panel = QString("Cabinet|Door||Panel||") + "|" + QString::number(m_panel->getId());
    const QString plate = QString("Cabinet|Drawer|Slide|Slide plate||") + "|" + QString::number(m_plate->getId());
    // A count of exactly one catches a join that repeats a board for its holes: the side has four
    // of them and must still appear once with its id.
    for (const QString& row : {side, panel, plate})
        EXPECT_EQ(found.count(row), 1) << row.toStdString() << "\n" << found.join("\n").toStdString();
}

TEST_F(PartsListSourceTest, DoubleDrilledBoardIsOneRowWithBothFaceSummaries)
{
    // Holes: 2 are the two pins on surface 0, Holes: 1 is the hinge cup on surface 1; the dowel
    // sits in an edge and counts for neither. The like condition drops the hole rows, whose
    // surface columns hold an X or nothing.
    const QStringList found = run({4, 32, 33, 35}, "\"Part Name\" = \"Side\" and \"Surface A\" like \"Holes%\"");
    EXPECT_EQ(found, QStringList{"Side|Holes: 2|Holes: 1|1"});
}

TEST_F(PartsListSourceTest, CutSizesCarryTheJoineryOfTheirEdges)
{
    // Hole rows carry the part name too, so the condition on the count is what leaves the board's
    // own row alone.
    const QStringList found =
        run({4, 13, 12, 14, 15, 16, 17, 24, 25, 26, 27}, "\"Part Name\" = \"Side\" and \"Part Count\" = 1");
    // Thickness along the depth: the part's width is its height, its length its width; the
    // joinery of 5 on edges 0 and 2 lengthens the cut by 10.
    EXPECT_EQ(found, QStringList{"Side|18|700|500|18|700|510|Width|Front-Back|Sheet Goods|Birch ply"});
}

TEST_F(PartsListSourceTest, EdgeTextsNameTheirTreatment)
{
    // Ids 28 to 31 are the edges with index 0 to 3. Joinery of type 4 and size 5 reads Tongue and
    // Groove_5, contouring of type 1 and size 3 reads Round Over_3, and an edging shows the name
    // of its material.
    const QStringList found = run({4, 28, 29, 30, 31}, "\"Part Name\" = \"Side\" and \"Part Count\" = 1");
    ASSERT_EQ(found.size(), 1);
    // Element 0 is the part name, which puts edge 0 at element 1.
    const QStringList edges = found[0].split('|');
    // Only the beginning is compared; what may follow the size is left open.
    EXPECT_TRUE(edges[1].startsWith("Tongue and Groove_5")) << edges[1].toStdString();
    EXPECT_EQ(edges[2], QString("Oak band"));
    EXPECT_TRUE(edges[3].startsWith("Tongue and Groove_5")) << edges[3].toStdString();
    EXPECT_TRUE(edges[4].startsWith("Round Over_3")) << edges[4].toStdString();
}

TEST_F(PartsListSourceTest, HoleRowsMarkTheirFaceOrEdgeAndMeasureInTheBoardsFrame)
{
    // The fixture gives each hole both a diameter of 5 and a 10 by 20 size, and a row shows the
    // one that fits its shape. The X stands under edge 1 for the dowel, under surface A for the
    // pins and under surface B for the hinge cup. Of the pins at 32 and 64 the shared row shows
    // 32.
    const QStringList found = run({5, 19, 20, 21, 22, 23, 28, 29, 32, 33}, "\"Hole Name\" <> \"\"");
    // Thickness along the depth: a face-B hole measures B from the far width side (500 - 22 -
    // 20); a rounded hole has no width or height. The two pins share their name and group.
    const QStringList expected = {
        "Dowel|||5|0|9||X||",
        "Hinge cup|20|10||100|458||||X",
        "Pin|||5|32|37|||X|",
    };
    EXPECT_EQ(found, expected) << found.join("\n").toStdString();
}

TEST_F(PartsListSourceTest, HostileFiltersAreBoundOrRefusedAndTheTablesStayIntact)
{
    const int boards = stored("SELECT COUNT(*) FROM board").toInt();
    // This filter is well-formed: the SQL sits inside a quoted literal, is bound as a plain value
    // and equals no part name.
    EXPECT_TRUE(run({4}, "\"Part Name\" = \"x'); DROP TABLE board; --\"").isEmpty());
    CReportTableProvider provider(ePartsListReport, m_database.get());
    // These do not fit the grammar, so the provider has to report an error and hand back a query
    // that was never run.
    for (const char* hostile : {"\"Part Name\" = \"x\" or 1=1 --", "\"); DROP TABLE board; --"}) {
        QString error;
        QSqlQuery query = provider.executeQuery({4}, {}, hostile, &error);
        EXPECT_FALSE(error.isEmpty()) << hostile;
        EXPECT_FALSE(query.isActive());
    }
    EXPECT_EQ(stored("SELECT COUNT(*) FROM board").toInt(), boards);
    // stored gives 0 for a failed query as well, so without this line a missing table would pass
    // the comparison above.
    EXPECT_GT(boards, 0);
}

TEST_F(PartsListSourceTest, OtherProjectsAreLeftOut)
{
    auto other = std::make_unique<CProject>();
    other->setName("Garage");
    auto* assembly = new CAssembly();
    assembly->setName("Bench");
    other->insertAssembly(assembly, -1);
    // Saved with the same customer, so only the project tells the two sets of rows apart. The
    // current project stays the fixture's own.
    ASSERT_TRUE(save(other.get()));
    EXPECT_FALSE(run({1}).contains("Bench"));
    EXPECT_TRUE(run({1}).contains("Cabinet"));
}

class PartsListReportTest : public ReportDatabaseTest
{
};

TEST_F(PartsListReportTest, ModelSizesReplaceTheSqlSizesOfBoards)
{
    // Changes the model only. The database still holds 700 by 500, so 640 and 480 can come from
    // nowhere but the model.
    setOutline(*m_side, 640.0, 480.0);
    parts_list_report report(m_database.get());
    QString error;
    QSqlQuery query = report.execute_query({"Part Name", "Part Length", "Part Width", "Cut Length", "Hole Name"},
                                           {{"Part Name", true}}, "\"Part Name\" = \"Side\"", &error);
    ASSERT_TRUE(query.first()) << error.toStdString() << query.lastError().text().toStdString();
    // The report appends its key column, "Part #", after the requested ones.
    const int key = query.record().count() - 1;
    ASSERT_EQ(query.record().fieldName(key), QString("Part #"));
    do {
        // Hole rows have no board id; for them the report must pass the stored value through
        // unchanged.
        if (query.value(key).isNull()) {
            EXPECT_EQ(report.value(query, 1, "Part Length", key), query.value(1));
            continue;
        }
        const double length = report.value(query, 1, "Part Length", key).toDouble();
        const double width = report.value(query, 2, "Part Width", key).toDouble();
        // Which side counts as length depends on the board's orientation, so the pair is compared
        // by size.
        EXPECT_EQ(std::max(length, width), 640.0);
        EXPECT_EQ(std::min(length, width), 480.0);
        // Joinery can lengthen the cut, hence a lower bound and no exact number.
        EXPECT_GE(report.value(query, 3, "Cut Length", key).toDouble(), 480.0);
        EXPECT_EQ(report.value(query, 0, "Part Name", key), QVariant(QString("Side")));
    } while (query.next());
}

TEST_F(PartsListReportTest, EveryPredefinedConfigurationRuns)
{
    std::vector<std::unique_ptr<report_configuration>> configurations;
    configurations.emplace_back(new cutlist_report_configuration());
    configurations.emplace_back(new location_report_configuration());
    configurations.emplace_back(new hole_location_report_configuration());
    configurations.emplace_back(new joinery_contour_report_configuration());
    configurations.emplace_back(new duplicates_parts_list_report_configuration());
    for (const auto& configuration : configurations) {
        parts_list_report report(m_database.get());
        QStringList fields = configuration->get_selected_items();
        // A title that is no column of the report makes execute_query refuse the request, so "#"
        // is dropped first.
        fields.removeAll("#");
        QString error;
        QSqlQuery query = report.execute_query(fields, configuration->get_column_orderings(),
                                               configuration->get_where_clause_condition(), &error);
        EXPECT_FALSE(query.lastError().isValid()) << configuration->get_name().toStdString() << ": "
                                                  << query.lastError().text().toStdString();
        EXPECT_TRUE(query.first()) << configuration->get_name().toStdString();
        // The one extra column is the key appended by the report.
        EXPECT_EQ(query.record().count(), fields.size() + 1);
    }
}

TEST_F(PartsListReportTest, DuplicatesCountIdenticalParts)
{
    parts_list_report report(m_database.get());
    duplicates_parts_list_report_configuration duplicates;
    QSqlQuery query = report.execute_query(duplicates.get_selected_items(), duplicates.get_column_orderings(),
                                           "\"Material Name\" = \"Birch ply\"", nullptr);
    // Each row is cut to its first six columns, which removes the key at the end; it differs from
    // part to part.
    QStringList found = rows(query);
    // The panel and the plate are the same part; the side is cut longer.
    for (QString& row : found)
        row = row.section('|', 0, 5);
    // The side needs 500 plus 5 for the joinery on each of two edges, 510 in all, and so stays a
    // group of its own.
    EXPECT_EQ(found, (QStringList{"Sheet Goods|Birch ply|18|700|500|2", "Sheet Goods|Birch ply|18|700|510|1"}));
}

TEST_F(PartsListReportTest, CutlistIsOrderedByMaterialTypeThenName)
{
    parts_list_report report(m_database.get());
    cutlist_report_configuration cutlist;
    QSqlQuery query = report.execute_query(cutlist.get_selected_items(), cutlist.get_column_orderings(),
                                           QString(), nullptr);
    // Containers and holes have no material and come first.
    QStringList types;
    // Sections 6 and 7 are the material type and the material name.
    for (const QString& row : rows(query))
        types << row.section('|', 6, 7);
    QStringList sorted = types;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        // A row without material reads "|", which as plain text sorts after the letters; the first
        // test moves it to the front instead.
        return (a == "|") != (b == "|") ? a == "|" : a < b;
    });
    EXPECT_EQ(types, sorted);
    // Rows that all lacked a material would count as sorted too, so one real material has to be
    // present.
    EXPECT_TRUE(types.contains("Sheet Goods|Birch ply"));
}

} // namespace
