#include "optimizer/GuillotineTree.h"
#include "optimizer/SheetSetFit.h"

#include "SmallSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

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

// A plain search over cuts, written apart from the engine's: the least width each set of boards
// needs at each height, from every first cut. Small sheets only.
class PlainFit
{
public:
    PlainFit(const std::vector<CutItem>& boards, cut::Length height, cut::Length kerf)
        : m_boards(boards), m_height(height), m_kerf(kerf),
          m_least((std::size_t(1) << boards.size()) * static_cast<std::size_t>(height + 1), kUnknown)
    {
    }

    bool fits(std::uint32_t set, cut::Length width) { return least(set, m_height) <= width; }

private:
    static constexpr cut::Length kUnknown = -1;
    static constexpr cut::Length kNever = std::numeric_limits<cut::Length>::max() / 4;

    cut::Length least(std::uint32_t set, cut::Length height)
    {
        if (height <= 0)
            return kNever;
        cut::Length& known = m_least[set * static_cast<std::size_t>(m_height + 1) + static_cast<std::size_t>(height)];
        if (known != kUnknown)
            return known;
        cut::Length best = kNever;
        if ((set & (set - 1)) == 0) {
            const CutItem& b = m_boards[static_cast<std::size_t>(__builtin_ctz(set))];
            if (b.second <= height)
                best = b.first;
            if (b.rotatable && b.first <= height)
                best = std::min(best, b.second);
        } else {
            const std::uint32_t lowest = set & (~set + 1);
            const std::uint32_t others = set ^ lowest;
            for (std::uint32_t part = (others - 1) & others;; part = (part - 1) & others) {
                const std::uint32_t first = lowest | part;
                const std::uint32_t second = others ^ part;
                // Side by side, or one above the other at every height the cut may take.
                best = std::min(best, least(first, height) + m_kerf + least(second, height));
                for (cut::Length h = 1; h + m_kerf < height; ++h)
                    best = std::min(best, std::max(least(first, h), least(second, height - h - m_kerf)));
                if (part == 0)
                    break;
            }
        }
        known = std::min(best, kNever);
        return known;
    }

    std::vector<CutItem> m_boards;
    cut::Length m_height;
    cut::Length m_kerf;
    std::vector<cut::Length> m_least;
};

// Many small random sets, with and without a blade and trims, boards that turn and boards that
// keep their grain, asked in any order of one table: the same answers as the plain search.
TEST(SheetSetFit, AgreesWithAPlainSearchOverCutsOnRandomSets)
{
    std::mt19937 random(20270102u);
    int asked = 0;
    int fitting = 0;
    for (int round = 0; round < 60; ++round) {
        CutProblem problem;
        cut::CutStock stock;
        stock.count = 1;
        stock.first = 20 + static_cast<cut::Length>(random() % 21);
        stock.second = 20 + static_cast<cut::Length>(random() % 21);
        if (round % 3 == 0) {
            stock.trims[0] = 1 + static_cast<cut::Length>(random() % 3);
            stock.trims[3] = 1 + static_cast<cut::Length>(random() % 3);
        }
        problem.stocks.push_back(stock);
        problem.kerf = round % 2 == 0 ? 0 : 1 + static_cast<cut::Length>(random() % 2);
        const CutRect usable = stock.usable();
        for (int i = 0; i < 8; ++i)
            problem.items.push_back(board(1 + static_cast<cut::Length>(random() % (usable.w * 3 / 4)),
                                          1 + static_cast<cut::Length>(random() % (usable.h * 3 / 4)),
                                          random() % 3 != 0));
        PlainFit plain(problem.items, usable.h, problem.kerf);
        cut::SheetSetFit fit(problem);
        std::uint64_t steps = 0;
        for (int question = 0; question < 40; ++question) {
            const std::uint32_t set = 1 + random() % 255;
            std::vector<int> boards;
            for (int i = 0; i < 8; ++i)
                if (set & (1u << i))
                    boards.push_back(i);
            std::shuffle(boards.begin(), boards.end(), random);
            const bool expected = plain.fits(set, usable.w);
            ASSERT_EQ(fit.fits(boards, steps), expected) << "round " << round << ", set " << set;
            ++asked;
            fitting += expected ? 1 : 0;
        }
    }
    // Both answers are met often, so neither side of the comparison goes untried.
    EXPECT_GT(fitting, asked / 5);
    EXPECT_LT(fitting, asked - asked / 5);
}

} // namespace
