/*
 * Answers the model's questions about how a board is shown by finding its render board in the
 * registry, and checks a board's outline before a change is accepted. Each public call looks the
 * render board up again through renderBoard, so no pointer is kept between calls and a board
 * without one makes the call a no-op or a false result. The outline check converts the model edges
 * into render points and edges, has render::Board validate them, and then tests the current edge's
 * profile against the holes of the shown board.
 */
#include "Scene/BoardRegistryRenderSide.h"

#include "Scene/GraphicsHolder.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CJoinery.h"
#include "Model/CModelVerificationRoutines.h"

#include "Board.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// This English text is also the lookup key for the translation in the context "CBoard", so
// changing its wording here loses the translated message.
const char* const kOutlineDeformed = "Action cannot be applied because contour or joinery would be deformed.";

// Converts a control point from the model's doubles to the floats of the render outline. A tangent
// is copied only together with its flag: tangent1 belongs to the curve arriving at the point,
// tangent2 to the one leaving it. A point between two straight edges carries neither.
render::ContourPoint outlinePoint(const CControlPoint& p)
{
    render::ContourPoint point(
        Ogre::Vector2(static_cast<float>(p.getLocationX()), static_cast<float>(p.getLocationY())));
    if (p.getIsPrevSpline()) {
        point.flags |= render::ContourPoint::eArrivingCurve;
        point.tangent1 = Ogre::Vector2(static_cast<float>(p.getTangent1X()), static_cast<float>(p.getTangent1Y()));
    }
    if (p.getIsSpline()) {
        point.flags |= render::ContourPoint::eLeavingCurve;
        point.tangent2 = Ogre::Vector2(static_cast<float>(p.getTangent2X()), static_cast<float>(p.getTangent2Y()));
    }
    return point;
}

// Passes the three parameter arrays on as pointer and count pairs, so each count must match the
// filled part of its array. Start and length are narrowed to float.
void setProfile(render::Edge& edge, const ProfileParams& profile, double offset, double length)
{
    edge.mType = profile.type;
    edge.setParameters(profile.a1.data(), profile.count1, profile.a2.data(), profile.count2, profile.a3.data(),
                       profile.count3, false, false);
    edge.mProfileStart = static_cast<float>(offset);
    edge.mProfileLength = static_cast<float>(length);
}

// The profile of an edge's contouring or inner joinery. False when the joinery cannot be
// converted; found tells whether the edge has such a profile at all.
struct EdgeProfile
{
    bool found = false;
    ProfileParams params;
    double offset = 0.0;
    double length = 0.0;
};

// A contouring wins over a joinery, and contouring type 0 counts as none, so the joinery is then
// looked at. An edge with neither, or with a joinery that is not an inner one, returns true with
// found still false; callers must test both the result and found. The messages pointer may be null
// when the caller wants no report.
bool innerProfile(const CEdge& modelEdge, double height, EdgeProfile& profile, std::list<std::string>* messages)
{
    if (const CContouring* contouring = modelEdge.contouring(); contouring && contouring->getContouringType() != 0) {
        CModelVerificationRoutines::convertContouringParams(static_cast<eContouringType>(contouring->getContouringType()),
                                                            contouring->getDimension(), profile.params,
                                                            contouring->getIsFlippedX(), contouring->getIsFlippedY());
        // The braces build a complete new EdgeProfile from the converted params before it is
        // assigned, so reading profile.params on the right side is well defined.
        profile = {true, profile.params, contouring->getOffset(), contouring->getLenght()};
        return true;
    }
    const CJoinery* joinery = modelEdge.joinery();
    if (!joinery || !CModelVerificationRoutines::isInnerJoineryType(static_cast<eJoineryType>(joinery->getJoineryType())))
        return true;
    // The conversion fills these two, but nothing here uses them.
    bool flipped = false, second = false;
    if (!CModelVerificationRoutines::convertInnerJoineryContouringParams(joinery, profile.params, flipped, second,
                                                                         height, messages))
        return false;
    profile = {true, profile.params, joinery->getOffset(), joinery->getLenght()};
    return true;
}

