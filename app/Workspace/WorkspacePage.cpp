#include "Workspace/WorkspacePage.h"

#include "Workspace/PV_V21.h"
#include "ui/misc/MainWindow.h"

PV_V21* makeWorkspacePage(MainWindow& window, int index, ActionFactory& actions)
{
    auto* workspace = new PV_V21(actions);
    window.addApplicationScreen(index, workspace);
    return workspace;
}
