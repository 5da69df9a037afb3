/*
 * Finds what a dimension line can be hung on: first the render objects that a ray meets, then a
 * corner, hole or edge of one of them near the picked point. Detection asks the engine twice, once
 * for the owner's children and once for its own kind, and keeps that order. The point is then
 * moved into the object's frame, compared with candidates there, and the winner is written into
 * the dimension item and shifted back. Outline geometry is tried before holes, and holes before
 * joinery points. Tolerances are counted in screen pixels, so zooming in makes picking finer in
 * world units.
 */
#include "DimensioningUtils.h"

#include "Board.h"
#include "GeometryBridge.h"
#include "Hole.h"
#include "RoundHole.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreViewport.h>

#include <cmath>

namespace render {

namespace {

using DetectedItem = DimensioningUtils::DetectedItem;

// Absolute limit, not relative to the size of the coordinates: isVisible counts two values as
// different only beyond it.
constexpr float kSameCoordinate = 1.1920929e-7f;
constexpr float kLeastExtent = 0.001f;
// Starting value of the nearest searches; it also caps them, since a candidate farther away than
// this is never chosen, however large the tolerance is.
constexpr float kNoBest = 10000.0f;
constexpr int kNonRoundHole = 4;
constexpr int kRoundHole = 3;

// Engine query masks for the two passes of detectObjects. A zero mask makes engineHits return
// nothing, so an owner kind that masksFor doesn't know detects nothing.
struct PassMasks
{
    int children = 0;
    int owners = 0;
};

PassMasks masksFor(OgreEngine::ObjectType ownerKind)
{
    switch (ownerKind) {
    case OgreEngine::OT_PROJECT: return {OgreEngine::OT_ASSEMBLY, OgreEngine::OT_PROJECT};
    case OgreEngine::OT_ASSEMBLY:
        return {OgreEngine::OT_BOARD | OgreEngine::OT_DOOR | OgreEngine::OT_DRAWER | OgreEngine::OT_HARDWARE,
                OgreEngine::OT_ASSEMBLY};
    // Both passes look for boards here, so a board under the ray can be listed by each of them.
    case OgreEngine::OT_BOARD: return {OgreEngine::OT_BOARD, OgreEngine::OT_BOARD};
    case OgreEngine::OT_DOOR: return {OgreEngine::OT_BOARD | OgreEngine::OT_HARDWARE, OgreEngine::OT_DOOR};
    case OgreEngine::OT_DRAWER: return {OgreEngine::OT_BOARD | OgreEngine::OT_HARDWARE, OgreEngine::OT_DRAWER};
    case OgreEngine::OT_HARDWARE: return {OgreEngine::OT_BOARD, OgreEngine::OT_HARDWARE};
    default: return {};
    }
}

// The engine's hits under the mask, nearest first, those without a render object left out.
std::vector<DetectedItem> engineHits(const Ogre::Ray& ray, int mask, bool pointMode, int maximum)
{
    std::vector<DetectedItem> hits;
    OgreEngine* engine = OgreEngine::instance();
    if (!engine || mask == 0 || maximum <= 0)
        return hits;
    Ogre::Vector3 point;
    // These two cases ask the engine for a single hit, so point mode gives at most one object per
    // pass even when maximum is larger.
    if (pointMode || maximum == 1) {
        Ogre::Entity* entity = pointMode ? engine->findVertexNearRay(ray, mask, point, -1.0f)
                                         : engine->intersectSceneRay(ray, mask, &point, nullptr, nullptr, nullptr);
        if (Object* object = Object::fromEntity(entity))
            hits.push_back({object, point, false});
        return hits;
    }
    // The list isn't cut to maximum here: detectObjects may still reject hits, and it counts only
    // those it keeps.
    for (const OgreEngine::Intersection& hit : engine->getAllIntersections(ray, mask))
        if (hit.object)
            hits.push_back({hit.object, hit.point, false});
    return hits;
}

// Boards of a door, drawer or hardware item are not offered in an assembly's drawing.
bool offeredAsChild(const Object& object, OgreEngine::ObjectType ownerKind)
{
    if (ownerKind != OgreEngine::OT_ASSEMBLY || object.getType() != OgreEngine::OT_BOARD)
        return true;
    // For example, a board whose parent is a door is left out, while one placed directly in an
    // assembly stays. A board without a parent is left out too.
    return object.getParent() && object.getParent()->getType() == OgreEngine::OT_ASSEMBLY;
}

// World units per screen pixel of the view's orthographic window.
float pixelSize(OgreView* view)
{
    const Ogre::Viewport* viewport = view->getViewport();
    const Ogre::Camera* camera = view->getCamera();
    // Without a usable viewport the result is 0, which shrinks the vertex and edge tolerances to
    // 0, so only an exact hit is found.
    if (!viewport || !camera || viewport->getActualWidth() <= 0)
        return 0.0f;
    // A window 2000 units wide shown on 1000 pixels gives 2 units per pixel: the edge tolerance is
    // then 8 units and the vertex tolerance 16 outside the perspective view.
    return camera->getOrthoWindowWidth() / static_cast<float>(viewport->getActualWidth());
}

// The horizontal and vertical item-frame components of the view's screen.
std::pair<int, int> screenAxes(View::ViewType type)
{
    static const std::pair<int, int> kAxes[3] = {{0, 2}, {0, 1}, {1, 2}};
    if (type == View::VT_PERSPECTIVE)
        return kAxes[0];
    // Relies on the numeric order of the view types: from value 2 on, each pair of neighbours
    // shares one entry, so 2 and 3 give index 0, 4 and 5 index 1, 6 and 7 index 2. Reordering the
    // enumeration would break this. A type outside the known range could index past the table, so
    // callers check knownViewType first.
    return kAxes[(type - 2) / 2];
}

// A range test, so it depends on the perspective type being the lowest and the right view the
// highest of the enumerators in use.
bool knownViewType(View::ViewType type)
{
    return type >= View::VT_PERSPECTIVE && type <= View::VT_RIGHT;
}

// Gives null for a null object and for other types, which lets callers pass on any object and test
// only the result.
Board* asBoard(Object* object)
{
    return object && object->getType() == OgreEngine::OT_BOARD ? dynamic_cast<Board*>(object) : nullptr;
}

// Fills one end completely except for its object, which detectSubObject sets after the search. The
// point is still in the object's frame at this stage.
void setEnd(DimensionItem& item, int end, int kind, int vertex, int edge, Hole* hole, const Ogre::Vector3& point)
{
    DimensionItem::End& e = item.ends[static_cast<std::size_t>(end)];
    e.kind = kind;
    e.vertexIndex = vertex;
    e.edgeIndex = edge;
    e.hole = hole;
    item.points[static_cast<std::size_t>(end)] = point;
}

// A corner of a visible non-round hole, or a visible round hole whose axis ends lie within its
// radius.
bool pickHole(OgreView* view, Board& board, int edge, Hole& hole, const Ogre::Vector3& point, DimensionItem& item,
              int end)
{
    if (!hole.mValid)
        return false;
    if (hole.getType() == kNonRoundHole) {
        std::vector<Ogre::Vector3> corners;
        DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(&board, edge, hole.mId, corners);
        // The corner's position in this list becomes the stored vertex number, so the order in
        // which the contour is produced matters to saved dimension lines.
        const int vertex = DimensioningUtils::findVertex3(view, point, corners);
        if (vertex == -1)
            return false;
        setEnd(item, end, DimensionItem::EK_NON_ROUND_HOLE, vertex, edge, &hole,
               corners[static_cast<std::size_t>(vertex)]);
        return true;
    }
    if (hole.getType() != kRoundHole)
        return false;
    // The second centre is requested only for a surface hole (edge -1). For a hole in a board edge
    // it stays unused, and only the first centre is tested.
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    Ogre::Vector3 second = Ogre::Vector3::ZERO;
    DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(&board, edge, hole.mId, centre,
                                                                   edge < 0 ? &second : nullptr);
    // The hole's own radius replaces the pixel tolerance: with a diameter of 8, a point up to 4
    // units from a tested centre hits, at any zoom.
    const float radius = static_cast<RoundHole&>(hole).mDiameter / 2.0f;
    const bool near = point.distance(centre) <= radius || (edge < 0 && point.distance(second) <= radius);
    if (!near)
        return false;
    // A round hole has no corner, hence vertex -1. The first centre is stored even when the point
    // was near the second one.
    setEnd(item, end, DimensionItem::EK_ROUND_HOLE, -1, edge, &hole, centre);
    return true;
}

// Surface holes go before edge holes, and the search stops at the first match rather than the
// nearest. Where holes lie close together, the container order decides.
bool pickAnyHole(OgreView* view, Board& board, const Ogre::Vector3& point, DimensionItem& item, int end)
{
    for (const auto& entry : board.holes())
        if (pickHole(view, board, -1, *entry.second, point, item, end))
            return true;
    const std::vector<Edge>& edges = board.outline().edges;
    for (std::size_t e = 0; e < edges.size(); ++e)
        for (const auto& entry : edges[e].mHoles)
            if (pickHole(view, board, static_cast<int>(e), *entry.second, point, item, end))
                return true;
    return false;
}

bool pickJoinery(OgreView* view, Board& board, const Ogre::Vector3& point, DimensionItem& item, int end)
{
    const std::vector<Edge>& edges = board.outline().edges;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        // Profiles whose points can't be given are skipped before the contour is asked for.
        if (!DimensioningUtils::isSupportedJoineryType(edges[e].mType, edges[e].mJoineryType))
            continue;
        std::vector<Ogre::Vector3> points;
        // The unmirrored points are used, to be compared with a picked point in the object's
        // frame.
        DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(&board, static_cast<int>(e), points, false);
        const int vertex = DimensioningUtils::findVertex3(view, point, points);
        if (vertex != -1) {
            // The vertex counts within this edge's joinery points, not within the board outline;
            // the kind and the edge index tell the two numberings apart.
            setEnd(item, end, DimensionItem::EK_EDGE, vertex, static_cast<int>(e), nullptr,
                   points[static_cast<std::size_t>(vertex)]);
            return true;
        }
    }
    return false;
}

// The first visible edge of a visible non-round hole of the list near the point.
template <typename Holes>
bool pickHoleEdge(OgreView* view, Board& board, int edge, const Holes& holes, const Ogre::Vector3& point,
                  DimensionItem& item)
{
    for (const auto& entry : holes) {
        Hole& hole = *entry.second;
        if (!hole.mValid || hole.getType() != kNonRoundHole)
            continue;
        std::vector<Ogre::Vector3> corners;
        DimensioningUtils::EdgeList edges;
        DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(&board, edge, hole.mId, corners, &edges);
        // Only the nearest edge of each hole is looked at. If that one is seen end-on, the search
        // moves on to the next hole.
        const std::pair<int, int> found = DimensioningUtils::findEdge(view, point, corners, edges);
        if (found.first == -1)
            continue;
        const Ogre::Vector3& a = corners[static_cast<std::size_t>(found.first)];
        const Ogre::Vector3& b = corners[static_cast<std::size_t>(found.second)];
        if (!DimensioningUtils::isVisible(view, a, b))
            continue;
        // Both ends refer to the same hole and edge index and differ only in vertex number and
        // point.
        setEnd(item, 0, DimensionItem::EK_NON_ROUND_HOLE, found.first, edge, &hole, a);
        setEnd(item, 1, DimensionItem::EK_NON_ROUND_HOLE, found.second, edge, &hole, b);
        return true;
    }
    return false;
}

} // namespace

