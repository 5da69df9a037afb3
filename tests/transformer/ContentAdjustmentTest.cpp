// The content of a container resized through the entity transformer: parts that cannot
// stretch keep their size, the free space around them scales with the container, containers
// inside follow level by level, and the whole change is one undoable step.

#include "../commands/SavedProjectFixture.h"

#include "MainView/CollectDirectChildrenDelegate.h"
#include "MainView/EntityTransformer.h"
#include "MainView/Interval.h"
#include "MainView/ResizeChildrenDelegate.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/ItemIdentifier.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/ContainerUpdateValues.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using geometry::Vec3;

// ---- Interval lists -------------------------------------------------------------------------

struct IntervalRow
{
    const char* name;
    // Added one at a time in this order, which matters: a later interval can join earlier ones
    // that were apart.
    std::vector<std::pair<double, double>> added;
    // What the list holds afterwards, compared in list order.
    std::vector<std::pair<double, double>> kept;
    double length;
};

void PrintTo(const IntervalRow& row, std::ostream* out)
{
    *out << row.name;
}

class IntervalLists : public ::testing::TestWithParam<IntervalRow>
{
};

TEST_P(IntervalLists, MergeWhatOverlapsAndSumTheLengths)
{
    const IntervalRow& row = GetParam();
    QList<Interval> list;
    for (const auto& added : row.added)
        addIntervalToList(list, Interval(added.first, added.second));
    // Copied into pairs so that GoogleTest can compare the whole list at once and print it when it
    // differs.
    std::vector<std::pair<double, double>> kept;
    for (const Interval& interval : list)
        kept.emplace_back(interval.start(), interval.end());
    EXPECT_EQ(kept, row.kept);
    // A reversed interval adds 0 and not a negative length: [0, 10] with [8, 2] gives 10, not 4.
    EXPECT_DOUBLE_EQ(calcIntervalsLength(list), row.length);
}

// Sharing an end point is no overlap, so [0, 10] and [10, 20] stay two entries. [5, 25] overlaps
// both [0, 10] and [20, 30] and leaves the single entry [0, 30].
INSTANTIATE_TEST_SUITE_P(
        ContentAdjustment, IntervalLists,
        ::testing::Values(IntervalRow{"touching_stay_apart", {{0, 10}, {10, 20}}, {{0, 10}, {10, 20}}, 20},
                          IntervalRow{"overlapping_merge", {{0, 10}, {5, 20}}, {{0, 20}}, 20},
                          IntervalRow{"one_joins_two", {{0, 10}, {20, 30}, {5, 25}}, {{0, 30}}, 30},
                          IntervalRow{"inside_another", {{0, 30}, {10, 20}}, {{0, 30}}, 30},
                          IntervalRow{"empty_is_appended_unmerged", {{0, 10}, {5, 5}}, {{0, 10}, {5, 5}}, 10},
                          IntervalRow{"reversed_counts_nothing", {{0, 10}, {8, 2}}, {{0, 10}, {8, 2}}, 10}),
        [](const auto& info) { return std::string(info.param.name); });

// ---- Content of a resized assembly ----------------------------------------------------------

// A piece of the content along the height: a board that stretches (thickness across the
// width), a shelf (thickness along the height), a hardware item, or a door holding a panel.
enum class Kind
{
    Board,
    Shelf,
    Hardware,
    Door,
    // A door with a hardware item inside and no panel, which makes the door as fixed as its
    // content.
    DoorOfHardware
};

struct Piece
{
    Kind kind;
    const char* name;
    double at;   // height coordinate
    double size; // height
    // Defaults to 0, so rows that leave it out put their pieces in one column, where they affect
    // each other.
    double width = 0; // width coordinate: pieces apart in width lie in different columns
};

CBoard* newBoard(const std::string& name, eDimensionNames thickness, const Vec3& at, const Vec3& size)
{
    auto* board = new CBoard;
    board->setName(name);
    board->setAABB(at, size, thickness, 0, nullptr, nullptr);
    return board;
}

CHardware* newHardware(const std::string& name, const Vec3& at, const Vec3& size)
{
    auto* hardware = new CHardware;
    hardware->setName(name);
    hardware->setCoordinates(at);
    hardware->setDimensions(size);
    return hardware;
}

