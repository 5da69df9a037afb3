/*
 * Handles closed outlines: their normals, texture coordinates, containment tests, cached
 * triangulation with holes, and the cutting of one outline by another. A cut marks the points of
 * both outlines as inside, outside or on the other, inserts the crossings, links coinciding points
 * and then walks from one outline to the other to collect the remaining loops. The marks and links
 * are index lists parallel to the points, so an insertion must touch both together. Triangles and
 * wireframe are rebuilt only when indicesDirty is set.
 */
#include "Contour.h"

#include "CachedContour.h"
#include "GeometryBridge.h"
#include "Hole.h"
#include "MaterialEx.h"
#include "MergedHole.h"
#include "Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace render {

namespace {

constexpr float kCoincide = 0.001f;

// Compares the axes separately, so the tolerance is a square around the point rather than a
// circle.
bool coincide(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return std::fabs(a.x - b.x) <= kCoincide && std::fabs(a.y - b.y) <= kCoincide;
}

// A quarter turn that takes (1, 0) to (0, 1). The normal methods pass edges reversed, so for an
// outline with positive area the normals point outwards.
Ogre::Vector2 perpendicular(const Ogre::Vector2& d)
{
    return Ogre::Vector2(-d.y, d.x);
}

Ogre::Vector2 normalised(Ogre::Vector2 v)
{
    v.normalise();
    return v;
}

bool isZero(const Ogre::Vector2& v)
{
    return v.x == 0.0f && v.y == 0.0f;
}

// Translates a containment result, positive inside, 0 on the outline and negative outside, into
// the marks that process() walks on.
int markOf(int containment)
{
    if (containment > 0)
        return Contour::kInside;
    return containment < 0 ? Contour::kOutside : Contour::kOnOutline;
}

// Writes the ring as line segments and closes it: 4, 5, 6 becomes 4 5, 5 6, 6 4.
void appendClosingPairs(std::vector<int>& out, const std::vector<int>& ring)
{
    for (std::size_t k = 0; k < ring.size(); ++k) {
        out.push_back(ring[k]);
        out.push_back(ring[(k + 1) % ring.size()]);
    }
}

} // namespace

bool boundsApart(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
{
    // An empty box is apart from everything, and this test comes first, so it also wins against an
    // infinite box.
    if (a.isNull() || b.isNull())
        return true;
    if (a.isInfinite() || b.isInfinite())
        return false;
    const Ogre::Vector3& aMin = a.getMinimum();
    const Ogre::Vector3& aMax = a.getMaximum();
    const Ogre::Vector3& bMin = b.getMinimum();
    const Ogre::Vector3& bMax = b.getMaximum();
    for (int axis = 0; axis < 3; ++axis) {
        // The comparison is strict: boxes that just touch are not apart, so contours sharing an
        // edge still reach the exact tests.
        if (aMin[axis] > bMax[axis] || bMin[axis] > aMax[axis])
            return true;
    }
    return false;
}

Contour::~Contour() = default;

void Contour::clean() {}

bool Contour::valid() const
{
    // Tessellation only refreshes the cached outline of the kind.
    const_cast<Contour*>(this)->tesselate();
    return points.size() >= 3;
}

void Contour::forceIndicesUpdate()
{
    indicesDirty = 1;
}

void Contour::keepIndicesIfUnchanged(const Points& before)
{
    // Compares coordinates exactly and only ever raises the flag; a pending rebuild is not
    // cancelled.
    if (points != before)
        indicesDirty = 1;
}

void Contour::insert(unsigned long i, const Ogre::Vector2& p)
{
    if (!normals.empty() && !points.empty()) {
        const std::size_t count = points.size();
        // The new point splits the edge from point k - 1 to point i, and its normal is the mean of
        // that edge's two end normals. For i = 0 the edge starts at the last point. This is done
        // before the points grow, because count must be the old size.
        const std::size_t k = i > 0 ? i : count;
        const Ogre::Vector2 n =
            normalised(normals[i % count].incoming + normals[(k - 1) % count].outgoing);
        ContourNormal split;
        split.outgoing = n;
        split.incoming = n;
        normals.insert(normals.begin() + std::min<std::size_t>(i, normals.size()), split);
    }
    points.insert(points.begin() + std::min<std::size_t>(i, points.size()), p);
}

Contour::Points& Contour::getUV()
{
    return uv;
}

Contour::Points& Contour::getPoints()
{
    return points;
}

Contour::Normals& Contour::getNormals()
{
    return normals;
}

const Contour::Points& Contour::getPoints() const
{
    return points;
}

const Contour::Normals& Contour::getNormals() const
{
    return normals;
}

int Contour::getIndex(const Ogre::Vector2& p)
{
    // Refreshes the outline first, then looks for an exact match without tolerance; the first one
    // wins.
    tesselate();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].x == p.x && points[i].y == p.y)
            return static_cast<int>(i);
    }
    return -1;
}

