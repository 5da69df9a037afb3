// The workspace window's commands that open the optimizer window.

#include "Workspace/PV_V21.h"
#include "ui/misc/TypedTextBeforeSwitch.h"

#include "optimizer/ui/OptimizerController.h"

void PV_V21::onCuttingLayout()
{
    // The window lists the sizes the model holds: what is typed goes in first.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    // Each command opens a window of its own; an earlier window stays open.
    optimizerController = std::make_unique<OptimizerController>();
    optimizerController->runOptimizer(true);
}

// The purchase list is written from the optimizer's results, so it starts in the same window.
void PV_V21::onPurchaseListReportTrigger() { onCuttingLayout(); }
