// The tool setups of the dock over scripted setup forms: what each start gives its form, what
// each end turns into commands, and the boxes shown when a form or its values are refused.

#include "DockFixture.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Forms/IContouringSetupForm.h"
#include "Forms/IHolesSetupForm.h"
#include "Forms/IJoinerySetupForm.h"
#include "Forms/IMultiEdgeContouringSetupForm.h"
#include "Forms/IMultiEdgeJoinerySetupForm.h"
#include "Forms/IResizeSetupForm.h"
#include "Forms/IRotationSetupForm.h"
#include "Forms/IShapeSetupForm.h"
#include "Forms/ToolSetupWindow.h"

#include "commands/CUpdateBoardCommand.h"
#include "commands/ProjectEditModes.h"

#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHole.h"
#include "Model/CSlantingData.h"
#include "Model/CSurface.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

template <class Interface>
class SetupStub : public AbstractDockablePanelForm, public Interface
{
public:
    QString getMessageGroup() const override { return QStringLiteral("SetupStub"); }
    // What the form's finished(false) does once the dock cancels it.
    std::function<void()> onCancel;
    int cancels = 0;

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return false; }
    void cancelled()
    {
        ++cancels;
        if (onCancel)
            onCancel();
    }
};

template <class T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& record)
{
    return record ? std::make_unique<T>(*record) : nullptr;
}

class JoineryStub : public SetupStub<IJoinerySetupForm>
{
public:
    void init(const Parameters& p) override { parameters = p; }
    std::pair<bool, std::unique_ptr<CJoinery>> generateJoinery(QString& error) override
    {
        error = failure;
        return {failure.isEmpty(), copyOf(result)};
    }
    void forceCancel() override { cancelled(); }
    Parameters parameters;
    QString failure;
    std::unique_ptr<CJoinery> result;
};

class MultiJoineryStub : public SetupStub<IMultiEdgeJoinerySetupForm>
{
public:
    void init(const Parameters& p) override { parameters = p; }
    Parameters getParameters() const override { return parameters; }
    std::pair<bool, std::unique_ptr<CJoinery>> generateJoinery(int edge, QString& error) override
    {
        error = failures[edge];
        return {error.isEmpty(), copyOf(results[edge])};
    }
    void forceCancel() override { cancelled(); }
    Parameters parameters;
    std::map<int, QString> failures;
    std::map<int, std::unique_ptr<CJoinery>> results;
};

class ContouringStub : public SetupStub<IContouringSetupForm>
{
public:
    void init(const Parameters& p) override { parameters = p; }
    Parameters getParameters() const override { return parameters; }
    std::pair<bool, std::unique_ptr<CContouring>> generateContouring() override
    {
        return {contouringOk, copyOf(contouring)};
    }
    std::pair<bool, std::unique_ptr<CEdging>> generateEdging() override { return {edgingOk, copyOf(edging)}; }
    void forceCancel() override { cancelled(); }
    Parameters parameters;
    bool contouringOk = true;
    bool edgingOk = true;
    std::unique_ptr<CContouring> contouring;
    std::unique_ptr<CEdging> edging;
};

class MultiContouringStub : public SetupStub<IMultiEdgeContouringSetupForm>
{
public:
    void init(const Parameters& p) override { parameters = p; }
    Parameters getParameters() const override { return parameters; }
    std::pair<bool, std::unique_ptr<CContouring>> generateContouring(int edge) override
    {
        return {refused.count(edge) == 0, nullptr};
    }
    std::pair<bool, std::unique_ptr<CEdging>> generateEdging(int) override { return {true, nullptr}; }
    void forceCancel() override { cancelled(); }
    Parameters parameters;
    std::set<int> refused;
};

class HolesStub : public SetupStub<IHolesSetupForm>
{
public:
    void init(const Parameters& p) override { parameters = p; }
    Parameters getParameters() const override { return parameters; }
    void onHoleContouringCreated(const CContouring* c) override
    {
        received = c ? std::make_unique<CContouring>(*c) : nullptr;
        ++contourings;
    }
    Parameters parameters;
    std::unique_ptr<CContouring> received;
    int contourings = 0;
};

class ShapeStub : public SetupStub<IShapeSetupForm>
{
public:
    void init(const Parameters& p) override { parameters = p; }
    int getExecutedCommandCount() const override { return executed; }
    void forceCancel() override { cancelled(); }
    Parameters parameters;
    int executed = kNone;
};

