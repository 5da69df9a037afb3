#pragma once

#include <QSortFilterProxyModel>

// Lets through the materials of one texture type, or all of them (-1).
class BandEdgingMaterialProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setAllowedTextureType(int type);
    int allowedTextureType() const { return m_allowedType; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_allowedType = -1;
};