std::vector<DetectedItem> DimensioningUtils::detectObjects(const Ogre::Ray& ray, OgreEngine::ObjectType ownerKind,
                                                           bool pointMode, int maximum)
{
    // The limit applies to each pass separately, so the result can hold up to twice the maximum.
    const PassMasks masks = masksFor(ownerKind);
    std::vector<DetectedItem> result;
    int held = 0;
    for (DetectedItem hit : engineHits(ray, masks.children, pointMode, maximum)) {
        if (held == maximum)
            break;
        // A rejected hit doesn't count towards the limit, so a later one can take its place.
        if (!offeredAsChild(*hit.object, ownerKind))
            continue;
        hit.isOwnerKind = hit.object->getType() == ownerKind;
        result.push_back(hit);
        ++held;
    }
    held = 0;
    for (DetectedItem hit : engineHits(ray, masks.owners, pointMode, maximum)) {
        if (held == maximum)
            break;
        // The second mask contains the owner's kind alone, so no type test is needed.
        hit.isOwnerKind = true;
        result.push_back(hit);
        ++held;
    }
    return result;
}

DetectedItem DimensioningUtils::detectObject(const Ogre::Ray& ray, OgreEngine::ObjectType ownerKind, bool pointMode)
{
    // Up to two hits can come back, one per pass; taking the front one prefers a child over the
    // owner's kind.
    const std::vector<DetectedItem> hits = detectObjects(ray, ownerKind, pointMode, 1);
    return hits.empty() ? DetectedItem() : hits.front();
}

