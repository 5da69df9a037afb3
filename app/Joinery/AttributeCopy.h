#pragma once

#include <memory>
#include <string>
#include <vector>

class CBoard;
class CEdge;
class CHole;
class CNestedCommands;
class CSurface;

// What the copy-attributes dialog copies from one face of a board onto others of the same
// board, as one nested command.
namespace AttributeCopy {

struct Kinds
{
    bool joinery = false;
    bool contourEdge = false;
    bool nonRoundHoles = false;
    bool roundHoles = false;
};

// The face the attributes come from: an edge or a surface of the board.
struct Source
{
    const CEdge* edge = nullptr;
    const CSurface* surface = nullptr;
};

// One board-details update per destination edge, carrying the edge's own records with the
// copied joinery or profile in their place; then, per kind, non-round holes before round
// ones, one insert per hole and destination, each under a name no hole of the board has and
// no copy of this run took. Edges are used only from an edge source, surfaces only from a
// surface source.
std::unique_ptr<CNestedCommands> build(CBoard& board, const Source& source, const Kinds& kinds,
                                       const std::vector<CEdge*>& edges, const std::vector<CSurface*>& surfaces);

} // namespace AttributeCopy