int Contour::contains(const Ogre::Vector2& p) const
{
    return geometry::containsPointRegion(toVec2(p), toVec2List(points));
}

// Returns -1 if a point of the other contour lies outside, 0 if they are all within and at least
// one is on the outline, and 1 if all are strictly inside. With strict, a point on the outline
// already counts as outside. The other contour's vertices are tested, not its edges.
int Contour::contains(const Contour* other, bool strict) const
{
    if (boundsApart(getBound(), other->getBound()))
        return -1;
    const std::vector<geometry::Vec2> outline = toVec2List(points);
    bool onOutline = false;
    for (const Ogre::Vector2& p : other->getPoints()) {
        const int c = geometry::containsPointRegion(toVec2(p), outline);
        if (c < 0 || (strict && c == 0))
            return -1;
        onOutline = onOutline || c == 0;
    }
    return onOutline ? 0 : 1;
}

bool Contour::intersects(const Contour* other) const
{
    // valid() also refreshes both outlines, so it has to run before their bounds and points are
    // read.
    if (!valid() || !other->valid())
        return false;
    if (boundsApart(getBound(), other->getBound()))
        return false;
    return geometry::edgesIntersect(toVec2List(points), toVec2List(other->getPoints()));
}

// Makes the signed area non-negative and returns true if the outline had to be reversed. With
// keepNormals the normals keep their old order and no longer match the points, which suits callers
// that have none or rebuild them.
bool Contour::updateOrdering(bool keepNormals)
{
    if (geometry::signedArea(toVec2List(points)) >= 0.0)
        return false;
    // The first point stays in place: 0 1 2 3 becomes 0 3 2 1.
    if (!points.empty())
        std::reverse(points.begin() + 1, points.end());
    if (!keepNormals && !normals.empty()) {
        std::reverse(normals.begin() + 1, normals.end());
        // Walking the other way makes the edge that arrived at a point the one that leaves it.
        for (ContourNormal& n : normals)
            std::swap(n.outgoing, n.incoming);
    }
    return true;
}

void Contour::removeDublicates()
{
    const std::size_t n = points.size();
    if (normals.size() < n)
        normals.resize(n);
    std::vector<std::size_t> removed;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        // The earlier point of a pair goes, and its successor takes over the incoming normal, so
        // the edge before the pair keeps its shading. The last point is compared with the first; a
        // lone point is not compared with itself.
        if (next != i && coincide(points[i], points[next])) {
            removed.push_back(i);
            normals[next].incoming = normals[i].incoming;
        }
    }
    // Erasing from the back keeps the remaining recorded indices valid.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(*it));
        normals.erase(normals.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void Contour::computeFlatNormals()
{
    const std::size_t n = points.size();
    if (normals.size() < n)
        normals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Ogre::Vector2& p = points[i];
        const Ogre::Vector2& prev = points[(i + n - 1) % n];
        const Ogre::Vector2& next = points[(i + 1) % n];
        // Fills in missing normals only, so those set beforehand survive. The two sides of a
        // corner get the normals of their own edges, which keeps the corner sharp.
        if (isZero(normals[i].incoming))
            normals[i].incoming = normalised(perpendicular(prev - p));
        if (isZero(normals[i].outgoing))
            normals[i].outgoing = normalised(perpendicular(p - next));
    }
}

