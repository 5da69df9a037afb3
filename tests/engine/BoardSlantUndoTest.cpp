// Undo and redo of slant steps on the render board: the board comes back bit for bit to what
// it was before the step (points, size, position, mesh transformation, slant in force), and
// redo gives what the step gave when it was first made.

#include "RenderBoardFixture.h"

#include <cstdio>
#include <string>

namespace {

using render::Board;
using render::SlantingActionData;

// Turns a board into one long string and compares strings taken before and after each slant, undo
// and redo, so that a stray change in a printed number fails the test. The parameterised tests run
// over a table of two-slant rows: SetUp sizes and places the board, slant() applies one set of
// parameters and returns a copy of the step, and that copy is fed to undo and redo. A second
// fixture checks restoreOriginalBoard() alone, with steps built by hand, for the way a
// perpendicular offset comes off the position.
std::string text(const Ogre::Vector3& v)
{
    // Nine significant digits tell any two different floats apart. One such number takes at most
    // 15 characters (-1.23456789e-38), so three with their punctuation need about 50 of the 96.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.9g,%.9g,%.9g)", v.x, v.y, v.z);
    return buffer;
}

std::string text(const Ogre::Vector2& v)
{
    return text(Ogre::Vector3(v.x, v.y, 0.0f));
}

// Everything a slant changes, printed exactly.
std::string boardState(const Board& b)
{
    const render::OuterContour& outline = b.outline();
    std::string state = std::to_string(outline.controlPoints.size()) + " points, " +
                        std::to_string(outline.edges.size()) + " edges:";
    for (const auto& p : outline.controlPoints)
        state += " " + text(p->location) + "f" + std::to_string(p->flags) + text(p->tangent1) + text(p->tangent2);
    state += " size " + text(b.boardDimensions()) + " at " + text(b.getPosition());
    state += b.isMeshTransformed() ? " transformed" : " plain";
    const Ogre::Matrix4& m = b.getMeshTransform();
    // Ogre multiplies a matrix by a column vector, so m[r][3] is the translation and the first
    // three columns are the turn.
    for (std::size_t r = 0; r < 4; ++r)
        state += text(Ogre::Vector3(m[r][0], m[r][1], m[r][2])) + std::to_string(m[r][3]);
    const render::SlantParameters& s = b.slantParameters();
    char slant[128];
    std::snprintf(slant, sizeof slant, " slant %d %d%d%d %.9g %.9g %.9g", s.side, s.arc, s.trimEdges, s.trimOpposite,
                  s.vertical, s.horizontal, s.perpendicular);
    state += slant;
    // The box is printed only while a slant is in force, perpendicular offset included. A box left
    // behind by an undone slant therefore does not count as a difference.
    if (b.isSlanted(true))
        state += " box " + text(b.slantedBox().getMinimum()) + text(b.slantedBox().getMaximum());
    return state;
}

struct SlantRow
{
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    Board::BoardOrientation orientation;
    render::SlantParameters first;
    render::SlantParameters second;
};

// side, arc, trim edges, trim opposite, vertical, horizontal, perpendicular
const SlantRow kSlants[] = {
    {"VerticalThenTrimmedBoth", Board::ThicknessAlongZ, {0, false, false, false, 10, 0, 0},
     {2, false, true, true, -6, 3, 0}},
    {"HorizontalThenVertical", Board::ThicknessAlongZ, {1, false, false, false, 0, 4, 0},
     {3, false, true, false, 8, 0, 0}},
    {"ArcThenHorizontal", Board::ThicknessAlongZ, {3, true, false, false, 7, 0, 0}, {0, false, false, false, 0, -5, 0}},
    {"TurnedBoard", Board::ThicknessAlongX, {0, false, true, false, 10, 2, 0}, {1, false, true, true, 5, 3, 0}},
};

class BoardSlantUndo : public RenderBoard, public ::testing::WithParamInterface<SlantRow>
{
protected:
    void SetUp() override
    {
        RenderBoard::SetUp();
        // 50 wide, 100 long, 20 thick, away from the origin so that a stray move shows.
        const Ogre::Vector3 size = GetParam().orientation == Board::ThicknessAlongZ ? Ogre::Vector3(50, 100, 20)
                                                                                    : Ogre::Vector3(20, 100, 50);
        // The 20 stands on the axis that the orientation names, z or x. A row with ThicknessAlongY
        // would get (20, 100, 50) and so be 100 thick.
        board->set(size, GetParam().orientation, true);
        board->setPosition(30, 40, 50);
    }

