// The joinery panel of several edges over a board of the loaded project (a real database
// file), without a view: slots and their colours, the shared and the per-edge rows, the cap at
// four edges and the refusals, driven by real clicks and keys.

#include "BoxBoard.h"
#include "LoadedProjectFixture.h"
#include "SpinBoxTyping.h"

#include "ui/joinery-and-contouring/MultiEdgeJoineryForm.h"
#include "ui/joinery-and-contouring/MultiEdgeJoinerySetupPage.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Model/IModel.h"
#include "Model/eHierarchyLevelType.h"
#include "Model/eJoineryType.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/TabBar.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh form over board 1 of the loaded base. open() hands the form its slots,
// clickTab() and typeInto() work its widgets as a user would, and generated() asks for the joinery
// of one edge. What comes back is spread over three members: lines holds the messages on display,
// while accepted and lastError hold the outcome of the latest generated() call. open() may be
// called again on the same form within a test.
class MultiEdgeJoineryPanel : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        // Must come first, because the board lookup and the model calls below already use what the
        // base fixture loads.
        LoadedProjectFixture::SetUp();
        int id = -1;
        board = loadedBase()->getBoardByNumber(1, id);
        model()->setCurrentItem(board);
        model()->setCurrentLevel(eBoardInAssemblyLevel);
        form = std::make_unique<MultiEdgeJoineryForm>();
        // Together with the erase handler below, this keeps lines equal to the messages still
        // standing: a write appends and an erase empties the list. A test therefore sees only what
        // was written since the last erase.
        QObject::connect(form.get(), &AbstractDockablePanelForm::writeMessageSignal, form.get(),
                         [this](Messaging::MessageType, const QString&, const QString& text) { lines << text; });
        QObject::connect(form.get(), &AbstractDockablePanelForm::eraseAllMessagesSignal, form.get(),
                         [this](const QString&) { lines.clear(); });
    }

    // The middle size, 18, is the same figure as the default thickness of open(); a test that
    // passes another thickness changes only what the form is told, not the board.
    void addItems() override { base->insertBoard(boxBoard("Shelf", {600, 18, 400}, {20, 100, 20}), -1); }

    // The slot records the dock makes, in the order given (the dock sorts them).
    void open(const std::vector<int>& edges, double thickness = 18.0, bool imperial = false)
    {
        MultiEdgeJoineryForm::Parameters parameters;
        parameters.thickness = thickness;
        parameters.fractional = imperial;
        for (int index : edges) {
            MultiEdgeSlotData slot;
            slot.edgeIndex = index;
            const CEdge* edge = board->getEdgeByIndex(index);
            // An index without an edge gives null here. The slot then gets a length of 100, so a
            // test can offer more edges without first checking that the board has them.
            slot.edgeLength = edge ? edge->getLength() : 100.0;
            slot.availableDepth = 400.0;
            slot.edgeName = QStringLiteral("Edge %1").arg(index);
            parameters.edgeSlots.push_back(slot);
        }
        // Colours are not set above, so the ones read back through getParameters() are the form's
        // own assignment.
        form->init(parameters);
    }

    // Finds the button by its visible caption and sends a real mouse click, so the form changes
    // tab through its own handlers. A caption that is not found is recorded as a failure, but the
    // test goes on.
    void clickTab(const QString& caption)
    {
        for (QPushButton* button : form->findChild<TabBar*>(QStringLiteral("tabBarWidget"))->findChildren<QPushButton*>())
            if (button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }

    FractionSpinBox* box(int tab, const QString& name) const
    {
        // The search starts at the page of one tab, because object names repeat between pages:
        // valueZSpinBox, for example, is on both the Tenon and the Tongue page.
        auto* found = form->page(tab)->findChild<FractionSpinBox*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    bool saveEnabled() const { return form->findChild<QPushButton*>(QStringLiteral("saveButton"))->isEnabled(); }

    // Splits the form's answer: the flag goes to accepted, the error text to lastError, and the
    // joinery to the caller, who owns it. Null does not by itself mean a refusal; with accepted
    // true it means there is nothing to make for that edge. Both members are overwritten on each
    // call, so check them before the next one.
    std::unique_ptr<CJoinery> generated(int edgeIndex)
    {
        QString error;
        auto result = form->generateJoinery(edgeIndex, error);
        lastError = error;
        accepted = result.first;
        // The move is needed: second is a member of a local pair, which a return does not move by
        // itself, and a unique_ptr cannot be copied.
        return std::move(result.second);
    }

    CBoard* board = nullptr;
    std::unique_ptr<MultiEdgeJoineryForm> form;
    QStringList lines;
    QString lastError;
    bool accepted = false;
};

TEST_F(MultiEdgeJoineryPanel, SlotsGoToTheEdgesInOrderEachInItsColour)
{
    open({0, 1, 2});
    const auto edgeSlots = form->getParameters().edgeSlots;
    ASSERT_EQ(edgeSlots.size(), 3u);
    const QColor colours[] = {{255, 0, 127}, {178, 0, 255}, {255, 127, 0}};
    const char* const names[] = {"edgeANameLabel", "edgeBNameLabel", "edgeCNameLabel"};
    AbstractMultiEdgeJoinerySetupPage* page = form->page(MultiEdgeJoineryForm::RabbetTab);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(edgeSlots[i].colour, colours[i]);
        auto* name = page->findChild<QLabel*>(QString::fromLatin1(names[i]));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Edge %1").arg(i));
        EXPECT_EQ(name->styleSheet(), QStringLiteral("color: rgb(%1, %2, %3);")
                                          .arg(colours[i].red())
                                          .arg(colours[i].green())
                                          .arg(colours[i].blue()));
    }
    // isVisible() is true only if the ancestors are shown too. Without show() and the tab click,
    // edge C would count as hidden and the check on edge D would pass for the wrong reason.
    form->show();
    clickTab(QStringLiteral("Rabbet"));
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("edgeCSettingWidget"))->isVisible());
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("edgeDSettingWidget"))->isVisible());
    EXPECT_EQ(form->getSelectedTab(), MultiEdgeJoineryForm::RabbetTab);
}

