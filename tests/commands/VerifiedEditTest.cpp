/*
 * Runs shelf moves through the controller and checks that the container's limits are enforced or,
 * on request, widened. The fixture builds one project, assembly and shelf, and moveShelf wraps the
 * update command in a marked nested command when resizing is wanted. Both tests compare a dump of
 * the model taken before the command with one taken after a refusal or an undo.
 */
#include "ControllerFixture.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"

namespace {

// The controller with the entities' own verification, on a project 2400 x 3000 x 2000 holding
// one assembly 720 x 600 x 560 with a plain shelf.
class VerifiedEdit : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        controller->setVerifier(nullptr);
        auto* kitchen = new CProject;
        kitchen->setName("Kitchen");
        kitchen->setProjectDimension({2400, 3000, 2000});
        auto* base = new CAssembly;
        base->setName("Base");
        base->setDimensions({720, 600, 560});
        base->setCoordinates({0, 300, 100});
        kitchen->insertAssembly(base, -1);
        // Along the second axis the shelf runs from 18 to 18 + 564 = 582, inside the assembly's
        // 600.
        shelf = fixture::board("Shelf", eHeight, {18, 564, 500}, {300, 18, 0});
        base->insertBoard(shelf, -1);
        model()->setCurrentProject(kitchen);
        assembly = base;
    }

    // The shelf's update command with every current value, moved to a new place; marked for
    // automatic container resizing when asked.
    ICommand* moveShelf(const geometry::Vec3& at, bool resizable)
    {
        auto* command = new CUpdateBoardCommand(shelf);
        command->coordinates = at;
        if (!resizable)
            return command;
        auto* nested = new CNestedCommands;
        nested->setAutoResizeMarker(1);
        nested->pushCommand(command);
        return nested;
    }

    CBoard* shelf = nullptr;
};

TEST_F(VerifiedEdit, ABoardMovedOutOfItsAssemblyIsRefusedWithItsMessage)
{
    const std::string before = dump();
    std::list<std::string> messages;

    EXPECT_FALSE(controller->executeCommand(moveShelf({300, 100, 0}, false), &messages));

    EXPECT_EQ(messages,
              std::list<std::string>{"Board \"Shelf\" does not fit into the boundary of the current Assembly."});
    EXPECT_TRUE(sameState(dump(), before));
    // A refused command must leave no undo step behind.
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(VerifiedEdit, WithAutomaticContainerResizeTheAssemblyGrowsToHoldTheBoard)
{
    Config::m_Instance->m_containerAutoResize = true;
    const std::string before = dump();
    std::list<std::string> messages;

    EXPECT_TRUE(controller->executeCommand(moveShelf({300, 100, 0}, true), &messages));

    // The streamed front() is evaluated only if the check fails, that is, when the list has an
    // entry.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // Moved to 100, the shelf ends at 100 + 564 = 664, so the second dimension grows from 600 to
    // that.
    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,664,560)");
    EXPECT_EQ(ModelDump::vec(shelf->getCoordinates()), "(300,100,0)");
    // One undo takes back both the move and the growth.
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
}

} // namespace
