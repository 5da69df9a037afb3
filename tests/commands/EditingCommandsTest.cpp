// Insert, delete, clone, clone-and-mirror, turn and hardware conversion on the fixture
// project, through the controller where its history matters.

#include "CommandFixture.h"

#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"
#include "commands/EntityConverter.h"

namespace {

const ItemIdentifier kAssembly(0, eAssemblyItem);
const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kHinge(0, 0, eHardwareInAssembly);

class EditingCommands : public ControllerFixture
{
protected:
    // Going through the controller puts the command into the history, which the Undo and Redo
    // calls of the tests work on.
    bool execute(ICommand* command) { return controller->executeCommand(command, nullptr); }

    // Gives null for a board that is deleted but still pending, which is how the tests tell that
    // it is gone.
    CBoard* boardOfAssembly(int id) const { return assembly->getBoardByID(id); }

    // The insert is the last child of what create builds.
    static CInsertObjectCommand* insertOf(CNestedCommands* nested)
    {
        // Create may put a level change in front of the insert, so the last child is taken and not
        // the first. The list must not be empty.
        return dynamic_cast<CInsertObjectCommand*>(nested->children().back());
    }
};

} // namespace

// The fixture's boards hold ids 0 to 2 and the deleted shelf still holds 3, so the new board gets
// id 4. Its default name is built from that id and not from the number of boards: "Board4".
TEST_F(EditingCommands, InsertNamesTheBoardAfterItsIdAndRedoKeepsIdAndName)
{
    auto* shelf = new CBoard;
    shelf->setName("Board3");
    assembly->insertBoard(shelf, 3);
    assembly->boards().deleteElem(3); // id 3 stays taken while pending
    model()->setCurrentItemIdentifier(kSide);

    CNestedCommands* nested = CInsertObjectCommand::create(eBoardInAssembly, "", nullptr, kAssembly);
    // Points into nested and is read again after execute, undo and redo, so it relies on the
    // history keeping the command alive.
    CInsertObjectCommand* insert = insertOf(nested);
    // The id is assigned when the command runs; until then the identifier is invalid.
    EXPECT_EQ(insert->getNewItemIdentifier().type, eInvalidItem);
    ASSERT_TRUE(execute(nested));

    const ItemIdentifier inserted = insert->getNewItemIdentifier();
    EXPECT_EQ(inserted, ItemIdentifier(0, 4, eBoardInAssembly));
    EXPECT_EQ(boardOfAssembly(4)->getName(), "Board4");
    EXPECT_EQ(model()->getCurrentItemIdentifier(), inserted);

    controller->Undo(false);
    EXPECT_EQ(boardOfAssembly(4), nullptr);
    EXPECT_EQ(model()->getCurrentItemIdentifier(), kSide);
    controller->Redo();
    EXPECT_EQ(insert->getNewItemIdentifier(), inserted);
    ASSERT_NE(boardOfAssembly(4), nullptr);
    EXPECT_EQ(boardOfAssembly(4)->getName(), "Board4");
    // The undo moved board 4 to the pending deletions. Redo has to take it out of there, or the
    // same id would be live and deleted at once.
    EXPECT_EQ(assembly->boards().unsavedDeletedElements().count(4), 0u);
}

TEST_F(EditingCommands, InsertMakesTheWantedNameUniqueAmongItsKindOnly)
{
    // A door called "Shelf" leaves that name free for a board, but a second door has to become
    // "Shelf_1".
    door->setName("Shelf");
    struct Case
    {
        eElementChangeSource type;
        std::string wanted;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {eBoardInAssembly, "Side", "Side_1"},
        {eBoardInAssembly, "Shelf", "Shelf"},
        {eDoorInAssembly, "Shelf", "Shelf_1"},
    };
    for (const Case& c : cases) {
        auto* insert = new CInsertObjectCommand(c.type, c.wanted, nullptr, kAssembly, false);
        // The command is run directly and not by the controller, so the test has to own it. The
        // raw pointer stays for calls that ICommand lacks.
        const std::unique_ptr<ICommand> owner(insert);
        ASSERT_EQ(insert->Do(model()).size(), 1u);
        EXPECT_EQ(model()->getEntityFromId(insert->getNewItemIdentifier())->getName(), c.expected) << c.wanted;
        // Undone before the next case, so that an inserted item does not take a name that a later
        // case wants.
        insert->Undo(model());
    }
}

