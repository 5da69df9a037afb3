#pragma once

// A realistic project for the container tests: an assembly 720 x 600 x 560 with a shaped side
// panel, a bottom and a back (one board for each thickness axis), a door holding a board and
// a hardware item, a drawer, a hinge, two walls and dimension drawings.

#include "Model/BoardPlaneAxes.h"
#include "Model/CProject.h"
#include "Model/CDimensionDrawing.h"
#include "Model/FaceIdentifier.h"

#include <memory>
#include <string>

namespace fixture {

inline CHole* hole(int type, geometry::Vec3 at, geometry::Vec3 size, int side, const std::string& name)
{
    auto* h = new CHole;
    h->setHoleType(type);
    h->setCoordinates(at);
    h->setDimensions(size);
    h->setDiameter(type == eRoundHole ? 8 : 0);
    h->setDepthVal(size.z);
    h->setSurfaces(side);
    h->setHoleName(name);
    h->setId(900);
    return h;
}

// A plain board of that thickness axis and box; its outline is the rectangle of its plane,
// its edges numbered in outline order, every child with a database id.
inline CBoard* board(const std::string& name, eDimensionNames thickness, geometry::Vec3 size,
                     geometry::Vec3 at = {})
{
    auto* b = new CBoard;
    b->setName(name);
    b->setId(40);
    b->setBoardThicknessDirection(thickness);
    b->setBoardGrainDirection(thickness == eWidth ? eDepth : eWidth);
    b->setDimensions(size);
    b->setCoordinates(at);
    const BoardPlaneAxes plane = BoardPlaneAxes::of(thickness);
    const double a = BoardPlaneAxes::at(size, plane.x);
    const double c = BoardPlaneAxes::at(size, plane.y);
    const double corners[4][2] = {{0, 0}, {a, 0}, {a, c}, {0, c}};
    int id = -1;
    for (int i = 0; i < 4; ++i) {
        CControlPoint* p = b->getControlPointByNumber(i, id);
        p->setLocationX(corners[i][0]);
        p->setLocationY(corners[i][1]);
        p->setId(100 + i);
    }
    for (int i = 0; i < 4; ++i) {
        CEdge* e = b->getEdgeByIndex(i);
        e->setIndex(i);
        e->setId(200 + i);
        e->setStartPoint(e->startPoint());
        e->setEndPoint(e->endPoint());
    }
    return b;
}

inline CJoinery* joinery(int type, double first)
{
    auto* j = new CJoinery;
    j->setJoineryType(type);
    j->setDimension({first, 5.0, 4.0});
    j->setOffset(10);
    j->setLenght(30);
    j->setId(300);
    return j;
}

inline CContouring* profile(int type)
{
    auto* c = new CContouring;
    c->setContouringType(type);
    c->setDimension({6, 3});
    c->setOffset(20);
    c->setLenght(100);
    c->setId(400);
    return c;
}

inline CEdging* edging(int material)
{
    auto* e = new CEdging;
    e->setMaterialId(material);
    e->setShortensBy(1);
    e->setId(500);
    return e;
}

// Every edge different: joinery, a profile and band edging on three of them, a hole in one;
// holes on both surfaces, on the second with no side. Holes start on their own face.
inline void treat(CBoard& b)
{
    const double T = BoardPlaneAxes::at(b.getDimensions(), b.getBoardThicknessDirection());
    const double sideLength = BoardPlaneAxes::at(b.getDimensions(), BoardPlaneAxes::of(b.getBoardThicknessDirection()).y);
    b.getEdgeByIndex(0)->setJoinery(joinery(eJoineryTenon, 8));
    b.getEdgeByIndex(1)->setContouring(profile(eContouringRoundOver));
    b.getEdgeByIndex(2)->setJoinery(joinery(eJoineryRabbet, 9));
    b.getEdgeByIndex(3)->setEdging(edging(12));
    b.getEdgeByIndex(1)->insertHole(hole(eRoundHole, {T / 2, sideLength / 2, 0}, {8, 8, 30}, 2, "dowel"), -1);
    int id = -1;
    b.getSurfaceByNumber(0, id)->insertHole(hole(eRoundHole, {100, 50, 0}, {35, 35, 12}, 4, "cup"), -1);
    b.getSurfaceByNumber(0, id)->insertHole(hole(eRectangularHole, {200, 30, 0}, {40, 20, 8}, 5, "slot"), -1);
    b.getSurfaceByNumber(1, id)->insertHole(hole(eOvalHole, {150, 70, T - 6}, {30, 12, 6}, -1, "oval"), -1);
}

// Turns the top edge of a plane-aligned board into a curve, which makes it shaped.
inline void curveTopEdge(CBoard& b)
{
    int id = -1;
    CControlPoint* right = b.getControlPointByNumber(2, id);
    CControlPoint* left = b.getControlPointByNumber(3, id);
    right->setIsSpline(true);
    right->setTangent2X(right->getLocationX() - 100);
    right->setTangent2Y(right->getLocationY() + 20);
    left->setIsPrevSpline(true);
    left->setTangent1X(left->getLocationX() + 80);
    left->setTangent1Y(left->getLocationY() + 25);
}

// treat() for a board of the fixture project, so that it passes its container's verification:
// the joinery gets a height within the board, the round-over a radius of 3 over the rest of the
// thickness, and a board flush with its container a dado on edge 0 in place of the tenon, which
// would reach out of the container.
inline void treatInProject(CBoard& b, bool flush)
{
    treat(b);
    const double T = BoardPlaneAxes::at(b.getDimensions(), b.getBoardThicknessDirection());
    b.getEdgeByIndex(1)->contouring()->setDimension({6, T - 3, 3});
    if (flush)
        b.getEdgeByIndex(0)->joinery()->setJoineryType(eJoineryDado);
    for (int edge : {0, 2})
        b.getEdgeByIndex(edge)->joinery()->setHeigth(4);
}

inline CDimensionLine* dimensionLine(const ItemIdentifier& start, const ItemIdentifier& end, double carry)
{
    auto* line = new CDimensionLine;
    line->setStartPoint(start, 1);
    line->setEndPoint(end, 2);
    line->setCarryOver(carry);
    return line;
}

} // namespace fixture

