// The workspace window's menus: every item's place, text, shortcut and initial state, and that
// each way into a command runs its one handler once.

#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace
{
// One row states everything expected of one menu item. The test looks up menu and item by object
// name with findChild, so renaming either in the form breaks the row even when the visible menu
// stays the same.
struct ItemRow
{
    // The menu that holds the action directly: an item of a submenu names the submenu, as
    // miInsertBoard names miInsertNew.
    const char* menu;
    const char* item;
    // Compared exactly, so a trailing space such as the one in "Export PDF " is part of the
    // expectation.
    const char* text;
    // In the portable form QKeySequence parses; an empty string stands for an item that has no
    // shortcut.
    const char* shortcut;
    bool enabled;
};

// Names each parameterized case after its item. GoogleTest accepts only unique names of letters,
// digits and underscores, so an item can appear in one row only.
std::string rowName(const ::testing::TestParamInfo<ItemRow>& info)
{
    return info.param.item;
}

// The enabled column is the state with no project open: Save Project starts disabled, while Open
// Project can be used at once.
const ItemRow kItems[] = {
    {"miFile", "actionNewProject", "New Project", "Ctrl+N", true},
    {"miFile", "actionOpenProject", "Open Project", "Ctrl+O", true},
    {"miFile", "miFileSaveProjectAs", "Save Project As", "", false},
    {"miFile", "miFileSaveProject", "Save Project", "Ctrl+S", false},
    {"miFile", "actionEdit_Project", "Edit Project", "", false},
    {"miFile", "actionClose_project", "Close project", "", false},
    {"miFile", "miFileImportProject", "Import Project", "", true},
    {"miFile", "miFileExportProject", "Export Project", "", true},
    {"miFile", "actionRestore_Database_Backup", "Restore Database Backup", "", true},
    {"miFile", "miFileExit", "Exit", "", true},
    {"miViewForms", "miViewCurrentItem", "Assembly", "", true},
    {"miViewSpreadSheets", "miViewFullSpreadSheet", "General Spreadsheet", "", true},
    {"miViewSpreadSheets", "miViewHardwareBoardDetails", "Hardware's Item Details", "", true},
    {"miViewSpreadSheets", "miViewHolesSpreadsheet", "Edit Holes", "", true},
    {"miView", "actionShowHideWorkLevel", "Show Work Level", "", true},
    {"miInsertNew", "miInsertBoard", "Board", "", true},
    {"miInsertNew", "miInsertHardware", "Hardware", "", true},
    {"menuTools", "actionCutting_layout", "Optimized Cutting Layout", "", true},
    {"menuTools", "miToolsPhotoRender", "3D Photo-Render ", "", true},
    {"menuTools", "actionChangeMaterials", "Change Materials", "", false},
    {"menuTools", "actionCabinetWizard", "Cabinet Wizard", "", false},
    {"miShopDrawing", "miListShopDrawing", "List Available", "", true},
    {"miReport", "actionExport_PDF", "Export PDF ", "", true},
    {"miReport", "actionDuplicatesPartsListReport", "Number Of Duplicate Parts Report", "", true},
    {"miSetup", "miSetupCustomerInfo", "Customer Information", "", false},
    {"miSetup", "actionGraphicalOptions", "Graphical Options", "", false},
    {"menuLayouts", "miCreateLayout", "New", "", true},
    {"miSetup", "actionSettings", "Settings", "", true},
    {"miHelp", "miRequestSupport", "Request Support...", "", true},
    {"miHelp", "miHelpAbout", "About", "", true},
};

// Turns a list of actions into comparable texts. A separator becomes "-", so a missing or moved
// separator fails the comparison just as a moved item does.
QStringList titles(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}
}

class MenuItems : public WorkspaceFixture, public ::testing::WithParamInterface<ItemRow>
{
};

