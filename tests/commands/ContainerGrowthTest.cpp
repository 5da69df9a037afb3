/*
 * Runs edits that push an item out of its container and checks when the controller enlarges the
 * containers around it and when it refuses. An edit goes in as a CNestedCommands whose auto-resize
 * marker allows growth; the verifier reports the size needed, and the growth runs before the edit
 * within the same undo step. The shared Config instance decides whether the user is asked first,
 * so it is set before the edit is executed. Growth is tried with plain box arithmetic, with the
 * controller's own verifier, directly on AutoContainerResize, and through save and load.
 */
#include "ControllerFixture.h"
#include "ProbeCommands.h"
#include "SavedProjectFixture.h"

#include "commands/AutoContainerResize.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"

#include "Model/CDrawer.h"

namespace {

const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kBottom(0, 1, eBoardInAssembly);
const ItemIdentifier kPanel(0, 0, 0, eBoardInDoor);

// The boundary check of an item inside its container. An item before the container's origin
// fails outright; one past its far sides fails too, unless a size vector is offered, which
// then receives the size the container needs. A stand-in of plain box arithmetic, so that the
// sizes and messages the growth tests expect follow from their numbers alone.
bool fitsContainer(IEntity* entity, IEntity* container, ICommand*, eElementChangeSource,
                   std::list<std::string>& messages, geometry::Vec3* requiredSize)
{
    if (!container)
        return true;
    // A project gives its size through getProjectDimension, other containers through
    // getDimensions. The item's coordinates count from the container's origin, so end can be
    // compared with size directly.
    const auto* project = dynamic_cast<CProject*>(container);
    const geometry::Vec3 at = entity->getCoordinates();
    const geometry::Vec3 end = at + entity->getDimensions();
    const geometry::Vec3 size = project ? project->getProjectDimension() : container->getDimensions();
    const std::string message = entity->getName() + " does not fit into the boundary of the current Assembly";
    // Refused even when requiredSize is offered: growth extends the far sides only and cannot make
    // room before the origin.
    if (at.x < 0 || at.y < 0 || at.z < 0) {
        messages.push_back(message);
        return false;
    }
    // The tolerance takes up rounding: an end of 600.0005 still fits a size of 600.
    if (end.x <= size.x + 0.001 && end.y <= size.y + 0.001 && end.z <= size.z + 0.001)
        return true;
    // Added even if a size is then handed back with true, so a filled message list alone does not
    // mean refusal.
    messages.push_back(message);
    // The larger of end and present size is taken per axis, so a container is never asked to
    // shrink. Side at y = 700 and 18 wide in an assembly of (720, 600, 560) yields (720, 718,
    // 560).
    if (!requiredSize)
        return false;
    *requiredSize = {std::max(end.x, size.x), std::max(end.y, size.y), std::max(end.z, size.z)};
    return true;
}

// The board's update command with every current value, moved to a new place.
CUpdateBoardCommand* moveBoard(CBoard& board, const geometry::Vec3& at)
{
    auto* command = new CUpdateBoardCommand(&board);
    command->coordinates = at;
    return command;
}

// A marker of 0 makes the group an ordinary one that may not grow its container. The commands are
// pushed in the order given.
CNestedCommands* marked(std::initializer_list<ICommand*> commands, int marker = 1)
{
    auto* nested = new CNestedCommands;
    nested->setAutoResizeMarker(marker);
    for (ICommand* command : commands)
        nested->pushCommand(command);
    return nested;
}

class ContainerGrowth : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        controller->setVerifier(fitsContainer);
        connections.push_back(
                QObject::connect(controller, &CController::containersGrown, [this] { ++spreadsheetReloads; }));
    }

    // Counts containersGrown signals: one for an applied edit, even when both a door and its
    // assembly grow, and none when the edit is refused.
    int spreadsheetReloads = 0;
};