// Callers must go by the return value: length and offset are reset, and the ends may already be
// overwritten, even when nothing suitable is found. pickedCount grows by one for a point and by
// two for an edge, and only on success.
bool DimensioningUtils::detectSubObject(OgreView* view, Object* object, InternalSelectionMode mode, bool isOwnerKind,
                                        DimensionItem& item, unsigned& pickedCount, const Ogre::Vector3& point,
                                        DimensionHoveringData& hover)
{
    Ogre::Vector3 local = toItemFrame(point);
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    // Only the translation is undone. An object of the owner's kind, or anything in the board
    // view, is taken as already standing in the item frame, so position stays zero and adding it
    // back later changes nothing.
    if (!isOwnerKind && view->viewMode() != View::VM_BOARD) {
        position = object->getPosition();
        local -= position;
    }
    item.length = 0.0f;
    item.offsetDistance = 0.0f;
    bool found = false;
    if (mode == ISM_DISTANCE || mode == ISM_HV_DISTANCE) {
        // The count is tested first because it is also the index of the end to write, and an item
        // has just two ends.
        found = pickedCount < 2 && getPoint(view, object, local, item, static_cast<int>(pickedCount));
        if (found) {
            item.points[pickedCount] += position;
            item.ends[pickedCount].object = object;
            ++pickedCount;
            hover.isSegment = false;
            hover.isPoint = true;
        }
    } else {
        // The direction is checked before position is added. That is harmless, as the check uses
        // the difference of the two points, which a common shift leaves unchanged.
        found = getEdge(view, object, local, item) && checkDirection(view, mode, item);
        if (found) {
            for (std::size_t end = 0; end < 2; ++end) {
                item.points[end] += position;
                item.ends[end].object = object;
            }
            pickedCount += 2;
            hover.isSegment = true;
        }
    }
    hover.isValid = found;
    return found;
}

