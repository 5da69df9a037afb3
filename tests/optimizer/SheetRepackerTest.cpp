#include "optimizer/GuillotineTree.h"
#include "optimizer/SheetRepacker.h"

#include "SmallSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using cut::CutItem;
using cut::CutPlacement;
using cut::CutProblem;
using cut::CutRect;

using smallsheet::apart;
using smallsheet::board;
using smallsheet::problemOf;

struct Case
{
    const char* name;
    std::vector<CutItem> items;
    std::vector<int> packed; // the boards handed to the repacker, by index in the problem
    int sheets;
    bool someLeft; // whether the boards cannot all fit
};

// The repacker works on a problem of its own: what it returns must name the whole problem's
// boards, each once, on no more sheets than given, as the saw can cut them.
TEST(SheetRepacker, PlacesTheBoardsGivenOnceEachOnTheSheetsGiven)
{
    const std::vector<Case> cases = {
        {"a few boards of many, out of order",
         {board(300, 200, true), board(500, 350, true), board(100, 100, true), board(450, 250, true),
          board(200, 590, true)},
         {4, 1, 3},
         1,
         false},
        {"more than the sheets hold",
         {board(600, 400, true), board(600, 400, true), board(600, 400, true), board(300, 150, true)},
         {0, 1, 2, 3},
         2,
         true},
        {"boards that keep their grain",
         {board(200, 570, false), board(200, 570, false), board(570, 200, false), board(400, 300, false)},
         {3, 0, 2, 1},
         2,
         false},
    };
    for (const Case& c : cases) {
        const CutProblem problem = problemOf(c.items);
        const std::vector<double> weights(c.items.size(), 1.0);
        cut::SheetRepacker repacker(problem);
        std::mt19937 random(7);
        std::vector<std::vector<CutPlacement>> layout;
        std::vector<int> left;
        std::uint64_t steps = 0;
        repacker.pack(c.packed, 1, c.sheets, weights, random, layout, left, steps);

        EXPECT_LE(static_cast<int>(layout.size()), c.sheets) << c.name;
        EXPECT_EQ(!left.empty(), c.someLeft) << c.name;
        EXPECT_GT(steps, 0u) << c.name;
        std::vector<int> seen = left;
        const CutRect usable = problem.stocks.front().usable();
        for (const std::vector<CutPlacement>& sheet : layout) {
            for (std::size_t i = 0; i < sheet.size(); ++i) {
                const CutPlacement& p = sheet[i];
                seen.push_back(p.item);
                const CutItem& item = problem.items[p.item];
                EXPECT_TRUE(!p.rotated || item.rotatable) << c.name << ": a board turned against its grain";
                EXPECT_EQ(p.rect.w, p.rotated ? item.second : item.first) << c.name;
                EXPECT_EQ(p.rect.h, p.rotated ? item.first : item.second) << c.name;
                EXPECT_TRUE(p.rect.x >= usable.x && p.rect.y >= usable.y && p.rect.right() <= usable.right()
                            && p.rect.top() <= usable.top())
                    << c.name << ": a board off the sheet's usable part";
                for (std::size_t j = i + 1; j < sheet.size(); ++j)
                    EXPECT_TRUE(apart(p.rect, sheet[j].rect, problem.kerf)) << c.name << ": boards closer than a blade";
            }
            cut::GuillotineTree tree(usable, problem.kerf);
            EXPECT_TRUE(tree.build(sheet)) << c.name << ": no full cuts separate the boards";
        }
        std::vector<int> expected = c.packed;
        std::sort(expected.begin(), expected.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, expected) << c.name;
    }
}

} // namespace
