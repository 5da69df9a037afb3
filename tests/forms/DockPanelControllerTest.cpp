// The dock panel controller's choice of the property panel for each broadcast, its broadcast
// connection to the current panel, the dock's title and area, and the message strip.

#include "DockFixture.h"

#include "ui/dockable-tool-panel/MessageListWidget.h"

#include "Model/CModel.h"

#include <QLineEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kUnchanged = -1;
constexpr int kNoKind = -1;
constexpr int kSelect = ActionDetails::eSelectionAction;
constexpr int kInsert = ActionDetails::eInsertAction;
constexpr int kDelete = ActionDetails::eDeleteAction;
constexpr int kUpdate = ActionDetails::eUpdateAction;

struct Rec
{
    int source;
    int actionType = -1;
    bool undo = false;
};

struct ChoiceRow
{
    const char* name;
    eHierarchyLevelType level;
    int containerType;
    std::vector<Rec> records;
    // The form type shown afterwards, or kUnchanged for the door panel the row starts with.
    int expected;
    int expectedKind;
};

const ChoiceRow kChoiceRows[] = {
        {"HierarchyChangeAtABoardLevelShowsTheBoardDetails", eBoardInAssemblyLevel, 6, {{1}}, 7, 6},
        {"HoleSelectionInADrawerBoardShowsItsDetails", eBoardInDrawerLevel, 11, {{27}}, 7, 11},
        {"HierarchyChangeInAHardwareBoardShowsItsDetails", eBoardInHardwareLevel, 14, {{28}}, 7, 14},
        {"BoardSelectionRecordShowsTheBoardPanel", eAssemblyLevel, 6, {{6, kSelect}}, 6, 6},
        {"AnAssemblyUpdateKeepsTheFirstChoice", eAssemblyLevel, 6, {{6, kSelect}, {5, kUpdate}}, 6, 6},
        {"ALaterChoiceWins", eAssemblyLevel, 6, {{9, kSelect}, {6, kSelect}}, 6, 6},
        {"AnEdgeSelectionHasNoPanel", eAssemblyLevel, 6, {{17, kSelect}}, kUnchanged, kNoKind},
        {"AnInsertShowsThePanelOfItsKind", eAssemblyLevel, 9, {{9, kInsert}}, 4, kNoKind},
        {"UndoOfADeleteShowsThePanelOfItsKind", eAssemblyLevel, 12, {{12, kDelete, true}}, 5, 12},
        {"AnAssemblyUpdateLeavesTheDock", eAssemblyLevel, 5, {{5, kUpdate}}, kUnchanged, kNoKind},
        {"DeselectingInABoardKeepsTheEarlierChoice", eBoardInAssemblyLevel, 6, {{9, kSelect}, {35}}, 4, kNoKind},
        {"DeselectingInABoardAloneLeavesTheDock", eBoardInDoorLevel, 10, {{35}}, kUnchanged, kNoKind},
        {"DeselectingAtTheProjectShowsTheProjectPanel", eProjectLevel, 4, {{35}}, 1, kNoKind},
        {"DeselectingInADrawerShowsTheDrawerPanel", eDrawerLevel, 9, {{35}}, 4, kNoKind},
        {"HierarchyChangeAtAnAssemblyShowsThePanelOfTheCurrentItem", eAssemblyLevel, 5, {{1}}, 2, kNoKind},
};

class PanelChoice : public DockFixture, public ::testing::WithParamInterface<ChoiceRow>
{
};

TEST_P(PanelChoice, ShowsThePanelOfTheBroadcast)
{
    const ChoiceRow& row = GetParam();
    initController();
    broadcast({record(eDoorInAssembly, kSelect)});
    ASSERT_EQ(currentType(), ItemFormController::eDoorForm);

    // The level and the current container as a selection leaves them; the assembly current.
    model()->setCurrentItem(loadedBase());
    model()->setCurrentLevel(row.level);
    ItemIdentifier container;
    container.type = row.containerType;
    container.ids = {1};
    model()->setCurrentContainer(container);
    std::vector<CActionInfo> records;
    for (const Rec& r : row.records)
        records.push_back(record(r.source, r.actionType, r.undo));
    broadcast(records);

    const int expected = row.expected == kUnchanged ? ItemFormController::eDoorForm : row.expected;
    EXPECT_EQ(currentType(), expected);
    if (row.expectedKind != kNoKind && expected != ItemFormController::eBoardForm) {
        EXPECT_EQ(panel(static_cast<ItemFormController::FormType>(expected))->kind, row.expectedKind);
    }
    // The panel shown is on the page the dock shows.
    EXPECT_TRUE(dock->currentForm()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Records, PanelChoice, ::testing::ValuesIn(kChoiceRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DockFixture, ACurrentPanelHearsEachBroadcastOnceAndNoneAfterItsTurn)
{
    initController();
    TestPanel* assembly = panel(ItemFormController::eAssemblyForm);
    model()->setCurrentLevel(eAssemblyLevel);
    std::vector<int> heard;
    auto count = [&](const std::vector<CActionInfo>& records) {
        const int before = assembly->updates;
        broadcast(records);
        heard.push_back(assembly->updates - before);
    };
    count({record(eAssemblyItem, kSelect)});  // its reload and the broadcast
    count({record(eAssemblyItem, kUpdate)});  // current: once, not twice
    count({record(eDoorInAssembly, kSelect)}); // its turn ends before the broadcast reaches it
    count({record(eAssemblyItem, kUpdate)});
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 0, 0}));
}