TEST_F(MultiEdgeJoineryPanel, RabbetOnThreeEdgesKeepsEachEdgesLength)
{
    open({0, 1, 2});
    clickTab(QStringLiteral("Rabbet"));
    for (const char* slot : {"edgeA", "edgeB", "edgeC"}) {
        // The fifth character is the slot letter, so "edgeB" gives 'B' - 'A' = 1. This equals the
        // edge index only because the edges opened are 0, 1 and 2, in slot order.
        const int index = slot[4] - 'A';
        EXPECT_DOUBLE_EQ(box(MultiEdgeJoineryForm::RabbetTab, QString::fromLatin1(slot) + "ValueBSpinBox")->value(),
                         board->getEdgeByIndex(index)->getLength());
    }
    EXPECT_TRUE(saveEnabled());
    for (int index : {0, 1, 2}) {
        std::unique_ptr<CJoinery> rabbet = generated(index);
        ASSERT_TRUE(accepted) << lastError.toStdString();
        ASSERT_NE(rabbet, nullptr);
        EXPECT_TRUE(rabbet->getJoineryType() == eJoineryRabbet || rabbet->getJoineryType() == eJoineryRabbetFlipped);
        EXPECT_EQ(rabbet->getDimension().size(), 2u);
        EXPECT_DOUBLE_EQ(rabbet->getDimension()[0], 0.5);
        EXPECT_DOUBLE_EQ(rabbet->getOffset(), 0.0);
        EXPECT_DOUBLE_EQ(rabbet->getLenght(), board->getEdgeByIndex(index)->getLength());
    }
}

TEST_F(MultiEdgeJoineryPanel, TenonDefaultsInBothUnits)
{
    struct Case
    {
        double thickness;
        bool imperial;
        double tenon;
    };
    // The tenon takes a third of the thickness and sits in the middle. For 19 that is 6.333 with
    // (19 - 6.333) / 2 = 6.333 left on either side; for 0.75 imperial it is 0.25 and 0.25.
    for (const Case& c : {Case{19.0, false, 19.0 / 3}, Case{0.75, true, 0.25}}) {
        open({0, 1}, c.thickness, c.imperial);
        // Going through None makes the next click a real change of tab in the second round as
        // well, when the form has already been on Tenon.
        clickTab(QStringLiteral("None"));
        clickTab(QStringLiteral("Tenon"));
        std::unique_ptr<CJoinery> tenon = generated(1);
        ASSERT_NE(tenon, nullptr) << c.thickness << ": " << lastError.toStdString();
        EXPECT_NEAR(tenon->getHeigth(), c.tenon, 1e-6) << c.thickness;
        EXPECT_NEAR(tenon->getVOffset(), (c.thickness - c.tenon) / 2, 1e-6) << c.thickness;
        EXPECT_TRUE(tenon->getIsVCentered());
    }
}