// The answers are the button numbers the prompt gives back, 0 for Ok and 1 for Automatic container
// resize; asked tells whether a question is expected at all.
struct DecisionCase
{
    const char* name;
    bool marked;
    bool autoResize;
    std::deque<int> answers;
    bool applied;
    bool asked;
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class GrowthDecision : public ContainerGrowth, public ::testing::WithParamInterface<DecisionCase>
{
};

TEST_P(GrowthDecision, GrowsOnlyMarkedCommandsAndAsksOnlyWithTheSettingOff)
{
    const DecisionCase& c = GetParam();
    Config::m_Instance->m_containerAutoResize = c.autoResize;
    prompt->answers = c.answers;
    const std::string before = dump();
    std::list<std::string> messages;

    EXPECT_EQ(controller->executeCommand(marked({moveBoard(*side, {0, 700, 0})}, c.marked ? 1 : 0), &messages),
              c.applied);

    ASSERT_EQ(prompt->questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(prompt->questions[0].title, "Container auto-resize");
        EXPECT_EQ(prompt->questions[0].text,
                  "Current operation cannot be completed because object would end outside of assembly");
        EXPECT_EQ(prompt->questions[0].buttons, QStringList({"Ok", "Automatic container resize"}));
        EXPECT_EQ(prompt->questions[0].defaultButton, 1);
        EXPECT_EQ(prompt->questions[0].escapeButton, 0);
    }
    EXPECT_EQ(spreadsheetReloads, c.applied ? 1 : 0);
    if (!c.applied) {
        EXPECT_TRUE(sameState(dump(), before));
        EXPECT_FALSE(controller->isUndoAvailable());
        if (!c.marked) {
            EXPECT_EQ(messages,
                      std::list<std::string>{"Side does not fit into the boundary of the current Assembly"});
        }
        return;
    }
    // fitsContainer adds a message whenever it asks for a larger size, so messages from an attempt
    // that led to growth must not reach the caller.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,718,560)");
    EXPECT_EQ(ModelDump::vec(assembly->getCoordinates()), "(0,300,100)") << "containers grow, never move";
    EXPECT_EQ(ModelDump::vec(side->getCoordinates()), "(0,700,0)");
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before)) << "one undo restores the container and the item";
    EXPECT_FALSE(controller->isUndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    Controller, GrowthDecision,
    ::testing::Values(DecisionCase{"setting_on_grows_without_asking", true, true, {}, true, false},
                      DecisionCase{"setting_off_Ok_gives_up", true, false, {0}, false, true},
                      DecisionCase{"setting_off_escape_gives_up", true, false, {}, false, true},
                      DecisionCase{"setting_off_user_chooses_growth", true, false, {1}, true, true},
                      DecisionCase{"unmarked_command_is_refused_with_the_setting_on", false, true, {}, false, false},
                      DecisionCase{"unmarked_command_is_refused_with_the_setting_off", false, false, {}, false,
                                   false}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

// Side needs 700 + 18 = 718 along y and the longer bottom needs 600 along z. Both needs go into
// one update; two separate ones would show as a second assembly record in the broadcast.
TEST_F(ContainerGrowth, TwoItemsOutOnDifferentAxesGrowTheContainerOnceOnBoth)
{
    Config::m_Instance->m_containerAutoResize = true;
    recordBroadcasts();
    auto* bottom = dynamic_cast<CBoard*>(model()->getEntityFromId(kBottom));
    ASSERT_TRUE(bottom);
    auto* longer = new CUpdateBoardCommand(bottom);
    longer->dimensions = {18, 564, 600};

    ASSERT_TRUE(controller->executeCommand(marked({moveBoard(*side, {0, 700, 0}), longer}), nullptr));

    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,718,600)");
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0], "5:3 6:3 6:3 ") << "one assembly update, then the edit";
}

