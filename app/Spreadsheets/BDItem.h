#pragma once

#include "Spreadsheets/BDCell.h"
#include "Spreadsheets/BDType.h"

#include <QList>

#include <vector>

// The first item of a board-details row: an edge, a surface or the select-all row. It appends
// its row to the parent and keeps the row's cells in column order (the model owns them).
class BDItem : public IBDItem
{
public:
    enum eType
    {
        eEdgeRow = 100,
        eSurfaceRow = 101,
        eSelectAllRow = 102
    };

    BDItem(QStandardItem* parent, eType kind, int id, BDType mode);
    int itemType() const override { return 1001; }

    // position is the cell's place in the row's cell list (its kind less one).
    void setColumnText(int position, const QString& text, bool checkable);
    BDCell* cell(BDCell::eType kind) const;
    BDCell* checkCell() const;
    void setCheckedAll(bool checked);
    void verifySelectAllState();
    QList<BDCell::eType> getCheckedAttributes() const;
    void setEnabled(bool enabled);
    bool isApplyToChecked() const;

private:
    std::vector<BDCell*> m_cells;
};
