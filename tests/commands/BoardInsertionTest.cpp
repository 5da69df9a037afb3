// Adding boards through the new-board dialog (scripted here), the compound insert step, and
// copying a board into another container.

#include "CommandPropertyTable.h"

#include "commands/CController.h"
#include "commands/CInsertCompoundCommand.h"
#include "commands/CopyBoardToContainerCommand.h"
#include "commands/InsertUtilities.h"

#include <deque>

namespace {

using geometry::Vec3;

const ItemIdentifier kAssembly(0, eAssemblyItem);
const ItemIdentifier kDrawer(0, 0, eDrawerInAssembly);
const ItemIdentifier kPanel(0, 0, 0, eBoardInDoor);

// One opening of the dialog: what the user enters, or a cancel.
struct Pass
{
    bool accept = true;
    Vec3 dimensions{18, 564, 540};
    Vec3 location{300, 18, 10};
    eDimensionNames thickness = eHeight;
    eDimensionNames grain = eWidth;
    int material = 7;
    std::string name = "Shelf";
    std::string notes = "oak";
    int count = 1;
    ItemIdentifier target = kAssembly;
};

// What the flow put into the dialog before showing it.
struct Shown
{
    eDimensionNames thickness;
    eDimensionNames grain;
    Vec3 location;
    std::string name;
    std::string notes;
};

class ScriptedNewBoardDialog : public INewBoardDialog
{
public:
    ScriptedNewBoardDialog(Pass pass, std::vector<Shown>& shown) : m_pass(std::move(pass)), m_shown(shown) {}

    void setBoardThicknessDirection(eDimensionNames axis) override { m_start.thickness = axis; }
    void setBoardGrainDirection(eDimensionNames axis) override { m_start.grain = axis; }
    void setBoardCoords(const Vec3& coordinates) override { m_start.location = coordinates; }
    void setName(const std::string& name) override { m_start.name = name; }
    void setNotes(const std::string& notes) override { m_start.notes = notes; }
    int exec() override
    {
        m_shown.push_back(m_start);
        return m_pass.accept ? 1 : 0;
    }
    void getBoardDim(Vec3& dimensions) const override { dimensions = m_pass.dimensions; }
    void getBoardCoords(Vec3& coordinates) const override { coordinates = m_pass.location; }
    eDimensionNames boardThicknessDirection() const override { return m_pass.thickness; }
    eDimensionNames boardGrainDirection() const override { return m_pass.grain; }
    int materialId() const override { return m_pass.material; }
    std::string boardName() const override { return m_pass.name; }
    std::string boardNotes() const override { return m_pass.notes; }
    int boardNumber() const override { return m_pass.count; }
    ItemIdentifier targetContainer() const override { return m_pass.target; }

private:
    Pass m_pass;
    Shown m_start{eNoDimension, eNoDimension, {-1, -1, -1}, "?", "?"};
    std::vector<Shown>& m_shown;
};

std::string text(const Vec3& v)
{
    return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

class BoardInsertion : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        InsertUtilities::setNewBoardDialogFactory([this](QWidget*) -> std::unique_ptr<INewBoardDialog> {
            if (passes.empty())
                return nullptr;
            Pass pass = passes.front();
            passes.pop_front();
            return std::make_unique<ScriptedNewBoardDialog>(pass, shown);
        });
    }

    void TearDown() override
    {
        InsertUtilities::setNewBoardDialogFactory(nullptr);
        ControllerFixture::TearDown();
    }

    std::vector<std::string> boardNames(CBoardMixinCollection& container) const
    {
        std::vector<std::string> names;
        for (const auto& board : container.boards().liveElements())
            names.push_back(board.second->getName());
        return names;
    }

    std::deque<Pass> passes;
    std::vector<Shown> shown;
    std::list<std::string> messages;
};

} // namespace

TEST_F(BoardInsertion, ThreeBoardsOfOnePassShareSizeAndPlaceAndEndSelected)
{
    Pass pass;
    pass.count = 3;
    passes = {pass};
    EXPECT_TRUE(InsertUtilities::addBoard(&messages, nullptr));

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].thickness, eHeight);
    EXPECT_EQ(shown[0].grain, eNoDimension);
    EXPECT_EQ(text(shown[0].location), text({0, 0, 0}));
    EXPECT_EQ(shown[0].name, "");
    EXPECT_EQ(shown[0].notes, "");

    EXPECT_EQ(boardNames(*assembly), (std::vector<std::string>{"Side", "Bottom", "Back", "Shelf", "Shelf_1", "Shelf_2"}));
    std::vector<ItemIdentifier> added;
    for (int id = 3; id <= 5; ++id) {
        CBoard* board = assembly->getBoardByID(id);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(text(board->getCoordinates()), text(pass.location));
        EXPECT_EQ(text(board->getDimensions()), text(pass.dimensions));
        EXPECT_EQ(board->getBoardGrainDirection(), eWidth);
        EXPECT_EQ(board->getTextureId(), 7);
        EXPECT_EQ(board->getBoardNotes(), "oak");
        added.push_back(ItemIdentifier(0, id, eBoardInAssembly));
    }
    EXPECT_EQ(model()->getCurrentSelection(), added);
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    EXPECT_EQ(model()->getCurrentContainer(), kAssembly);
}

