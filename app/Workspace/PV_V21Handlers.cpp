// The workspace window's handlers that later versions fill in: each says that it is not in
// this version.

#include "Workspace/PV_V21.h"

#include "MainView/ExportUtils.h"

void PV_V21::onAddAssemblyFromLibrary()
{
    notInThisVersion(tr("Adding an assembly from the library"));
}

void PV_V21::onInsert_Standard_Assembly()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onInsert_Standard_Board()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onInsert_Standard_Door()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onInsert_Standard_Drawer()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onInsert_Standard_Hardware()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onShowBoardDetailsSpreadsheet()
{
    notInThisVersion(tr("The board details table"));
}

void PV_V21::onShowHolesSpreadsheet()
{
    notInThisVersion(tr("The hole spreadsheet"));
}

void PV_V21::onActionJoinery()
{
    notInThisVersion(tr("The joinery panel"));
}

void PV_V21::onActionContouring()
{
    notInThisVersion(tr("The contouring panel"));
}

void PV_V21::onView_Databases_Standards_Assemblies()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onView_Databases_Standards_Boards()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onView_Databases_Standards_Doors()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onView_Databases_Standards_Drawers()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onView_Databases_Standards_Hardwares()
{
    notInThisVersion(tr("The library"));
}

void PV_V21::onCabinetWizardTriggered()
{
    notInThisVersion(tr("The cabinet wizard"));
}

void PV_V21::on2DImagesReportTrigger()
{
    notInThisVersion(tr("The 2D images report"));
}

void PV_V21::onDrawingsReportTrigger()
{
    notInThisVersion(tr("The shop drawings report"));
}

void PV_V21::exportPdf()
{
    exportUtils->exportPdf();
}

void PV_V21::onNewShopDrawing()
{
    notInThisVersion(tr("Shop drawings"));
}

void PV_V21::onListShopDrawings()
{
    notInThisVersion(tr("Shop drawings"));
}

