#include "Spreadsheets/BDModel.h"

#include "Spreadsheets/BDItem.h"

#include "Model/EdgeCaption.h"

BDModel::BDModel(BDType mode, QObject* parent) : QStandardItemModel(parent), m_type(mode), m_filter(new BDFilter)
{
    QStringList labels{tr("Items"),  tr("Joinery"),         tr("Contour edge"), tr("Rail"),
                       tr("Stile"),  tr("Non-round holes"), tr("Round holes")};
    if (mode == eBDSource)
        labels << tr("Select All");
    else if (mode == eBDDestination)
        labels << tr("Apply to");
    setHorizontalHeaderLabels(labels);
    connect(this, &QStandardItemModel::itemChanged, this, &BDModel::onItemChanged);
}

BDModel::~BDModel() = default;

BDItem* BDModel::addRow(BDItem::eType kind, int id, const QString& text)
{
    if (m_filter->isFiltered(kind, m_type, id))
        return nullptr;
    auto* row = new BDItem(invisibleRootItem(), kind, id, m_type);
    row->setText(text);
    row->setEnabled(!m_filter->isDisabled(kind, m_type, id));
    return row;
}

BDItem* BDModel::insertEdge(const int& id, int position)
{
    return addRow(BDItem::eEdgeRow, id, edgeCaption(position));
}

BDItem* BDModel::insertSurface(const int& id)
{
    return addRow(BDItem::eSurfaceRow, id, QStringLiteral("Surface%1").arg(2 - id));
}

BDItem* BDModel::insertSelectAll()
{
    if (rowCount() == 0)
        return nullptr;
    auto* row = new BDItem(invisibleRootItem(), BDItem::eSelectAllRow, -1, m_type);
    row->setColumnText(BDCell::eApplyToCell - 1, tr("Select All"), true);
    return row;
}

BDItem* BDModel::itemFromIndex(const QModelIndex& index) const
{
    auto* item = dynamic_cast<IBDItem*>(QStandardItemModel::itemFromIndex(index));
    return item ? static_cast<BDItem*>(item->root()) : nullptr;
}

BDItem* BDModel::rowItem(int row) const
{
    return dynamic_cast<BDItem*>(item(row, 0));
}

void BDModel::onItemChanged(QStandardItem* changedItem)
{
    auto* cell = dynamic_cast<BDCell*>(changedItem);
    if (!cell || !cell->isCheckable() || m_type == eBDReadOnly)
        return;
    auto* row = static_cast<BDItem*>(cell->root());
    if (cell->isEnabled() && cell->type() == BDCell::eApplyToCell) {
        onCheckCellChanged(*cell, *row);
        return;
    }
    row->verifySelectAllState();
    emit sourceAttributesCheckChanged(row->getCheckedAttributes());
}

void BDModel::onCheckCellChanged(BDCell& cell, BDItem& row)
{
    if (m_type == eBDDestination) {
        if (row.type() != BDItem::eSelectAllRow) {
            emit destItemCheckChanged();
            return;
        }
        for (int r = 0; r < rowCount(); ++r) {
            BDItem* other = rowItem(r);
            BDCell* check = other && other != &row ? other->checkCell() : nullptr;
            if (check && check->isEnabled() && check->checkState() != cell.checkState())
                check->setCheckState(cell.checkState());
        }
        return;
    }
    if (cell.checkState() == Qt::Checked)
        row.setCheckedAll(true);
    else if (cell.checkState() == Qt::Unchecked)
        row.setCheckedAll(false);
}
