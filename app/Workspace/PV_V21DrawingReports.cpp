// The workspace window's drawing reports: the 2D images report, the shop drawings, the list of
// shop drawings and the print of one view.

#include "Workspace/PV_V21.h"
#include "ui/misc/TypedTextBeforeSwitch.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IDimensionDrawing.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/images-report/ImagesReportDialog.h"
#include "ui/drawing-reports/images-report/images_report_dialog_print_view.h"
#include "ui/drawing-reports/shop-drawings/DrawingListDialog.h"
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"

#include "Views/OgreView.h"

void PV_V21::on2DImagesReportTrigger()
{
    // A refusal ends the command before the dialog is constructed; the shop drawings command below
    // keeps the same order.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    ImagesReportDialog dialog(nullptr);
    ModalDialogs::exec(dialog);
}

void PV_V21::onDrawingsReportTrigger()
{
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    ShopDrawingsDialog dialog(nullptr);
    ModalDialogs::exec(dialog);
}

// Connects the print signal of the existing views to onPrintView. These are plain connections, so
// a second call on the same views would make one signal open the print twice.
void PV_V21::setupViews()
{
    if (!m_mainViewProject)
        return;
    OgreViewLayout* layout = m_mainViewProject->mainViewForm()->layout();
    // The loop counts through the enum, so the view types from VT_PERSPECTIVE to VT_RIGHT must
    // stay consecutive. A type for which the layout returns no view is skipped.
    for (int type = render::View::VT_PERSPECTIVE; type <= render::View::VT_RIGHT; ++type)
        if (render::OgreView* view = layout->getView(static_cast<render::View::ViewType>(type), false, false))
            connect(view, &render::OgreView::printView, this, &PV_V21::onPrintView);
}

void PV_V21::onPrintView(int viewNumber)
{
    // The value -1 names no view, so there is nothing to print.
    if (viewNumber == -1)
        return;
    reporting::images_report_dialog_print_view dialog(viewNumber, nullptr);
    dialog.setUseViewSettings(true);
    // The print handler is called directly, without exec(). The view settings must be switched on
    // before it runs.
    dialog.on_print_click();
}

void PV_V21::onListShopDrawings()
{
    // A window without views has no drawing to open.
    if (!m_mainViewProject)
        return;
    OgreForm* form = m_mainViewProject->mainViewForm();
    render::OgreView* view = form->layout()->getTopLeftView();
    if (!view)
        return;
    DrawingListDialog dialog(nullptr);
    // The dialog is built first because it supplies the count. An empty list brings a message
    // instead of the dialog.
    if (dialog.getDrawingCount() == 0) {
        CController::getController()->prompt().inform(tr("Plankvane3D"), tr("List of shop drawings is empty."));
        return;
    }
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    const int id = dialog.getSelectedDrawingID();
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(CController::getController()->accessModel());
    // The dialog hands back only an id, so the drawing is looked up in the model. A missing
    // collection or an unknown id ends the command quietly.
    IDimensionDrawing* drawing = drawings ? drawings->getDimensionDrawingByID(id) : nullptr;
    if (!drawing)
        return;
    // The top left view is switched to the drawing's own view type before dimension mode opens the
    // drawing in it.
    view->setView(static_cast<render::View::ViewType>(drawing->getViewType()), true);
    form->onOpenDimMode(view->viewNumber(), id, false);
}
