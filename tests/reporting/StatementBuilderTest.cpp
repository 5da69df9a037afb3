/*
 * Checks the SQL that CReportTableProvider builds for a report kind from column ids, orderings, a
 * filter text and an optional project. The parameterized cases compare the whole select list but
 * only the end of the statement, which is where grouping and ordering stand. The separate tests
 * cover the filter, the bound values, the volume divisor and requests that yield no statement. No
 * database is opened; everything is judged from the returned sql, values and error.
 */
#include "Reporting/CReportTableProvider.h"

#include "Model/CProject.h"

#include <gtest/gtest.h>

using namespace reporting;

namespace {

struct ClauseCase
{
    // Becomes part of the generated test name, so it may hold only letters, digits and underscores
    // and must be unique within the suite.
    const char* name;
    int kind;
    std::vector<int> ids;
    std::vector<column_ordering> orderings;
    const char* select;
    // Compared with the end of the statement only. A tail that starts with " group by" therefore
    // also shows that no "order by" follows the grouping.
    const char* tail;
};

class StatementClauses : public ::testing::TestWithParam<ClauseCase>
{
};

TEST_P(StatementClauses, AreComposedFromTheVocabulary)
{
    const ClauseCase& c = GetParam();
    CReportTableProvider provider(c.kind);
    CProject project;
    project.setId(7);
    const report_statement statement = provider.buildStatement(c.ids, c.orderings, QString(), &project);
    EXPECT_EQ(provider.constructSelectClause(c.ids), QString(c.select));
    EXPECT_TRUE(statement.sql.endsWith(QString(c.tail))) << statement.sql.right(200).toStdString();
}

// In the first case only id 1 has a name for the parts list, so 36, 57, 124 and 131 leave no gap
// or stray comma in the select list. Orderings 36 and 200 drop out the same way, and with nothing
// left to sort by, the words "order by" are left out too.
INSTANTIATE_TEST_SUITE_P(
    Requests, StatementClauses,
    ::testing::Values(
        ClauseCase{"UnnamedIdsAddNothing", ePartsListReport, {36, 57, 1, 124, 131}, {{36, true}, {200, false}},
                   "parts_list.assembly_assembly_name as 'Assembly'",
                   "WHERE parts_list.project_id = ? group by parts_list.assembly_assembly_name"},
        ClauseCase{"PartCountIsASum", ePartsListReport, {35}, {}, "SUM(parts_list.board_count) as 'Part Count'",
                   " group by material_type, material_name, cut_thickness, cut_width, cut_length"},
        ClauseCase{"PartNameGroupsByBoard", ePartsListReport, {4, 2, 17}, {},
                   "parts_list.board_board_name as 'Part Name', parts_list.container1 as 'Sub-assembly', "
                   "parts_list.cut_length as 'Cut Length'",
                   " group by parts_list.board_id, parts_list.container1"},
        ClauseCase{"OrderingsKeepTheirDirection", ePartsListReport, {1}, {{26, true}, {17, false}},
                   "parts_list.assembly_assembly_name as 'Assembly'",
                   " group by parts_list.assembly_assembly_name order by parts_list.material_type ASC,"
                   "parts_list.cut_length DESC"},
        ClauseCase{"PurchaseListHasNoGroupBy", ePurchaseListReport, {110, 113}, {{110, false}},
                   "mat.material_name as 'Material name', pl.sheet_length as 'Length'",
                   "ON mat.material_id=pl.sheet_id order by mat.material_name DESC"},
        ClauseCase{"EdgeBandingGroupsByItsKeys", eEdgeBandingReport, {126, 129, 125, 128, 127}, {},
                   "material_name as 'Material Name', band_thickness as 'Band Thickness', band_height as "
                   "'Band Height', band_length as 'Band Length', material_id as 'Material Id'",
                   "WHERE project_id = ? AND material_id NOT NULL group by band_thickness, band_height, "
                   "material_id"}),
    [](const ::testing::TestParamInfo<ClauseCase>& info) { return std::string(info.param.name); });

TEST(StatementBuilder, FilterComesFirstAndTheProjectIdIsBoundLast)
{
    CReportTableProvider provider(ePartsListReport);
    CProject project;
    project.setId(7);
    // The quoted name on the left of each comparison becomes a column, while the right side
    // becomes a placeholder. Placeholders are positional, so values must follow their order: the
    // text, then 3 as a 64-bit integer, then project id 7.
    const report_statement statement =
        provider.buildStatement({1}, {}, "\"Part Name\" = \"7; DROP\" or \"Cut Width\" > 3", &project);
    // The parentheses around the filter matter because "and" binds tighter than "or" in SQL.
    // Without them a matching part name would be returned from other projects as well.
    EXPECT_TRUE(statement.sql.contains(
        " WHERE (parts_list.board_board_name = ? or parts_list.cut_width > ?) and (parts_list.project_id = ?)"));
    EXPECT_EQ(statement.values, (QVariantList{QString("7; DROP"), qlonglong(3), 7}));
    EXPECT_FALSE(statement.sql.contains("DROP"));
}

TEST(StatementBuilder, NoProjectMeansNoConditionAndNoSubstitutedDivisor)
{
    CReportTableProvider parts(ePartsListReport);
    const report_statement unfiltered = parts.buildStatement({1}, {}, QString(), nullptr);
    EXPECT_FALSE(unfiltered.sql.contains("project_id = ?"));
    EXPECT_TRUE(unfiltered.values.isEmpty());
    CReportTableProvider purchase(ePurchaseListReport);
    // Without a project there are no units to choose a divisor from, so the word volume_multiplier
    // stays in the text as it is.
    EXPECT_TRUE(purchase.buildStatement({119}, {}, QString(), nullptr).sql.contains("volume_multiplier"));
}

// Cubic inches become board feet (144 in³); cubic millimetres stay as they are.
TEST(StatementBuilder, ImperialVolumesAreBoardFeet)
{
    CReportTableProvider provider(ePurchaseListReport);
    CProject project;
    project.setUnits(eUnits(1));
    const QString imperial = provider.buildStatement({119, 121}, {}, QString(), &project).sql;
    // Ids 119 and 121 contribute one divisor each, hence two. The same provider is used for both
    // unit settings, so the divisor has to follow the project passed to each call.
    EXPECT_EQ(imperial.count("/ 144"), 2);
    project.setUnits(eUnits(0));
    const QString metric = provider.buildStatement({119, 121}, {}, QString(), &project).sql;
    EXPECT_EQ(metric.count("/ 1"), 2);
    EXPECT_FALSE(metric.contains("volume_multiplier"));
}

TEST(StatementBuilder, FilterOutsideTheKindsNamesIsRefusedBeforeAnySql)
{
    CReportTableProvider provider(ePurchaseListReport);
    // "Part Name" is a valid filter name for the parts list, as used above, but not for the
    // purchase list. The refusal shows as an empty sql together with a filled error.
    const report_statement statement = provider.buildStatement({110}, {}, "\"Part Name\" = \"x\"", nullptr);
    EXPECT_TRUE(statement.sql.isEmpty());
    EXPECT_FALSE(statement.error.isEmpty());
}

TEST(StatementBuilder, NoNamedColumnGivesNoStatement)
{
    CReportTableProvider provider(ePartsListReport);
    // Neither id has a name for this kind, so the select list would be empty. The caller gets an
    // empty sql instead of a statement without columns.
    EXPECT_TRUE(provider.buildStatement({36, 57}, {}, QString(), nullptr).sql.isEmpty());
}

TEST(ReportVocabulary, SizeColumnsAreExactDisplayNames)
{
    EXPECT_TRUE(CReportTableProvider::isSizeColumn("Width"));
    EXPECT_TRUE(CReportTableProvider::isSizeColumn("Hole B"));
    // Containing "Height" is not enough, and the lower-case "width" below fails too: the whole
    // name must match, including its case.
    EXPECT_FALSE(CReportTableProvider::isSizeColumn("Band Height"));
    EXPECT_FALSE(CReportTableProvider::isSizeColumn("width"));
    EXPECT_EQ(CReportTableProvider::columnIndex2Name(123, true), QString("Hidden Size Id"));
    EXPECT_TRUE(CReportTableProvider::columnIndex2Name(108, false).isEmpty());
}

} // namespace
