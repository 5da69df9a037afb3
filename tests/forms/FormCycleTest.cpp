// The edit and update cycle of a dock panel on a project read from a real database file.

#include "AssemblyTestPanel.h"
#include "LoadedProjectFixture.h"

#include "commands/CActionInfo.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "ui/dockable-tool-panel/MessageListWidget.h"
#include "ui/misc/ShadowBorderGraphicsEffect.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {
const char* const kRefusal = "\"Base\" does not fit into the project.";

// Lines of the strip as "group: text" (type 3 lines only).
std::vector<std::string> errorLines(const MessageListWidget& strip)
{
    std::vector<std::string> lines;
    for (int row = 0; row < strip.count(); ++row) {
        const QListWidgetItem* line = strip.item(row);
        if (line->data(MessageListWidget::kMessageTypeDataRole).toInt() == Messaging::Error)
            lines.push_back(
                (line->data(MessageListWidget::kMessageGroupDataRole).toString() + ": " + line->text()).toStdString());
    }
    return lines;
}

void typeInto(QAbstractSpinBox* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// An assembly update that says whether it ran and when it was destroyed.
class ProbedUpdate : public CUpdateAssemblyCommand
{
public:
    ProbedUpdate(bool valid, bool& ran, bool& destroyed) : m_valid(valid), m_ran(ran), m_destroyed(destroyed)
    {
        assemblyId = 0;
    }
    ~ProbedUpdate() override { m_destroyed = true; }
    std::vector<CActionInfo> Do(IModel* model) override
    {
        m_ran = true;
        return CUpdateAssemblyCommand::Do(model);
    }
    bool isValid() const override { return m_valid; }

private:
    bool m_valid;
    bool& m_ran;
    bool& m_destroyed;
};

class FormCycle : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        LoadedProjectFixture::SetUp();
        panel = std::make_unique<AssemblyTestPanel>();
        QObject::connect(panel.get(), &AbstractDockablePanelForm::writeMessageSignal, &strip,
                         [this](Messaging::MessageType type, const QString& group, const QString& text) {
                             strip.addMessage(text, type, group);
                         });
        QObject::connect(panel.get(), &AbstractDockablePanelForm::eraseAllMessagesSignal, &strip,
                         [this](const QString& group) { strip.clearMessages(group); });
        panel->show();
        controller->emitModelChanged({CActionInfo(eAllItems)});
        panel->reloads.clear();
        panel->blinkColours.clear();
    }

    CalculatorSpinBox* field(const char* name) const { return panel->findChild<CalculatorSpinBox*>(name); }
    QPushButton* button(const char* name) const { return panel->findChild<QPushButton*>(name); }

    // Moves the assembly's bottom to 50 the way a user does: types it, then recalculates Top.
    void moveBottomTo50()
    {
        typeInto(field("doubleSpinBoxBottom"), "50");
        QTest::mouseClick(button("pushButtonTop"), Qt::LeftButton);
    }

    // A refusal whatever the values, to show how the panel reports one.
    void refuseEveryUpdate()
    {
        controller->setVerifier(
            [](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages, geometry::Vec3*) {
                messages.push_back(kRefusal);
                return false;
            });
    }

    QColor sizeWidgetText() const { return panel->dimLoc->palette().color(QPalette::Active, QPalette::WindowText); }

    MessageListWidget strip;
    std::unique_ptr<AssemblyTestPanel> panel;
};
} // namespace

TEST_F(FormCycle, AcceptedEditIsOneUndoStepAndSkipsOnlyItsOwnBroadcast)
{
    moveBottomTo50();
    EXPECT_EQ(loadedBase()->getCoordinates().x, 50);
    EXPECT_TRUE(panel->reloads.empty()) << "the panel reloaded for its own command";
    EXPECT_TRUE(errorLines(strip).empty());

    controller->Undo(false);
    EXPECT_EQ(loadedBase()->getCoordinates().x, 10);
    EXPECT_FALSE(controller->isUndoAvailable()) << "the edit took more than one undo step";
    ASSERT_EQ(panel->reloads.size(), 1u) << "the broadcast after the apply was swallowed";
    EXPECT_EQ(panel->reloads[0].source, eAssemblyItem);
    EXPECT_EQ(field("doubleSpinBoxBottom")->value(), 10);
}

TEST_F(FormCycle, RefusedEditShowsTheModelsValuesAndTheMessagesAndBlinksUntilTheNextBroadcast)
{
    refuseEveryUpdate();
    moveBottomTo50();
    EXPECT_EQ(loadedBase()->getCoordinates().x, 10) << "a refused command was left applied";
    EXPECT_EQ(errorLines(strip), (std::vector<std::string>{std::string("AssemblyTestPanel: ") + kRefusal}));
    ASSERT_EQ(panel->reloads.size(), 1u) << "the refused values stayed in the panel";
    EXPECT_EQ(panel->reloads[0].source, eAllItems);
    EXPECT_EQ(field("doubleSpinBoxBottom")->value(), 10);
    EXPECT_EQ(field("doubleSpinBoxTop")->value(), 730);
    EXPECT_TRUE(panel->blinkColours.empty()) << "blinked before the blink timer's first tick";

    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->blinkColours.size() >= 2; }, 4000));
    EXPECT_EQ(panel->blinkColours[0], QColor(Qt::black));
    EXPECT_EQ(panel->blinkColours[1], QColor(Qt::red));
    EXPECT_EQ(sizeWidgetText(), panel->blinkColours.back()) << "the size widget does not show the blink colour";

    controller->setVerifier(nullptr);
    controller->emitModelChanged({CActionInfo(eAssemblyItem)});
    EXPECT_EQ(panel->reloads.size(), 2u) << "the broadcast after a refusal did not reload the panel";
    EXPECT_TRUE(errorLines(strip).empty());
    EXPECT_EQ(panel->blinkColours.back(), QColor(Qt::black));
    EXPECT_EQ(sizeWidgetText(), QColor(Qt::black));
    const std::size_t colours = panel->blinkColours.size();
    QTest::qWait(700);
    EXPECT_EQ(panel->blinkColours.size(), colours) << "still blinking after the state ended";
}

