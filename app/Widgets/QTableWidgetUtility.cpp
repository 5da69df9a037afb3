#include "Widgets/QTableWidgetUtility.h"

#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/NumberSpinBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <functional>

namespace
{
const int kKeepLastRole = Qt::UserRole + 2;
const int kSortKeyRole = Qt::UserRole + 3;
const int kSortTextRole = Qt::UserRole + 4;

enum SortableDataType { Text = 0, Number = 1, Check = 2 };

struct SortableData
{
    QVariant value;
    SortableDataType type;
};

SortableData GetWidgetSortableData(const QTableWidgetItem& item)
{
    if (item.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        return {true, Check};
    QTableWidget* table = item.tableWidget();
    QWidget* widget = table ? table->cellWidget(item.row(), item.column()) : nullptr;
    if (auto combo = qobject_cast<QComboBox*>(widget))
        return {combo->currentText(), Text};
    if (auto edit = qobject_cast<QLineEdit*>(widget))
        return {edit->text(), Text};
    if (auto spin = qobject_cast<QSpinBox*>(widget))
        return {spin->value(), Number};
    if (auto doubleSpin = qobject_cast<QDoubleSpinBox*>(widget))
        return {doubleSpin->value(), Number};
    return {QString(), Text};
}

bool lessThan(const SortableData& a, const SortableData& b)
{
    if (a.type == Check || b.type == Check) {
        const bool left = a.type == Check && a.value.toBool();
        const bool right = b.type == Check && b.value.toBool();
        return !left && right;
    }
    if (a.type != b.type)
        return false;
    if (a.type == Number)
        return a.value.toDouble() < b.value.toDouble();
    return a.value.toString() < b.value.toString();
}

bool textLessThan(const QString& text, const QString& otherText)
{
    const int upperCased = QString::compare(text.toUpper(), otherText.toUpper());
    if (upperCased != 0)
        return upperCased < 0;
    return QString::compare(text, otherText) < 0;
}

// Sorts by the column in the header's current order, as a click on the header would.
void sortInHeaderOrder(QTableWidget* table, int column)
{
    if (column < 0)
        return;
    table->model()->sort(column, table->horizontalHeader()->sortIndicatorOrder());
}
}

namespace QTableWidgetUtility
{
Qt::SortOrder SortOrder = Qt::AscendingOrder;

QTableWidgetSortableItem::QTableWidgetSortableItem(double sortKey)
    : QTableWidgetItem(QTableWidgetItem::Type)
{
    setData(kSortKeyRole, sortKey);
}

void QTableWidgetSortableItem::setSortKey(double sortKey)
{
    setData(kSortKeyRole, sortKey);
}

void QTableWidgetSortableItem::setSortText(const QString& text)
{
    setData(kSortTextRole, text);
}

bool QTableWidgetSortableItem::operator<(const QTableWidgetItem& other) const
{
    if (data(kKeepLastRole).toBool())
        return SortOrder == Qt::DescendingOrder;
    if (other.data(kKeepLastRole).toBool())
        return SortOrder == Qt::AscendingOrder;
    const double a = data(kSortKeyRole).toDouble();
    const double b = other.data(kSortKeyRole).toDouble();
    if (a != b)
        return b > a;
    const QVariant sortText = data(kSortTextRole);
    const QVariant otherSortText = other.data(kSortTextRole);
    if (sortText.isValid() && otherSortText.isValid())
        return textLessThan(sortText.toString(), otherSortText.toString());
    const QString text = this->text();
    const QString otherText = other.text();
    if (text.isEmpty() && otherText.isEmpty())
        return lessThan(GetWidgetSortableData(*this), GetWidgetSortableData(other));
    return textLessThan(text, otherText);
}

void SortByColumn(QTableWidget* table, int column, bool keepLastRow)
{
    QTableWidgetItem* last = table->item(table->rowCount() - 1, column);
    if (keepLastRow && !last)
        return;
    if (!keepLastRow)
        sortInHeaderOrder(table, column);
    else
        last->setData(kKeepLastRole, true);
    QHeaderView* header = table->horizontalHeader();
    SortOrder = header->sortIndicatorSection() == column ? header->sortIndicatorOrder() : Qt::AscendingOrder;
    // The kept row compares by this order, so the sort must run in it too (a call from code
    // may name another column than the header's indicator).
    header->setSortIndicator(column, SortOrder);
    sortInHeaderOrder(table, column);
    if (keepLastRow)
        last->setData(kKeepLastRole, false);
}
}

namespace
{
template <class Widget, class Signal>
Widget* placeWidget(QTableWidget* table, int row, int column, QSignalMapper* mapper, Widget* widget, Signal signal,
                    bool withItem)
{
    mapper->setMapping(widget, row);
    QObject::connect(widget, signal, mapper, qOverload<>(&QSignalMapper::map));
    table->setCellWidget(row, column, widget);
    if (withItem)
        table->setItem(row, column, new QTableWidgetUtility::QTableWidgetSortableItem(0));
    return widget;
}

template <class Widget>
void remap(QTableWidget* table, int column, QSignalMapper* mapper)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (auto* widget = qobject_cast<Widget*>(table->cellWidget(row, column)))
            mapper->setMapping(widget, row);
    }
}
}

