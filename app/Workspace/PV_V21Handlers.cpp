// The workspace window's handlers that later versions fill in: each says that it is not in
// this version.

#include "Workspace/PV_V21.h"

#include "MainView/ExportUtils.h"

void PV_V21::onActionJoinery()
{
    notInThisVersion(tr("The joinery panel"));
}

void PV_V21::onActionContouring()
{
    notInThisVersion(tr("The contouring panel"));
}

void PV_V21::exportPdf()
{
    exportUtils->exportPdf();
}