// The render edge of a model edge with its profile; false when a joinery cannot be converted.
bool renderEdge(const CEdge& modelEdge, double height, render::Edge& edge, std::list<std::string>& messages)
{
    EdgeProfile profile;
    if (!innerProfile(modelEdge, height, profile, &messages))
        return false;
    if (profile.found) {
        setProfile(edge, profile.params, profile.offset, profile.length);
        return true;
    }
    const CJoinery* joinery = modelEdge.joinery();
    if (!joinery)
        return true;
    const auto type = static_cast<eJoineryType>(joinery->getJoineryType());
    if (CModelVerificationRoutines::isOuterJoineryType(type)) {
        JoineryParams params;
        if (!CModelVerificationRoutines::convertJoineryParams(type, joinery->getDimension(), params))
            return false;
        // The layout the render board keeps an outer joinery in.
        const float first[1] = {params.b};
        // The order c before a is part of the layout and must match what the render board reads
        // back.
        const float second[2] = {params.c, params.a};
        // A value of -1 stands for a vertically centred joinery, in place of an offset.
        const float third[1] = {static_cast<float>(joinery->getIsVCentered() ? -1.0 : joinery->getVOffset())};
        edge.mType = render::Edge::eOuterJoinery;
        edge.mJoineryType = params.type;
        edge.setParameters(first, 1, second, 2, third, 1, false, false);
        const CControlPoint* start = modelEdge.startPoint();
        const CControlPoint* end = modelEdge.endPoint();
        // The straight distance between the end points, also when the edge is curved.
        const double span = start && end ? std::hypot(end->getLocationX() - start->getLocationX(),
                                                      end->getLocationY() - start->getLocationY())
                                         : 0.0;
        // A centred joinery gets equal margins at both ends: on a span of 600 with a length of 200
        // it starts at (600 - 200) * 0.5 = 200. Otherwise the stored offset is the start.
        edge.mProfileStart = static_cast<float>(joinery->getIsHCentered() ? (span - joinery->getLenght()) * 0.5
                                                                          : joinery->getOffset());
        edge.mProfileLength = static_cast<float>(joinery->getLenght());
    }
    return true;
}

} // namespace

BoardRegistryRenderSide::BoardRegistryRenderSide(GraphicsHolder& registry) : m_registry(registry) {}

// The result is null when the board yields no identifier, when nothing is registered under it, or
// when the registered object is not a render::Board, because getItem casts dynamically.
render::Board* BoardRegistryRenderSide::renderBoard(const CBoard& board) const
{
    ItemIdentifier identifier;
    if (!board.getIdentifier(&identifier))
        return nullptr;
    return m_registry.getItem<render::Board>(identifier);
}

render::Board* BoardRegistryRenderSide::viewBoard(const CBoard& board) const
{
    return renderBoard(board);
}

bool BoardRegistryRenderSide::isShown(const CBoard& board) const
{
    return renderBoard(board) != nullptr;
}

// False also covers a board that is not shown at all, so a caller that needs to know whether the
// board is visible must ask isShown too.
bool BoardRegistryRenderSide::isHidden(const CBoard& board) const
{
    const render::Board* shown = renderBoard(board);
    return shown && shown->isHidden();
}

void BoardRegistryRenderSide::setHidden(const CBoard& board, bool hidden)
{
    if (render::Board* shown = renderBoard(board))
        shown->setHidden(hidden);
}

// The colour is set first and the update follows, so that the pending change reaches the shown
// board at once. resetTemporaryColorMaterial keeps the same order.
void BoardRegistryRenderSide::setTemporaryColorMaterial(const CBoard& board, const QColor& color)
{
    if (render::Board* shown = renderBoard(board)) {
        shown->setTemporaryColorMaterial(color);
        shown->update(render::Object::AllPending);
    }
}

void BoardRegistryRenderSide::resetTemporaryColorMaterial(const CBoard& board)
{
    if (render::Board* shown = renderBoard(board)) {
        shown->resetTemporaryColorMaterial();
        shown->update(render::Object::AllPending);
    }
}

