// Dimension drawings found by their owner's identifier, and owners too long to be stored.
#include "RepositoryTestSupport.h"

using namespace dal_test;

namespace
{
class DimensionDrawingTablesTest : public RepositoryTest
{
protected:
    // save() writes the new id back into the row, and that id is what the tests compare with
    // later.
    int drawing(int changeSource, std::vector<int> owner)
    {
        dal::DimensionDrawingRow row;
        row.changeSource = changeSource;
        row.owner = std::move(owner);
        EXPECT_TRUE(m_context->dimensionDrawings().save(*m_database, row));
        return row.id;
    }

    // A lookup that finds nothing still counts as a success, so an empty result and a failed query
    // stay distinct.
    std::vector<int> lookup(int changeSource, const std::vector<int>& owner)
    {
        std::vector<dal::DimensionDrawingRow> rows;
        EXPECT_TRUE(m_context->dimensionDrawings().getByIdentifier(*m_database, changeSource, owner, rows));
        return idsOf(rows);
    }
};

constexpr int kProject = 4;
constexpr int kAssembly = 5;
constexpr int kBoard = 6;
} // namespace

TEST_F(DimensionDrawingTablesTest, OwnerLookupMatchesKindAndNumbersExactly)
{
    // The owners overlap on purpose: four of them begin with 3, 17 or equal it. A lookup that
    // compared only the leading numbers would return several drawings.
    const int board = drawing(kBoard, {3, 17, 40});
    const int assembly = drawing(kAssembly, {3, 17});
    const int subAssembly = drawing(kAssembly, {3, 17, 21});
    const int project = drawing(kProject, {3});
    const int deep = drawing(kBoard, {3, 17, 21, 30, 31});
    // The columns count from zero, so the board's third number, 40, is in common_2 and common_3
    // stays NULL. That NULL is what separates {3, 17, 40} from a longer owner with the same start.
    EXPECT_TRUE(storedIsNull("dimension_drawing", "dimension_drawing_common_3", "dimension_drawing_id", board));
    EXPECT_EQ(stored(QString("SELECT dimension_drawing_common_2 FROM dimension_drawing WHERE dimension_drawing_id = %1")
                         .arg(board))
                  .toInt(),
              40);

    struct Case
    {
        int changeSource;
        std::vector<int> owner;
        std::vector<int> found;
    };
    // The empty results cover the near misses: {3, 17, 21, 30} is only the start of a stored
    // owner, {3} belongs to a project and not an assembly, and kind 7 has the board's numbers
    // under another kind.
    const std::vector<Case> cases{
        {kBoard, {3, 17, 40}, {board}},
        {kAssembly, {3, 17}, {assembly}},
        {kAssembly, {3, 17, 21}, {subAssembly}},
        {kBoard, {3, 17, 21, 30, 31}, {deep}},
        {kBoard, {3, 17, 21, 30}, {}},
        {kProject, {3}, {project}},
        {kAssembly, {3}, {}},
        {7, {3, 17, 40}, {}},
        {kBoard, {3, 17, 41}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lookup(c.changeSource, c.owner), c.found) << c.changeSource << " / " << c.owner.size();
}

TEST_F(DimensionDrawingTablesTest, IdentifiersLongerThanTheColumnsAreRefused)
{
    // Five numbers are the most the columns hold, so this owner fits exactly and the next one,
    // with six, does not.
    const int fiveDeep = drawing(kBoard, {1, 2, 3, 4, 5});
    dal::DimensionDrawingRow tooDeep;
    tooDeep.changeSource = kBoard;
    tooDeep.owner = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(m_context->dimensionDrawings().save(*m_database, tooDeep));
    // A refused save leaves the id at 0, and the row count stays at 1, so nothing was cut down to
    // five numbers and stored.
    EXPECT_EQ(tooDeep.id, 0);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM dimension_drawing").toInt(), 1);
    // Never the drawing of another owner that shares the first five numbers.
    EXPECT_TRUE(lookup(kBoard, {1, 2, 3, 4, 5, 6}).empty());
    EXPECT_EQ(lookup(kBoard, {1, 2, 3, 4, 5}), std::vector<int>{fiveDeep});

    dal::DimensionLineRow line;
    line.dimensionDrawingId = fiveDeep;
    line.startCommon = {1, 2, 3};
    // The start fits and only the end is too long, which shows that the end is checked too. Once
    // pop_back() brings it to five numbers, the same line can be saved.
    line.endCommon = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(m_context->dimensionLines().save(*m_database, line));
    line.endCommon.pop_back();
    EXPECT_TRUE(m_context->dimensionLines().save(*m_database, line));
    std::vector<dal::DimensionLineRow> lines;
    ASSERT_TRUE(m_context->dimensionLines().getByDimensionDrawingId(fiveDeep, lines));
    EXPECT_FALSE(m_database->isConnected());
    ASSERT_EQ(lines.size(), 1u);
    // The three-number start comes back with three entries, so unused columns are not turned into
    // trailing zeros.
    EXPECT_EQ(lines.front().startCommon, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lines.front().endCommon, (std::vector<int>{1, 2, 3, 4, 5}));
}