// Turns a row's piece into a real item of the assembly. Each piece is 18 wide, so pieces whose
// width coordinates differ by 18 or more do not overlap in width.
void add(CAssembly& assembly, const Piece& piece)
{
    const Vec3 at{piece.at, piece.width, 0};
    const Vec3 size{piece.size, 18, 400};
    const std::string name = piece.name;
    switch (piece.kind) {
    case Kind::Board: assembly.insertBoard(newBoard(name, eWidth, at, size), -1); return;
    // The height is 18 whatever the row gives as size, so a shelf's row has to say 18 too for its
    // numbers to add up.
    case Kind::Shelf: assembly.insertBoard(newBoard(name, eHeight, at, {18, 18, 400}), -1); return;
    case Kind::Hardware: assembly.insertHardware(newHardware(name, at, size), -1); return;
    case Kind::Door:
    case Kind::DoorOfHardware: {
        auto* door = new CDoor;
        door->setName(name);
        door->setCoordinates(at);
        door->setDimensions(size);
        // The inner item sits at the door's own origin and is as high as the door. Its name is the
        // door's plus " panel" or " knob", and the expected maps use these names.
        if (piece.kind == Kind::Door)
            door->insertBoard(newBoard(name + " panel", eDepth, {}, {piece.size, 18, 18}), -1);
        else
            door->insertHardware(newHardware(name + " knob", {}, size), -1);
        assembly.insertDoor(door, -1);
    }
    }
}

// Height coordinate and height of every item under the entity, by name.
std::map<std::string, std::pair<double, double>> heights(IEntity& entity)
{
    std::map<std::string, std::pair<double, double>> found;
    entity.forEachChild([&found](IEntity& child) {
        const int type = child.getType();
        if (ItemIdentifier::isBoardType(type) || ItemIdentifier::isContainerType(type))
            found[child.getName()] = {child.getCoordinates().x, child.getDimensions().x};
        return true;
    });
    return found;
}

// The assembly "Base" 500 high, 600 wide, 400 deep, resized along its height from its top.
class ContentFixture : public SavedProjectFixture
{
protected:
    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        saved->setUnits(eUnits::eMetric);
        base->setDimensions({500, 600, 400});
        // The scene's upward axis is y while the model keeps height in x, so a resize along UNIT_Y
        // shows up in the x of coordinates and dimensions.
        transformer.setResizeDirection(Ogre::Vector3::UNIT_Y);
    }

    // The pieces go in before the project becomes current, so the model receives a complete tree.
    void fill(const std::vector<Piece>& pieces)
    {
        for (const Piece& piece : pieces)
            add(*base, piece);
        model()->setCurrentProject(saved);
    }

    // The resize through the controller as one command; false when the transformer or the
    // controller refused it.
    bool resize(double amount)
    {
        transformer.startTransform(base);
        auto* commands = new CNestedCommands;
        // The last argument asks for verification: a resize that the content cannot follow is
        // refused instead of built. The positive amounts in the rows grow the assembly, the
        // negative ones shrink it.
        const bool built = transformer.processResize(commands, amount, true);
        transformer.finishTransform();
        if (!built) {
            // A refused command does not reach the controller, so it has to be freed here. On the
            // other path the controller receives it.
            delete commands;
            return false;
        }
        std::list<std::string> messages;
        const bool executed = controller->executeCommand(commands, &messages);
        // Any message from the controller fails the test, even when the command is reported as
        // executed.
        for (const std::string& message : messages)
            ADD_FAILURE() << message;
        return executed;
    }

    // Keeps its direction and step setting between calls, so a test sets the step mode before it
    // calls resize.
    EntityTransformer transformer;
};

struct ContentRow
{
    const char* name;
    std::vector<Piece> pieces;
    // Added to the starting height of 500.
    double amount;
    // True rounds positions and sizes to whole millimetres: 241.494 becomes 241 and 266.667
    // becomes 267.
    bool steps;
    // False when the resize must be refused. The expected map is then ignored and the content is
    // compared with its state before.
    bool accepted;
    // Height coordinate and height of each item afterwards.
    std::map<std::string, std::pair<double, double>> expected;
};

