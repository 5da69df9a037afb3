// The workspace's entries of a 3D view's context menu, from the level, the modes and what the
// general spreadsheet has selected, and the item actions they forward to it.

#include "RecordingSheetView.h"
#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "commands/ProjectEditModes.h"

#include "Joinery/CopyAttributesDialog.h"
#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableWidget.h"

#include "Model/CContouring.h"
#include "Model/CEdge.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{
QStringList texts(const QMenu& menu)
{
    QStringList entries;
    for (QAction* action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

QAction* entry(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

struct MenuRow
{
    const char* name;
    eHierarchyLevelType level;
    ItemIdentifier selected;
    int items, boards, hiddenBoards, hiddenItems, assemblies;
    bool shrink, slanting;
    QStringList entries;
};

const QStringList kBoardEntries{"View entry", "Delete selected", "Rotate selected", "Clone selected", "Hide selected",
                                "Board Color", "Show", "Orientation", "Dynamic texture", "Insert"};

const MenuRow kMenuRows[] = {
    {"ShrinkStretchClearsTheWholeMenu", eAssemblyLevel, shop::kTop, 1, 1, 0, 0, 0, true, false, {}},
    {"SlantingKeepsOnlyTheViewEntries", eAssemblyLevel, shop::kTop, 1, 1, 0, 0, 0, false, true, {"View entry"}},
    {"ProjectLevelWithNothingSelected", eProjectLevel, shop::kProject, 0, 0, 0, 0, 0, false, false,
     {"View entry", "Insert"}},
    {"TwoBoardsAtTheAssemblyLevel", eAssemblyLevel, shop::kTop, 2, 2, 0, 0, 0, false, false, kBoardEntries},
    {"OneBoardAtABoardLevel", eBoardInAssemblyLevel, shop::kTop, 1, 1, 0, 0, 0, false, false,
     {"View entry", "Copy attributes", "Rotate selected", "Clone selected", "Hide selected", "Board Color", "Show"}},
    {"AnAssemblyAtTheProjectLevel", eProjectLevel, shop::kWall, 1, 0, 0, 0, 1, false, false,
     {"View entry", "Delete selected", "Rotate selected", "Clone selected", "Show", "Merge Assembly with another",
      "Insert"}},
    {"AHiddenBoardAmongOthers", eAssemblyLevel, shop::kTop, 2, 2, 1, 1, 0, false, false, {"View entry", "Insert"}},
    {"EverythingSelectedHidden", eAssemblyLevel, shop::kTop, 1, 1, 1, 1, 0, false, false, {"View entry"}},
};

class ViewContextMenu : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        project = shop::build();
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
        window->setSpreadsheetView(eGeneralSpreadsheet, &sheet);
        window->setSpreadsheetView(eLevelSpreadsheet, &levelSheet);
        menu.addAction(QStringLiteral("View entry"));
    }

    void select(eHierarchyLevelType level, const ItemIdentifier& item)
    {
        controller->accessModel()->setCurrentLevel(level);
        controller->accessModel()->setCurrentItemIdentifier(item);
    }

    CProject* project = nullptr;
    RecordingSheetView sheet;
    RecordingSheetView levelSheet;
    QMenu menu;
};

class ContextMenuScenarios : public ViewContextMenu, public ::testing::WithParamInterface<MenuRow>
{
};

TEST_P(ContextMenuScenarios, ListTheirEntriesInOrder)
{
    const MenuRow& row = GetParam();
    select(row.level, row.selected);
    sheet.items = row.items;
    sheet.boards = row.boards;
    sheet.hiddenBoards = row.hiddenBoards;
    sheet.hiddenItems = row.hiddenItems;
    sheet.assemblies = row.assemblies;
    ProjectEditModes::of(*project).shrinkStretchMode = row.shrink;
    ProjectEditModes::of(*project).slantingEditMode = row.slanting;
    window->initViewsContextMenu(nullptr, &menu);
    EXPECT_EQ(texts(menu), row.entries);
}

INSTANTIATE_TEST_SUITE_P(Workspace, ContextMenuScenarios, ::testing::ValuesIn(kMenuRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewContextMenu, EntriesForwardToTheGeneralSpreadsheet)
{
    select(eAssemblyLevel, shop::kTop);
    controller->accessModel()->getCurrentBoard()->setBoardThicknessDirection(eWidth);
    sheet.items = sheet.boards = 1;
    window->initViewsContextMenu(nullptr, &menu);
    entry(menu, "Delete selected")->trigger();
    entry(*entry(menu, "Rotate selected")->menu(), QStringLiteral("Rotate right 90") + QChar(0x00B0))->trigger();
    entry(*entry(menu, "Clone selected")->menu(), "Clone and mirror")->trigger();
    entry(*entry(menu, "Orientation")->menu(), "Horizontal")->trigger();
    entry(*entry(menu, "Insert")->menu(), "Insert Door")->trigger();
    EXPECT_EQ(sheet.calls, QStringList({"delete", "rotate 2", "clone and mirror", "orientation 0", "insert 8"}));
}

TEST_F(ViewContextMenu, DefaultColourClearsTheBoardColourOnceThroughTheGeneralSpreadsheet)
{
    select(eAssemblyLevel, shop::kTop);
    sheet.items = sheet.boards = 1;
    window->initViewsContextMenu(nullptr, &menu);
    QMenu* colours = entry(menu, "Board Color")->menu();
    EXPECT_TRUE(entry(*colours, "Default")->isChecked());
    EXPECT_FALSE(entry(*colours, "Red")->isChecked());
    entry(*colours, "Default")->trigger();
    EXPECT_EQ(sheet.calls, QStringList{"colour #00000000"});
    EXPECT_TRUE(levelSheet.calls.isEmpty()) << "both sheets select the same boards";
}

TEST_F(ViewContextMenu, ColourGoesThroughTheLevelSpreadsheetWhenTheGeneralHasNoBoardSelected)
{
    select(eAssemblyLevel, shop::kTop);
    levelSheet.items = levelSheet.boards = 1;
    window->onColorBoardRedAction();
    EXPECT_TRUE(sheet.calls.isEmpty());
    EXPECT_EQ(levelSheet.calls, QStringList{"colour #ffff0000"});
}

TEST_F(ViewContextMenu, TheBoardsOwnOrientationIsDisabled)
{
    select(eAssemblyLevel, shop::kTop);
    sheet.items = sheet.boards = 1;
    window->initViewsContextMenu(nullptr, &menu);
    QMenu* orientation = entry(menu, "Orientation")->menu();
    const eDimensionNames own = controller->accessModel()->getCurrentBoard()->getBoardThicknessDirection();
    const char* names[] = {"Horizontal", "Vertical", "Flat"};
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(entry(*orientation, names[axis])->isEnabled(), axis != own) << names[axis];
}

TEST_F(ViewContextMenu, InsertIsDisabledWhileTheAssemblyIsExploded)
{
    select(eAssemblyLevel, shop::kTop);
    controller->accessModel()->getCurrentAssembly()->setExplodeMode(true);
    window->initViewsContextMenu(nullptr, &menu);
    ASSERT_NE(entry(menu, "Insert"), nullptr);
    EXPECT_FALSE(entry(menu, "Insert")->isEnabled());
    EXPECT_EQ(texts(*entry(menu, "Insert")->menu()),
              QStringList({"Insert Board", "Insert Hardware", "Insert Door", "Insert Drawer"}));
}
}

namespace
{
TEST_F(ViewContextMenu, TheCloneActionsRunOnTheGeneralSpreadsheet)
{
    named("kCloneAction")->trigger();
    named("kCloneAndMirrorAction")->trigger();
    named("kCloneAndSpaceAction")->trigger();
    EXPECT_EQ(sheet.calls, QStringList({"clone", "clone and mirror", "clone and space"}));
    EXPECT_TRUE(levelSheet.calls.isEmpty());
}
}

TEST_F(ViewContextMenu, CopyAttributesCopiesTheCurrentEdgesProfileAsOneUndoStep)
{
    select(eBoardInAssemblyLevel, shop::kTop);
    CBoard& top = *controller->accessModel()->getCurrentBoard();
    auto* cove = new CContouring;
    cove->setContouringType(eContouringCove);
    cove->setDimension({18, 0, 1});
    int sourceId = -1;
    int targetId = -1;
    top.getEdgeByIndex(0, sourceId)->setContouring(cove);
    top.getEdgeByIndex(2, targetId);
    top.surfaces().setCurrentId(-1);
    top.edges().setCurrentId(sourceId);
    sheet.items = sheet.boards = 1;
    window->initViewsContextMenu(nullptr, &menu);

    bool opened = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<CopyAttributesDialog*>(modal);
        opened = dialog != nullptr;
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        auto* source = dialog->findChild<BDTableWidget*>(QStringLiteral("sourceTableWidget"));
        source->model()->rowItem(0)->cell(BDCell::eContourEdgeCell)->setCheckState(Qt::Checked);
        BDModel& rows = *dialog->findChild<BDTableWidget*>(QStringLiteral("destinationTableWidget"))->model();
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.rowItem(r)->type() == BDItem::eEdgeRow && rows.rowItem(r)->id() == targetId)
                rows.rowItem(r)->checkCell()->setCheckState(Qt::Checked);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    const int undoBefore = controller->undoCount();
    entry(menu, "Copy attributes")->trigger();
    ASSERT_TRUE(opened);
    ASSERT_EQ(controller->undoCount(), undoBefore + 1);
    const auto profile = [&top, targetId] {
        const CContouring* contouring = top.getEdgeByID(targetId)->contouring();
        return contouring ? contouring->getContouringType() : eContouringNone;
    };
    EXPECT_EQ(profile(), eContouringCove);
    controller->Undo(false);
    EXPECT_EQ(profile(), eContouringNone);
    controller->Redo();
    EXPECT_EQ(profile(), eContouringCove);
    EXPECT_EQ(top.getEdgeByID(targetId)->contouring()->getDimension(), cove->getDimension());
}
