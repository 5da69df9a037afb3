/*
 * Rewrites a board's outline, the profiles on its edges and copies of its holes when faces of the
 * board trade places. The class keeps no state: the outline steps work directly on the board,
 * while the hole steps work on a map of copies. Those copies are made first, with their side
 * already flipped, and then converted from the old face's frame to the new one's. The map holds
 * plain pointers, so whoever receives it has to take over the copies.
 */
#include "Model/BoardFaceExchange.h"

#include "Model/CBoard.h"
#include "Model/HoleFaceValues.h"

#include <utility>

void BoardFaceExchange::renumberEdges(CBoard& board)
{
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        if (CEdge* edge = board.getEdgeByIndex(i))
            edge->setIndex(i);
    }
}

int BoardFaceExchange::edgeCount(const CBoard& board)
{
    return board.edges().size();
}

void BoardFaceExchange::reverseOutline(CBoard& board)
{
    // With corners A, B, C, D and edges AB, BC, CD, DA, the result is BA, AD, DC, CB: edge 0 stays
    // in place and the chain still closes.
    forEachEdgePair(board, [&board](int k, int j) {
        CEdge* first = board.getEdgeByEdgesIndex(k);
        CEdge* second = board.getEdgeByEdgesIndex(j);
        if (!first || !second)
            return;
        // All four ends are read before one is written, because for edge 0 and for k = n - k both
        // pointers name the same edge.
        CControlPoint* firstStart = first->startPoint();
        CControlPoint* firstEnd = first->endPoint();
        CControlPoint* secondStart = second->startPoint();
        CControlPoint* secondEnd = second->endPoint();
        first->setStartPoint(secondEnd);
        first->setEndPoint(secondStart);
        second->setStartPoint(firstEnd);
        second->setEndPoint(firstStart);
    });
}

void BoardFaceExchange::exchangeProfiles(CEdge& first, CEdge& second, bool withEdging)
{
    // The first edge's part waits in a local while the second edge's part moves over; joinery and
    // edging follow the same pattern.
    CContouring* contouring = first.getContouring(true);
    first.setContouring(second.getContouring(true));
    second.setContouring(contouring);
    CJoinery* joinery = first.getJoinery(true);
    first.setJoinery(second.getJoinery(true));
    second.setJoinery(joinery);
    if (!withEdging)
        return;
    CEdging* edging = first.getEdging(true);
    first.setEdging(second.getEdging(true));
    second.setEdging(edging);
}

void BoardFaceExchange::flipSide(CHole& hole)
{
    // The lowest bit tells the two sides of a pair apart, so 0 becomes 1 and 1 becomes 0. Without
    // the test, -1 would turn into -2.
    if (hole.getSurfaces() != -1)
        hole.setSurfaces(hole.getSurfaces() ^ 1);
}

std::map<int, CHole*> BoardFaceExchange::copiedHoles(const CHoleMixinCollection& face)
{
    std::map<int, CHole*> copies;
    for (const auto& entry : face.getHoles().liveElements()) {
        // The copy keeps the hole's row: the face's cleared collection forgets the original,
        // so a copy without an id would leave that row behind and the hole would load twice.
        auto* copy = static_cast<CHole*>(entry.second->clone(false, true));
        flipSide(*copy);
        copies.emplace(entry.first, copy);
    }
    return copies;
}

void BoardFaceExchange::convertSurfaceHoles(const CBoard& board, int fromSurface, int toSurface,
                                            std::map<int, CHole*>& holes)
{
    for (auto& entry : holes) {
        CHole& hole = *entry.second;
        // The hole is read in the old face's frame first; its stored position and size change only
        // after the conversion into the new frame is complete.
        const HoleFaceValues values = HoleFaceValues::ofSurfaceHole(board, fromSurface, hole);
        geometry::Vec3 position = values.position();
        geometry::Vec3 size = values.size();
        HoleFaceValues::toSurfaceHole(board, toSurface, hole.getHoleRounded(), position, size);
        hole.setCoordinates(position);
        hole.setDimensions(size);
    }
}

void BoardFaceExchange::convertEdgeHoles(const CBoard& board, const CEdge& from, const CEdge& to,
                                         std::map<int, CHole*>& holes)
{
    for (auto& entry : holes) {
        CHole& hole = *entry.second;
        const HoleFaceValues values = HoleFaceValues::ofEdgeHole(board, from, hole);
        geometry::Vec3 position = values.position();
        geometry::Vec3 size = values.size();
        HoleFaceValues::toEdgeHole(board, to, hole.getHoleRounded(), position, size);
        hole.setCoordinates(position);
        hole.setDimensions(size);
    }
}