    // Makes the slant and returns its step as the slanting editor keeps it: a copy.
    SlantingActionData slant(const render::SlantParameters& p)
    {
        board->slant(p.side, p.arc, p.trimEdges, p.trimOpposite, p.vertical, p.horizontal, p.perpendicular);
        return board->getSlantingActionData();
    }

    std::string state() const { return boardState(*board); }
};

} // namespace

TEST_P(BoardSlantUndo, UndoOfTheFirstSlantGivesThePlainBoardAndRedoTheSlantAgain)
{
    const std::string plain = state();
    const SlantingActionData step = slant(GetParam().first);
    const std::string slanted = state();
    // Without this, a slant that did nothing would let the undo check pass and prove nothing.
    ASSERT_NE(slanted, plain);

    board->undo(step);
    EXPECT_EQ(state(), plain);
    EXPECT_FALSE(board->isSlanted(true));
    // The board's own record is empty after the undo, so the redo below can work only from the
    // copied step.
    EXPECT_TRUE(board->getSlantingActionData().pointsBefore.empty());

    board->redo(step);
    EXPECT_EQ(state(), slanted);
}

TEST_P(BoardSlantUndo, UndoOfASecondStepBringsTheFirstSlantBackAndRedoTheSecond)
{
    slant(GetParam().first);
    const std::string first = state();
    const SlantingActionData step = slant(GetParam().second);
    const std::string second = state();
    ASSERT_NE(second, first);

    board->undo(step);
    EXPECT_EQ(state(), first);
    board->redo(step);
    EXPECT_EQ(state(), second);
    // The same copy serves again after a redo, so neither undo nor redo may use the step up.
    board->undo(step);
    EXPECT_EQ(state(), first) << "a second undo";
}

TEST_P(BoardSlantUndo, TheBoardsOwnRecordCanBeReplayed)
{
    slant(GetParam().first);
    const std::string first = state();
    slant(GetParam().second);

    // The take-back empties the record it reads from; the step must survive that.
    board->undo(board->getSlantingActionData());
    EXPECT_EQ(state(), first);
    // The record now holds the first slant made again; redoing it changes nothing.
    board->redo(board->getSlantingActionData());
    EXPECT_EQ(state(), first);
}

INSTANTIATE_TEST_SUITE_P(Board, BoardSlantUndo, ::testing::ValuesIn(kSlants),
                         [](const ::testing::TestParamInfo<SlantRow>& info) { return info.param.name; });

class BoardSlantTakeBack : public RenderBoard
{
};

TEST_F(BoardSlantTakeBack, ThePerpendicularOffsetOfTheStepIsTakenOffThePositionBySideAndOrientation)
{
    struct Row
    {
        Board::BoardOrientation orientation;
        int side;
        Ogre::Vector3 expected;
    };
    // The board starts at (30, 40, 50) and the offset is 2. With the thickness along z, side 0
    // takes it off y (40 - 2 = 38) and side 3 off x (30 - 2 = 28), while side 1 moves nothing.
    // Sides 4 and -1 lie outside 0 to 3 and still move the board.
    const Row rows[] = {
        {Board::ThicknessAlongZ, 0, {30, 38, 50}}, {Board::ThicknessAlongZ, 3, {28, 40, 50}},
        {Board::ThicknessAlongX, 4, {30, 38, 50}}, {Board::ThicknessAlongX, 3, {30, 40, 48}},
        {Board::ThicknessAlongY, 0, {30, 40, 48}}, {Board::ThicknessAlongY, -1, {28, 40, 50}},
        {Board::ThicknessAlongZ, 1, {30, 40, 50}}, {Board::ThicknessAlongY, 2, {30, 40, 50}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.orientation) + " side " + std::to_string(row.side));
        Board b(assembly.get());
        b.set(Ogre::Vector3(50, 100, 20), row.orientation, true);
        b.setPosition(30, 40, 50);
        SlantingActionData step;
        // The step records the board's present points and size, so the perpendicular offset is the
        // one thing that can move it.
        step.pointsBefore = b.outline().getControlPointsCopy();
        step.dimensionsBefore = b.boardDimensions();
        step.parametersAfter.side = row.side;
        step.parametersAfter.perpendicular = 2.0f;
        b.restoreOriginalBoard(step);
        EXPECT_EQ(b.getPosition(), row.expected);
    }
}
