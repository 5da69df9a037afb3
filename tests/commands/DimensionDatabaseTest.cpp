// Dimension line and drawing deletions, alone and with a deleted hole, saved to a real
// database and read back.

#include "SavedProjectFixture.h"
#include "CommandFixture.h"
#include "ProjectDatabase.h"

#include "commands/CDeleteDimDrawingCommand.h"
#include "commands/CDeleteDimLineCommand.h"
#include "commands/CDeleteHoleCommand.h"

#include <algorithm>

namespace {

// The project itself as the container of a drawing. Drawing 0 of it is "Plan", so the delete
// commands that use it leave the board's "Side view" alone.
const ItemIdentifier kProject(eProjectItem, {});

// Both holes get the same type, diameter and coordinates, so the name is what tells them apart in
// the text that reloaded() builds.
CHole* newHole(const std::string& name)
{
    auto* hole = new CHole;
    hole->setHoleType(eRoundHole);
    hole->setDiameter(5);
    hole->setCoordinates({10, 20, 0});
    hole->setHoleName(name);
    return hole;
}

// A saved project: a board "Side" with a hole "pin" in an edge and "cup" in a surface; the
// project's drawing "Plan" measures pin (carry-over 11) and cup (33), the board's own
// drawing "Side view" measures from pin to cup (22).
class DimensionDatabase : public SavedProjectFixture
{
protected:
    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        auto* board = new CBoard;
        board->setName("Side");
        base->insertBoard(board, -1);
        int id = -1;
        CHole* pinHole = newHole("pin");
        board->getEdgeByIndex(0)->insertHole(pinHole, -1);
        CHole* cupHole = newHole("cup");
        board->getSurfaceByNumber(0, id)->insertHole(cupHole, -1);
        // The identifiers are taken after both holes sit in the board; the lines below refer to
        // the holes through them.
        pin = holeOf(*pinHole);
        const AttributeIdentifier cup = holeOf(*cupHole);

        auto* plan = new CDimensionDrawing;
        plan->setName("Plan");
        // The carry-overs 11, 33 and 22 serve as labels: describe() prints them, so the text shows
        // which line survived a deletion.
        plan->insertDimensionLine(fixture::dimensionLine(pin, ItemIdentifier(0, eAssemblyItem), 11), -1);
        plan->insertDimensionLine(fixture::dimensionLine(cup, ItemIdentifier(0, 0, eBoardInAssembly), 33), -1);
        saved->insertDimensionDrawing(plan, -1);
        auto* own = new CDimensionDrawing;
        own->setName("Side view");
        own->insertDimensionLine(fixture::dimensionLine(pin, cup, 22), -1);
        board->insertDimensionDrawing(own, -1);
        // reloaded() takes the project id from the model's current project, so the saved project
        // must be made current first.
        model()->setCurrentProject(saved);
        save();
    }

    bool execute(ICommand* command) { return controller->executeCommand(command, nullptr); }
    // A fatal assertion returns from this helper, not from the test that called it; the comparison
    // that follows then fails as well.
    void save() { ASSERT_TRUE(controller->saveModel()); }
    void undo() { controller->Undo(false); }

    // Walks the live elements, so a drawing or line that is marked as deleted does not show up. A
    // drawing without lines still gives its name and a colon.
    static std::string describe(CDimensionDrawingMixinCollection& drawings)
    {
        std::string text;
        for (const auto& entry : drawings.dimensionDrawings().liveElements()) {
            auto& drawing = dynamic_cast<CDimensionDrawing&>(*entry.second);
            std::vector<int> carries;
            for (const auto& line : drawing.dimensionLines().liveElements())
                carries.push_back(static_cast<int>(line.second->getCarryOver()));
            // Sorting makes the text independent of the order in which the lines come back, for
            // example after an undo.
            std::sort(carries.begin(), carries.end());
            text += drawing.getName() + ":";
            for (int carry : carries)
                text += " " + std::to_string(carry);
            text += "\n";
        }
        return text;
    }

    // The drawings with their lines' carry-overs, and the board's holes, as stored.
    std::string reloaded() const
    {
        // Loading into a separate model makes the text show what the database holds, not what the
        // edited model has in memory.
        CModel fresh;
        fresh.load(0, model()->getCurrentProject()->getId());
        CProject* project = fresh.getCurrentProject();
        if (!project)
            return "no project";
        int id = -1;
        CAssembly* assembly = project->getAssemblyByNumber(0, id);
        auto* board = assembly ? dynamic_cast<CBoard*>(assembly->boards().getElemByNumber(0, id)) : nullptr;
        if (!board)
            return "no board";
        std::vector<std::string> holes;
        // Finds the holes of edges and surfaces alike, since pin is in an edge and cup in a
        // surface. Other children fail the cast and are skipped.
        board->forEachChild([&holes](IEntity& entity) {
            if (auto* hole = dynamic_cast<CHole*>(&entity))
                holes.push_back(hole->getHoleName());
            return true;
        });
        std::sort(holes.begin(), holes.end());
        std::string text = describe(*project) + describe(*board) + "holes:";
        for (const std::string& hole : holes)
            text += " " + hole;
        return text;
    }

    AttributeIdentifier pin;
};

const char* const kEverything = "Plan: 11 33\nSide view: 22\nholes: cup pin";

} // namespace

// Both passes run on the same project, so the second one also needs the undo of the first to have
// restored everything.
TEST_F(DimensionDatabase, DeletedHoleTakesItsLinesAndUndoStoresAllOnce)
{
    ASSERT_EQ(reloaded(), kEverything);
    for (const bool saveBetween : {false, true}) {
        SCOPED_TRACE(saveBetween ? "undo after a save" : "undo before the save");
        EXPECT_TRUE(CDeleteHoleCommand::createAndExecute(pin, eBoardInAssembly));
        if (saveBetween) {
            save();
            EXPECT_EQ(reloaded(), "Plan: 33\nSide view:\nholes: cup");
        }
        undo();
        save();
        EXPECT_EQ(reloaded(), kEverything);
        // Nothing changed since the last save. A restored hole or line that still counted as new
        // would be stored a second time here.
        save();
        EXPECT_EQ(reloaded(), kEverything);
    }
}

TEST_F(DimensionDatabase, RestoredDrawingStillDeletesTheLineRemovedBeforeIt)
{
    ASSERT_TRUE(execute(new CDeleteDimLineCommand(kProject, 0, 0)));
    ASSERT_TRUE(execute(new CDeleteDimDrawingCommand(kProject, 0)));
    undo();
    save();
    EXPECT_EQ(reloaded(), "Plan: 33\nSide view: 22\nholes: cup pin");
    undo();
    save();
    EXPECT_EQ(reloaded(), kEverything);
}

TEST_F(DimensionDatabase, DrawingDeletedSavedAndRestoredIsStoredAgain)
{
    ASSERT_TRUE(execute(new CDeleteDimDrawingCommand(kProject, 0)));
    // This save removes the drawing from the database, so after the undo the next save has to
    // write it and both its lines again.
    save();
    EXPECT_EQ(reloaded(), "Side view: 22\nholes: cup pin");
    undo();
    save();
    EXPECT_EQ(reloaded(), kEverything);
}