void Contour::computeSmoothNormals()
{
    const std::size_t n = points.size();
    if (normals.size() < n)
        normals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Ogre::Vector2& p = points[i];
        const Ogre::Vector2 nIn = normalised(perpendicular(points[(i + n - 1) % n] - p));
        const Ogre::Vector2 nOut = normalised(perpendicular(p - points[(i + 1) % n]));
        // Both sides of the point share the mean of the two edge normals: (0, -1) and (1, 0) give
        // about (0.71, -0.71). As in the flat variant, normals already set are kept.
        const Ogre::Vector2 s = normalised(nIn + nOut);
        if (isZero(normals[i].incoming))
            normals[i].incoming = s;
        if (isZero(normals[i].outgoing))
            normals[i].outgoing = s;
    }
}

void Contour::updateUV(const MaterialEx* placement)
{
    // Without a placement, a default-constructed material supplies the mapping.
    const MaterialEx plain;
    const MaterialEx& m = placement ? *placement : plain;
    uv.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        uv[i] = m.textureCoordinate(points[i]);
}

const std::vector<int>& Contour::getIndices(const ContourList& holes)
{
    // The cache does not remember its holes: as long as the flag is down, a different list still
    // returns the old triangles. Callers that change the holes must call forceIndicesUpdate().
    if (!indicesDirty)
        return indices;
    indicesDirty = 0;
    indices.clear();
    wireframeIndices.clear();
    if (holes.empty())
        buildIndicesWithoutHoles();
    else
        buildIndicesWithHoles(holes);
    return indices;
}

const std::vector<int>& Contour::getIndicesWireframe(const ContourList& holes)
{
    // Both lists are built together, so this call brings the wireframe up to date for the same
    // holes.
    getIndices(holes);
    return wireframeIndices;
}

void Contour::buildIndicesWithoutHoles()
{
    // Replaces NaN coordinates in the outline itself, not in a copy, so points and indices keep
    // describing the same shape.
    for (Ogre::Vector2& p : points) {
        if (std::isnan(p.x))
            p.x = 0.0f;
        if (std::isnan(p.y))
            p.y = 0.0f;
    }
    if (points.empty())
        return;
    const std::vector<geometry::Vec2> copy = toVec2List(points);
    double minX = copy[0].x, maxX = copy[0].x, minY = copy[0].y, maxY = copy[0].y;
    for (const geometry::Vec2& p : copy) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A degenerate outline has no triangles.
    if (std::fabs(maxX - minX) < 0.00001 || std::fabs(maxY - minY) < 0.00001)
        return;
    try {
        indices = geometry::triangulate(copy);
    } catch (...) {
        indices.clear();
        return;
    }
    // Reached only after a successful triangulation, so an outline without triangles has no
    // wireframe either.
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        wireframeIndices.push_back(i);
        wireframeIndices.push_back((i + 1) % n);
    }
}

void Contour::buildIndicesWithHoles(const ContourList& holes)
{
    // The indices refer to one flat list, the outer points followed by the hole rings in the order
    // of holeRings(). Whoever supplies the matching points has to join them in that order.
    std::vector<geometry::Vec2> flat = toVec2List(points);
    std::vector<int> outer(points.size());
    for (std::size_t i = 0; i < outer.size(); ++i)
        outer[i] = static_cast<int>(i);
    std::vector<std::vector<int>> rings;
    for (Contour* hole : holeRings(holes)) {
        const Points& hp = hole->getPoints();
        const int start = static_cast<int>(flat.size());
        std::vector<int> ring;
        ring.reserve(hp.size());
        // The ring is listed backwards while its points are appended forwards, which turns a hole
        // wound like the outline the opposite way. Example: a hole of 3 points after 4 outer ones
        // gives 6, 5, 4.
        for (std::size_t k = hp.size(); k-- > 0;)
            ring.push_back(start + static_cast<int>(k));
        for (const Ogre::Vector2& p : hp)
            flat.push_back(toVec2(p));
        rings.push_back(std::move(ring));
    }
    indices = geometry::triangulate(flat, outer, rings);
    appendClosingPairs(wireframeIndices, outer);
    for (const std::vector<int>& ring : rings)
        appendClosingPairs(wireframeIndices, ring);
}

