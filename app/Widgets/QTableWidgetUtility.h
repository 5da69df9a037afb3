#pragma once

#include <QTableWidgetItem>

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <string>

class CalculatorSpinBox;
class NumberSpinBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSignalMapper;
class QTableWidget;

namespace QTableWidgetUtility
{
// The order of the sort in progress, read by the item comparison.
extern Qt::SortOrder SortOrder;

// A table item that sorts by the number it carries, then by its sort text when both items
// carry one, else by its cell's widget or its text.
class QTableWidgetSortableItem : public QTableWidgetItem
{
public:
    explicit QTableWidgetSortableItem(double sortKey);

    void setSortKey(double sortKey);
    // Lets a cell whose widget comes and goes sort without looking the widget up.
    void setSortText(const QString& text);

    bool operator<(const QTableWidgetItem& other) const override;
};

// Sorts the table by a column; with keepLastRow the last row stays last in both orders.
void SortByColumn(QTableWidget* table, int column, bool keepLastRow);

// Editing widgets in cells: each is mapped to its row in the mapper, its change signal goes to
// the mapper's map(), and a sortable item with sort value 0 lies under it (not under buttons).
CalculatorSpinBox* setCalculatorSpinBoxItem(QTableWidget* table, int row, int column, QSignalMapper* mapper);
NumberSpinBox* setNumberSpinBoxItem(QTableWidget* table, int row, int column, QSignalMapper* mapper, int decimals,
                                    double minimum, double maximum);
QComboBox* setComboBoxItem(QTableWidget* table, int row, int column, QSignalMapper* mapper);
QLineEdit* setLineEditItem(QTableWidget* table, int row, int column, QSignalMapper* mapper);
QPushButton* setButtonItem(QTableWidget* table, int row, int column, QSignalMapper* mapper, const QString& text);

// After rows moved: maps every widget of the function's kind in the column to its row again.
void remapButtons(QTableWidget* table, int column, QSignalMapper* mapper);
void remapSpinBoxes(QTableWidget* table, int column, QSignalMapper* mapper);
void remapComboBoxes(QTableWidget* table, int column, QSignalMapper* mapper);
void remapLineEdits(QTableWidget* table, int column, QSignalMapper* mapper);
void remapQDoubleSpinBoxes(QTableWidget* table, int column, QSignalMapper* mapper);

// The record id goes into Qt::UserRole, the second value into the next role.
QTableWidgetSortableItem* setTextItem(QTableWidget* table, int row, int column, const QVariant& text,
                                      const QVariant& data, const QVariant& data2, double sortValue);
QTableWidgetSortableItem* setTextItem(QTableWidget* table, int row, int column, const std::string& text,
                                      const QVariant& data, double sortValue);
QTableWidgetSortableItem* setTextItemReadonly(QTableWidget* table, int row, int column, const QString& text,
                                              const QVariant& data, double sortValue);
QTableWidgetItem* setImageItem(QTableWidget* table, int row, int column, const QPixmap& picture,
                               const QVariant& data);
// A bold, dark-blue horizontal header item with the text on the column, which gets the width.
QTableWidgetItem* setHeaderItem(QTableWidget* table, int column, int width, const QString& text);
// 0 for an empty cell or data that is no number.
int getId(QTableWidget* table, int row, int column);
int getId(const QTableWidgetItem* item);
// Removes every row holding a selected item, highest first; the ids other than 0 go into removed.
void removeSelectedRows(QTableWidget* table, QMap<int, int>& removed);
}
