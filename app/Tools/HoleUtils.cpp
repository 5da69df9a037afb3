#include "Tools/HoleUtils.h"

#include "Tools/HoleViewSide.h"
#include "Tools/ScratchBoard.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/HoleFaceValues.h"
#include "Model/IModel.h"
#include "commands/IController.h"

#include "Board.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include <OgreRoot.h>

#include <functional>
#include <map>
#include <memory>

namespace HoleUtils {

namespace {

// An edge hole's render copy is drilled that much deeper, so that its mouth never shares a
// plane with the edge face.
constexpr float kEdgeHoleExtraDepth = 0.001f;
// The gap a checked copy keeps from the hole it is copied from.
constexpr double kCloneGap = 0.5;

const CEdge* parentEdge(const CHole& hole)
{
    return dynamic_cast<const CEdge*>(hole.getParent());
}

ProfileParams profileOf(const CContouring& contouring)
{
    ProfileParams profile;
    CModelVerificationRoutines::convertContouringParams(static_cast<eContouringType>(contouring.getContouringType()),
                                                        contouring.getDimension(), profile, contouring.getIsFlippedX(),
                                                        contouring.getIsFlippedY());
    return profile;
}

IEntity* modelEntity(const ItemIdentifier& identifier)
{
    IController* controller = GET_CONTROLLER();
    IModel* model = controller ? controller->accessModel() : nullptr;
    return model ? model->getEntityFromId(identifier) : nullptr;
}

const CBoard* boardOf(const CHole& hole)
{
    const IEntity* face = hole.getParent();
    return face ? dynamic_cast<const CBoard*>(face->getParent()) : nullptr;
}

// The hole's edge's position in the board's edge list; -1 on a surface.
int edgeIndexOf(const CBoard& board, const CHole& hole)
{
    const CEdge* edge = parentEdge(hole);
    if (!edge)
        return -1;
    const std::vector<CEdge*> edges = ScratchBoard::edgesInOrder(board);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i] == edge)
            return static_cast<int>(i);
    }
    return -1;
}

// The hole's render copy with its profile, as the position checks test it.
std::unique_ptr<render::Hole> checkedViewHole(const CHole& hole, const CEdge* quadrantEdge)
{
    const bool onEdge = parentEdge(hole) != nullptr;
    const int quadrant = onEdge && quadrantEdge ? quadrantEdge->getDirectionQuadrant() : -1;
    std::unique_ptr<render::Hole> viewHole(getViewHole(hole, onEdge, quadrant));
    updateViewHoleContouring(viewHole.get(), hole.contouring(), hole.getHoleRounded());
    return viewHole;
}

using HoleVisitor = std::function<bool(const CHole& hole, int edgeIndex)>;

// Surface holes in collection order, then edge holes edge by edge, each face's in id order;
// stops when the visitor answers false.
bool forEachHole(const CBoard& board, const HoleVisitor& visit)
{
    const auto visitFace = [&visit](const EntityCollection<IHole>& holes, int edgeIndex) {
        int id = -1;
        for (int n = 0; n < holes.size(); ++n) {
            const auto* hole = dynamic_cast<const CHole*>(holes.getElemByNumber(n, id));
            if (hole && !visit(*hole, edgeIndex))
                return false;
        }
        return true;
    };
    int id = -1;
    for (int n = 0; n < board.surfaces().size(); ++n) {
        const auto* surface = dynamic_cast<const CSurface*>(board.surfaces().getElemByNumber(n, id));
        if (surface && !visitFace(surface->getHoles(), -1))
            return false;
    }
    const std::vector<CEdge*> edges = ScratchBoard::edgesInOrder(board);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!visitFace(edges[i]->getHoles(), static_cast<int>(i)))
            return false;
    }
    return true;
}

render::Board* shownBoardOf(const CBoard& board)
{
    ItemIdentifier boardId;
    return board.getIdentifier(&boardId) ? HoleViewSide::current().shownBoard(boardId) : nullptr;
}

// A scratch copy of the board with each of its holes but the one left out.
std::unique_ptr<ScratchBoard> scratchWithHoles(const CBoard& board, const CHole* leftOut)
{
    auto scratch = std::make_unique<ScratchBoard>(board);
    forEachHole(board, [&](const CHole& other, int otherEdge) {
        if (&other != leftOut)
            scratch->add(other, otherEdge);
        return true;
    });
    return scratch;
}

// The check against the shown board, or a scratch copy with every other hole of the board.
bool checkOnBoard(const CBoard& board, const CHole& hole, render::Hole& viewHole, const CHole* leftOut,
                  render::Hole* registered, std::string* message)
{
    const int edgeIndex = edgeIndexOf(board, hole);
    if (render::Board* shown = shownBoardOf(board))
        return shown->isHolePositionValid(&viewHole, registered, edgeIndex, message);
    return scratchWithHoles(board, leftOut)->board().isHolePositionValid(&viewHole, nullptr, edgeIndex, message);
}

} // namespace

