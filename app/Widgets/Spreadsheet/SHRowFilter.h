#pragma once

#include "Model/SHFilter.h"
#include "Model/eSpreadsheetType.h"

class ISHItem;

// A spreadsheet's rows seen through the model's filter state: a value cell stands for its row,
// rows below a row go with it. Null items are ignored.
namespace SHRowFilter {

void hideRow(SHFilter& filter, ISHItem* item);
void unhideRow(SHFilter& filter, ISHItem* item);
bool isRowHided(const SHFilter& filter, ISHItem* item);
// The spreadsheet type does not change the answer.
bool isFiltered(const SHFilter& filter, ISHItem* item, eSpreadsheetType type, SHFilter::eFilterType kind);

} // namespace SHRowFilter
