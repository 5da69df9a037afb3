/*
 * Wraps a table view around a standard item model that it creates and owns, and passes cell,
 * header and sorting calls on to it. Calls go through the view's current model, and those that
 * need standard items do nothing when it is of another kind. Sorting follows the header's
 * indicator or an explicit call, since the model does not reorder rows as cells are filled.
 */
#include "Widgets/PVTableWidget.h"

#include <QHeaderView>
#include <QStandardItemModel>

PVTableWidget::PVTableWidget(QWidget* parent)
    : QTableView(parent)
    , m_model(new QStandardItemModel(this))
{
    m_model->setSortRole(Qt::UserRole + 1);
    setModel(m_model);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &PVTableWidget::itemSelectionChanged);
}

QModelIndexList PVTableWidget::selectedItems() const
{
    return selectedIndexes();
}

QStandardItemModel* PVTableWidget::standardModel() const
{
    return qobject_cast<QStandardItemModel*>(model());
}

void PVTableWidget::setHorizontalHeaderLabels(const QStringList& labels)
{
    if (QStandardItemModel* standard = standardModel())
        standard->setHorizontalHeaderLabels(labels);
}

void PVTableWidget::setItem(int row, int column, QStandardItem* item)
{
    if (QStandardItemModel* standard = standardModel())
        standard->setItem(row, column, item);
}

void PVTableWidget::setData(int row, int column, const QVariant& value, int role)
{
    // The cell must exist already; unlike setItem, this does not enlarge the model.
    model()->setData(model()->index(row, column), value, role);
}

void PVTableWidget::setData(int row, int column, const std::string& value, int role)
{
    // Model text is UTF-8.
    setData(row, column, QString::fromStdString(value), role);
}

void PVTableWidget::clearContents()
{
    // Going from the last row up keeps the remaining row numbers valid; the columns and their
    // header labels stay.
    for (int row = model()->rowCount() - 1; row >= 0; --row)
        model()->removeRow(row);
    reset();
}

void PVTableWidget::setSortingEnabled(bool enable)
{
    QTableView::setSortingEnabled(enable);
    QHeaderView* header = horizontalHeader();
    if (enable) {
        disconnect(header, SIGNAL(sortIndicatorChanged(int, Qt::SortOrder)), this, SLOT(sortByColumn(int)));
        connect(header, SIGNAL(sortIndicatorChanged(int, Qt::SortOrder)), this,
            SLOT(sortByColumn(int, Qt::SortOrder)), Qt::UniqueConnection);
    } else {
        disconnect(header, SIGNAL(sortIndicatorChanged(int, Qt::SortOrder)), this,
            SLOT(sortByColumn(int, Qt::SortOrder)));
    }
}

void PVTableWidget::sortByColumn(int column, Qt::SortOrder order)
{
    model()->sort(column, order);
}

void PVTableWidget::updateSorting()
{
    sortByColumn(horizontalHeader()->sortIndicatorSection(), horizontalHeader()->sortIndicatorOrder());
}