TEST_F(EditingCommands, InsertedCopyOfALibraryObjectIsNamedAfterItsKindAndFollowsTheUnits)
{
    // The library object lives on the stack and must outlast the insert. The command adds a copy
    // of it, so the changes made for the project must not reach the cabinet.
    CAssembly cabinet;
    cabinet.setName("Cabinet");
    cabinet.setStandard(1);
    auto* board = new CBoard;
    board->setFractional(true);
    cabinet.insertBoard(board, -1);
    project->setUnits(eUnits::eMetric);

    // The insert gets a default identifier as its container, so the project is made the current
    // container for it.
    model()->setCurrentContainer(ItemIdentifier(eProjectItem, {}));
    CInsertObjectCommand insert(eAssemblyItem, "", &cabinet, ItemIdentifier(), true);
    ASSERT_EQ(summary(insert.Do(model())), "5:0 ");

    auto* copy = dynamic_cast<CAssembly*>(model()->getEntityFromId(insert.getNewItemIdentifier()));
    ASSERT_NE(copy, nullptr);
    // With no name wanted, the copy is called after its kind and id, not "Cabinet". Assembly 0
    // exists already, so the id is 1.
    EXPECT_EQ(copy->getName(), "Assembly1");
    EXPECT_EQ(copy->getStandard(), 0);
    EXPECT_FALSE(copy->isFractional());
    int id = -1;
    // The board was fractional in the library. The metric setting must reach the children of the
    // copy too, not just the assembly itself.
    EXPECT_FALSE(copy->getBoardByNumber(0, id)->isFractional());
    EXPECT_EQ(cabinet.getStandard(), 1);
    EXPECT_EQ(summary(insert.Undo(model())), "5:0u ");
}

TEST_F(EditingCommands, InsertIntoAMissingContainerAddsNothing)
{
    CInsertObjectCommand insert(eBoardInAssembly, "Lost", nullptr, ItemIdentifier(9, eAssemblyItem), false);
    // Set before the failed insert, so that the last check would show an undo that replaces the
    // current item.
    model()->setCurrentItemIdentifier(kSide);
    const std::string before = dump();
    EXPECT_TRUE(insert.Do(model()).empty());
    EXPECT_TRUE(sameState(dump(), before));
    // Its undo has nothing to take back: what is current stays so.
    EXPECT_TRUE(insert.Undo(model()).empty());
    EXPECT_EQ(model()->getCurrentItemIdentifier(), kSide);
}

// This form of create puts a level change before the insert. Both run as one nested command, so a
// single undo removes the board and leaves the door level.
TEST_F(EditingCommands, CreateForADoorBoardSwitchesToTheDoorLevelFirst)
{
    const ItemIdentifier frontDoor(0, 0, eDoorInAssembly);
    ASSERT_TRUE(execute(CInsertObjectCommand::create(eBoardInDoor, "Glass", nullptr, frontDoor)));
    EXPECT_EQ(model()->getCurrentLevel(), eDoorLevel);
    EXPECT_EQ(door->boards().size(), 2);

    controller->Undo(false);
    EXPECT_EQ(door->boards().size(), 1);
    EXPECT_NE(model()->getCurrentLevel(), eDoorLevel);
}

// The tag selects the overload at compile time. It adds no level change and takes no container, so
// level and container must be set beforehand.
TEST_F(EditingCommands, CreateByTagInsertsIntoTheCurrentContainerWithoutALevelChange)
{
    const ItemIdentifier frontDoor(0, 0, eDoorInAssembly);
    model()->setCurrentLevel(eDoorLevel);
    model()->setCurrentContainer(frontDoor);
    CNestedCommands* nested = CInsertObjectCommand::create(Int2Type<eBoardInDoor>(), "Glass", nullptr);
    EXPECT_EQ(nested->children().size(), 1u);
    ASSERT_TRUE(execute(nested));
    EXPECT_EQ(door->boards().size(), 2);
    // The door already has board 0, so the new one gets id 1.
    EXPECT_EQ(door->getBoardByID(1)->getName(), "Glass");
    EXPECT_EQ(model()->getCurrentLevel(), eDoorLevel);
}

