// Update commands of assemblies, doors, drawers and hardware items: the value exchange, the
// geometry flag, rounding to the unit grid and items that are gone.

#include "CommandPropertyTable.h"

#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"

#include "Model/CDrawer.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <type_traits>

namespace {

// This struct and the four after it give the typed tests three things: a command class, the
// identifier of one fixture item, and a capture() that builds a command from that item as it
// stands. capture() returns an owning raw pointer, which the test fixture below wraps in a
// unique_ptr.
struct AssemblyKind
{
    using Command = CUpdateAssemblyCommand;
    static ItemIdentifier identifier() { return ItemIdentifier(0, eAssemblyItem); }
    static Command* capture(IModel& model)
    {
        return new Command(dynamic_cast<CAssembly*>(model.getEntityFromId(identifier())), 0);
    }
};

struct DoorKind
{
    using Command = CUpdateDoorCommand;
    static ItemIdentifier identifier() { return ItemIdentifier(0, 0, eDoorInAssembly); }
    static Command* capture(IModel& model) { return new Command(dynamic_cast<CDoor*>(model.getEntityFromId(identifier()))); }
};

struct DrawerKind
{
    using Command = CUpdateDrawerCommand;
    static ItemIdentifier identifier() { return ItemIdentifier(0, 0, eDrawerInAssembly); }
    static Command* capture(IModel& model)
    {
        return new Command(dynamic_cast<CDrawer*>(model.getEntityFromId(identifier())));
    }
};

// The handle of the door: hardware one level deeper than the assembly's own.
struct DoorHardwareKind
{
    using Command = CUpdateHardwareCommand;
    static ItemIdentifier identifier() { return ItemIdentifier(0, 0, 0, eHardwareInDoor); }
    static Command* capture(IModel& model)
    {
        // One command class serves hardware in a door and in an assembly, so the place is passed
        // in. It has to equal the type in identifier(), which the tests compare with the source of
        // the returned records.
        return new Command(dynamic_cast<CHardware*>(model.getEntityFromId(identifier())), eHardwareInDoor);
    }
};

struct AssemblyHardwareKind
{
    using Command = CUpdateHardwareCommand;
    static ItemIdentifier identifier() { return ItemIdentifier(0, 0, eHardwareInAssembly); }
    static Command* capture(IModel& model)
    {
        return new Command(dynamic_cast<CHardware*>(model.getEntityFromId(identifier())), eHardwareInAssembly);
    }
};

// These switches let shared templates name members that some commands lack: under if constexpr the
// branch is discarded for such a command, whereas a plain if would fail to build.
template <class C>
constexpr bool hasDirection = !std::is_same_v<C, CUpdateAssemblyCommand>;
template <class C>
constexpr bool hasPivotAndHandle = std::is_same_v<C, CUpdateDrawerCommand>;

std::string vec(const geometry::Vec3& v)
{
    // Twelve digits keep small steps visible in the text; with the stream's default of six,
    // 100.0004 would print as 100.
    std::ostringstream out;
    out << std::setprecision(12) << "(" << v.x << "," << v.y << "," << v.z << ")";
    return out.str();
}

// Every value a command holds, so that a command captured from the item shows the item.
template <class C>
std::string values(const C& c)
{
    std::ostringstream out;
    out << std::setprecision(12) << c.name << " at " << vec(c.coordinates) << " size " << vec(c.dimensions)
        << " fractional " << c.fractional << c.fractionFixed << " rot " << c.rotAngleX << "," << c.rotAngleY << ","
        << c.rotAngleZ << " notes " << c.notes;
    if constexpr (hasDirection<C>)
        out << " direction " << c.direction;
    if constexpr (hasPivotAndHandle<C>)
        out << " pivot " << vec(c.pivotCoordinates) << " handle " << vec(c.handleCoordinates);
    return out.str();
}

// A single edit to one value. The Tiny variants add 0.0004 and their plain partners 0.002, one on
// either side of the limit from which a change counts as geometry.
enum class Change
{
    None,
    Rename,
    Notes,
    MoveTiny,
    Move,
    GrowTiny,
    Grow,
    TurnZ,
    NanAngleX,
    Fractional,
    FractionFixed,
    Direction,
    PivotTiny,
    Pivot,
    HandleTiny,
    Handle
};

// False when the kind holds no such value.
template <class C>
bool apply(C& c, Change change)
{
    switch (change) {
    case Change::None: return true;
    case Change::Rename: c.name += " renamed"; return true;
    case Change::Notes: c.notes = "Soft close"; return true;
    case Change::MoveTiny: c.coordinates.y += 0.0004; return true;
    case Change::Move: c.coordinates.y += 0.002; return true;
    case Change::GrowTiny: c.dimensions.z += 0.0004; return true;
    case Change::Grow: c.dimensions.z += 0.002; return true;
    case Change::TurnZ: c.rotAngleZ += 90; return true;
    // Comparing a NaN difference with a limit gives false, so a test of the form |a - b| > limit
    // would miss this edit. The table still expects it to count as a geometry change.
    case Change::NanAngleX: c.rotAngleX = std::numeric_limits<double>::quiet_NaN(); return true;
    case Change::Fractional: c.fractional = !c.fractional; return true;
    case Change::FractionFixed: c.fractionFixed = !c.fractionFixed; return true;
    default: break;
    }
    if constexpr (hasDirection<C>) {
        if (change == Change::Direction) {
            c.direction = c.direction == 1 ? 2 : 1;
            return true;
        }
    }
    if constexpr (hasPivotAndHandle<C>) {
        switch (change) {
        case Change::PivotTiny: c.pivotCoordinates.x += 0.0004; return true;
        case Change::Pivot: c.pivotCoordinates.x += 0.002; return true;
        case Change::HandleTiny: c.handleCoordinates.z += 0.0004; return true;
        case Change::Handle: c.handleCoordinates.z += 0.002; return true;
        default: break;
        }
    }
    // Reached, for example, by Direction on an assembly; the caller then skips that row.
    return false;
}

struct FlagCase
{
    const char* name;
    Change change;
    bool geometry;
};

// Movement is not all that counts: the two fraction settings are expected to raise the flag too,
// while name and notes are not.
const FlagCase kFlagCases[] = {
        {"nothing", Change::None, false},
        {"name only", Change::Rename, false},
        {"notes only", Change::Notes, false},
        {"moved by 0.0004", Change::MoveTiny, false},
        {"moved by 0.002", Change::Move, true},
        {"grown by 0.0004", Change::GrowTiny, false},
        {"grown by 0.002", Change::Grow, true},
        {"turned about Z", Change::TurnZ, true},
        {"angle X not a number", Change::NanAngleX, true},
        {"fractional display", Change::Fractional, true},
        {"fraction fixed", Change::FractionFixed, true},
        {"direction", Change::Direction, true},
        {"pivot moved by 0.0004", Change::PivotTiny, false},
        {"pivot moved by 0.002", Change::Pivot, true},
        {"handle moved by 0.0004", Change::HandleTiny, false},
        {"handle moved by 0.002", Change::Handle, true},
};

// Test bodies are templates derived from this class, so they reach inherited names through this->;
// without it the compiler would not look into the dependent base.
template <class Kind>
class ContainerUpdateTest : public ControllerFixture
{
protected:
    using Command = typename Kind::Command;

