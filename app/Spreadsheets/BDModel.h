#pragma once

#include "Spreadsheets/BDCell.h"
#include "Spreadsheets/BDFilter.h"
#include "Spreadsheets/BDType.h"

#include <QStandardItemModel>

#include <memory>

class BDItem;

// The rows of the board-details table in one mode, with the filter that decides them, and the
// check logic of the source and destination tables.
class BDModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit BDModel(BDType mode, QObject* parent = nullptr);
    ~BDModel() override;

    // Null when the filter leaves the row out (or, for select-all, when there are no rows).
    BDItem* insertEdge(const int& id, int position);
    BDItem* insertSurface(const int& id);
    BDItem* insertSelectAll();
    BDItem* itemFromIndex(const QModelIndex& index) const;
    BDItem* rowItem(int row) const;

    BDType mode() const { return m_type; }
    BDFilter& filter() { return *m_filter; }
    const BDFilter& filter() const { return *m_filter; }

signals:
    void sourceAttributesCheckChanged(const QList<BDCell::eType>& attributesChecked);
    void destItemCheckChanged();

public slots:
    void onItemChanged(QStandardItem* changedItem);

private:
    BDItem* addRow(BDItem::eType kind, int id, const QString& text);
    void onCheckCellChanged(BDCell& cell, BDItem& row);

    BDType m_type;
    std::unique_ptr<BDFilter> m_filter;
};
