// The sibling naming rule of inserted and cloned items, on real containers.

#include "commands/UniqueObjectName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace helpers;

namespace {

// An assembly whose boards carry the names, and a door named as given.
struct Siblings
{
    // The tests count on the boards having ids 0, 1, 2 in the order of the names, since they pass
    // those numbers as own ids.
    explicit Siblings(const std::vector<std::string>& boardNames, const std::string& doorName = "Front")
    {
        for (const std::string& name : boardNames) {
            auto* board = new CBoard;
            board->setName(name);
            assembly.insertBoard(board, -1);
        }
        auto* door = new CDoor;
        door->setName(doorName);
        assembly.insertDoor(door, -1);
    }
    CAssembly assembly;
};

} // namespace

TEST(UniqueObjectName, FirstFreeVariantAmongTheSameKind)
{
    struct Case
    {
        std::vector<std::string> boards;
        std::string wanted;
        // Id of the board being named, which is left out of the comparison; -1 stands for an item
        // that is not among the siblings yet.
        int ownId;
        std::string expected;
    };
    // In the second row board 2 ("Top") wants "Side": board 0 holds that and board 1 holds
    // "Side_1", so the first free variant is "Side_2".
    const std::vector<Case> cases = {
        {{"Side", "Top"}, "Side", 0, "Side"},          // its own name never collides
        {{"Side", "Side_1", "Top"}, "Side", 2, "Side_2"},
        {{"Side_1", "Side"}, "Side", -1, "Side_2"},    // order of the siblings does not matter
        {{"Board_1"}, "Board_1", -1, "Board_1_1"},     // the suffix goes onto the wanted name
        {{"side"}, "Side", -1, "Side"},                // case counts
        {{"Shelf"}, "Front", -1, "Front"},             // a door of the assembly does not count
        {{}, "Shelf", -1, "Shelf"},
    };
    for (const Case& c : cases) {
        Siblings siblings(c.boards);
        EXPECT_EQ(GetUniqueObjectName(c.wanted, c.ownId, CBoardInAssemblyHelper(), siblings.assembly), c.expected)
            << c.wanted;
    }
}

TEST(UniqueObjectName, MakeAndSetNamesTheChildFromItsOwnNameWhenNoneIsWanted)
{
    // Two equal names to begin with: board 1 collides with board 0 and becomes "Side_1".
    Siblings siblings({"Side", "Side"});
    const CBoardInAssemblyHelper helper;
    EXPECT_EQ(MakeAndSetUniqueObjectName(1, helper, siblings.assembly, ""), "Side_1");
    EXPECT_EQ(siblings.assembly.getBoardByID(1)->getName(), "Side_1");
    // Board 1 is already called "Side_1". Its own name does not count, so asking for "Side" again
    // gives the same result and not "Side_2".
    EXPECT_EQ(MakeAndSetUniqueObjectName(1, helper, siblings.assembly, "Side"), "Side_1");
    // There is no board 7, and the empty string reports that nothing was named.
    EXPECT_EQ(MakeAndSetUniqueObjectName(7, helper, siblings.assembly, "Top"), "");
}

TEST(UniqueObjectName, PendingDeletionsAreNoSiblings)
{
    Siblings siblings({"Shelf", "Top"});
    const CBoardInAssemblyHelper helper;
    // Marks board 0 as deleted without losing it: the count drops from 2 to 1 and its name becomes
    // free, yet it can still be taken off the list of deletions below.
    helper.deleteObject(siblings.assembly, 0);
    EXPECT_EQ(helper.getObjectsNum(siblings.assembly), 1);
    EXPECT_EQ(GetUniqueObjectName("Shelf", -1, helper, siblings.assembly), "Shelf");
    EXPECT_TRUE(helper.removeFromDeleted(siblings.assembly, 0));
    // The first call already took the entry out, so there is nothing left to find.
    EXPECT_FALSE(helper.removeFromDeleted(siblings.assembly, 0));
}

TEST(UniqueObjectName, SimilarNamesIgnoreCaseSpacesAndTabs)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool similar;
    };
    // Blanks are ignored wherever they stand, leading and trailing ones included, but an
    // underscore is a real character. The last row needs case folding beyond ASCII.
    const std::vector<Case> cases = {
        {"Pin 2", "pin2", true}, {"Pin 2", "PIN\t2", true}, {" Bore ", "bore", true},
        {"Pin 2", "Pin 3", false}, {"Pin_2", "Pin 2", false}, {"Äpfel", "äpfel", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesSimilar(c.first, c.second), c.similar) << c.first << " / " << c.second;
}

namespace {

struct ProposalRow
{
    const char* name;
    std::string wanted;
    // Names already in use, compared by similarity rather than equality: "shelf" blocks "Shelf".
    std::vector<std::string> taken;
    std::string proposal;
};

// Empty on purpose; it gives TEST_P a fixture type bound to ProposalRow.
class NameProposal : public ::testing::TestWithParam<ProposalRow>
{
};

TEST_P(NameProposal, IsTheFirstFreeNumberedName)
{
    const ProposalRow& row = GetParam();
    EXPECT_EQ(helpers::proposeUniqueName(row.wanted, row.taken), row.proposal);
}

// Unlike GetUniqueObjectName, this counts a trailing number on instead of adding an underscore
// suffix, and it ignores case. In the last row "Hole 1" is taken, "Hole 2" is similar to "HOLE2",
// so "Hole 3" remains. The proposal keeps the spelling and separators of the wanted name, as
// "hole\t 2" shows.
const ProposalRow kProposals[] = {
    {"AFreeNameStays", "Hole 1", {"Hole 2"}, "Hole 1"},
    {"NumberAfterASpaceCountsOn", "Hole 1", {"Hole 1"}, "Hole 2"},
    {"TakenNumbersAreSkipped", "Hole 1", {"Hole 1", "Hole 2"}, "Hole 3"},
    {"NoDigitsGetsSpaceTwo", "Shelf", {"Shelf"}, "Shelf 2"},
    {"NoDigitsSkipsTakenNumbers", "Shelf", {"shelf", "Shelf 2"}, "Shelf 3"},
    {"OnlyDigitsStayDigits", "12", {"12"}, "13"},
    {"DigitsAfterALetterKeepTheLetter", "Hole3", {"Hole3"}, "Hole4"},
    {"DigitsAfterADashKeepTheDash", "Hole-3", {"Hole-3"}, "Hole-4"},
    {"SpacesTabsAndCaseMakeADuplicate", "hole\t 1", {"Hole 1"}, "hole\t 2"},
    {"CyrillicCaseMakesADuplicate", "Отверстие", {"ОТВЕРСТИЕ"}, "Отверстие 2"},
    {"ASimilarProposalIsTakenToo", "Hole 1", {"Hole 1", "HOLE2"}, "Hole 3"},
};

// Converts the name to std::string, the type GoogleTest expects from a name generator.
INSTANTIATE_TEST_SUITE_P(Names, NameProposal, ::testing::ValuesIn(kProposals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
