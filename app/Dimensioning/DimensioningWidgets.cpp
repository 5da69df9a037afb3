/*
 * Makes the dimensioning tool bar and dialogs available to the main views through two registries,
 * so callers need not know the concrete classes. The constructor installs a tool bar factory and
 * this object, and the destructor withdraws both. The naming and selection dialogs run modally and
 * give an empty optional when they are not accepted.
 */
#include "Dimensioning/DimensioningWidgets.h"

#include "Dimensioning/CSelectDimensionDrawingDialog.h"
#include "Dimensioning/DimensioningToolbar.h"
#include "Dimensioning/GetDimName.h"

#include "MainView/DimensionDialogs.h"
#include "MainView/DimensioningToolbarServices.h"
#include "Model/DimensionDrawingLookups.h"
#include "commands/CController.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"

#include <QCoreApplication>

DimensioningWidgets::DimensioningWidgets()
{
    DimensioningToolbarServices::install(
        [](QWidget* parent) -> IDimensioningToolbar* { return new DimensioningToolbar(parent); });
    DimensionDialogs::install(this);
}

DimensioningWidgets::~DimensioningWidgets()
{
    // Withdrawn before the object is gone, so that later dialog requests do not reach a destroyed
    // object.
    DimensionDialogs::install(nullptr);
    DimensioningToolbarServices::install({});
}

std::optional<QString> DimensioningWidgets::getDimName(int viewType, const QString& baseName, const QString& suffix,
                                                       const QString& title, QWidget* parent)
{
    GetDimName dialog(viewType, baseName, suffix, title, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.getName();
}

int DimensioningWidgets::drawingsCount(int)
{
    // The view type is not used: the count covers the drawings of all types.
    return CSelectDimensionDrawingDialog::drawingsCountOf(
        getDrawingCollection(CController::getController()->accessModel()));
}

std::optional<int> DimensioningWidgets::selectDrawing(int viewType, QWidget* parent)
{
    CSelectDimensionDrawingDialog dialog(parent, viewType, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog without a current row gives -1 rather than an empty optional, so callers
    // have to handle both.
    return dialog.getSelectedDimensionDrawing();
}

void DimensioningWidgets::runShopDrawings()
{
    ShopDrawingsDialog dialog(nullptr);
    ModalDialogs::exec(dialog);
}
