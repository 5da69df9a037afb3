#include "EarClipper.h"

#include "Query2.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

// Polygons above this many points, holes included, use the grid for the ear tests.
constexpr std::size_t kHashThreshold = 80;

int sign(double v) { return (v > 0.0) - (v < 0.0); }

bool onSegment(double px, double py, double qx, double qy, double rx, double ry)
{
    return qx <= std::max(px, rx) && qx >= std::min(px, rx) && qy <= std::max(py, ry) && qy >= std::min(py, ry);
}

// Twice the oriented area; positive when a, b, c turn counter-clockwise.
double cross(const EarNode* a, const EarNode* b, const EarNode* c)
{
    return (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
}

bool equals(const EarNode* a, const EarNode* b) { return a->x == b->x && a->y == b->y; }

// Inclusive test for a counter-clockwise triangle.
bool pointInTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax) >= 0.0
        && (cx - bx) * (py - by) - (cy - by) * (px - bx) >= 0.0
        && (ax - cx) * (py - cy) - (ay - cy) * (px - cx) >= 0.0;
}

// Bounds of a candidate ear, worked out once for all the points tested against it.
struct EarBounds
{
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};

EarBounds boundsOf(const EarNode* a, const EarNode* b, const EarNode* c)
{
    return {std::min({a->x, b->x, c->x}), std::min({a->y, b->y, c->y}), std::max({a->x, b->x, c->x}),
            std::max({a->y, b->y, c->y})};
}

// A reflex or flat vertex on or inside the candidate ear a-b-c forbids clipping it. A vertex
// sitting on a itself (the twin left by a hole bridge) does not.
bool blocksEar(const EarNode* p, const EarNode* a, const EarNode* b, const EarNode* c, const EarBounds& box)
{
    if (p->x < box.minX || p->x > box.maxX || p->y < box.minY || p->y > box.maxY)
        return false;
    if (p->x == a->x && p->y == a->y)
        return false;
    return pointInTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y) && cross(p->prev, p, p->next) <= 0.0;
}

} // namespace

void EarClipper::run(const std::vector<std::vector<Vec2>>& rings, std::vector<std::uint32_t>& triangles)
{
    mTriangles = &triangles;
    if (rings.empty())
        return;
    Node* outer = linkRing(rings[0], 0, true);
    if (!outer || outer->next == outer->prev)
        return;
    if (rings.size() > 1)
        outer = eliminateHoles(rings, outer);
    setupIndex(rings);
    clipEars(outer, 0);
}

EarClipper::Node* EarClipper::linkRing(const std::vector<Vec2>& ring, std::uint32_t first, bool counterClockwise)
{
    const std::uint32_t n = static_cast<std::uint32_t>(ring.size());
    Node* last = nullptr;
    if (counterClockwise == (signedArea(ring) > 0.0)) {
        for (std::uint32_t k = 0; k < n; ++k)
            last = insertNode(first + k, ring[k], last);
    } else {
        for (std::uint32_t k = n; k-- > 0;)
            last = insertNode(first + k, ring[k], last);
    }
    if (last && equals(last, last->next)) {
        removeNode(last);
        last = last->next;
    }
    return last;
}

EarClipper::Node* EarClipper::insertNode(std::uint32_t i, const Vec2& p, Node* last)
{
    Node& node = mNodes.emplace_back();
    node.i = i;
    node.x = p.x;
    node.y = p.y;
    if (!last) {
        node.prev = &node;
        node.next = &node;
    } else {
        node.next = last->next;
        node.prev = last;
        last->next->prev = &node;
        last->next = &node;
    }
    return &node;
}

// Unlinks p from the ring; p keeps its own links, which the callers walk on.
void EarClipper::removeNode(Node* p)
{
    p->removed = true;
    p->next->prev = p->prev;
    p->prev->next = p->next;
}

// Drops repeated and exactly collinear points between start and end; the edges that this
// lengthens are filed again in index.
EarClipper::Node* EarClipper::filterPoints(Node* start, Node* end, HoleBridgeIndex* index)
{
    if (!start)
        return start;
    if (!end)
        end = start;
    Node* p = start;
    bool again = false;
    do {
        again = false;
        if (!p->steiner && (equals(p, p->next) || cross(p->prev, p, p->next) == 0.0)) {
            removeNode(p);
            p = end = p->prev;
            if (index)
                index->addEdge(p);
            if (p == p->next)
                break;
            again = true;
        } else {
            p = p->next;
        }
    } while (again || p != end);
    return end;
}

