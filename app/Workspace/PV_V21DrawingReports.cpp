// The workspace window's drawing reports: the 2D images report and the list of shop drawings.

#include "Workspace/PV_V21.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IDimensionDrawing.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/images-report/ImagesReportDialog.h"
#include "ui/shop-drawings/DrawingListDialog.h"

#include "Views/OgreView.h"

void PV_V21::on2DImagesReportTrigger()
{
    ImagesReportDialog dialog(nullptr);
    ModalDialogs::exec(dialog);
}

void PV_V21::onListShopDrawings()
{
    OgreForm* form = m_mainViewProject->mainViewForm();
    render::OgreView* view = form->layout()->getTopLeftView();
    if (!view)
        return;
    DrawingListDialog dialog(nullptr);
    if (dialog.getDrawingCount() == 0) {
        CController::getController()->prompt().inform(tr("Plankvane3D"), tr("List of shop drawings is empty."));
        return;
    }
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    const int id = dialog.getSelectedDrawingID();
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(CController::getController()->accessModel());
    IDimensionDrawing* drawing = drawings ? drawings->getDimensionDrawingByID(id) : nullptr;
    if (!drawing)
        return;
    view->setView(static_cast<render::View::ViewType>(drawing->getViewType()), true);
    form->onOpenDimMode(view->viewNumber(), id, false);
}
