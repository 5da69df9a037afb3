// The slanted outline and box of a board, recomputed from its pre-slant outline on a
// short-lived render board that no view shows, and a slanted board brought back on load
// without moving what was stored.

#include "Model/CBoard.h"
#include "Model/CNonslantedControlPoint.h"
#include "Model/CSlantingData.h"
#include "Model/SlantedRenderBoard.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"

#include <QDebug>

#include <cmath>
#include <utility>
#include <vector>

namespace {

render::Board::BoardOrientation orientationOf(eDimensionNames thicknessAxis)
{
    switch (thicknessAxis) {
    case eHeight: return render::Board::ThicknessAlongZ;
    case eWidth: return render::Board::ThicknessAlongX;
    default: return render::Board::ThicknessAlongY;
    }
}

void fillOutline(render::OuterContour& outline, const CSlantingData& slanting)
{
    outline.clean();
    int id = -1;
    for (int n = 0; n < slanting.collection().size(); ++n) {
        const CNonslantedControlPoint* preSlant = slanting.getNonslantedControlPointByNumber(n, id);
        const CControlPoint* p = preSlant ? preSlant->controlPoint() : nullptr;
        if (!p)
            continue;
        const Ogre::Vector2 t1(static_cast<float>(p->getTangent1X()), static_cast<float>(p->getTangent1Y()));
        const Ogre::Vector2 t2(static_cast<float>(p->getTangent2X()), static_cast<float>(p->getTangent2Y()));
        outline.addPoint(Ogre::Vector2(static_cast<float>(p->getLocationX()), static_cast<float>(p->getLocationY())),
                         p->getIsPrevSpline() ? &t1 : nullptr, p->getIsSpline() ? &t2 : nullptr);
    }
}

void takeSlantedPoint(CControlPoint& point, const render::ContourPoint& slanted)
{
    point.setLocationX(slanted.location.x);
    point.setLocationY(slanted.location.y);
    point.setIsPrevSpline(slanted.arrivesCurved());
    point.setIsSpline(slanted.leavesCurved());
    if (slanted.arrivesCurved()) {
        point.setTangent1X(slanted.tangent1.x);
        point.setTangent1Y(slanted.tangent1.y);
    }
    if (slanted.leavesCurved()) {
        point.setTangent2X(slanted.tangent2.x);
        point.setTangent2Y(slanted.tangent2.y);
    }
}

// The render board computes in single precision: rebuilt from the same pre-slant outline, a
// value comes back a few ten-thousandths off. Within this the stored value stands, so that
// opening a project leaves it as it was saved.
double agreeing(double stored, double rebuilt)
{
    const double tolerance = 1e-3 + 1e-6 * std::fabs(stored);
    return std::fabs(stored - rebuilt) <= tolerance ? stored : rebuilt;
}

geometry::Vec3 agreeing(const geometry::Vec3& stored, const geometry::Vec3& rebuilt)
{
    return {agreeing(stored.x, rebuilt.x), agreeing(stored.y, rebuilt.y), agreeing(stored.z, rebuilt.z)};
}

// A rebuilt point of the same kind keeps its stored location and tangents where they agree.
void keepAgreeing(CControlPoint& point, const CControlPoint& stored)
{
    if (point.getIsPrevSpline() != stored.getIsPrevSpline() || point.getIsSpline() != stored.getIsSpline())
        return;
    point.setLocationX(agreeing(stored.getLocationX(), point.getLocationX()));
    point.setLocationY(agreeing(stored.getLocationY(), point.getLocationY()));
    point.setTangent1X(agreeing(stored.getTangent1X(), point.getTangent1X()));
    point.setTangent1Y(agreeing(stored.getTangent1Y(), point.getTangent1Y()));
    point.setTangent2X(agreeing(stored.getTangent2X(), point.getTangent2X()));
    point.setTangent2Y(agreeing(stored.getTangent2Y(), point.getTangent2Y()));
}

using Outline = std::vector<std::pair<int, CControlPoint>>;

Outline outlineOf(CBoard& board)
{
    Outline outline;
    for (int i = 0; i < board.controlPoints().size(); ++i) {
        if (const CControlPoint* point = board.getContourPointByIndex(i))
            outline.emplace_back(i, *point);
    }
    return outline;
}

void keepAgreeing(CBoard& board, const Outline& stored)
{
    for (const auto& [index, point] : stored) {
        if (CControlPoint* rebuilt = board.getContourPointByIndex(index))
            keepAgreeing(*rebuilt, point);
    }
}

} // namespace

void slantRenderBoard(const CSlantingData& slanting, render::Board& board)
{
    fillOutline(board.outline(), slanting);
    board.slant(slanting.sideIndex(), slanting.arc(), !slanting.edgesNotTrimmed(), slanting.oppositeTrim(),
                static_cast<float>(slanting.getVerticalOffset()), static_cast<float>(slanting.getHorizontalOffset()),
                0.0f);
}

bool CBoard::recalculateSlantingData()
{
    if (!m_slantingData)
        return false;
    const CSlantingData& slanting = *m_slantingData;
    render::Project project;
    render::Assembly assembly(&project);
    render::Board board(&assembly);
    const geometry::Vec3& d = getDimensions();
    const geometry::Vec3& c = getCoordinates();
    board.set(Ogre::Vector3(static_cast<float>(d.y), static_cast<float>(d.z), static_cast<float>(d.x)),
              orientationOf(m_thicknessDirection), true);
    board.setPosition(static_cast<float>(c.y), static_cast<float>(c.z), static_cast<float>(c.x));
    slantRenderBoard(slanting, board);

    const auto& slanted = board.outline().controlPoints;
    const int count = controlPoints().size();
    if (static_cast<int>(slanted.size()) != count) {
        // The board keeps its outline and box rather than take a slant of another shape.
        qWarning().noquote() << QString("Board '%1' :  the slanted outline has %2 points, the board %3; "
                                        "the slant is not recalculated")
                                    .arg(QString::fromStdString(getName()))
                                    .arg(slanted.size())
                                    .arg(count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (CControlPoint* point = getContourPointByIndex(i))
            takeSlantedPoint(*point, *slanted[static_cast<std::size_t>(i)]);
    }
    m_slantingData->setSlantedBox(board.getBoundingBox(true));
    return true;
}

void CBoard::restoreSlantAfterLoad()
{
    if (!isSlanted())
        return;
    CSlantingData& slanting = *m_slantingData;
    const geometry::Vec3 boxMin = slanting.getBBoxMin();
    const geometry::Vec3 boxMax = slanting.getBBoxMax();
    const geometry::Vec3 storedCoordinates = getCoordinates();
    const geometry::Vec3 storedDimensions = getDimensions();
    const Outline storedOutline = outlineOf(*this);
    const double vertical = slanting.getVerticalOffset();
    const double horizontal = slanting.getHorizontalOffset();
    slanting.setVerticalOffset(0.0);
    slanting.setHorizontalOffset(0.0);
    const bool recalculated = recalculateSlantingData();
    slanting.setVerticalOffset(vertical);
    slanting.setHorizontalOffset(horizontal);
    if (!recalculated)
        return;
    geometry::Vec3 origin, size;
    slanting.getAABB(origin, size);
    setCoordinates(agreeing(storedCoordinates, origin));
    setDimensions(agreeing(storedDimensions, size));
    recalculateSlantingData();
    keepAgreeing(*this, storedOutline);
    slanting.setBBoxMin(boxMin);
    slanting.setBBoxMax(boxMax);
}
