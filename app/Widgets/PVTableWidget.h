#pragma once

#include <QModelIndexList>
#include <QTableView>
#include <QVariant>

#include <string>

class QStandardItem;
class QStandardItemModel;

// Table view over its own item model; cells that should not sort by their text carry their
// sort key in Qt::UserRole + 1.
class PVTableWidget : public QTableView
{
    Q_OBJECT
public:
    explicit PVTableWidget(QWidget* parent = nullptr);

    QModelIndexList selectedItems() const;
    void setHorizontalHeaderLabels(const QStringList& labels);
    void setItem(int row, int column, QStandardItem* item);
    void setData(int row, int column, const QVariant& value, int role);
    void setData(int row, int column, const std::string& value, int role);
    void clearContents();
    void setSortingEnabled(bool enable);

public slots:
    void sortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    void updateSorting();

signals:
    void itemSelectionChanged();

private:
    QStandardItemModel* standardModel() const;

    QStandardItemModel* m_model;
};
