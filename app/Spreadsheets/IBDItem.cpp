#include "Spreadsheets/IBDItem.h"

#include "Spreadsheets/BDItem.h"

#include <QBrush>
#include <QColor>

namespace {

const QColor kDisabledBackground(204, 204, 204);
const QColor kHighlightBackground(170, 170, 238);

} // namespace

IBDItem::IBDItem(IBDItem* root, int id, int itemType) : m_root(root ? root : this), m_id(id), m_type(itemType) {}

QVariant IBDItem::data(int role) const
{
    const bool selectAllRow = m_root->m_type == BDItem::eSelectAllRow;
    if (role == Qt::BackgroundRole) {
        if (disabled())
            return QBrush(kDisabledBackground);
        if (highlighted() && !selectAllRow)
            return QBrush(kHighlightBackground);
    }
    if (role == Qt::ForegroundRole && itemType() == 1000) {
        if (disabled())
            return QBrush(Qt::red);
        return QBrush(selectAllRow ? Qt::black : Qt::darkGreen);
    }
    return QStandardItem::data(role);
}