void PrintTo(const ContentRow& row, std::ostream* out)
{
    *out << row.name;
}

class ResizedContent : public ContentFixture, public ::testing::WithParamInterface<ContentRow>
{
};

TEST_P(ResizedContent, FollowsTheAssembly)
{
    const ContentRow& row = GetParam();
    fill(row.pieces);
    const std::map<std::string, std::pair<double, double>> before = heights(*base);
    transformer.setIsStepTransform(row.steps);
    ASSERT_EQ(resize(row.amount), row.accepted);
    EXPECT_DOUBLE_EQ(base->getDimensions().x, row.accepted ? 500 + row.amount : 500);
    const auto after = heights(*base);
    // After a refusal every item must be where it was, so the state taken before the resize takes
    // the place of the row's map.
    const auto& expected = row.accepted ? row.expected : before;
    // The sizes are compared first, so an item that the row does not list also fails the test.
    ASSERT_EQ(after.size(), expected.size());
    for (const auto& item : expected) {
        ASSERT_EQ(after.count(item.first), 1u) << item.first;
        // 200 * 582 / 482 is 241.49378, yet the row says 241.494. A tolerance this tight therefore
        // also requires that results without steps are rounded to thousandths.
        EXPECT_NEAR(after.at(item.first).first, item.second.first, 1e-9) << item.first << " coordinate";
        EXPECT_NEAR(after.at(item.first).second, item.second.second, 1e-9) << item.first << " height";
    }
}

// Free space scales by its new total over its old one. For a side above an overlapping hinge, 50
// of 500 is fixed, so 450 becomes 550: the start is 50 + 50 * 550 / 450 = 111.111 and the height
// 400 * 550 / 450 = 488.889. The hinge itself has 400 free becoming 500, so it starts at 50 * 500
// / 400 = 62.5. Two fixed parts of 250 need 500, so a shrink to 400 is refused, while growth all
// goes between them.
INSTANTIATE_TEST_SUITE_P(
        ContentAdjustment, ResizedContent,
        ::testing::Values(
                ContentRow{"board_over_the_whole_height_grows_in_place",
                           {{Kind::Board, "Side", 0, 500}},
                           100, true, true,
                           {{"Side", {0, 600}}}},
                ContentRow{"board_above_hardware_takes_the_growth",
                           {{Kind::Hardware, "Hinge", 0, 50}, {Kind::Board, "Side", 50, 450}},
                           100, true, true,
                           {{"Hinge", {0, 50}}, {"Side", {50, 550}}}},
                ContentRow{"stacked_fixed_parts_the_upper_shifts",
                           {{Kind::Hardware, "Low", 0, 250}, {Kind::Hardware, "High", 250, 250}},
                           100, true, true,
                           {{"Low", {0, 250}}, {"High", {350, 250}}}},
                // The free space of 482 below and above the shelf scales to 582.
                ContentRow{"shelf_moves_with_its_free_space",
                           {{Kind::Shelf, "Shelf", 200, 18}},
                           100, false, true,
                           {{"Shelf", {241.494, 18}}}},
                ContentRow{"shelf_moves_by_whole_steps",
                           {{Kind::Shelf, "Shelf", 200, 18}},
                           100, true, true,
                           {{"Shelf", {241, 18}}}},
                // For the board, the hinge reaching into it counts only below it: [50, 100] of
                // 500. For the hinge, the free space below it is the 400 that the board leaves.
                ContentRow{"fixed_part_counts_up_to_the_near_face",
                           {{Kind::Hardware, "Hinge", 50, 100}, {Kind::Board, "Side", 100, 400}},
                           100, false, true,
                           {{"Hinge", {62.5, 100}}, {"Side", {111.111, 488.889}}}},
                ContentRow{"fixed_part_in_another_column_is_ignored",
                           {{Kind::Hardware, "Hinge", 0, 50, 300}, {Kind::Board, "Side", 50, 450}},
                           100, true, true,
                           {{"Hinge", {0, 50}}, {"Side", {60, 540}}}},
                ContentRow{"door_and_its_panel_grow",
                           {{Kind::Door, "Front", 0, 500}},
                           100, true, true,
                           {{"Front", {0, 600}}, {"Front panel", {0, 600}}}},
                // A door that holds only hardware cannot stretch: [100, 300] stays fixed, the
                // free space of 300 becomes 400.
                ContentRow{"door_of_hardware_only_is_fixed",
                           {{Kind::DoorOfHardware, "Front", 100, 200}, {Kind::Board, "Side", 300, 200}},
                           100, true, true,
                           {{"Front", {133, 200}}, {"Front knob", {0, 200}}, {"Side", {333, 267}}}},
                ContentRow{"shrinking_takes_the_free_space",
                           {{Kind::Hardware, "Hinge", 0, 50}, {Kind::Board, "Side", 50, 450}},
                           -100, true, true,
                           {{"Hinge", {0, 50}}, {"Side", {50, 350}}}},
                ContentRow{"shrinking_door_and_panel",
                           {{Kind::Door, "Front", 0, 500}},
                           -100, true, true,
                           {{"Front", {0, 400}}, {"Front panel", {0, 400}}}},
                ContentRow{"shrinking_below_the_fixed_parts_is_refused",
                           {{Kind::Hardware, "Low", 0, 250}, {Kind::Hardware, "High", 250, 250}},
                           -100, true, false,
                           {}}),
        [](const auto& info) { return std::string(info.param.name); });

