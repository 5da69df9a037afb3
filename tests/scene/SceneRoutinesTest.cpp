#include "EngineFixtures.h"
#include "SceneProject.h"

#include "MainView/RegistryRenderSides.h"
#include "Scene/SceneBoardRenderSide.h"
#include "commands/RefreshBoardMaterialDelegate.h"

#include "RoundHole.h"

#include <OgreMath.h>

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <string>
#include <vector>

namespace {

// A hole of the collection that is no model hole: the routines find nothing to show for it.
class ForeignHole : public IHole
{
public:
    int getHoleType() const override { return eRoundHole; }
    void setHoleType(int) override {}
    int getEdgeId() const override { return -1; }
    void setEdgeId(int) override {}
    std::string getHoleName() const override { return {}; }
    void setHoleName(const std::string&) override {}
    double getDiameter() const override { return 8; }
    void setDiameter(double) override {}
    int getContouringId() const override { return -1; }
    void setContouringId(int) override {}
    int getEdgingId() const override { return -1; }
    void setEdgingId(int) override {}
    int getSurfaceId() const override { return -1; }
    void setSurfaceId(int) override {}
    int getUnits() const override { return 0; }
    void setUnits(int) override {}
    double getDepthVal() const override { return 5; }
    void setDepthVal(double) override {}
    double getAngle() const override { return 0; }
    void setAngle(double) override {}
    int getOrientation() const override { return 0; }
    void setOrientation(int) override {}
    int getSurfaces() const override { return 0; }
    void setSurfaces(int) override {}
    std::string getNotes() const override { return {}; }
    void setNotes(const std::string&) override {}
    IHole* clone(bool, bool) const override { return new ForeignHole; }
};

// The warnings written while it lives.
class WarningLog
{
public:
    WarningLog()
    {
        s_lines = &lines;
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                s_lines->push_back(text);
        });
    }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    QStringList lines;

private:
    static QStringList* s_lines;
    QtMessageHandler m_previous;
};
QStringList* WarningLog::s_lines = nullptr;

class SceneRoutines : public HeadlessEngineTest, public SceneProject
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        setUp();
    }
    void TearDown() override
    {
        tearDown();
        HeadlessEngineTest::TearDown();
    }
};

TEST_F(SceneRoutines, EveryItemIsRegisteredUnderItsIdentifierBelowItsContainer)
{
    render::Assembly* assembly = insertAll();
    const int a = assemblyId;
    struct Expect
    {
        ItemIdentifier id;
        render::OgreEngine::ObjectType type;
        ItemIdentifier parent;
    };
    const ItemIdentifier cabinet(a, eAssemblyItem);
    const ItemIdentifier door(a, doorId, eDoorInAssembly);
    const ItemIdentifier drawer(a, drawerId, eDrawerInAssembly);
    const ItemIdentifier knob(a, doorId, doorHardwareId, eHardwareInDoor);
    const ItemIdentifier rail(a, hardwareId, eHardwareInAssembly);
    ItemIdentifier knobPlate, railPlate;
    int boardNumber = -1;
    ASSERT_TRUE(cabinetModel()
                    ->getDoorByID(doorId)
                    ->getHardwareByID(doorHardwareId)
                    ->getBoardByNumber(0, boardNumber)
                    ->getIdentifier(&knobPlate));
    ASSERT_TRUE(cabinetModel()->getHardwareByID(hardwareId)->getBoardByID(railBoardId)->getIdentifier(&railPlate));
    EXPECT_EQ(knobPlate.type, eBoardInHardwareInDoor);
    EXPECT_EQ(railPlate.type, eBoardInHardware);
    const std::vector<Expect> table = {
        {cabinet, render::OgreEngine::OT_ASSEMBLY, ItemIdentifier(eProjectItem, {})},
        {ItemIdentifier(a, shelfId, eBoardInAssembly), render::OgreEngine::OT_BOARD, cabinet},
        {ItemIdentifier(a, sideId, eBoardInAssembly), render::OgreEngine::OT_BOARD, cabinet},
        {rail, render::OgreEngine::OT_HARDWARE, cabinet},
        {door, render::OgreEngine::OT_DOOR, cabinet},
        {drawer, render::OgreEngine::OT_DRAWER, cabinet},
        {ItemIdentifier(a, doorId, doorBoardId, eBoardInDoor), render::OgreEngine::OT_BOARD, door},
        {ItemIdentifier(a, drawerId, drawerBoardId, eBoardInDrawer), render::OgreEngine::OT_BOARD, drawer},
        {knob, render::OgreEngine::OT_HARDWARE, door},
        {knobPlate, render::OgreEngine::OT_BOARD, knob},
        {railPlate, render::OgreEngine::OT_BOARD, rail},
    };
    for (const Expect& e : table) {
        const render::Object* object = holder.getItem<render::Object>(e.id);
        ASSERT_NE(object, nullptr) << QString(e.id).toStdString();
        EXPECT_EQ(object->getType(), e.type) << QString(e.id).toStdString();
        EXPECT_EQ(object->getParent(), holder.getItem<render::Object>(e.parent)) << QString(e.id).toStdString();
    }
    EXPECT_EQ(holder.getItem<render::Assembly>(cabinet), assembly);
    // Boards first, then hardware, doors, drawers: generated ids follow construction.
    const auto idOf = [&](const ItemIdentifier& id) { return holder.getItem<render::Object>(id)->getId(); };
    EXPECT_LT(idOf(ItemIdentifier(a, sideId, eBoardInAssembly)), idOf(rail));
    EXPECT_LT(idOf(rail), idOf(door));
    EXPECT_LT(idOf(door), idOf(drawer));
}

