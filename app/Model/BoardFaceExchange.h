#pragma once

#include <map>

class CBoard;
class CControlPoint;
class CEdge;
class CHole;
class CHoleMixinCollection;

// Steps that a board's mirror and its turns share: the edge renumbering and outline reversal,
// the exchange of edge attributes between paired edges and the copying of a face's holes.
class BoardFaceExchange
{
public:
    // Each edge's stored index becomes its position in outline order.
    static void renumberEdges(CBoard& board);
    // Runs the outline the other way round: edge 0 exchanges its ends; edges k and n - k take
    // each other's ends reversed, so that edge k lies where the old edge n - k lay.
    static void reverseOutline(CBoard& board);
    // Calls the step for edge index 0 and then for each pair (k, n - k), k from 1 up to
    // ceil((n - 1) / 2), skipping pairs with a missing edge; for k = n - k both are the same.
    template <class Step>
    static void forEachEdgePair(CBoard& board, Step step);
    static int edgeCount(const CBoard& board);

    static void exchangeProfiles(CEdge& first, CEdge& second, bool withEdging);
    // Copies of the holes with their database ids, keyed by their ids, each moved to the
    // opposite side (-1 stays).
    static std::map<int, CHole*> copiedHoles(const CHoleMixinCollection& face);
    static void flipSide(CHole& hole);
    // Re-expresses the copies of a face's holes in the frame of another face of the board.
    static void convertSurfaceHoles(const CBoard& board, int fromSurface, int toSurface,
                                    std::map<int, CHole*>& holes);
    static void convertEdgeHoles(const CBoard& board, const CEdge& from, const CEdge& to,
                                 std::map<int, CHole*>& holes);
};

template <class Step>
void BoardFaceExchange::forEachEdgePair(CBoard& board, Step step)
{
    const int n = edgeCount(board);
    step(0, 0);
    for (int k = 1; k <= n / 2; ++k)
        step(k, n - k);
}
