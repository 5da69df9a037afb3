#pragma once

#include "ui/holes/HoleSheet/IHSItem.h"

// A cell of a hole row (columns 1 to 8); its item type is its column.
class HSCell : public IHSItem
{
public:
    HSCell(IHSItem* row, int column);
    int itemType() const override { return 1000; }
};