TEST_F(SceneRoutines, FacesAndHolesAreRegisteredByIndexAndOrientation)
{
    insertAll();
    auto* viewShelf = holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly));
    auto* viewSide = holder.getItem<render::Board>(ItemIdentifier(assemblyId, sideId, eBoardInAssembly));
    ASSERT_NE(viewShelf, nullptr);
    ASSERT_EQ(viewSide->getBoardOrientation(), render::Board::ThicknessAlongX);
    for (int i = 0; i < 4; ++i) {
        FaceIdentifier face;
        ASSERT_TRUE(shelf->getEdgeByIndex(i)->getIdentifier(&face));
        int index = -1;
        EXPECT_TRUE(holder.getFaceIndex(face, index));
        EXPECT_EQ(index, i);
    }
    const auto surfaceIndex = [&](CBoard* b, int n) {
        int id = -1;
        FaceIdentifier face;
        b->getSurfaceByNumber(n, id)->getIdentifier(&face);
        int index = -1;
        holder.getFaceIndex(face, index);
        return index;
    };
    EXPECT_EQ(surfaceIndex(shelf, 0), 1);
    EXPECT_EQ(surfaceIndex(shelf, 1), 0);
    EXPECT_EQ(surfaceIndex(side, 0), 0) << "a board turned on its side swaps its faces";
    EXPECT_EQ(surfaceIndex(side, 1), 1);

    int id = -1;
    const CHole* round = shelf->getSurfaceByNumber(0, id)->getHoleByNumber(0, id);
    const CHole* edgeHole = shelf->getEdgeByIndex(0)->getHoleByNumber(0, id);
    AttributeIdentifier roundId, edgeHoleId;
    ASSERT_TRUE(round->getIdentifier(&roundId));
    ASSERT_TRUE(edgeHole->getIdentifier(&edgeHoleId));
    EXPECT_NE(holder.getAttribute(roundId), nullptr);
    EXPECT_EQ(holder.getAttribute(edgeHoleId), viewShelf->getEdgeHole(0, viewShelf->getEdge(0)->mHoles.begin()->first));
    EXPECT_EQ(viewShelf->getHolesCount(), 2u);
}

