/*
 * Shows a spreadsheet as an expandable tree, with filtering, Tab movement and row painting fitted
 * to nested rows. Two recursive walks start at the model's invisible root: one switches the origin
 * cells, the other hides rows and reopens the ancestors of visible ones. Edits need m_core's
 * consent before QTreeView sees them, and selection changes leave as multipleSelect.
 */
#include "Spreadsheets/Views/SHTreeView.h"
#include "Widgets/Spreadsheet/SHRowFilter.h"

#include "Model/SHFilter.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/SHHeaderView.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SHShowOrigin.h"
#include "Spreadsheets/Views/SHItemActions.h"

#include <QPainter>

#include <functional>

namespace {

// The columns before Left, Bottom, Front and Hidden.
const int kGroupLineColumns[] = {1, 4, 7, 10};

} // namespace

SHTreeView::SHTreeView(SHModel* model, QWidget* parent) : SHViewBase(parent)
{
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setModel(model);
    m_header = new SHHeaderView(Qt::Horizontal, this, castedModel());
    m_headerView = m_header;
    setHeader(m_header);
    m_header->setHighlightSections(true);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    setUpCommon();
    setUniformRowHeights(false);
    setTabKeyNavigation(true);
}

void SHTreeView::setOriginChechboxesEnabled(bool enabled)
{
    // A std::function lets the lambda call itself by name. A child that is no SHItem ends the walk
    // of its siblings, not of the levels above.
    std::function<void(QStandardItem*)> walk = [&](QStandardItem* parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            auto* child = dynamic_cast<SHItem*>(parent->child(row, 0));
            if (!child)
                return;
            child->originCell()->setEnabled(enabled);
            walk(child);
        }
    };
    walk(castedModel()->invisibleRootItem());
}

void SHTreeView::showHideRows()
{
    const SHFilter* filter = castedModel()->filter();
    if (!filter)
        return;
    const eSpreadsheetType type = castedModel()->spreadsheetType();
    std::function<void(QStandardItem*)> walk = [&](QStandardItem* parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            auto* child = dynamic_cast<SHItem*>(parent->child(row, 0));
            if (!child)
                return;
            // A parent is decided before its children, so a child can still reopen it. If a top
            // row and its child are hidden but the grandchild is not, the loop below shows the
            // child, then the top row.
            const bool hidden = SHRowFilter::isFiltered(*filter, child, type, SHFilter::eHiddenOrMatched);
            // The invisible root's index() is invalid, which is how QTreeView names the parent of
            // top-level rows.
            setRowHidden(row, parent->index(), hidden);
            // A visible row never sits under a hidden one.
            for (QStandardItem* up = hidden ? nullptr : child->QStandardItem::parent(); up; up = up->parent())
                setRowHidden(up->row(), up->parent() ? up->parent()->index() : QModelIndex(), false);
            // Hidden rows are walked too; stopping at them would miss a visible descendant.
            walk(child);
        }
    };
    walk(castedModel()->invisibleRootItem());
}

void SHTreeView::filterSingleItem(ISHItem* row, bool withRowsBelow)
{
    const SHFilter* filter = castedModel()->filter();
    if (!filter || !row)
        return;
    const QModelIndex parent = row->parent() ? row->parent()->index() : QModelIndex();
    const bool hidden = SHRowFilter::isFiltered(*filter, row, castedModel()->spreadsheetType(), SHFilter::eHiddenOrMatched);
    // Setting the state lays the whole tree out again: only a change is worth that.
    if (isRowHidden(row->row(), parent) != hidden)
        setRowHidden(row->row(), parent, hidden);
    // This filters the whole tree again, not just the rows below, and so also reopens hidden
    // ancestors of visible rows.
    if (withRowsBelow)
        showHideRows();
}

void SHTreeView::resizeHeaderToContent()
{
    onResizeToContents();
}

void SHTreeView::connectToParent(SpreadsheetForm* form)
{
    setItemsExpandable(true);
    connectCommon(form);
    connect(this, &QTreeView::expanded, this, &SHTreeView::onResizeToContents);
}

void SHTreeView::onResizeToContents()
{
    for (int column = 0; column < m_header->count(); ++column)
        resizeColumnToContents(column);
}

void SHTreeView::selectionChangedHandler(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_actions->closeMenu();
    const QModelIndexList indexes = selectedIndexes();
    // The first selected index decides; other collapsed branches in the selection stay closed.
    if (!indexes.isEmpty() && !isExpanded(indexes.first().parent())) {
        expand(indexes.first().parent());
        onResizeToContents();
    }
    emit multipleSelect(m_core.followSelection(selected, deselected));
}

QModelIndex SHTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const int columns = model() ? model()->columnCount() : 0;
    if (!current.isValid() || (cursorAction != MoveNext && cursorAction != MovePrevious))
        return QTreeView::moveCursor(cursorAction, modifiers);
    const int row = current.row();
    const int column = current.column();
    if (cursorAction == MoveNext) {
        if (column + 1 == columns) {
            // QTreeView moves down from the current cell and keeps its column, so column 0 is made
            // current first and the base call lands at the start of the next row. With 12 columns
            // this happens at column 11.
            setCurrentIndex(current.sibling(row, 0));
            return QTreeView::moveCursor(MoveNext, modifiers);
        }
        const QModelIndex candidate = current.sibling(row, column + 1);
        // From column 3 with column 4 disabled, the cursor goes to 5. The bound keeps this double
        // step inside the row.
        if (m_core.itemAt(candidate) && !(candidate.flags() & Qt::ItemIsEnabled) && column + 2 < columns)
            return current.sibling(row, column + 2);
        return candidate;
    }
    if (column == 0) {
        setCurrentIndex(current.sibling(row, columns - 1));
        return QTreeView::moveCursor(MovePrevious, modifiers);
    }
    const QModelIndex candidate = current.sibling(row, column - 1);
    // From column 5 with column 4 disabled, the cursor goes to 3. From column 1 nothing lies
    // beyond column 0, so that is returned.
    if (m_core.itemAt(candidate) && !(candidate.flags() & Qt::ItemIsEnabled) && column - 1 > 0)
        return current.sibling(row, column - 2);
    return candidate;
}

bool SHTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!m_core.mayEdit(index))
        return false;
    return QTreeView::edit(index, trigger, event);
}

void SHTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, options, index);
    // Row numbers start again under each parent, so the parent must match too, or row 2 of another
    // branch would be coloured as well.
    for (const QModelIndex& selected : selectionModel()->selectedIndexes())
        if (selected.row() == index.row() && selected.parent() == index.parent())
            painter->fillRect(options.rect, selectedRowColor());
    // QTreeView draws the following rows with the same painter, so the pen must not outlive this
    // call.
    painter->save();
    QPen pen(QBrush(Qt::gray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    // Row by row, the lines run down the whole view.
    for (int column : kGroupLineColumns) {
        const int x = m_header->sectionPosition(column) - 1;
        painter->drawLine(x, options.rect.top(), x, options.rect.bottom());
    }
    painter->restore();
}
