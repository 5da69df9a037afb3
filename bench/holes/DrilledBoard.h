#pragma once
// What the hole benchmarks share: the engine without rendering that render boards and holes need,
// and a 600 x 400 x 19 board with 200 holes (180 on a face, 20 in its edges).

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"

#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

struct HeadlessEngine
{
    HeadlessEngine()
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        session.start(dir.path() + "/ogre.log", std::move(setup));
    }
    ~HeadlessEngine() { session.stop(); }

    QTemporaryDir dir;
    render::EngineSession session;
};

inline CHole* drilledHole(int type, geometry::Vec3 at, geometry::Vec3 size, int number)
{
    auto* h = new CHole;
    h->setHoleType(type);
    h->setCoordinates(at);
    h->setDimensions(size);
    h->setDiameter(size.x);
    h->setDepthVal(size.z);
    h->setHoleName("Hole " + std::to_string(number));
    return h;
}

// Thick along its depth: the outline runs 400 along the width and 600 along the height.
inline std::unique_ptr<CBoard> drilledBoard()
{
    auto board = std::make_unique<CBoard>();
    board->setName("Drilled");
    board->setBoardThicknessDirection(eDepth);
    board->setDimensions({600, 400, 19});
    const double corners[4][2] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    int id = -1;
    for (int i = 0; i < 4; ++i) {
        CControlPoint* p = board->getControlPointByNumber(i, id);
        p->setLocationX(corners[i][0]);
        p->setLocationY(corners[i][1]);
    }
    CSurface* face = board->getSurfaceByNumber(0, id);
    for (int i = 0; i < 180; ++i)
        face->insertHole(drilledHole(eRoundHole, {40.0 + 25 * (i / 14), 40.0 + 25 * (i % 14), 0}, {8, 8, 12}, i + 1),
                         -1);
    for (int i = 0; i < 20; ++i)
        board->getEdgeByIndex(i % 4)->insertHole(
            drilledHole(eRoundHole, {9.5, 60.0 + 40 * (i / 4), 0}, {5, 5, 20}, 181 + i), -1);
    return board;
}
