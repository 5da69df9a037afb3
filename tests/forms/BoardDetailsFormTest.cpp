// The board details panel inside a board of a project read back from its database: titles,
// the edge records an apply carries, the edge, holes and shape buttons, surface editing, the
// origin of the board's assembly, and the handler the setups share with it.

#include "MaterialFixture.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/BoardForm.h"
#include "Forms/ContouringHandler.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Widgets/CalculatorSpinBox.h"
#include "ui/widgets/private/RecentMaterialListWidget.h"
#include "ui/widgets/private/RecentMaterialWidget.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/ProjectEditModes.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CControlPoint.h"
#include "Model/CSlantingData.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IItemRenderSide.h"
#include "Model/ItemRenderSide.h"

#include "FoldoutWidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kRefusal = "The board does not fit.";

// The origin points of the shown items, by identifier text.
class RecordingRenderSide : public IItemRenderSide
{
public:
    RecordingRenderSide() { ItemRenderSide::install(this); }
    ~RecordingRenderSide() override { ItemRenderSide::install(nullptr); }

    void show(const IEntity& item) { origins[key(item)] = true; }
    bool originOf(const IEntity& item) const { return origins.at(key(item)); }

    bool isShown(const ItemIdentifier& item) const override { return origins.count(QString(item).toStdString()) > 0; }
    bool isHidden(const ItemIdentifier&) const override { return false; }
    void setHidden(const ItemIdentifier&, bool) override {}
    bool isOriginVisible(const ItemIdentifier& item) const override
    {
        return origins.at(QString(item).toStdString());
    }
    void setOriginVisible(const ItemIdentifier& item, bool visible) override
    {
        origins.at(QString(item).toStdString()) = visible;
    }

private:
    static std::string key(const IEntity& item)
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(item, identifier);
        return QString(identifier).toStdString();
    }

    std::map<std::string, bool> origins;
};

CJoinery* tenon(double depth)
{
    auto* joinery = new CJoinery;
    joinery->setJoineryType(eJoineryTenon);
    joinery->setDimension({depth, 6, 0});
    joinery->setHeigth(6);
    joinery->setLenght(100);
    joinery->setNotes("glued");
    return joinery;
}

CContouring* roundOver()
{
    auto* contouring = new CContouring;
    contouring->setContouringType(eContouringRoundOver);
    contouring->setDimension({18, 15, 3});
    contouring->setIsFlippedY(false);
    return contouring;
}

class BoardDetails : public MaterialFixture
{
protected:
    void SetUp() override
    {
        MaterialFixture::SetUp();
        int id = -1;
        board = loadedBase()->getBoardByNumber(0, id);
        ASSERT_NE(board, nullptr);
        ASSERT_GE(board->edgeOrderCount(), 4);
        // A side standing on its edge: 18 thick across the width, its outline 700 by 540.
        standOnEdge(*board);
        // Room around it for the tenons of the tests.
        board->setCoordinates({10, 10, 10});
        enter(board);
        openPanel();
    }

    void openPanel()
    {
        errorLines.clear();
        panel = std::make_unique<BoardDetailsForm>(eBoardInAssembly);
        QObject::connect(panel.get(), &AbstractDockablePanelForm::writeMessageSignal, panel.get(),
                         [this](Messaging::MessageType type, const QString&, const QString& text) {
                             if (type == Messaging::Error)
                                 errorLines.push_back(text.toStdString());
                         });
        QObject::connect(panel.get(), &AbstractDockablePanelForm::eraseAllMessagesSignal, panel.get(),
                         [this](const QString&) { errorLines.clear(); });
        panel->show();
    }

    void TearDown() override
    {
        panel.reset();
        if (const CProject* project = model()->getCurrentProject())
            ProjectEditModes::of(*project) = {};
        MaterialFixture::TearDown();
    }