// Pass 0 clips ears; pass 1 first drops degenerate points; pass 2 cures local
// self-intersections; the last resort splits the polygon along a valid diagonal.
void EarClipper::clipEars(Node* ear, int pass)
{
    if (!ear)
        return;
    if (pass == 0 && mHashed)
        indexCurve(ear);

    Node* stop = ear;
    while (ear->prev != ear->next) {
        Node* prev = ear->prev;
        Node* next = ear->next;
        if (mHashed ? isEarHashed(ear) : isEar(ear)) {
            emit(prev, ear, next);
            removeNode(ear);
            // Skipping the next vertex gives fewer slivers.
            ear = next->next;
            stop = next->next;
            continue;
        }
        ear = next;
        if (ear == stop) {
            if (pass == 0)
                clipEars(filterPoints(ear), 1);
            else if (pass == 1)
                clipEars(cureLocalIntersections(filterPoints(ear)), 2);
            else
                splitAndClip(ear);
            break;
        }
    }
}

bool EarClipper::isEar(const Node* ear) const
{
    const Node* a = ear->prev;
    const Node* c = ear->next;
    if (cross(a, ear, c) <= 0.0)
        return false;
    const EarBounds box = boundsOf(a, ear, c);
    for (const Node* p = c->next; p != a; p = p->next) {
        if (blocksEar(p, a, ear, c, box))
            return false;
    }
    return true;
}

bool EarClipper::isEarHashed(Node* ear) const
{
    const Node* a = ear->prev;
    const Node* c = ear->next;
    if (cross(a, ear, c) <= 0.0)
        return false;
    const EarBounds box = boundsOf(a, ear, c);
    auto blocks = [&](const Node* p) {
        return !p->removed && p != a && p != c && p != ear && blocksEar(p, a, ear, c, box);
    };
    // The search below would meet the last blocker too, were it still one: the answer is the
    // same, found without the search.
    if (ear->blocker && blocks(ear->blocker))
        return false;
    return !mGrid.anyIn(box.minX, box.minY, box.maxX, box.maxY, [&](const Node* p) {
        if (!blocks(p))
            return false;
        ear->blocker = p;
        return true;
    });
}

// Clips the triangle over a local bow-tie, only when it keeps counter-clockwise winding.
EarClipper::Node* EarClipper::cureLocalIntersections(Node* start)
{
    if (!start)
        return start;
    Node* p = start;
    do {
        Node* a = p->prev;
        Node* b = p->next->next;
        if (!equals(a, b) && intersects(a, p, p->next, b) && locallyInside(a, b) && locallyInside(b, a)
            && cross(a, p, b) > 0.0) {
            emit(a, p, b);
            removeNode(p);
            removeNode(p->next);
            p = start = b;
        }
        p = p->next;
    } while (p != start);
    return filterPoints(p);
}

void EarClipper::splitAndClip(Node* start)
{
    Node* a = start;
    do {
        for (Node* b = a->next->next; b != a->prev; b = b->next) {
            if (a->i != b->i && isValidDiagonal(a, b)) {
                Node* c = splitPolygon(a, b);
                a = filterPoints(a, a->next);
                c = filterPoints(c, c->next);
                clipEars(a, 0);
                clipEars(c, 0);
                return;
            }
        }
        a = a->next;
    } while (a != start);
}

void EarClipper::emit(const Node* a, const Node* b, const Node* c)
{
    mTriangles->push_back(a->i);
    mTriangles->push_back(b->i);
    mTriangles->push_back(c->i);
}