TEST_F(DockFixture, ChoosingTheCurrentPanelAgainReloadsIt)
{
    initController();
    broadcast({record(eDoorInAssembly, kSelect)});
    TestPanel* door = panel(ItemFormController::eDoorForm);
    const int before = door->updates;
    broadcast({record(eDoorInAssembly, kSelect)});
    EXPECT_EQ(door->updates - before, 2);
    EXPECT_TRUE(door->isVisible());
}

TEST_F(DockFixture, TheFirstPanelShowsTheDockWithItsTitle)
{
    initController();
    dock->dockWidget()->hide();
    broadcast({record(eDrawerInAssembly, kSelect)});
    EXPECT_TRUE(dock->isDockWidgetVisible());
    EXPECT_EQ(dock->dockWidget()->windowTitle(), QStringLiteral("Panel 4"));
    broadcast({record(eHardwareInAssembly, kSelect)});
    EXPECT_EQ(dock->dockWidget()->windowTitle(), QStringLiteral("Panel 5"));
    EXPECT_EQ(dock->getCurrentFormTitle(), QStringLiteral("Panel 5"));
    EXPECT_EQ(dock->dockWidget()->objectName(), QStringLiteral("ToolPanelDockWidget"));
}

TEST_F(DockFixture, ABroadcastDuringTheInitialLoadLeavesTheCurrentPanel)
{
    initController();
    broadcast({record(eDoorInAssembly, kSelect)});
    model()->setInitialLoadStarted(true);
    broadcast({record(eDrawerInAssembly, kSelect)});
    model()->setInitialLoadStarted(false);
    EXPECT_EQ(currentType(), ItemFormController::eDoorForm);
}

TEST_F(DockFixture, ABroadcastDuringTheInitialLoadStillPicksTheFirstPanel)
{
    initController();
    model()->setInitialLoadStarted(true);
    broadcast({record(eDrawerInAssembly, kSelect)});
    model()->setInitialLoadStarted(false);
    EXPECT_EQ(currentType(), ItemFormController::eDrawerForm);
}

namespace {
QStringList g_warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}
} // namespace

TEST_F(DockFixture, ATopDockAreaIsRefusedForTheRightOne)
{
    g_warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    initController(Qt::TopDockWidgetArea);
    qInstallMessageHandler(previous);
    EXPECT_EQ(window->dockWidgetArea(dock->dockWidget()), Qt::RightDockWidgetArea);
    EXPECT_TRUE(g_warnings.contains(
            QStringLiteral("Invalid dock area for the Tool Panel. Use the default one - right side dock area.")));
}

// A panel whose activation announces a change, as a panel that saves on show would.
class ReentrantPanel : public TestPanel
{
public:
    ReentrantPanel() : TestPanel(ItemFormController::eDrawerForm) {}
    void onActivated() override
    {
        TestPanel::onActivated();
        GET_CONTROLLER()->emitModelChanged({record(eDoorInAssembly, ActionDetails::eSelectionAction)});
    }
};

TEST_F(DockFixture, AChoiceReachedWhileSwitchingIsRefusedNotDeadlocked)
{
    factory.set(ItemFormController::eDrawerForm, {[](ContainerPreviewManager*) { return new ReentrantPanel; },
                                                  nullptr, nullptr});
    initController();
    g_warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    broadcast({record(eDrawerInAssembly, kSelect)});
    qInstallMessageHandler(previous);
    EXPECT_EQ(currentType(), ItemFormController::eDrawerForm);
    EXPECT_EQ(g_warnings.size(), 1);
}

TEST_F(DockFixture, PanelLinesReachTheStripInTheirGroupOnly)
{
    initController();
    auto* strip = dock->dockWidget()->findChild<MessageListWidget*>();
    ASSERT_NE(strip, nullptr);
    TestPanel* door = panel(ItemFormController::eDoorForm);
    TestPanel* drawer = panel(ItemFormController::eDrawerForm);
    door->writeMessage(Messaging::Error, QStringLiteral("door line"));
    drawer->writeMessage(Messaging::Error, QStringLiteral("drawer line"));
    door->eraseAllMessages();
    ASSERT_EQ(strip->count(), 1);
    EXPECT_EQ(strip->item(0)->text(), QStringLiteral("drawer line"));
}

// Every row of an assembly selected (a click on a sheet's column title does it): no item panel
// of one of them, which could show none, but the assembly's.
TEST_F(DockFixture, SeveralItemsSelectedShowThePanelOfTheirContainer)
{
    initController();
    broadcast({record(eDoorInAssembly, kSelect)});
    ItemIdentifier base;
    loadedBase()->getIdentifier(&base);
    model()->setCurrentLevel(eAssemblyLevel);
    model()->setCurrentContainer(base);
    model()->setCurrentSelection({ItemIdentifier(base.ids.front(), 0, eBoardInAssembly),
                                  ItemIdentifier(base.ids.front(), 0, eDrawerInAssembly)});
    broadcast({record(eDeselectAll), record(eBoardInAssembly, kSelect), record(eDrawerInAssembly, kSelect)});
    EXPECT_EQ(currentType(), ItemFormController::eAssemblyForm);
}

TEST_F(DockFixture, ABoardSelectionShowsTheRealBoardPanelWithItsName)
{
    initController();
    CBoard* side = enterSide(eAssemblyLevel);
    ItemIdentifier identifier;
    side->getIdentifier(&identifier);
    auto details = std::make_shared<ActionDetails>();
    details->actionType = ActionDetails::eSelectionAction;
    details->setIdentifier(identifier);
    broadcast({CActionInfo(eBoardInAssembly, details)});
    auto* board = dynamic_cast<BoardForm*>(dock->currentForm());
    ASSERT_NE(board, nullptr);
    auto* name = board->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Side"));
}

} // namespace