class ResizeStub : public SetupStub<IResizeSetupForm>
{
public:
    void init(const Parameters& p) override { parameters = p; }
    Parameters parameters;
};

class RotationStub : public SetupStub<IRotationSetupForm>
{
public:
    void setPivotCorner(int c) override { corner = c; }
    int corner = -2;
};

// The window side of the setups, recorded; the selected edges are set by the test.
struct WindowRecord
{
    std::vector<int> edges;
    int previews = 0;
    int holePreviews = 0;
    std::vector<bool> selectionEnabled;
    std::vector<std::string> shrinkStretch;
    bool hasEditor = true;
};

class RecordingWindow : public ToolSetupWindow
{
public:
    explicit RecordingWindow(WindowRecord& record) : m_record(record) {}
    void enterPreviewMode() override { ++m_record.previews; }
    void exitPreviewMode() override { --m_record.previews; }
    void enterHolePreviewMode() override { ++m_record.holePreviews; }
    void exitHolePreviewMode() override { --m_record.holePreviews; }
    void setSelectionEnabled(bool on) override { m_record.selectionEnabled.push_back(on); }
    OgreContourEditor* getTopLeftContourEditor() const override
    {
        // Only passed on, never used by the dock.
        return m_record.hasEditor ? reinterpret_cast<OgreContourEditor*>(&m_record) : nullptr;
    }
    void toggleShrinkStretch(bool on) override { m_record.shrinkStretch.push_back(on ? "on" : "off"); }
    void toggleShrinkStretchAndBatchMove() override { m_record.shrinkStretch.push_back("batch"); }
    std::vector<int> selectedEdgeIndices() const override { return m_record.edges; }

private:
    WindowRecord& m_record;
};

class Setups : public DockFixture
{
protected:
    void SetUp() override
    {
        DockFixture::SetUp();
        dock->setToolSetupWindow(std::make_unique<RecordingWindow>(win));
    }

    // The board "Side" entered, its details panel current.
    void enterDetails()
    {
        side = enterSide(eBoardInAssemblyLevel);
        // No face current: a test picks the one it needs.
        side->edges().setCurrentId(-1);
        side->surfaces().setCurrentId(-1);
        initController();
        broadcast({record(eHierarchyLevel)});
        ASSERT_EQ(currentType(), ItemFormController::eBoardDetailsForm);
        details = static_cast<TestDetailsPanel*>(dock->currentForm());
        undoCount = controller->commandCounter();
    }

    bool shown(ItemFormController::FormType type) const
    {
        AbstractDockablePanelForm* form = dock->getForm(type);
        return form && form->isVisible();
    }

    // The controller's logic is under test, not the model's checks.
    void acceptEverything()
    {
        controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>&,
                                   geometry::Vec3*) { return true; });
    }

    QString lastWarning() const { return prompt->warnings.empty() ? QString() : prompt->warnings.back().text; }

    WindowRecord win;
    CBoard* side = nullptr;
    TestDetailsPanel* details = nullptr;
    int undoCount = 0;
};

CJoinery* tenon()
{
    auto* joinery = new CJoinery;
    joinery->setJoineryType(eJoineryTenon);
    joinery->setOffset(4);
    return joinery;
}

TEST_F(Setups, SeveralEdgesGetSlotsInAscendingOrderNamedByTheirEdge)
{
    auto* form = addSetupForm<MultiJoineryStub>(ItemFormController::eMultiEdgeJoineryForm);
    enterDetails();
    side->getEdgeByIndex(0)->setName("Front");
    win.edges = {3, 0, 1, 7};
    dock->startJoinerySetup();
    std::vector<std::pair<int, std::string>> edgeSlots;
    for (const MultiEdgeSlotData& slot : form->parameters.edgeSlots)
        edgeSlots.emplace_back(slot.edgeIndex, slot.edgeName.toStdString());
    EXPECT_EQ(edgeSlots, (std::vector<std::pair<int, std::string>>{{0, "Front"}, {1, "Edge2"}, {3, "Edge4"}}));
    EXPECT_TRUE(shown(ItemFormController::eMultiEdgeJoineryForm));
    EXPECT_FALSE(details->isVisible());
    EXPECT_EQ(dock->currentForm(), details);
    EXPECT_EQ(win.previews, 1);
}