HoleViewData getHoleData(const CHole& hole, bool withEdgeQuadrant)
{
    const geometry::Vec3& x = hole.getCoordinates();
    const geometry::Vec3& d = hole.getDimensions();
    HoleViewData data;
    data.position = Ogre::Vector3(static_cast<float>(x.y), static_cast<float>(x.x), static_cast<float>(x.z));
    data.size = Ogre::Vector3(static_cast<float>(d.y), static_cast<float>(d.x), static_cast<float>(d.z));
    data.diameter = hole.getDiameter();
    data.depth = hole.getDepthVal();
    data.angle = static_cast<float>(hole.getAngle());
    data.positionValid = hole.positionValid;
    data.round = hole.getHoleRounded();
    data.orientation = hole.getOrientation() == 0 ? 1 : 0;
    data.oval = hole.getHoleType() == eOvalHole;
    if (withEdgeQuadrant) {
        if (const CEdge* edge = parentEdge(hole))
            data.edgeQuadrant = edge->getDirectionQuadrant();
    }
    return data;
}

render::Hole* getViewHole(const CHole& hole, bool inEdge, int edgeQuadrant)
{
    const HoleViewData data = getHoleData(hole, inEdge);
    const float depthAxis = inEdge ? 0.0f : data.position.z;
    const Ogre::Vector3 position(data.position.x, depthAxis, data.position.y);
    if (data.round) {
        const float depth = static_cast<float>(data.depth) + (inEdge ? kEdgeHoleExtraDepth : 0.0f);
        return new render::RoundHole(position, static_cast<float>(data.diameter), depth);
    }
    const Ogre::Vector3 size(data.size.x, data.size.z, data.size.y);
    if (inEdge)
        return new render::NonRoundHole(1, edgeQuadrant, position, size);
    auto* viewHole = new render::NonRoundHole(1, position, size);
    if (data.angle != 0.0f) {
        float angle = data.angle;
        viewHole->setEdge(0, render::Edge::eSlant, nullptr, 0, nullptr, 0, &angle, 1, false, false);
    }
    return viewHole;
}

void updateViewHoleContouring(render::Hole* hole, const CContouring* contouring, bool round)
{
    if (!hole || !contouring || contouring->getContouringType() == eContouringNone)
        return;
    ProfileParams p = profileOf(*contouring);
    if (round) {
        if (auto* roundHole = dynamic_cast<render::RoundHole*>(hole))
            roundHole->setEdge(p.type, p.a1.data(), p.count1, p.a2.data(), p.count2, p.a3.data(), p.count3, false,
                               false);
        return;
    }
    if (auto* nonRound = dynamic_cast<render::NonRoundHole*>(hole))
        nonRound->setEdge(0, p.type, p.a1.data(), p.count1, p.a2.data(), p.count2, p.a3.data(), p.count3, false,
                          false);
}

double getHoleContouringOffset(const CHole& hole)
{
    const CContouring* contouring = hole.contouring();
    if (!contouring)
        return 0.0;
    const ProfileParams p = profileOf(*contouring);
    return p.count1 > 0 ? 2.0 * p.a1[0] : 0.0;
}

void convert2DHoleValuesTo3DParams(geometry::Vec3& coordinates, geometry::Vec3& dimensions,
                                   const ItemIdentifier& board, int faceIndex, bool inEdge, bool round)
{
    if (const auto* found = dynamic_cast<const CBoard*>(modelEntity(board)))
        convert2DHoleValuesTo3DParams(coordinates, dimensions, *found, faceIndex, inEdge, round);
}

void convert2DHoleValuesTo3DParams(geometry::Vec3& coordinates, geometry::Vec3& dimensions, const CBoard& board,
                                   int faceIndex, bool inEdge, bool round)
{
    coordinates.z = 0.0;
    if (!inEdge) {
        HoleFaceValues::toSurfaceHole(board, faceIndex, round, coordinates, dimensions);
        return;
    }
    const std::vector<CEdge*> edges = ScratchBoard::edgesInOrder(board);
    if (faceIndex >= 0 && faceIndex < static_cast<int>(edges.size()))
        HoleFaceValues::toEdgeHole(board, *edges[static_cast<std::size_t>(faceIndex)], round, coordinates,
                                   dimensions);
}

void findHoleDialogParameters(const FaceIdentifier& face, const CHole& hole, double& a, double& b, double& w,
                              double& h, double& d, bool flag)
{
    const auto* board = dynamic_cast<const CBoard*>(modelEntity(face.parentItemIdentifier()));
    if (!board || face.ids.empty())
        return;
    const int faceNumber = face.ids.back();
    if (hole.getType() == eHoleInEdge)
        findEdgeHoleDialogParameters(*board, hole, faceNumber, a, b, w, h, d, false);
    else
        findSurfaceHoleDialogParameters(*board, hole, faceNumber, a, b, w, h, d, flag);
}

