/*
 * Declares the two conversions between a board and its database row.
 */
#pragma once

#include "Model/IBoard.h"
#include "Repositories/BoardRow.h"

namespace persistence {

dal::BoardRow toRow(const IBoard& board);
void applyRow(const dal::BoardRow& row, IBoard& board);

} // namespace persistence
