/*
 * Copies a report table into a tree and keeps its numbering, styling and column widths in order.
 * populate reads the table row by row and hands each row to addRow, which makes the first one the
 * header and the others top-level items. Once rows have been nested, getAllItems flattens the tree
 * again, and refreshIndexes and setStyles work on that flat list. Column widths are worked out
 * anew after filling, after numbering and on each resize.
 */
#include "Reporting/ReportingTreeWidget.h"

#include "Reporting/reporting_table_widget.h"

#include <QHeaderView>

namespace reporting {
namespace {

const QString kNumberingLabel = QStringLiteral("#");

} // namespace

ReportingTreeWidget::ReportingTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    header()->setSectionResizeMode(QHeaderView::Stretch);
    header()->setSectionsMovable(false);
}

// Old rows are deleted before the new ones are read, so item pointers kept from an earlier call
// become invalid. takeChildren hands ownership of the children to the caller, hence the explicit
// delete.
void ReportingTreeWidget::populate(const reporting_table_widget& table)
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        qDeleteAll(topLevelItem(i)->takeChildren());
    clear();
    for (int row = 0; row < table.rowCount(); ++row) {
        QList<QTableWidgetItem*> cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column);
        addRow(cells, row == 0);
    }
    resizeAllColumns();
}

void ReportingTreeWidget::addRow(const QList<QTableWidgetItem*>& cells, bool isHeader)
{
    if (cells.isEmpty())
        return;
    auto* row = new QTreeWidgetItem();
    for (int i = 0; i < cells.size(); ++i) {
        // A null cell leaves its column without text or style but is still centred, so the cells
        // after it keep their column positions.
        if (const QTableWidgetItem* cell = cells.at(i)) {
            row->setText(i, cell->text());
            row->setBackground(i, QBrush(cell->background().color()));
            row->setForeground(i, QBrush(cell->foreground().color()));
            row->setFont(i, cell->font());
        }
        row->setTextAlignment(i, Qt::AlignCenter);
    }
    // The tree shows no more columns than its column count, so it is widened before a longer row
    // goes in. It is not narrowed here for a shorter row.
    if (columnCount() < cells.size())
        setColumnCount(cells.size());
    if (isHeader)
        setHeaderItem(row);
    else
        addTopLevelItem(row);
}

// A parent comes before its children, and the recursion passes real items only, so each one adds
// itself once. The invisible root is left out because it is no row of the report.
QList<QTreeWidgetItem*> ReportingTreeWidget::getAllItems(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* start = item ? item : invisibleRootItem();
    QList<QTreeWidgetItem*> items;
    if (start != invisibleRootItem())
        items << start;
    for (int i = 0; i < start->childCount(); ++i)
        items << getAllItems(start->child(i));
    return items;
}

// Numbers run through the nested rows in display order: a row with two children followed by
// another row get 1, 2, 3 and 4. The first header column whose trimmed text is "#" receives them;
// without such a column the tree stays as it is.
void ReportingTreeWidget::refreshIndexes()
{
    const QTreeWidgetItem* header = headerItem();
    if (!header)
        return;
    int numbering = -1;
    for (int column = 0; column < header->columnCount() && numbering < 0; ++column) {
        if (header->text(column).trimmed() == kNumberingLabel)
            numbering = column;
    }
    if (numbering < 0)
        return;
    int number = 1;
    for (QTreeWidgetItem* row : getAllItems())
        row->setText(numbering, QString::number(number++));
    resizeAllColumns();
}

// The header item is not a child of the invisible root, so it keeps its own font and colours.
void ReportingTreeWidget::setStyles(const QFont& font, const QColor& textColour, const QColor& background)
{
    for (QTreeWidgetItem* row : getAllItems()) {
        for (int column = 0; column < row->columnCount(); ++column) {
            row->setBackground(column, QBrush(background));
            row->setForeground(column, QBrush(textColour));
            row->setFont(column, font);
        }
    }
}

// The sections stretch to fill the width, but never below what their titles and cells need:
// a report of more columns than the width holds scrolls sideways instead.
void ReportingTreeWidget::resizeAllColumns()
{
    // Sections in Stretch mode cannot be resized by code, so the mode has to change before the
    // columns are fitted to their contents. Columns needing 120, 80 and 100 pixels add up to 300:
    // a viewport of 400 stretches them, one of 250 keeps the 300 and scrolls.
    header()->setSectionResizeMode(QHeaderView::Interactive);
    int needed = 0;
    for (int column = 0; column < columnCount(); ++column) {
        resizeColumnToContents(column);
        needed += columnWidth(column);
    }
    if (needed <= viewport()->width())
        header()->setSectionResizeMode(QHeaderView::Stretch);
}

// A new width can turn a stretched layout into a scrolling one or back, so the choice is made
// again.
void ReportingTreeWidget::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    resizeAllColumns();
}

} // namespace reporting
