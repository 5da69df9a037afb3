#include "JoineryPreview.h"

#include "Board.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/eJoineryType.h"
#include "Scene/ViewRoutines.h"

namespace JoineryPreview {

bool draw(render::Board& board, GraphicsHolder& holder, int edgeIndex, CEdge& edge, const CJoinery& joinery)
{
    FaceIdentifier face;
    edge.getIdentifier(&face);
    // The tab may have changed from a joint drawn otherwise.
    clear(board, edgeIndex, edge);
    CJoinery copy = joinery;
    if (CModelVerificationRoutines::isInnerJoineryType(static_cast<eJoineryType>(copy.getJoineryType())))
        ViewRoutines::UpdateContouring(face, &board, nullptr, &copy, &holder);
    else
        ViewRoutines::UpdateJoinery(face, &copy, &holder);
    if (board.validEdges())
        return true;
    clear(board, edgeIndex, edge);
    return false;
}

void clear(render::Board& board, int edgeIndex, CEdge& edge)
{
    board.setJoinery(edgeIndex, eJoineryNone, -1.0f, 0.0f, 0.0f, 0.0f, false, false);
    // A miter or rabbet is drawn as the edge's profile; an edge with a profile of its own
    // keeps it.
    if (edge.hasContouring())
        return;
    ProfileParams none;
    board.setEdge(edgeIndex, none.type, none.a1.data(), none.count1, none.a2.data(), none.count2, none.a3.data(),
                  none.count3, false, false);
}

} // namespace JoineryPreview
