#pragma once

#include "Spreadsheets/IBDItem.h"

// A cell of a board-details row; its kind is its column.
class BDCell : public IBDItem
{
public:
    enum eType
    {
        eJoineryCell = 1,
        eContourEdgeCell = 2,
        eRailCell = 3,
        eStileCell = 4,
        eNonRoundHolesCell = 5,
        eRoundHolesCell = 6,
        eApplyToCell = 7
    };

    BDCell(IBDItem* row, eType kind);
    int itemType() const override { return 1000; }
    // The joinery, contour, rail and stile cells of edge and surface rows: shown, never picked.
    bool disabled() const override;
};