// ---- Order of the commands ------------------------------------------------------------------

std::string nameOf(const ICommand* command)
{
    // Boards have their own command type. Assemblies, doors and hardware items are all recognised
    // by the container values that their commands share.
    if (const auto* board = dynamic_cast<const CUpdateBoardCommand*>(command))
        return board->name;
    if (const auto* container = dynamic_cast<const ContainerUpdateValues*>(command))
        return container->name;
    return "?";
}

std::vector<std::string> order(const CNestedCommands& commands)
{
    std::vector<std::string> names;
    for (const ICommand* command : commands.children())
        names.push_back(nameOf(command));
    return names;
}

class CommandOrder : public ContentFixture
{
protected:
    // Builds the commands and returns their names without running them. The assembly keeps its
    // 500, so one test can build a growth and a shrink from the same start. The names are copied
    // out before the local command goes away.
    std::vector<std::string> built(double amount, bool verify)
    {
        transformer.setIsStepTransform(false);
        transformer.startTransform(base);
        CNestedCommands commands;
        // Kept in a member because the function already returns the order.
        accepted = transformer.processResize(&commands, amount, verify);
        return order(commands);
    }

    bool accepted = false;
};

TEST_F(CommandOrder, AGrowingContainerComesBeforeItsContentAShrinkingOneAfter)
{
    // The hinge stands at width 300, away from the door at 0, so neither limits the other.
    fill({{Kind::Door, "Front", 0, 500}, {Kind::Hardware, "Hinge", 0, 50, 300}});
    // Each parent comes before its own content, so the room is there before a child grows into it.
    // The hinge has a command although its position and size stay the same.
    EXPECT_EQ(built(100, true), (std::vector<std::string>{"Base", "Front", "Front panel", "Hinge"}));
    EXPECT_TRUE(accepted);
    // Now each parent follows its content, from the panel up to the assembly. The siblings keep
    // their order, with the door's branch still before the hinge.
    EXPECT_EQ(built(-100, true), (std::vector<std::string>{"Front panel", "Front", "Hinge", "Base"}));
    EXPECT_TRUE(accepted);
}