TEST_F(BoardInsertion, ThePassAgainWithTheValuesJustEnteredWhileNoBoardWasAdded)
{
    Pass none;
    none.count = 0;
    none.name = "Divider";
    Pass tooWide;
    tooWide.count = 2;
    tooWide.dimensions = {18, 2000, 540};
    Pass cancel;
    cancel.accept = false;
    passes = {none, tooWide, cancel};
    const std::string before = dump();

    EXPECT_TRUE(InsertUtilities::addBoard(&messages, nullptr));

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].name, "Divider");
    EXPECT_EQ(shown[1].grain, eWidth);
    EXPECT_EQ(text(shown[1].location), text(none.location));
    EXPECT_EQ(shown[2].name, "Shelf");
    // Each failed board is reported on its own.
    ASSERT_EQ(prompt->notes.size(), 2u);
    EXPECT_EQ(prompt->notes[0].title, "Information");
    EXPECT_EQ(prompt->notes[0].text.toStdString(),
              "The following errors occurred:\nBoard \"Shelf\" does not fit into the boundary of the current "
              "Assembly.\u2028");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(BoardInsertion, BoardsForADrawerAreDrawerBoardsAtTheDrawerLevel)
{
    Pass pass;
    pass.target = kDrawer;
    pass.dimensions = {12, 100, 100};
    pass.location = {0, 10, 10};
    pass.name = "";
    passes = {pass};
    InsertUtilities::addBoard(nullptr, nullptr);

    CDrawer* drawer = assembly->getDrawerByID(0);
    ASSERT_EQ(drawer->boards().size(), 2);
    CBoard* board = drawer->getBoardByID(1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getType(), eBoardInDrawer);
    EXPECT_EQ(text(board->getDimensions()), text(pass.dimensions));
    EXPECT_EQ(model()->getCurrentLevel(), eDrawerLevel);
    EXPECT_EQ(model()->getCurrentSelection(), (std::vector<ItemIdentifier>{ItemIdentifier(0, 0, 1, eBoardInDrawer)}));
}

TEST_F(BoardInsertion, OneUndoTakesBackTheEditAndTheInsertOfABoard)
{
    passes = {Pass()};
    const std::string before = ModelDump::of(*project);
    InsertUtilities::addBoard(&messages, nullptr);
    const std::string added = ModelDump::of(*project);

    controller->Undo(false); // the selection
    controller->Undo(false);
    EXPECT_TRUE(sameState(ModelDump::of(*project), before));
    controller->Redo();
    EXPECT_TRUE(sameState(ModelDump::of(*project), added));
}

TEST(BoardTypeForContainer, FollowsTheContainerKind)
{
    const std::vector<std::pair<int, eElementChangeSource>> cases = {
        {eHardwareInAssembly, eBoardInHardware}, {eDoorInAssembly, eBoardInDoor},
        {eDrawerInAssembly, eBoardInDrawer},     {eHardwareInDoor, eBoardInHardwareInDoor},
        {eHardwareInDrawer, eBoardInHardwareInDrawer}, {eAssemblyItem, eBoardInAssembly},
        {eProjectItem, eBoardInAssembly},        {eInvalidItem, eBoardInAssembly},
    };
    for (const auto& [container, board] : cases) {
        ItemIdentifier identifier;
        identifier.type = container;
        EXPECT_EQ(InsertUtilities::getBoardTypeForContainer(identifier), board) << container;
    }
}

