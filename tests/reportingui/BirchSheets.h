#pragma once

#include "optimizer/OptimizationResults.h"

namespace preview_test {

constexpr int kSizeKey = 4;

// Three laid-out sheets of one birch stock size from the yard, at that price a sheet.
inline OptimizationResults threeBirchSheets(float costPerUnit)
{
    OptimizationResults results;
    for (int i = 0; i < 3; ++i) {
        OptimizationGroup sheet;
        sheet.stockSize.materialId = 1;
        sheet.stockSize.width = 1220.0;
        sheet.stockSize.height = 2440.0;
        sheet.stockSize.thickness = 18.0;
        sheet.stockSize.costPerUnit = costPerUnit;
        sheet.stockSize.supplier = "Yard";
        sheet.sizeId = kSizeKey;
        results.sheetGroups.push_back(sheet);
        results.sheetSizes.emplace_back(1220.0, 2440.0);
        results.sheetPieces.emplace_back();
    }
    return results;
}
} // namespace preview_test