TEST_F(Setups, OneEdgeGetsTheOneEdgeFormWithItsJoinery)
{
    auto* form = addSetupForm<JoineryStub>(ItemFormController::eJoineryForm);
    enterDetails();
    side->getEdgeByIndex(2)->setJoinery(tenon());
    win.edges = {2};
    dock->startJoinerySetup();
    EXPECT_EQ(form->parameters.edgeIndex, 2);
    EXPECT_EQ(form->parameters.joinery, side->getEdgeByIndex(2)->joinery());
    EXPECT_DOUBLE_EQ(form->parameters.edgeLength, side->getEdgeByIndex(2)->getLength());
    EXPECT_TRUE(shown(ItemFormController::eJoineryForm));
}

TEST_F(Setups, OneFailingSlotExecutesNothingAndListsItsError)
{
    auto* form = addSetupForm<MultiJoineryStub>(ItemFormController::eMultiEdgeJoineryForm);
    enterDetails();
    win.edges = {0, 1, 2};
    dock->startJoinerySetup();
    form->results[0].reset(tenon());
    form->results[2].reset(tenon());
    form->failures[1] = QStringLiteral("too deep");
    dock->endJoinerySetup(true);
    EXPECT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.back().title, QStringLiteral("Warning"));
    EXPECT_EQ(lastWarning(), QStringLiteral("Edge2: too deep"));
    EXPECT_EQ(controller->commandCounter(), undoCount);
    EXPECT_FALSE(side->getEdgeByIndex(0)->hasJoinery());
    EXPECT_TRUE(shown(ItemFormController::eMultiEdgeJoineryForm));
}

TEST_F(Setups, SeveralEdgesWithJoineryAreOneUndoStep)
{
    auto* form = addSetupForm<MultiJoineryStub>(ItemFormController::eMultiEdgeJoineryForm);
    enterDetails();
    auto* band = new CEdging;
    band->setMaterialId(12);
    band->setShortensBy(1.5);
    side->getEdgeByIndex(2)->setEdging(band);
    win.edges = {0, 2};
    dock->startJoinerySetup();
    form->results[0].reset(tenon());
    form->results[2].reset(tenon());
    acceptEverything();
    dock->endJoinerySetup(true);
    EXPECT_TRUE(side->getEdgeByIndex(0)->hasJoinery());
    EXPECT_TRUE(side->getEdgeByIndex(2)->hasJoinery());
    const CEdging* kept = side->getEdgeByIndex(2)->getEdging(false);
    ASSERT_NE(kept, nullptr) << "the joint leaves the edge's band";
    EXPECT_EQ(kept->getMaterialId(), 12);
    EXPECT_DOUBLE_EQ(kept->getShortensBy(), 1.5);
    EXPECT_FALSE(shown(ItemFormController::eMultiEdgeJoineryForm));
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(win.previews, 0);
    controller->Undo();
    EXPECT_EQ(side->getEdgeByIndex(0)->joinery() ? side->getEdgeByIndex(0)->joinery()->getJoineryType() : 0, 0);
    EXPECT_EQ(side->getEdgeByIndex(2)->joinery() ? side->getEdgeByIndex(2)->joinery()->getJoineryType() : 0, 0);
}

TEST_F(Setups, NoneOnBareEdgesClosesWithoutAnUndoStep)
{
    addSetupForm<MultiJoineryStub>(ItemFormController::eMultiEdgeJoineryForm);
    enterDetails();
    win.edges = {0, 1};
    dock->startJoinerySetup();
    dock->endJoinerySetup(true);
    EXPECT_EQ(controller->commandCounter(), undoCount);
    EXPECT_FALSE(shown(ItemFormController::eMultiEdgeJoineryForm));
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(Setups, AOneEdgeJoineryRefusedByThePanelKeepsItsOldJoinery)
{
    auto* form = addSetupForm<JoineryStub>(ItemFormController::eJoineryForm);
    enterDetails();
    details->joinery.reset(tenon());
    win.edges = {0};
    dock->startJoinerySetup();
    form->result.reset(tenon());
    form->result->setOffset(99);
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        messages.push_back("does not fit");
        return false;
    });
    dock->endJoinerySetup(true);
    ASSERT_NE(details->joinery, nullptr);
    EXPECT_EQ(details->joinery->getOffset(), 4);
    EXPECT_TRUE(details->verified);
    EXPECT_EQ(lastWarning(),
              QStringLiteral("Unable to add joinery. Please check error message at the bottom of the right panel"));
    EXPECT_EQ(controller->commandCounter(), undoCount);
    EXPECT_TRUE(shown(ItemFormController::eJoineryForm)) << "the setup stays open with what was set";
}