    static void standOnEdge(CBoard& target)
    {
        target.setBoardThicknessDirection(eWidth);
        const BoardPlaneAxes plane = BoardPlaneAxes::of(eWidth);
        const double a = BoardPlaneAxes::at(target.getDimensions(), plane.x);
        const double c = BoardPlaneAxes::at(target.getDimensions(), plane.y);
        const double corners[4][2] = {{0, 0}, {a, 0}, {a, c}, {0, c}};
        int id = -1;
        for (int i = 0; i < 4; ++i) {
            CControlPoint* point = target.getControlPointByNumber(i, id);
            point->setLocationX(corners[i][0]);
            point->setLocationY(corners[i][1]);
        }
    }

    // The board's inside, entered as the board panel's Details does.
    void enter(CBoard* target)
    {
        ItemIdentifier identifier;
        target->getIdentifier(&identifier);
        auto* command = new CNestedCommands;
        command->pushCommand(CSelectItemsCommand::create(identifier, false));
        command->pushCommand(CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, identifier, true));
        ASSERT_TRUE(controller->executeCommand(command, nullptr));
    }

    // The edge at that position of the outline becomes current, as a pick does.
    int pickEdge(CBoard& target, int position)
    {
        int id = -1;
        target.getEdgeByIndex(position, id);
        target.edges().setCurrentId(id);
        target.surfaces().setCurrentId(-1);
        panel->Update({CActionInfo(eEdge)});
        return id;
    }

    void pickSurface(CBoard& target)
    {
        int id = -1;
        target.surfaces().getElemByNumber(0, id);
        target.edges().setCurrentId(-1);
        target.surfaces().setCurrentId(id);
        panel->Update({CActionInfo(eSurface)});
    }

    void dropFace(CBoard& target)
    {
        target.edges().setCurrentId(-1);
        target.surfaces().setCurrentId(-1);
        panel->Update({CActionInfo(eEdge)});
    }

    QPushButton* button(const char* name) const { return panel->findChild<QPushButton*>(name); }

    void openFoldout(const char* name) const
    {
        auto* foldout = panel->findChild<FoldoutWidget*>(name);
        ASSERT_NE(foldout, nullptr) << name;
        if (!foldout->isOpen())
            QTest::mouseClick(foldout->findChild<QCheckBox*>(), Qt::LeftButton);
        ASSERT_TRUE(foldout->isOpen());
    }

    static void typeInto(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    CalculatorSpinBox* sizeField(const char* name) const
    {
        return panel->getDimLocWidget()->findChild<CalculatorSpinBox*>(name);
    }

    void refuseEveryUpdate()
    {
        controller->setVerifier(
            [](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages, geometry::Vec3*) {
                messages.push_back(kRefusal);
                return false;
            });
    }

    CEdge* edge(int id) const { return board->getEdgeByID(id); }

    CBoard* board = nullptr;
    std::unique_ptr<BoardDetailsForm> panel;
    std::vector<std::string> errorLines;
};

} // namespace

TEST_F(BoardDetails, TitleFollowsTheBoardType)
{
    const std::pair<eElementChangeSource, const char*> cases[] = {
        {eBoardInAssembly, "Assembly Board Details"},      {eBoardInDoor, "Door Board Details"},
        {eBoardInDrawer, "Drawer Board Details"},          {eBoardInHardware, "Hardware Item Details"},
        {eBoardInHardwareInDoor, "Hardware Item Details"}, {eBoardInHardwareInDrawer, "Hardware Item Details"}};
    for (const auto& [type, title] : cases) {
        panel->setBoardType(type);
        EXPECT_EQ(panel->windowTitle().toStdString(), title) << type;
    }
}

