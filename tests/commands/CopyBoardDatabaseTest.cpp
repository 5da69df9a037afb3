// A board copied into another kind of container keeps no id of its old container: the saved
// row holds NULL there and the new container's id in its own column.

#include "SavedProjectFixture.h"

#include "commands/CopyBoardToContainerCommand.h"

#include "Model/CDoor.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// These identifiers address items by position, not by database id, so they hold only while SetUp
// inserts the side, the front and the front's panel first in their containers.
const ItemIdentifier kBase(0, eAssemblyItem);
const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kFront(0, 0, eDoorInAssembly);
const ItemIdentifier kPanel(0, 0, 0, eBoardInDoor);

struct CopyRow
{
    const char* name;
    ItemIdentifier board;
    ItemIdentifier container;
    // The column that names the new container; every other owner column is NULL.
    const char* ownerColumn;
};

class CopyBoardDatabase : public SavedProjectFixture, public ::testing::WithParamInterface<CopyRow>
{
protected:
    void SetUp() override
    {
        // The base fixture must run first: base, saved and controller are used right after it.
        SavedProjectFixture::SetUp();
        auto* side = new CBoard;
        side->setName("Side");
        base->insertBoard(side, -1);
        auto* front = new CDoor;
        front->setName("Front");
        auto* panel = new CBoard;
        panel->setName("Panel");
        front->insertBoard(panel, -1);
        base->insertDoor(front, -1);
        model()->setCurrentProject(saved);
        // This save gives the containers their ids. Without it the source board would have no
        // stored owner whose id a copy could wrongly keep.
        ASSERT_TRUE(controller->saveModel());
    }

    // The owner columns of a board row: "column=value" or "column=NULL" each.
    static std::string ownersOf(int boardId)
    {
        QSqlQuery query = CDatabaseServiceManager::context()->database().createQuery();
        query.prepare("SELECT assembly_id, door_id, drawer_id, hardware_id FROM board WHERE board_id = ?");
        query.addBindValue(boardId);
        // A failed query and a missing row both give a text that no expected string equals, so the
        // comparison fails and shows the reason.
        if (!query.exec() || !query.next())
            return "no row";
        std::string owners;
        // The order must match the SELECT list, because values are read by index, and also
        // expectedOwners, because the strings are compared whole.
        const char* columns[] = {"assembly_id", "door_id", "drawer_id", "hardware_id"};
        for (int i = 0; i < 4; ++i) {
            const QVariant value = query.value(i);
            owners += std::string(columns[i]) + "=" + (value.isNull() ? "NULL" : value.toString().toStdString()) + " ";
        }
        return owners;
    }

    // For door_id and owner 5 this gives "assembly_id=NULL door_id=5 drawer_id=NULL
    // hardware_id=NULL ", including the trailing space that ownersOf leaves.
    std::string expectedOwners(const char* ownerColumn, int ownerId) const
    {
        std::string owners;
        for (const char* column : {"assembly_id", "door_id", "drawer_id", "hardware_id"})
            owners += std::string(column) + "="
                      + (std::string(column) == ownerColumn ? std::to_string(ownerId) : std::string("NULL")) + " ";
        return owners;
    }
};

} // namespace

TEST_P(CopyBoardDatabase, StoresNullForTheOldContainer)
{
    const CopyRow& row = GetParam();
    const int ownerId = model()->getEntityFromId(row.container)->getId();
    ASSERT_GT(ownerId, 0);
    ASSERT_TRUE(controller->executeCommand(new CopyBoardToContainerCommand(row.board, row.container), nullptr));
    // The copy is found through the current item, so the test also relies on the command making
    // the copy current.
    IEntity* copy = model()->getEntityFromId(model()->getCurrentItemIdentifier());
    ASSERT_NE(copy, nullptr);

    // The second save writes the copy's row; its id is read only afterwards.
    ASSERT_TRUE(controller->saveModel());

    ASSERT_GT(copy->getId(), 0);
    EXPECT_EQ(ownersOf(copy->getId()), expectedOwners(row.ownerColumn, ownerId));
}

INSTANTIATE_TEST_SUITE_P(Copies, CopyBoardDatabase,
                         ::testing::Values(CopyRow{"AssemblyBoardIntoADoor", kSide, kFront, "door_id"},
                                           CopyRow{"DoorBoardIntoAnAssembly", kPanel, kBase, "assembly_id"}),
                         [](const ::testing::TestParamInfo<CopyRow>& info) { return info.param.name; });