// The panel is 596 wide, so at y = 100 it needs a door of 696, and the door, starting at y = 2,
// needs an assembly of 698. The assembly grows first, so that the larger door has room by the time
// it is resized.
TEST_F(ContainerGrowth, ABoardInADoorGrowsTheAssemblyThenTheDoorThenRunsTheEdit)
{
    Config::m_Instance->m_containerAutoResize = true;
    recordBroadcasts();
    CBoard* panel = door->getBoardByID(0);
    ASSERT_EQ(model()->getEntityFromId(kPanel), panel);

    ASSERT_TRUE(controller->executeCommand(marked({moveBoard(*panel, {0, 100, 0})}), nullptr));

    EXPECT_EQ(ModelDump::vec(door->getDimensions()), "(700,696,18)");
    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,698,560)") << "the door now ends at 2 + 696";
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0], "5:3 8:3 10:3 ");
    EXPECT_TRUE(prompt->warnings.empty());
    EXPECT_EQ(spreadsheetReloads, 1);
}

TEST_F(ContainerGrowth, AnItemBeforeItsContainersOriginIsNotHelped)
{
    Config::m_Instance->m_containerAutoResize = true;
    const std::string before = dump();
    std::list<std::string> messages;

    EXPECT_FALSE(controller->executeCommand(marked({moveBoard(*side, {0, -10, 0})}), &messages));

    EXPECT_EQ(messages, std::list<std::string>{"Side does not fit into the boundary of the current Assembly"});
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(spreadsheetReloads, 0);
}

// The assembly would have to be 2918 wide, and as it starts at y = 300 it would end at 3218,
// beyond the project's 3000. The project is not enlarged, so the edit fails as a whole and the
// state stays as it was.
TEST_F(ContainerGrowth, GrowthReachingTheProjectWarnsAndTheEditFails)
{
    Config::m_Instance->m_containerAutoResize = true;
    const std::string before = dump();
    std::list<std::string> messages;

    EXPECT_FALSE(controller->executeCommand(marked({moveBoard(*side, {0, 2900, 0})}), &messages));

    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Warning");
    EXPECT_EQ(prompt->warnings[0].text,
              "Current operation cannot be completed because the object would end up outside of the parent item");
    EXPECT_EQ(messages, std::list<std::string>{"Base does not fit into the boundary of the current Assembly"})
        << "the grown assembly fails against the project";
    EXPECT_EQ(ModelDump::vec(project->getProjectDimension()), "(2400,3000,2000)");
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(spreadsheetReloads, 0);
}

// The same growth with the controller's own model verifier in place of the stand-in.
class ContainerGrowthOnTheModel : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        controller->setVerifier(nullptr);
        Config::m_Instance->m_containerAutoResize = true;
    }
};

TEST_F(ContainerGrowthOnTheModel, TwoItemsOutOnDifferentAxesGrowTheContainerOnBoth)
{
    auto* bottom = dynamic_cast<CBoard*>(model()->getEntityFromId(kBottom));
    ASSERT_TRUE(bottom);
    auto* longer = new CUpdateBoardCommand(bottom);
    longer->dimensions = {18, 564, 600};

    ASSERT_TRUE(controller->executeCommand(marked({moveBoard(*side, {0, 700, 0}), longer}), nullptr));

    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,718,600)");
    EXPECT_EQ(ModelDump::vec(assembly->getCoordinates()), "(0,300,100)") << "containers grow, never move";
}

