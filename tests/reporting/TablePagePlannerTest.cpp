/*
 * Checks how table_page_planner::plan splits row heights and column widths into pages for a body
 * of a given size. Each planned page is turned into a short text, so a whole plan can be compared
 * as a list of strings. The first table of cases plans without repeated titles, and the second
 * passes true as the last argument so that row 0 heads later pages.
 */
#include "Reporting/table_page_planner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using reporting::planned_page;
using reporting::table_page_planner;

// Each page as "rows first-last, columns first-last", "c" when the first column is cut, "r"
// when the row is, "t" when the column titles head the page again.
std::vector<std::string> describe(const std::vector<planned_page>& pages)
{
    // Indexes are zero-based and inclusive: "2-3 0-1rt" would mean rows 2 to 3 and columns 0 to 1,
    // with the row cut and the titles repeated.
    std::vector<std::string> texts;
    for (const planned_page& page : pages) {
        texts.push_back(std::to_string(page.first_row) + "-" + std::to_string(page.last_row) + " "
                        + std::to_string(page.first_column) + "-" + std::to_string(page.last_column)
                        + (page.first_column_clipped ? "c" : "") + (page.row_clipped ? "r" : "")
                        + (page.titles_repeated ? "t" : ""));
    }
    return texts;
}

struct PlanCase
{
    const char* name;
    std::vector<int> heights;
    std::vector<int> widths;
    double bodyWidth;
    double bodyHeight;
    std::vector<std::string> pages;
};

TEST(TablePagePlannerTest, PlansPagesOfRowsAndColumnBands)
{
    // The limits differ by direction. Rows of 50 and 50 fill a body of 100 and stay together, but
    // columns of 300 and 200 that reach a width of 500 are split. All column bands of a group of
    // rows come before the next rows: 200 + 200 fits in 500, a third 200 does not, so column 2
    // follows on its own page before row 2 starts. An oversized row or column gets its own page,
    // is marked as cut, and planning moves on past it.
    const PlanCase cases[] = {
        {"no rows", {}, {100}, 500, 500, {}},
        {"no columns", {20}, {}, 500, 500, {}},
        {"all fit", {20, 20, 20}, {100, 100}, 500, 500, {"0-2 0-1"}},
        {"rows fill exactly", {50, 50, 50}, {100}, 500, 100, {"0-1 0-0", "2-2 0-0"}},
        {"third column on its own band", {40, 40, 40, 40}, {200, 200, 200}, 500, 100,
         {"0-1 0-1", "0-1 2-2", "2-3 0-1", "2-3 2-2"}},
        {"a column that reaches the width goes on", {20}, {300, 200}, 500, 500, {"0-0 0-0", "0-0 1-1"}},
        {"tall row on its own page", {30, 200, 30}, {100}, 500, 100, {"0-0 0-0", "1-1 0-0r", "2-2 0-0"}},
        {"first row taller than the body", {200, 30}, {100}, 500, 100, {"0-0 0-0r", "1-1 0-0"}},
        {"tall row with overflowing columns ends", {200, 200}, {300, 300, 300}, 500, 100,
         {"0-0 0-0r", "0-0 1-1r", "0-0 2-2r", "1-1 0-0r", "1-1 1-1r", "1-1 2-2r"}},
        {"column wider than the page", {20, 20}, {100, 800, 100}, 500, 500, {"0-1 0-0", "0-1 1-1c", "0-1 2-2"}},
    };
    for (const PlanCase& c : cases) {
        EXPECT_EQ(describe(table_page_planner::plan(c.heights, c.widths, c.bodyWidth, c.bodyHeight)), c.pages)
            << c.name;
    }
}

// Row 0 holds the column titles; every page of later rows starts with them.
TEST(TablePagePlannerTest, RepeatsTheColumnTitlesAboveTheRowsOfLaterPages)
{
    // Titles of 20 leave 80 of the 100 on later pages, so two rows of 50 no longer share one. A
    // row of 90 is cut there although it would fit an untitled page. Titles of 120 would leave no
    // room at all, so the page after them goes without.
    const PlanCase cases[] = {
        {"one page", {20, 50}, {100}, 500, 100, {"0-1 0-0"}},
        {"later pages leave room for the titles", {20, 50, 50, 50}, {100}, 500, 100,
         {"0-1 0-0", "2-2 0-0t", "3-3 0-0t"}},
        {"both column bands of a later page", {20, 50, 50}, {300, 300}, 500, 100,
         {"0-1 0-0", "0-1 1-1", "2-2 0-0t", "2-2 1-1t"}},
        {"a row taller than the room below the titles is cut there", {20, 30, 90}, {100}, 500, 100,
         {"0-1 0-0", "2-2 0-0rt"}},
        {"titles as tall as the body are not repeated", {120, 30}, {100}, 500, 100, {"0-0 0-0r", "1-1 0-0"}},
    };
    for (const PlanCase& c : cases) {
        EXPECT_EQ(describe(table_page_planner::plan(c.heights, c.widths, c.bodyWidth, c.bodyHeight, true)), c.pages)
            << c.name;
    }
}

} // namespace
