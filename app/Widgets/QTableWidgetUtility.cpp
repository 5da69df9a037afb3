#include "Widgets/QTableWidgetUtility.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace
{
const int kKeepLastRole = Qt::UserRole + 2;
const int kSortKeyRole = Qt::UserRole + 3;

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
    const QString text = this->text();
    const QString otherText = other.text();
    if (text.isEmpty() && otherText.isEmpty())
        return lessThan(GetWidgetSortableData(*this), GetWidgetSortableData(other));
    const int upperCased = QString::compare(text.toUpper(), otherText.toUpper());
    if (upperCased != 0)
        return upperCased < 0;
    return QString::compare(text, otherText) < 0;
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
    sortInHeaderOrder(table, column);
    if (keepLastRow)
        last->setData(kKeepLastRole, false);
}
}
