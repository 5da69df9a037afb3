/*
 * Rebuilds a model board as a render board inside a project and assembly of its own, so that holes
 * can be tried on it. The constructor sets the size, then copies the outline, then lays profiles
 * on the edges of that outline, and last runs the pending updates. After that, accepts judges a
 * hole without adding it, while add puts one in, so later checks see the holes added before them.
 * An edge index of 0 or more means an edge hole, a negative one a surface hole.
 */
#include "Tools/ScratchBoard.h"

#include "Tools/HoleUtils.h"

#include "Model/CBoard.h"
#include "Model/CModelVerificationRoutines.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"

#include <algorithm>

namespace {

// A render board refuses a size of 0.
constexpr float kSmallestSize = 1e-6f;

// The cast comes before the comparison, so a double too small for a float, a zero and a negative
// value all come out as 1e-6.
float atLeastSmallest(double value)
{
    return std::max(static_cast<float>(value), kSmallestSize);
}

Ogre::Vector2 vec(double x, double y)
{
    return Ogre::Vector2(static_cast<float>(x), static_cast<float>(y));
}

// Gives -1 for a surface hole, and also when the hole's parent is not an edge.
int quadrantOf(const CHole& hole, int edgeIndex)
{
    const auto* edge = dynamic_cast<const CEdge*>(hole.getParent());
    return edgeIndex >= 0 && edge ? edge->getDirectionQuadrant() : -1;
}

} // namespace

ScratchBoard::ScratchBoard(const CBoard& board)
    : m_project(std::make_unique<render::Project>()),
      m_assembly(std::make_unique<render::Assembly>(m_project.get())),
      m_board(std::make_unique<render::Board>(m_assembly.get()))
{
    m_board->clean();
    const geometry::Vec3& d = board.getDimensions();
    const auto orientation = static_cast<render::Board::BoardOrientation>(board.getBoardThicknessDirection());
    // Render x, y, z take the model's y, z, x. The position below follows the same swap, so the
    // two must change together.
    m_board->set(Ogre::Vector3(atLeastSmallest(d.y), atLeastSmallest(d.z), atLeastSmallest(d.x)), orientation, true);
    const geometry::Vec3& c = board.getCoordinates();
    m_board->setPosition(static_cast<float>(c.y), static_cast<float>(c.z), static_cast<float>(c.x));
    // Read before the outline is emptied and put back once the points are in, so the refill cannot
    // lose the height that set left there.
    const float height = m_board->outline().getHeight();
    m_board->outline().clean();
    fillOutline(board, m_board->outline());
    m_board->outline().setHeight(height);
    // Profiles are placed by edge index, so the outline must be filled first.
    applyEdgeProfiles(board);
    m_board->update(render::Object::AllPending);
}

ScratchBoard::~ScratchBoard()
{
    // Innermost first: the board was built with a pointer to the assembly, and the assembly with
    // one to the project, so each must go before the object it points to.
    m_board.reset();
    m_assembly.reset();
    m_project.reset();
}

std::vector<CEdge*> ScratchBoard::edgesInOrder(const CBoard& board)
{
    std::vector<CEdge*> edges;
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        // Null entries are dropped, so the result can be shorter than edgeOrderCount, and a
        // position in it counts only the edges found.
        if (CEdge* edge = board.getEdgeByIndex(i))
            edges.push_back(edge);
    }
    return edges;
}

