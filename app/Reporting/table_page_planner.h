#pragma once

#include <vector>

namespace reporting {

// One printed page of a table: a run of rows and a band of columns.
struct planned_page
{
    int first_row = 0;
    int last_row = 0;
    int first_column = 0;
    int last_column = 0;
    // The band's first column is wider than the body and is cut at the page edge.
    bool first_column_clipped = false;
    // The page's only row is taller than the body and is cut at the body's bottom.
    bool row_clipped = false;
    // Row 0, the column titles, is drawn again above this page's rows.
    bool titles_repeated = false;
};

// Lays a table out on pages: rows fill a page until the next one no longer fits; the columns
// that do not fit the body width go to further pages repeating the same rows. A row or column
// larger than the body gets a page of its own and is cut, so the plan always ends. With
// repeat_titles, row 0 holds the column titles and heads every page of later rows as well
// (unless it leaves no room for a row below it).
class table_page_planner
{
public:
    static std::vector<planned_page> plan(const std::vector<int>& row_heights, const std::vector<int>& column_widths,
                                          double body_width, double body_height, bool repeat_titles = false);

private:
    static int last_row_of_page(const std::vector<int>& row_heights, int first_row, double body_height);
    static int last_column_of_band(const std::vector<int>& column_widths, int first_column, double body_width);
};

} // namespace reporting