TEST_F(Setups, ContouringIsRefusedOnASlantedBoardAndOnAnEdgeWithHoles)
{
    addSetupForm<ContouringStub>(ItemFormController::eContouringForm);
    enterDetails();
    win.edges = {1};
    side->getEdgeByIndex(1)->insertHole(new CHole, -1);
    dock->startEdgeContouringSetup();
    auto* slant = new CSlantingData;
    slant->setHorizontalOffset(5);
    side->setSlantingData(slant);
    dock->startEdgeContouringSetup();
    ASSERT_EQ(prompt->warnings.size(), 2u);
    EXPECT_EQ(prompt->warnings[0].text, QStringLiteral("Can't apply contouring for the selected edge because it has holes."));
    EXPECT_EQ(prompt->warnings[1].text,
              QStringLiteral("Can't apply contouring for the selected edge because the board is slanted."));
    EXPECT_EQ(prompt->warnings[1].title, QStringLiteral("Contouring"));
    EXPECT_FALSE(shown(ItemFormController::eContouringForm));
}

struct ClearanceRow
{
    const char* name;
    int holeType;
    geometry::Vec3 at;
    geometry::Vec3 size;
    double clearance;
};

// A face 100 x 40; a round hole of diameter 10 at (15, 20) has gaps 10, 80, 15 and 15.
const ClearanceRow kClearanceRows[] = {
        {"LeftGap", eRoundHole, {15, 20, 0}, {10, 10, 10}, 10},
        {"RightGap", eRoundHole, {90, 20, 0}, {10, 10, 10}, 5},
        {"BottomGap", eRoundHole, {50, 12, 0}, {10, 10, 10}, 7},
        {"TopGap", eRoundHole, {50, 32, 0}, {10, 10, 10}, 3},
        {"RectangleFromItsCorner", eRectangularHole, {30, 6, 0}, {20, 10, 10}, 6},
};

class HoleClearance : public Setups, public ::testing::WithParamInterface<ClearanceRow>
{
};

