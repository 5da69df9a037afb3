/*
 * Decides which board-details rows are left out and which are disabled when attributes are to be
 * copied from one face to others. The current face and the wanted attributes are set first and
 * stay in force until set again; the row queries only read them. For an edge row joinery,
 * contouring and holes can each refuse, measured against the destination edge, while other rows
 * depend on the source surface's holes alone. Nothing is copied here.
 */
#include "Spreadsheets/BDFilter.h"

#include "Tools/HoleUtils.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/CSurface.h"

#include "Hole.h"

#include <cmath>
#include <memory>

namespace {

// The straight distance between the edge's end points.
double straightLength(const CEdge& edge)
{
    // An edge that curves is measured by its chord, and a missing end point gives a length of 0.
    const CControlPoint* start = edge.startPoint();
    const CControlPoint* end = edge.endPoint();
    if (!start || !end)
        return 0.0;
    return std::hypot(end->getLocationX() - start->getLocationX(), end->getLocationY() - start->getLocationY());
}

// By kind: stored files hold empty (None) records on edges that carry nothing.
bool carriesAnything(const CEdge& edge)
{
    return edge.hasJoinery() || edge.hasContouring() || edge.hasHoles() || edge.hasDadoInSurfaceIntersected();
}

// Every hole of the face until one fails the check.
template <class Check>
bool allHoles(const CHoleMixinCollection& face, Check fits)
{
    int id = -1;
    for (int n = 0; n < face.getHoles().size(); ++n) {
        const CHole* hole = face.getHoleByNumber(n, id);
        // A number that yields no hole is skipped, and a face without holes passes.
        if (hole && !fits(*hole))
            return false;
    }
    return true;
}

} // namespace

// The board is not owned, and currentId names an edge or a surface according to kind.
void BDFilter::setCurrentBoard(CBoard* board, int currentId, BDItem::eType kind)
{
    m_board = board;
    m_currentId = currentId;
    m_currentType = kind;
}

void BDFilter::setAttributesToVerify(const QList<BDCell::eType>& attributes)
{
    m_attributes = attributes;
}

bool BDFilter::isFiltered(BDItem::eType kind, BDType mode, int id) const
{
    // With edge 3 current, source mode keeps only edge 3, destination mode keeps the other edges,
    // and any other mode keeps all rows.
    switch (mode) {
    case eBDSource:
        return id != m_currentId || kind != m_currentType;
    case eBDDestination:
        return id == m_currentId || kind != m_currentType;
    default:
        return false;
    }
}

bool BDFilter::isDisabled(BDItem::eType kind, BDType mode, int id) const
{
    if (mode != eBDDestination || !m_board)
        return false;
    if (kind == BDItem::eEdgeRow)
        return edgeRefuses(id);
    // Tested on the source alone, so all rows that are not edges get the same answer whatever
    // their id.
    const CSurface* source = m_board->getSurfaceByID(m_currentId);
    return wantsHoles() && source && !verifyHoles(*source);
}

bool BDFilter::edgeRefuses(int id) const
{
    CEdge* source = m_board->getEdgeByID(m_currentId);
    CEdge* destination = m_board->getEdgeByID(id);
    // With either edge missing there is nothing to compare, so the row is not refused.
    if (!source || !destination)
        return false;
    if (wants(BDCell::eJoineryCell) && !verifyJoinery(*source, *destination))
        return true;
    if (wants(BDCell::eContourEdgeCell) && !verifyContouring(*source, *destination))
        return true;
    return wantsHoles() && !verifyHoles(*source, *destination);
}

bool BDFilter::verifyJoinery(CEdge& source, CEdge& destination) const
{
    CJoinery* joinery = source.joinery();
    if (!source.hasJoinery())
        return true;
    if (carriesAnything(destination))
        return false;
    // Against the board's container: without a box every joinery that reaches out would fail.
    const IEntity* container = m_board->getParent();
    const geometry::Vec3* box = container ? &container->getDimensions() : nullptr;
    if (!CModelVerificationRoutines::checkJoineryBoundaries(m_board, &destination, joinery, box, nullptr))
        return false;
    QString message;
    const double thickness =
        Board2DDimensionBasedOn3D::findThickness(m_board->getBoardThicknessDirection(), m_board->getDimensions());
    return CModelVerificationRoutines::checkJoineryWithinBoard(joinery, straightLength(destination), thickness, message);
}

bool BDFilter::verifyContouring(CEdge& source, CEdge& destination) const
{
    CContouring* contouring = source.contouring();
    if (!source.hasContouring())
        return true;
    if (carriesAnything(destination))
        return false;
    // The call needs somewhere to put a message, but only its verdict is used.
    QString message;
    return CModelVerificationRoutines::checkContouringWithinBoard(contouring, straightLength(destination), message);
}

bool BDFilter::verifyHoles(const CEdge& source, const CEdge& destination) const
{
    // Quadrant and index are the destination's, so the source's holes are tested as they would sit
    // there, not where they are now.
    const int quadrant = destination.getDirectionQuadrant();
    const int index = m_board->getEdgeIndex(&destination);
    return allHoles(source, [&](const CHole& hole) {
        std::unique_ptr<render::Hole> viewHole(HoleUtils::getViewHole(hole, true, quadrant));
        return HoleUtils::fitsOnBoard(*m_board, *viewHole, index, nullptr);
    });
}

bool BDFilter::verifyHoles(const CSurface& source) const
{
    // A surface has no edge quadrant or index, so -1 is passed for both.
    return allHoles(source, [&](const CHole& hole) {
        std::unique_ptr<render::Hole> viewHole(HoleUtils::getViewHole(hole, false, -1));
        return HoleUtils::fitsOnBoard(*m_board, *viewHole, -1, nullptr);
    });
}
