#pragma once

#include "Forms/ContouringVerifier.h"

#include <vector>

class GraphicsHolder;
namespace render {
class Board;
} // namespace render

// The board-details panel's record of what an apply writes to the current board's edges: the
// records of the base, the edges they go to (model ids in the board's edge collection), the
// board's thickness and the current edge's length. The joinery and contouring setups put
// their results in and read back whether the panel's apply passed. GUI thread only.
class ContouringHandler : public ContouringVerifier
{
public:
    ContouringHandler();
    ~ContouringHandler() override;

    // False: this handler edits board edges; a hole editor answers true.
    virtual bool isHoleEditor() const;
    // A hole editor applies the profile to its hole previews here; an edge handler does nothing.
    virtual void updateHoles(GraphicsHolder* holder, render::Board* board, CContouring* contouring);

    double getV() const;
    void setV(double v);
    double getBoardLength() const;
    void setBoardLength(double length);

    const std::vector<int>& getSelectedEdgeIds() const;
    int getSelectedEdgesCount() const;
    // Appends the id, also when it is listed already.
    void addSelectedEdge(int edgeId);
    void clearSelectedEdgeIds();

private:
    double m_v = 0.0;
    double m_boardLength = 0.0;
    std::vector<int> m_selectedEdgeIds;
};
