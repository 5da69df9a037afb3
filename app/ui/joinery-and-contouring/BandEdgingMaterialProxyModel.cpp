/*
 * Filters the rows of the material table by the texture type read from the source model, and
 * filters again only when the allowed type really changes.
 */
#include "BandEdgingMaterialProxyModel.h"

#include "BandEdgingMaterialModel.h"

void BandEdgingMaterialProxyModel::setAllowedTextureType(int type)
{
    if (type == m_allowedType)
        return;
    m_allowedType = type;
    invalidateFilter();
}

bool BandEdgingMaterialProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_allowedType == -1)
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, BandEdgingMaterialModel::PreviewColumn, sourceParent);
    return sourceModel()->data(index, BandEdgingMaterialModel::kTextureTypeRole).toInt() == m_allowedType;
}