void ScratchBoard::fillOutline(const CBoard& board, render::OuterContour& outline)
{
    const std::size_t edges = edgesInOrder(board).size();
    const std::size_t points = board.getContourPoints().size();
    // Takes at most one point per edge: with 4 edges, 8 points give 4 and 3 points give 3.
    const std::size_t count = std::min(points == 2 * edges ? edges : points, edges);
    for (std::size_t i = 0; i < count; ++i) {
        const CControlPoint* point = board.getContourPointByIndex(static_cast<int>(i));
        if (!point)
            continue;
        const Ogre::Vector2 incoming = vec(point->getTangent1X(), point->getTangent1Y());
        const Ogre::Vector2 outgoing = vec(point->getTangent2X(), point->getTangent2Y());
        // A null tangent stands for a side that is not a spline. The incoming one depends on the
        // segment before the point, the outgoing one on the segment after it.
        outline.addPoint(vec(point->getLocationX(), point->getLocationY()),
                         point->getIsPrevSpline() ? &incoming : nullptr, point->getIsSpline() ? &outgoing : nullptr);
    }
}

void ScratchBoard::applyEdgeProfiles(const CBoard& board)
{
    const std::vector<CEdge*> edges = edgesInOrder(board);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!m_board->getEdge(index))
            continue;
        // Made afresh for each edge, so no values carry over from the one before.
        ProfileParams p;
        const CEdge& edge = *edges[i];
        // Contouring wins over joinery: joinery is looked at only when there is no contouring or
        // its type is eContouringNone. An edge with neither gets no profile.
        if (const CContouring* contouring = edge.contouring();
            contouring && contouring->getContouringType() != eContouringNone) {
            m_board->setEdge(index, static_cast<float>(contouring->getOffset()),
                             static_cast<float>(contouring->getLenght()));
            CModelVerificationRoutines::convertContouringParams(
                static_cast<eContouringType>(contouring->getContouringType()), contouring->getDimension(), p,
                contouring->getIsFlippedX(), contouring->getIsFlippedY());
        } else if (const CJoinery* joinery = edge.joinery(); joinery
                   && CModelVerificationRoutines::isInnerJoineryType(
                       static_cast<eJoineryType>(joinery->getJoineryType()))) {
            // The call takes both flags, but nothing here reads them afterwards.
            bool flipped = false;
            bool secondFlag = false;
            CModelVerificationRoutines::convertInnerJoineryContouringParams(joinery, p, flipped, secondFlag, -1.0,
                                                                            nullptr);
        } else {
            continue;
        }
        m_board->setEdge(index, p.type, p.a1.data(), p.count1, p.a2.data(), p.count2, p.a3.data(), p.count3, false,
                         false);
    }
}

bool ScratchBoard::accepts(const CHole& hole, int edgeIndex, std::string& reason)
{
    // The trial hole belongs to this pointer and is freed on return; the board is only asked about
    // it.
    std::unique_ptr<render::Hole> viewHole(HoleUtils::getViewHole(hole, edgeIndex >= 0, quadrantOf(hole, edgeIndex)));
    // Has to come before the check, so that the hole is judged with its contouring.
    HoleUtils::updateViewHoleContouring(viewHole.get(), hole.contouring(), hole.getHoleRounded());
    return m_board->isHolePositionValid(viewHole.get(), nullptr, edgeIndex, &reason);
}

render::Hole* ScratchBoard::add(const CHole& hole, int edgeIndex)
{
    const bool onEdge = edgeIndex >= 0;
    const HoleViewData data = HoleUtils::getHoleData(hole, onEdge);
    const auto diameter = static_cast<float>(data.diameter);
    const auto depth = static_cast<float>(data.depth);
    if (!onEdge) {
        // A round hole is given by diameter and depth, any other by its size, orientation and
        // angle.
        const int id = data.round
                           ? m_board->addHole(data.position, diameter, depth, true)
                           : m_board->addHole(data.orientation, data.position, data.size, data.angle, false, true,
                                              data.oval);
        return m_board->getHole(id);
    }
    // On an edge, only x and y of the position are passed on.
    const Ogre::Vector2 along(data.position.x, data.position.y);
    const int id = data.round ? m_board->addEdgeHole(edgeIndex, along, diameter, depth, true)
                              : m_board->addEdgeHole(edgeIndex, 1, data.edgeQuadrant, along, data.size, true, data.oval);
    return m_board->getEdgeHole(edgeIndex, id);
}