TEST_F(BoardDetails, TheBoardPanelsDetailsButtonBringsTheBoardIntoThisPanel)
{
    controller->Undo(false);
    model()->setCurrentItem(board);
    // Changed behind the panels' back: only a reload shows it.
    board->setName("Left side");
    BoardForm outside(nullptr, eBoardInAssembly);
    outside.show();
    QTest::mouseClick(outside.findChild<QPushButton*>("detailsButton"), Qt::LeftButton);
    EXPECT_EQ(model()->getCurrentLevel(), eBoardInAssemblyLevel);
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_EQ(panel->findChild<GeneralDimLocWidget*>("nameWidget")->m_name, "Left side");
}

TEST_F(BoardDetails, ATenonEdgeEnablesBothEdgeButtonsAlsoAfterARefusedApply)
{
    int id = -1;
    board->getEdgeByIndex(1, id);
    board->getEdgeByID(id)->setJoinery(tenon(8));
    pickEdge(*board, 1);
    EXPECT_TRUE(button("joineryButton")->isEnabled());
    EXPECT_TRUE(button("contourEdgeButton")->isEnabled());
    ASSERT_NE(panel->getJoinery(false), nullptr);
    EXPECT_EQ(panel->getJoinery(false)->getJoineryType(), eJoineryTenon);

    refuseEveryUpdate();
    panel->getDimLocWidget()->m_height = 650;
    panel->VerifyAndApply();
    EXPECT_DOUBLE_EQ(board->getDimensions().x, 700);
    EXPECT_EQ(board->getEdgeByID(id)->getJoinery(false)->getJoineryType(), eJoineryTenon);
    EXPECT_EQ(errorLines, std::vector<std::string>({kRefusal}));
    EXPECT_TRUE(button("joineryButton")->isEnabled());
    EXPECT_TRUE(button("contourEdgeButton")->isEnabled());
    EXPECT_FALSE(panel->getContouringHandler().verified);
    // The setup puts its record back from what the panel still holds.
    ASSERT_NE(panel->getJoinery(false), nullptr);
    EXPECT_EQ(panel->getContouringHandler().getSelectedEdgeIds(), std::vector<int>({id}));
}

TEST_F(BoardDetails, EdgeRecordsKeepTheRefusalWhileOtherRecordsEndIt)
{
    pickEdge(*board, 0);
    refuseEveryUpdate();
    panel->VerifyAndApply();
    ASSERT_FALSE(panel->getContouringHandler().verified);
    panel->Update({CActionInfo(eEdge), CActionInfo(eSurface)});
    EXPECT_FALSE(panel->getContouringHandler().verified);
    EXPECT_EQ(errorLines.size(), 1u);
    panel->Update({CActionInfo(eBoardInAssembly)});
    EXPECT_TRUE(panel->getContouringHandler().verified);
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(BoardDetails, AMaterialChangeWithACurrentEdgeIsOneStepCarryingThatEdgesRecordsUnchanged)
{
    const int oak = addMaterial("oak");
    const int walnut = addMaterial("walnut");
    storeRecent({walnut, oak});
    board->setTextureId(oak);
    int id = -1;
    board->getEdgeByIndex(2, id);
    edge(id)->setJoinery(tenon(8));
    edge(id)->setContouring(roundOver());
    auto* band = new CEdging;
    band->setMaterialId(oak);
    band->setShortensBy(2);
    edge(id)->setEdging(band);
    // A fresh panel reads the recent materials that the fixture just stored.
    openPanel();
    pickEdge(*board, 2);
    const std::string edgeBefore = dump();
    const int counter = controller->commandCounter();

    openFoldout("MaterialFoldoutWidget");
    const auto rows = panel->findChildren<BoardWidgets::Private::RecentMaterialWidget*>();
    BoardWidgets::Private::RecentMaterialWidget* walnutRow = nullptr;
    for (auto* row : rows)
        if (row->materialId() == walnut)
            walnutRow = row;
    ASSERT_NE(walnutRow, nullptr);
    QTest::mouseClick(walnutRow->selectButton(), Qt::LeftButton);
    EXPECT_TRUE(errorLines.empty()) << ::testing::PrintToString(errorLines);

    EXPECT_EQ(board->getTextureId(), walnut);
    EXPECT_EQ(controller->commandCounter(), counter + 1);
    const CJoinery* joinery = edge(id)->getJoinery(false);
    ASSERT_NE(joinery, nullptr);
    EXPECT_EQ(joinery->getJoineryType(), eJoineryTenon);
    EXPECT_EQ(joinery->getDimension(), std::vector<double>({8, 6, 0}));
    EXPECT_EQ(joinery->getNotes(), "glued");
    EXPECT_EQ(edge(id)->getContouring(false)->getContouringType(), eContouringRoundOver);
    EXPECT_EQ(edge(id)->getContouring(false)->getDimension(), std::vector<double>({18, 15, 3}));
    EXPECT_EQ(edge(id)->getEdging(false)->getMaterialId(), oak);
    EXPECT_DOUBLE_EQ(edge(id)->getEdging(false)->getShortensBy(), 2);

    controller->Undo(false);
    EXPECT_EQ(board->getTextureId(), oak);
    EXPECT_TRUE(sameState(dump(), edgeBefore));
}

TEST_F(BoardDetails, CentringFlagsOfASetupsJoineryArriveAsSet)
{
    const std::pair<bool, bool> cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& [horizontal, vertical] : cases) {
        const int id = pickEdge(*board, 3);
        CJoinery* joinery = tenon(5);
        joinery->setIsHCentered(horizontal);
        joinery->setIsVCentered(vertical);
        panel->setJoinery(joinery);
        panel->VerifyAndApply();
        ASSERT_TRUE(panel->getContouringHandler().verified) << ::testing::PrintToString(errorLines);
        const CJoinery* applied = edge(id)->getJoinery(false);
        ASSERT_NE(applied, nullptr);
        EXPECT_EQ(applied->getIsHCentered(), horizontal);
        EXPECT_EQ(applied->getIsVCentered(), vertical);
    }
}

