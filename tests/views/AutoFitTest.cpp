/*
 * Drives the auto-fit and auto-adjust tools as a user would: pick a boundary on the wall, confirm,
 * pick edges of the board, confirm. Results are read from the board's outline, the warnings shown
 * and the records that the view's signals deliver, which are then fed to undo and redo. Which
 * edges can work is not written down; the tests find them beforehand by trying the board's own
 * functions and restoring its outline each time.
 */
#include "ViewFixture.h"

#include "SelectionManager.h"

#include <QMenu>
#include <QTimer>

#include <limits>
#include <vector>

namespace {

using render::AutoFitAdjustActionData;
using render::OgreView;
using render::SelectionManager;

// Copies the positions, so a snapshot keeps its values when the board's points move later.
std::vector<Ogre::Vector2> outlineOf(const render::Board& board)
{
    std::vector<Ogre::Vector2> points;
    for (const auto& point : board.outline().controlPoints)
        points.push_back(point->location);
    return points;
}

// The assembly's board to fit and a second board, standing beside it, as the boundary.
class AutoFit : public ViewTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the wall is built under the assembly it provides.
        ViewTest::SetUp();
        qRegisterMetaType<AutoFitAdjustActionData>();
        wall = std::make_unique<render::Board>(assembly.get());
        wall->set({60, 40, 18});
        wall->setPosition(140, 20, 20);
        wall->update(render::Object::AllPending);
        showLayout(false);
        layout->setViewMode(assembly.get());
        layout->setAutoFitStep(0);
        layout->enterAutoFitMode(true);
        front = view(1);
        // Closes the context menu from a zero timer, so that a right click in a test does not
        // leave it open waiting for a user.
        QObject::connect(front, &OgreView::viewContextMenuCall,
                         [](OgreView*, QMenu* menu) { QTimer::singleShot(0, menu, &QMenu::close); });
        QObject::connect(front, &OgreView::autofitExecuted, [this](AutoFitAdjustActionData d) { records.push_back(d); });
        original = outlineOf(*board);
    }

    void TearDown() override
    {
        // The picks refer to boards by pointer, so they are dropped before the wall is destroyed;
        // the wall in turn goes before the base takes down the assembly it stands in.
        SelectionManager::instance()->deselectAll(true);
        wall.reset();
        ViewTest::TearDown();
    }

    // The tests use buffer 1 for the boundary and buffer 0 for the edges to be changed.
    static void pick(int buffer, render::Board* b, int type, int index)
    {
        SelectionManager::instance()->select(buffer, {index, b, type}, true);
    }

    std::string lastWarning() const { return messages.shown.empty() ? "" : messages.shown.back().text; }

    std::unique_ptr<render::Board> wall;
    OgreView* front = nullptr;
    std::vector<AutoFitAdjustActionData> records;
    std::vector<Ogre::Vector2> original;
};

