// Whether holes may stand where they are on a board: inside the outline or their edge, clear
// of the edge profiles and of each other. The one-hole check takes the holes' prisms and the
// edge parts from the board's kept shapes (HoleCheckShapes); the other checks build theirs
// afresh and discard them.
#include "Board.h"

#include "CombinedShape.h"
#include "Math.h"
#include "MeshShape.h"
#include "NonRoundHole.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace render {

namespace {

// Holes are thinner than this never share a boundary with their edge's faces.
constexpr float kEdgeBandBottomMargin = 0.0011f;
constexpr float kEdgeBandTopMargin = 0.001f;
// How far shapes may come apart and still count as touching.
constexpr float kShapeTolerance = 0.001f;
constexpr float kNoTolerance = 0.0f;
// The box standing in for a non-round hole in the outline test starts this far into the board.
constexpr float kOutlineTestInset = 0.01f;

// The board mesh's side walls and edge profiles.
const char* const kEdgePart = "Edge";

using ShapePtr = std::unique_ptr<MeshShape>;

// Prisms kept per hole of the board, and a few for holes tested but not on it, before the
// kept shapes are dropped and built again.
constexpr std::size_t kKeptPrismsPerHole = 4;
constexpr std::size_t kKeptPrismsBesides = 64;

std::size_t holeCountOf(const Board& board)
{
    std::size_t count = board.holes().size();
    for (const Edge& edge : board.outline().edges)
        count += edge.mHoles.size();
    return count;
}

struct TaggedShape
{
    const MeshShape* shape;
    Hole* hole;
};

// Where a straight edge's rectangle and its holes' shapes stand in the board's frame.
struct EdgePlacement
{
    Ogre::Vector3 position;
    Ogre::Quaternion rotation;
    float length;
};

EdgePlacement placementOf(const OuterContour& outline, int i)
{
    const int n = static_cast<int>(outline.controlPoints.size());
    const Ogre::Vector2& start = outline.controlPoints[static_cast<std::size_t>(i)]->location;
    const Ogre::Vector2& end = outline.controlPoints[static_cast<std::size_t>((i + 1) % n)]->location;
    Ogre::Vector2 direction = end - start;
    const float length = direction.length();
    if (length > 0.0f)
        direction /= length;
    return {Ogre::Vector3(start.x, 0.0f, start.y), Math::toQuaternion(direction), length};
}

bool isStraight(const OuterContour& outline, int i)
{
    return !outline.controlPoints[static_cast<std::size_t>(i)]->leavesCurved();
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

bool fail(std::string* message, const char* reason)
{
    if (message)
        *message += reason;
    return false;
}

bool meetEitherWay(const Shape& a, const Shape& b)
{
    return a.intersects(&b, kShapeTolerance) || b.intersects(&a, kShapeTolerance);
}

// Shapes whose boxes lie that far apart across the face cannot meet; building a hole's shape is
// the dearest part of a check, so holes so far away are left out before it.
constexpr float kApartMargin = 0.01f;

bool apartInFacePlane(const Ogre::AxisAlignedBox& shape, const Ogre::AxisAlignedBox& hole)
{
    if (shape.isNull() || hole.isNull() || shape.isInfinite() || hole.isInfinite())
        return false;
    const Ogre::Vector3& a0 = shape.getMinimum();
    const Ogre::Vector3& a1 = shape.getMaximum();
    const Ogre::Vector3& b0 = hole.getMinimum();
    const Ogre::Vector3& b1 = hole.getMaximum();
    return b0.x > a1.x + kApartMargin || b1.x < a0.x - kApartMargin || b0.z > a1.z + kApartMargin
           || b1.z < a0.z - kApartMargin;
}

// Two non-round holes that only touch may stand side by side.
bool touchingNonRound(Hole* a, Hole* b)
{
    auto* first = dynamic_cast<NonRoundHole*>(a);
    auto* second = dynamic_cast<NonRoundHole*>(b);
    return first && second && first->isTouching(second);
}

// The box a non-round hole is tested against the outline as, in the outline's plane whatever
// the hole's own orientation; other holes are tested as they are.
std::unique_ptr<Hole> outlineTestBox(Hole* hole)
{
    auto* box = dynamic_cast<NonRoundHole*>(hole);
    if (!box)
        return nullptr;
    const Ogre::Vector3& p = box->mPosition;
    const Ogre::Vector3& d = box->mDimensions;
    switch (box->mEdgeQuadrant) {
    case 0:
    case 2:
        return std::make_unique<NonRoundHole>(1, Ogre::Vector3(p.x, p.z, p.y + kOutlineTestInset),
                                              Ogre::Vector3(d.x, d.z, d.y));
    case 1:
    case 3:
        return std::make_unique<NonRoundHole>(1, Ogre::Vector3(p.y + kOutlineTestInset, p.z, p.x),
                                              Ogre::Vector3(d.y, d.z, d.x));
    default:
        return std::make_unique<NonRoundHole>(1, Ogre::Vector3(p.x, p.y + kOutlineTestInset, p.z), d);
    }
}

// The named parts of the board's detailed mesh in the frame its holes are given in: a turned
// board is built mirrored in height, its holes' depths are not.
std::unique_ptr<CombinedShape> meshPartsInHoleFrame(const Board& board, const std::string& prefix)
{
    std::unique_ptr<CombinedShape> parts(board.buildShape(prefix));
    if (parts && board.getBoardOrientation() != Board::ThicknessAlongZ) {
        Ogre::Matrix4 mirror = Ogre::Matrix4::IDENTITY;
        mirror[1][1] = -1.0f;
        mirror[1][3] = board.thickness();
        parts->transform(mirror);
    }
    return parts;
}

// An edge profile as the profile checks save and put back.
struct SavedProfile
{
    int type;
    float a[3];
    float b[3];
    float c[2];
    bool flipX;
    bool flipY;

    explicit SavedProfile(const Edge& edge)
        : type(edge.mType), flipX(edge.mFlipX), flipY(edge.mFlipY)
    {
        std::copy(edge.mA, edge.mA + 3, a);
        std::copy(edge.mB, edge.mB + 3, b);
        std::copy(edge.mC, edge.mC + 2, c);
    }
};

} // namespace

bool Board::isHolePositionValid(Hole* hole, Hole* excluded, int edge, std::string* message)
{
    if (!hole)
        return false;
    mHoleCheckShapes.trim(kKeptPrismsPerHole * holeCountOf(*this) + kKeptPrismsBesides);

    const bool onEdge = edge >= 0;
    if (onEdge) {
        hole->mOffset = getPrevEdgeOffset(edge);
        const Ogre::AxisAlignedBox bound = hole->getBound();
        if (bound.getMinimum().z <= kEdgeBandBottomMargin || bound.getMaximum().z >= thickness() - kEdgeBandTopMargin)
            return fail(message, "Hole is not inside edge.");
    }
    HoleCheckShapes::Placement ownEdge;
    const bool onStraightEdge =
        onEdge && edge < static_cast<int>(mOutline.controlPoints.size()) && isStraight(mOutline, edge);
    if (onStraightEdge) {
        const EdgePlacement place = placementOf(mOutline, edge);
        ownEdge = {place.position, place.rotation};
    }
    const MeshShape* shape = mHoleCheckShapes.holeShape(*hole, !onEdge, onStraightEdge ? &ownEdge : nullptr);
    if (!shape)
        return fail(message, "Internal error: Can't create shape for this hole.");

    std::vector<TaggedShape> others;
    const Ogre::AxisAlignedBox& reach = shape->getBound();
    for (const HoleMap::value_type& entry : mHoles) {
        Hole* other = entry.second.get();
        if (other == excluded || apartInFacePlane(reach, other->getBound()))
            continue;
        if (const MeshShape* built = mHoleCheckShapes.holeShape(*other, true, nullptr))
            others.push_back({built, other});
    }

    if (!onEdge) {
        const CombinedShape* edgeParts = mHoleCheckShapes.edgeParts(
            getBoardOrientation(), thickness(), [this] { return meshPartsInHoleFrame(*this, kEdgePart); });
        if (edgeParts) {
            for (const auto& part : edgeParts->mShapesByName) {
                if (part.second->intersects(shape, kNoTolerance))
                    return fail(message, "Hole intersects an edge or hole on edge.");
            }
        }
    }

    std::vector<ShapePtr> curvedEdges;
    const int edgeCount = static_cast<int>(std::min(mOutline.controlPoints.size(), mOutline.edges.size()));
    for (int i = 0; i < edgeCount; ++i) {
        if (!isStraight(mOutline, i)) {
            if (MeshShape* band = buildCurvedEdgeShape(i))
                curvedEdges.emplace_back(band);
            continue;
        }
        const EdgePlacement place = placementOf(mOutline, i);
        if (i == edge) {
            ShapePtr rectangle(buildEdgeShape(place.length, thickness()));
            rectangle->transform(place.position, place.rotation);
            if (!meetEitherWay(*rectangle, *shape))
                return fail(message, "Hole is outside edge.");
        }
        const HoleCheckShapes::Placement placement{place.position, place.rotation};
        for (const auto& entry : mOutline.edges[static_cast<std::size_t>(i)].mHoles) {
            Hole* other = entry.second.get();
            if (other == excluded)
                continue;
            if (const MeshShape* built = mHoleCheckShapes.holeShape(*other, false, &placement))
                others.push_back({built, other});
        }
    }

    const bool savedFullThickness = mOutline.boundFullThickness;
    mOutline.boundFullThickness = true;
    std::unique_ptr<Hole> box = outlineTestBox(hole);
    Hole* tested = box ? box.get() : hole;
    tested->tesselate();
    const bool crosses = mOutline.intersects(tested);
    const int containment = mOutline.contains(tested, false);
    mOutline.boundFullThickness = savedFullThickness;
    if (onEdge && crosses)
        return fail(message, "Some surface holes will intersect edge contour/joinery.");
    if (!onEdge && containment == -1)
        return fail(message, "Hole is outside board.");

    const float curvedTolerance = onEdge ? kShapeTolerance : kNoTolerance;
    for (const ShapePtr& band : curvedEdges) {
        if (band->intersects(shape, curvedTolerance))
            return fail(message, "Hole intersects an edge.");
    }
    for (const TaggedShape& other : others) {
        if (meetEitherWay(*other.shape, *shape) && !touchingNonRound(hole, other.hole))
            return fail(message, "Hole intersects another hole.");
    }
    return true;
}

bool Board::areHolePositionsValid(std::string* message)
{
    for (const HoleMap::value_type& entry : mHoles) {
        if (!isHolePositionValid(entry.second.get(), entry.second.get(), -1, message))
            return false;
    }
    for (std::size_t i = 0; i < mOutline.edges.size(); ++i) {
        // Copied: a check refreshes the holes' offsets but never adds or removes one.
        const auto holes = mOutline.edges[i].mHoles;
        for (const auto& entry : holes) {
            if (!isHolePositionValid(entry.second.get(), entry.second.get(), static_cast<int>(i), message))
                return false;
        }
    }
    return true;
}

namespace {

// A hole still in the running for this rebuild, with its shape in the board's frame; edge
// holes keep their edge and its rectangle, surface holes have edge -1 and no rectangle.
struct RegisteredHole
{
    ShapePtr shape;
    Hole* hole;
    int edge;
    const MeshShape* rectangle;
};

// The hole is tessellated already.
void registerShape(Hole& hole, bool faceFrame, int edge, const EdgePlacement* place, const MeshShape* rectangle,
                   std::vector<RegisteredHole>& registry)
{
    ShapePtr shape(hole.buildShape(faceFrame));
    hole.mValid = shape != nullptr;
    if (!shape)
        return;
    if (place)
        shape->transform(place->position, place->rotation);
    registry.push_back({std::move(shape), &hole, edge, rectangle});
}

// An edge hole reaching over a corner meets the neighbouring edge's rectangle.
void refuseHolesOverOtherEdges(std::vector<RegisteredHole>& registry, const std::vector<ShapePtr>& rectangles)
{
    for (RegisteredHole& entry : registry) {
        if (!entry.rectangle)
            continue;
        for (const ShapePtr& rectangle : rectangles) {
            if (entry.hole->mValid && rectangle && rectangle.get() != entry.rectangle
                && meetEitherWay(*rectangle, *entry.shape))
                entry.hole->mValid = false;
        }
    }
}

void refuseOverlappingHoles(std::vector<RegisteredHole>& registry)
{
    for (std::size_t a = 0; a < registry.size(); ++a) {
        const RegisteredHole& first = registry[a];
        for (std::size_t b = a + 1; first.hole->mValid && b < registry.size(); ++b) {
            RegisteredHole& second = registry[b];
            if (!second.hole->mValid || !meetEitherWay(*first.shape, *second.shape))
                continue;
            if (first.edge != second.edge || !touchingNonRound(first.hole, second.hole))
                second.hole->mValid = false;
        }
    }
}

} // namespace

void Board::updateHolesVisibility()
{
    std::vector<RegisteredHole> registry;
    // The outline's box spans the thickness, so that any hole's depth range meets it.
    const bool savedFullThickness = mOutline.boundFullThickness;
    mOutline.boundFullThickness = true;
    for (const HoleMap::value_type& entry : mHoles) {
        Hole& hole = *entry.second;
        hole.dirty = 1;
        hole.tesselate();
        if (hole.contains(&mOutline, false) >= 0)
            hole.mValid = false;
        else
            registerShape(hole, true, -1, nullptr, nullptr, registry);
    }
    mOutline.boundFullThickness = savedFullThickness;
    std::vector<ShapePtr> rectangles;
    // The edges' rectangles judge edge holes only: a board without any builds none.
    const bool edgeHoles = std::any_of(mOutline.edges.begin(), mOutline.edges.end(),
                                       [](const Edge& edge) { return !edge.mHoles.empty(); });
    const int edgeCount =
        edgeHoles ? static_cast<int>(std::min(mOutline.controlPoints.size(), mOutline.edges.size())) : 0;
    for (int i = 0; i < edgeCount; ++i) {
        const auto& holes = mOutline.edges[static_cast<std::size_t>(i)].mHoles;
        if (!isStraight(mOutline, i)) {
            for (const auto& entry : holes)
                entry.second->mValid = false;
            continue;
        }
        const EdgePlacement place = placementOf(mOutline, i);
        rectangles.emplace_back(buildEdgeShape(place.length, thickness()));
        rectangles.back()->transform(place.position, place.rotation);
        for (const auto& entry : holes) {
            entry.second->dirty = 1;
            entry.second->tesselate();
            registerShape(*entry.second, false, i, &place, rectangles.back().get(), registry);
        }
    }
    refuseHolesOverOtherEdges(registry, rectangles);
    refuseOverlappingHoles(registry);
}

bool Board::isEdgeContourIntersectsSurfaceHole(int edge, int type, float* a, int na, float* b, int nb, float* c,
                                               int nc, bool flip1, bool flip2, std::string* message)
{
    Edge* target = getEdge(edge);
    if (!target)
        return false;
    std::vector<ShapePtr> holeShapes;
    for (const HoleMap::value_type& entry : mHoles) {
        entry.second->tesselate();
        if (MeshShape* built = entry.second->buildShape(true))
            holeShapes.emplace_back(built);
    }
    HoleMap setAside;
    setAside.swap(mHoles);
    SavedProfile saved(*target);
    setEdge(edge, type, a, na, b, nb, c, nc, flip1, flip2);
    update(Geometry);

    bool found = false;
    std::unique_ptr<CombinedShape> boardShape = meshPartsInHoleFrame(*this, std::string());
    if (boardShape) {
        Shape* top = boardShape->getShapeByName("Surface1");
        Shape* bottom = boardShape->getShapeByName("Surface0");
        for (const ShapePtr& hole : holeShapes) {
            const bool onFace = (top && meetEitherWay(*top, *hole)) || (bottom && meetEitherWay(*bottom, *hole));
            if (!onFace) {
                found = !fail(message, "Some surface holes will not be on the surface anymore after contouring/joinery.");
                break;
            }
        }
        for (auto part = boardShape->mShapesByName.begin(); !found && part != boardShape->mShapesByName.end(); ++part) {
            if (!startsWith(part->first, kEdgePart))
                continue;
            for (const ShapePtr& hole : holeShapes) {
                const Ogre::AxisAlignedBox& bound = hole->getBound();
                const bool through = bound.getMaximum().y - bound.getMinimum().y > thickness() - kShapeTolerance;
                if (through && part->second->intersects(hole.get(), kShapeTolerance)) {
                    found = !fail(message, "Some surface holes will intersect edge contour/joinery.");
                    break;
                }
            }
        }
    }

    boardShape.reset();
    setEdge(edge, saved.type, saved.a, 3, saved.b, 3, saved.c, 2, saved.flipX, saved.flipY);
    mHoles.swap(setAside);
    markDirty(Geometry);
    update(Geometry);
    return found;
}

bool Board::isEdgeContourIntersectsEdgeHole(int edge, int type, float* a, int na, float* b, int nb, float* c,
                                            int nc, bool flip1, bool flip2, std::string* message)
{
    Edge* target = getEdge(edge);
    if (!target)
        return false;
    SavedProfile saved(*target);
    setEdge(edge, type, a, na, b, nb, c, nc, flip1, flip2);
    update(Geometry);
    bool found = false;
    for (std::size_t i = 0; !found && i < mOutline.edges.size(); ++i) {
        if (static_cast<int>(i) == edge)
            continue;
        const auto holes = mOutline.edges[i].mHoles;
        for (const auto& entry : holes) {
            if (!isHolePositionValid(entry.second.get(), entry.second.get(), static_cast<int>(i), message)) {
                found = true;
                break;
            }
        }
    }
    setEdge(edge, saved.type, saved.a, 3, saved.b, 3, saved.c, 2, saved.flipX, saved.flipY);
    update(Geometry);
    return found;
}

} // namespace render