// Replaces holes that belong to an included merged hole by that merged hole, once for the whole
// group. Merged rings come after the single ones, so the order can differ from that of the input.
Contour::ContourList Contour::holeRings(const ContourList& holes)
{
    ContourList rings;
    ContourList merged;
    for (Contour* contour : holes) {
        const Hole* hole = dynamic_cast<const Hole*>(contour);
        MergedHole* group = hole ? hole->mMergedHole : nullptr;
        if (group && group->isMergedHoleIncluded(holes)) {
            if (std::find(merged.begin(), merged.end(), group) == merged.end())
                merged.push_back(group);
            continue;
        }
        rings.push_back(contour);
    }
    rings.insert(rings.end(), merged.begin(), merged.end());
    return rings;
}

// Cuts b out of this contour and stores the remaining pieces in result. Returns false when there
// is nothing to cut or the cut is refused, and result is then left untouched. With clipOther, b is
// reduced to the part overlapping this contour and its open edges are marked.
bool Contour::subtract(Contour* b, std::vector<CachedContour>& result, bool clipOther)
{
    if (!valid() || !b->valid())
        return false;
    if (boundsApart(getBound(), b->getBound()))
        return false;
    if (points == b->points) {
        // Identical contours: this one goes completely and the other has no walls left.
        if (clipOther)
            b->edgeStates.assign(b->points.size(), 1);
        return true;
    }
    std::vector<int> markA(points.size());
    // Taken before the crossings are inserted; splitAtCrossings adds the marks for the new points
    // itself.
    for (std::size_t i = 0; i < points.size(); ++i)
        markA[i] = markOf(b->contains(points[i]));
    std::vector<int> markB(b->points.size());
    for (std::size_t j = 0; j < b->points.size(); ++j)
        markB[j] = markOf(contains(b->points[j]));
    splitAtCrossings(b, markA, markB);

    // The links overwrite marks in copies, because linkCoincidentPoints still needs the original
    // marks of b.
    std::vector<int> linkA = markA;
    std::vector<int> linkB = markB;
    // A closed outline that enters this one must also leave it, so fewer than two crossings mean
    // that b merely touches it.
    if (linkCoincidentPoints(b, linkA, linkB, markB) < 2)
        return false;

    std::vector<CachedContour> pieces;
    // The walks use up their lists, so they get copies and clipToOverlap starts from fresh links.
    std::vector<int> walkA = linkA;
    std::vector<int> walkB = linkB;
    for (;;) {
        Points loop;
        // Collects this contour's points outside b and b's points inside this contour, one loop
        // per call. An empty loop means that no wanted points are left.
        process(this, walkA, b, walkB, kOutside, kInside, loop, 0, true, -1);
        if (loop.empty())
            break;
        pieces.emplace_back();
        pieces.back().points = std::move(loop);
        pieces.back().updateOrdering(true);
    }
    if (!removesAtMost(pieces, b))
        return false;
    result = std::move(pieces);
    // The other contour's points on this outline count as inside it.
    std::replace(linkB.begin(), linkB.end(), kOnOutline, kInside);
    if (clipOther)
        clipToOverlap(b, linkA, linkB);
    // The insertion of crossings can change b even without clipping, so its cached triangles are
    // dropped in both cases.
    b->forceIndicesUpdate();
    return true;
}

bool Contour::removesAtMost(const std::vector<CachedContour>& pieces, const Contour* b) const
{
    // Near-tangent crossings within the tolerance can send the walk across the face; such a
    // cut would lose far more than the hole covers and is refused.
    const double whole = std::fabs(geometry::signedArea(toVec2List(points)));
    const double hole = std::fabs(geometry::signedArea(toVec2List(b->points)));
    double left = 0.0;
    for (const CachedContour& piece : pieces)
        left += std::fabs(geometry::signedArea(toVec2List(piece.points)));
    const double slack = 1e-4 * whole + 1e-6;
    // For a face of area 100 and a hole of 30, between 70 and 100 must remain, give or take the
    // slack. More than 70 is normal when the hole sticks out of the face.
    return left <= whole + slack && left >= whole - hole - slack;
}

