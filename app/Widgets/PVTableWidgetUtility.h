#pragma once

#include <QDate>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <string>

class PVTableWidget;
class QStandardItem;

// Cell helpers for PVTableWidget. Each puts a new item into the cell with the given value in
// Qt::UserRole (a record id, usually) and its sort key in Qt::UserRole + 1, the table's sort role.
namespace PVTableWidgetUtility
{
// Selectable, editable and enabled; the display text from the text value.
QStandardItem* setTextItem(PVTableWidget* table, int row, int column, const QVariant& text, const QVariant& value,
                           const QVariant& sortKey);
// The items below are selectable and enabled only. Text sorts by its lower-cased form.
QStandardItem* setTextItemReadonly(PVTableWidget* table, int row, int column, const QString& text,
                                   const QVariant& value);
QStandardItem* setTextItemReadonly(PVTableWidget* table, int row, int column, const std::string& text,
                                   const QVariant& value);
// Shown as "MM/dd/yyyy", sorted by the date.
QStandardItem* setDateItem(PVTableWidget* table, int row, int column, const QDate& date, const QVariant& value);
// Shown with up to 6 significant digits, sorted by the number.
QStandardItem* setNumberItem(PVTableWidget* table, int row, int column, double number, const QVariant& value);
// The picture as the cell's icon (none for an empty picture); no sort key.
QStandardItem* setImageItem(PVTableWidget* table, int row, int column, const QPixmap& picture,
                            const QVariant& value);
}