TEST_F(EditingCommands, DeleteMovesTheCurrentBoardAndUndoRestoresItUnderItsId)
{
    model()->setCurrentLevel(eAssemblyLevel);
    model()->setCurrentContainer(kAssembly);
    // The board to be deleted is the current one, which forces the delete to choose another: the
    // assembly moves on to board 0, while the model is left with no current item.
    model()->setCurrentItemIdentifier(ItemIdentifier(0, 1, eBoardInAssembly));
    const std::string before = dump();
    ASSERT_TRUE(execute(CDeleteObjectCommand::create(ItemIdentifier(0, 1, eBoardInAssembly))));

    EXPECT_EQ(boardOfAssembly(1), nullptr);
    int current = -1;
    assembly->getCurrentBoard(current);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(model()->getCurrentItem(), nullptr);

    controller->Undo(false);
    ASSERT_NE(boardOfAssembly(1), nullptr);
    EXPECT_EQ(boardOfAssembly(1)->getName(), "Bottom");
    assembly->getCurrentBoard(current);
    EXPECT_EQ(current, 1);
    EXPECT_TRUE(sameState(dump(), before));
    // A second round of redo and undo shows that the command can run again after it has given the
    // board back.
    controller->Redo();
    EXPECT_EQ(boardOfAssembly(1), nullptr);
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
}

// Deleting a board needs the assembly level, so from the project level a level change is added,
// which makes two children. An assembly is deleted where it is shown and needs one.
TEST_F(EditingCommands, DeleteOfABoardFromTheProjectLevelAlsoChangesTheLevel)
{
    struct Case
    {
        const char* name;
        ItemIdentifier item;
        std::size_t children;
    };
    const std::vector<Case> cases = {
        {"assembly at the project level", kAssembly, 1},
        {"board at the project level", kSide, 2},
    };
    for (const Case& c : cases) {
        model()->setCurrentLevel(eProjectLevel);
        // The commands are built and counted but not executed, so the test has to free them.
        std::unique_ptr<CNestedCommands> nested(CDeleteObjectCommand::create(c.item));
        EXPECT_EQ(nested->children().size(), c.children) << c.name;
    }
}

// The copy is named after its source, a space and the number: "Side 1". If that is taken, the
// whole name gets a suffix and becomes "Side 1_1".
TEST_F(EditingCommands, CloneWithoutDirectionLiesOnItsSourceAsAnUnchangedNumberedCopy)
{
    struct Case
    {
        std::vector<std::string> taken;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{{}, "Side 1"}, {{"Side 1"}, "Side 1_1"}}) {
        // A new fixture for each case; otherwise the clone of the first one would already occupy
        // "Side 1" in the second.
        SetUp();
        for (const std::string& name : c.taken) {
            auto* board = new CBoard;
            board->setName(name);
            assembly->insertBoard(board, -1);
        }
        CCloneObjectCommand* clone = CCloneObjectCommand::create(kSide, nullptr, "", 0, 1);
        ASSERT_TRUE(execute(clone));
        // The clone makes its copy the current item, which spares the test from working out the
        // id.
        IEntity* copy = model()->getCurrentItem();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getName(), c.expected);
        // Set because the copy lies exactly on its source. The copies that are moved along a
        // direction, in the row test below, do not have it.
        EXPECT_TRUE(copy->isUnchangedClone());
        EXPECT_EQ(ModelDump::vec(copy->getCoordinates()), ModelDump::vec(side->getCoordinates()));
        TearDown();
    }
}