EarClipper::Node* EarClipper::eliminateHoles(const std::vector<std::vector<Vec2>>& rings, Node* outer)
{
    std::vector<Node*> queue;
    queue.reserve(rings.size() - 1);
    std::uint32_t first = static_cast<std::uint32_t>(rings[0].size());
    double minY = std::numeric_limits<double>::infinity();
    double maxY = -minY;
    // Each bridge adds two copies of existing points.
    std::size_t total = 2 * rings.size();
    for (const std::vector<Vec2>& ring : rings) {
        total += ring.size();
        for (const Vec2& p : ring) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    mBridges.reset(minY, maxY, total);
    mBridges.addNodes(outer, outer->prev);
    for (std::size_t r = 1; r < rings.size(); ++r) {
        Node* list = linkRing(rings[r], first, false);
        first += static_cast<std::uint32_t>(rings[r].size());
        if (!list)
            continue;
        if (list == list->next)
            list->steiner = true;
        Node* leftmost = list;
        for (Node* p = list->next; p != list; p = p->next) {
            if (p->x < leftmost->x || (p->x == leftmost->x && p->y < leftmost->y))
                leftmost = p;
        }
        queue.push_back(leftmost);
    }
    std::sort(queue.begin(), queue.end(), [](const Node* a, const Node* b) {
        return a->x != b->x ? a->x < b->x : a->y < b->y;
    });
    for (Node* hole : queue)
        outer = eliminateHole(hole, outer);
    return outer;
}

EarClipper::Node* EarClipper::eliminateHole(Node* hole, Node* outer)
{
    Node* bridge = findHoleBridge(hole);
    if (!bridge)
        return outer;
    Node* bridgeReverse = splitPolygon(bridge, hole);
    // The hole and the two copies join the ring; the bridge's own edge now leads to the hole.
    mBridges.addEdge(bridge);
    mBridges.addNodes(hole, bridgeReverse->next);
    filterPoints(bridgeReverse, bridgeReverse->next, &mBridges);
    return filterPoints(bridge, bridge->next, &mBridges);
}

// The outer vertex that the hole's leftmost point can see along a ray to the left, or the
// reflex vertex inside that sight triangle with the smallest angle to the ray.
EarClipper::Node* EarClipper::findHoleBridge(const Node* hole) const
{
    const double hx = hole->x;
    const double hy = hole->y;
    double qx = -std::numeric_limits<double>::infinity();
    Node* m = nullptr;
    bool touches = false;
    mBridges.forEachEdgeAt(hy, [&](Node* p) {
        if (touches || !(hy <= p->y && hy >= p->next->y && p->next->y != p->y))
            return;
        const double x = p->x + (hy - p->y) * (p->next->x - p->x) / (p->next->y - p->y);
        if (x <= hx && x > qx) {
            qx = x;
            m = p->x < p->next->x ? p : p->next;
            touches = x == hx;
        }
    });
    if (!m || touches)
        return m;
    return findVisibleBridge(hole, m, qx);
}

// Every point of the sight triangle lies between the ray's height and m's; one band more on
// either side keeps points that the inclusive triangle test takes in by rounding.
EarClipper::Node* EarClipper::findVisibleBridge(const Node* hole, Node* m, double qx) const
{
    const double hx = hole->x;
    const double hy = hole->y;
    const double mx = m->x;
    const double my = m->y;
    const std::size_t low = mBridges.bandOf(std::min(hy, my));
    const std::size_t high = std::min(mBridges.bandOf(std::max(hy, my)) + 1, mBridges.bandCount() - 1);
    double tanMin = std::numeric_limits<double>::infinity();
    for (std::size_t band = low > 0 ? low - 1 : 0; band <= high; ++band) {
        mBridges.forEachPoint(band, [&](Node* p) {
            if (hx >= p->x && p->x >= mx && hx != p->x
                && pointInTriangle(hy < my ? hx : qx, hy, mx, my, hy < my ? qx : hx, hy, p->x, p->y)) {
                const double tan = std::fabs(hy - p->y) / (hx - p->x);
                if (locallyInside(p, hole)
                    && (tan < tanMin
                        || (tan == tanMin && (p->x > m->x || (p->x == m->x && sectorContainsSector(m, p)))))) {
                    m = p;
                    tanMin = tan;
                }
            }
        });
    }
    return m;
}

// Links a to b with a doubled edge; returns the copy of b that starts the second loop.
EarClipper::Node* EarClipper::splitPolygon(Node* a, Node* b)
{
    Node& a2 = mNodes.emplace_back();
    a2.i = a->i;
    a2.x = a->x;
    a2.y = a->y;
    Node& b2 = mNodes.emplace_back();
    b2.i = b->i;
    b2.x = b->x;
    b2.y = b->y;
    Node* an = a->next;
    Node* bp = b->prev;

    a->next = b;
    b->prev = a;
    a2.next = an;
    an->prev = &a2;
    b2.next = &a2;
    a2.prev = &b2;
    bp->next = &b2;
    b2.prev = bp;
    return &b2;
}

void EarClipper::setupIndex(const std::vector<std::vector<Vec2>>& rings)
{
    // Count every ring: once bridged, the holes' points are part of the one ring that is clipped.
    std::size_t total = 0;
    for (const std::vector<Vec2>& ring : rings)
        total += ring.size();
    if (total <= kHashThreshold)
        return;
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const std::vector<Vec2>& ring : rings) {
        for (const Vec2& p : ring) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    const double size = std::max(maxX - minX, maxY - minY);
    if (!(size > 0.0))
        return;
    mGrid.setBounds(minX, minY, size, total);
    mHashed = true;
}

void EarClipper::indexCurve(Node* start)
{
    mGrid.fill(start);
    // A blocker found before may belong to another ring now, which the grid leaves out.
    Node* p = start;
    do {
        p->blocker = nullptr;
        p = p->next;
    } while (p != start);
}

bool EarClipper::intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2)
{
    const int o1 = sign(cross(p1, q1, p2));
    const int o2 = sign(cross(p1, q1, q2));
    const int o3 = sign(cross(p2, q2, p1));
    const int o4 = sign(cross(p2, q2, q1));
    if (o1 != o2 && o3 != o4)
        return true;
    if (o1 == 0 && onSegment(p1->x, p1->y, p2->x, p2->y, q1->x, q1->y))
        return true;
    if (o2 == 0 && onSegment(p1->x, p1->y, q2->x, q2->y, q1->x, q1->y))
        return true;
    if (o3 == 0 && onSegment(p2->x, p2->y, p1->x, p1->y, q2->x, q2->y))
        return true;
    if (o4 == 0 && onSegment(p2->x, p2->y, q1->x, q1->y, q2->x, q2->y))
        return true;
    return false;
}

