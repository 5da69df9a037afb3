// The named actions: the table of all 34, lookups, checkable toggles and the alignment panel.

#include "Shell/ShellResources.h"
#include "ui/widgets/SwitchWidget.h"
#include "ui/actions/ActionFactory.h"
#include "ui/actions/AlignAction.h"
#include "ui/actions/AlignToolBarWidget.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
struct ActionRow
{
    const char* name;
    const char* text;
    bool checkable;
    QKeySequence shortcut;
};

std::vector<ActionRow> actionRows()
{
    return {
        {"kPhotoRenderAction", "", false, {}},
        {"kAlignAction", "", false, {}},
        {"kUndoAction", "Undo", false, QKeySequence(QKeySequence::Undo)},
        {"kRedoAction", "Redo", false, QKeySequence(QKeySequence::Redo)},
        {"kSetupAction", "Setup", false, {}},
        {"kRotateAction", "Rotate", false, {}},
        {"kCloneAction", "Clone", false, {}},
        {"kCloneAndMirrorAction", "Clone and Mirror", false, {}},
        {"kCloneAndSpaceAction", "Clone and Space", false, {}},
        {"kAddBoard", "Add Board", false, {}},
        {"kAddDoor", "Add Door", false, {}},
        {"kAddDrawer", "Add Drawer", false, {}},
        {"kAddHardware", "Add Hardware", false, {}},
        {"kAddNewAssemblyAction", "Add Assembly", false, {}},
        {"kFromCabinetWizardAction", "From Cabinet Wizard", false, {}},
        {"kFromLibraryAction", "From Library", false, {}},
        {"kSaveProjectAction", "Save", false, {}},
        {"kSaveAsProjectAction", "Save As", false, {}},
        {"kImportProjectAction", "Import", false, {}},
        {"kExportProjectAction", "Export", false, {}},
        {"kShowPointOfOrigin", "Show points of origin", true, {}},
        {"kShowMeasurementTape", "Show measurement tape", true, {}},
        {"kShowResizePoints", "Show resize points", true, {}},
        {"kShowCornerPoints", "Show corner points", true, {}},
        {"kSwitchDistancesRelativesToProject", "Distances relative to a project", true, {}},
        {"kOpenMaterialsDialog", "Materials...", false, {}},
        {"kCloseMaterialsDialog", "", false, {}},
        {"kOpenChangeMaterialsDialog", "Change Materials...", false, {}},
        {"kNewShopDrawing", "New Shop Drawing...", false, {}},
        {"kListShopDrawing", "List Available Shop Drawings...", false, {}},
        {"kCloseProject", "Close Project", false, {}},
        {"kShowMaterialBackup", "Material Backups...", false, {}},
        {"kOpenManualWebPage", "Manual", false, {}},
        {"kShowHideWorkLevelAction", "Show Work Level", true, {}},
    };
}

class NamedAction : public ::testing::TestWithParam<ActionRow>
{
protected:
    ActionFactory factory;
};

TEST_P(NamedAction, HasItsTextCheckableFlagAndShortcut)
{
    const ActionRow& row = GetParam();
    QAction* action = factory.get(QString::fromLatin1(row.name));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromLatin1(row.text));
    EXPECT_EQ(action->isCheckable(), row.checkable);
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(action->shortcut(), row.shortcut);
    EXPECT_TRUE(action->icon().isNull());
    EXPECT_EQ(action->parent(), &factory);
}

INSTANTIATE_TEST_SUITE_P(EveryName, NamedAction, ::testing::ValuesIn(actionRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActionFactory, RedoAnswersCtrlYAsWellAsTheDesktopsRedoKey)
{
    ActionFactory factory;
    const QList<QKeySequence> keys = factory.get(QStringLiteral("kRedoAction"))->shortcuts();
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    for (const QKeySequence& desktop : QKeySequence::keyBindings(QKeySequence::Redo))
        EXPECT_TRUE(keys.contains(desktop)) << desktop.toString().toStdString();
}

TEST(ActionFactory, HoldsExactlyTheThirtyFourActionsAsItsChildren)
{
    ActionFactory factory;
    EXPECT_EQ(factory.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), 34);
}

