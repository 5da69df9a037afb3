// The workspace window's commands that open the optimizer window.

#include "Workspace/PV_V21.h"

#include "optimizer/ui/OptimizerController.h"

void PV_V21::onCuttingLayout()
{
    // Each command opens a window of its own; an earlier window stays open.
    optimizerController = std::make_unique<OptimizerController>();
    optimizerController->runOptimizer(true);
}

// The purchase list is written from the optimizer's results, so it starts in the same window.
void PV_V21::onPurchaseListReportTrigger() { onCuttingLayout(); }