TEST_P(HoleClearance, IsTheSmallestGapToTheFaceSides)
{
    const ClearanceRow& row = GetParam();
    auto* form = addSetupForm<ContouringStub>(ItemFormController::eContouringForm);
    enterDetails();
    side->setBoardThicknessDirection(eDepth);
    side->setDimensions({100, 40, 18});
    auto* hole = new CHole;
    hole->setHoleType(row.holeType);
    hole->setCoordinates(row.at);
    hole->setDimensions(row.size);
    hole->setDiameter(row.size.x);
    hole->setDepthVal(row.size.z);
    int id = -1;
    side->getSurfaceByNumber(0, id)->insertHole(hole, -1);
    AttributeIdentifier holeId;
    ASSERT_TRUE(hole->getIdentifier(&holeId));
    dock->startHoleContouringSetup(holeId, false);
    EXPECT_EQ(form->parameters.kind, IContouringSetupForm::HoleKind);
    EXPECT_DOUBLE_EQ(form->parameters.depth, row.clearance);
    EXPECT_DOUBLE_EQ(form->parameters.thickness, 10);
    EXPECT_DOUBLE_EQ(form->parameters.length, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Holes, HoleClearance, ::testing::ValuesIn(kClearanceRows),
                         [](const auto& info) { return std::string(info.param.name); });

class OneEdgeContouring : public Setups
{
protected:
    void start()
    {
        form = addSetupForm<ContouringStub>(ItemFormController::eContouringForm);
        enterDetails();
        details->contouring = std::make_unique<CContouring>();
        details->contouring->setOffset(1);
        win.edges = {0};
        dock->startEdgeContouringSetup();
        ASSERT_TRUE(shown(ItemFormController::eContouringForm));
        form->contouring = std::make_unique<CContouring>();
        form->contouring->setContouringType(eContouringRoundOver);
        form->contouring->setOffset(20);
        form->edging = std::make_unique<CEdging>();
        form->edging->setMaterialId(12);
    }

    ContouringStub* form = nullptr;
};

TEST_F(OneEdgeContouring, AppliesContouringAndEdgingAsOneStep)
{
    start();
    acceptEverything();
    dock->endContouringSetup(true);
    CEdge* edge = side->getEdgeByIndex(0);
    ASSERT_TRUE(edge->hasContouring());
    EXPECT_EQ(edge->contouring()->getOffset(), 20);
    ASSERT_NE(edge->edging(), nullptr);
    EXPECT_EQ(edge->edging()->getMaterialId(), 12);
    EXPECT_EQ(controller->commandCounter(), undoCount + 1);
    EXPECT_FALSE(shown(ItemFormController::eContouringForm));
    EXPECT_EQ(win.previews, 0);
}

TEST_F(OneEdgeContouring, AFailedContouringAppliesNeitherRecord)
{
    start();
    form->contouringOk = false;
    dock->endContouringSetup(true);
    EXPECT_EQ(lastWarning(), QStringLiteral("Please check contouring values."));
    EXPECT_EQ(controller->commandCounter(), undoCount);
    EXPECT_EQ(side->getEdgeByIndex(0)->edging() ? side->getEdgeByIndex(0)->edging()->getMaterialId() : 0, 0);
    ASSERT_NE(details->contouring, nullptr);
    EXPECT_EQ(details->contouring->getOffset(), 1);
    EXPECT_EQ(details->edging, nullptr);
    EXPECT_TRUE(shown(ItemFormController::eContouringForm));
}

TEST_F(OneEdgeContouring, ARefusedApplyPutsThePanelsRecordsBack)
{
    start();
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        messages.push_back("does not fit");
        return false;
    });
    dock->endContouringSetup(true);
    EXPECT_EQ(lastWarning(), QStringLiteral("Please check contouring values."));
    ASSERT_NE(details->contouring, nullptr);
    EXPECT_EQ(details->contouring->getOffset(), 1);
    EXPECT_EQ(details->edging, nullptr);
    EXPECT_TRUE(details->verified);
    EXPECT_TRUE(shown(ItemFormController::eContouringForm));
}

TEST_F(Setups, SeveralEdgeContouringIsAlwaysOneCommand)
{
    addSetupForm<MultiContouringStub>(ItemFormController::eMultiEdgeContouringForm);
    enterDetails();
    win.edges = {0, 1, 2};
    dock->startEdgeContouringSetup();
    acceptEverything();
    dock->endContouringSetup(true);
    EXPECT_EQ(controller->commandCounter(), undoCount + 1);
    EXPECT_FALSE(shown(ItemFormController::eMultiEdgeContouringForm));
}

TEST_F(Setups, OneRefusedEdgeRefusesTheWholeSaveOfSeveralAndNothingRuns)
{
    auto* form = addSetupForm<MultiContouringStub>(ItemFormController::eMultiEdgeContouringForm);
    enterDetails();
    side->getEdgeByIndex(0)->setEdging(new CEdging);
    win.edges = {0, 1, 2};
    dock->startEdgeContouringSetup();
    form->refused = {1};
    dock->endContouringSetup(true);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, QStringLiteral("Failure"));
    EXPECT_EQ(prompt->warnings[0].text, QStringLiteral("Please check contouring values."));
    EXPECT_EQ(controller->commandCounter(), undoCount);
    EXPECT_NE(side->getEdgeByIndex(0)->getEdging(false), nullptr) << "the first edge keeps its band";
    EXPECT_TRUE(shown(ItemFormController::eMultiEdgeContouringForm));
}