TEST_F(SceneRoutines, DeletingAContainerTakesItsSubtreeFacesAndHoles)
{
    insertAll();
    const ItemIdentifier door(assemblyId, doorId, eDoorInAssembly);
    const ItemIdentifier doorBoard(assemblyId, doorId, doorBoardId, eBoardInDoor);
    auto* viewDoorBoard = holder.getItem<render::Board>(doorBoard);
    std::vector<std::string> gone;
    QObject::connect(viewDoorBoard, &QObject::destroyed, [&] { gone.push_back("board"); });
    QObject::connect(holder.getItem<render::Object>(door), &QObject::destroyed, [&] { gone.push_back("door"); });
    ItemIdentifier doorCopy(door);
    ViewRoutines::deleteDoor(holder.getItem<render::Assembly>(door), doorCopy, &holder);
    EXPECT_EQ(gone, (std::vector<std::string>{"board", "door"}));
    EXPECT_EQ(holder.getItem<render::Object>(door), nullptr);
    EXPECT_EQ(holder.getItem<render::Object>(doorBoard), nullptr);
    EXPECT_EQ(holder.getItem<render::Object>(ItemIdentifier(assemblyId, doorId, doorHardwareId, eHardwareInDoor)),
              nullptr);
    FaceIdentifier panelEdge;
    cabinetModel()->getDoorByID(doorId)->getBoardByID(doorBoardId)->getEdgeByIndex(0)->getIdentifier(&panelEdge);
    int index = -1;
    EXPECT_FALSE(holder.getFaceIndex(panelEdge, index));

    const ItemIdentifier shelfItem(assemblyId, shelfId, eBoardInAssembly);
    int id = -1;
    AttributeIdentifier roundId;
    shelf->getSurfaceByNumber(0, id)->getHoleByNumber(0, id)->getIdentifier(&roundId);
    ItemIdentifier cabinet(assemblyId, eAssemblyItem);
    ViewRoutines::deleteAssembly(holder.getItem<render::Assembly>(cabinet), cabinet, &holder);
    EXPECT_EQ(holder.getItem<render::Object>(shelfItem), nullptr);
    EXPECT_EQ(holder.getAttribute(roundId), nullptr) << "no entry keeps a destroyed render hole";
    EXPECT_TRUE(viewProject->getChildren().empty());
}

TEST_F(SceneRoutines, TheMainRegistryCountsBoardsThroughInsertsAndDeletes)
{
    int count = 0;
    QObject context;
    QObject::connect(controller, &IController::boardCountChanged, &context, [&](int c) { count = c; });
    controller->changeBoardCount(0);
    const int start = count;
    GraphicsHolder& main = GraphicsHolder::m_instance;
    const ItemIdentifier cabinet(assemblyId, eAssemblyItem);
    ViewRoutines::insertAssembly(cabinetModel(), cabinet, viewProject.get(), &main,
                                 true, nullptr);
    EXPECT_EQ(count - start, 7);
    ItemIdentifier shelfItem(assemblyId, shelfId, eBoardInAssembly);
    ViewRoutines::deleteBoard(main.getItem<render::Board>(shelfItem), shelfItem, &main);
    EXPECT_EQ(count - start, 6);
    ItemIdentifier copy(cabinet);
    ViewRoutines::deleteAssembly(main.getItem<render::Assembly>(cabinet), copy, &main);
    EXPECT_EQ(count - start, 0);
    main.clear();
}

TEST_F(SceneRoutines, UpdatingABoardTwiceGivesTheSameMeshes)
{
    insertAll();
    auto* viewShelf = holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly));
    const std::vector<Ogre::Vector3> first = positions(*viewShelf);
    ASSERT_FALSE(first.empty());
    ViewRoutines::UpdateViewBoard(shelf, viewShelf, &holder, &problems);
    EXPECT_EQ(positions(*viewShelf), first);
    EXPECT_EQ(viewShelf->getHolesCount(), 2u);
}

TEST_F(SceneRoutines, EdgeTreatmentsReachTheRenderEdges)
{
    insertAll();
    auto* viewShelf = holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly));
    // A tenon of 40 centred on the edge of 100 starts at 30.
    EXPECT_FLOAT_EQ(viewShelf->getEdge(1)->mProfileStart, 30.0f);
    EXPECT_FLOAT_EQ(viewShelf->getEdge(1)->mProfileLength, 40.0f);
    EXPECT_NE(viewShelf->getEdge(0)->mType, render::Edge::eNoProfile) << "the round-over";
    EXPECT_NE(viewShelf->getEdge(2)->mType, render::Edge::eNoProfile) << "the band's profile";
    EXPECT_NE(viewShelf->getEdge(3)->mType, render::Edge::eNoProfile) << "the dado as a profile";

    // Banding with material id 0: empty material, no band, no profile.
    auto* plain = new CEdging;
    plain->setMaterialId(0);
    plain->setShortensBy(2);
    shelf->getEdgeByIndex(2)->setEdging(plain);
    ViewRoutines::UpdateViewBoard(shelf, viewShelf, &holder, &problems);
    EXPECT_EQ(viewShelf->getEdge(2)->getMaterial()->getName(), std::string());
    EXPECT_EQ(viewShelf->getEdge(2)->mType, render::Edge::eNoProfile);
}

