// The rename check of the panels on the fixture project, and the numbered-name generator.

#include "ControllerFixture.h"

#include "commands/CMakeUniqueNameCommand.h"
#include "commands/NameGenerator.h"

#include <memory>

using helpers::CMakeUniqueNameCommand;

namespace {

const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kPlate(0, 0, 0, eBoardInHardware);
const ItemIdentifier kHandle(0, 0, 0, eHardwareInDoor);

} // namespace

TEST_F(ControllerFixture, RenameCheckProposesAFreeNameOrAcceptsTheRequestedOne)
{
    auto* top = new CBoard;
    top->setName("Top");
    assembly->insertBoard(top, -1);
    for (const char* name : {"Shelf", "Shelf_1"}) {
        auto* board = new CBoard;
        board->setName(name);
        assembly->insertBoard(board, -1);
    }
    door->setName("Door");
    struct Case
    {
        const char* name;
        ItemIdentifier item;
        std::string requested;
        int answer;
        std::string question; // empty: none asked
        std::string result;
        bool accepted;
    };
    const std::string ask = "There is already an object with the same name. Do you want to rename ";
    const std::vector<Case> cases = {
        {"own name", kSide, "Side", 1, "", "Side", true},
        {"free name", kSide, "Left", 1, "", "Left", true},
        {"taken twice", kSide, "Shelf", 1, ask + "Shelf to Shelf_2?", "Shelf_2", true},
        {"taken by a door", kSide, "Door", 1, ask + "Door to Door_1?", "Door_1", true},
        {"answered no", kSide, "Door", 0, ask + "Door to Door_1?", "Side", false},
        {"case counts", kSide, "shelf", 1, "", "shelf", true},
        {"door board against the door's hardware", ItemIdentifier(0, 0, 0, eBoardInDoor), "Handle", 1,
         ask + "Handle to Handle_1?", "Handle_1", true},
        {"board of a hardware item only among its boards", kPlate, "Side", 1, "", "Side", true},
        {"assembly among assemblies only", ItemIdentifier(0, eAssemblyItem), "Side", 1, "", "Side", true},
        {"project", ItemIdentifier(eProjectItem, {}), "Other", 1, "", "Other", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt->questions.clear();
        prompt->answers = {c.answer};
        std::unique_ptr<CMakeUniqueNameCommand> check(CMakeUniqueNameCommand::create(c.requested, c.item));
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->Do(model()).empty());
        EXPECT_EQ(check->getResultName(), c.result);
        EXPECT_EQ(check->isAccepted(), c.accepted);
        if (c.question.empty()) {
            EXPECT_TRUE(prompt->questions.empty());
            continue;
        }
        ASSERT_EQ(prompt->questions.size(), 1u);
        EXPECT_EQ(prompt->questions[0].title, "Apply changes");
        EXPECT_EQ(prompt->questions[0].text.toStdString(), c.question);
        EXPECT_EQ(prompt->questions[0].buttons, (QStringList{"No", "Yes"}));
    }
    EXPECT_EQ(side->getName(), "Side");
}

TEST_F(ControllerFixture, RenameCheckIsRefusedForUnknownItemsAndLeftUndecidedWhenTheContainerWentAway)
{
    EXPECT_EQ(CMakeUniqueNameCommand::create("X", ItemIdentifier(0, 9, eBoardInAssembly)), nullptr);
    EXPECT_EQ(CMakeUniqueNameCommand::create("X", ItemIdentifier(0, 0, eEdge)), nullptr);

    std::unique_ptr<CMakeUniqueNameCommand> check(CMakeUniqueNameCommand::create("Knob", kHandle));
    ASSERT_NE(check, nullptr);
    assembly->doors().deleteElem(0);
    check->Do(model());
    EXPECT_EQ(check->getResultName(), "");
    EXPECT_FALSE(check->isAccepted());
}

TEST(NameGenerator, CountsPerPrefixFromTheNamesInUse)
{
    using Utils::NameGenerator;
    NameGenerator::dropAllData();
    EXPECT_EQ(NameGenerator::generateName("Drawer"), "Drawer");
    EXPECT_EQ(NameGenerator::generateName("Drawer"), "Drawer_1");
    EXPECT_EQ(NameGenerator::generateName("Drawer"), "Drawer_2");

    NameGenerator::updateCounters({"Base_7", "Base", "Top_", "Wide_99999999999999999999", "Base_3"});
    EXPECT_EQ(NameGenerator::generateName("Base"), "Base_8");
    EXPECT_EQ(NameGenerator::generateName("Top"), "Top");
    EXPECT_EQ(NameGenerator::generateName("Top_"), "Top__1");
    EXPECT_EQ(NameGenerator::generateName("Wide"), "Wide_1");

    NameGenerator::dropDataForPrefix("Drawer");
    EXPECT_EQ(NameGenerator::generateName("Drawer"), "Drawer");
    NameGenerator::dropAllData();
}

TEST(NameGenerator, PlaceholderLikePrefixIsKeptAsTyped)
{
    using Utils::NameGenerator;
    NameGenerator::dropAllData();
    EXPECT_EQ(NameGenerator::generateName("Rate %2"), "Rate %2");
    EXPECT_EQ(NameGenerator::generateName("Rate %2"), "Rate %2_1");
    NameGenerator::dropAllData();
}
