// The controller's own edit shortcuts on the selection: delete, align and orientation change.

#include "CommandPropertyTable.h"

#include "Model/CDrawer.h"

#include <QChar>

#include <algorithm>
#include <list>
#include <vector>

namespace {

const ItemIdentifier kAssembly(0, eAssemblyItem);
const ItemIdentifier kProject(eProjectItem, {});
// The numbers run from the outermost container to the item: board 0 in door 0 of assembly 0.
const ItemIdentifier kPanel(0, 0, 0, eBoardInDoor);
const ItemIdentifier kDrawer(0, 0, eDrawerInAssembly);
const ItemIdentifier kDrawerBottom(0, 0, 0, eBoardInDrawer);
const ItemIdentifier kHinge(0, 0, eHardwareInAssembly);

// Identifiers are compared as text so that a failed expectation prints them readably. The order is
// kept, so two selections with the same items in another order differ.
std::vector<std::string> texts(const std::vector<ItemIdentifier>& items)
{
    std::vector<std::string> result;
    for (const ItemIdentifier& item : items)
        result.push_back(QString(item).toStdString());
    return result;
}

} // namespace

// Deleting the door takes the panel inside it along, so that case expects both gone although a
// single deletion is enough. Undo then selects the door and not the panel.
TEST_F(ControllerFixture, DeleteSelectedDeletesOutermostItemsAndSelectsANeighbourInOneStep)
{
    const struct
    {
        const char* name;
        std::vector<ItemIdentifier> selection;
        std::vector<ItemIdentifier> gone;
        // A sibling where there is one, as kBottom after kSide; otherwise the container, as the
        // drawer after its only board. For the project it is the assembly.
        ItemIdentifier selectedAfter;
        // Undo selects the deleted item that was restored last.
        ItemIdentifier selectedAfterUndo;
    } cases[] = {
            {"a door and a board inside it", {kDoor, kPanel}, {kDoor, kPanel}, kSide, kDoor},
            {"one of several children", {kSide}, {kSide}, kBottom, kSide},
            {"the only child of a drawer", {kDrawerBottom}, {kDrawerBottom}, kDrawer, kDrawerBottom},
            {"only the project", {kProject}, {}, kAssembly, kProject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs by hand for each case, paired with TearDown at the end of the loop, so that no case
        // sees the edits or the history of the one before.
        SetUp();
        // The user picks items at the level that shows them.
        model()->setCurrentLevel(ItemIdentifier::getHierarchLevelFromId(c.selection.front()));
        model()->setCurrentSelection(c.selection);
        // Covers the project's content; the selection is compared separately, because it changes
        // even when nothing is deleted.
        const std::string items = ModelDump::of(*project);

        controller->DeleteSelectedCommand();

        for (const ItemIdentifier& item : c.gone)
            EXPECT_EQ(model()->getEntityFromId(item), nullptr) << QString(item).toStdString();
        EXPECT_EQ(texts(model()->getCurrentSelection()), texts({c.selectedAfter}));
        // The project cannot be deleted this way: its content stays as it was while the selection
        // still moves to the assembly, and that move is an undo step.
        if (c.gone.empty()) {
            EXPECT_TRUE(sameState(ModelDump::of(*project), items));
        }
        controller->Undo(false);
        EXPECT_TRUE(sameState(ModelDump::of(*project), items));
        EXPECT_EQ(texts(model()->getCurrentSelection()), texts({c.selectedAfterUndo}));
        EXPECT_FALSE(controller->isUndoAvailable()) << "delete and selection are one undo step";
        TearDown();
    }
}

TEST_F(ControllerFixture, DeleteSelectedWithNothingSelectedDoesNothing)
{
    model()->setCurrentSelection({});
    controller->DeleteSelectedCommand();
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(ControllerFixture, DeleteSelectedThatIsCancelledKeepsTheSelection)
{
    // The slot writes through the reference while the signal is being emitted, so the controller
    // sees the veto before it changes anything.
    connections.push_back(
            QObject::connect(controller, &IController::aboutToChangeModel, [](bool& cancel) { cancel = true; }));
    model()->setCurrentSelection({kSide});
    const std::string before = dump();
    controller->DeleteSelectedCommand();
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_FALSE(controller->isUndoAvailable());
}

// The door comes first, so its y coordinate is the target. The loop expects 2 for the door as well
// as for the other four, including the handle that lies inside the door.
TEST_F(ControllerFixture, AlignMovesTheOtherItemsToTheFirstOnesWidthCoordinate)
{
    const ItemIdentifier handle(0, 0, 0, eHardwareInDoor);
    const std::vector<ItemIdentifier> items = {kDoor, kSide, kDrawer, kHinge, handle};
    model()->setCurrentSelection(items);
    const std::string before = dump();

    controller->AlignCommand(eSurfaces(2));

    for (const ItemIdentifier& item : items)
        EXPECT_EQ(model()->getEntityFromId(item)->getCoordinates().y, 2) << QString(item).toStdString();
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
    // The one undo above put all the moved items back, so the alignment is a single step however
    // many items it moves.
    EXPECT_FALSE(controller->isUndoAvailable());
}

// One item that cannot be aligned refuses the whole selection: with side, door and project, the
// door is not moved either. A single item is accepted, moves nothing and still leaves a step in
// the history.
TEST_F(ControllerFixture, AlignOfSelectionsItCannotAlign)
{
    const struct
    {
        const char* name;
        std::vector<ItemIdentifier> selection;
        bool undoStep;
    } cases[] = {
            {"nothing selected", {}, false},
            {"the project first", {kProject, kSide}, false},
            {"a single item: an empty step", {kSide}, true},
            {"a further item of no alignable kind", {kSide, kDoor, kProject}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        model()->setCurrentSelection(c.selection);
        const std::string before = dump();
        controller->AlignCommand(eSurfaces(2));
        EXPECT_TRUE(sameState(dump(), before));
        EXPECT_EQ(controller->isUndoAvailable(), c.undoStep);
        TearDown();
    }
}

// The side starts as (720,18,560), with its thickness of 18 along y, the width axis. Choosing
// depth exchanges y and z and gives (720,560,18); choosing width again leaves the size alone.
TEST_F(ControllerFixture, OrientationChangeExchangesTheExtentsOfTheOldAndNewThicknessAxes)
{
    const struct
    {
        const char* name;
        eDimensionNames direction;
        const char* size;
    } cases[] = {
            {"flat board stood on its edge", eDepth, "(720,560,18)"},
            {"its own direction", eWidth, "(720,18,560)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string before = dump();

        // The door names no board and is passed over.
        EXPECT_TRUE(controller->orientationChangeCommand({kSide, kDoor}, c.direction));

        EXPECT_EQ(ModelDump::vec(side->getDimensions()), c.size);
        EXPECT_EQ(side->getBoardThicknessDirection(), c.direction);
        // The question comes up in both cases, even when the direction does not change, and the
        // door adds none of its own.
        ASSERT_EQ(prompt->questions.size(), 1u) << "the side's attributes are pointed out once";
        EXPECT_EQ(prompt->questions[0].title, "Warning");
        EXPECT_EQ(prompt->questions[0].text,
                  "Warning: This board has attributes and changing its size may have unexpected results.");
        controller->Undo(false);
        EXPECT_TRUE(sameState(dump(), before));
        EXPECT_FALSE(controller->isUndoAvailable());
        TearDown();
    }
}

TEST_F(ControllerFixture, OrientationChangeMayGrowTheContainer)
{
    // A boundary check of the board alone, so that the drawer may grow past its assembly; the
    // entities' own verification would also refuse the grown drawer there.
    controller->setVerifier([](IEntity* entity, IEntity* container, ICommand*, eElementChangeSource,
                               std::list<std::string>& messages, geometry::Vec3* requiredSize) {
        // The far corner of the entity in its container's coordinates; the entity fits if that
        // corner lies within the container's size on all three axes.
        const geometry::Vec3 end = entity->getCoordinates() + entity->getDimensions();
        const geometry::Vec3& size = container->getDimensions();
        if (!dynamic_cast<CBoard*>(entity) || (end.x <= size.x && end.y <= size.y && end.z <= size.z))
            return true;
        messages.push_back("does not fit");
        // Takes the larger value per axis, so the container grows where the board sticks out and
        // keeps its size elsewhere: max(500, 150) gives 500 for the drawer's height.
        if (requiredSize)
            *requiredSize = {std::max(end.x, size.x), std::max(end.y, size.y), std::max(end.z, size.z)};
        // A caller that passes requiredSize is asking how far the container has to grow and gets
        // true with the answer. Without it, the misfit is a refusal.
        return requiredSize != nullptr;
    });
    // With automatic container resize on, the container grows without a question.
    Config::m_Instance->m_containerAutoResize = true;
    // Read again after the command, so the growth must happen in this same drawer object and not
    // in a replacement.
    CDrawer* drawer = dynamic_cast<CDrawer*>(model()->getEntityFromId(kDrawer));
    const std::string before = dump();
    // The drawer's bottom (12 high, 500 deep) stood upright needs 500 of the drawer's 150 height.
    EXPECT_TRUE(controller->orientationChangeCommand({kDrawerBottom}, eDepth));
    EXPECT_TRUE(prompt->warnings.empty());
    EXPECT_EQ(ModelDump::vec(model()->getEntityFromId(kDrawerBottom)->getDimensions()), "(500,560,12)");
    EXPECT_EQ(drawer->getDimensions().x, 500);
    // Turning the board and growing the drawer belong to one step, so a single undo brings back
    // both.
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, OrientationChangeWithoutBoardsOrCancelled)
{
    EXPECT_FALSE(controller->orientationChangeCommand({}, eDepth));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Change orientation");
    EXPECT_EQ(prompt->warnings[0].text, "Nothing is selected.");

    // Neither item is a board, so nothing is left to turn. Unlike the empty selection this gives
    // no warning: the count checked at the end of the test is still 1.
    EXPECT_FALSE(controller->orientationChangeCommand({kDoor, kHinge}, eDepth));
    EXPECT_FALSE(controller->isUndoAvailable());

    connections.push_back(
            QObject::connect(controller, &IController::aboutToChangeModel, [](bool& cancel) { cancel = true; }));
    const std::string before = dump();
    // A cancelled change still returns true, so the result alone does not tell that the board was
    // turned; the user learns of it from the note.
    EXPECT_TRUE(controller->orientationChangeCommand({kDrawerBottom}, eDepth));
    EXPECT_TRUE(sameState(dump(), before));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Information");
    // The text ends with the Unicode line separator U+2028, not with "\n", so the comparison has
    // to append that character.
    EXPECT_EQ(prompt->notes[0].text,
              QStringLiteral("The following errors occurred:\nLast operation has been canceled") + QChar(0x2028));
}
