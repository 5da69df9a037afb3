// The workspace's spreadsheet dock: where it starts, what the spreadsheet actions put in it, and
// the 3D context menu counting through the general page's view.

#include "WorkspaceFixture.h"

#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "ui/docks/DockWidget.h"
#include "Spreadsheets/spreadsheets/SpreadsheetController.h"

#include <QAbstractItemView>

namespace
{
// Checks which page the spreadsheet dock holds, at the start and after each view action, and that
// the 3D context menu takes its counts from the general page. The page is read from the widget in
// the dock, so the tests see what a user would. For the menu, a board is selected in the sheet's
// own selection model, and the entry texts are compared before and after.
QStringList texts(const QMenu& menu)
{
    QStringList entries;
    for (QAction* action : menu.actions())
        entries << action->text();
    return entries;
}
}

TEST_F(WorkspaceFixture, TheSpreadsheetDockStartsAtTheBottomOnTheGeneralPage)
{
    auto* dock = window->findChild<DockWidget*>(QStringLiteral("SpreadsheetDockWidget"));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    auto* shown = qobject_cast<SpreadsheetForm*>(dock->widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->spreadsheetType(), eGeneralSpreadsheet);
}

TEST_F(WorkspaceFixture, TheSpreadsheetActionsPutTheirPageIn)
{
    openFixtureProject();
    auto* dock = window->findChild<DockWidget*>(QStringLiteral("SpreadsheetDockWidget"));
    ui().miViewProjectSheet->trigger();
    // The dock's widget is asked for again after each action, since the action may put another
    // form in.
    EXPECT_EQ(qobject_cast<SpreadsheetForm*>(dock->widget())->spreadsheetType(), eLevelSpreadsheet);
    ui().miViewFullSpreadSheet->trigger();
    EXPECT_EQ(qobject_cast<SpreadsheetForm*>(dock->widget())->spreadsheetType(), eGeneralSpreadsheet);
    // The window's shortcut to a view and the controller's form must lead to the same object, or
    // counts would come from a sheet nobody sees.
    EXPECT_EQ(window->getSHView(eLevelSpreadsheet),
              window->spreadsheetController()->getSpreadsheetForm<SpreadsheetForm>(eLevelSpreadsheet)->view());
}

TEST_F(WorkspaceFixture, TheViewContextMenuCountsThroughTheGeneralPage)
{
    openFixtureProject();
    // Tells the views that a model was loaded, so that the sheet has rows to select.
    controller->emitModelChanged({CActionInfo(eModelLoaded)});
    controller->accessModel()->setCurrentLevel(eAssemblyLevel);
    ISHView* general = window->getSHView(eGeneralSpreadsheet);
    ASSERT_NE(general, nullptr);
    QMenu nothingSelected;
    window->initViewsContextMenu(nullptr, &nothingSelected);
    EXPECT_FALSE(texts(nothingSelected).contains("Delete selected"));

    // The interface and the Qt view are two sides of one object, so a dynamic_cast is needed to
    // cross between them.
    auto* view = dynamic_cast<QAbstractItemView*>(general);
    auto* sheet = qobject_cast<SHModel*>(view->model());
    // The sheet is a tree: the first row is the project, its first child an assembly, and the
    // first child of that a board.
    const QModelIndex project = sheet->index(0, 0);
    const QModelIndex assembly = sheet->index(0, 0, project);
    const QModelIndex board = sheet->index(0, 0, assembly);
    ASSERT_TRUE(board.isValid());
    view->selectionModel()->select(board, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(general->selectedBoardsCount(), 1);
    // A new menu, so that entries added by the first call cannot be found here.
    QMenu oneBoard;
    window->initViewsContextMenu(nullptr, &oneBoard);
    EXPECT_TRUE(texts(oneBoard).contains("Delete selected"));
    EXPECT_TRUE(texts(oneBoard).contains("Hide selected"));
}
