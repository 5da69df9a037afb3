#pragma once

#include <memory>
#include <string>
#include <vector>

class CBoard;
class CEdge;
class CHole;

namespace render {
class Assembly;
class Board;
class Hole;
class OuterContour;
class Project;
} // namespace render

// A render board built from a model board away from the scene (its own project and assembly),
// with the model's outline and edge profiles but no holes yet: a geometry kernel for hole
// checks that leaves the shown scene alone. Needs the 3D engine, a render system or not.
class ScratchBoard
{
public:
    explicit ScratchBoard(const CBoard& board);
    ~ScratchBoard();
    ScratchBoard(const ScratchBoard&) = delete;
    ScratchBoard& operator=(const ScratchBoard&) = delete;

    // The board's edges in outline order.
    static std::vector<CEdge*> edgesInOrder(const CBoard& board);
    // The model board's outline: its edges' start points, curve tangents included.
    static void fillOutline(const CBoard& board, render::OuterContour& outline);

    // Whether the hole may stand on the board beside the holes added so far; the board's
    // reason is appended to reason otherwise. edgeIndex is -1 for a surface hole.
    bool accepts(const CHole& hole, int edgeIndex, std::string& reason);
    // The render hole the board now holds for it (owned by the board); null when refused.
    render::Hole* add(const CHole& hole, int edgeIndex);

    render::Board& board() { return *m_board; }

private:
    void applyEdgeProfiles(const CBoard& board);

    std::unique_ptr<render::Project> m_project;
    std::unique_ptr<render::Assembly> m_assembly;
    std::unique_ptr<render::Board> m_board;
};