TEST_F(CommandOrder, UnverifiedTheChildrenThatDoNotFitKeepTheirPlace)
{
    // The two parts fill all 500, so at 400 there is no free space left to give up.
    fill({{Kind::Hardware, "Low", 0, 250}, {Kind::Hardware, "High", 250, 250}});
    // Verified, neither child fits and nothing is built.
    EXPECT_EQ(built(-100, true), std::vector<std::string>{});
    EXPECT_FALSE(accepted);

    // Starts the transform again on the unchanged assembly, this time keeping the commands so that
    // their values can be read.
    transformer.startTransform(base);
    CNestedCommands commands;
    // Without verification the same shrink is accepted and built.
    ASSERT_TRUE(transformer.processResize(&commands, -100, false));
    ASSERT_EQ(order(commands), (std::vector<std::string>{"Low", "High", "Base"}));
    const auto* high = dynamic_cast<const ContainerUpdateValues*>(commands.children()[1]);
    ASSERT_NE(high, nullptr);
    // The part stays at 250 with its height of 250, so it ends at 500, above the new top of 400.
    // That is why a caller that needs the content to fit has to verify.
    EXPECT_EQ(high->coordinates, (Vec3{250, 0, 0}));
    EXPECT_EQ(high->dimensions, (Vec3{250, 18, 400}));
}

TEST_F(CommandOrder, DelegatesWithoutAParentAreRefused)
{
    fill({{Kind::Board, "Side", 0, 500}});
    // One step per axis; this test expects no commands, so the size of the steps does not matter.
    const double steps[3] = {1, 1, 1};
    CNestedCommands commands;
    ResizeChildrenDelegate resize(&commands, nullptr, eHeight, 100, true, steps, true);
    CollectDirectChildrenDelegate collect(nullptr);
    // The project has no parent either: it must not pass for a direct child of nothing.
    for (IEntity* entity : {static_cast<IEntity*>(model()->getCurrentProject()), static_cast<IEntity*>(base)}) {
        resize(*entity);
        collect(*entity);
    }
    // The resize delegate reports the failure as well as building nothing, so its caller can tell
    // a refusal from a container without children.
    EXPECT_TRUE(resize.isFailed());
    EXPECT_TRUE(commands.children().empty());
    EXPECT_TRUE(collect.children().empty());
}

// ---- One undoable step on a stored project ---------------------------------------------------

class StoredContent : public ContentFixture
{
protected:
    // The project read back from the database.
    std::map<std::string, std::pair<double, double>> stored() const
    {
        CModel fresh;
        fresh.load(0, model()->getCurrentProject()->getId());
        int id = -1;
        CAssembly* assembly = fresh.getCurrentProject()->getAssemblyByNumber(0, id);
        auto found = heights(*assembly);
        // Added by hand, since heights leaves out the entity it starts from.
        found["Base"] = {assembly->getCoordinates().x, assembly->getDimensions().x};
        return found;
    }
};

TEST_F(StoredContent, ContainerAndContentAreOneStep)
{
    // The door stands at width 100, clear of the hinge and side in the first column, so it can
    // grow over the whole height while the hinge stays fixed.
    fill({{Kind::Hardware, "Hinge", 0, 50}, {Kind::Board, "Side", 50, 450}, {Kind::Door, "Front", 0, 500, 100}});
    ASSERT_TRUE(controller->saveModel());
    controller->loadModel(0, saved->getId());
    int id = -1;
    // Loading builds new objects, so base has to be fetched again before resize uses it; the
    // pointer from the fixture belongs to the tree made earlier.
    base = model()->getCurrentProject()->getAssemblyByNumber(0, id);
    ASSERT_NE(base, nullptr);
    const std::string original = dump();
    const int counter = controller->commandCounter();

    ASSERT_TRUE(resize(100));
    // The assembly and its four inner items change together, yet the counter goes up by one.
    EXPECT_EQ(controller->commandCounter(), counter + 1);
    const std::string resized = dump();
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), original));
    // After one undo nothing is left to undo, so no part of the change was recorded as a step of
    // its own.
    EXPECT_FALSE(controller->isUndoAvailable());
    controller->Redo();
    EXPECT_TRUE(sameState(dump(), resized));

    // Saves after the redo, so the database receives the state that the redo restored.
    ASSERT_TRUE(controller->saveModel());
    const std::map<std::string, std::pair<double, double>> expected = {
            {"Base", {0, 600}}, {"Hinge", {0, 50}}, {"Side", {50, 550}}, {"Front", {0, 600}}, {"Front panel", {0, 600}}};
    // Compared exactly, without a tolerance, which works because each expected value is a whole
    // number: the side takes all the growth, 450 + 100 = 550.
    EXPECT_EQ(stored(), expected);
}

} // namespace
