/*
 * Checks what the report kinds share: turning column titles into ids, refusing unknown titles, the
 * hidden columns added to a request and the life of the fetched rows. The first test needs no
 * database; the others run on the fixture's stored project, and purchase list queries come after
 * an export of optimizer results.
 */
#include "ReportFixture.h"

#include "Reporting/edge_banding_report.h"
#include "Reporting/parts_list_report.h"
#include "Reporting/purchase_list_report.h"

#include "optimizer/OptimizationResults.h"

#include <QSqlRecord>

using namespace reporting;
using namespace reporting_test;

namespace {

TEST(ReportBase, NamesBecomeIdsOfTheRangeOnceAndAlwaysAddedIdsFollow)
{
    // Each title keeps its place. An unknown one (Nope), a repeated one (Assembly) and one of
    // another report (Band Height) all leave 0 there; the last 0 is the id the parts list always
    // adds.
    parts_list_report report;
    EXPECT_EQ(report.resolve_fields({"Assembly", "Nope", "Assembly", "Band Height", "Part Count"}, 1, 36),
              (std::vector<int>{1, 0, 0, 0, 35, 0}));
    // An ordering that cannot be resolved also loses its direction: {"Nope", true} becomes {0,
    // false}.
    EXPECT_EQ(reports_base::resolve_orderings({{"Nope", true}, {"Cut Width", false}, {"Assembly", true}}, 1, 36),
              (std::vector<column_ordering>{{0, false}, {16, false}, {1, true}}));
    edge_banding_report banding;
    // Edge banding adds 127 behind the requested 126.
    EXPECT_EQ(banding.resolve_fields({"Material Name"}, 125, 131), (std::vector<int>{126, 127}));
}

class ReportKindsTest : public ReportDatabaseTest
{
};

TEST_F(ReportKindsTest, PurchaseListRequestEndsWithTheHiddenSizeId)
{
    // Empty results are enough, as only the columns of the record are looked at.
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(OptimizationResults(), m_database.get()));
    purchase_list_report report(m_database.get());
    QSqlQuery query = report.execute_query({"Material name", "Width"}, {}, QString(), nullptr);
    ASSERT_EQ(query.record().count(), 3);
    EXPECT_EQ(query.record().fieldName(2), QString("Hidden Size Id"));
}

TEST_F(ReportKindsTest, ARequestNamingAColumnTheReportLacksIsRefusedWithTheName)
{
    parts_list_report report(m_database.get());
    const struct
    {
        QStringList fields;
        std::vector<field_ordering> orderings;
        QString named;
    } cases[] = {
        {{"Assembly", "Material name"}, {}, "Material name"},
        {{"Assembly"}, {{"Cut width", true}}, "Cut width"},
        {{"Assembly", ""}, {}, ""},
    };
    for (const auto& request : cases) {
        QString error;
        QSqlQuery query = report.execute_query(request.fields, request.orderings, QString(), &error);
        EXPECT_EQ(error, QString("The report has no column named \"%1\".").arg(request.named));
        EXPECT_FALSE(query.first()) << request.named.toStdString();
    }
    QString error;
    ASSERT_TRUE(report.execute_query({"Assembly"}, {{"Assembly", true}}, QString(), &error).first());
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(ReportKindsTest, InformationQueriesListTheirKindsColumns)
{
    parts_list_report parts(m_database.get());
    EXPECT_EQ(parts.execute_information_query(nullptr).record().count(), 35);
    ASSERT_TRUE(CReportTableProvider::exportOptimizedLayoutsToDB(OptimizationResults(), m_database.get()));
    purchase_list_report purchase(m_database.get());
    const QSqlRecord record = purchase.execute_information_query(nullptr).record();
    EXPECT_EQ(record.count(), 13);
    EXPECT_EQ(record.indexOf("Supplier"), -1);
}

TEST_F(ReportKindsTest, FetchedRowsOutliveTheClosedConnection)
{
    parts_list_report report(m_database.get());
    QSqlQuery query = report.execute_query({"Assembly"}, {}, QString(), nullptr);
    // execute_query closes the connection before it returns, so the rows read below must already
    // be held in memory.
    EXPECT_FALSE(m_database->isConnected());
    ASSERT_TRUE(query.first());
    EXPECT_EQ(query.value(0), QVariant(QString("Cabinet")));
}

} // namespace
