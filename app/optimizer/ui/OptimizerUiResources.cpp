/*
 * Registers the optimizer's compiled-in pictures on the first call; later calls do nothing.
 */
#include "optimizer/ui/OptimizerUiResources.h"

#include <QtGlobal>

static void registerOptimizerUiResources()
{
    Q_INIT_RESOURCE(optimizerui_resources);
}

void initOptimizerUiResources()
{
    static const bool registered = (registerOptimizerUiResources(), true);
    Q_UNUSED(registered);
}
