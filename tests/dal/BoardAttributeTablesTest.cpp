// Board geometry and attribute tables: numbered lists, stored flags, holes by owner, edge rewrites.
#include "RepositoryTestSupport.h"

#include <functional>

using namespace dal_test;

namespace
{
class BoardAttributeTablesTest : public RepositoryTest
{
};
} // namespace

TEST_F(BoardAttributeTablesTest, DimensionListsKeepAtMostTheirColumnsAndCloseUpGaps)
{
    dal::ContouringRow longList;
    // Eight values for six columns: the save succeeds, 7 and 8 are dropped, and the row reads back
    // as 1 to 6.
    longList.dimensions = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(m_context->contourings().save(*m_database, longList));
    dal::ContouringRow back;
    ASSERT_TRUE(m_context->contourings().getById(*m_database, longList.id, back));
    EXPECT_EQ(back.dimensions, (std::vector<double>{1, 2, 3, 4, 5, 6}));

    // The columns count from 0, so contouring_dimension_1 holds the second value, 2. It is cleared
    // by SQL because a saved list has no way to express a gap.
    ASSERT_TRUE(execute(QString("UPDATE contouring SET contouring_dimension_1 = NULL WHERE contouring_id = %1")
                            .arg(longList.id)));
    dal::ContouringRow gap;
    ASSERT_TRUE(m_context->contourings().getById(*m_database, longList.id, gap));
    // The values after the gap move up: index 1 now gives 3, and the list has five entries. A
    // position in the list is thus not a column number once a column is null.
    EXPECT_EQ(gap.dimensions, (std::vector<double>{1, 3, 4, 5, 6}));

    dal::JoineryRow joint;
    // The same rule with three columns: 6 is dropped.
    joint.dimensions = {9, 8, 7, 6};
    ASSERT_TRUE(m_context->joineries().save(*m_database, joint));
    dal::JoineryRow jointBack;
    ASSERT_TRUE(m_context->joineries().getById(*m_database, joint.id, jointBack));
    EXPECT_EQ(jointBack.dimensions, (std::vector<double>{9, 8, 7}));
}

TEST_F(BoardAttributeTablesTest, StoredFlagsReadBackByEachColumnsRule)
{
    // One row goes into each table, because the updates below have no WHERE clause and the readers
    // look at that single row.
    dal::AssemblyRow assembly;
    ASSERT_TRUE(m_context->assemblies().save(*m_database, assembly));
    dal::BoardRow board;
    ASSERT_TRUE(m_context->boards().save(*m_database, board));
    dal::ControlPointRow point;
    ASSERT_TRUE(m_context->controlPoints().save(*m_database, point));
    dal::ContouringRow contouring;
    ASSERT_TRUE(m_context->contourings().save(*m_database, contouring));
    dal::JoineryRow joinery;
    ASSERT_TRUE(m_context->joineries().save(*m_database, joinery));
    dal::DimensionDrawingRow drawing;
    // The owner must match the {1} that the wireframe reader passes to getByIdentifier, or its row
    // would not be found.
    drawing.owner = {1};
    ASSERT_TRUE(m_context->dimensionDrawings().save(*m_database, drawing));

    IDatabase& db = *m_database;
    DalContext& c = *m_context;
    // One flag column with a reader that loads the row afresh on each call, and the result
    // expected when the column holds 2.
    struct Case
    {
        const char* table;
        const char* column;
        std::function<bool()> read;
        bool expected;
    };
    // The flag is passed as a pointer to member, so one reader serves both board columns. A row
    // that is not found reads as false, just like a cleared flag; the later check with 1 shows
    // that the row is really reached.
    const auto boardFlag = [&](bool dal::BoardRow::*flag) {
        std::vector<dal::BoardRow> rows;
        c.boards().getByStandard(db, {0, 0}, rows);
        return !rows.empty() && rows.front().*flag;
    };
    const auto pointFlag = [&](bool dal::ControlPointRow::*flag) {
        dal::ControlPointRow row;
        return c.controlPoints().getById(db, point.id, row) && row.*flag;
    };
    const auto contouringFlag = [&](bool dal::ContouringRow::*flag) {
        dal::ContouringRow row;
        return c.contourings().getById(db, contouring.id, row) && row.*flag;
    };
    const auto joineryFlag = [&](bool dal::JoineryRow::*flag) {
        dal::JoineryRow row;
        return c.joineries().getById(db, joinery.id, row) && row.*flag;
    };
    // A stored 2 tells the rules apart: the wireframe column takes it as set, while the other
    // columns here read it as not set. A stored 1 is set for all of them.
    const std::vector<Case> cases{
        {"assembly", "assembly_explode_mode",
         [&] {
             dal::AssemblyRow row;
             return c.assemblies().getById(db, assembly.id, row) && row.explodeMode;
         },
         false},
        {"board", "board_cost", [&] { return boardFlag(&dal::BoardRow::cost); }, false},
        {"board", "board_display", [&] { return boardFlag(&dal::BoardRow::display); }, false},
        {"control_point", "control_point_is_prev_spline",
         [&] { return pointFlag(&dal::ControlPointRow::isPrevSpline); }, false},
        {"control_point", "control_point_is_spline", [&] { return pointFlag(&dal::ControlPointRow::isSpline); },
         false},
        {"contouring", "contouring_is_flipped_x", [&] { return contouringFlag(&dal::ContouringRow::flippedX); },
         false},
        {"contouring", "contouring_is_flipped_y", [&] { return contouringFlag(&dal::ContouringRow::flippedY); },
         false},
        {"joinery", "joinery_is_h_centered", [&] { return joineryFlag(&dal::JoineryRow::horizontallyCentered); },
         false},
        {"joinery", "joinery_is_v_centered", [&] { return joineryFlag(&dal::JoineryRow::verticallyCentered); },
         false},
        {"dimension_drawing", "dimension_drawing_wireframe",
         [&] {
             std::vector<dal::DimensionDrawingRow> rows;
             c.dimensionDrawings().getByIdentifier(db, 0, {1}, rows);
             return !rows.empty() && rows.front().wireframe;
         },
         true},
    };
    for (const Case& flagCase : cases) {
        // Table and column names cannot be bound as values, so they are put into the text in
        // double quotes. They come from the fixed list above.
        ASSERT_TRUE(execute(QString("UPDATE \"%1\" SET \"%2\" = 2").arg(flagCase.table, flagCase.column)));
        EXPECT_EQ(flagCase.read(), flagCase.expected) << flagCase.column << " holding 2";
        ASSERT_TRUE(execute(QString("UPDATE \"%1\" SET \"%2\" = 1").arg(flagCase.table, flagCase.column)));
        EXPECT_TRUE(flagCase.read()) << flagCase.column << " holding 1";
    }
}

