// The views' context menus and the item actions behind them: menus opened by a right click
// and entries chosen in the open popup, each change checked in the model, after one undo and
// after a save and reload.

#include "SheetsFixture.h"
#include "Widgets/Spreadsheet/SHRowFilter.h"

#include "Forms/CloneDialog.h"
#include "Forms/ContainerListDialog.h"
#include "Model/CMaterial.h"
#include "Model/SHFilter.h"
#include "Persistence/MaterialPersistence.h"
#include "Reporting/reporting_table_widget.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Spreadsheets/Views/SHItemActions.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/Spreadsheet/SHShowColor.h"
#include "commands/InsertUtilities.h"
#include "ui/new-board-dialog/NewBoardDialog.h"
#include "ui/resize/ShrinkStretchManager.h"
#include "Widgets/NumberSpinBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include <functional>

using namespace sheets;

namespace {

// What a menu shows: its entries' texts in order, "-" for a separator.
QStringList entriesOf(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Compares the raw text, ampersands included, and gives the first match or null.
QAction* entryOf(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Null has two meanings here: there is no such entry, or the entry opens no submenu.
QMenu* submenuOf(const QMenu* menu, const QString& title)
{
    QAction* entry = entryOf(menu, title);
    return entry ? entry->menu() : nullptr;
}

// A click at the entry's place goes through the menu's own mouse handling, so the popup closes as
// it does for a user. A direct trigger would leave it open.
void clickEntry(QMenu* menu, QAction* action)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

} // namespace

// Tests reach a menu by rightClickCell to look at it or by choose to pick from it, and both end in
// rightClick. Since the menu acts on the selection, the selection is made first and the right
// click falls on a cell that belongs to it.
class ItemActionsFixture : public SheetsFixture
{
protected:
    // Right-clicks the cell (or a point of the viewport) and hands the open menu to inspect;
    // a path of entry texts is then chosen in it, submenus opened on the way, else the menu
    // closes. Returns whether a menu opened.
    bool rightClick(QAbstractItemView* view, QPoint at, const std::function<void(QMenu*)>& inspect,
                    const QStringList& path = {})
    {
        // Both flags are captured by reference in the timer's function, so that function has to
        // run before this one returns.
        bool opened = false;
        bool done = false;
        // A menu that runs its own event loop keeps the click below from returning until it
        // closes. The work on the menu is therefore queued first and runs inside that loop.
        QTimer::singleShot(0, [&] {
            done = true;
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            if (inspect)
                inspect(menu);
            for (const QString& text : path) {
                QAction* entry = entryOf(menu, text);
                if (!entry) {
                    ADD_FAILURE() << "no entry " << text.toStdString();
                    // Leaving the loop leads to the closing code below, so a wrong path is
                    // reported as a failure and does not leave a popup that blocks the test.
                    break;
                }
                // An entry without a submenu ends the path: the click closes the menus by itself.
                // A path that ends on a submenu entry falls out of the loop instead, and the
                // popups are closed without a choice.
                if (!entry->menu()) {
                    clickEntry(menu, entry);
                    return;
                }
                // The arrow key opens a submenu as a child of its menu.
                menu->setActiveAction(entry);
                QTest::keyClick(menu, Qt::Key_Right);
                menu = entry->menu();
            }
            // The active popup is the innermost one, so repeating this closes submenus before the
            // menus they hang from.
            while (QApplication::activePopupWidget())
                QApplication::activePopupWidget()->close();
        });
        QWindow* handle = window->windowHandle();
        // The click goes to the window and not to the viewport widget: Qt makes the context menu
        // event while it handles a window's mouse input, and a click sent to a widget by QTest
        // would bring none. The point has to be mapped to the window for this.
        QTest::mouseClick(handle, Qt::RightButton, {}, view->viewport()->mapTo(window.get(), at));
        // If the click returned with the timer still waiting, the menu is open without a loop of
        // its own or there is no menu. The timer runs now, while the locals it refers to still
        // exist.
        if (!done)
            QCoreApplication::processEvents();
        // A second round lets through what the chosen entry has queued, so that the caller sees
        // the finished result.
        QCoreApplication::processEvents();
        return opened;
    }

    bool rightClickCell(QAbstractItemView* view, const ItemIdentifier& identifier, int column,
                        const std::function<void(QMenu*)>& inspect, const QStringList& path = {})
    {
        const QModelIndex index = cellOf(view, identifier, column);
        if (!index.isValid()) {
            ADD_FAILURE() << "no such row";
            return false;
        }
        // A row outside the viewport has a rectangle that cannot be clicked, so it is brought into
        // view before its centre is taken.
        view->scrollTo(index);
        return rightClick(view, view->visualRect(index).center(), inspect, path);
    }

    // Selects the cells with ctrl-clicks after a plain click on the first.
    void selectCells(QAbstractItemView* view, const std::vector<std::pair<ItemIdentifier, int>>& cells)
    {
        // The plain click drops an earlier selection and the ctrl-clicks add to the new one. A
        // ctrl-click toggles, so naming the same cell twice would take it out again.
        bool first = true;
        for (const auto& [identifier, column] : cells) {
            click(view, identifier, column, first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
    }

    // Chooses the path in the menu of the cell that is right-clicked last.
    void choose(QAbstractItemView* view, const ItemIdentifier& identifier, int column, const QStringList& path)
    {
        // A failed assertion leaves this helper and not the test that called it, so the test's
        // later lines still run, cleaning up included.
        ASSERT_TRUE(rightClickCell(view, identifier, column, nullptr, path));
    }

    QStringList warningTexts() const
    {
        QStringList texts;
        for (const auto& warning : prompt->warnings)
            texts << warning.title + ": " + warning.text;
        return texts;
    }

    int assemblyCount() const { return project()->getAssembliesCount(); }
    // The items of that kind the assembly holds directly.
    int countIn(int assembly, eElementChangeSource kind) const
    {
        // Counts up from 0 until an identifier finds nothing, which works because siblings are
        // numbered without gaps. The base holds boards 0 and 1, number 2 gives null, and the
        // result is 2.
        int count = 0;
        while (model()->getEntityFromId(ItemIdentifier(assembly, count, kind)))
            ++count;
        return count;
    }
};

TEST_F(ItemActionsFixture, TheTreesMenuOfAnAssemblyAtTheProjectLevel)
{
    openShop();
    click(tree(), kBase, col::name);
    QStringList entries;
    QStringList onThisLevel;
    QStringList intoSelected;
    // The texts are copied out while the menu is open, as its actions need not outlive the popup.
    ASSERT_TRUE(rightClickCell(tree(), kBase, col::name, [&](QMenu* menu) {
        entries = entriesOf(menu);
        if (QMenu* insert = submenuOf(menu, "Insert on this level"))
            onThisLevel = entriesOf(insert);
        if (QMenu* insert = submenuOf(menu, "Insert into selected Assembly"))
            intoSelected = entriesOf(insert);
    }));
    EXPECT_EQ(entries, QStringList({"Clone", "Rotate Assembly", "Clone and mirror Assembly",
                                    "Merge this assembly with another", "Hide row", "Delete", "-",
                                    "Insert on this level", "Insert into selected Assembly", "-", "Highlight", "-",
                                    "Export"}));
    // At the project level the only thing to insert is an assembly; the other kinds are offered
    // for the inside of the selected one.
    EXPECT_EQ(onThisLevel, QStringList({"Insert Assembly"}));
    EXPECT_EQ(intoSelected, QStringList({"Insert Board", "Insert Hardware", "Insert Door", "Insert Drawer"}));
}

TEST_F(ItemActionsFixture, TheProjectRowOffersNoItemEntries)
{
    openShop();
    click(tree(), kProject, col::name);
    QStringList entries;
    ASSERT_TRUE(rightClickCell(tree(), kProject, col::name, [&](QMenu* menu) { entries = entriesOf(menu); }));
    for (const char* absent : {"Clone", "Delete", "Rotate Assembly", "Clone and mirror Assembly",
                               "Merge this assembly with another"})
        EXPECT_FALSE(entries.contains(absent)) << absent;
    // Hiding concerns the row and not the item behind it, so the project row keeps that entry.
    EXPECT_TRUE(entries.contains("Hide row"));
}

TEST_F(ItemActionsFixture, ABoardRowsOrientationAndTexture)
{
    openShop();
    // Set directly on the board before the click, because the check mark is read from the board
    // when the menu is built.
    boardOf(kTop)->setDynamicTexture(true);
    click(tree(), kTop, col::name);
    std::map<QString, bool> enabled;
    bool textureChecked = false;
    QStringList entries;
    ASSERT_TRUE(rightClickCell(tree(), kTop, col::name, [&](QMenu* menu) {
        entries = entriesOf(menu);
        if (QMenu* orientation = submenuOf(menu, "Orientation"))
            for (QAction* action : orientation->actions())
                enabled[action->text()] = action->isEnabled();
        if (QAction* texture = entryOf(menu, "Dynamic texture"))
            textureChecked = texture->isChecked();
    }));
    const eDimensionNames own = boardOf(kTop)->getBoardThicknessDirection();
    const std::map<eDimensionNames, QString> names{{eWidth, "Vertical"}, {eHeight, "Horizontal"}, {eDepth, "Flat"}};
    // The size is asserted before the lookups below, since operator[] on a map would add a missing
    // name as false and could pass for a disabled entry.
    ASSERT_EQ(enabled.size(), 3u);
    for (const auto& [axis, name] : names)
        EXPECT_EQ(enabled[name], axis != own) << name.toStdString();
    // Both values start as their opposite in the test's locals, so a missing texture entry fails
    // here and does not slip through.
    EXPECT_TRUE(textureChecked);
    EXPECT_TRUE(entries.contains("Copy to another container"));
    EXPECT_TRUE(entries.contains("Rotate board"));
}

TEST_F(ItemActionsFixture, AFlatBoardShowsFlatDisabled)
{
    openShop();
    click(tree(), kPanel, col::name);
    // Starts as true, so a menu without the Orientation submenu fails the check at the end.
    bool flatEnabled = true;
    ASSERT_TRUE(rightClickCell(tree(), kPanel, col::name, [&](QMenu* menu) {
        if (QMenu* orientation = submenuOf(menu, "Orientation"))
            flatEnabled = entryOf(orientation, "Flat")->isEnabled();
    }));
    EXPECT_FALSE(flatEnabled);
}

TEST_F(ItemActionsFixture, ConversionIsOfferedOnHardwareOfAnAssemblyWhenSwitchedOn)
{
    openShop();
    struct Case
    {
        bool setting;
        ItemIdentifier row;
        bool offered;
    };
    // The three cases separate the two conditions: the hinge with the setting off, the hinge with
    // it on, and a board with it on. Hardware and setting must both be right for the entry to
    // appear.
    for (const Case& c : {Case{false, kHinge, false}, Case{true, kHinge, true}, Case{true, kTop, false}}) {
        // Written before the right click, as the menu looks at the setting when it is put
        // together.
        QSettings().setValue("enable-item-conversions", c.setting);
        click(tree(), c.row, col::name);
        QStringList entries;
        ASSERT_TRUE(rightClickCell(tree(), c.row, col::name, [&](QMenu* menu) { entries = entriesOf(menu); }));
        EXPECT_EQ(entries.contains("Convert to Assembly"), c.offered) << c.setting;
    }
}

TEST_F(ItemActionsFixture, HiddenChildRowsAreOfferedByNameAndShownOneByOne)
{
    openShop();
    // Qt takes a single ampersand in a menu text as the mark of a shortcut key, so the menu has to
    // double it. The expected entry is "Show 'A&&B'" for the row named "A&B".
    rowOf(tree(), kTop)->setName("A&B");
    SHFilter* filter = sheetOf(tree())->filter();
    ASSERT_NE(filter, nullptr);
    // Hide row on Top and Hinge, the base's second and third rows.
    selectCells(tree(), {{kTop, col::name}, {kHinge, col::name}});
    choose(tree(), kHinge, col::name, {"Hide row"});
    EXPECT_TRUE(tree()->isRowHidden(1, rowOf(tree(), kBase)->index()));
    EXPECT_TRUE(tree()->isRowHidden(2, rowOf(tree(), kBase)->index()));
    // The plate sits under the hinge and was not selected; it is hidden together with its parent.
    EXPECT_TRUE(tree()->isRowHidden(0, rowOf(tree(), kHinge)->index())) << "the rows below go too";

    click(tree(), kBase, col::name);
    std::vector<std::pair<QString, int>> shows;
    ASSERT_TRUE(rightClickCell(tree(), kBase, col::name, [&](QMenu* menu) {
        // The entry's data is the row's number under its parent, 1 for Top and 2 for Hinge, which
        // lets an entry find its row even where two rows share a name.
        for (QAction* action : menu->actions())
            if (action->text().startsWith("Show '"))
                shows.emplace_back(action->text(), action->data().toInt());
    }));
    EXPECT_EQ(shows, (std::vector<std::pair<QString, int>>{{"Show 'A&&B'", 1}, {"Show 'Hinge'", 2}}));
    choose(tree(), kBase, col::name, {"Show 'Hinge'"});
    EXPECT_FALSE(tree()->isRowHidden(2, rowOf(tree(), kBase)->index()));
    EXPECT_TRUE(tree()->isRowHidden(1, rowOf(tree(), kBase)->index()));
    choose(tree(), kBase, col::name, {"Show all hidden rows"});
    EXPECT_FALSE(tree()->isRowHidden(1, rowOf(tree(), kBase)->index()));
    // The filter itself is asked as well as the tree, because a row left in its list would be
    // hidden again the next time the list is applied.
    EXPECT_FALSE(filter->hasHiddenRows());
}

TEST_F(ItemActionsFixture, AnActionOnAListedRowKeptVisibleTakesItOffTheList)
{
    openShop();
    SHFilter* filter = sheetOf(tree())->filter();
    // The hinge listed, its plate not: the plate keeps the hinge shown.
    SHRowFilter::hideRow(*filter, rowOf(tree(), kHinge));
    SHRowFilter::unhideRow(*filter, dynamic_cast<ISHItem*>(rowOf(tree(), kHinge)->child(0, 0)));
    // The calls above change the filter's list; this applies the list to the tree.
    tree()->showHideRows();
    ASSERT_FALSE(tree()->isRowHidden(2, rowOf(tree(), kBase)->index())) << "a visible row keeps its parent";
    click(tree(), kHinge, col::name);
    // With true, collecting the rows for an action also takes them off the list of hidden rows,
    // which the check below confirms. Tests that just want the rows pass false.
    tree()->actions()->collectRows(true);
    EXPECT_FALSE(SHRowFilter::isRowHided(*filter, rowOf(tree(), kHinge)));
}

TEST_F(ItemActionsFixture, EmptySpaceHasNoHideRowAndHiddenRowsOnlyGiveNoTreeMenu)
{
    openShop();
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    click(table(), kBase, col::name);
    // This marks the item behind the row; the row can still be clicked in the view, as the next
    // line does.
    rowOf(table(), kBase)->setHidden(true);
    EXPECT_TRUE(rightClickCell(table(), kBase, col::name, nullptr)) << "the table has no such rule";

    dock->showSpreadsheet(eGeneralSpreadsheet, true);
    QStringList entries;
    // Collapsing makes the tree short enough to leave bare space near the lower edge of the
    // viewport, where the next click goes.
    tree()->collapseAll();
    const QPoint below(10, tree()->viewport()->height() - 3);
    tree()->selectionModel()->clearSelection();
    ASSERT_TRUE(rightClick(tree(), below, [&](QMenu* menu) { entries = entriesOf(menu); }))
        << "nothing selected still gives the menu";
    EXPECT_FALSE(entries.contains("Hide row"));

    // Brings the row of Top back on screen after the collapse, so that it can be clicked.
    tree()->expandAll();
    rowOf(tree(), kTop)->setHidden(true);
    click(tree(), kTop, col::name);
    EXPECT_FALSE(rightClickCell(tree(), kTop, col::name, nullptr));
}

TEST_F(ItemActionsFixture, DeleteOfARowAndItsChildDeletesTheParentInOneStep)
{
    openShop();
    // The wall is selected by its name and the shelf below it by its width, so parent and child
    // reach the action from different columns.
    selectCells(tree(), {{kWall, col::name}, {kShelf, col::width}});
    const int before = steps();
    choose(tree(), kShelf, col::width, {"Delete"});
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(assemblyCount(), 1);
    controller->Undo(false);
    EXPECT_EQ(assemblyCount(), 2);
    // The deletion is redone before the save; otherwise the file would hold two assemblies again.
    controller->Redo();
    saveAndReopen();
    EXPECT_EQ(assemblyCount(), 1);
    EXPECT_EQ(model()->getEntityFromId(kBase)->getName(), "Base");
}

TEST_F(ItemActionsFixture, CloneOfARowAndItsChildCopiesTheParentOnly)
{
    openShop();
    selectCells(tree(), {{kWall, col::name}, {kShelf, col::width}, {kShelf, col::height}, {kShelf, col::depth}});
    const int before = steps();
    choose(tree(), kShelf, col::depth, {"Clone"});
    EXPECT_EQ(steps(), before + 1);
    ASSERT_EQ(assemblyCount(), 3);
    // A child handled on its own would have been copied into the original wall, giving it two
    // boards.
    EXPECT_EQ(countIn(1, eBoardInAssembly), 1) << "the wall's board is not cloned again";
    saveAndReopen();
    EXPECT_EQ(assemblyCount(), 3);
}

TEST_F(ItemActionsFixture, ThreeCellsOfOneRowSendItOnce)
{
    openShop();
    selectCells(tree(), {{kTop, col::width}, {kTop, col::height}, {kTop, col::depth}});
    // The vectors are compared whole, so the same row listed three times would fail.
    EXPECT_EQ(tree()->actions()->collectRows(false), std::vector<SHItem*>({rowOf(tree(), kTop)}));
}

TEST_F(ItemActionsFixture, HideOfThreeBoardsIsOneStep)
{
    openShop();
    // Side and Top lie in the base and Shelf in the wall, so the one step spans two containers and
    // the undo has to restore both.
    selectCells(tree(), {{kSide, col::name}, {kTop, col::name}, {kShelf, col::name}});
    const int before = steps();
    tree()->itemHideAction();
    EXPECT_EQ(steps(), before + 1);
    for (const ItemIdentifier& board : {kSide, kTop, kShelf})
        EXPECT_TRUE(boardOf(board)->isHidden());
    controller->Undo(false);
    for (const ItemIdentifier& board : {kSide, kTop, kShelf})
        EXPECT_FALSE(boardOf(board)->isHidden());
}

TEST_F(ItemActionsFixture, RedGoesToEachSelectedBoardInOneStep)
{
    openShop();
    selectCells(tree(), {{kSide, col::name}, {kShelf, col::name}});
    // Neither is the current board of its kind.
    click(tree(), kTop, col::name, Qt::ControlModifier);
    // The first ctrl-click adds Top to the selection and this one takes it out again, but Top
    // stays the view's current cell. An action that went by the current cell would paint Top,
    // which the last check before the undo rules out.
    click(tree(), kTop, col::name, Qt::ControlModifier);
    const int before = steps();
    dock->setBoardColor(eGeneralSpreadsheet, Qt::red);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(boardOf(kSide)->getColor(), QColor(Qt::red));
    EXPECT_EQ(boardOf(kShelf)->getColor(), QColor(Qt::red));
    EXPECT_NE(boardOf(kTop)->getColor(), QColor(Qt::red));
    controller->Undo(false);
    EXPECT_NE(boardOf(kSide)->getColor(), QColor(Qt::red));
    EXPECT_NE(boardOf(kShelf)->getColor(), QColor(Qt::red));
}

TEST_F(ItemActionsFixture, DynamicTextureInvertsEachBoardsFlagInOneStep)
{
    openShop();
    boardOf(kTop)->setDynamicTexture(true);
    selectCells(tree(), {{kSide, col::name}, {kTop, col::name}});
    const int before = steps();
    // The two flags start out different, Side off and Top on, and change places. Setting both to
    // one value would leave one of the boards as it was.
    choose(tree(), kTop, col::name, {"Dynamic texture"});
    EXPECT_EQ(steps(), before + 1);
    EXPECT_TRUE(boardOf(kSide)->hasDynamicTexture());
    EXPECT_FALSE(boardOf(kTop)->hasDynamicTexture());
    controller->Undo(false);
    EXPECT_FALSE(boardOf(kSide)->hasDynamicTexture());
    EXPECT_TRUE(boardOf(kTop)->hasDynamicTexture());
}

TEST_F(ItemActionsFixture, MergeOfTwoRowsNeedsNoDialogAndThreeDoNothing)
{
    openShop();
    // The table's rows have no parent rows: the project and the two assemblies stay three.
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    selectCells(table(), {{kBase, col::name}, {kWall, col::name}, {kProject, col::name}});
    const int before = steps();
    table()->itemAssemblyMergeAction();
    EXPECT_EQ(steps(), before) << "three rows do nothing";
    EXPECT_EQ(assemblyCount(), 2);
    dock->showSpreadsheet(eGeneralSpreadsheet, true);
    selectCells(tree(), {{kBase, col::name}, {kWall, col::name}});
    // Two selected assemblies name both sides of the merge, so there is no partner to ask for and
    // the choice runs through without a dialog.
    choose(tree(), kWall, col::name, {"Merge this assembly with another"});
    EXPECT_EQ(assemblyCount(), 1);
    saveAndReopen();
    EXPECT_EQ(assemblyCount(), 1);
}

TEST_F(ItemActionsFixture, AnEmptySelectionWarnsUnderTheActionsTitle)
{
    openShop();
    // Pairs an action with the title its warning must carry; the text after the title is the same
    // for the whole table.
    struct Case
    {
        const char* title;
        std::function<void(ISHView*)> act;
    };
    const Case cases[] = {
        {"Delete", [](ISHView* view) { view->itemDeleteAction(); }},
        {"Clone", [](ISHView* view) { view->itemCloneAction(); }},
        {"Clone and mirror", [](ISHView* view) { view->itemCloneAndMirrorAction(); }},
        {"Rotate Item", [](ISHView* view) { view->itemRotateAction(eRotate90); }},
        {"Change orientation", [](ISHView* view) { view->itemOrientationAction(eDepth); }},
        {"Hide", [](ISHView* view) { view->itemHideAction(); }},
        {"Unhide", [](ISHView* view) { view->itemUnHideAction(); }},
        {"Show Origin", [](ISHView* view) { view->itemShowOriginAction(); }},
        {"Fixed Texture", [](ISHView* view) { view->contextDynamicTextureAction(); }},
        {"Color", [](ISHView* view) { view->colorBoardAction(Qt::red); }},
        {"Assembly Merge", [](ISHView* view) { view->itemAssemblyMergeAction(); }},
    };
    tree()->selectionModel()->clearSelection();
    for (const Case& c : cases) {
        // Emptied before each action, so that its one warning is compared alone and a silent
        // action cannot pass on the warning of the one before.
        prompt->warnings.clear();
        c.act(tree());
        EXPECT_EQ(warningTexts(), QStringList({QString(c.title) + ": Nothing is selected."})) << c.title;
    }
    prompt->warnings.clear();
    tree()->itemCloneAndSpaceAction();
    // An empty list is enough here, since the warnings were cleared right before the call.
    EXPECT_TRUE(prompt->warnings.empty()) << "clone and space does nothing";

    ASSERT_TRUE(controller->executeCommand(
        CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, kTop, true), nullptr));
    ASSERT_EQ(model()->getCurrentLevel(), eBoardInAssemblyLevel);
    // Cleared once more because the change of level may have selected the board's row, and the
    // action is to be tested with nothing selected.
    tree()->selectionModel()->clearSelection();
    tree()->colorBoardAction(Qt::red);
    EXPECT_TRUE(prompt->warnings.empty()) << "colour at a board level runs silently";
}

TEST_F(ItemActionsFixture, ResizeAssemblyWarnsOnAnotherRow)
{
    openShop();
    // The selection is a board's row, so the warning is about the kind of row and not about an
    // empty selection.
    click(tree(), kTop, col::name);
    prompt->warnings.clear();
    tree()->itemShrinkStretchAssemblyAction();
    EXPECT_EQ(warningTexts(), QStringList({"Resize Assembly: Assembly is not selected."}));
}

TEST_F(ItemActionsFixture, InsertingIntoTheSelectedAssemblyIsOneStepWithTheLevelChange)
{
    openShop();
    ASSERT_EQ(model()->getCurrentLevel(), eProjectLevel);
    click(tree(), kWall, col::name);
    const int hardware = countIn(1, eHardwareInAssembly);
    choose(tree(), kWall, col::name, {"Insert into selected Assembly", "Insert Hardware"});
    // The insertion needs the wall as the current container, so the action first enters the
    // assembly level and the model stays there afterwards.
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    EXPECT_EQ(countIn(1, eHardwareInAssembly), hardware + 1);
    // One undo takes the level change back with the insertion.
    controller->Undo(false);
    EXPECT_EQ(countIn(1, eHardwareInAssembly), hardware);
    // Two steps would leave the model at the assembly level after a single undo.
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
}

TEST_F(ItemActionsFixture, InsertAssemblyOnThisLevelAddsOne)
{
    openShop();
    click(tree(), kWall, col::name);
    // "This level" means the project, where the model stands, and not the selected wall, so the
    // new item is a third assembly.
    choose(tree(), kWall, col::name, {"Insert on this level", "Insert Assembly"});
    EXPECT_EQ(assemblyCount(), 3);
    saveAndReopen();
    EXPECT_EQ(assemblyCount(), 3);
}

TEST_F(ItemActionsFixture, HighlightSortAndUnsort)
{
    openShop();
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    // Base yellow, Wall not and selected last.
    click(table(), kBase, col::width);
    table()->actions()->onHighlightRow(true);
    click(table(), kBase, col::width);
    // Base was clicked again before, so the selection is the yellow Base and the plain Wall, and
    // the menu belongs to Wall. One highlighted row in the selection is enough for the menu to
    // offer unhighlighting.
    click(table(), kWall, col::name, Qt::ControlModifier);
    QStringList highlight;
    ASSERT_TRUE(rightClickCell(table(), kWall, col::name, [&](QMenu* menu) {
        highlight = entriesOf(submenuOf(menu, "Highlight"));
    }));
    EXPECT_EQ(highlight, QStringList({"Unhighlight rows", "-", "Sort highlighted rows", "Unsort highlighted rows"}));
    dock->showSpreadsheet(eGeneralSpreadsheet, true);

    // Sorting moves rows in the model, and a plain index is not kept valid through that; a
    // persistent one follows its row.
    const QPersistentModelIndex base = rowOf(tree(), kBase)->index();
    const auto names = [&] {
        QStringList list;
        for (int row = 0; row < tree()->model()->rowCount(base); ++row)
            list << tree()->model()->index(row, col::name, base).data().toString();
        return list;
    };
    // Taken before the sort as the order to come back to: Side, Top, Hinge, Front, Box.
    const QStringList created = names();
    selectCells(tree(), {{kFront, col::name}, {kBox, col::width}});
    choose(tree(), kBox, col::width, {"Highlight", "Highlight rows"});
    EXPECT_EQ(rowOf(tree(), kFront)->data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    choose(tree(), kBox, col::width, {"Highlight", "Sort highlighted rows"});
    // Front and Box move from rows 3 and 4 to rows 0 and 1 and keep their order to each other.
    EXPECT_EQ(names().mid(0, 2), QStringList({"Front", "Box"}));
    choose(tree(), kBox, col::width, {"Highlight", "Unsort highlighted rows"});
    EXPECT_EQ(names(), created);

}

namespace {

// Hands the first modal dialog of type Dialog that opens to act, which must close it.
template <class Dialog>
void whenDialogOpens(QObject* owner, const std::function<void(Dialog*)>& act, bool* seen)
{
    // Has to be set up before the action that opens the dialog, because that call does not return
    // while the dialog is open. As a child of the owner, the timer goes with it if the dialog does
    // not appear.
    auto* poll = new QTimer(owner);
    poll->setInterval(10);
    // The function is captured by copy, since the caller's temporary is gone when the timer fires.
    // The flag is captured as a pointer, so the caller's variable must live until then.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, seen] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // No modal dialog, or one of another type, gives null here, and the timer simply tries
        // again after 10 ms.
        if (!dialog)
            return;
        // Stopped before the dialog is worked, because typing and clicking in it can process
        // events and another tick would hand the same dialog over twice.
        poll->stop();
        // Deletion is deferred because this code runs inside the timer's own signal.
        poll->deleteLater();
        *seen = true;
        act(dialog);
    });
    poll->start();
}

} // namespace

TEST_F(ItemActionsFixture, ABoardIsCopiedIntoTheChosenContainerUnderItsOwnName)
{
    openShop();
    const auto copyTopIntoWall = [this] {
        click(tree(), kTop, col::name);
        bool seen = false;
        whenDialogOpens<ContainerListDialog>(window.get(), [](ContainerListDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>();
            const QList<QListWidgetItem*> wall = list->findItems("Wall", Qt::MatchExactly);
            // Matched exactly and expected once, so the copy cannot go into a container whose name
            // merely contains the word.
            ASSERT_EQ(wall.size(), 1);
            list->setCurrentItem(wall.front());
            dialog->accept();
        }, &seen);
        choose(tree(), kTop, col::name, {"Copy to another container"});
        EXPECT_TRUE(seen);
    };
    const int before = steps();
    copyTopIntoWall();
    EXPECT_EQ(countIn(1, eBoardInAssembly), 2);
    // The wall held one board, so the copy is number 1 there. Equal dimensions show that it is the
    // board from the base and not a new one.
    EXPECT_EQ(model()->getEntityFromId(ItemIdentifier(1, 1, eBoardInAssembly))->getDimensions(),
              boardOf(kTop)->getDimensions());
    EXPECT_GT(steps(), before);
    // The same copy again meets a "Top" already in the wall, which is what brings out the suffix
    // "_1".
    copyTopIntoWall();
    ASSERT_EQ(countIn(1, eBoardInAssembly), 3);
    const auto names = [this] {
        return std::vector<std::string>{model()->getEntityFromId(ItemIdentifier(1, 1, eBoardInAssembly))->getName(),
                                        model()->getEntityFromId(ItemIdentifier(1, 2, eBoardInAssembly))->getName()};
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Top", "Top_1"}));
    saveAndReopen();
    ASSERT_EQ(countIn(1, eBoardInAssembly), 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Top", "Top_1"}));
}

TEST_F(ItemActionsFixture, ExportShowsTheSheetInTheExportPreview)
{
    openShop();
    click(tree(), kBase, col::name);
    bool seen = false;
    QStringList rows;
    whenDialogOpens<reporting::ReportVisualizerDialog>(
        window.get(),
        [&rows](reporting::ReportVisualizerDialog* dialog) {
            const reporting::reporting_table_widget& table = *dialog->table();
            for (int row = 0; row < table.rowCount(); ++row)
                rows << table.get_row(row, 0);
            dialog->reject();
        },
        &seen);
    choose(tree(), kBase, col::name, {"Export"});
    ASSERT_TRUE(seen);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows[0].startsWith("Item Name,")) << rows[0].toStdString();
    // One row for each row of the tree, in its order, the labels first.
    QStringList names;
    // Row 0 holds the labels, so the names start at 1; the first field of a row is the item's
    // name.
    for (int row = 1; row < rows.size(); ++row)
        names << rows[row].section(',', 0, 0);
    EXPECT_EQ(names, QStringList({"Shop", "Base", "Side", "Top", "Hinge", "Plate", "Front", "Panel", "Box", "Bottom",
                                  "Wall", "Shelf"}));
    // The names lack the label row, so an index there is one lower than in the rows: Side is name
    // 2 and row 3.
    const int side = names.indexOf("Side") + 1;
    EXPECT_TRUE(rows[side].contains(",500,")) << rows[side].toStdString();
}

TEST_F(ItemActionsFixture, ConvertToAssemblyTurnsHardwareIntoAnAssembly)
{
    openShop();
    // Switched on first, as without the setting the entry is not in the menu and the choice would
    // fail.
    QSettings().setValue("enable-item-conversions", true);
    click(tree(), kHinge, col::name);
    choose(tree(), kHinge, col::name, {"Convert to Assembly"});
    EXPECT_EQ(assemblyCount(), 3);
    EXPECT_FALSE(prompt->notes.empty()) << "the converter says it succeeded";
}

TEST_F(ItemActionsFixture, RotatingABoardOutOfItsAssemblyAsksToGrowIt)
{
    openShop();
    // A board as long as the assembly is wide turns out of it.
    boardOf(kTop)->setDimensions({600, 18, 400});
    click(tree(), kTop, col::name);
    // The question comes up while the rotation runs, so its answer has to be queued beforehand.
    // The prompt gives the answer and records the question, and no box has to be clicked.
    prompt->answers.push_back(0);
    choose(tree(), kTop, col::name, {"Rotate board", QStringLiteral("Rotate left 90") + QChar(0x00B0)});
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Container auto-resize");
}

TEST_F(ItemActionsFixture, CloneAndSpaceOpensTheCloneDialogForTheRow)
{
    openShop();
    click(tree(), kTop, col::name);
    bool seen = false;
    whenDialogOpens<CloneDialog>(window.get(), [](CloneDialog* dialog) { dialog->reject(); }, &seen);
    // Taken after the click on the row, so the comparison covers the dialog's run alone.
    const int before = steps();
    tree()->itemCloneAndSpaceAction();
    EXPECT_TRUE(seen);
    EXPECT_EQ(steps(), before) << "a cancelled dialog changes nothing";
}

namespace {

// Works the clone dialog: the count, the direction button and the gap, then Clone.
std::function<void(CloneDialog*)> cloneWith(int count, const char* direction, const QString& gap)
{
    // Captures by value, because the function runs later, from the timer. The direction is kept as
    // a pointer, so it has to be a string that lives on, as the literals in the tests do.
    return [=](CloneDialog* dialog) {
        auto* copies = dialog->findChild<NumberSpinBox*>("spinClonesCount");
        copies->setFocus();
        // Selecting the old number first makes the typed one replace it and not join it.
        copies->selectAll();
        QTest::keyClicks(copies, QString::number(count));
        // Return makes the spin box take over the typed text before the direction button is
        // clicked.
        QTest::keyClick(copies, Qt::Key_Return);
        QTest::mouseClick(dialog->findChild<QPushButton*>(direction), Qt::LeftButton);
        auto* distance = dialog->findChild<FractionSpinBox*>("fractDistance");
        distance->setFocus();
        distance->selectAll();
        QTest::keyClicks(distance, gap);
        QTest::keyClick(distance, Qt::Key_Return);
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    };
}

} // namespace

TEST_F(ItemActionsFixture, CloneAndSpaceOfAnEighteenWideBoardStepsByWidthAndGap)
{
    openShop();
    // "Side" is 18 wide at 5 along the width.
    click(tree(), kSide, col::name);
    bool seen = false;
    whenDialogOpens<CloneDialog>(window.get(), cloneWith(3, "btnLeft", "2"), &seen);
    const int before = steps();
    tree()->itemCloneAndSpaceAction();
    ASSERT_TRUE(seen);
    EXPECT_EQ(steps(), before + 1);
    const auto copiesAlongTheWidth = [this] {
        std::vector<double> at;
        // Boards 0 and 1 are Side and Top, so the copies start at number 2; the loop ends at the
        // first number with no board. The y coordinate runs along the width.
        for (int n = 0; IEntity* board = model()->getEntityFromId(ItemIdentifier(0, n, eBoardInAssembly)); ++n)
            if (n >= 2)
                at.push_back(board->getCoordinates().y);
        return at;
    };
    // A step is the board's width and the gap, 18 + 2 = 20, counted from the original's position
    // at 5: 5 + 20 = 25, then 45, then 65.
    EXPECT_EQ(copiesAlongTheWidth(), (std::vector<double>{25, 45, 65}));
    controller->Undo(false);
    EXPECT_EQ(countIn(0, eBoardInAssembly), 2) << "one step takes the three copies back";
    controller->Redo();
    saveAndReopen();
    EXPECT_EQ(copiesAlongTheWidth(), (std::vector<double>{25, 45, 65}));
}

TEST_F(ItemActionsFixture, CloneAndSpaceOfHardwareInADoorEntersTheDoorFirstInTheSameStep)
{
    openShop();
    auto* latch = new CHardware;
    latch->setName("Latch");
    latch->setDimensions({30, 40, 10});
    latch->setCoordinates({100, 50, 0});
    // Put straight into the door without a command; the save and reload that follow give the tree
    // a row for it.
    dynamic_cast<CDoor*>(model()->getEntityFromId(kFront))->insertHardware(latch, -1);
    saveAndReopen();
    const ItemIdentifier kLatch(0, 0, 0, eHardwareInDoor);
    ASSERT_NE(model()->getEntityFromId(kLatch), nullptr);
    click(tree(), kLatch, col::name);
    // The row stays selected while the user goes up to the project.
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eProjectLevel, kProject, true), nullptr));
    // Makes sure that the hinge of the test holds: the latch is still the selected row although
    // the model now stands at the project.
    ASSERT_EQ(tree()->actions()->collectRows(false), std::vector<SHItem*>({rowOf(tree(), kLatch)}));
    const eHierarchyLevelType level = model()->getCurrentLevel();
    // If the door were already the current level, the change of level checked below would prove
    // nothing.
    ASSERT_NE(level, eDoorLevel);
    bool seen = false;
    whenDialogOpens<CloneDialog>(window.get(), cloneWith(1, "btnLeft", "2"), &seen);
    const int before = steps();
    tree()->itemCloneAndSpaceAction();
    ASSERT_TRUE(seen);
    EXPECT_EQ(model()->getCurrentLevel(), eDoorLevel);
    EXPECT_EQ(model()->getCurrentContainer(), kFront);
    const IEntity* copy = model()->getEntityFromId(ItemIdentifier(0, 0, 1, eHardwareInDoor));
    ASSERT_NE(copy, nullptr);
    // The latch lies at 50 along the width, so the copy lands at 50 + 40 + 2 = 92, and the other
    // two coordinates stay as they are.
    EXPECT_EQ(copy->getCoordinates(), (geometry::Vec3{100, 92, 0})) << "40 wide and 2 apart";
    // Entering the door and making the copy count as one step together, so the undo below has to
    // take back both.
    EXPECT_EQ(steps(), before + 1);
    controller->Undo(false);
    EXPECT_EQ(model()->getEntityFromId(ItemIdentifier(0, 0, 1, eHardwareInDoor)), nullptr);
    EXPECT_EQ(model()->getCurrentLevel(), level) << "the level change goes back with the copy";
}

