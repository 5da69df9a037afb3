/*
 * Gives the spreadsheet tests a live window, a known project and helpers that address a cell by
 * item and column. SetUp brings the shared controller to an empty model before it builds the
 * window and the dock; a test then calls openShop, which saves the project and loads it back
 * through reopen. Lookups build on each other, from the row to the cell to its text, and the mouse
 * helpers use them to find where to click. Key helpers follow the keyboard focus instead, so they
 * need the window to be active. The controller and the configuration outlast a test, so each SetUp
 * puts them into a known state again.
 */
#pragma once

// The spreadsheet dock of a shown main window over the real controller, a project saved to a
// real SQLite file and loaded back, and the controller's questions scripted. Widgets are driven
// by real clicks and keys.
//
// "Shop": assembly "Base" (boards "Side" and "Top", hardware "Hinge" with board "Plate", door
// "Front" with board "Panel", drawer "Box" with board "Bottom"), assembly "Wall" (board "Shelf").

#include "../commands/ProjectDatabase.h"
#include "../commands/ScriptedPrompt.h"
#include "NullBoardRenderSide.h"
#include "../ui/SettingsSandbox.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Spreadsheets/Views/SHTableView.h"
#include "Spreadsheets/Views/SHTreeView.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "ui/docks/DockWidget.h"
#include "Spreadsheets/spreadsheets/SpreadsheetController.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace col {
// The values are the sheets' column numbers, 0 for name up to 15 for notes, so the order here must
// match that of the sheets. The enum is unscoped so that a name can be passed directly as an int.
enum : int { name = 0, left, width, right, bottom, height, top, front, depth, back, hidden, colored, origin, grain,
             thickness, notes };
} // namespace col

namespace sheets {
// An identifier is the path of zero-based places down to the item, followed by its kind. kPanel is
// board 0 of door 0 of assembly 0. Places are counted for each kind separately, so Side and Hinge
// are both at 0, 0. They hold for the order in which buildShop inserts.
const ItemIdentifier kProject(eProjectItem, std::vector<int>{});
const ItemIdentifier kBase(0, eAssemblyItem);
const ItemIdentifier kWall(1, eAssemblyItem);
const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kTop(0, 1, eBoardInAssembly);
const ItemIdentifier kHinge(0, 0, eHardwareInAssembly);
const ItemIdentifier kFront(0, 0, eDoorInAssembly);
const ItemIdentifier kPanel(0, 0, 0, eBoardInDoor);
const ItemIdentifier kBox(0, 0, eDrawerInAssembly);
const ItemIdentifier kBottom(0, 0, 0, eBoardInDrawer);
const ItemIdentifier kShelf(1, 0, eBoardInAssembly);
} // namespace sheets

// Keeps the boards' hidden states as the views would.
struct HidingRenderSide : NullBoardRenderSide
{
    HidingRenderSide() { CBoard::setRenderSide(this); }
    ~HidingRenderSide() override { CBoard::setRenderSide(nullptr); }
    bool isHidden(const CBoard& board) const override { return hidden.count(&board) > 0; }
    void setHidden(const CBoard& board, bool on) override
    {
        if (on)
            hidden.insert(&board);
        else
            hidden.erase(&board);
    }
    std::set<const CBoard*> hidden;
};

class SheetsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked first, because openShop and the save helpers write to this database.
        ASSERT_TRUE(database.ready());
        Config::instance()->m_containerAutoResize = false;
        Config::instance()->m_autoSave = false;
        controller = CController::getController();
        // The controller owns the prompt. The plain pointer is kept so that a test can script the
        // answers, and it is good only until another prompt is set.
        prompt = new ScriptedPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        // Drops whatever project an earlier test left, before any view exists to show it.
        controller->newModel();
        settings = std::make_unique<ApplicationSettings>();
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget);
        dock = new SpreadsheetController(window.get());
        dock->initSpreadsheets(window.get());
        window->resize(1600, 700);
        window->show();
        window->activateWindow();
        // Without an active window no widget has the focus, and type and press would have nowhere
        // to send their keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // The views go first, so none is watching when the model is emptied, and the settings
        // object outlives the window that was built after it.
        window.reset();
        settings.reset();
        controller->newModel();
    }

    // Makes a board 500 high, 18 wide and 400 deep. The position runs bottom, left, front, so {0,
    // 5, 0} puts it at left 5. The caller has to insert the result into a container.
    static CBoard* board(const char* name, geometry::Vec3 position = {0, 0, 0})
    {
        auto* board = new CBoard;
        board->setName(name);
        board->setDimensions({500, 18, 400});
        board->setCoordinates(position);
        return board;
    }

    // The place -1 appends, so the order of the calls decides the identifiers: Side becomes board
    // 0 of Base and Top board 1. Moving or adding an insert here can change what the constants
    // above refer to, and changed sizes alter the numbers that tests expect.
    static CProject* buildShop(eUnits units)
    {
        auto* project = new CProject;
        project->setName("Shop");
        project->setUnits(units);
        project->setProjectNotes("The shop");
        project->setProjectDimension({3000, 3000, 3000});
        auto* base = new CAssembly;
        base->setName("Base");
        base->setDimensions({1000, 600, 800});
        base->setCoordinates({10, 20, 30});
        project->insertAssembly(base, -1);
        base->insertBoard(board("Side", {0, 5, 0}), -1);
        base->insertBoard(board("Top", {482, 0, 0}), -1);
        auto* hinge = new CHardware;
        hinge->setName("Hinge");
        hinge->setDimensions({50, 50, 50});
        base->insertHardware(hinge, -1);
        CBoard* plate = board("Plate");
        plate->setDimensions({40, 40, 2});
        hinge->insertBoard(plate, -1);
        auto* front = new CDoor;
        front->setName("Front");
        front->setDimensions({500, 400, 18});
        base->insertDoor(front, -1);
        CBoard* panel = board("Panel");
        panel->setBoardThicknessDirection(eDepth);
        panel->setDimensions({500, 400, 18});
        front->insertBoard(panel, -1);
        auto* box = new CDrawer;
        box->setName("Box");
        box->setDimensions({200, 400, 400});
        base->insertDrawer(box, -1);
        CBoard* bottom = board("Bottom");
        bottom->setDimensions({18, 400, 400});
        box->insertBoard(bottom, -1);
        auto* wall = new CAssembly;
        wall->setName("Wall");
        wall->setDimensions({1000, 600, 800});
        project->insertAssembly(wall, -1);
        wall->insertBoard(board("Shelf"), -1);
        return project;
    }

    // Saves the shop and opens it as a project is opened: the pages fill from the load.
    void openShop(eUnits units = eUnits::eMetric)
    {
        model()->setCurrentProject(buildShop(units));
        ASSERT_TRUE(controller->saveModel());
        // The id is read after the save and before reopen, which needs it to load the same
        // project.
        projectId = project()->getId();
        reopen();
    }

    // Loads the last saved state, so unsaved changes are lost. Pointers to boards or other items
    // taken earlier belong to the previous project and must be fetched again.
    void reopen()
    {
        controller->loadModel(0, projectId);
        ASSERT_NE(project(), nullptr);
        // A row under a collapsed parent has no rectangle on the screen, so the tree is expanded
        // after each load.
        tree()->expandAll();
        QCoreApplication::processEvents();
    }

    void saveAndReopen()
    {
        ASSERT_TRUE(controller->saveModel());
        reopen();
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    CProject* project() const { return model()->getCurrentProject(); }
    // Null when the identifier leads to something other than a board.
    CBoard* boardOf(const ItemIdentifier& identifier) const
    {
        return dynamic_cast<CBoard*>(model()->getEntityFromId(identifier));
    }

    SpreadsheetForm* page(eSpreadsheetType type) const { return dock->getSpreadsheetForm<SpreadsheetForm>(type); }
    SHTreeView* tree() const { return dynamic_cast<SHTreeView*>(page(eGeneralSpreadsheet)->view()); }
    SHTableView* table() const { return dynamic_cast<SHTableView*>(page(eLevelSpreadsheet)->view()); }
    static SHModel* sheetOf(QAbstractItemView* view) { return qobject_cast<SHModel*>(view->model()); }

    // Tests take null as the sign that a sheet has no row for the item.
    static SHItem* rowOf(QAbstractItemView* view, const ItemIdentifier& identifier)
    {
        return sheetOf(view)->getItem(identifier);
    }
    static QModelIndex cellOf(QAbstractItemView* view, const ItemIdentifier& identifier, int column)
    {
        SHItem* row = rowOf(view, identifier);
        return row ? row->index().sibling(row->index().row(), column) : QModelIndex();
    }
    // Reads the displayed text. A missing row gives an invalid index and therefore an empty
    // string, the same as an empty cell, so absence has to be tested with rowOf.
    static QString textOf(QAbstractItemView* view, const ItemIdentifier& identifier, int column)
    {
        return cellOf(view, identifier, column).data().toString();
    }

    void click(QAbstractItemView* view, const ItemIdentifier& identifier, int column,
               Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex index = cellOf(view, identifier, column);
        ASSERT_TRUE(index.isValid());
        // Scrolling comes before the rectangle is taken, since it moves the cells within the
        // viewport.
        view->scrollTo(index);
        // A cell wider than the view (a long note) is clicked where it shows.
        const QRect shown = view->visualRect(index).intersected(view->viewport()->rect());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, shown.center());
        QCoreApplication::processEvents();
    }

    // Handles a tree or a table; any other view would make the unchecked cast wrong. The point is
    // the middle of the section: one that starts at 200 and is 80 wide is clicked at 240. Nothing
    // is scrolled, so the section has to be in view.
    void clickHeader(QAbstractItemView* view, int section, Qt::KeyboardModifiers modifiers = {})
    {
        auto* treeView = qobject_cast<QTreeView*>(view);
        QHeaderView* horizontal =
            treeView ? treeView->header() : static_cast<QTableView*>(view)->horizontalHeader();
        const QPoint at(horizontal->sectionViewportPosition(section) + horizontal->sectionSize(section) / 2,
                        horizontal->height() / 2);
        QTest::mouseClick(horizontal->viewport(), Qt::LeftButton, modifiers, at);
        QCoreApplication::processEvents();
    }

    // Keys go where the focus is: the view first, then the editor it opened.
    static void type(const QString& text)
    {
        // The focus is looked up again for each character, because the first key may open an
        // editor that takes the rest. Characters outside Latin-1 cannot be sent this way.
        for (const QChar c : text) {
            QWidget* target = focused();
            if (!target)
                return;
            QTest::keyClick(target, c.toLatin1());
        }
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = focused();
        if (!target)
            return;
        QTest::keyClick(target, key, modifiers);
        // Lets the effects of the key, such as an editor closing, finish before the test reads the
        // sheet.
        QCoreApplication::processEvents();
    }
    // A test that lost the focus fails saying so rather than ending in QTest's assertion.
    static QWidget* focused()
    {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            ADD_FAILURE() << "no widget has the keyboard focus: the window is not active";
        return target;
    }

    int steps() const { return controller->commandCounter(); }

    // Members are destroyed in reverse order after TearDown, so the sandbox, declared first, is
    // still there while the database and the render side go.
    SettingsSandbox sandbox;
    HidingRenderSide renderSide;
    ProjectDatabase database;
    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<ApplicationSettings> settings;
    std::unique_ptr<QMainWindow> window;
    SpreadsheetController* dock = nullptr;
    // Set by openShop and used by reopen, so openShop has to come first.
    int projectId = 0;
};