// A multi-edge save carries the board's fraction mode with its name and notes: the board keeps
// it, and its details panel loads it so.
TEST_F(Setups, SeveralEdgeSavesKeepTheBoardsFractionMode)
{
    auto* joinery = addSetupForm<MultiJoineryStub>(ItemFormController::eMultiEdgeJoineryForm);
    addSetupForm<MultiContouringStub>(ItemFormController::eMultiEdgeContouringForm);
    enterDetails();
    side->setFractional(true);
    side->setFractionConverted(true);
    acceptEverything();
    win.edges = {0, 1, 2};
    dock->startJoinerySetup();
    joinery->results[0].reset(tenon());
    dock->endJoinerySetup(true);
    ASSERT_EQ(controller->commandCounter(), undoCount + 1);
    EXPECT_TRUE(side->isFractionConverted()) << "lost by the joinery";
    dock->startEdgeContouringSetup();
    dock->endContouringSetup(true);
    ASSERT_EQ(controller->commandCounter(), undoCount + 2);
    EXPECT_TRUE(side->isFractionConverted()) << "lost by the contouring";
    EXPECT_TRUE(side->isFractional());

    BoardDetailsForm panel;
    panel.Revert();
    EXPECT_TRUE(panel.getDimLocWidget()->m_modeSettled);
}

TEST_F(Setups, SeveralEdgesWithOneThatHasHolesAreRefusedAtTheStart)
{
    addSetupForm<MultiContouringStub>(ItemFormController::eMultiEdgeContouringForm);
    enterDetails();
    win.edges = {0, 1};
    side->getEdgeByIndex(1)->insertHole(new CHole, -1);
    dock->startEdgeContouringSetup();
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, QStringLiteral("Contouring"));
    EXPECT_EQ(prompt->warnings[0].text, QStringLiteral("Can't apply contouring for the selected edge because it has holes."));
    EXPECT_FALSE(shown(ItemFormController::eMultiEdgeContouringForm));
}

class HoleContouring : public Setups
{
protected:
    void start()
    {
        holes = addSetupForm<HolesStub>(ItemFormController::eHolesForm);
        form = addSetupForm<ContouringStub>(ItemFormController::eContouringForm);
        enterDetails();
        hole = new CHole;
        hole->setHoleType(eRoundHole);
        hole->setDiameter(8);
        hole->setCoordinates({100, 9, 0});
        hole->setDepthVal(12);
        int id = -1;
        side->getSurfaceByNumber(0, id)->insertHole(hole, -1);
        ASSERT_TRUE(hole->getIdentifier(&holeId));
        dock->startHolesSetup(holeId);
        ASSERT_TRUE(shown(ItemFormController::eHolesForm));
        dock->startHoleContouringSetup(holeId, false);
        ASSERT_TRUE(shown(ItemFormController::eContouringForm));
        form->contouring = std::make_unique<CContouring>();
        form->contouring->setOffset(7);
    }

    HolesStub* holes = nullptr;
    ContouringStub* form = nullptr;
    CHole* hole = nullptr;
    AttributeIdentifier holeId;
};

TEST_F(HoleContouring, GoesToTheHolesFormOnlyAndLeavesTheHole)
{
    start();
    dock->endContouringSetup(true);
    EXPECT_EQ(hole->contouring(), nullptr);
    ASSERT_NE(holes->received, nullptr);
    EXPECT_EQ(holes->received->getOffset(), 7);
    EXPECT_TRUE(shown(ItemFormController::eHolesForm));
    EXPECT_EQ(controller->commandCounter(), undoCount);
}

TEST_F(HoleContouring, AHoleGoneMeanwhileEndsAsACancel)
{
    start();
    int id = -1;
    side->getSurfaceByNumber(0, id)->getHoles().deleteElem(hole->modelId());
    dock->endContouringSetup(true);
    EXPECT_EQ(holes->contourings, 0);
    EXPECT_TRUE(prompt->warnings.empty());
    EXPECT_TRUE(shown(ItemFormController::eHolesForm));
}

class ShapeSetup : public Setups
{
protected:
    void start()
    {
        form = addSetupForm<ShapeStub>(ItemFormController::eShapeForm);
        enterDetails();
        rename("before");
        dock->startShapeSetup();
        ASSERT_TRUE(shown(ItemFormController::eShapeForm));
    }

    void rename(const std::string& notes)
    {
        auto* command = new CUpdateBoardCommand(side);
        command->notes = notes;
        std::list<std::string> messages;
        ASSERT_TRUE(controller->executeCommand(command, &messages));
    }

    ShapeStub* form = nullptr;
};

TEST_F(ShapeSetup, ThreeEditsAreOneUndoStep)
{
    start();
    EXPECT_TRUE(ProjectEditModes::of(*model()->getCurrentProject()).surfaceEditMode);
    rename("one");
    rename("two");
    rename("three");
    form->executed = 3;
    dock->endShapeSetup();
    EXPECT_FALSE(ProjectEditModes::of(*model()->getCurrentProject()).surfaceEditMode);
    controller->Undo();
    EXPECT_EQ(side->getBoardNotes(), "before");
    EXPECT_TRUE(details->isVisible());
}