TEST_F(ItemActionsFixture, ResizeAssemblyOnAnAssemblyRowSwitchesTheShrinkStretchToolOn)
{
    openShop();
    ShrinkStretchManager tool;
    // The action finds the tool through what is installed here, so this comes before the action is
    // called.
    ShrinkStretchManager::install(&tool);
    click(tree(), kBase, col::name);
    tree()->itemShrinkStretchAssemblyAction();
    EXPECT_TRUE(tool.isShrinkStretchToggled());
    // The manager has two tools, and switching one on must not switch on the other.
    EXPECT_FALSE(tool.isBatchMoveToggled());
    EXPECT_TRUE(prompt->notes.empty());
}

namespace {

void typeInto(QWidget* field, const QString& text)
{
    field->setFocus();
    // Ctrl+A selects the old content, so the typed text replaces it; this works for the line edit
    // and for the spin box.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

} // namespace

TEST_F(ItemActionsFixture, InsertBoardIntoTheSelectedAssemblyTakesTheDialogsBoardInOneStepWithTheLevel)
{
    openShop();
    CMaterial material;
    material.setName("Ply");
    material.setThickness(18);
    material.setWidth(1220);
    material.setLength(2440);
    material.setTextureType(1);
    material.setUnits(model()->getCurrentUnits());
    ASSERT_TRUE(persistence::insertMaterial(material));
    // The material was written to the database behind the model's back, so the model has to read
    // its materials again to know it.
    model()->loadTextures();
    // Uses the id after the insertion and names the new material as the recent one, so the dialog
    // has a material to start from without one being picked.
    QSettings().setValue("Material/RecentMaterial", QList<QVariant>{material.getId()});
    InsertUtilities::setNewBoardDialogFactory([](QWidget* parent) { return std::make_unique<NewBoardDialog>(parent); });

    click(tree(), kWall, col::name);
    bool seen = false;
    whenDialogOpens<NewBoardDialog>(window.get(), [](NewBoardDialog* dialog) {
        typeInto(dialog->findChild<QLineEdit*>("boardNameLineEdit"), "Back");
        // The width is typed in the dialog, so the 300 checked below can come from nowhere else
        // but this field.
        typeInto(dialog->findChild<CalculatorSpinBox*>("widthSpinBox"), "300");
        QTest::mouseClick(dialog->findChild<QPushButton*>("addButton"), Qt::LeftButton);
    }, &seen);
    choose(tree(), kWall, col::name, {"Insert into selected Assembly", "Insert Board"});
    // The factory is shared beyond this test, so it is taken out again before the assertions, one
    // of which could end the test early.
    InsertUtilities::setNewBoardDialogFactory(nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    ASSERT_EQ(countIn(1, eBoardInAssembly), 2);
    const geometry::Vec3 added = model()->getEntityFromId(ItemIdentifier(1, 1, eBoardInAssembly))->getDimensions();
    // y holds the width, as in the clone test, where the copies line up along y.
    EXPECT_EQ(added.y, 300) << "the width typed into the dialog";
    EXPECT_EQ(model()->getEntityFromId(ItemIdentifier(1, 1, eBoardInAssembly))->getName(), "Back")
        << "the name typed into the dialog";
    controller->Undo(false);
    EXPECT_EQ(countIn(1, eBoardInAssembly), 1);
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel) << "the level change goes back with it";
}