TEST_F(BoardDetails, WithoutRecordsAnApplyLeavesTheEdgeWithoutProfileOrBanding)
{
    const int id = pickEdge(*board, 0);
    ContouringHandler& handler = panel->getContouringHandler();
    EXPECT_EQ(handler.contouring, nullptr);
    EXPECT_EQ(handler.edging, nullptr);
    auto* name = panel->findChild<GeneralDimLocWidget*>("nameWidget");
    name->m_name = "Left side";
    panel->VerifyAndApply();
    EXPECT_EQ(board->getName(), "Left side");
    EXPECT_FALSE(edge(id)->hasContouring());
    EXPECT_FALSE(edge(id)->hasJoinery());
    const CEdging* band = edge(id)->getEdging(false);
    EXPECT_TRUE(!band || band->getMaterialId() == 0);
}

// Records of one board's edge never reach another board's edge of the same model id.
TEST_F(BoardDetails, ALoadWithoutACurrentEdgeEmptiesTheRecords)
{
    int id = -1;
    board->getEdgeByIndex(0, id);
    edge(id)->setJoinery(tenon(9));
    edge(id)->setContouring(roundOver());
    pickEdge(*board, 0);
    ASSERT_NE(panel->getJoinery(false), nullptr);

    auto* other = new CBoard;
    other->setName("Back");
    other->setDimensions({700, 560, 18});
    loadedBase()->insertBoard(other, -1);
    enter(other);
    other->edges().setCurrentId(-1);
    panel->Update({CActionInfo(eBoardInAssembly)});
    const ContouringHandler& handler = panel->getContouringHandler();
    EXPECT_EQ(panel->getJoinery(false), nullptr);
    EXPECT_EQ(handler.contouring, nullptr);
    EXPECT_EQ(handler.getSelectedEdgesCount(), 0);

    panel->findChild<GeneralDimLocWidget*>("nameWidget")->m_name = "Back panel";
    panel->VerifyAndApply();
    EXPECT_EQ(other->getName(), "Back panel");
    for (const auto& entry : other->edgeOrder()) {
        EXPECT_FALSE(other->getEdgeByID(entry.first)->hasJoinery()) << entry.first;
        EXPECT_FALSE(other->getEdgeByID(entry.first)->hasContouring()) << entry.first;
    }
}