// Gives both outlines a vertex wherever their edges cross. Crossings at an existing end point
// within the tolerance add none there, so no near-duplicates arise.
void Contour::splitAtCrossings(Contour* b, std::vector<int>& markA, std::vector<int>& markB)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = 0; j < b->points.size(); ++j) {
            // The end points are read afresh in each pass, since both outlines can grow inside the
            // loop. After an insertion the current edge is shorter, and its other half is visited
            // as the next index.
            const Ogre::Vector2 a1 = points[i];
            const Ogre::Vector2 a2 = points[(i + 1) % points.size()];
            const Ogre::Vector2 b1 = b->points[j];
            const Ogre::Vector2 b2 = b->points[(j + 1) % b->points.size()];
            Ogre::Vector2 x;
            if (!Math::intersectsSegmentSegment(a1, a2, b1, b2, x))
                continue;
            if (!coincide(x, a1) && !coincide(x, a2)) {
                insert(static_cast<unsigned long>(i + 1), x);
                // Inserted at the same position as the point, which keeps the marks parallel to
                // the outline.
                markA.insert(markA.begin() + static_cast<std::ptrdiff_t>(i + 1), kOnOutline);
            }
            if (!coincide(x, b1) && !coincide(x, b2)) {
                b->insert(static_cast<unsigned long>(j + 1), x);
                markB.insert(markB.begin() + static_cast<std::ptrdiff_t>(j + 1), kOnOutline);
            }
        }
    }
}

// Links the points of the two outlines that coincide and returns how many are true crossings. A
// link is the index of the partner point; kTouchBit is added where b only touches this outline.
int Contour::linkCoincidentPoints(const Contour* b, std::vector<int>& linkA,
                                  std::vector<int>& linkB, const std::vector<int>& markB) const
{
    int crossings = 0;
    const std::size_t nB = b->points.size();
    for (std::size_t j = 0; j < nB; ++j) {
        const Ogre::Vector2& pj = b->points[j];
        const Ogre::Vector2 midNext = (pj + b->points[(j + 1) % nB]) * 0.5f;
        const Ogre::Vector2 midPrev = (b->points[(j + nB - 1) % nB] + pj) * 0.5f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!coincide(points[i], pj))
                continue;
            // A crossing needs an edge of b next to the point whose middle lies strictly inside
            // this contour. A corner of b that meets the outline from outside has none and becomes
            // a touch.
            const bool entersInterior = contains(midNext) == 1 || contains(midPrev) == 1;
            if (!entersInterior || markB[j] == kOutside) {
                linkA[i] = static_cast<int>(j) | kTouchBit;
                linkB[j] = static_cast<int>(i) | kTouchBit;
            } else {
                linkA[i] = static_cast<int>(j);
                linkB[j] = static_cast<int>(i);
                ++crossings;
            }
        }
    }
    return crossings;
}

void Contour::clipToOverlap(Contour* b, std::vector<int>& linkA, std::vector<int>& linkB)
{
    Points loop;
    // Wanting inside points on both contours makes the walk trace the overlap.
    process(this, linkA, b, linkB, kInside, kInside, loop, 0, true, -1);
    b->edgeStates.clear();
    if (loop.empty())
        return;
    // Counted before the points are replaced: equal incoming and outgoing normals show a rounded
    // outline, whose shading is then carried over to the clipped one.
    std::size_t smooth = 0;
    for (const ContourNormal& n : b->normals) {
        if (coincide(n.outgoing, n.incoming))
            ++smooth;
    }
    b->points = std::move(loop);
    b->updateOrdering(true);
    const std::size_t n = b->points.size();
    // All normals are reset, because the compute methods fill in only those that are zero.
    b->normals.assign(n, ContourNormal{});
    if (static_cast<double>(smooth) > static_cast<double>(n) / 2.0)
        b->computeSmoothNormals();
    else
        b->computeFlatNormals();
    for (std::size_t k = 0; k < n; ++k) {
        const Ogre::Vector2 mid = (b->points[k] + b->points[(k + 1) % n]) * 0.5f;
        // An edge on this outline is open: the hole has no wall there.
        b->edgeStates.push_back(contains(mid) == 0 ? 1 : 0);
    }
}

