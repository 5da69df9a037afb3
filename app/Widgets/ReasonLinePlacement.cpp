#include "Widgets/ReasonLinePlacement.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QWidget>

#include <utility>
#include <vector>

namespace
{
// Where a row stands: the vertical layout holding it and the index of its item there.
struct Place
{
    QLayout* layout = nullptr;
    int index = -1;
};

// A layout that stacks rows one under the other: a grid, a form or a vertical box. A horizontal
// box is one row; a stacked layout shows one page at a time and has no "under".
bool takesRows(const QLayout* layout)
{
    if (qobject_cast<const QGridLayout*>(layout) || qobject_cast<const QFormLayout*>(layout))
        return true;
    const auto* box = qobject_cast<const QBoxLayout*>(layout);
    return box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop);
}

bool holds(QLayoutItem* item, const QWidget* widget);

bool layoutHolds(QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i)
        if (holds(layout->itemAt(i), widget))
            return true;
    return false;
}

bool holds(QLayoutItem* item, const QWidget* widget)
{
    if (QWidget* shown = item->widget())
        return shown == widget || shown->isAncestorOf(widget);
    QLayout* inner = item->layout();
    return inner && layoutHolds(inner, widget);
}

// The innermost vertical place of `widget` in `layout`: its own item when the layout is
// vertical and nothing inside it is, else a place inside the item that holds it.
Place placeOf(QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!holds(item, widget))
            continue;
        QLayout* inner = item->layout();
        if (!inner && item->widget() && item->widget() != widget)
            inner = item->widget()->layout();
        if (inner) {
            const Place deeper = placeOf(inner, widget);
            if (deeper.layout)
                return deeper;
        }
        return takesRows(layout) ? Place{layout, i} : Place{};
    }
    return {};
}

void shiftGridRows(QGridLayout& grid, int from, int by)
{
    struct Cell
    {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Cell> moved;
    for (int i = grid.count() - 1; i >= 0; --i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid.getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (row >= from)
            moved.push_back({grid.takeAt(i), row, column, rowSpan, columnSpan});
    }
    for (auto cell = moved.rbegin(); cell != moved.rend(); ++cell)
        grid.addItem(cell->item, cell->row + by, cell->column, cell->rowSpan, cell->columnSpan);
}

bool gridRowEmpty(QGridLayout& grid, int row)
{
    for (int i = 0; i < grid.count(); ++i) {
        int top = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid.getItemPosition(i, &top, &column, &rowSpan, &columnSpan);
        if (top <= row && row < top + rowSpan)
            return false;
    }
    return true;
}

// Takes the line out of whatever layout of `top` holds it, closing a grid row it leaves empty.
void takeOut(QLayout& top, QWidget* line)
{
    const Place at = placeOf(&top, line);
    if (!at.layout)
        return;
    if (auto* grid = qobject_cast<QGridLayout*>(at.layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at.index, &row, &column, &rowSpan, &columnSpan);
        delete grid->takeAt(at.index);
        if (gridRowEmpty(*grid, row))
            shiftGridRows(*grid, row + 1, -1);
        return;
    }
    if (auto* form = qobject_cast<QFormLayout*>(at.layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(at.index, &row, &role);
        QFormLayout::TakeRowResult taken = form->takeRow(row);
        for (QLayoutItem* item : {taken.labelItem, taken.fieldItem})
            if (item && item->widget() != line)
                qWarning("ReasonLinePlacement: a row shared with the reason line was dropped");
        delete taken.labelItem;
        delete taken.fieldItem;
        return;
    }
    delete at.layout->takeAt(at.index);
}

// Puts the line into the place's layout, before (offset 0) or after (offset 1) its row.
void putAt(const Place& at, QWidget* line, int offset)
{
    if (auto* grid = qobject_cast<QGridLayout*>(at.layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at.index, &row, &column, &rowSpan, &columnSpan);
        const int wanted = offset == 0 ? row : row + rowSpan;
        shiftGridRows(*grid, wanted, 1);
        grid->addWidget(line, wanted, 0, 1, grid->columnCount());
    } else if (auto* form = qobject_cast<QFormLayout*>(at.layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(at.index, &row, &role);
        form->insertRow(row + offset, line);
    } else if (auto* box = qobject_cast<QBoxLayout*>(at.layout)) {
        box->insertWidget(at.index + offset, line);
    }
}

// The grid row, form row or box index at which a place stands, and how many rows it spans.
std::pair<int, int> rowsOf(const Place& at)
{
    if (auto* grid = qobject_cast<QGridLayout*>(at.layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at.index, &row, &column, &rowSpan, &columnSpan);
        return {row, rowSpan};
    }
    if (auto* form = qobject_cast<QFormLayout*>(at.layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(at.index, &row, &role);
        return {row, 1};
    }
    return {at.index, 1};
}

bool isReasonLine(const QWidget* widget)
{
    return widget && widget->property(ReasonLinePlacement::kLineProperty).toBool();
}

// Whether every item of the layout standing in the rows [from, to) is a reason line.
bool onlyReasonLines(QLayout* layout, int from, int to)
{
    for (int i = 0; i < layout->count(); ++i) {
        const auto [top, span] = rowsOf(Place{layout, i});
        if (top + span > from && top < to && !isReasonLine(layout->itemAt(i)->widget()))
            return false;
    }
    return true;
}

bool alreadyThere(const Place& line, const Place& row, int offset)
{
    if (!line.layout || line.layout != row.layout)
        return false;
    const auto [lineRow, lineSpan] = rowsOf(line);
    const auto [rowTop, rowSpan] = rowsOf(row);
    if (offset == 0)
        return lineRow + lineSpan == rowTop;
    // Other rows' reason lines between the row and this line still leave it under the row.
    const int under = rowTop + rowSpan;
    return lineRow == under || (lineRow > under && onlyReasonLines(line.layout, under, lineRow));
}

bool put(QLayout& layout, QWidget* line, QWidget* row, int offset)
{
    if (!row || !line)
        return false;
    const Place before = placeOf(&layout, row);
    if (!before.layout)
        return false;
    // Moved only when it stands elsewhere: a move lays the form out again.
    if (alreadyThere(placeOf(&layout, line), before, offset))
        return true;
    takeOut(layout, line);
    // Found again: taking the line out may have moved the row.
    const Place at = placeOf(&layout, row);
    if (!at.layout)
        return false;
    putAt(at, line, offset);
    return true;
}
} // namespace

namespace ReasonLinePlacement
{
bool putUnder(QLayout& layout, QWidget* line, QWidget* row)
{
    return put(layout, line, row, 1);
}

bool putAbove(QLayout& layout, QWidget* line, QWidget* row)
{
    return put(layout, line, row, 0);
}
}