TEST_F(BoardDetails, ALoadWithAnEdgeTakesItsLengthAndTheBoardsThickness)
{
    pickEdge(*board, 0);
    const ContouringHandler& handler = panel->getContouringHandler();
    int id = -1;
    CEdge* current = board->getCurrentEdge(id);
    EXPECT_NEAR(handler.getBoardLength(), current->getLength(), 1e-4);
    EXPECT_GT(handler.getBoardLength(), 0);
    EXPECT_DOUBLE_EQ(handler.getV(), 18);
    EXPECT_EQ(handler.getSelectedEdgeIds(), std::vector<int>({id}));
}

namespace {
struct HolesCase
{
    const char* name;
    bool surface;
    bool curved;
    bool contouring;
    bool joinery;
    bool slanted;
    bool slantEdit;
    bool surfaceEdit;
    bool enabled;
};
} // namespace

TEST_F(BoardDetails, HolesButtonRule)
{
    const HolesCase cases[] = {
        {"plain edge", false, false, false, false, false, false, false, true},
        {"surface", true, false, false, false, false, false, false, true},
        {"curved edge", false, true, false, false, false, false, false, false},
        {"edge with a profile", false, false, true, false, false, false, false, false},
        {"edge with a joinery", false, false, false, true, false, false, false, false},
        {"slanted board", true, false, false, false, true, false, false, false},
        {"slant editing", true, false, false, false, false, true, false, false},
        {"surface editing", true, false, false, false, false, false, true, false},
    };
    for (const HolesCase& c : cases) {
        int id = -1;
        CEdge* target = board->getEdgeByIndex(0, id);
        target->startPoint()->setIsSpline(c.curved);
        target->setContouring(c.contouring ? roundOver() : nullptr);
        target->setJoinery(c.joinery ? tenon(4) : nullptr);
        auto* slant = new CSlantingData;
        slant->setHorizontalOffset(c.slanted ? 20 : 0);
        board->setSlantingData(slant);
        ProjectEditModes::Flags& modes = ProjectEditModes::of(*model()->getCurrentProject());
        modes.slantingEditMode = c.slantEdit;
        modes.surfaceEditMode = c.surfaceEdit;
        if (c.surface)
            pickSurface(*board);
        else
            pickEdge(*board, 0);
        EXPECT_EQ(button("holesButton")->isEnabled(), c.enabled) << c.name;
        EXPECT_TRUE(button("holesSpreadsheetButton")->isEnabled()) << c.name;
    }
}

namespace {
struct ShapeCase
{
    const char* name;
    eHierarchyLevelType level;
    bool surface;
    bool surfaceEdit;
    bool slanted;
    bool slantEdit;
    bool holes;
    bool available;
};
} // namespace

