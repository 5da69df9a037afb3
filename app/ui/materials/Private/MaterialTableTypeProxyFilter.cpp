#include "ui/materials/Private/MaterialTableTypeProxyFilter.h"

#include "ui/materials/Private/MaterialTableModel.h"
#include "ui/materials/Private/MaterialsTableColumns.h"

namespace
{
// An invalid pattern matches nothing; an empty one everything.
bool matches(const QRegExp& pattern, const QString& text)
{
    return pattern.pattern().isEmpty() || (pattern.isValid() && pattern.indexIn(text) >= 0);
}
}

MaterialTableTypeProxyFilter::MaterialTableTypeProxyFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

void MaterialTableTypeProxyFilter::setAllowedTextureType(int type)
{
    m_typePattern.setPattern(type == -1 ? QString() : MaterialTableModel::typeName(type));
    invalidateFilter();
}

void MaterialTableTypeProxyFilter::setNameFilter(const QString& pattern)
{
    m_namePattern.setPattern(pattern);
    invalidateFilter();
}

bool MaterialTableTypeProxyFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    const QString title = source->index(sourceRow, MaterialsTableColumns::kName, sourceParent).data().toString();
    const QString type = source->index(sourceRow, MaterialsTableColumns::kType, sourceParent).data().toString();
    return matches(m_namePattern, title) && matches(m_typePattern, type);
}

bool MaterialTableTypeProxyFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftOwn = left.data(MaterialTableModel::InProjectUnitsRole).toBool();
    const bool rightOwn = right.data(MaterialTableModel::InProjectUnitsRole).toBool();
    if (left.column() != MaterialsTableColumns::kName || leftOwn == rightOwn)
        return QSortFilterProxyModel::lessThan(left, right);
    // A descending sort reverses what this answers: the project's unit stays ahead either way.
    return sortOrder() == Qt::AscendingOrder ? leftOwn : rightOwn;
}