TEST_P(MenuItems, SitInTheirMenuWithTextShortcutAndInitialState)
{
    const ItemRow& row = GetParam();
    auto* menu = window->findChild<QMenu*>(QString::fromLatin1(row.menu));
    auto* item = window->findChild<QAction*>(QString::fromLatin1(row.item));
    // Both lookups give null for an unknown name, so this stops the case before the lines below
    // dereference them.
    ASSERT_TRUE(menu && item);
    // QMenu::actions() lists direct entries only, so an item that slipped into a submenu fails
    // here although findChild still finds it.
    EXPECT_TRUE(menu->actions().contains(item));
    EXPECT_EQ(item->text(), QString::fromLatin1(row.text));
    // An empty row text makes an empty key sequence, which equals the shortcut of an action that
    // has none; an unexpected shortcut is therefore caught too.
    EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
    EXPECT_EQ(item->isEnabled(), row.enabled);
}

INSTANTIATE_TEST_SUITE_P(Workspace, MenuItems, ::testing::ValuesIn(kItems), rowName);

class MenuBar : public WorkspaceFixture
{
protected:
    // Without a project every save fails and says so: one box per run of the save handler.
    int savesReported() const
    {
        // The whole text has to match, so a failure message with a reason added on a second line
        // would not be counted.
        int count = 0;
        for (const ScriptedPrompt::Question& warning : prompt->warnings)
            count += warning.text == QLatin1String("Error while saving project") ? 1 : 0;
        return count;
    }
};

TEST_F(MenuBar, ShowsTheMenusWithEditBetweenFileAndView)
{
    EXPECT_EQ(titles(window->menuBar()->actions()),
              QStringList({"File", "&Edit", "View", "Insert", "Tools", "Reports", "Materials", "Setup", "Help"}));
    // Position 1 is the "&Edit" entry just checked, between File and View.
    auto* edit = window->menuBar()->actions().at(1)->menu();
    // Compares action pointers, not texts: the menu has to hold the same two objects that are used
    // elsewhere, in this order, with nothing else beside them.
    EXPECT_EQ(edit->actions(), QList<QAction*>({named("kUndoAction"), named("kRedoAction")}));
    EXPECT_EQ(ui().menuMaterials->actions(), QList<QAction*>{named("kOpenMaterialsDialog")});
    EXPECT_FALSE(ui().miInsert->isEnabled());
}

TEST_F(MenuBar, FileAndReportsListTheirItemsInOrder)
{
    // The whole list is compared, so an item added, dropped or moved in the form needs the same
    // change here.
    EXPECT_EQ(titles(ui().miFile->actions()),
              QStringList({"New Project", "Open Project", "-", "Save Project As", "Save Project", "Edit Project",
                           "Close project", "-", "Import Project", "Export Project", "-", "Restore Database Backup",
                           "-", "Exit"}));
    EXPECT_EQ(titles(ui().miReport->actions()),
              QStringList({"Customize Reports", "Parts List Report", "Purchase List Report",
                           "Optimized Layouts Report", "2D Images Report", "Shop Drawings", "Edge Banding Report",
                           "Export PDF ", "-", "Cutlist Report", "Location Report", "Hole Location And Size Report",
                           "Joinery And Contour Report", "Number Of Duplicate Parts Report"}));
}

TEST_F(MenuBar, HidesTheLibrarySubmenusButKeepsTheirItemsWired)
{
    // A submenu shows in its parent through its menuAction, so hiding that one action hides the
    // submenu and leaves its items alive.
    EXPECT_FALSE(ui().menuStandard->menuAction()->isVisible());
    EXPECT_FALSE(ui().menuDatabases->menuAction()->isVisible());
    // trigger() works on the action itself and needs no visible menu, which is how a hidden item
    // can still be shown to reach its handler.
    ui().miInsertStandardBoard->trigger();
    EXPECT_NE(window->libraryInsertDialog(), nullptr);
}

TEST_F(MenuBar, ExitAsksToQuitWithoutForcing)
{
    // Records the argument of each emission, so the one comparison at the end checks both that the
    // signal came exactly once and that it carried false.
    std::vector<bool> asked;
    QObject::connect(window.get(), &PV_V21::askQuit, [&asked](bool force) { asked.push_back(force); });
    clickInMenu(ui().miFile, ui().miFileExit);
    EXPECT_EQ(asked, std::vector<bool>{false});
}