TEST_F(EditingCommands, CloneAndSpaceRowAndRedoUnderTheSameId)
{
    // Room for the three copies above the assembly.
    project->setProjectDimension({2600, 3000, 2000});
    assembly->setCoordinates({0, 0, 100});
    auto* nested = new CNestedCommands;
    geometry::Vec3 along{1, 0, 0};
    // Each copy is made from the same source with its own distance, not from the copy before it.
    // With the source at x = 0 they stand at 600, 1200 and 1800.
    for (int i = 1; i <= 3; ++i)
        nested->pushCommand(CCloneObjectCommand::create(kAssembly, &along, "", 600.0 * i, i));
    ASSERT_TRUE(execute(nested));

    std::vector<std::string> names;
    std::vector<double> heights;
    for (int id = 1; id <= 3; ++id) {
        CAssembly* copy = project->getAssemblyByID(id);
        ASSERT_NE(copy, nullptr);
        names.push_back(copy->getName());
        heights.push_back(copy->getCoordinates().x);
        EXPECT_FALSE(copy->isUnchangedClone());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Base 1", "Base 2", "Base 3"}));
    EXPECT_EQ(heights, (std::vector<double>{600, 1200, 1800}));

    controller->Undo(false);
    // The three clones are children of one nested command, so one undo removes them together.
    EXPECT_EQ(project->assemblies().size(), 1);
    EXPECT_EQ(model()->getCurrentItemIdentifier(), kAssembly);
    controller->Redo();
    EXPECT_EQ(project->assemblies().size(), 4);
    EXPECT_EQ(project->getAssemblyByID(2)->getName(), "Base 2");
    // Redo brought the copies back under ids 1 to 3; an entry left here would mean that one of
    // those ids is still marked as deleted.
    EXPECT_TRUE(project->assemblies().unsavedDeletedElements().empty());
}

// A given name replaces the source's name and keeps the number after a space. With no name and -1
// the copy gets the source's name made unique by a suffix, "Side_1".
TEST_F(EditingCommands, GivenNameAndNegativeNumber)
{
    geometry::Vec3 along{0, 1, 0};
    struct Case
    {
        QString name;
        int number;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{"Shelf", 4, "Shelf 4"}, {"", -1, "Side_1"}}) {
        std::unique_ptr<ICommand> clone(CCloneObjectCommand::create(kSide, &along, c.name, 0, c.number));
        ASSERT_EQ(summary(clone->Do(model())), "6:2 ");
        EXPECT_EQ(model()->getCurrentItem()->getName(), c.expected);
        // The undo reports the same change as Do, marked with u, and clears the way for the next
        // case.
        EXPECT_EQ(summary(clone->Undo(model())), "6:2u ");
    }
}

// The assembly is reflected across the project's width of 2000: 2000 - 100 - 600 = 1300. Its
// content is reflected within the assembly: the side, 18 thick at y = 50, comes to 600 - 50 - 18 =
// 532.
TEST_F(EditingCommands, MirroredCopyIsReflectedAcrossItsContainerAndRedoKeepsItsId)
{
    project->setProjectDimension({2400, 2000, 2000});
    assembly->setCoordinates({0, 100, 100});
    assembly->setDimensions({720, 600, 560});
    side->setCoordinates({0, 50, 0});
    ASSERT_TRUE(execute(CCloneAndMirrorObjectCommand::create(kAssembly)));

    CAssembly* copy = project->getAssemblyByID(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "Base_1");
    EXPECT_DOUBLE_EQ(copy->getCoordinates().y, 1300);
    EXPECT_DOUBLE_EQ(copy->getBoardByID(0)->getCoordinates().y, 532);
    // The copy is the current item after the command, under the id that the project gave it.
    EXPECT_EQ(model()->getCurrentItemIdentifier(), ItemIdentifier(1, eAssemblyItem));

    controller->Undo(false);
    EXPECT_EQ(project->getAssemblyByID(1), nullptr);
    controller->Redo();
    ASSERT_NE(project->getAssemblyByID(1), nullptr);
    EXPECT_EQ(project->assemblies().size(), 2);
    EXPECT_TRUE(project->assemblies().unsavedDeletedElements().empty());
}

TEST_F(EditingCommands, FourQuarterTurnsGiveBackTheAssemblyAndUndoIsExact)
{
    const std::string original = dump();
    std::vector<std::string> turned;
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(execute(CRotateItemCommand::create(eAssemblyItem, kAssembly, eRotate90, false)));
        // One snapshot after each turn: turned[3] must equal the original, and the others serve as
        // the states that undo and redo have to reach.
        turned.push_back(dump());
    }
    EXPECT_TRUE(sameState(turned.back(), original));
    // Without this check, a turn that does nothing would also pass the comparison above.
    EXPECT_FALSE(sameState(turned.front(), original));

    controller->Undo(false);
    // Undoing the fourth turn gives the state after the third, turned[2]. Three more undos lead
    // back to the start, and one redo to turned[0].
    EXPECT_TRUE(sameState(dump(), turned[2]));
    for (int undo = 0; undo < 3; ++undo)
        controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), original));
    controller->Redo();
    EXPECT_TRUE(sameState(dump(), turned[0]));
}