TEST_F(ShapeSetup, NoEditLeavesTheUndoListAsItWas)
{
    start();
    dock->endShapeSetup();
    controller->Undo();
    EXPECT_EQ(side->getBoardNotes(), "");
}

TEST_F(ShapeSetup, ClosingTheDockCancelsItAndReloadsThePanel)
{
    start();
    form->onCancel = [this] { dock->endShapeSetup(); };
    const int reloads = details->updates;
    dock->dockWidget()->close();
    EXPECT_EQ(form->cancels, 1);
    EXPECT_FALSE(ProjectEditModes::of(*model()->getCurrentProject()).surfaceEditMode);
    EXPECT_GT(details->updates, reloads);
}

TEST_F(ShapeSetup, WithoutAnEditorTheModeGoesOffAgainAndTheUserIsTold)
{
    form = addSetupForm<ShapeStub>(ItemFormController::eShapeForm);
    enterDetails();
    win.hasEditor = false;
    const int steps = controller->undoCount();
    dock->startShapeSetup();
    EXPECT_FALSE(shown(ItemFormController::eShapeForm));
    EXPECT_FALSE(ProjectEditModes::of(*model()->getCurrentProject()).surfaceEditMode);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(controller->undoCount(), steps);
    EXPECT_TRUE(details->isVisible());
}

TEST_F(Setups, ASlantedBoardDoesNotEnterTheShapeSetup)
{
    addSetupForm<ShapeStub>(ItemFormController::eShapeForm);
    enterDetails();
    auto* slant = new CSlantingData;
    slant->setVerticalOffset(3);
    side->setSlantingData(slant);
    dock->startShapeSetup();
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text, QStringLiteral("Can't enter shape mode because the board is slanted."));
    EXPECT_FALSE(ProjectEditModes::of(*model()->getCurrentProject()).surfaceEditMode);
}

TEST_F(Setups, ASelectionChangeCancelsAJoinerySetupAProjectChangeDoesNot)
{
    auto* form = addSetupForm<JoineryStub>(ItemFormController::eJoineryForm);
    enterDetails();
    form->onCancel = [this] { dock->endJoinerySetup(false); };
    win.edges = {0};
    dock->startJoinerySetup();
    broadcast({record(eProjectItem)});
    EXPECT_EQ(form->cancels, 0);
    EXPECT_TRUE(shown(ItemFormController::eJoineryForm));
    broadcast({record(eHierarchyLevel)});
    EXPECT_EQ(form->cancels, 1);
    EXPECT_FALSE(shown(ItemFormController::eJoineryForm));
    EXPECT_EQ(win.previews, 0);
}

TEST_F(Setups, HolesWithoutIdentifierOpenOnTheCurrentEdge)
{
    auto* form = addSetupForm<HolesStub>(ItemFormController::eHolesForm);
    enterDetails();
    QSignalSpy toggled(dock.get(), &ItemFormController::holeSetupToggled);
    dock->startHolesSetup();
    EXPECT_FALSE(shown(ItemFormController::eHolesForm));
    int id = -1;
    side->getEdgeByIndex(2, id);
    side->edges().setCurrentId(id);
    dock->startHolesSetup();
    EXPECT_TRUE(shown(ItemFormController::eHolesForm));
    EXPECT_TRUE(form->parameters.inEdge);
    EXPECT_EQ(form->parameters.faceIndex, 2);
    EXPECT_EQ(form->parameters.hole, nullptr);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_EQ(win.holePreviews, 1);
}

TEST_F(Setups, HoleEditingFinishedOnlyForAnExistingHole)
{
    addSetupForm<HolesStub>(ItemFormController::eHolesForm);
    enterDetails();
    auto* hole = new CHole;
    int id = -1;
    side->getEdgeByIndex(1)->insertHole(hole, -1);
    side->getEdgeByIndex(1, id);
    side->edges().setCurrentId(id);
    AttributeIdentifier holeId;
    ASSERT_TRUE(hole->getIdentifier(&holeId));
    QSignalSpy finished(dock.get(), &ItemFormController::holeEditingFinished);
    QSignalSpy toggled(dock.get(), &ItemFormController::holeSetupToggled);
    dock->startHolesSetup();
    dock->endHolesSetup();
    EXPECT_EQ(finished.count(), 0);
    dock->startHolesSetup(holeId);
    dock->endHolesSetup();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(toggled.count(), 4);
    EXPECT_EQ(win.holePreviews, 0);
    EXPECT_TRUE(details->isVisible());
}

