#pragma once

#include <QSortFilterProxyModel>

// Sorts the projects table: sizes by their length in millimetres, the picture and icon
// columns by the column the dialog remembers, every other column by its text.
class SortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // The remembered column is the dialog's; it is never a picture or icon column.
    explicit SortFilterProxyModel(const int* rememberedSortColumn, QObject* parent = nullptr);

    // The size of a dimension cell in millimetres: imperial rows are in inches.
    static double getDimensionValue(const QModelIndex& index);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const int* m_rememberedSortColumn;
};