bool BoardRegistryRenderSide::hasColorMaterial(const CBoard& board) const
{
    const render::Board* shown = renderBoard(board);
    return shown && shown->temporaryMaterialActive();
}

// Leaves corners untouched when it returns false. On success each face's list is cleared before it
// is filled, so a caller may reuse the same container; it needs an entry for each face the render
// board delivers.
bool BoardRegistryRenderSide::boardSpaceSlantedCorners(const CBoard& board, FaceCorners& corners) const
{
    const render::Board* shown = renderBoard(board);
    if (!shown)
        return false;
    render::Board::FacePoints faces;
    shown->generateBoardSpaceSlantedCorners(faces);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        corners[f].clear();
        for (const Ogre::Vector3& p : faces[f])
            corners[f].push_back({p.x, p.y, p.z});
    }
    return true;
}

// Nothing is ever added to the list of problems, and a board that is not shown is skipped
// silently.
void BoardRegistryRenderSide::updateViewBoard(const CBoard& board, QStringList&)
{
    if (render::Board* shown = renderBoard(board))
        shown->update(render::Object::AllPending);
}

// Stops at the first edge that cannot be converted, so the messages do not cover later edges. The
// hole test runs only after the outline itself has passed.
bool BoardRegistryRenderSide::verifyOutline(CBoard& board, std::list<std::string>& messages)
{
    // The thickness is the board dimension along its thickness direction, with trimmed edges
    // included; the joinery conversion and the validation both use this one value.
    const double thickness = Board2DDimensionBasedOn3D::findThickness(board.getBoardThicknessDirection(),
                                                                      board.getDimensionsIncludingTrimmedEdges());
    std::vector<render::ContourPoint> points;
    std::vector<render::Edge> edges;
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        const CEdge* modelEdge = board.getEdgeByIndex(i);
        // Points and edges grow together, so that edges[i] begins at points[i]. An edge without a
        // start point is left out of both lists to keep them paired.
        if (!modelEdge || !modelEdge->startPoint())
            continue;
        points.push_back(outlinePoint(*modelEdge->startPoint()));
        edges.emplace_back();
        if (!renderEdge(*modelEdge, thickness, edges.back(), messages))
            return false;
    }
    if (!render::Board::validate(static_cast<float>(thickness), points, edges)) {
        messages.push_back(QCoreApplication::translate("CBoard", kOutlineDeformed).toStdString());
        return false;
    }
    return verifyCurrentEdgeProfile(board, thickness, messages);
}

// Returns true when there is nothing to compare: no current edge, a board without holes, or a
// board that is not shown. Outer joineries are not tested here, since innerProfile does not report
// them as found.
bool BoardRegistryRenderSide::verifyCurrentEdgeProfile(const CBoard& board, double thickness,
                                                       std::list<std::string>& messages) const
{
    const int current = board.getCurrentEdgeIndex();
    render::Board* shown = renderBoard(board);
    const CEdge* modelEdge = current >= 0 ? board.getEdgeByIndex(current) : nullptr;
    if (!modelEdge || !board.hasHoles() || !shown)
        return true;
    // The outline check has converted this profile already and kept its messages.
    EdgeProfile profile;
    if (!innerProfile(*modelEdge, thickness, profile, nullptr) || !profile.found)
        return true;
    // The intersection tests work on the render board, so its geometry and transform are brought
    // up to date before they run.
    shown->update(static_cast<render::Object::UpdateType>(render::Object::Geometry | render::Object::Transform));
    ProfileParams& p = profile.params;
    std::string message;
    // The edge holes are tested only if no surface hole is cut, so the message describes the first
    // conflict found and is added once.
    const bool cuts = shown->isEdgeContourIntersectsSurfaceHole(current, p.type, p.a1.data(), p.count1, p.a2.data(),
                                                                p.count2, p.a3.data(), p.count3, false, false,
                                                                &message)
                      || shown->isEdgeContourIntersectsEdgeHole(current, p.type, p.a1.data(), p.count1, p.a2.data(),
                                                                p.count2, p.a3.data(), p.count3, false, false,
                                                                &message);
    if (cuts)
        messages.push_back(message);
    return !cuts;
}
