#include "ControllerFixture.h"

#include "commands/CollectionStateCarry.h"

#include <memory>

// When a copy replaces an item (undo or redo of a turn), the rows that collections deep inside
// it still owe the database go with it, so the next save deletes them.
TEST_F(ControllerFixture, ACopyTakesOverTheRowsItsDoorStillOwesTheDatabase)
{
    SelectableEntityCollection<IBoard>& doorBoards = door->boards();
    ASSERT_GE(doorBoards.size(), 1);
    int id = -1;
    doorBoards.getElemByNumber(0, id)->setId(41);
    doorBoards.deleteElem(id);
    doorBoards.discardPendingDeletion(id);
    ASSERT_EQ(doorBoards.discardedDatabaseIds(), std::vector<int>{41});

    std::unique_ptr<CAssembly> copy(static_cast<CAssembly*>(assembly->clone(true, true)));
    carryPendingDeletions(*assembly, *copy);

    CDoor* copiedDoor = nullptr;
    for (const auto& entry : copy->doors().liveElements())
        copiedDoor = dynamic_cast<CDoor*>(entry.second.get());
    ASSERT_NE(copiedDoor, nullptr);
    EXPECT_EQ(copiedDoor->boards().discardedDatabaseIds(), std::vector<int>{41});
    EXPECT_TRUE(doorBoards.discardedDatabaseIds().empty());
}
