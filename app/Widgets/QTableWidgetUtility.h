#pragma once

#include <QTableWidgetItem>

class QTableWidget;

namespace QTableWidgetUtility
{
// The order of the sort in progress, read by the item comparison.
extern Qt::SortOrder SortOrder;

// A table item that sorts by the number it carries, then by its cell's widget or its text.
class QTableWidgetSortableItem : public QTableWidgetItem
{
public:
    explicit QTableWidgetSortableItem(double sortKey);

    bool operator<(const QTableWidgetItem& other) const override;
};

// Sorts the table by a column; with keepLastRow the last row stays last in both orders.
void SortByColumn(QTableWidget* table, int column, bool keepLastRow);
}
