// The workspace window's library slots: the library tables, the non-modal insert dialog and
// the full library.
#include "Workspace/PV_V21.h"

#include "Library/StandardDataProviderFactory.h"
#include "ui/library/CSelectStandardDialog.h"
#include "ui/library/LibraryDialog.h"

#include <QPushButton>

namespace {

QString titleOf(int type)
{
    switch (type) {
    case StandardDataProviderFactory::kDoors: return QStringLiteral("Library Doors");
    case StandardDataProviderFactory::kDrawers: return QStringLiteral("Library Drawers");
    case StandardDataProviderFactory::kHardware: return QStringLiteral("Library Hardware");
    case StandardDataProviderFactory::kBoards: return QStringLiteral("Library Boards");
    default: return QStringLiteral("Library Assemblies");
    }
}

} // namespace

CSelectStandardDialog* PV_V21::libraryInsertDialog() const
{
    return selectStandardDialog;
}

void PV_V21::showLibraryTable(int type)
{
    CSelectStandardDialog dialog(type, titleOf(type), this);
    dialog.cancelButton()->hide();
    dialog.loadData(true);
    dialog.exec();
}

void PV_V21::showLibraryInsertDialog(int type)
{
    delete selectStandardDialog;
    selectStandardDialog = new CSelectStandardDialog(type, titleOf(type), this);
    selectStandardDialog->loadData(true);
    selectStandardDialog->show();
}

void PV_V21::onAddAssemblyFromLibrary()
{
    LibraryDialog::showFullLibrary(nullptr);
}

void PV_V21::onInsert_Standard_Assembly()
{
    showLibraryInsertDialog(StandardDataProviderFactory::kAssemblies);
}

void PV_V21::onInsert_Standard_Board()
{
    showLibraryInsertDialog(StandardDataProviderFactory::kBoards);
}

void PV_V21::onInsert_Standard_Door()
{
    showLibraryInsertDialog(StandardDataProviderFactory::kDoors);
}

void PV_V21::onInsert_Standard_Drawer()
{
    showLibraryInsertDialog(StandardDataProviderFactory::kDrawers);
}

void PV_V21::onInsert_Standard_Hardware()
{
    showLibraryInsertDialog(StandardDataProviderFactory::kHardware);
}

void PV_V21::onView_Databases_Standards_Assemblies()
{
    showLibraryTable(StandardDataProviderFactory::kAssemblies);
}

void PV_V21::onView_Databases_Standards_Boards()
{
    showLibraryTable(StandardDataProviderFactory::kBoards);
}

void PV_V21::onView_Databases_Standards_Doors()
{
    showLibraryTable(StandardDataProviderFactory::kDoors);
}

void PV_V21::onView_Databases_Standards_Drawers()
{
    showLibraryTable(StandardDataProviderFactory::kDrawers);
}

void PV_V21::onView_Databases_Standards_Hardwares()
{
    showLibraryTable(StandardDataProviderFactory::kHardware);
}