    // The command holds the item's values at the time of the call, so capturing again after Do or
    // Undo reads the item's current state.
    std::unique_ptr<Command> capture() { return std::unique_ptr<Command>(Kind::capture(*this->model())); }
    IEntity* item() const { return this->model()->getEntityFromId(Kind::identifier()); }
};

using Kinds = ::testing::Types<AssemblyKind, DoorKind, DrawerKind, AssemblyHardwareKind, DoorHardwareKind>;
// Each test below runs once per kind, so five tests over five kinds make 25 runs.
TYPED_TEST_SUITE(ContainerUpdateTest, Kinds);

TYPED_TEST(ContainerUpdateTest, GeometryFlagOnlyForRealChanges)
{
    for (const FlagCase& flagCase : kFlagCases) {
        SCOPED_TRACE(flagCase.name);
        // Each row needs a fresh project, so SetUp and TearDown are called by hand in addition to
        // the framework's own calls. Both must therefore stand being repeated within a single
        // test.
        this->SetUp();
        // Metric matters here: on the imperial grid of 1/64 used further down, a step of 0.002 is
        // less than half of 0.0156 and would round away.
        this->project->setUnits(eUnits::eMetric);
        auto command = this->capture();
        if (!apply(*command, flagCase.change)) {
            this->TearDown();
            continue;
        }
        // Undo follows Do on the same command, since it gives back the values that Do took from
        // the item.
        for (bool undo : {false, true}) {
            const std::vector<CActionInfo> records = undo ? command->Undo(this->model()) : command->Do(this->model());
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].getChangeSource(), TypeParam::identifier().type);
            const ActionDetails* details = records[0].getDetails();
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->actionType, ActionDetails::eUpdateAction);
            EXPECT_EQ(details->undo, undo);
            EXPECT_EQ(details->geometryChanged, flagCase.geometry);
            ASSERT_NE(details->getIdentifier(), nullptr);
            EXPECT_EQ(*details->getIdentifier(), TypeParam::identifier());
        }
        command.reset();
        this->TearDown();
    }
}

