/*
 * Splits a table into printed pages by walking the rows and, for each run of rows, the bands of
 * columns. The two helpers return inclusive last indexes, and the next run or band starts one past
 * them. Each helper returns at least the index it was given, so both loops advance. Without rows
 * or columns the plan is empty.
 */
#include "Reporting/table_page_planner.h"

namespace reporting {

std::vector<planned_page> table_page_planner::plan(const std::vector<int>& row_heights,
                                                   const std::vector<int>& column_widths, double body_width,
                                                   double body_height, bool repeat_titles)
{
    std::vector<planned_page> pages;
    const int rows = static_cast<int>(row_heights.size());
    const int columns = static_cast<int>(column_widths.size());
    if (columns == 0)
        return pages;
    for (int first_row = 0; first_row < rows;) {
        // With titles of 30 and a body of 700, later pages have 670 left for their own rows.
        const bool titles = repeat_titles && first_row > 0 && row_heights[0] < body_height;
        const double rows_height = titles ? body_height - row_heights[0] : body_height;
        const int last_row = last_row_of_page(row_heights, first_row, rows_height);
        // In this case last_row_of_page has stopped at first_row, so the clipped row is alone on
        // its page.
        const bool row_clipped = row_heights[first_row] > rows_height;
        for (int first_column = 0; first_column < columns;) {
            const int last_column = last_column_of_band(column_widths, first_column, body_width);
            pages.push_back({first_row, last_row, first_column, last_column, column_widths[first_column] >= body_width,
                             row_clipped, titles});
            first_column = last_column + 1;
        }
        first_row = last_row + 1;
    }
    return pages;
}

int table_page_planner::last_row_of_page(const std::vector<int>& row_heights, int first_row, double body_height)
{
    const int rows = static_cast<int>(row_heights.size());
    double used = row_heights[first_row];
    int last = first_row;
    // An exact fit counts: heights 40 and 60 share a body of 100.
    while (used <= body_height && last + 1 < rows && used + row_heights[last + 1] <= body_height) {
        ++last;
        used += row_heights[last];
    }
    return last;
}

int table_page_planner::last_column_of_band(const std::vector<int>& column_widths, int first_column,
                                            double body_width)
{
    const int columns = static_cast<int>(column_widths.size());
    double used = column_widths[first_column];
    int last = first_column;
    // The sum must stay below the body width: widths 40 and 60 do not share a body of 100.
    while (last + 1 < columns && used + column_widths[last + 1] < body_width) {
        ++last;
        used += column_widths[last];
    }
    return last;
}

} // namespace reporting
