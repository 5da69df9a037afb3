#pragma once

class CEdge;
class CJoinery;
class GraphicsHolder;

namespace render {
class Board;
}

// A joint drawn on an edge of the board that a joinery panel previews.
namespace JoineryPreview {

// Replaces what the edge showed by the joint; false, with the joint taken back, when the
// board's outline would deform.
bool draw(render::Board& board, GraphicsHolder& holder, int edgeIndex, CEdge& edge, const CJoinery& joinery);
void clear(render::Board& board, int edgeIndex, CEdge& edge);

} // namespace JoineryPreview
