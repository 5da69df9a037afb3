/*
 * Builds cells that take over their row's id, and tells from the row's kind which are disabled.
 */
#include "Spreadsheets/BDCell.h"

#include "Spreadsheets/BDItem.h"

BDCell::BDCell(IBDItem* row, eType kind) : IBDItem(row, row->id(), kind) {}

bool BDCell::disabled() const
{
    const int row = root()->type();
    return (row == BDItem::eEdgeRow || row == BDItem::eSurfaceRow) && type() >= eJoineryCell && type() <= eStileCell;
}
