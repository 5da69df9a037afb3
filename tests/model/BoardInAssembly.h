#pragma once

// A treated board placed in an assembly, with shortcuts to what the mirror and turn tests read.

#include "ProjectFixture.h"

#include <memory>
#include <string>

struct BoardInAssembly
{
    BoardInAssembly(CBoard* placed, const geometry::Vec3& assemblySize)
        : board(placed)
    {
        assembly->setDimensions(assemblySize);
        fixture::treat(*board);
    }

    // Inserts the board once the test has arranged its holes.
    void place() { assembly->insertBoard(board, -1); }

    CEdge& edge(int i) { return *board->getEdgeByIndex(i); }

    const IHole* surfaceHole(int surface, int n = 0)
    {
        int id = -1;
        return board->getSurfaceByNumber(surface, id)->getHoles().getElemByNumber(n, id);
    }

    geometry::Vec3 point(int i)
    {
        int id = -1;
        const CControlPoint* p = board->getControlPointByNumber(i, id);
        return {p->getLocationX(), p->getLocationY(), 0};
    }

    std::unique_ptr<CAssembly> assembly = std::make_unique<CAssembly>();
    CBoard* board;
};

// The attributes an edge carries, as a short text: joinery type, "profile", "edging", "+hole".
inline std::string attributes(const CEdge& e)
{
    std::string text;
    if (e.joinery())
        text += JoineryType2String(e.joinery()->getJoineryType());
    if (e.contouring())
        text += "profile";
    if (e.edging())
        text += "edging";
    if (e.hasHoles())
        text += "+hole";
    return text;
}
