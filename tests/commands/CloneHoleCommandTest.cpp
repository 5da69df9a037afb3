// Clone hole command: placement beside the source, board-wide unique names, redo under the
// same hole id.

#include "CommandFixture.h"

#include "commands/CCloneHoleCommand.h"

#include "Model/CHoleMixinCollection.h"

#include <memory>

namespace {

struct CloneHoleTest : ControllerFixture
{
    void SetUp() override
    {
        ControllerFixture::SetUp();
        edge = side->getEdgeByIndex(1);
        int id = -1;
        dowel = edge->getHoleByNumber(0, dowelId);
        surface = side->getSurfaceByNumber(0, id);
    }

    // Runs a clone with the given wanted name and returns the copy's name.
    std::string cloneNamed(const std::string& wanted)
    {
        // The position is fixed because the callers look at names alone; the command goes into
        // commands so that it lives on after the call.
        commands.emplace_back(CCloneHoleCommand::create(holeOf(*dowel), {1, 2, 3}, wanted));
        commands.back()->Do(model());
        return holeNamed(commands.back()->getCopyIdentifier());
    }

    std::string holeNamed(const AttributeIdentifier& identifier)
    {
        auto* hole = dynamic_cast<CHole*>(model()->getEntityFromId(identifier));
        return hole ? hole->getHoleName() : "<none>";
    }

    void addSurfaceHole(const std::string& name)
    {
        auto* hole = new CHole;
        hole->setHoleName(name);
        surface->insertHole(hole, -1);
    }

    CEdge* edge = nullptr;
    CHole* dowel = nullptr;
    int dowelId = -1;
    CSurface* surface = nullptr;
    std::vector<std::unique_ptr<CCloneHoleCommand>> commands;
};

// The ids run item path, then face, then hole, so the hole's id follows the first two groups: with
// two item ids and one face id it is at index 3. The at call throws if there is no such entry.
int holeIdOfCopy(const AttributeIdentifier& identifier)
{
    return identifier.ids.at(static_cast<std::size_t>(identifier.itemCount + identifier.faceCount));
}

} // namespace

TEST_F(CloneHoleTest, BesideTheSourceUnderClonedNames)
{
    dowel->setHoleName("Bore");
    const geometry::Vec3 at = dowel->getCoordinates();
    std::unique_ptr<CCloneHoleCommand> first(CCloneHoleCommand::create(holeOf(*dowel)));
    // Only y moves: a source at y = 100 would put the copy at 108.5.
    EXPECT_EQ(first->getPosition(), (geometry::Vec3{at.x, at.y + 8 + 0.5, at.z}));
    const std::vector<CActionInfo> records = first->Do(model());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getChangeSource(), eHoleInEdge);
    EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eCloneAction);
    EXPECT_EQ(holeNamed(first->getCopyIdentifier()), "Bore_Cloned");
    EXPECT_EQ(edge->collection().getCurrentId(), holeIdOfCopy(first->getCopyIdentifier()));

    // The first copy still exists, so its name is taken and the second gets a number, starting at
    // 2.
    std::unique_ptr<CCloneHoleCommand> second(CCloneHoleCommand::create(holeOf(*dowel)));
    second->Do(model());
    EXPECT_EQ(holeNamed(second->getCopyIdentifier()), "Bore_Cloned 2");
}

namespace {

// The taken names go onto a surface while the source lies on an edge, so names have to be compared
// across faces.
struct NameRow
{
    const char* name;
    const char* wanted;
    std::vector<std::string> taken;
    const char* expected;
};

struct CloneHoleNames : CloneHoleTest, ::testing::WithParamInterface<NameRow>
{
};

} // namespace

TEST_P(CloneHoleNames, AreNumberedOverTheWholeBoard)
{
    for (const std::string& name : GetParam().taken)
        addSurfaceHole(name);
    EXPECT_EQ(cloneNamed(GetParam().wanted), GetParam().expected);
}

// Names are compared without regard to case, spaces and tabs: for "Pin 2" both "PIN 2" and
// "Pin\t3" count, so 2 and 3 are gone and 4 is used. The row name becomes part of the test's name,
// so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Wanted, CloneHoleNames,
                         ::testing::Values(NameRow{"CaseSpacesAndTabsIgnored", "Pin 2", {"pin2"}, "Pin 3"},
                                           NameRow{"NextFreeNumber", "Pin 2", {"PIN 2", "Pin\t3"}, "Pin 4"},
                                           NameRow{"SpaceBeforeTheNumber", "Bore 7", {"Bore 7"}, "Bore 8"},
                                           NameRow{"SeparatorBecomesASpace", "Bore_7", {"Bore_7"}, "Bore 8"},
                                           NameRow{"DashBecomesASpace", "Bore-7", {"Bore-7"}, "Bore 8"},
                                           NameRow{"LetterBeforeTheNumberKept", "H1", {"H1"}, "H2"},
                                           NameRow{"WordBeforeTheNumberKept", "Bore7", {"Bore7", "bore 8"}, "Bore9"},
                                           NameRow{"OnlyDigits", "12", {"12", "13"}, "14"},
                                           NameRow{"FreeNameUnchanged", "free", {"other"}, "free"},
                                           NameRow{"SourceHoleCounts", "dowel", {}, "dowel 2"}),
                         [](const ::testing::TestParamInfo<NameRow>& info) { return info.param.name; });

TEST_F(CloneHoleTest, RedoLiesOnTheSameFaceUnderTheSameId)
{
    std::unique_ptr<CCloneHoleCommand> command(CCloneHoleCommand::create(holeOf(*dowel), {1, 2, 3}, ""));
    command->Do(model());
    // Copied before the undo, so that the identifier after redo is compared with the first one.
    const AttributeIdentifier copy = command->getCopyIdentifier();
    const std::vector<CActionInfo> undone = command->Undo(model());
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].getDetails()->getDoUndoActionType(), ActionDetails::eDeleteAction);
    EXPECT_EQ(holeNamed(copy), "<none>");
    command->Do(model());
    EXPECT_EQ(command->getCopyIdentifier(), copy);
    EXPECT_EQ(holeNamed(copy), "dowel_Cloned");
    EXPECT_EQ(edge->getHoles().size(), 2);
    // The redone hole must not stay listed as deleted, or it would be both present and waiting for
    // deletion.
    EXPECT_TRUE(edge->collection().unsavedDeletedElements().empty());
}
