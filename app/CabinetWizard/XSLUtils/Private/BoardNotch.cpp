#include "BoardNotch.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CEdge.h"

#include <cmath>

namespace CabinetBuilder::Private {
namespace {

constexpr double kSamePoint = 1e-6;

// The outline position whose edge starts at the plane's origin, or -1.
int originEdge(const CBoard& board)
{
    for (int index = 0; index < board.edgeOrderCount(); ++index) {
        const CEdge* edge = board.getEdgeByIndex(index);
        const CControlPoint* start = edge ? edge->startPoint() : nullptr;
        if (start && !start->getIsSpline() && !start->getIsPrevSpline()
            && std::fabs(start->getLocationX()) < kSamePoint && std::fabs(start->getLocationY()) < kSamePoint)
            return index;
    }
    return -1;
}

bool fits(double notch, double board)
{
    return std::isfinite(notch) && notch > 0.0 && notch < board;
}

} // namespace

bool BoardNotch::cut(CBoard& board, const geometry::Vec3& extents)
{
    const BoardPlaneAxes axes = BoardPlaneAxes::of(board.getBoardThicknessDirection());
    if (!axes.valid())
        return false;
    const geometry::Vec3 size = board.getDimensions();
    const double alongX = BoardPlaneAxes::at(extents, axes.x);
    const double alongY = BoardPlaneAxes::at(extents, axes.y);
    const int first = originEdge(board);
    if (!fits(alongX, BoardPlaneAxes::at(size, axes.x)) || !fits(alongY, BoardPlaneAxes::at(size, axes.y)) || first < 0)
        return false;
    // The outline runs counter-clockwise: it comes down the y axis to the origin and leaves along
    // x. The origin moves up to the notch's height on y; the notch's inner corner and its foot on
    // the x axis follow it.
    CEdge* edge = board.getEdgeByIndex(first);
    CControlPoint* next = edge->endPoint();
    edge->startPoint()->setLocationY(alongY);
    int position = first + 1;
    for (const auto& corner : {std::pair{alongX, alongY}, std::pair{alongX, 0.0}}) {
        auto* point = new CControlPoint(corner.first, corner.second);
        board.insertControlPoint(point);
        edge->setEndPoint(point);
        edge = new CEdge;
        edge->setStartPoint(point);
        board.insertEdge(edge, position++);
    }
    edge->setEndPoint(next);
    for (int index = 0; index < board.edgeOrderCount(); ++index)
        board.getEdgeByIndex(index)->setIndex(index);
    return true;
}

} // namespace CabinetBuilder::Private