namespace {

// Chooses whether to walk forwards (1) or backwards (-1) from start, so that the walk meets wanted
// points. The marks of the two neighbours decide first; the middles of the adjacent edges are
// tested only when the marks say nothing.
int walkDirection(const Contour* cur, const std::vector<int>& links, const Contour* other,
                  int want, int start)
{
    const int n = static_cast<int>(cur->getPoints().size());
    const int prev = (start <= 0 ? n : start) - 1;
    const int next = start + 1 == n ? 0 : start + 1;
    const int opposite = want == Contour::kInside ? Contour::kOutside : Contour::kInside;
    // Either an unwanted point lies behind or a wanted one lies ahead, so forwards is right. The
    // next test is the same with the directions exchanged.
    if (links[prev] == opposite || links[next] == want)
        return 1;
    if (links[next] == opposite || links[prev] == want)
        return -1;
    // Head along the side that lies where the wanted points lie: inside the other contour
    // when collecting inside points, outside it otherwise. Heading inside in both cases made
    // a hole across the whole face join the two pieces it leaves into one.
    const int wantedSide = want == Contour::kInside ? 1 : -1;
    const Contour::Points& p = cur->getPoints();
    if (other->contains((p[prev] + p[start]) * 0.5f) == wantedSide)
        return -1;
    if (other->contains((p[start] + p[next]) * 0.5f) == wantedSide)
        return 1;
    return links[prev] == Contour::kUsed ? -1 : 1;
}

} // namespace

// Appends one closed loop to out, changing between the contours at each crossing. Points passed
// become kUsed, so repeated calls with the same lists yield the next loop and finally an empty
// one. active is true while the walk is on the contour it began with, and stop is an index into
// that contour.
void Contour::process(Contour* cur, std::vector<int>& curLinks, Contour* other,
                      std::vector<int>& otherLinks, int want, int give, Points& out, int start,
                      bool active, int stop)
{
    std::vector<int>* links = &curLinks;
    std::vector<int>* otherL = &otherLinks;
    for (;;) {
        const int n = static_cast<int>(cur->points.size());
        if (n == 0 || start < 0 || start >= n)
            return;
        const int direction = walkDirection(cur, *links, other, want, start);
        // Back on the first contour at the point where the loop began, so it is closed.
        if (active && stop == start)
            return;
        int i = start;
        bool collected = false;
        bool switched = false;
        while (!switched) {
            const int link = (*links)[i];
            if (link == want) {
                if (stop == -1 && !collected)
                    stop = i;
                (*links)[i] = kUsed;
                // Remembering the first collected index in stop lets the walk recognise a complete
                // round, even after several changes of contour.
                out.push_back(cur->points[i]);
                collected = true;
            } else if (link >= 0 && (link & kTouchBit)) {
                (*otherL)[link & ~kTouchBit] = kUsed;
                (*links)[i] = kInside;
                if (active && stop == i)
                    return;
                // Reads the same index again, now marked kInside: it is collected if inside points
                // are wanted here and passed over otherwise.
                continue;
            } else if (link >= 0) {
                if (!collected && stop == -1)
                    stop = i;
                (*otherL)[link] = give;
                (*links)[i] = kUsed;
                // The partner point was just marked as wanted on the other contour, so the
                // crossing is collected there, after the exchange, and appears once in the loop.
                active = !active;
                std::swap(cur, other);
                std::swap(links, otherL);
                std::swap(want, give);
                // The walk goes on from the partner point, and the outer loop picks a new
                // direction for that contour.
                start = link;
                switched = true;
                continue;
            }
            // Steps along the closed outline, wrapping at both ends. A full round back to start
            // ends the walk, which leaves out empty if nothing was wanted.
            i += direction;
            if (i < 0)
                i = n - 1;
            else if (i >= n)
                i = 0;
            if (i == start || (active && stop == i))
                return;
        }
    }
}

} // namespace render