// The turn changes the whole assembly, yet its undo must not drop what the assembly knows about
// deleted board 2: the second undo has to bring that board back.
TEST_F(EditingCommands, UndoOfATurnKeepsDeletionsMadeInsideTheItem)
{
    ASSERT_TRUE(execute(CDeleteObjectCommand::create(ItemIdentifier(0, 2, eBoardInAssembly))));
    ASSERT_TRUE(execute(CRotateItemCommand::create(eAssemblyItem, kAssembly, eRotate180, false)));
    controller->Undo(false);
    EXPECT_EQ(assembly->boards().savedDeletedElements().count(2), 1u);
    controller->Undo(false);
    ASSERT_NE(boardOfAssembly(2), nullptr);
    EXPECT_EQ(boardOfAssembly(2)->getName(), "Back");
}

// The conversion copies: the hinge stays in its assembly, and a new assembly with the same name
// and its board "Plate" is added to the project.
TEST_F(EditingCommands, HardwareOfAnAssemblyBecomesAnAssemblyOfTheProject)
{
    ASSERT_TRUE(EntityConverter::convertItemToAssembly(kHinge));

    ASSERT_EQ(project->assemblies().size(), 2);
    CAssembly* converted = project->getAssemblyByID(1);
    EXPECT_EQ(converted->getName(), "Hinge");
    int id = -1;
    ASSERT_NE(converted->getBoardByNumber(0, id), nullptr);
    EXPECT_EQ(converted->getBoardByNumber(0, id)->getName(), "Plate");
    EXPECT_EQ(assembly->getHardwareByID(0)->getName(), "Hinge");
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    EXPECT_EQ(model()->getCurrentItemIdentifier(), ItemIdentifier(1, eAssemblyItem));
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Success");

    // The identifier still works because the source was left in place. The name "Hinge" now
    // belongs to the first result, so this one becomes "Hinge_1".
    ASSERT_TRUE(EntityConverter::convertItemToAssembly(kHinge));
    EXPECT_EQ(project->getAssemblyByID(2)->getName(), "Hinge_1");
    // The converter is called without the controller, yet each conversion is a step in its history
    // and is undone separately.
    controller->Undo(false);
    controller->Undo(false);
    EXPECT_EQ(project->assemblies().size(), 1);
    EXPECT_EQ(assembly->getHardwareByID(0)->getName(), "Hinge");
}

// The four cases are an invalid identifier, hardware inside a door, a board, and hardware with an
// id that does not exist. They are turned down with false and without a note to the user.
TEST_F(EditingCommands, ConversionRefusesEverythingButHardwareOfAnAssembly)
{
    const std::vector<ItemIdentifier> refused = {
        ItemIdentifier(), ItemIdentifier(0, 0, 0, eHardwareInDoor), kSide, ItemIdentifier(0, 5, eHardwareInAssembly)};
    for (const ItemIdentifier& item : refused)
        EXPECT_FALSE(EntityConverter::convertItemToAssembly(item)) << QString(item).toStdString();
    EXPECT_TRUE(prompt->notes.empty());
    EXPECT_EQ(project->assemblies().size(), 1);
}

TEST_F(EditingCommands, RefusedConversionTellsTheControllersMessages)
{
    // The fixture's hinge converts; the refusal is scripted.
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        // The controller collects what the verifier adds here, and the converter lists it in its
        // note, with "  * " before the message.
        messages.push_back("Assembly does not fit");
        return false;
    });
    EXPECT_FALSE(EntityConverter::convertItemToAssembly(kHinge));
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Failure");
    EXPECT_EQ(prompt->notes[0].text,
              "The item was not converted to an assembly item because of error(s):\n  * Assembly does not fit");
    // A refused conversion must leave no half-inserted assembly behind.
    EXPECT_EQ(project->assemblies().size(), 1);
}