TEST_F(SceneRoutines, SizePositionAndOrientationFollowTheModelAxes)
{
    CAssembly* cabinet = cabinetModel();
    cabinet->setDimensions({10, 20, 30});
    cabinet->setCoordinates({1, 2, 3});
    cabinet->setRotAngleZ(90);
    cabinet->setRotAngleX(45);
    render::Assembly* viewCabinet = ViewRoutines::insertAssembly(cabinet, ItemIdentifier(assemblyId, eAssemblyItem),
                                                                 viewProject.get(), &holder, false, &problems);
    EXPECT_EQ(viewCabinet->getDimensions(), Ogre::Vector3(20, 30, 10));
    EXPECT_EQ(viewCabinet->getPosition(), Ogre::Vector3(2, 3, 1));
    EXPECT_TRUE(viewCabinet->getOrientation().positionEquals(
        Ogre::Vector3(-Ogre::Math::HALF_PI, 0, Ogre::Math::PI / 4), 1e-6f));
    EXPECT_TRUE(viewCabinet->getChildren().empty()) << "without children";

    cabinet->setDimensions({0, -5, 0});
    ViewRoutines::UpdateViewObjectsDim(cabinet, viewCabinet);
    EXPECT_EQ(viewCabinet->getDimensions(), Ogre::Vector3(1e-6f, 1e-6f, 1e-6f));
}

TEST_F(SceneRoutines, AnUnknownMaterialShowsWhiteWithOneMessage)
{
    shelf->setTextureId(kUnknown);
    insertAll();
    EXPECT_EQ(problems.filter("unknown material").size(), 1);
    EXPECT_TRUE(problems.contains("Board 'Shelf' has unknown material."));
    // A colour material needs no texture, so the other boards show theirs even without a render
    // system to make textures.
    EXPECT_EQ(problems.filter("invalid material").size(), 0) << problems.join('\n').toStdString();
    auto* slanted = holder.getItem<render::Board>(ItemIdentifier(assemblyId, slantedId, eBoardInAssembly));
    EXPECT_EQ(engine->getMaterial(slanted->getMaterial().getName())->colour, Ogre::ColourValue::Red);
    auto* viewShelf = holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly));
    EXPECT_EQ(viewShelf->getMaterial().getName(), "Board Default Auto-generated BasicWhite Material");
    EXPECT_EQ(engine->getMaterial("Board Default Auto-generated BasicWhite Material")->colour, Ogre::ColourValue::White);
}

TEST_F(SceneRoutines, TheColourOverrideShowsAsTheTemporaryMaterial)
{
    insertAll();
    EXPECT_TRUE(holder.getItem<render::Board>(ItemIdentifier(assemblyId, sideId, eBoardInAssembly))->temporaryMaterialActive());
    EXPECT_FALSE(holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly))->temporaryMaterialActive());
}

TEST_F(SceneRoutines, TheMainRegistryRefreshesAShownBoard)
{
    QStringList refreshed;
    EXPECT_FALSE(ViewRoutines::refreshViewBoard(*shelf, refreshed)) << "not shown";
    GraphicsHolder& main = GraphicsHolder::m_instance;
    const ItemIdentifier cabinet(assemblyId, eAssemblyItem);
    ViewRoutines::insertAssembly(cabinetModel(), cabinet, viewProject.get(), &main,
                                 true, nullptr);
    shelf->setTextureId(kUnknown);
    EXPECT_TRUE(ViewRoutines::refreshViewBoard(*shelf, refreshed));
    EXPECT_EQ(refreshed.size(), 1);
    ItemIdentifier copy(cabinet);
    ViewRoutines::deleteAssembly(main.getItem<render::Assembly>(cabinet), copy, &main);
    main.clear();
}

TEST_F(SceneRoutines, AMaterialChangeThroughTheRenderSideRefreshesTheRegisteredBoard)
{
    RegistryRenderSides seams(holder, std::make_unique<SceneBoardRenderSide>(holder));
    insertAll();
    auto* viewShelf = holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly));
    shelf->setTextureId(kObjects);
    shelf->setDimensions({18, 100, 250});
    ASSERT_FLOAT_EQ(viewShelf->getDimensions().y, 100);
    RefreshBoardMaterialDelegate refresh;
    refresh.setUpdatedMaterials({kObjects});
    refresh(*shelf);
    EXPECT_FLOAT_EQ(viewShelf->getDimensions().y, 250) << "the whole model board is copied, not only repainted";
    EXPECT_FLOAT_EQ(viewShelf->getDimensions().z, 18);
}