TEST_F(BoardInsertion, CompoundStepWithoutACurrentBoardChangesNothing)
{
    model()->setCurrentLevel(eAssemblyLevel);
    assembly->boards().setCurrentId(side->modelId());
    CInsertCompoundCommand compound(eBoardInAssembly, {18, 100, 100}, {1, 2, 3}, eHeight, eWidth, 3, "", "");
    ASSERT_FALSE(compound.Do(model()).empty());
    EXPECT_EQ(text(side->getCoordinates()), text({1, 2, 3}));
    compound.Undo(model());

    assembly->boards().setCurrentId(-1);
    const std::string before = dump();
    EXPECT_TRUE(compound.Do(model()).empty());
    // The edit of the earlier run is not undone again.
    EXPECT_TRUE(compound.Undo(model()).empty());
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(BoardInsertion, ACopyInAnotherContainerKeepsItsNameAndNoOldContainer)
{
    CBoard* panel = door->getBoardByID(0);
    panel->setDoorId(33); // as loaded from the database
    struct Case
    {
        const char* name;
        ItemIdentifier board;
        ItemIdentifier container;
        std::string records;
        ItemIdentifier copy;
        std::string copyName;
    };
    const std::vector<Case> cases = {
        {"side into the door", kSide, kDoor, "10:0 ", ItemIdentifier(0, 0, 1, eBoardInDoor), "Side"},
        {"door panel into the assembly", kPanel, kAssembly, "6:0 ", ItemIdentifier(0, 3, eBoardInAssembly),
         "Panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyBoardToContainerCommand command(c.board, c.container);
        EXPECT_EQ(summary(command.Do(model())), c.records);
        auto* copy = dynamic_cast<CBoard*>(model()->getEntityFromId(c.copy));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getName(), c.copyName);
        EXPECT_EQ(copy->getDoorId(), 0);
        EXPECT_EQ(copy->getAssemblyId(), 0);
        EXPECT_EQ(model()->getCurrentItemIdentifier(), c.copy);
        command.Undo(model());
    }
}

TEST_F(BoardInsertion, ASecondCopyIsNumberedAndKeepsItsNameThroughUndoAndRedo)
{
    const ItemIdentifier second(0, 4, eBoardInAssembly);
    ASSERT_TRUE(controller->executeCommand(new CopyBoardToContainerCommand(kPanel, kAssembly), nullptr));
    ASSERT_TRUE(controller->executeCommand(new CopyBoardToContainerCommand(kPanel, kAssembly), nullptr));
    ASSERT_NE(model()->getEntityFromId(second), nullptr);
    EXPECT_EQ(model()->getEntityFromId(ItemIdentifier(0, 3, eBoardInAssembly))->getName(), "Panel");
    EXPECT_EQ(model()->getEntityFromId(second)->getName(), "Panel_1");
    controller->Undo(false);
    EXPECT_EQ(model()->getEntityFromId(second), nullptr);
    controller->Redo();
    ASSERT_NE(model()->getEntityFromId(second), nullptr);
    EXPECT_EQ(model()->getEntityFromId(second)->getName(), "Panel_1");
}

TEST_F(BoardInsertion, CopyAsksBeforeChangingAndUndoPutsTheCurrentItemBack)
{
    int asked = 0;
    bool cancel = true;
    connections.push_back(QObject::connect(controller, &IController::aboutToChangeModel, [&](bool& requestCancel) {
        ++asked;
        requestCancel = cancel;
    }));
    model()->setCurrentItemIdentifier(kBottom);
    const std::string before = dump();
    EXPECT_FALSE(controller->executeCommand(new CopyBoardToContainerCommand(kPanel, kDoor), nullptr));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(sameState(dump(), before));

    cancel = false;
    ASSERT_TRUE(controller->executeCommand(new CopyBoardToContainerCommand(kPanel, kDoor), nullptr));
    EXPECT_EQ(door->boards().size(), 2);
    controller->Undo(false);
    EXPECT_EQ(door->boards().size(), 1);
    EXPECT_EQ(door->boards().unsavedDeletedElements().size(), 1u);
    EXPECT_EQ(model()->getCurrentItemIdentifier(), kBottom);
}

TEST_F(BoardInsertion, CopyOfWhatIsNotABoardOrIntoNothingChangesNothing)
{
    const std::string before = dump();
    for (const auto& [board, container] : {std::pair{kDoor, kAssembly}, std::pair{kSide, ItemIdentifier(5, eAssemblyItem)}}) {
        CopyBoardToContainerCommand command(board, container);
        EXPECT_TRUE(command.Do(model()).empty());
        EXPECT_TRUE(command.Undo(model()).empty());
        EXPECT_TRUE(sameState(dump(), before));
    }
}

namespace {

const bool registered = addCommandRows({
        {"insert compound",
         [](ControllerFixture&, IModel& model, CBoard&) -> ICommand* {
             model.setCurrentLevel(eAssemblyLevel);
             return new CInsertCompoundCommand(eBoardInAssembly, {18, 300, 300}, {100, 20, 30}, eHeight, eDepth, 4,
                                               "", "spruce");
         },
         "6:3 ", "6:3u "},
        {"copy board to container",
         [](ControllerFixture&, IModel& model, CBoard&) -> ICommand* {
             model.setCurrentItemIdentifier(kBottom);
             return new CopyBoardToContainerCommand(kSide, kDoor);
         },
         "10:0 ", "10:0u "},
});

} // namespace
