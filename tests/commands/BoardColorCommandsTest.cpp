// Board colour commands: the exchange, the change sources per board kind and the geometry flag.

#include "CommandFixture.h"

#include "commands/CUpdateBoardColorCommand.h"
#include "commands/CUpdateBoardInObjectColorCmd.h"

#include "Model/CDrawer.h"

#include <memory>

namespace {

CBoard* drawerBottom(CModel& model)
{
    return dynamic_cast<CBoard*>(model.getEntityFromId(ItemIdentifier(0, 0, 0, eBoardInDrawer)));
}

} // namespace

TEST_F(ControllerFixture, BoardColourDoUndoRedo)
{
    side->setColor(QColor(10, 20, 30));
    side->setIsUnchangedClone(true);
    auto command = std::make_unique<CUpdateBoardColorCommand>(side);
    EXPECT_EQ(command->getColor(), QColor(10, 20, 30));
    command->setColor(QColor(200, 0, 0));

    std::vector<CActionInfo> records = command->Do(model());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getChangeSource(), eBoardInAssembly);
    EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eUpdateAction);
    EXPECT_TRUE(records[0].getDetails()->geometryChanged);
    EXPECT_EQ(*records[0].getDetails()->getIdentifier(), itemOf(*side));
    EXPECT_EQ(side->getColor(), QColor(200, 0, 0));
    EXPECT_FALSE(side->isUnchangedClone());

    records = command->Undo(model());
    EXPECT_TRUE(records[0].getDetails()->undo);
    EXPECT_EQ(side->getColor(), QColor(10, 20, 30));
    command->Do(model());
    EXPECT_EQ(side->getColor(), QColor(200, 0, 0));
}

TEST_F(ControllerFixture, BoardColourUnchangedClearsTheGeometryFlag)
{
    side->setColor(QColor(10, 20, 30));
    CUpdateBoardColorCommand command(side);
    const std::vector<CActionInfo> records = command.Do(model());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].getDetails()->geometryChanged);
}

TEST_F(ControllerFixture, BoardColourOfAMissingBoardChangesNothing)
{
    CUpdateBoardColorCommand command;
    command.setColor(QColor(1, 2, 3));
    const std::string before = dump();
    const std::vector<CActionInfo> records = command.Do(model());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eNoAction);
    EXPECT_EQ(records[0].getDetails()->getIdentifier(), nullptr);
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, BoardInObjectColourReportsTheBoardsKind)
{
    CBoard* board = drawerBottom(*model());
    ASSERT_NE(board, nullptr);
    board->setColor(QColor(5, 5, 5));
    CUpdateBoardInObjectColorCmd command(board);
    command.setColor(QColor(0, 0, 250));
    command.setCause(eBoardInDrawer);
    command.setCause(eBoardInDrawer);
    ASSERT_TRUE(command.hasInnerCommand());

    std::vector<CActionInfo> records = command.Do(model());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(command.getChangeSource(), eBoardInDrawer);
    EXPECT_EQ(records[0].getChangeSource(), eBoardInDrawer);
    EXPECT_TRUE(records[0].getDetails()->geometryChanged);
    EXPECT_EQ(board->getColor(), QColor(0, 0, 250));
    records = command.Undo(model());
    EXPECT_TRUE(records[0].getDetails()->undo);
    EXPECT_EQ(board->getColor(), QColor(5, 5, 5));
}

TEST_F(ControllerFixture, BoardInObjectColourRefusesOtherKinds)
{
    CUpdateBoardInObjectColorCmd command(side);
    command.setCause(eBoardInAssembly);
    EXPECT_FALSE(command.hasInnerCommand());
    EXPECT_TRUE(command.Do(model()).empty());
}

TEST_F(ControllerFixture, BoardColourThroughTheController)
{
    auto* command = new CUpdateBoardColorCommand(side);
    command->setColor(QColor(9, 9, 9));
    ASSERT_TRUE(controller->executeCommand(command, nullptr));
    EXPECT_EQ(side->getColor(), QColor(9, 9, 9));
    controller->Undo();
    EXPECT_NE(side->getColor(), QColor(9, 9, 9));
}