TYPED_TEST(ContainerUpdateTest, DoUndoDoExchangesEveryValue)
{
    // Set beforehand so that the check after Do shows the command clearing the mark.
    this->item()->setIsUnchangedClone(true);
    auto command = this->capture();
    const std::string before = values(*command);
    command->name = "Changed";
    command->coordinates = command->coordinates + geometry::Vec3{1.5, -2.25, 3.0};
    command->dimensions = command->dimensions + geometry::Vec3{10.0, 0.5, -4.0};
    command->fractional = !command->fractional;
    command->fractionFixed = !command->fractionFixed;
    command->rotAngleX = 10;
    command->rotAngleY = 20;
    command->rotAngleZ = 30;
    command->notes = "Walnut";
    if constexpr (hasDirection<typename TypeParam::Command>)
        command->direction = 3;
    if constexpr (hasPivotAndHandle<typename TypeParam::Command>) {
        // The comparison after Do expects these uneven values back unrounded, unlike coordinates
        // and dimensions, which the next test sees rounded.
        command->pivotCoordinates = {1.2345, 2.0001, 3.0};
        command->handleCoordinates = {4.0, 5.5, 6.00001};
    }
    const std::string after = values(*command);

    // Do swaps the command's values with the item's, so the two trade the before and after texts
    // on each call. The second round shows that Undo left the command ready to be done again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(command->Do(this->model()).size(), 1u);
        EXPECT_EQ(values(*this->capture()), after);
        EXPECT_EQ(values(*command), before);
        EXPECT_FALSE(this->item()->isUnchangedClone());
        EXPECT_EQ(command->Undo(this->model()).size(), 1u);
        EXPECT_EQ(values(*this->capture()), before);
        EXPECT_EQ(values(*command), after);
    }
}

TYPED_TEST(ContainerUpdateTest, CoordinatesAndDimensionsLandOnTheUnitGrid)
{
    this->project->setUnits(eUnits::eImperial);
    const geometry::Vec3 at = this->item()->getCoordinates();
    const geometry::Vec3 size = this->item()->getDimensions();
    auto command = this->capture();
    // 0.01 is 0.64 of a 1/64 step and rounds up to 0.015625; 0.5 + 1/256 lies a quarter step above
    // 32/64 and rounds down to 0.5. Both results are exact in binary, so plain equality works
    // below.
    command->coordinates.y += 0.01;
    command->dimensions.x += 0.5 + 1.0 / 256;

    command->Do(this->model());
    EXPECT_EQ(this->item()->getCoordinates().y, at.y + 1.0 / 64);
    EXPECT_EQ(this->item()->getDimensions().x, size.x + 0.5);
    // The command holds the previous values as they were, and undo gives them back exactly.
    EXPECT_EQ(command->coordinates.y, at.y);
    command->Undo(this->model());
    EXPECT_EQ(this->item()->getCoordinates(), at);
    EXPECT_EQ(this->item()->getDimensions(), size);
}

TYPED_TEST(ContainerUpdateTest, AnItemThatIsGoneChangesNothing)
{
    auto command = this->capture();
    command->name = "Changed";
    command->coordinates.x += 5;
    std::unique_ptr<ICommand> remove(CDeleteObjectCommand::create(TypeParam::identifier()));
    remove->Do(this->model());
    // Taken after the removal, so a Do or Undo that brought the item back would show as a
    // difference.
    const std::string before = this->dump();

    for (bool undo : {false, true}) {
        const std::vector<CActionInfo> records = undo ? command->Undo(this->model()) : command->Do(this->model());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].getChangeSource(), TypeParam::identifier().type);
        ASSERT_NE(records[0].getDetails(), nullptr);
        EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eNoAction);
        EXPECT_EQ(records[0].getDetails()->getIdentifier(), nullptr);
        EXPECT_TRUE(sameState(this->dump(), before));
    }
}

TYPED_TEST(ContainerUpdateTest, ValidOnlyWithPositiveDimensions)
{
    // One bad component is enough to fail, whether zero or negative. 0.0001 passes: the limit is
    // zero itself, not some smallest useful size.
    const struct
    {
        geometry::Vec3 dimensions;
        bool valid;
    } cases[] = {
            {{1, 1, 1}, true}, {{0, 1, 1}, false}, {{1, 0, 1}, false}, {{1, 1, -2}, false}, {{0.0001, 5, 5}, true}};
    auto command = this->capture();
    for (const auto& c : cases) {
        command->dimensions = c.dimensions;
        EXPECT_EQ(command->isValid(), c.valid) << vec(c.dimensions);
    }
}

template <class Kind>
ICommand* renamed(IModel& model)
{
    // Changes a name and a coordinate so that running the row's command has a visible effect in
    // the model.
    auto* command = Kind::capture(model);
    command->name = "Renamed";
    command->coordinates.x += 1;
    return command;
}

// The initializer runs addCommandRows before main, which is all the variable is for. The texts
// have the form that summary() writes: record source, colon, action type, u for an undo and a
// closing space, so "8:3u " is the undone door update.
const bool registered = addCommandRows({
        {"assembly update", [](ControllerFixture&, IModel& model, CBoard&) { return renamed<AssemblyKind>(model); },
         "5:3 ", "5:3u "},
        {"door update", [](ControllerFixture&, IModel& model, CBoard&) { return renamed<DoorKind>(model); }, "8:3 ",
         "8:3u "},
        {"drawer update", [](ControllerFixture&, IModel& model, CBoard&) { return renamed<DrawerKind>(model); },
         "9:3 ", "9:3u "},
        {"hardware update",
         [](ControllerFixture&, IModel& model, CBoard&) { return renamed<DoorHardwareKind>(model); }, "12:3 ",
         "12:3u "},
});

} // namespace
