#include "CommandFixture.h"
#include "ProbeCommands.h"

#include "commands/AttributeActionDetails.h"
#include "commands/CNegateWrapperCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CToggleExplodeModeCommand.h"

TEST(ActionDetails, CopiesNameTheItemOnly)
{
    AttributeIdentifier hole;
    hole.ids = {0, 2, 1, 4};
    hole.type = eBoardInAssembly;
    hole.itemCount = 2;
    hole.faceType = eEdge;
    hole.faceCount = 1;
    hole.attributeType = eHoleInEdge;
    AttributeActionDetails details;
    details.setIdentifier(hole);
    details.actionType = ActionDetails::eCloneAction;
    details.geometryChanged = false;

    const ActionDetails copy(details);
    ActionDetails assigned;
    assigned = details;

    for (const ActionDetails* d : {&copy, static_cast<const ActionDetails*>(&assigned)}) {
        ASSERT_NE(d->getIdentifier(), nullptr);
        EXPECT_EQ(d->getIdentifier()->getType(), ItemIdentifier::eItemIdentifier);
        EXPECT_EQ(*d->getIdentifier(), ItemIdentifier(0, 2, eBoardInAssembly));
        EXPECT_EQ(d->actionType, ActionDetails::eCloneAction);
        EXPECT_FALSE(d->geometryChanged);
    }
    EXPECT_EQ(details.getIdentifier()->getType(), ItemIdentifier::eAttributeIdentifier) << "the original stays whole";
    EXPECT_EQ(ActionDetails().getIdentifier(), nullptr);
    EXPECT_EQ(ActionDetails(ActionDetails()).getIdentifier(), nullptr);
}

TEST(ActionDetails, ActionTypeAsObserversApplyIt)
{
    struct Case
    {
        ActionDetails::eActionType action;
        bool undo;
        int expected;
    };
    const Case cases[] = {
        {ActionDetails::eInsertAction, false, 0}, {ActionDetails::eInsertAction, true, 1},
        {ActionDetails::eCloneAction, false, 0},  {ActionDetails::eCloneAction, true, 1},
        {ActionDetails::eDeleteAction, false, 1}, {ActionDetails::eDeleteAction, true, 0},
        {ActionDetails::eUpdateAction, false, 3}, {ActionDetails::eUpdateAction, true, 3},
        {ActionDetails::eSelectionAction, true, 4}, {ActionDetails::eNoAction, true, 5},
    };
    for (const Case& c : cases) {
        ActionDetails details;
        details.actionType = c.action;
        details.undo = c.undo;
        EXPECT_EQ(details.getDoUndoActionType(), c.expected) << c.action << " undo " << c.undo;
    }
}

TEST(ICommand, IdsFollowCreationOrder)
{
    auto first = std::make_unique<AppendNameCommand>(ItemIdentifier(), "a");
    auto second = std::make_unique<AppendNameCommand>(ItemIdentifier(), "b");
    CNestedCommands nested;

    EXPECT_EQ(second->getCommandId(), first->getCommandId() + 1);
    EXPECT_GT(nested.getCommandId(), second->getCommandId());
}

TEST(CActionInfo, RecordsBuiltFromACommandNameItsClass)
{
    CToggleExplodeModeCommand command(true);
    const CActionInfo named(command, nullptr);
    const CActionInfo plain(eExplodeMode);

    EXPECT_EQ(named.getChangeSource(), eExplodeMode);
    EXPECT_NE(named.getTypeName().find("CToggleExplodeModeCommand"), std::string::npos);
    EXPECT_TRUE(plain.getTypeName().empty());
    EXPECT_EQ(plain.getDetails(), nullptr);
}

TEST_F(ControllerFixture, AnEmptyNestedCommandIsAnUndoStepWithoutRecords)
{
    auto* nested = new CNestedCommands;
    nested->pushCommand(nullptr);
    EXPECT_TRUE(nested->children().empty());
    EXPECT_FALSE(nested->editModel());
    EXPECT_EQ(nested->getChangeSource(), eNestedCommands);
    recordBroadcasts();

    EXPECT_TRUE(controller->executeCommand(nested, nullptr));

    EXPECT_EQ(broadcasts, std::vector<std::string>{""});
    EXPECT_TRUE(controller->isUndoAvailable());
    controller->Undo(false);
    EXPECT_EQ(broadcasts.back(), "");
}

TEST_F(ControllerFixture, NestedCommandsRunTheirChildrenFirstToLastBothWays)
{
    const ItemIdentifier board(0, 1, eBoardInAssembly);
    CNestedCommands nested;
    nested.pushCommand(CSwitchOnOffEditSlantingCommand::create(true));
    nested.pushCommand(new AppendNameCommand(board, "-b"));
    EXPECT_TRUE(nested.editModel());

    EXPECT_EQ(summary(nested.Do(model())), "23 6:3 ");
    EXPECT_EQ(nested.getChangeSource(), eBoardInAssembly);
    EXPECT_EQ(summary(nested.Undo(model())), "23 6:3u ");
    EXPECT_EQ(nested.getChangeSource(), eSlantingEditMode);
    EXPECT_FALSE(controller->isNestedUndo());
}

TEST_F(ControllerFixture, ANegatedCommandRunsBackwards)
{
    CSwitchOnOffEditSlantingCommand slanting(true);
    slanting.Do(model());
    const std::string on = dump();
    CNegateWrapperCommand negated(&slanting);

    negated.Do(model());
    EXPECT_FALSE(ProjectEditModes::of(*project).slantingEditMode);
    EXPECT_EQ(negated.getChangeSource(), eSlantingEditMode);
    EXPECT_TRUE(negated.editModel());
    negated.Undo(model());
    EXPECT_TRUE(sameState(dump(), on));
}
