/*
 * Checks that a DimensioningWidgets object serves as the program's source of dimension dialogs and
 * toolbars for exactly as long as it exists. Each test makes one on the stack, so leaving the
 * scope also uninstalls it.
 */
#include "DimensioningFixture.h"

#include "Dimensioning/DimensioningToolbar.h"
#include "Dimensioning/DimensioningWidgets.h"

#include "MainView/DimensionDialogs.h"
#include "MainView/DimensioningToolbarServices.h"
#include "MainView/IDimensioningToolbar.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"

#include <QDialog>
#include <QWidget>

namespace {

using Widgets = DimensioningFixture;

TEST_F(Widgets, InstalledWhileTheyLiveGivingEveryCellTheToolBar)
{
    // Declared outside the block so that it outlives the widgets. It is needed for the last call,
    // and as the parent it also deletes the toolbar.
    QWidget cell;
    {
        DimensioningWidgets widgets;
        EXPECT_EQ(&DimensionDialogs::get(), &widgets);
        IDimensioningToolbar* toolbar = DimensioningToolbarServices::create(&cell);
        EXPECT_NE(dynamic_cast<DimensioningToolbar*>(toolbar), nullptr);
        EXPECT_EQ(toolbar->parent(), &cell);
    }
    EXPECT_FALSE(DimensionDialogs::installed());
    EXPECT_EQ(DimensioningToolbarServices::create(&cell), nullptr);
}

TEST_F(Widgets, CountTheDrawingsOfEveryViewTypeOfTheCurrentLevel)
{
    DimensioningWidgets widgets;
    EXPECT_EQ(widgets.drawingsCount(kFront), 0);
    addDrawing("Top A", kTop);
    addDrawing("Front A", kFront);
    // The view type asked for does not filter the count: one top and one front drawing make 2.
    EXPECT_EQ(widgets.drawingsCount(kFront), 2);
}

TEST_F(Widgets, TheShopDrawingsRunModallyOverNoWindow)
{
    DimensioningWidgets widgets;
    bool ran = false;
    // The installed function receives the dialog instead of a modal loop being run, so the test
    // does not wait for a user.
    ModalDialogs::install([&](QDialog& dialog) {
        ran = qobject_cast<ShopDrawingsDialog*>(&dialog) && !dialog.parentWidget();
        return int(QDialog::Rejected);
    });
    widgets.runShopDrawings();
    // The function holds a reference to a local variable, so it must be removed before the test
    // returns.
    ModalDialogs::install(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(prompt->shown.isEmpty());
}

} // namespace