TEST_F(MultiEdgeJoineryPanel, SlotRowsThatDoNotAddUpTurnRedAndKeepSaveOff)
{
    open({0, 1});
    const double length = board->getEdgeByIndex(0)->getLength();
    clickTab(QStringLiteral("Tenon"));
    FractionSpinBox* valueB = box(MultiEdgeJoineryForm::TenonTab, QStringLiteral("edgeAValueBSpinBox"));
    // Value B alone is now 100 more than the edge is long, so the row of slot A cannot match its
    // total.
    typeInto(*valueB, QString::number(length + 100));
    EXPECT_EQ(valueB->styleSheet(), QStringLiteral("color: #ff0000;"));
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(lines.contains(QStringLiteral("The sum of Value A, Value B, and Value C should be equal to the Total Length.")))
        << lines.join('|').toStdString();
    // A valid row of the shared group does not re-enable Save over the red slot.
    typeInto(*box(MultiEdgeJoineryForm::TenonTab, QStringLiteral("valueZSpinBox")), QStringLiteral("12"));
    typeInto(*box(MultiEdgeJoineryForm::TenonTab, QStringLiteral("value1SpinBox")), QStringLiteral("6"));
    EXPECT_FALSE(saveEnabled());
    // Called only for its effect on accepted and lastError; the returned joinery is dropped.
    generated(0);
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(lastError.isEmpty());
    // The other slot stands on its own.
    generated(1);
    EXPECT_TRUE(accepted) << lastError.toStdString();
}

TEST_F(MultiEdgeJoineryPanel, AFifthEdgeGetsNoSlotAndKeepsItsJoinery)
{
    open({0, 1, 2, 3, 4});
    EXPECT_EQ(form->getParameters().edgeSlots.size(), 4u);
    ASSERT_FALSE(lines.isEmpty());
    clickTab(QStringLiteral("Miter"));
    EXPECT_TRUE(form->page(MultiEdgeJoineryForm::MiterTab)->findChild<QWidget*>(QStringLiteral("edgeDSettingWidget")));
    // Edge 4 has no slot, and the form answers with acceptance and no joinery rather than an
    // error. A caller can tell this from a refusal only by the flag.
    std::unique_ptr<CJoinery> fifth = generated(4);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(fifth, nullptr);
    // Edge 3 took the fourth and last slot, so it still gets a joinery of its own.
    std::unique_ptr<CJoinery> miter = generated(3);
    ASSERT_NE(miter, nullptr) << lastError.toStdString();
    EXPECT_EQ(miter->getDimension(), std::vector<double>({17.5, 45}));
}

TEST_F(MultiEdgeJoineryPanel, TongueSharesItsRowsAndShowsEachEdgesDepthOnly)
{
    // Slot letters follow the position in the list, not the edge index: edge 1 is slot A and edge
    // 3 is slot B, which is why the depth label below is looked up under edgeB.
    open({1, 3});
    form->show();
    clickTab(QStringLiteral("Tongue"));
    AbstractMultiEdgeJoinerySetupPage* page = form->page(MultiEdgeJoineryForm::TongueTab);
    // Looked up directly and not through box(), which would fail the test on the null that is
    // expected here.
    EXPECT_EQ(page->findChild<FractionSpinBox*>(QStringLiteral("edgeAValueASpinBox")), nullptr);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("edgeBTotalDepthValueLabel"))->text(), QStringLiteral("400"));
    EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("totalDepthValueLabel"))->isVisible());
    // Typed once in the shared row, the 9 must turn up in the joinery of both edges. The height of
    // 6 is not typed, so it is the page's own value.
    typeInto(*box(MultiEdgeJoineryForm::TongueTab, QStringLiteral("valueZSpinBox")), QStringLiteral("9"));
    for (int index : {1, 3}) {
        std::unique_ptr<CJoinery> tongue = generated(index);
        ASSERT_NE(tongue, nullptr) << lastError.toStdString();
        EXPECT_EQ(tongue->getJoineryType(), eJoineryTongueAndGroove);
        EXPECT_EQ(tongue->getDimension(), std::vector<double>({9}));
        EXPECT_DOUBLE_EQ(tongue->getHeigth(), 6);
    }
}

TEST_F(MultiEdgeJoineryPanel, NoneGivesNoJoineryAndANewSetupStartsOnNone)
{
    open({0, 1});
    clickTab(QStringLiteral("Dado"));
    // The second setup arrives while Dado is selected, so the None tab found below comes from
    // init() and not from a fresh form.
    open({1, 2});
    EXPECT_EQ(form->getSelectedTab(), MultiEdgeJoineryForm::NoneTab);
    EXPECT_TRUE(saveEnabled());
    // Null, accepted and an empty error together mark a deliberate "no joinery"; a refusal would
    // leave accepted false.
    EXPECT_EQ(generated(1), nullptr);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(lastError.isEmpty());
}

} // namespace