namespace QTableWidgetUtility
{
CalculatorSpinBox* setCalculatorSpinBoxItem(QTableWidget* table, int row, int column, QSignalMapper* mapper)
{
    return placeWidget(table, row, column, mapper, new CalculatorSpinBox, &QAbstractSpinBox::editingFinished, true);
}

NumberSpinBox* setNumberSpinBoxItem(QTableWidget* table, int row, int column, QSignalMapper* mapper, int decimals,
                                    double minimum, double maximum)
{
    return placeWidget(table, row, column, mapper, new NumberSpinBox(decimals, minimum, maximum),
                       &QAbstractSpinBox::editingFinished, true);
}

QComboBox* setComboBoxItem(QTableWidget* table, int row, int column, QSignalMapper* mapper)
{
    return placeWidget(table, row, column, mapper, new QComboBox, qOverload<int>(&QComboBox::currentIndexChanged),
                       true);
}

QLineEdit* setLineEditItem(QTableWidget* table, int row, int column, QSignalMapper* mapper)
{
    return placeWidget(table, row, column, mapper, new QLineEdit, &QLineEdit::editingFinished, true);
}

QPushButton* setButtonItem(QTableWidget* table, int row, int column, QSignalMapper* mapper, const QString& text)
{
    return placeWidget(table, row, column, mapper, new QPushButton(text), &QPushButton::clicked, false);
}

void remapButtons(QTableWidget* table, int column, QSignalMapper* mapper)
{
    remap<QPushButton>(table, column, mapper);
}

void remapSpinBoxes(QTableWidget* table, int column, QSignalMapper* mapper)
{
    remap<FractionSpinBox>(table, column, mapper);
}

void remapComboBoxes(QTableWidget* table, int column, QSignalMapper* mapper)
{
    remap<QComboBox>(table, column, mapper);
}

void remapLineEdits(QTableWidget* table, int column, QSignalMapper* mapper)
{
    remap<QLineEdit>(table, column, mapper);
}

void remapQDoubleSpinBoxes(QTableWidget* table, int column, QSignalMapper* mapper)
{
    remap<QDoubleSpinBox>(table, column, mapper);
}

QTableWidgetSortableItem* setTextItem(QTableWidget* table, int row, int column, const QVariant& text,
                                      const QVariant& data, const QVariant& data2, double sortValue)
{
    auto* item = new QTableWidgetSortableItem(sortValue);
    item->setData(Qt::DisplayRole, text.toString());
    item->setData(Qt::UserRole, data);
    item->setData(Qt::UserRole + 1, data2);
    table->setItem(row, column, item);
    return item;
}

QTableWidgetSortableItem* setTextItem(QTableWidget* table, int row, int column, const std::string& text,
                                      const QVariant& data, double sortValue)
{
    const QString converted = QString::fromStdString(text);
    return setTextItem(table, row, column, converted, data, converted, sortValue);
}

QTableWidgetSortableItem* setTextItemReadonly(QTableWidget* table, int row, int column, const QString& text,
                                              const QVariant& data, double sortValue)
{
    QTableWidgetSortableItem* item = setTextItem(table, row, column, text, data, text, sortValue);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QTableWidgetItem* setImageItem(QTableWidget* table, int row, int column, const QPixmap& picture,
                               const QVariant& data)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::UserRole, data);
    if (!picture.isNull())
        item->setData(Qt::DecorationRole, QIcon(picture));
    table->setItem(row, column, item);
    return item;
}

QTableWidgetItem* setHeaderItem(QTableWidget* table, int column, int width, const QString& text)
{
    constexpr int kBoldWeight = 75;
    auto* item = new QTableWidgetItem(text);
    QFont font = table->font();
    font.setWeight(kBoldWeight);
    item->setFont(font);
    item->setForeground(QColor(Qt::darkBlue));
    table->setHorizontalHeaderItem(column, item);
    table->setColumnWidth(column, width);
    return item;
}

int getId(QTableWidget* table, int row, int column)
{
    return getId(table->item(row, column));
}

int getId(const QTableWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void removeSelectedRows(QTableWidget* table, QMap<int, int>& removed)
{
    QList<int> rows;
    for (const QTableWidgetItem* item : table->selectedItems()) {
        const int id = getId(item);
        const int row = item->tableWidget() ? item->row() : -1;
        if (id != 0)
            removed.insert(id, id);
        if (!rows.contains(row))
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        table->removeRow(row);
}
}