bool EarClipper::intersectsPolygon(const Node* a, const Node* b)
{
    const Node* p = a;
    do {
        if (p->i != a->i && p->next->i != a->i && p->i != b->i && p->next->i != b->i
            && intersects(p, p->next, a, b))
            return true;
        p = p->next;
    } while (p != a);
    return false;
}

// Whether the diagonal from a towards b starts inside the polygon at a.
bool EarClipper::locallyInside(const Node* a, const Node* b)
{
    if (cross(a->prev, a, a->next) > 0.0)
        return cross(a, b, a->next) <= 0.0 && cross(a, a->prev, b) <= 0.0;
    return cross(a, b, a->prev) > 0.0 || cross(a, a->next, b) > 0.0;
}

bool EarClipper::middleInside(const Node* a, const Node* b)
{
    const double px = (a->x + b->x) / 2.0;
    const double py = (a->y + b->y) / 2.0;
    bool inside = false;
    const Node* p = a;
    do {
        if ((p->y > py) != (p->next->y > py) && p->next->y != p->y
            && px < (p->next->x - p->x) * (py - p->y) / (p->next->y - p->y) + p->x)
            inside = !inside;
        p = p->next;
    } while (p != a);
    return inside;
}

bool EarClipper::sectorContainsSector(const Node* m, const Node* p)
{
    return cross(m->prev, m, p->prev) > 0.0 && cross(p->next, m, m->next) > 0.0;
}

bool EarClipper::isValidDiagonal(const Node* a, const Node* b)
{
    if (a->next->i == b->i || a->prev->i == b->i || intersectsPolygon(a, b))
        return false;
    const bool visible = locallyInside(a, b) && locallyInside(b, a) && middleInside(a, b)
        && (cross(a->prev, a, b->prev) != 0.0 || cross(a, b->prev, b) != 0.0);
    const bool zeroLength = equals(a, b) && cross(a->prev, a, a->next) < 0.0 && cross(b->prev, b, b->next) < 0.0;
    return visible || zeroLength;
}

} // namespace geometry