TEST_F(BoardDetails, ShapingRule)
{
    const ShapeCase cases[] = {
        {"surface at level 2", eBoardInAssemblyLevel, true, false, false, false, false, true},
        {"door board", eBoardInDoorLevel, true, false, false, false, false, true},
        {"drawer board", eBoardInDrawerLevel, true, false, false, false, false, true},
        {"hardware board", eBoardInHardwareLevel, true, false, false, false, false, true},
        {"hardware in a door", eBoardInHardwareInDoorLevel, true, false, false, false, false, false},
        {"hardware in a drawer", eBoardInHardwareInDrawerLevel, true, false, false, false, false, false},
        {"assembly level", eAssemblyLevel, true, false, false, false, false, false},
        {"no surface", eBoardInAssemblyLevel, false, false, false, false, false, false},
        {"no surface, surface editing", eBoardInAssemblyLevel, false, true, false, false, false, true},
        {"slanted", eBoardInAssemblyLevel, true, false, true, false, false, false},
        {"slant editing", eBoardInAssemblyLevel, true, false, false, true, false, false},
        {"with holes", eBoardInAssemblyLevel, true, false, false, false, true, false},
    };
    int surfaceId = -1;
    board->surfaces().getElemByNumber(0, surfaceId);
    CSurface* surface = board->getSurfaceByID(surfaceId);
    for (const ShapeCase& c : cases) {
        model()->setCurrentLevel(c.level);
        board->surfaces().setCurrentId(c.surface ? surfaceId : -1);
        ProjectEditModes::Flags& modes = ProjectEditModes::of(*model()->getCurrentProject());
        modes.surfaceEditMode = c.surfaceEdit;
        modes.slantingEditMode = c.slantEdit;
        auto* slant = new CSlantingData;
        slant->setHorizontalOffset(c.slanted ? 20 : 0);
        board->setSlantingData(slant);
        surface->getHoles().clear();
        if (c.holes)
            surface->insertHole(new CHole, -1);
        EXPECT_EQ(BoardDetailsForm::isShapingAvailable(model(), board), c.available) << c.name;
    }
    EXPECT_FALSE(BoardDetailsForm::isShapingAvailable(model(), nullptr));
}

TEST_F(BoardDetails, ShapeButtonFollowsTheRuleOnALoad)
{
    pickSurface(*board);
    EXPECT_TRUE(button("shapeButton")->isEnabled());
    pickEdge(*board, 0);
    EXPECT_FALSE(button("shapeButton")->isEnabled());
}

TEST_F(BoardDetails, SurfaceEditingHidesShapeAndLocksTheEditors)
{
    ProjectEditModes::of(*model()->getCurrentProject()).surfaceEditMode = true;
    panel->Update({CActionInfo(eSurfaceEditMode)});
    EXPECT_TRUE(button("shapeButton")->isHidden());
    EXPECT_FALSE(button("holesButton")->isEnabled());
    for (const char* editor : {"nameWidget", "sizeAndLocationWidget", "notesWidget"})
        EXPECT_FALSE(panel->findChild<QWidget*>(editor)->isEnabled()) << editor;
    EXPECT_FALSE(panel->findChild<QWidget*>("orientationWidget")->isEnabled());
    EXPECT_FALSE(panel->findChild<QWidget*>("grainDirectionWidget")->isEnabled());

    button("shapeButton")->setText("Other");
    ProjectEditModes::of(*model()->getCurrentProject()).surfaceEditMode = false;
    panel->Update({CActionInfo(eSurfaceEditMode)});
    EXPECT_FALSE(button("shapeButton")->isHidden());
    EXPECT_EQ(button("shapeButton")->text(), "Shape");
    EXPECT_TRUE(panel->findChild<QWidget*>("sizeAndLocationWidget")->isEnabled());
}

TEST_F(BoardDetails, WithoutABoardThePanelIsDisabledOrOnlyItsEditorsInSurfaceEditing)
{
    model()->setCurrentLevel(eAssemblyLevel);
    model()->setCurrentItem(loadedBase());
    panel->Update({CActionInfo(eAllItems)});
    EXPECT_FALSE(panel->isEnabled());

    ProjectEditModes::of(*model()->getCurrentProject()).surfaceEditMode = true;
    panel->Update({CActionInfo(eAllItems)});
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_FALSE(panel->findChild<QWidget*>("sizeAndLocationWidget")->isEnabled());
}

TEST_F(BoardDetails, ALevelRecordHidesTheAssemblysOriginInsideTheBoardAndShowsItElsewhere)
{
    RecordingRenderSide views;
    loadedBase()->setShowOrigin(true);
    views.show(*loadedBase());
    loadedBase()->setShowOrigin(true);
    panel->Update({CActionInfo(eHierarchyLevel)});
    EXPECT_FALSE(views.originOf(*loadedBase()));

    model()->setCurrentLevel(eAssemblyLevel);
    panel->Update({CActionInfo(eHierarchyLevel)});
    EXPECT_TRUE(views.originOf(*loadedBase()));
}