TEST_F(Setups, TheDockFollowsTheRotationTitleOnlyWhileItRuns)
{
    auto* form = addSetupForm<RotationStub>(ItemFormController::eRotationForm);
    enterDetails();
    dock->startRotationSetup(3);
    EXPECT_EQ(form->corner, 3);
    form->setWindowTitle(QStringLiteral("Rotate 90"));
    EXPECT_EQ(dock->dockWidget()->windowTitle(), QStringLiteral("Rotate 90"));
    dock->endRotationSetup();
    form->setWindowTitle(QStringLiteral("Rotate 180"));
    EXPECT_EQ(dock->dockWidget()->windowTitle(), details->windowTitle());
    EXPECT_EQ(win.selectionEnabled, (std::vector<bool>{false, true}));
}

TEST_F(Setups, ResizeGetsTheSecondProjectDimensionFirst)
{
    auto* form = addSetupForm<ResizeStub>(ItemFormController::eResizeForm);
    enterDetails();
    dock->startAddingSpaceSetup();
    EXPECT_EQ(form->parameters.mode, IResizeSetupForm::AddSpace);
    EXPECT_DOUBLE_EQ(form->parameters.dimensions[0], 3000);
    EXPECT_DOUBLE_EQ(form->parameters.dimensions[1], 2400);
    EXPECT_DOUBLE_EQ(form->parameters.dimensions[2], 2000);
    dock->endResizingSetup();
    EXPECT_EQ(win.shrinkStretch, (std::vector<std::string>{"batch", "off"}));
    EXPECT_EQ(win.selectionEnabled, (std::vector<bool>{false, true}));
    EXPECT_FALSE(shown(ItemFormController::eResizeForm));
}

struct StartRow
{
    const char* name;
    std::function<void(ItemFormController&, const AttributeIdentifier&)> start;
    std::vector<int> edges;
};

const StartRow kStartRows[] = {
        {"OneEdgeJoinery", [](ItemFormController& c, const AttributeIdentifier&) { c.startJoinerySetup(); }, {0}},
        {"SeveralEdgeJoinery", [](ItemFormController& c, const AttributeIdentifier&) { c.startJoinerySetup(); }, {0, 1}},
        {"OneEdgeContouring", [](ItemFormController& c, const AttributeIdentifier&) { c.startEdgeContouringSetup(); }, {0}},
        {"SeveralEdgeContouring",
         [](ItemFormController& c, const AttributeIdentifier&) { c.startEdgeContouringSetup(); },
         {0, 1}},
        {"HoleContouring",
         [](ItemFormController& c, const AttributeIdentifier& hole) { c.startHoleContouringSetup(hole, true); },
         {}},
        {"Holes", [](ItemFormController& c, const AttributeIdentifier& hole) { c.startHolesSetup(hole); }, {}},
        {"Resize", [](ItemFormController& c, const AttributeIdentifier&) { c.startResizingSetup(); }, {}},
        {"AddSpace", [](ItemFormController& c, const AttributeIdentifier&) { c.startAddingSpaceSetup(); }, {}},
};

class MissingSetupForm : public Setups, public ::testing::WithParamInterface<StartRow>
{
};

// The program's factory has every setup panel: one missing is a fault of the wiring, and the
// setup stops there, naming its tool, before it changes anything.
TEST_P(MissingSetupForm, StopsNamingTheTool)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    enterDetails();
    auto* hole = new CHole;
    side->getEdgeByIndex(1)->insertHole(hole, -1);
    AttributeIdentifier holeId;
    ASSERT_TRUE(hole->getIdentifier(&holeId));
    win.edges = GetParam().edges;
    EXPECT_DEATH(GetParam().start(*dock, holeId), " tool is not installed");
}

INSTANTIATE_TEST_SUITE_P(Starts, MissingSetupForm, ::testing::ValuesIn(kStartRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
