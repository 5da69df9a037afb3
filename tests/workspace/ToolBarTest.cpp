// The workspace tool bar and named-action bindings: buttons, width, undo and redo following
// real commands, the measurement actions, the work-level toggle and the autosave timer.

#include "WorkspaceFixture.h"

#include "../commands/ProbeCommands.h"

#include "Shell/Config.h"
#include "Workspace/AppToolBar.h"
#include "Workspace/AppToolBarController.h"
#include "Workspace/NavigationWidgetController.h"
#include "ui/actions/ActionType.h"
#include "ui/docks/DockWidget.h"
#include "ui/widgets/ToolbarButton.h"

#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace
{
// Tests the tool bar and the actions bound to it on a full workspace window. Commands run through
// the controller, and the tests then check that the undo and redo actions, the buttons and the
// menus follow its state. Layout, the lifetime of the button menus and the navigator's toggle are
// checked on the live widgets. The autosave tests set a flag in the shared configuration, tell the
// window and look at its timer, so they have to put the flag back afterwards.
const ItemIdentifier kAssembly(0, eAssemblyItem);

// Names come in the order of the bar's actions, which is the order shown; an action without a
// widget is left out.
QStringList objectNames(const QToolBar* bar)
{
    QStringList names;
    for (QAction* action : bar->actions())
        if (QWidget* widget = bar->widgetForAction(action))
            names << widget->objectName();
    return names;
}
}

using ToolBar = WorkspaceFixture;

TEST_F(ToolBar, HoldsItsButtonsInOrderWithPreferencesAtTheBottom)
{
    auto* bar = window->findChild<AppToolBar*>(QStringLiteral("AppToolBar"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(window->toolBarArea(bar), Qt::LeftToolBarArea);
    // The spacer just before the last button is what pushes the preferences to the bottom, so its
    // place in the list matters.
    EXPECT_EQ(objectNames(bar),
              QStringList({"resizeToolbarButton", "addObjectToolButton", "addBoardToolButton", "addDoorToolButton",
                           "addDrawerToolButton", "addHardwareToolButton", "saveToolButton", "renderToolButton",
                           "cloneToolButton", "alignToolButton", "measureToolButton", "rotateToolButton",
                           "undoToolButton", "redoToolButton", "kSpacerObjectName", "preferencesToolButton"}));
    auto* boards = bar->findChild<ToolbarButton*>(QStringLiteral("addBoardToolButton"));
    EXPECT_EQ(boards->text(), QStringLiteral("Boards"));
    EXPECT_EQ(boards->toolTip(), QStringLiteral("Boards"));
}

TEST_F(ToolBar, IsExpandedAtFirstShowAndCollapsesTo48)
{
    auto* bar = window->findChild<AppToolBar*>(QStringLiteral("AppToolBar"));
    // The bar has its collapsed width until the window is first shown.
    EXPECT_EQ(bar->width(), 48);
    showWindow();
    int widest = 48;
    // The expanded bar is as wide as its widest button wants to be. The check that this is over 48
    // keeps the test honest: otherwise expanded and collapsed could not be told apart.
    for (ToolbarButton* button : bar->findChildren<ToolbarButton*>())
        widest = std::max(widest, button->sizeHint().width());
    EXPECT_GT(widest, 48);
    EXPECT_EQ(bar->width(), widest);

    auto* resize = bar->findChild<QPushButton*>(QStringLiteral("resizeToolbarButton"));
    QTest::mouseClick(resize, Qt::LeftButton);
    EXPECT_EQ(bar->width(), 48);
    QTest::mouseClick(resize, Qt::LeftButton);
    EXPECT_EQ(bar->width(), widest);
}

TEST_F(ToolBar, UndoAndRedoFollowTheCommands)
{
    controller->newModel();
    EXPECT_FALSE(named("kUndoAction")->isEnabled());
    EXPECT_FALSE(named("kRedoAction")->isEnabled());

    openFixtureProject();
    // The command adds "+" to the assembly's name, so "Base" becomes "Base+"; the name then tells
    // whether the undo and redo buttons did their work.
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kAssembly, "+"), nullptr));
    EXPECT_TRUE(named("kUndoAction")->isEnabled());
    EXPECT_FALSE(named("kRedoAction")->isEnabled());

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("undoToolButton")), Qt::LeftButton);
    EXPECT_EQ(controller->accessModel()->getEntityFromId(kAssembly)->getName(), "Base");
    // Nothing is left to undo after one step, so opening the project was not itself a step.
    EXPECT_FALSE(named("kUndoAction")->isEnabled());
    EXPECT_TRUE(named("kRedoAction")->isEnabled());

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("redoToolButton")), Qt::LeftButton);
    EXPECT_EQ(controller->accessModel()->getEntityFromId(kAssembly)->getName(), "Base+");
}

TEST_F(ToolBar, AddObjectActionsStartDisabled)
{
    for (const char* name : {"kAddNewAssemblyAction", "kAddBoard", "kAddDoor", "kAddDrawer", "kAddHardware"})
        EXPECT_FALSE(named(name)->isEnabled()) << name;
}

