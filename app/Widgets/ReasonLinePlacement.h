#pragma once

class QLayout;
class QWidget;

// Moves a form's reason line within the form's layouts to the row it speaks of. A row is the
// innermost vertical place that holds the widget: the grid row or form row of a field, the
// item of a vertical box; a horizontal box (a label beside its field) counts as one row.
namespace ReasonLinePlacement
{
// The property, true, of a reason line: lines under one row stand one under the other, each
// counting as under the row.
constexpr const char* kLineProperty = "reasonLine";

// Puts the line right under the row that holds `row`, searching `layout` and the layouts of
// the widgets in it; false, the line left where it was, when `row` is not in them.
bool putUnder(QLayout& layout, QWidget* line, QWidget* row);
// Puts the line right above the row that holds `row`; false as for putUnder.
bool putAbove(QLayout& layout, QWidget* line, QWidget* row);
}