TEST_F(BoardDetails, ASizeEditWarnsOnlyForABoardWithAttributes)
{
    for (const bool withHoles : {false, true}) {
        int surfaceId = -1;
        board->surfaces().getElemByNumber(0, surfaceId);
        board->getSurfaceByID(surfaceId)->getHoles().clear();
        if (withHoles)
            board->getSurfaceByID(surfaceId)->insertHole(new CHole, -1);
        panel->Update({CActionInfo(eBoardInAssembly)});
        prompt->notes.clear();
        // Typed, then the top follows, as a user does.
        typeInto(sizeField("doubleSpinBoxHeight"), withHoles ? "650" : "680");
        QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>("pushButtonTop"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(board->getDimensions().x, withHoles ? 650 : 680) << withHoles;
        ASSERT_EQ(prompt->notes.size(), withHoles ? 1u : 0u) << withHoles;
        if (withHoles) {
            EXPECT_EQ(prompt->notes[0].text,
                      "Warning: This board has attributes and changing its size may have unexpected results.");
        }
    }
}

TEST_F(BoardDetails, AnImpossibleSizeOfASlantedBoardIsRefusedAndTheBoxPutBack)
{
    auto* slant = new CSlantingData;
    slant->setHorizontalOffset(300);
    board->setSlantingData(slant);
    panel->Update({CActionInfo(eBoardInAssembly)});
    const std::string before = dump();
    const double shownHeight = panel->getDimLocWidget()->m_height;
    const double shownWidth = panel->getDimLocWidget()->m_width;
    const double shownDepth = panel->getDimLocWidget()->m_depth;
    panel->getDimLocWidget()->m_height = 10;
    panel->getDimLocWidget()->m_width = 10;
    panel->getDimLocWidget()->m_depth = 10;
    panel->VerifyAndApply();
    EXPECT_EQ(dump(), before);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Warning");
    EXPECT_EQ(prompt->warnings[0].text, "Unable to resize: Invalid board size");
    EXPECT_DOUBLE_EQ(panel->getDimLocWidget()->m_height, shownHeight);
    EXPECT_DOUBLE_EQ(panel->getDimLocWidget()->m_width, shownWidth);
    EXPECT_DOUBLE_EQ(panel->getDimLocWidget()->m_depth, shownDepth);
}

TEST_F(BoardDetails, TheActionButtonsAskForTheSetups)
{
    pickSurface(*board);
    const int counter = controller->commandCounter();
    int joinery = 0;
    int contour = 0;
    int holes = 0;
    int sheet = 0;
    int shape = 0;
    QObject::connect(panel.get(), &BoardDetailsForm::setupJoinery, [&] { ++joinery; });
    QObject::connect(panel.get(), &BoardDetailsForm::setupContour, [&] { ++contour; });
    QObject::connect(panel.get(), &BoardDetailsForm::setupHoles, [&] { ++holes; });
    QObject::connect(panel.get(), &BoardDetailsForm::showHolesSpreadsheet, [&] { ++sheet; });
    QObject::connect(panel.get(), &BoardDetailsForm::setupShape, [&] { ++shape; });
    for (const char* name : {"holesButton", "holesSpreadsheetButton", "shapeButton"})
        QTest::mouseClick(button(name), Qt::LeftButton);
    pickEdge(*board, 0);
    for (const char* name : {"joineryButton", "contourEdgeButton"})
        QTest::mouseClick(button(name), Qt::LeftButton);
    EXPECT_EQ(std::vector<int>({joinery, contour, holes, sheet, shape}), std::vector<int>({1, 1, 1, 1, 1}));
    EXPECT_EQ(controller->commandCounter(), counter) << "the panel ran a command of its own";
}
