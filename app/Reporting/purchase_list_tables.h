#pragma once

class CDatabase;
class OptimizationResults;

namespace reporting {

// Each drops and creates its table on the connected database; false when a statement fails.
bool constructPurchaseListsTable(CDatabase& database);
bool constructOptimizedLayoutsTable(CDatabase& database);
// One purchase_list row per used sheet that has a stock size and a material in the model,
// except sheets cut from offcuts, which the user owns already.
bool insertOptimizationResults(const OptimizationResults& results, CDatabase& database);

} // namespace reporting
