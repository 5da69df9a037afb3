#pragma once

#include "Model/IDimensionDrawing.h"
#include "Model/IDimensionLine.h"
#include "Repositories/DimensionDrawingRow.h"
#include "Repositories/DimensionLineRow.h"

namespace persistence {

dal::DimensionDrawingRow toRow(const IDimensionDrawing& drawing);
void applyRow(const dal::DimensionDrawingRow& row, IDimensionDrawing& drawing);
dal::DimensionLineRow toRow(const IDimensionLine& line);
void applyRow(const dal::DimensionLineRow& row, IDimensionLine& line);

} // namespace persistence