bool DimensioningUtils::getPoint(OgreView* view, Object* object, const Ogre::Vector3& point, DimensionItem& item,
                                 int end)
{
    std::vector<Ogre::Vector3> outline;
    ConvertContourToGlobalCoordinates(object, outline);
    // An outline corner within tolerance wins at once, even if a hole or joinery point lies
    // nearer.
    const int vertex = findVertex3(view, point, outline);
    if (vertex != -1) {
        DimensionItem::End& e = item.ends[static_cast<std::size_t>(end)];
        e.vertexIndex = vertex;
        item.points[static_cast<std::size_t>(end)] = outline[static_cast<std::size_t>(vertex)];
        return true;
    }
    Board* board = asBoard(object);
    return board && (pickAnyHole(view, *board, point, item, end) || pickJoinery(view, *board, point, item, end));
}

bool DimensioningUtils::getEdge(OgreView* view, Object* object, const Ogre::Vector3& point, DimensionItem& item)
{
    std::vector<Ogre::Vector3> outline;
    EdgeList edges;
    ConvertContourToGlobalCoordinates(object, outline, &edges);
    const std::pair<int, int> found = findEdge(view, point, outline, edges);
    if (found.first != -1) {
        const Ogre::Vector3& a = outline[static_cast<std::size_t>(found.first)];
        const Ogre::Vector3& b = outline[static_cast<std::size_t>(found.second)];
        // An outline edge seen end-on isn't accepted, but the search then goes on with the hole
        // edges instead of failing.
        if (isVisible(view, a, b)) {
            item.ends[0].vertexIndex = found.first;
            item.ends[1].vertexIndex = found.second;
            item.points = {a, b};
            return true;
        }
    }
    return getHoleEdge(view, object, point, item);
}

bool DimensioningUtils::getHoleEdge(OgreView* view, Object* object, const Ogre::Vector3& point, DimensionItem& item)
{
    Board* board = asBoard(object);
    if (!board)
        return false;
    // The view decides which holes count: facing the board, only surface holes are searched;
    // otherwise only those in its edges.
    if (searchSurfaceHoles(view, board))
        return pickHoleEdge(view, *board, -1, board->holes(), point, item);
    const std::vector<Edge>& edges = board->outline().edges;
    for (std::size_t e = 0; e < edges.size(); ++e)
        if (pickHoleEdge(view, *board, static_cast<int>(e), edges[e].mHoles, point, item))
            return true;
    return false;
}

