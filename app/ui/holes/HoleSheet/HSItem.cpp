/*
 * Builds a row in place: the row number is read before the first item goes in, so all the cells
 * join that same row.
 */
#include "ui/holes/HoleSheet/HSItem.h"

#include "ui/holes/HoleSheet/HSCell.h"

HSItem::HSItem(QStandardItem* parent, int itemType, const AttributeIdentifier& hole) : IHSItem(nullptr, hole, itemType)
{
    const int row = parent->rowCount();
    parent->setChild(row, 0, this);
    for (int column = 1; column <= kCellCount; ++column) {
        auto* cell = new HSCell(this, column);
        parent->setChild(row, column, cell);
        m_cells.push_back(cell);
    }
}
