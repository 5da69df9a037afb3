#pragma once

#include "ui/holes/HoleSheet/IHSItem.h"

#include <vector>

class HSCell;

// The first item of a hole row; it appends its row to the parent and owns the list of the
// row's eight cells (columns 1 to 8), which the model holds.
class HSItem : public IHSItem
{
public:
    enum eType { eHoleRow = 100 };
    static constexpr int kCellCount = 8;

    HSItem(QStandardItem* parent, int itemType, const AttributeIdentifier& hole);
    int itemType() const override { return 1001; }
    const std::vector<HSCell*>& cells() const { return m_cells; }

private:
    std::vector<HSCell*> m_cells;
};