TEST_F(BoardAttributeTablesTest, HolesAreFoundOnlyThroughTheirOwnLinks)
{
    // Both holes use the number 4, one as surface and one as edge, so a query on the wrong column
    // would return the wrong hole.
    dal::HoleRow inSurface;
    inSurface.surfaceId = 4;
    inSurface.contouringId = 6;
    ASSERT_TRUE(m_context->holes().save(*m_database, inSurface));
    dal::HoleRow inEdge;
    inEdge.edgeId = 4;
    inEdge.edgingId = 9;
    ASSERT_TRUE(m_context->holes().save(*m_database, inEdge));

    auto& holes = m_context->holes();
    IDatabase& db = *m_database;
    // The case with edge 0 expects nothing, although inSurface has no edge: 0 stands for no link
    // and must not match holes that lack one. Finding nothing still counts as success, since each
    // call has to return true.
    const std::vector<std::pair<std::function<bool(std::vector<dal::HoleRow>&)>, std::vector<int>>> cases{
        {[&](auto& r) { return holes.getBySurfaceId(db, 4, r); }, {inSurface.id}},
        {[&](auto& r) { return holes.getByEdgeId(db, 4, r); }, {inEdge.id}},
        {[&](auto& r) { return holes.getByEdgeId(db, 0, r); }, {}},
        {[&](auto& r) { return holes.getByContouringId(db, 6, r); }, {inSurface.id}},
        {[&](auto& r) { return holes.getByEdgingId(db, 9, r); }, {inEdge.id}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<dal::HoleRow> rows;
        ASSERT_TRUE(cases[i].first(rows)) << i;
        EXPECT_EQ(idsOf(rows), cases[i].second) << "case " << i;
    }
}

TEST_F(BoardAttributeTablesTest, PointsOfANonslantedOutlineBelongToNoBoard)
{
    dal::ControlPointRow outline;
    outline.boardId = 3;
    ASSERT_TRUE(m_context->controlPoints().save(*m_database, outline));
    // This point gets no board id. Its only tie is the link row below, which joins it to slanting
    // data 2.
    dal::ControlPointRow beforeSlant;
    ASSERT_TRUE(m_context->controlPoints().save(*m_database, beforeSlant));
    dal::NonslantedControlPointRow link;
    link.slantingDataId = 2;
    link.controlPointId = beforeSlant.id;
    ASSERT_TRUE(m_context->nonslantedControlPoints().save(*m_database, link));

    std::vector<dal::ControlPointRow> points;
    ASSERT_TRUE(m_context->controlPoints().getByBoardId(*m_database, 3, points));
    EXPECT_EQ(idsOf(points), std::vector<int>{outline.id});
    // Emptied first, so the check below does not depend on whether the call clears the vector
    // itself.
    points.clear();
    // Board 0 must not collect the points without a board, or every point from before a slant
    // would turn up here.
    ASSERT_TRUE(m_context->controlPoints().getByBoardId(*m_database, 0, points));
    EXPECT_TRUE(points.empty());
    std::vector<dal::NonslantedControlPointRow> links;
    ASSERT_TRUE(m_context->nonslantedControlPoints().getBySlantingDataId(*m_database, 2, links));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front().controlPointId, beforeSlant.id);
}

TEST_F(BoardAttributeTablesTest, EdgeUpdateRewritesTheStoredEdge)
{
    dal::EdgeRow edge;
    edge.boardId = 5;
    ASSERT_TRUE(m_context->edges().save(*m_database, edge));
    // Kept apart from the row, so a changed id after the update would be noticed and the SQL below
    // still looks at the first record.
    const int id = edge.id;
    edge.startPointId = 12;
    edge.index = 2;
    ASSERT_TRUE(m_context->edges().update(*m_database, edge));
    EXPECT_EQ(edge.id, id);
    // The columns are read by plain SQL, so an error shared by the repository's writing and
    // reading could not hide here.
    EXPECT_EQ(stored(QString("SELECT start_point_id FROM edge WHERE edge_id = %1").arg(id)).toInt(), 12);
    EXPECT_EQ(stored(QString("SELECT edge_index FROM edge WHERE edge_id = %1").arg(id)).toInt(), 2);

    // A rewrite that stores nothing is not reported as done.
    dal::EdgeRow gone = edge;
    // No edge has this id, so the update matches no row. It must return false and must not insert
    // one either, which the count of 1 confirms.
    gone.id = id + 100;
    EXPECT_FALSE(m_context->edges().update(*m_database, gone));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM edge").toInt(), 1);
}