struct ProjectFixture
{
    std::unique_ptr<CProject> project = std::make_unique<CProject>();
    CAssembly* assembly = nullptr;
    CBoard* side = nullptr;
    CBoard* bottom = nullptr;
    CBoard* back = nullptr;
    CDoor* door = nullptr;
    CDrawer* drawer = nullptr;
    CHardware* hinge = nullptr;

    ProjectFixture()
    {
        using namespace fixture;
        project->setName("Kitchen");
        project->setProjectDimension({2400, 3000, 2000});
        assembly = new CAssembly;
        assembly->setName("Base");
        assembly->setId(20);
        assembly->setDimensions({720, 600, 560});
        assembly->setCoordinates({0, 300, 100});
        project->insertAssembly(assembly, -1);

        side = board("Side", eWidth, {720, 18, 560});
        treatInProject(*side, true);
        curveTopEdge(*side);
        assembly->insertBoard(side, -1);
        bottom = board("Bottom", eHeight, {18, 564, 560}, {0, 18, 0});
        treatInProject(*bottom, true);
        assembly->insertBoard(bottom, -1);
        back = board("Back", eDepth, {702, 564, 6}, {18, 18, 554});
        treatInProject(*back, false);
        assembly->insertBoard(back, -1);

        door = new CDoor;
        door->setName("Front");
        door->setDimensions({700, 596, 18});
        door->setCoordinates({10, 2, 542});
        assembly->insertDoor(door, -1);
        CBoard* panel = board("Panel", eDepth, {700, 596, 18});
        treatInProject(*panel, true);
        door->insertBoard(panel, -1);
        auto* handle = new CHardware;
        handle->setName("Handle");
        handle->setDimensions({20, 160, 18});
        handle->setCoordinates({600, 218, 0});
        handle->insertBoard(board("Grip", eHeight, {20, 160, 18}), -1);
        door->insertHardware(handle, -1);

        drawer = new CDrawer;
        drawer->setName("Drawer");
        drawer->setDimensions({150, 560, 500});
        drawer->setCoordinates({540, 20, 20});
        assembly->insertDrawer(drawer, -1);
        drawer->insertBoard(board("Drawer bottom", eHeight, {12, 560, 500}, {0, 0, 0}), -1);

        hinge = new CHardware;
        hinge->setName("Hinge");
        hinge->setDimensions({40, 40, 20});
        hinge->setCoordinates({100, 18, 520});
        hinge->insertBoard(board("Plate", eWidth, {40, 2, 20}), -1);
        assembly->insertHardware(hinge, -1);

        addWall("North", 0, 0, 3000, 0);
        addWall("East", 3000, 0, 3000, 2000);

        auto* drawing = new CDimensionDrawing;
        drawing->setName("Front view");
        drawing->setViewNumber(1);
        drawing->setViewType(3);
        drawing->setItemIdentifier(ItemIdentifier(eProjectItem, {}));
        drawing->insertDimensionLine(dimensionLine(ItemIdentifier(0, eAssemblyItem),
                                                   ItemIdentifier(0, 0, eBoardInAssembly), 25), -1);
        FaceIdentifier edge;
        edge.ids = {0, 1, 2};
        edge.type = eBoardInAssembly;
        edge.itemCount = 2;
        edge.faceType = eEdge;
        edge.faceCount = 1;
        drawing->insertDimensionLine(dimensionLine(edge, ItemIdentifier(0, 2, eBoardInAssembly), 40), -1);
        project->insertDimensionDrawing(drawing, -1);
    }

    void addWall(const std::string& name, double x0, double y0, double x1, double y1)
    {
        auto* wall = new CWall;
        wall->setWallName(name);
        wall->setStartPointX(x0);
        wall->setStartPointY(y0);
        wall->setEndPointX(x1);
        wall->setEndPointY(y1);
        wall->setId(60);
        wall->setParent(project.get());
        project->walls().insert(std::unique_ptr<IWall>(wall), -1);
    }
};
