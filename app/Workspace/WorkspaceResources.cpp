#include "Workspace/WorkspaceResources.h"

#include <QtGlobal>

void initWorkspaceResources()
{
    Q_INIT_RESOURCE(workspace);
    Q_INIT_RESOURCE(trim_resources);
}