bool DimensioningUtils::checkDirection(OgreView* view, InternalSelectionMode mode, const DimensionItem& item)
{
    if (!knownViewType(view->viewType()))
        return false;
    if (mode == ISM_SIZE)
        return true;
    const Ogre::Vector3 d = item.points[1] - item.points[0];
    const std::pair<int, int> axes = screenAxes(view->viewType());
    // In the perspective view the axes are x and z, so an edge from (0, 0, 0) to (500, 0, 0)
    // passes as a horizontal size and fails as a vertical one. A slanted edge can pass both.
    const int component = mode == ISM_HORIZONTAL_SIZE ? axes.first : axes.second;
    return std::fabs(d[static_cast<std::size_t>(component)]) > kLeastExtent;
}

bool DimensioningUtils::isVisible(OgreView* view, const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    const View::ViewType type = view->viewType();
    if (type == View::VT_PERSPECTIVE)
        return true;
    if (!knownViewType(type))
        return false;
    const std::pair<int, int> axes = screenAxes(type);
    const auto differs = [&](int c) {
        return std::fabs(b[static_cast<std::size_t>(c)] - a[static_cast<std::size_t>(c)]) > kSameCoordinate;
    };
    // One differing screen component is enough. An edge running purely along the viewing direction
    // has neither and would shrink to a dot on the screen.
    return differs(axes.first) || differs(axes.second);
}

bool DimensioningUtils::searchSurfaceHoles(OgreView* view, Board* board)
{
    switch (view->viewType()) {
    case View::VT_PERSPECTIVE: return true;
    case View::VT_TOP:
    case View::VT_BOTTOM: return board->getBoardOrientation() == Board::ThicknessAlongZ;
    case View::VT_LEFT:
    case View::VT_RIGHT: return board->getBoardOrientation() == Board::ThicknessAlongX;
    case View::VT_BACK:
    case View::VT_FRONT: return board->getBoardOrientation() == Board::ThicknessAlongY;
    default: return false;
    }
}

int DimensioningUtils::findVertex3(OgreView* view, const Ogre::Vector3& point,
                                   const std::vector<Ogre::Vector3>& vertices)
{
    const float tolerance = getNearPointTolerance(view);
    float best = kNoBest;
    int chosen = -1;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float distance = point.distance(vertices[i]);
        // With a tolerance of 4 and vertices at distances 3, 2 and 2, the third is chosen: the
        // second comparison also accepts an equal distance.
        if (distance <= tolerance && distance <= best) {
            best = distance;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

std::pair<int, int> DimensioningUtils::findEdge(OgreView* view, const Ogre::Vector3& point,
                                                const std::vector<Ogre::Vector3>& vertices, const EdgeList& edges)
{
    const double tolerance = 4.0 * pixelSize(view);
    double best = kNoBest;
    std::pair<int, int> chosen(-1, -1);
    const geometry::Vec3 p = toVec3(point);
    for (const std::pair<int, int>& edge : edges) {
        // The negative test must come first, since a cast to an unsigned size would turn -1 into a
        // huge number. Edges that point outside the vertex list are skipped.
        if (edge.first < 0 || edge.second < 0
            || static_cast<std::size_t>(std::max(edge.first, edge.second)) >= vertices.size())
            continue;
        geometry::Vec3 nearest{};
        // The distance is to the segment, not to its endless line, so a point beyond an end is
        // measured to that end. The root is needed because the tolerance is a plain length.
        const double distance = std::sqrt(
            geometry::squaredDistancePointSegment(p, toVec3(vertices[static_cast<std::size_t>(edge.first)]),
                                                  toVec3(vertices[static_cast<std::size_t>(edge.second)]), nearest));
        if (distance <= tolerance && distance <= best) {
            best = distance;
            chosen = edge;
        }
    }
    return chosen;
}

float DimensioningUtils::getNearPointTolerance(OgreView* view)
{
    const float p = pixelSize(view);
    // One pixel in the perspective view, eight in the others. findEdge doesn't use this and allows
    // four in each view.
    return view->viewType() == View::VT_PERSPECTIVE ? p : 8.0f * p;
}

} // namespace render