void convert3DHoleParamsTo2DValues(const FaceIdentifier& face, const CHole& hole, double& a, double& b, double& w,
                                   double& h, double& d, bool flag)
{
    findHoleDialogParameters(face, hole, a, b, w, h, d, flag);
}

void findEdgeHoleDialogParameters(const CBoard& board, const CHole& hole, int edgeId, double& a, double& b,
                                  double& w, double& h, double& d, bool)
{
    const CEdge* edge = board.getEdgeByID(edgeId);
    if (!edge)
        return;
    const HoleFaceValues v = HoleFaceValues::ofEdgeHole(board, *edge, hole);
    a = v.a;
    b = v.b;
    w = v.width;
    h = v.height;
    d = v.depth;
}

void findSurfaceHoleDialogParameters(const CBoard& board, const CHole& hole, int surfaceNumber, double& a, double& b,
                                     double& w, double& h, double& d, bool)
{
    const HoleFaceValues v = HoleFaceValues::ofSurfaceHole(board, surfaceNumber, hole);
    a = v.a;
    b = v.b;
    w = v.width;
    h = v.height;
    d = v.depth;
}

bool verifyHole(const AttributeIdentifier& identifier, std::string* message)
{
    const auto* hole = dynamic_cast<const CHole*>(modelEntity(identifier));
    return !hole || verifyCandidateHole(*hole, hole, message);
}

bool verifyClonedHole(const AttributeIdentifier& identifier, std::string* message)
{
    const auto* hole = dynamic_cast<const CHole*>(modelEntity(identifier));
    if (!hole)
        return true;
    std::unique_ptr<CHole> copy(static_cast<CHole*>(hole->clone(true, false)));
    copy->setParent(hole->getParent());
    geometry::Vec3 position = copy->getCoordinates();
    const double size = copy->getHoleRounded() ? copy->getDiameter() : copy->getDimensions().y;
    position.y += getHoleContouringOffset(*copy) + size + kCloneGap;
    copy->setCoordinates(position);
    return verifyCandidateHole(*copy, nullptr, message);
}

bool verifyCandidateHole(const CHole& candidate, const CHole* leftOut, std::string* message)
{
    const CBoard* board = boardOf(candidate);
    if (!board)
        return true;
    std::unique_ptr<render::Hole> viewHole = checkedViewHole(candidate, parentEdge(candidate));
    render::Hole* registered = nullptr;
    AttributeIdentifier leftOutId;
    if (leftOut && leftOut->getIdentifier(&leftOutId))
        registered = HoleViewSide::current().shownHole(leftOutId);
    return checkOnBoard(*board, candidate, *viewHole, leftOut, registered, message);
}

bool verifyHoles(const CBoard& board, std::string* message)
{
    ScratchBoard scratch(board);
    return forEachHole(board, [&](const CHole& hole, int edgeIndex) {
        std::string reason;
        if (!scratch.accepts(hole, edgeIndex, reason)) {
            if (message)
                *message += "(" + hole.getHoleName() + ")" + " error: " + reason;
            return false;
        }
        scratch.add(hole, edgeIndex);
        return true;
    });
}

std::set<const CHole*> illegalHoles(const CBoard& board)
{
    std::set<const CHole*> illegal;
    if (!Ogre::Root::getSingletonPtr() || !board.hasHoles())
        return illegal;
    render::Board* shown = shownBoardOf(board);
    std::unique_ptr<ScratchBoard> scratch;
    std::map<const CHole*, render::Hole*> scratchHoles;
    if (!shown) {
        scratch = std::make_unique<ScratchBoard>(board);
        forEachHole(board, [&](const CHole& hole, int edgeIndex) {
            scratchHoles[&hole] = scratch->add(hole, edgeIndex);
            return true;
        });
    }
    forEachHole(board, [&](const CHole& hole, int edgeIndex) {
        std::unique_ptr<render::Hole> viewHole = checkedViewHole(hole, parentEdge(hole));
        bool valid = false;
        if (shown) {
            AttributeIdentifier id;
            render::Hole* registered = hole.getIdentifier(&id) ? HoleViewSide::current().shownHole(id) : nullptr;
            valid = shown->isHolePositionValid(viewHole.get(), registered, edgeIndex, nullptr);
        } else {
            valid = scratch->board().isHolePositionValid(viewHole.get(), scratchHoles[&hole], edgeIndex, nullptr);
        }
        if (!valid)
            illegal.insert(&hole);
        return true;
    });
    return illegal;
}

bool fitsOnBoard(const CBoard& board, render::Hole& viewHole, int edgeIndex, std::string* message)
{
    if (render::Board* shown = shownBoardOf(board))
        return shown->isHolePositionValid(&viewHole, nullptr, edgeIndex, message);
    return scratchWithHoles(board, nullptr)->board().isHolePositionValid(&viewHole, nullptr, edgeIndex, message);
}

} // namespace HoleUtils