TEST_F(FormCycle, InvalidCommandIsDeletedWithoutRunningAndBlinksWithoutLines)
{
    bool ran = false;
    bool destroyed = false;
    panel->commandFactory = [&] { return new ProbedUpdate(false, ran, destroyed); };
    moveBottomTo50();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_TRUE(errorLines(strip).empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->blinkColours.empty(); }, 4000));
}

TEST_F(FormCycle, NothingToApplyOrRefusedInputLeavesTheFormAsItWas)
{
    struct Case
    {
        const char* name;
        bool inputAccepted;
        bool nothingToApply;
    };
    for (const Case& c : {Case{"input refused", false, false}, Case{"nothing to apply", true, true}}) {
        SCOPED_TRACE(c.name);
        panel->inputAccepted = c.inputAccepted;
        panel->nothingToApply = c.nothingToApply;
        panel->VerifyAndApply();
        EXPECT_FALSE(controller->isUndoAvailable());
        // The skip flag was not set: the next broadcast reloads.
        panel->reloads.clear();
        controller->emitModelChanged({CActionInfo(eAssemblyItem)});
        EXPECT_EQ(panel->reloads.size(), 1u);
    }
}

TEST_F(FormCycle, ApplyRequestedWhileReloadingIsIgnored)
{
    panel->applyWhileReloading = true;
    controller->emitModelChanged({CActionInfo(eAssemblyItem)});
    EXPECT_EQ(panel->reloads.size(), 1u);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(FormCycle, RevertReloadsTheCurrentItemThroughTheFilter)
{
    model()->setCurrentItemIdentifier(ItemIdentifier(0, eAssemblyItem));
    refuseEveryUpdate();
    moveBottomTo50();
    ASSERT_FALSE(errorLines(strip).empty());
    panel->reloads.clear();

    panel->Revert();
    ASSERT_EQ(panel->reloads.size(), 1u);
    EXPECT_EQ(panel->reloads[0].source, eAssemblyItem);
    EXPECT_EQ(panel->reloads[0].actionType, ActionDetails::eUpdateAction);
    EXPECT_TRUE(errorLines(strip).empty()) << "Revert left the not-verified state on";

    panel->accepted.clear();
    panel->Revert();
    EXPECT_EQ(panel->reloads.size(), 1u) << "Revert passed a filtered source";
}

TEST_F(FormCycle, DeactivationErasesOnlyThePanelsLines)
{
    strip.addMessage("Door too wide", Messaging::Warning, QStringLiteral("DoorForm"));
    refuseEveryUpdate();
    moveBottomTo50();
    ASSERT_EQ(strip.count(), 2);
    panel->onDeactivated();
    ASSERT_EQ(strip.count(), 1);
    EXPECT_EQ(strip.item(0)->text(), "Door too wide");
}

namespace {
struct SourceRow
{
    const char* name;
    eElementChangeSource source;
    bool filterAccepts;
    bool reloads;
    bool refreshesTitle;
};

class BroadcastSources : public FormCycle, public ::testing::WithParamInterface<SourceRow>
{
};
} // namespace

TEST_P(BroadcastSources, ReachTheFormAsItsFilterSaysAndEndTheNotVerifiedState)
{
    const SourceRow& row = GetParam();
    panel->accepted.clear();
    if (row.filterAccepts)
        panel->accepted.insert(row.source);
    std::list<std::string> messages{"Refused"};
    panel->NotifyNotVerified(messages);
    ASSERT_EQ(errorLines(strip).size(), 1u);
    const int titles = panel->titleUpdates;

    controller->emitModelChanged({CActionInfo(row.source)});
    EXPECT_EQ(panel->reloads.size(), row.reloads ? 1u : 0u);
    EXPECT_EQ(panel->titleUpdates - titles, row.refreshesTitle ? 1 : 0);
    EXPECT_TRUE(errorLines(strip).empty()) << "a broadcast did not end the not-verified state";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, BroadcastSources,
    ::testing::Values(SourceRow{"AllItemsReachAFormThatFiltersEverything", eAllItems, false, true, false},
                      SourceRow{"HierarchyLevelRefreshesTheTitleOfAFilteringForm", eHierarchyLevel, false, false, true},
                      SourceRow{"HierarchyLevelRefreshesTheTitleOfAnAcceptingForm", eHierarchyLevel, true, true, true},
                      SourceRow{"AcceptedSourceReloads", eAssemblyItem, true, true, false},
                      SourceRow{"FilteredSourceOnlyEndsTheState", eBoardInAssembly, false, false, false}),
    [](const ::testing::TestParamInfo<SourceRow>& info) { return std::string(info.param.name); });

TEST_F(FormCycle, ShadowBordersComeOnceTheDerivedFormHasBuiltItsWidgets)
{
    AssemblyTestPanel fresh;
    auto* bottom = fresh.findChild<CalculatorSpinBox*>("doubleSpinBoxBottom");
    EXPECT_EQ(bottom->graphicsEffect(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_NE(qobject_cast<ShadowBorderGraphicsEffect*>(bottom->graphicsEffect()), nullptr);
}

TEST_F(FormCycle, ShowingTheFormRefreshesItsTitle)
{
    panel->hide();
    const int titles = panel->titleUpdates;
    panel->show();
    EXPECT_EQ(panel->titleUpdates, titles + 1);
}
