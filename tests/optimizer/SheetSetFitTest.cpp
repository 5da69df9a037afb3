#include "optimizer/GuillotineTree.h"
#include "optimizer/SheetSetFit.h"

#include "SmallSheet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using cut::CutItem;
using cut::CutPlacement;
using cut::CutProblem;
using cut::CutRect;

using smallsheet::apart;
using smallsheet::board;
using smallsheet::problemOf;

struct FitCase
{
    const char* name;
    std::vector<CutItem> boards;
    bool fits;
};

// Exact at the edge: a blade's width or a trim more and the set no longer fits; a board that
// keeps its grain is never turned to make it fit.
TEST(SheetSetFit, AnswersExactlyAndLaysOutASetThatFitsAsTheSawCutsIt)
{
    const std::vector<FitCase> cases = {
        {"two halves a blade apart", {board(493, 580), board(493, 580)}, true},
        {"two halves a unit too wide for the blade", {board(494, 580), board(493, 580)}, false},
        {"a board that fits only turned", {board(580, 990)}, true},
        {"the same board keeping its grain", {board(580, 990, false)}, false},
        {"a column beside a stack, to the unit", {board(386, 300), board(600, 580), board(386, 276)}, true},
        {"the stack a unit too high", {board(386, 300), board(600, 580), board(386, 277)}, false},
        {"a stack of turned and upright boards",
         {board(990, 100), board(100, 990), board(490, 200, false), board(200, 496), board(990, 60, false)},
         true},
        {"less area than the sheet but no plan", {board(500, 340), board(500, 340), board(500, 340)}, false},
        {"more boards than a set may hold", std::vector<CutItem>(cut::SheetSetFit::kMostBoards + 1, board(10, 10)),
         false},
    };
    for (const FitCase& c : cases) {
        const CutProblem problem = problemOf(c.boards);
        cut::SheetSetFit fit(problem);
        std::vector<int> all(c.boards.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<int>(i);
        std::uint64_t steps = 0;
        EXPECT_EQ(fit.fits(all, steps), c.fits) << c.name;
        // Its parts asked first, then the set in another order: the sets remembered agree.
        cut::SheetSetFit again(problem);
        for (std::size_t k = 1; k < all.size(); ++k)
            again.fits(std::vector<int>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(k)), steps);
        std::vector<int> reversed(all.rbegin(), all.rend());
        EXPECT_EQ(again.fits(reversed, steps), c.fits) << c.name << ", asked after its parts";
        if (!c.fits)
            continue;

        std::vector<CutPlacement> plan;
        fit.placements(reversed, plan, steps);
        ASSERT_EQ(plan.size(), all.size()) << c.name;
        std::vector<int> seen;
        const CutRect usable = problem.stocks.front().usable();
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const CutPlacement& p = plan[i];
            seen.push_back(p.item);
            const CutItem& item = problem.items[p.item];
            EXPECT_TRUE(!p.rotated || item.rotatable) << c.name << ": a board turned against its grain";
            EXPECT_EQ(p.rect.w, p.rotated ? item.second : item.first) << c.name;
            EXPECT_EQ(p.rect.h, p.rotated ? item.first : item.second) << c.name;
            EXPECT_TRUE(p.rect.x >= usable.x && p.rect.y >= usable.y && p.rect.right() <= usable.right()
                        && p.rect.top() <= usable.top())
                << c.name << ": a board off the sheet's usable part";
            for (std::size_t j = i + 1; j < plan.size(); ++j)
                EXPECT_TRUE(apart(p.rect, plan[j].rect, problem.kerf)) << c.name << ": boards closer than a blade";
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, all) << c.name;
        cut::GuillotineTree tree(usable, problem.kerf);
        EXPECT_TRUE(tree.build(plan)) << c.name << ": no full cuts separate the boards";
    }
}

} // namespace
