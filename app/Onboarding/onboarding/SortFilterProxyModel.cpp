/*
 * Compares rows of the projects table for sorting, bringing sizes to one unit first and sending
 * the picture and icon columns to the remembered column.
 */
#include "Onboarding/onboarding/SortFilterProxyModel.h"

#include "Model/LengthUnits.h"
#include "Onboarding/onboarding/ProjectsModel.h"

namespace
{
bool isDimension(int column)
{
    return column == ProjectsModelColumns::Height || column == ProjectsModelColumns::Width
        || column == ProjectsModelColumns::Depth;
}

bool sortsByRememberedColumn(int column)
{
    return column == ProjectsModelColumns::Preview || column == ProjectsModelColumns::Edit
        || column == ProjectsModelColumns::Delete;
}
}

SortFilterProxyModel::SortFilterProxyModel(const int* rememberedSortColumn, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_rememberedSortColumn(rememberedSortColumn)
{
}

double SortFilterProxyModel::getDimensionValue(const QModelIndex& index)
{
    const int units = index.siblingAtColumn(ProjectsModelColumns::Units).data(Qt::EditRole).toInt();
    const double value = index.data(Qt::EditRole).toDouble();
    // Rows may mix units: 10 inches becomes 254 and so sorts after 200 mm.
    return LengthUnits::convert(value, units, eUnits::eMetric);
}

bool SortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int column = left.column();
    if (isDimension(column))
        return getDimensionValue(left) < getDimensionValue(right);
    // The pointer is read at each comparison, so the dialog's current choice counts. The last test
    // keeps the recursion to one step; a remembered size column then takes the branch above.
    if (sortsByRememberedColumn(column) && m_rememberedSortColumn && !sortsByRememberedColumn(*m_rememberedSortColumn))
        return lessThan(left.siblingAtColumn(*m_rememberedSortColumn), right.siblingAtColumn(*m_rememberedSortColumn));
    return QSortFilterProxyModel::lessThan(left, right);
}
