#include "ControllerFixture.h"
#include "ProbeCommands.h"

#include "commands/AutoContainerResize.h"
#include "commands/CNestedCommands.h"

#include "Model/CDrawer.h"

namespace {

const ItemIdentifier kSide(0, 0, eBoardInAssembly);

// The boundary check of an item inside an assembly: outside it fails, unless a size vector
// is offered, which then receives the size the container needs.
bool fitsContainer(IEntity* entity, IEntity* container, ICommand*, eElementChangeSource,
                   std::list<std::string>& messages, geometry::Vec3* requiredSize)
{
    if (!container)
        return true;
    const auto* project = dynamic_cast<CProject*>(container);
    const geometry::Vec3 end = entity->getCoordinates() + entity->getDimensions();
    const geometry::Vec3 size = project ? project->getProjectDimension() : container->getDimensions();
    if (end.x <= size.x + 0.001 && end.y <= size.y + 0.001 && end.z <= size.z + 0.001)
        return true;
    messages.push_back(entity->getName() + " does not fit into the boundary of the current Assembly");
    if (!requiredSize)
        return false;
    *requiredSize = {std::max(end.x, size.x), std::max(end.y, size.y), std::max(end.z, size.z)};
    return true;
}

} // namespace

TEST_F(ControllerFixture, ContainersGrowOnlyForMarkedCommandsAndAsTheSettingSays)
{
    struct Case
    {
        const char* name;
        bool marked;
        bool askFirst;
        std::deque<int> answers;
        bool applied;
        std::size_t questions;
    };
    const Case cases[] = {
        {"marked, grow without asking", true, false, {}, true, 0},
        {"marked, asked, Ok cancels", true, true, {0}, false, 1},
        {"marked, asked, resize", true, true, {1}, true, 1},
        {"not marked", false, false, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        controller->setVerifier(fitsContainer);
        Config::m_Instance->m_containerAutoResize = c.askFirst;
        prompt->answers = c.answers;
        const std::string before = dump();
        auto* nested = new CNestedCommands;
        nested->setAutoResizeMarker(c.marked ? 1 : 0);
        nested->pushCommand(new MoveCommand(kSide, {0, 700, 0}));
        std::list<std::string> messages;

        EXPECT_EQ(controller->executeCommand(nested, &messages), c.applied);

        ASSERT_EQ(prompt->questions.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(prompt->questions[0].title, "Container auto-resize");
            EXPECT_EQ(prompt->questions[0].text,
                      "Current operation cannot be completed because object would end outside of assembly");
            EXPECT_EQ(prompt->questions[0].buttons, QStringList({"Ok", "Automatic container resize"}));
            EXPECT_EQ(prompt->questions[0].defaultButton, 1);
            EXPECT_EQ(prompt->questions[0].escapeButton, 0);
        }
        if (c.applied) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,718,560)");
            EXPECT_EQ(ModelDump::vec(side->getCoordinates()), "(0,700,0)");
            controller->Undo(false);
            EXPECT_TRUE(sameState(dump(), before)) << "one undo restores the container and the item";
            EXPECT_FALSE(controller->isUndoAvailable());
        } else {
            EXPECT_TRUE(sameState(dump(), before));
            EXPECT_FALSE(controller->isUndoAvailable());
        }
        if (!c.marked) {
            EXPECT_EQ(messages, std::list<std::string>{"Side does not fit into the boundary of the current Assembly"});
        }
        TearDown();
    }
}

TEST_F(ControllerFixture, ContainersGrowWithTheirParentsAndAProjectNeverGrows)
{
    controller->setVerifier(fitsContainer);
    CBoard* panel = door->getBoardByID(0);
    const ItemIdentifier panelId(0, 0, 0, eBoardInDoor);
    ASSERT_EQ(model()->getEntityFromId(panelId), panel);
    auto* nested = new CNestedCommands;
    nested->setAutoResizeMarker(1);
    nested->pushCommand(new MoveCommand(panelId, {0, 100, 0}));

    ASSERT_TRUE(controller->executeCommand(nested, nullptr));

    EXPECT_EQ(ModelDump::vec(door->getDimensions()), "(700,696,18)");
    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,698,560)") << "the door now ends at 2 + 696";
    EXPECT_TRUE(prompt->warnings.empty());

    auto* outOfProject = new CNestedCommands;
    outOfProject->setAutoResizeMarker(1);
    outOfProject->pushCommand(new MoveCommand(kSide, {0, 2900, 0}));
    EXPECT_FALSE(controller->executeCommand(outOfProject, nullptr));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text,
              "Current operation cannot be completed because the object would end up outside of the parent item");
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
    resize.addItem(door, {701, 600, 18});
    const std::string before = dump();
    const ItemIdentifier drawerId(0, 0, eDrawerInAssembly);
    std::unique_ptr<CNestedCommands> grown(resize.createCommand(new AppendNameCommand(drawerId, "+"), *prompt));

    EXPECT_EQ(summary(grown->Do(model())), "5:3 6:3 7:3 8:3 9:3 ");
    EXPECT_EQ(ModelDump::vec(assembly->getDimensions()), "(720,698,600)");
    EXPECT_EQ(ModelDump::vec(door->getDimensions()), "(701,696,18)");
    EXPECT_EQ(ModelDump::vec(side->getDimensions()), "(720,18,600)");
    EXPECT_EQ(ModelDump::vec(hinge->getDimensions()), "(40,40,30)");
    EXPECT_TRUE(prompt->warnings.empty());

    grown->Undo(model());
    EXPECT_TRUE(sameState(dump(), before));
}