TEST_F(SceneRoutines, ASlantedBoardShowsItsSlantedOutlineAndSlant)
{
    ASSERT_TRUE(slanted->isSlanted());
    insertAll();
    auto* view = holder.getItem<render::Board>(ItemIdentifier(assemblyId, slantedId, eBoardInAssembly));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isSlanted(false));
    EXPECT_FLOAT_EQ(view->slantParameters().vertical, 40);
    const auto& outline = view->outline().controlPoints;
    ASSERT_EQ(static_cast<int>(outline.size()), slanted->edgeOrderCount());
    bool tilted = false;
    int id = -1;
    for (int i = 0; i < slanted->edgeOrderCount(); ++i) {
        const CControlPoint* model = slanted->getContourPointByIndex(i);
        const CControlPoint* flat = slanted->getSlantingData()->getNonslantedControlPointByNumber(i, id)->controlPoint();
        EXPECT_NEAR(outline[i]->location.x, model->getLocationX(), 1e-3) << i;
        EXPECT_NEAR(outline[i]->location.y, model->getLocationY(), 1e-3) << i;
        tilted = tilted || std::fabs(model->getLocationX() - flat->getLocationX()) > 1
                 || std::fabs(model->getLocationY() - flat->getLocationY()) > 1;
    }
    EXPECT_TRUE(tilted) << "the fixture's outline must differ from its pre-slant rectangle";
    const std::vector<Ogre::Vector3> before = positions(*view);
    QStringList again;
    ViewRoutines::UpdateViewBoard(slanted, view, &holder, &again);
    EXPECT_EQ(positions(*view), before) << "a second update slants the same way once";
}

// The surface's own model id decides the flip, not the place of an id in the hole's path: on a
// door's board the third id of that path is the board's.
TEST_F(SceneRoutines, ASurfaceHolesProfileFlipFollowsItsSurfacesModelId)
{
    CBoard* panel = cabinetModel()->getDoorByID(doorId)->getBoardByID(doorBoardId);
    std::vector<AttributeIdentifier> holes;
    for (int n = 0; n < 2; ++n) {
        int id = -1;
        CSurface* surface = panel->getSurfaceByNumber(n, id);
        CHole* made = hole(eRoundHole, {9, 100.0 + 100 * n, 100});
        auto* roundOver = new CContouring;
        roundOver->setContouringType(eContouringRoundOver);
        roundOver->setDimension({0, 3, 3});
        made->setContouring(roundOver);
        surface->insertHole(made, -1);
        AttributeIdentifier attribute;
        ASSERT_TRUE(made->getIdentifier(&attribute));
        ASSERT_EQ(surface->modelId(), n);
        holes.push_back(attribute);
    }
    ASSERT_EQ(holes[1].ids[2], 0) << "the path's third id is not the surface's here";
    insertAll();
    const auto typeOf = [&](const AttributeIdentifier& attribute) {
        const auto* shown = dynamic_cast<const render::RoundHole*>(holder.getAttribute(attribute));
        return shown ? static_cast<int>(shown->getEdge().mType) : -1;
    };
    EXPECT_EQ(typeOf(holes[0]), 21) << "the hole of surface 0 has its profile flipped";
    EXPECT_EQ(typeOf(holes[1]), static_cast<int>(render::Edge::eRoundOver)) << "the hole of surface 1 keeps it";
}

TEST_F(SceneRoutines, AHoleThatIsNoModelHoleIsSkippedWithAWarningAndTheRestIsShown)
{
    int id = -1;
    CSurface* surface = shelf->getSurfaceByNumber(0, id);
    surface->getHoles().insert(std::make_unique<ForeignHole>(), -1);
    surface->insertHole(hole(eRoundHole, {9, 70, 30}), -1);
    WarningLog log;
    insertAll();
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("NULL surface hole!")});
    auto* viewShelf = holder.getItem<render::Board>(ItemIdentifier(assemblyId, shelfId, eBoardInAssembly));
    ASSERT_NE(viewShelf, nullptr);
    EXPECT_EQ(viewShelf->getHolesCount(), 3u) << "the model holes of the surfaces, also the one after it, are shown";
    EXPECT_EQ(viewShelf->getEdge(0)->mHoles.size(), 1u) << "the edge's hole is shown";
    EXPECT_FLOAT_EQ(viewShelf->getEdge(1)->mProfileStart, 30.0f) << "the edges' treatments are applied";
    EXPECT_NE(viewShelf->getEdge(3)->mType, render::Edge::eNoProfile);
}

} // namespace
