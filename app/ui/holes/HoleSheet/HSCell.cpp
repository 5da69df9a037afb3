/*
 * Gives each cell its row's hole identifier, with its column as type.
 */
#include "ui/holes/HoleSheet/HSCell.h"

HSCell::HSCell(IHSItem* row, int column) : IHSItem(row, row->holeIdentifier(), column)
{
}
