/*
 * Builds one board with known values for the model tests, along with a light container that can
 * act as its parent. Construction runs in a fixed order: scalars, outline, edge treatments, holes.
 * Every entity group gets its own range of database ids, so a test can tell from a number which
 * entity it has found. The board is created on the heap and deleted by the fixture, and tests
 * reach into it through the public pointer.
 */
#pragma once

// A realistic board for the model tests.

#include "Model/CBoard.h"
#include "Model/ItemIdentifier.h"

#include <sstream>
#include <string>

// A container standing in for an assembly: it only answers its type and identity.
class CTestContainer : public CEntity, public IEntityIdentity
{
public:
    // The type decides what the container stands for, such as project, assembly or door; the path
    // is what it reports as its identity.
    explicit CTestContainer(eElementChangeSource type, std::vector<int> path = {3})
        : m_type(type), m_path(std::move(path))
    {
    }
    eElementChangeSource getType() const override { return m_type; }
    // Fills the caller's structure and reports success; the pointer is written through without a
    // check, so it must not be null.
    bool getIdentifier(ItemIdentifier* identifier) const override
    {
        identifier->ids = m_path;
        identifier->type = m_type;
        identifier->itemCount = static_cast<int>(m_path.size());
        return true;
    }

private:
    eElementChangeSource m_type;
    std::vector<int> m_path;
};

// Outline (0,0) (600,0) (600,300) curve to (0,300) (0,0) on a board 18 thick along axis 0,
// 600 wide, 400 deep; four edges with joinery, a profile, band edging, holes on both faces.
struct RealisticBoard
{
    // The board points to this container as its parent. The destructor body deletes the board
    // before members are destroyed, so the parent outlives it.
    CTestContainer assembly{eAssemblyItem};
    CBoard* board = new CBoard;

    // The edges get their index and ids in the first step, before joinery, bands and holes are
    // attached to them.
    RealisticBoard()
    {
        board->setParent(&assembly);
        board->setModelId(7);
        board->setName("Side");
        board->setId(40);
        board->setTextureId(9);
        board->setDimensions({18, 600, 400});
        board->addAuxiliaryData("grain", 2);
        shapeOutline();
        treatEdges();
        drillHoles();
    }
    ~RealisticBoard() { delete board; }

    void shapeOutline()
    {
        // The lookup functions need a variable to write to; its value is not used.
        int id = -1;
        CControlPoint* c2 = board->getControlPointByNumber(2, id);
        c2->setLocationX(600);
        c2->setLocationY(300);
        c2->setIsSpline(true);
        // The handles at (500,420) and (100,420) lie 120 above the end points at y = 300, so the
        // edge between points 2 and 3 bulges outwards.
        c2->setTangent2X(500);
        c2->setTangent2Y(420);
        CControlPoint* c3 = board->getControlPointByNumber(3, id);
        c3->setLocationY(300);
        c3->setIsPrevSpline(true);
        c3->setTangent1X(100);
        c3->setTangent1Y(420);
        board->getControlPointByNumber(1, id)->setLocationX(600);
        int n = 0;
        for (const auto& entry : board->controlPoints().liveElements())
            entry.second->setId(100 + n++);
        for (int i = 0; i < 4; ++i) {
            CEdge* edge = board->getEdgeByIndex(i);
            edge->setId(200 + i);
            edge->setIndex(i);
            // Sets the points the edge already has once more, now that they carry their database
            // ids.
            edge->setStartPoint(edge->startPoint());
            edge->setEndPoint(edge->endPoint());
        }
    }

    void treatEdges()
    {
        const int types[4] = {eJoineryTenon, eJoineryDado, eJoineryRabbet, eJoineryMiter};
        for (int i = 0; i < 4; ++i) {
            auto* joinery = new CJoinery;
            joinery->setId(300 + i);
            joinery->setJoineryType(types[i]);
            // The first dimension differs per edge, 10 to 13, so joinery that ends up on the wrong
            // edge shows in a comparison.
            joinery->setDimension({10.0 + i, 5.0, 4.0});
            board->getEdgeByIndex(i)->setJoinery(joinery);
        }
        auto* profile = new CContouring;
        profile->setId(400);
        profile->setContouringType(eContouringRoundOver);
        profile->setDimension({18, 12, 6});
        board->getEdgeByIndex(2)->setContouring(profile);
        auto* band = new CEdging;
        band->setId(500);
        band->setMaterialId(12);
        band->setShortensBy(2);
        board->getEdgeByIndex(1)->setEdging(band);
    }

    // Two holes go on the first face, one on the second and one on an edge, so both kinds of owner
    // are covered. The oval hole also carries a profile of its own, which adds a further level
    // below the board.
    void drillHoles()
    {
        int id = -1;
        CSurface* top = board->getSurfaceByNumber(0, id);
        CSurface* bottom = board->getSurfaceByNumber(1, id);
        top->setId(600);
        bottom->setId(601);
        top->insertHole(hole(eRoundHole, {100, 100, 0}, {0, 0, 10}, 700), -1);
        CHole* oval = hole(eOvalHole, {150, 200, 0}, {40, 20, 8}, 701);
        auto* wall = new CContouring;
        wall->setContouringType(eContouringChamfer);
        wall->setDimension({8, 2, 45});
        wall->setId(402);
        oval->setContouring(wall);
        top->insertHole(oval, -1);
        bottom->insertHole(hole(eRectangularHole, {50, 300, 18}, {30, 60, 6}, 702), -1);
        board->getEdgeByIndex(0)->insertHole(hole(eRoundHole, {9, 50, 0}, {0, 0, 30}, 703), -1);
    }

    // Makes a hole that the caller has to hand over or delete. A round hole gets diameter 8
    // whatever the size says, other types 0, and the third size component is also the depth. The
    // name comes from the database id, so 700 gives H700.
    static CHole* hole(int type, geometry::Vec3 at, geometry::Vec3 size, int databaseId)
    {
        auto* h = new CHole;
        h->setHoleType(type);
        h->setCoordinates(at);
        h->setDimensions(size);
        h->setDiameter(type == eRoundHole ? 8 : 0);
        h->setDepthVal(size.z);
        h->setId(databaseId);
        h->setHoleName("H" + std::to_string(databaseId));
        return h;
    }
};
