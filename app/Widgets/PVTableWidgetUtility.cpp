/*
 * Builds table cells of several kinds through one helper, place, which fills a new item's roles
 * and hands it to the table. Display text, value and sort key are stored apart, so a cell can show
 * one form and sort by another. The callers differ in the text they format, the key they choose
 * and whether editing is allowed.
 */
#include "Widgets/PVTableWidgetUtility.h"

#include "Widgets/PVTableWidget.h"

#include <QIcon>
#include <QStandardItem>

namespace
{
// Has to equal the sort role that PVTableWidget sets on its model, or the keys are ignored.
constexpr int kSortKeyRole = Qt::UserRole + 1;
constexpr int kSignificantDigits = 6;

QStandardItem* place(PVTableWidget* table, int row, int column, const QVariant& display, const QVariant& value,
                     const QVariant& sortKey, Qt::ItemFlags flags)
{
    auto* item = new QStandardItem;
    if (display.isValid())
        item->setData(display, Qt::DisplayRole);
    item->setData(value, Qt::UserRole);
    if (sortKey.isValid())
        item->setData(sortKey, kSortKeyRole);
    item->setFlags(flags);
    // The model owns the item from here and deletes it when the cell is replaced or its row
    // removed, so the returned pointer lasts only that long.
    table->setItem(row, column, item);
    return item;
}

constexpr Qt::ItemFlags kReadonly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

namespace PVTableWidgetUtility
{
QStandardItem* setTextItem(PVTableWidget* table, int row, int column, const QVariant& text, const QVariant& value,
                           const QVariant& sortKey)
{
    return place(table, row, column, text.toString(), value, sortKey, kReadonly | Qt::ItemIsEditable);
}

QStandardItem* setTextItemReadonly(PVTableWidget* table, int row, int column, const QString& text,
                                   const QVariant& value)
{
    return place(table, row, column, text, value, text.toLower(), kReadonly);
}

QStandardItem* setTextItemReadonly(PVTableWidget* table, int row, int column, const std::string& text,
                                   const QVariant& value)
{
    // Model text is UTF-8.
    return setTextItemReadonly(table, row, column, QString::fromStdString(text), value);
}

QStandardItem* setDateItem(PVTableWidget* table, int row, int column, const QDate& date, const QVariant& value)
{
    // With the date as key, 12/31/2023 comes before 01/15/2024, which the shown text would
    // reverse.
    return place(table, row, column, date.toString(QStringLiteral("MM/dd/yyyy")), value, date, kReadonly);
}

QStandardItem* setNumberItem(PVTableWidget* table, int row, int column, double number, const QVariant& value)
{
    // 1234567 is shown as 1.23457e+06 but sorts by its full value.
    return place(table, row, column, QString::number(number, 'g', kSignificantDigits), value, number, kReadonly);
}

QStandardItem* setImageItem(PVTableWidget* table, int row, int column, const QPixmap& picture,
                            const QVariant& value)
{
    QStandardItem* item = place(table, row, column, QVariant(), value, QVariant(), kReadonly);
    if (!picture.isNull())
        item->setIcon(QIcon(picture));
    return item;
}
}
