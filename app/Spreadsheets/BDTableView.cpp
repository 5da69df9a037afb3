#include "Spreadsheets/BDTableView.h"

#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"

#include <QHeaderView>

BDTableView::BDTableView(QWidget* parent) : StyledTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
}

BDModel* BDTableView::castedModel() const
{
    return qobject_cast<BDModel*>(model());
}

void BDTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    BDModel* rows = castedModel();
    BDItem* now = rows && current.isValid() ? rows->itemFromIndex(current) : nullptr;
    BDItem* before = rows && previous.isValid() ? rows->itemFromIndex(previous) : nullptr;
    emit onItemSelectionChanged(now, before);
}
