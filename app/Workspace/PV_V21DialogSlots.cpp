// The workspace window's small dialogs: the graphical options, the controls overview and the
// about box.

#include "Workspace/PV_V21.h"

#include "Model/CGraphicalOptions.h"
#include "Model/IModel.h"
#include "Onboarding/CAboutDialog.h"
#include "Onboarding/CDesignToolsDialog.h"
#include "Onboarding/CGraphicalOptionsDialog.h"
#include "commands/IController.h"
#include "commands/CUpdateGraphicalOptionsCommand.h"

#include <QApplication>

void PV_V21::onShowGraphicalOptionsDialog()
{
    const CGraphicalOptions* options = GET_CONTROLLER()->accessModel()->getGraphicalOptions();
    if (!options)
        return;
    CGraphicalOptionsDialog dialog(*options, this);
    // Accepting the dialog with nothing changed counts as cancelling, so no command is run for it.
    if (dialog.exec() != QDialog::Accepted || !dialog.areGraphicalOptionsChanged())
        return;
    // Qt keeps override cursors on a stack, so this call needs its one matching restore. A return
    // added between them would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GET_CONTROLLER()->executeCommand(CUpdateGraphicalOptionsCommand::create(dialog.getGraphicalOptions()), nullptr);
    QApplication::restoreOverrideCursor();
}

void PV_V21::onHelpDesignTools()
{
    // exec() blocks until the dialog closes, so a local object lives long enough.
    CDesignToolsDialog dialog(this);
    dialog.exec();
}

void PV_V21::onHelpAbout()
{
    CAboutDialog dialog(true, this);
    dialog.exec();
}