TEST(ActionFactory, GivesTheSameObjectEveryTimeAndNullForUnknownNames)
{
    ActionFactory factory;
    QAction* undo = factory.get(QStringLiteral("kUndoAction"));
    EXPECT_EQ(factory.get(QStringLiteral("kUndoAction")), undo);
    EXPECT_EQ(factory.get(QStringLiteral("kundoaction")), nullptr);
    EXPECT_EQ(factory.get(QStringLiteral("kNoSuchAction")), nullptr);
    for (const ActionRow& row : actionRows())
        EXPECT_NE(factory.get(QString::fromLatin1(row.name)), nullptr) << row.name;
    EXPECT_NE(qobject_cast<AlignAction*>(factory.get(QStringLiteral("kAlignAction"))), nullptr);
    EXPECT_TRUE(factory.get(QStringLiteral("kSaveProjectAction"))->isShortcutVisibleInContextMenu());
}

TEST(ActionFactory, CheckableActionTogglesAndPassesItsStateToTheHandler)
{
    ActionFactory factory;
    QAction* origin = factory.get(QStringLiteral("kShowPointOfOrigin"));
    QSignalSpy triggered(origin, &QAction::triggered);
    origin->trigger();
    origin->trigger();
    ASSERT_EQ(triggered.size(), 2);
    EXPECT_TRUE(triggered.at(0).at(0).toBool());
    EXPECT_FALSE(triggered.at(1).at(0).toBool());
}

// The alignment panel as a container shows it, clicked with the mouse.
class AlignPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initShellResources();
        align = factory.get(QStringLiteral("kAlignAction"));
        menu.addAction(align);
        menu.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        panel = menu.findChild<AlignToolBarWidget*>();
        ASSERT_NE(panel, nullptr);
    }

    QPushButton* button(const char* name) const { return panel->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // The switch's own control, whatever its class: the child that is not one of its labels.
    void clickSwitch() const
    {
        auto* edge = panel->findChild<SwitchWidget*>();
        for (QWidget* child : edge->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<QLabel*>(child)) {
                QTest::mouseClick(child, Qt::LeftButton);
                return;
            }
        }
        FAIL() << "the switch has no control";
    }

    ActionFactory factory;
    QAction* align = nullptr;
    QToolBar menu;
    AlignToolBarWidget* panel = nullptr;
};

TEST_F(AlignPanel, ClickTriggersTheActionWithTheAlignmentAndTheEdgeChoice)
{
    QSignalSpy triggered(align, &QAction::triggered);
    QTest::mouseClick(button("midXButton"), Qt::LeftButton);
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(align->data().value<AlignActionInfo>(), AlignActionInfo(AlignMidX, true));

    clickSwitch();
    QTest::mouseClick(button("midXButton"), Qt::LeftButton);
    ASSERT_EQ(triggered.size(), 2);
    EXPECT_EQ(align->data().value<AlignActionInfo>(), AlignActionInfo(AlignMidX, false));
}

TEST_F(AlignPanel, LaysOutTheNineButtonsByValue)
{
    const char* names[] = {"leftButton", "midXButton", "rightButton", "topButton", "midYButton",
                           "bottomButton", "backButton", "midZButton", "frontButton"};
    QSignalSpy aligned(panel, &AlignToolBarWidget::alignTriggered);
    for (int value = 0; value < 9; ++value) {
        QPushButton* current = button(names[value]);
        ASSERT_NE(current, nullptr) << names[value];
        EXPECT_TRUE(current->isFlat());
        QTest::mouseClick(current, Qt::LeftButton);
        ASSERT_EQ(aligned.size(), value + 1);
        EXPECT_EQ(aligned.last().at(0).value<AlignType>(), value) << names[value];
    }
    EXPECT_LT(button("leftButton")->x(), button("midXButton")->x());
    EXPECT_LT(button("leftButton")->y(), button("topButton")->y());
    EXPECT_EQ(button("topButton")->x(), button("leftButton")->x());
}

TEST_F(AlignPanel, EveryContainerGetsItsOwnPanelThatTriggersTheSameAction)
{
    QToolBar second;
    second.addAction(align);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    auto* other = second.findChild<AlignToolBarWidget*>();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, panel);
    QSignalSpy triggered(align, &QAction::triggered);
    QTest::mouseClick(other->findChild<QPushButton*>(QStringLiteral("frontButton")), Qt::LeftButton);
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(align->data().value<AlignActionInfo>(), AlignActionInfo(AlignFront, true));
}
}