TEST_F(ContainerGrowthOnTheModel, ABoardInADoorGrowsTheDoorAndTheAssembly)
{
    CBoard* panel = door->getBoardByID(0);
    ASSERT_EQ(model()->getEntityFromId(kPanel), panel);

    ASSERT_TRUE(controller->executeCommand(marked({moveBoard(*panel, {0, 100, 0})}), nullptr));

    EXPECT_EQ(ModelDump::vec(door->getDimensions()), "(700,696,18)");
    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,698,560)") << "the door now ends at 2 + 696";
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(ContainerGrowthOnTheModel, AnItemBeforeItsContainersOriginIsRefusedAndNothingGrows)
{
    const std::string before = dump();
    std::list<std::string> messages;

    EXPECT_FALSE(controller->executeCommand(marked({moveBoard(*side, {0, -10, 0})}), &messages));

    // The wording is left to the model's verifier, so only the presence of a message is checked.
    EXPECT_FALSE(messages.empty());
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, GrowthUpdatesOuterKindsFirstThenRunsTheCommand)
{
    int id = -1;
    CHardware* hinge = assembly->getHardwareByNumber(0, id);
    // The door needs 696 of width from y = 2, which the assembly (600 wide) cannot hold; the
    // side panel needs depth 600 from z = 0; the hinge grows inside the assembly's room.
    AutoContainerResize resize;
    resize.addItem(door, {700, 696, 18});
    resize.addItem(side, {720, 18, 600});
    resize.addItem(hinge, {40, 40, 30});
    // A second request for the door: per axis the larger value wins, so (700, 696, 18) and (701,
    // 600, 18) give (701, 696, 18).
    resize.addItem(door, {701, 600, 18});
    const std::string before = dump();
    const ItemIdentifier drawerId(0, 0, eDrawerInAssembly);
    // The command passed in goes last, behind the size updates. The items were added door, side,
    // hinge, but the records follow the kind of item. The assembly comes in front although it was
    // never added: the door needs 2 + 696 = 698 of its width and the side 600 of its depth.
    std::unique_ptr<CNestedCommands> grown(resize.createCommand(new AppendNameCommand(drawerId, "+"), *prompt));

    EXPECT_EQ(summary(grown->Do(model())), "5:3 6:3 7:3 8:3 9:3 ");
    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,698,600)");
    EXPECT_EQ(ModelDump::vec(door->getDimensions()), "(701,696,18)") << "two axes of one container merged";
    EXPECT_EQ(ModelDump::vec(side->getDimensions()), "(720,18,600)");
    EXPECT_EQ(ModelDump::vec(hinge->getDimensions()), "(40,40,30)");
    EXPECT_TRUE(prompt->warnings.empty());

    grown->Undo(model());
    EXPECT_TRUE(sameState(dump(), before));
}

// Growth stored through a real database: saved grown, and saved again after one undo.
class ContainerGrowthDatabase : public SavedProjectFixture
{
protected:
    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        saved->setProjectDimension({2400, 3000, 2000});
        base->setDimensions({720, 600, 560});
        shelf = new CBoard;
        shelf->setName("Shelf");
        shelf->setBoardThicknessDirection(eHeight);
        shelf->setDimensions({18, 564, 500});
        base->insertBoard(shelf, -1);
        model()->setCurrentProject(saved);
        controller->setVerifier(fitsContainer);
        Config::m_Instance->m_containerAutoResize = true;
    }

    // Loads the project into a separate model by its id, so the answer shows what the database
    // holds and not what the open model has in memory. Without a project or a live assembly it
    // returns a text that matches no size, and the test fails instead of crashing.
    std::string storedAssemblySize() const
    {
        CModel fresh;
        fresh.load(0, model()->getCurrentProject()->getId());
        CProject* project = fresh.getCurrentProject();
        if (!project || project->assemblies().liveElements().empty())
            return "no assembly";
        return ModelDump::vec(project->assemblies().liveElements().begin()->second->getDimensions());
    }

    CBoard* shelf = nullptr;
};

TEST_F(ContainerGrowthDatabase, AGrownContainerIsStoredAndOneUndoStoresItAsBefore)
{
    // Saved once before the edit, so that growth has to update an assembly that is already stored.
    ASSERT_TRUE(controller->saveModel());
    ASSERT_TRUE(controller->executeCommand(marked({moveBoard(*shelf, {0, 100, 100})}), nullptr));
    ASSERT_TRUE(controller->saveModel());
    // The shelf of 564 by 500 placed at y = 100 and z = 100 ends at 664 and 600; its 18 in x
    // leaves 720 alone.
    EXPECT_EQ(storedAssemblySize(), "(720,664,600)");

    // The undo comes after a save, so the old size has to be written again over the larger one.
    controller->Undo(false);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(storedAssemblySize(), "(720,600,560)");
}

} // namespace