TEST_F(MenuBar, CtrlSDoesNothingUntilSaveIsEnabledThenSavesOnce)
{
    // Shortcuts are delivered through the window's focus handling, so the window has to be shown
    // before keys are sent.
    showWindow();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // A disabled action ignores its shortcut. Without this check the count of 1 below could not
    // tell one save from a late first one.
    EXPECT_EQ(savesReported(), 0);
    ui().miFileSaveProject->setEnabled(true);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(savesReported(), 1);
}

TEST_F(MenuBar, SaveProjectAndTheToolBarsSaveEachRunTheSaveHandlerOnce)
{
    showWindow();
    ui().miFileSaveProject->setEnabled(true);
    clickInMenu(ui().miFile, ui().miFileSaveProject);
    EXPECT_EQ(savesReported(), 1);

    auto* save = window->findChild<QPushButton*>(QStringLiteral("saveToolButton"));
    ASSERT_TRUE(save);
    // Set up before the click, because a button with a menu runs that menu in its own event loop
    // and the click does not return until the menu closes.
    whenModal([this, save] {
        QMenu* menu = save->menu();
        // Clicks the middle of the entry's rectangle inside the popup, as a user would, instead of
        // triggering the action directly.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(named("kSaveProjectAction")).center());
    });
    QTest::mouseClick(save, Qt::LeftButton);
    // The running total: one report from the File menu and one from the tool bar. A handler
    // connected twice would push it past 2.
    EXPECT_EQ(savesReported(), 2);
}

TEST_F(MenuBar, InsertBoardAndTheBoardsButtonEachAddBoardsOnce)
{
    showWindow();
    // As the model-change handling does once a project allows boards.
    ui().miInsert->setEnabled(true);
    // The submenu and the item's parent menu are enabled separately, and the tool bar's action
    // below is a third switch.
    ui().miInsertNew->setEnabled(true);
    named("kAddBoard")->setEnabled(true);
    // Without an assembly each way in runs the add-board handler, which says why it adds nothing.
    clickInMenu(ui().miInsertNew, ui().miInsertBoard);
    // The notes add up over the test, so 1 here and 2 after the button mean one run for each way
    // in.
    EXPECT_EQ(prompt->notes.size(), 1u);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("addBoardToolButton")), Qt::LeftButton);
    EXPECT_EQ(prompt->notes.size(), 2u);
}

TEST_F(MenuBar, BackspaceDeletesTheSelectionOnceButEditsInALineEdit)
{
    static_cast<CModel*>(controller->accessModel())->setCurrentProject(shop::build());
    controller->accessModel()->setCurrentItemIdentifier(shop::kShelf);
    // A child of the central widget, so the field shares the window, and with it the window's
    // shortcuts, with the delete command.
    auto* field = new QLineEdit(QStringLiteral("Shelf"), window->centralWidget());
    showWindow();
    field->setFocus();
    // Puts the cursor behind the last letter without selecting, so Backspace turns "Shelf" into
    // "Shel".
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("Shel"));
    // The key went to the field alone: had the delete command run as well, there would be an undo
    // step.
    EXPECT_FALSE(controller->isUndoAvailable());

    // With the focus off the line edit, the same key in the same window now reaches the command.
    window->centralWidget()->setFocus();
    QTest::keyClick(window->centralWidget(), Qt::Key_Backspace);
    EXPECT_TRUE(controller->isUndoAvailable());
    EXPECT_EQ(controller->accessModel()->getEntityFromId(shop::kShelf), nullptr);
}

TEST_F(MenuBar, BackspaceInAnotherWindowDoesNothingHere)
{
    static_cast<CModel*>(controller->accessModel())->setCurrentProject(shop::build());
    controller->accessModel()->setCurrentItemIdentifier(shop::kShelf);
    showWindow();
    // It has no parent and is therefore a top-level window of its own.
    QWidget other;
    other.show();
    other.activateWindow();
    // The key press proves something only while the other window is the active one, so the test
    // stops if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Backspace);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(MenuBar, GetSingletonNamesTheWindow)
{
    EXPECT_EQ(PV_V21::getSingleton(), window.get());
}