TEST_F(AutoFit, EachStepRefusesWhatItCannotUseAndKeepsItsStep)
{
    // Nothing is picked yet, so the step has to stay at 0 and a warning has to appear.
    QTest::keyClick(front, Qt::Key_Return);
    EXPECT_EQ(lastWarning(), "Can't proceed. You should select boundary first.");
    EXPECT_EQ(layout->autoFitStep(), 0);

    pick(1, wall.get(), SelectionManager::ST_SURFACE, 0);
    // The click is sent to the layout's window, so the point is mapped from the view's coordinates
    // to the layout's.
    QTest::mouseClick(layout->windowHandle(), Qt::RightButton, {}, front->mapTo(layout.get(), QPoint(40, 40)));
    EXPECT_EQ(layout->autoFitStep(), 1) << "a right click confirms too";
    // Confirming the boundary prepares the selection for the next step: the other buffer, edges
    // only, several at once.
    EXPECT_EQ(selection.buffer, 0);
    EXPECT_EQ(selection.filter, SelectionManager::ST_EDGE);
    EXPECT_TRUE(selection.multiSelection);

    // Qt reports the keypad's Enter as a key of its own, apart from Return; both must confirm.
    QTest::keyClick(front, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(lastWarning(), "Can't proceed. You should select edge(s) first.");
    // This is an edge, but it belongs to the wall already chosen as boundary, so it is refused
    // with a warning of its own.
    pick(0, wall.get(), SelectionManager::ST_EDGE, 1);
    QTest::keyClick(front, Qt::Key_Return);
    EXPECT_EQ(lastWarning(), "Can't proceed. You can't select edge(s) on boundary objects.");
    EXPECT_EQ(layout->autoFitStep(), 1);
    EXPECT_EQ(front->viewMode(), render::View::VM_ASSEMBLY_AUTOFIT);

    QTest::keyClick(front, Qt::Key_Escape);
    EXPECT_EQ(front->viewMode(), render::View::VM_ASSEMBLY);
}

// Whether the step changes the board's edge onto the wall's edge plane; the board is left as it was.
using Step = bool (*)(render::Board&, int edge, const Ogre::Plane&);

// Wraps a single edge and plane in the form edgeFitTo takes, so that it shares the Step signature
// with adjustStep and one search serves both tools.
bool fitStep(render::Board& board, int edge, const Ogre::Plane& plane)
{
    return board.edgeFitTo(edge, {plane});
}

bool adjustStep(render::Board& board, int edge, const Ogre::Plane& plane)
{
    return board.autoAdjust({edge}, plane);
}

// Tries one step and takes it back. It counts as a change only if the step reports success and the
// outline really differs, so a fit that was already exact gives false. The result is copied out
// before the contour is restored.
bool changes(render::Board& board, const render::Board& wall, int w, int e, Step step,
             std::vector<Ogre::Vector2>* result = nullptr)
{
    render::OuterContour saved = board.outline();
    const std::vector<Ogre::Vector2> before = outlineOf(board);
    const bool changed = step(board, e, wall.getEdgePlane(w, true)) && outlineOf(board) != before;
    if (result)
        *result = outlineOf(board);
    board.restoreContour(saved);
    board.update(render::Object::AllPending);
    return changed;
}

// The first (wall edge, board edge) pair whose step moves the edge, or whose step fails.
std::pair<int, int> firstPair(render::Board& board, const render::Board& wall, Step step, bool succeeding)
{
    // Goes through up to 16 pairs, the board's edge changing fastest: (0,0), (0,1) and so on to
    // (3,3). With succeeding false it looks for the first pair for which changes() is false.
    for (int w = 0; w < 4; ++w)
        for (int e = 0; e < 4; ++e)
            if (changes(board, wall, w, e, step) == succeeding)
                return {w, e};
    // No pair was found; callers check that the wall edge is not negative before they use either
    // index.
    return {-1, -1};
}

std::pair<int, int> firstFit(render::Board& board, const render::Board& wall)
{
    return firstPair(board, wall, fitStep, true);
}

// The wall stands beyond the board's end: the edge facing it fits, an edge along it cannot.
TEST_F(AutoFit, AnEdgeThatCannotFitRestoresTheEdgesFittedBeforeIt)
{
    const auto [w, e] = firstFit(*board, *wall);
    ASSERT_GE(w, 0);
    pick(1, wall.get(), SelectionManager::ST_EDGE, w);
    QTest::keyClick(front, Qt::Key_Return);
    ASSERT_EQ(layout->autoFitStep(), 1);
    pick(0, board.get(), SelectionManager::ST_EDGE, e);
    // Takes the neighbouring edge, wrapping round from 3 to 0. The first edge alone would fit, so
    // the failure comes from this one.
    pick(0, board.get(), SelectionManager::ST_EDGE, (e + 1) % 4);
    QTest::keyClick(front, Qt::Key_Return);
    EXPECT_EQ(front->viewMode(), render::View::VM_ASSEMBLY) << "the tool ends either way";
    EXPECT_EQ(layout->autoFitStep(), 0);
    // A failed fit sends no record, so there is nothing to undo.
    EXPECT_TRUE(records.empty());
    // rfind from position 0 is a starts-with test; the warning may go on after this sentence.
    EXPECT_EQ(lastWarning().rfind("Unable to autofit edge(s).", 0), 0u) << lastWarning();
    EXPECT_EQ(outlineOf(*board), original);
}

TEST_F(AutoFit, UndoAndRedoReplayAFit)
{
    const auto [w, fitting] = firstFit(*board, *wall);
    ASSERT_GE(w, 0);
    pick(1, wall.get(), SelectionManager::ST_EDGE, w);
    QTest::keyClick(front, Qt::Key_Return);
    pick(0, board.get(), SelectionManager::ST_EDGE, fitting);
    QTest::keyClick(front, Qt::Key_Return);
    ASSERT_EQ(records.size(), 1u) << lastWarning();
    const AutoFitAdjustActionData& record = records.front();
    EXPECT_EQ(record.boards.at(board->getId()).edges, std::vector<int>{fitting});
    const std::vector<Ogre::Vector2> fitted = outlineOf(*board);
    EXPECT_NE(fitted, original);
    // Undo and redo work from the record alone; the selection is not made again.
    front->undo(record);
    EXPECT_EQ(outlineOf(*board), original);
    front->redo(record);
    EXPECT_EQ(outlineOf(*board), fitted);

    // A board that is gone by now ends the redo; the board re-fitted before it stays.
    AutoFitAdjustActionData withGone = record;
    // The added entry copies the real board's data under an id that belongs to no board, so only
    // the lookup can fail.
    withGone.boards[std::numeric_limits<int>::max()] = record.boards.begin()->second;
    // Back to the original outline first; otherwise the final comparison would hold even if redo
    // did nothing.
    front->undo(record);
    front->redo(withGone);
    EXPECT_EQ(outlineOf(*board), fitted);
}

class AutoAdjust : public AutoFit
{
protected:
    void SetUp() override
    {
        AutoFit::SetUp();
        // The base fixture has already entered auto-fit, so that mode is left before auto-adjust
        // starts. This tool reports through a signal of its own, into the same list of records.
        layout->enterAutoFitMode(false);
        layout->enterAutoAdjustMode(true);
        QObject::connect(front, &OgreView::autoadjustExecuted,
                         [this](AutoFitAdjustActionData d) { records.push_back(d); });
    }

    // Goes through the whole tool with two boundary picks and one board edge. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void run(int wallEdge, int secondWallEdge, int boardEdge)
    {
        pick(1, wall.get(), SelectionManager::ST_EDGE, wallEdge);
        pick(1, wall.get(), SelectionManager::ST_EDGE, secondWallEdge);
        QTest::keyClick(front, Qt::Key_Return);
        ASSERT_EQ(layout->autoFitStep(), 1) << lastWarning();
        pick(0, board.get(), SelectionManager::ST_EDGE, boardEdge);
        QTest::keyClick(front, Qt::Key_Return);
    }
};

TEST_F(AutoAdjust, AdjustsToTheFirstBoundaryPlaneOnlyAndReplaysItsRecord)
{
    ASSERT_EQ(front->viewMode(), render::View::VM_ASSEMBLY_AUTOADJUST);
    const auto [w, e] = firstPair(*board, *wall, adjustStep, true);
    ASSERT_GE(w, 0);
    std::vector<Ogre::Vector2> expected;
    // The search keeps no outline, so the found pair is tried once more to learn what the tool
    // should produce.
    ASSERT_TRUE(changes(*board, *wall, w, e, adjustStep, &expected));
    run(w, (w + 1) % 4, e);
    ASSERT_EQ(records.size(), 1u) << lastWarning();
    const AutoFitAdjustActionData& record = records.front();
    EXPECT_EQ(record.kind, AutoFitAdjustActionData::AutoAdjust);
    // Both picked planes are recorded, though only the first shapes the board.
    EXPECT_EQ(record.planes.size(), 2u);
    EXPECT_EQ(outlineOf(*board), expected) << "the second boundary plays no part";
    EXPECT_EQ(front->viewMode(), render::View::VM_ASSEMBLY);

    front->undo(record);
    EXPECT_EQ(outlineOf(*board), original);
    front->redo(record);
    EXPECT_EQ(outlineOf(*board), expected);
}

TEST_F(AutoAdjust, AnEdgeThatCannotBeAdjustedLeavesTheBoardAsItWas)
{
    const auto [w, e] = firstPair(*board, *wall, adjustStep, false);
    ASSERT_GE(w, 0);
    // Both boundary picks name the same wall edge, so no other plane comes into play.
    run(w, w, e);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(lastWarning().rfind("Unable to autoadjust.", 0), 0u) << lastWarning();
    EXPECT_EQ(outlineOf(*board), original);
    EXPECT_EQ(front->viewMode(), render::View::VM_ASSEMBLY) << "the tool ends either way";
}

} // namespace