TEST_F(ToolBar, MeasureMenuShowsFiveCheckableEntriesFollowingTheirActions)
{
    QMenu* menu = window->findChild<QPushButton*>(QStringLiteral("measureToolButton"))->menu();
    const QList<QAction*> expected{named(ActionType::kShowPointOfOrigin), named(ActionType::kShowResizePoints),
                                   named(ActionType::kShowCornerPoints), named(ActionType::kShowMeasurementTape),
                                   named(ActionType::kSwitchDistancesRelativesToProject)};
    // The lists hold pointers, so this checks the order and also that the menu shows the very same
    // actions, not copies that could fall out of step.
    EXPECT_EQ(menu->actions(), expected);
    for (QAction* action : expected)
        EXPECT_TRUE(action->isCheckable());
    // Without a project the measuring tape starts shown.
    EXPECT_TRUE(named(ActionType::kShowMeasurementTape)->isChecked());
    EXPECT_FALSE(named(ActionType::kSwitchDistancesRelativesToProject)->isChecked());
}

TEST_F(ToolBar, TheMenusOfItsButtonsGoWithTheToolBar)
{
    auto* bar = window->findChild<AppToolBar*>(QStringLiteral("AppToolBar"));
    // QPointer turns null when its object is destroyed. QPushButton does not take ownership of a
    // menu set on it, so without another owner the menus would outlive the bar.
    QList<QPointer<QMenu>> menus;
    for (const char* name : {"addObjectToolButton", "measureToolButton", "cloneToolButton"}) {
        QMenu* menu = bar->findChild<QPushButton*>(QString::fromLatin1(name))->menu();
        ASSERT_TRUE(menu) << name;
        menus << menu;
    }
    delete bar;
    for (const QPointer<QMenu>& menu : menus)
        EXPECT_TRUE(menu.isNull());
}

TEST_F(ToolBar, ClosingTheNavigatorUnchecksShowWorkLevelAndCheckingShowsItAgain)
{
    showWindow();
    DockWidget* dock = window->navigator()->dock();
    ASSERT_TRUE(dock->isVisible());
    ASSERT_TRUE(ui().actionShowHideWorkLevel->isChecked());
    // Closed through the dock itself, not the action, so the action has to learn of it; the second
    // half goes the other way, from the menu entry to the dock.
    dock->close();
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(ui().actionShowHideWorkLevel->isChecked());

    clickInMenu(ui().miView, ui().actionShowHideWorkLevel);
    EXPECT_TRUE(ui().actionShowHideWorkLevel->isChecked());
    EXPECT_TRUE(dock->isVisible());
}

TEST_F(ToolBar, UndoFromTheEditMenuLeavesTheCommandRedoable)
{
    openFixtureProject();
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kAssembly, "+"), nullptr));
    // The Edit menu is found by its place, the second in the menu bar; a menu added before it
    // would break this line.
    QMenu* edit = window->menuBar()->actions().at(1)->menu();
    clickInMenu(edit, named("kUndoAction"));
    EXPECT_EQ(controller->accessModel()->getEntityFromId(kAssembly)->getName(), "Base");
    // A click must undo once and leave the command to be redone; the name alone would not show
    // that.
    EXPECT_TRUE(controller->isRedoAvailable());
}

// The timer as the settings left it: running, and with what interval.
struct AutoSaveRow
{
    const char* name;
    // The autosave flag the window is built with.
    bool atStart;
    // The values set one after another while the window is open, each followed by the call the
    // settings make; an empty list tests the start alone.
    std::vector<bool> accepted;
    bool running;
};

class AutoSave : public WorkspaceFixture, public ::testing::WithParamInterface<AutoSaveRow>
{
protected:
    void SetUp() override
    {
        // Set before the base class builds the window, since the timer's first state comes from
        // it.
        autoSaveAtStart = GetParam().atStart;
        WorkspaceFixture::SetUp();
    }
    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        // The configuration is shared by the whole process, so a value left off would carry over
        // into later tests.
        Config::instance()->m_autoSave = true;
    }
};

TEST_P(AutoSave, TimerFollowsTheFlag)
{
    auto* timer = window->findChild<QTimer*>(QStringLiteral("autoSaveTimer"));
    ASSERT_TRUE(timer);
    int timerId = timer->timerId();
    for (bool flag : GetParam().accepted) {
        Config::instance()->m_autoSave = flag;
        // Read before the call, because only a timer that ran already can be wrongly restarted.
        const bool wasRunning = timer->isActive();
        window->onAutoSaveChanged();
        // A restarted QTimer gets a new id and begins its wait afresh, which would put off the
        // next save. In the row "OnTwice" the first true starts the timer and its id is noted; the
        // second true must leave that id as it is.
        if (wasRunning && flag) {
            EXPECT_EQ(timer->timerId(), timerId) << "a running timer is not restarted";
        }
        timerId = timer->timerId();
    }
    EXPECT_EQ(timer->isActive(), GetParam().running);
    if (timer->isActive()) {
        // In milliseconds: 180000 is three minutes.
        EXPECT_EQ(timer->interval(), 180000);
    }
}

// The rows cover both states at the start and the changes from them; "SwitchedOff" also shows that
// a running timer is stopped.
INSTANTIATE_TEST_SUITE_P(Workspace, AutoSave,
                         ::testing::Values(AutoSaveRow{"OffAtStart", false, {}, false},
                                           AutoSaveRow{"OnAtStart", true, {}, true},
                                           AutoSaveRow{"SwitchedOn", false, {true}, true},
                                           AutoSaveRow{"OnTwice", false, {true, true}, true},
                                           AutoSaveRow{"SwitchedOff", true, {false}, false}),
                         [](const auto& info) { return std::string(info.param.name); });
