/*
 * Keeps a closed outline as control points with optional curve handles and samples it into a
 * polygon with normals. Edge i runs from control point i to the next one, wrapping at the end, so
 * edits that add or remove a point change both lists together. Edits to the shape mark the contour
 * dirty, and tesselate later rebuilds the polygon from scratch, runs the edge profiles over it and
 * drops duplicates. A control point's first and end give the half-open range of polygon points on
 * its edge; insert and removePolygonPoint shift these ranges as the polygon changes. simplifyCurve
 * and removeIntersectionsInsideCurve work on the polygon as it stands, so tesselate has to run
 * before them.
 */
#include "OuterContour.h"

#include "CurveWrapper.h"
#include "GeometryBridge.h"
#include "Math.h"
#include "MergedHole.h"
#include "OutlineProfiler.h"
#include "SettingsManager.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace render {

namespace {

// Multiplied by a half axis, gives the distance from a point of the oval to each of its handles.
// With a radius of 50 the handles sit 27.5892 away.
constexpr double kCircleConstant = 0.551784;

// Writes the reports of one edit into the caller's slots, in order.
class Reporter
{
public:
    // Either array may be null, in which case nothing is written. Otherwise the caller provides
    // room for the reports; the edits in this file make at most two.
    Reporter(int* indices, ContourPoint* points)
        : mIndices(indices)
        , mPoints(points)
    {
    }
    // Copies the point as it is at the time of the call, so an edit has to report a point before
    // changing it if the caller is to get the earlier state.
    void operator()(int index, const ContourPoint& point)
    {
        if (mIndices && mPoints) {
            mIndices[mSlot] = index;
            mPoints[mSlot] = point;
        }
        ++mSlot;
    }

private:
    int* mIndices;
    ContourPoint* mPoints;
    int mSlot = 0;
};

Ogre::Vector2 mix(const Ogre::Vector2& a, float wa, const Ogre::Vector2& b, float wb)
{
    return a * wa + b * wb;
}

// Twice the signed area of the triangle the two vectors span. It is zero for parallel vectors,
// which is how insertCurvePoint recognises handles lying on one line.
float cross(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return a.x * b.y - a.y * b.x;
}

// Compared per axis by subdivide, to tell whether a crossing falls on a vertex that is already
// there.
constexpr float kCoincide = 0.001f;
// Compared with the distance between neighbouring polygon points in removeDublicates.
constexpr float kDuplicate = 1e-5f;

bool coincide(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return std::fabs(a.x - b.x) <= kCoincide && std::fabs(a.y - b.y) <= kCoincide;
}

// Unit vector to the right of the direction from a to b, with y pointing up: (0,0) to (1,0) gives
// (0,-1). On a counterclockwise polygon this points outwards.
Ogre::Vector2 segmentNormal(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    Ogre::Vector2 n(b.y - a.y, a.x - b.x);
    n.normalise();
    return n;
}

// One pair of coordinates in the shear of a slanted side.
geometry::Vec2 sheared(int side, double a, double w, double h, geometry::Vec2 p)
{
    // The shift grows linearly from zero on one side of the board to a on the opposite side. For
    // side 0 with h = 10 and a = 2, a point at y = 0 moves by 2 in x, at y = 5 by 1 and at y = 10
    // not at all. Sides 0 and 2 move x, sides 1 and 3 move y.
    switch (side) {
    case 0: p.x += (h - p.y) * a / h; break;
    case 1: p.y += p.x * a / w; break;
    case 2: p.x += p.y * a / h; break;
    default: p.y += (w - p.x) * a / w; break;
    }
    return p;
}

// Applies f to the location and to the tangents in use.
template <typename F>
void transformPoint(ContourPoint& p, F f)
{
    // Handles are stored as positions in the plane, not as offsets from the location, so they take
    // the same transformation as the point itself.
    p.location = f(p.location);
    if (p.arrivesCurved())
        p.tangent1 = f(p.tangent1);
    if (p.leavesCurved())
        p.tangent2 = f(p.tangent2);
}

// Whether two segments of the closed polygon that share no point cross. Only pairs whose bounds
// come within a margin are measured: the segment test finds a crossing no further than its
// slack, a thousandth, from either segment.
bool polygonCrosses(const std::vector<Ogre::Vector2>& p)
{
    constexpr double kMargin = 0.01;
    struct Bounds
    {
        double minX, maxX, minY, maxY;
        // Sorting loses the position in the polygon, so the segment carries its index along for
        // the neighbour test and for reading its end points.
        std::size_t segment;
    };
    const std::size_t n = p.size();
    std::vector<Bounds> bounds;
    bounds.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Ogre::Vector2& a = p[i];
        const Ogre::Vector2& b = p[(i + 1) % n];
        bounds.push_back({std::min<double>(a.x, b.x) - kMargin, std::max<double>(a.x, b.x) + kMargin,
                          std::min<double>(a.y, b.y) - kMargin, std::max<double>(a.y, b.y) + kMargin, i});
    }
    std::sort(bounds.begin(), bounds.end(), [](const Bounds& l, const Bounds& r) { return l.minX < r.minX; });
    // Holds pointers into bounds, which stays valid because bounds is neither resized nor sorted
    // after this.
    std::vector<const Bounds*> open;
    Ogre::Vector2 x;
    for (const Bounds& next : bounds) {
        // Segments are visited by rising minX, so one that ends left of the current segment cannot
        // meet a later one either and can leave the list for good.
        open.erase(std::remove_if(open.begin(), open.end(), [&](const Bounds* b) { return b->maxX < next.minX; }),
                   open.end());
        for (const Bounds* other : open) {
            const std::size_t i = std::min(other->segment, next.segment);
            const std::size_t j = std::max(other->segment, next.segment);
            // Neighbouring segments share a vertex and would count as crossing. With n = 4 only
            // the pairs 0-2 and 1-3 are left; 0-3 is a neighbour pair through the closing point.
            // As i is less than j, p[i + 1] below needs no wrapping.
            if (j < i + 2 || (i == 0 && j == n - 1) || other->maxY < next.minY || next.maxY < other->minY)
                continue;
            if (Math::intersectsSegmentSegment(p[i], p[i + 1], p[j], p[(j + 1) % n], x))
                return true;
        }
        open.push_back(&next);
    }
    return false;
}

bool slantRefused(int indexEdge, const Ogre::Vector2& boardDim)
{
    // In C++ the remainder keeps the sign of the dividend, so -1 % 4 is -1 and is refused. Writing
    // the size tests as a negated comparison also refuses NaN, and a positive size keeps sheared
    // from dividing by zero.
    return indexEdge % 4 < 0 || !(boardDim.x > 0.0f) || !(boardDim.y > 0.0f);
}

} // namespace

OuterContour::OuterContour() = default;

OuterContour::OuterContour(const OuterContour& other)
    : OuterContour()
{
    *this = other;
}

OuterContour& OuterContour::operator=(const OuterContour& other)
{
    if (this == &other)
        return *this;
    // Empties the lists first, because the control points are appended one by one at the end.
    clean();
    indices = other.indices;
    points = other.points;
    normals = other.normals;
    uv = other.uv;
    // The polygon is copied along with its dirty flag, so a copy of an up-to-date contour need not
    // be tessellated again.
    dirty = other.dirty;
    indicesDirty = other.indicesDirty;
    height = other.height;
    edges = other.edges;
    boundFullThickness = other.boundFullThickness;
    meshTransformed = other.meshTransformed;
    // Each contour owns its control points, so they are copied one by one. Pointers into the other
    // contour's list are not found by getIndex on this one.
    for (const auto& p : other.controlPoints)
        controlPoints.push_back(std::make_unique<ContourPoint>(*p));
    return *this;
}

OuterContour::~OuterContour()
{
    OuterContour::clean();
}

OuterContour* OuterContour::clone() const
{
    return new OuterContour(*this);
}

bool OuterContour::getSide()
{
    return true;
}

int OuterContour::getType() const
{
    return 6;
}

// Does not mark the contour dirty. setDimensions gets that from the addPoint calls that follow.
void OuterContour::clean()
{
    points.clear();
    normals.clear();
    controlPoints.clear();
    edges.clear();
}

// The outline's y becomes the box's z, and the box's y is the height. With no polygon points the
// result is a null box, which convertToInscribedOval checks for.
Ogre::AxisAlignedBox OuterContour::getBound() const
{
    // Tessellation refreshes the cached polygon only.
    const_cast<OuterContour*>(this)->tesselate();
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector2& p : points) {
        // A NaN coordinate counts as zero here, so that one bad point does not spoil the whole
        // box.
        const float x = std::isnan(p.x) ? 0.0f : p.x;
        const float y = std::isnan(p.y) ? 0.0f : p.y;
        box.merge(Ogre::Vector3(x, height, y));
        // Adding the same point at y = 0 makes the box span from the base plane to the height
        // instead of being flat.
        if (boundFullThickness)
            box.merge(Ogre::Vector3(x, 0.0f, y));
    }
    return box;
}

// The outline lies in x and z, and y is the thickness: a size of (100, 18, 60) gives the corners
// (0,0), (100,0), (100,60), (0,60) and the height 18. The previous control points and edges are
// dropped.
void OuterContour::setDimensions(const Ogre::Vector3& size)
{
    clean();
    addPoint(Ogre::Vector2(0.0f, 0.0f));
    addPoint(Ogre::Vector2(size.x, 0.0f));
    addPoint(Ogre::Vector2(size.x, size.z));
    addPoint(Ogre::Vector2(0.0f, size.z));
    height = size.y;
}

// A handle that is given sets the matching curve flag, and a null one leaves that side straight.
// The flags, not the handle values, decide whether a handle is used.
void OuterContour::addPoint(const Ogre::Vector2& location, const Ogre::Vector2* tangent1,
                            const Ogre::Vector2* tangent2)
{
    markDirty();
    auto p = std::make_unique<ContourPoint>(location);
    if (tangent1) {
        p->flags |= ContourPoint::eArrivingCurve;
        p->tangent1 = *tangent1;
    }
    if (tangent2) {
        p->flags |= ContourPoint::eLeavingCurve;
        p->tangent2 = *tangent2;
    }
    controlPoints.push_back(std::move(p));
    // Each control point brings the edge that starts at it. The rest of the class indexes both
    // lists with the same number, so they must stay equally long.
    edges.emplace_back();
}

void OuterContour::setHeight(float value)
{
    height = value;
}

float OuterContour::getHeight() const
{
    return height;
}

void OuterContour::ignoreEdges(bool ignore)
{
    // Leaves the polygon alone when nothing changes, as marking it dirty would cost a full
    // tessellation.
    if (edgesIgnored == ignore)
        return;
    edgesIgnored = ignore;
    markDirty();
}

void OuterContour::setMeshRotation(bool transformed, const Ogre::Vector3&, const Ogre::Matrix3&)
{
    meshTransformed = transformed;
}

void OuterContour::setMeshTransformation(bool transformed, const Ogre::Matrix4& transformation)
{
    meshTransformed = transformed;
    meshTransformation = transformation;
}

Edge* OuterContour::getEdge(int i)
{
    return const_cast<Edge*>(static_cast<const OuterContour*>(this)->getEdge(i));
}

// Returns null for an index out of range. The pointer leads into the edge list itself, so it must
// not be kept across a call that adds, removes or restores points.
const Edge* OuterContour::getEdge(int i) const
{
    if (i < 0 || i >= static_cast<int>(edges.size())) {
        qDebug() << "OuterContour::getEdge incorrect edge index";
        return nullptr;
    }
    return &edges[static_cast<std::size_t>(i)];
}

// Compares addresses, not values, so a copy of a control point gives -1. The points are allocated
// singly, so their addresses survive insertions and deletions of others, but not restoreContour or
// assignment.
int OuterContour::getIndex(const ContourPoint* p) const
{
    for (std::size_t i = 0; i < controlPoints.size(); ++i) {
        if (controlPoints[i].get() == p)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<ContourPoint> OuterContour::getControlPointsCopy() const
{
    std::vector<ContourPoint> copy;
    copy.reserve(controlPoints.size());
    for (const auto& p : controlPoints)
        copy.push_back(*p);
    return copy;
}

// An index out of range gives 0, the same as an edge whose joinery type is 0.
int OuterContour::getJoineryType(int i) const
{
    const Edge* edge = i >= 0 && i < static_cast<int>(edges.size()) ? &edges[i] : nullptr;
    return edge ? edge->mJoineryType : 0;
}

// An invalid index gives false, so false does not prove that the point exists.
bool OuterContour::checkNeedModification(int i, const ContourPoint& p) const
{
    return validPoint(i) && !(*controlPoints[static_cast<std::size_t>(i)] == p);
}

bool OuterContour::validPoint(int i) const
{
    return i >= 0 && i < count();
}

void OuterContour::setEdge(int i, int profileType, float* a, int na, float* b, int nb, float* c,
                           int nc, bool flip1, bool flip2)
{
    if (!validPoint(i) || i >= static_cast<int>(edges.size()))
        return;
    Edge& edge = edges[static_cast<std::size_t>(i)];
    if (edge.mType != profileType) {
        edge.mType = profileType;
        edge.mDirty = true;
    }
    edge.setParameters(a, na, b, nb, c, nc, flip1, flip2);
    markDirty();
}

void OuterContour::setJoinery(int i, int joineryKind, float* a, int na, float* b, int nb,
                              float* c, int nc, bool flip1, bool flip2)
{
    if (i < 0 || i >= static_cast<int>(edges.size()))
        return;
    Edge& edge = edges[static_cast<std::size_t>(i)];
    // Kinds 0, 1, 2 and 5 leave the edge without a profile; other values select the outer joinery
    // profile. The kind itself is stored either way, for getJoineryType.
    const bool plain = joineryKind == 0 || joineryKind == 1 || joineryKind == 2 || joineryKind == 5;
    const int type = plain ? Edge::eNoProfile : Edge::eOuterJoinery;
    if (edge.mType != type) {
        edge.mType = type;
        edge.mDirty = true;
    }
    edge.mJoineryType = joineryKind;
    edge.setParameters(a, na, b, nb, c, nc, flip1, flip2);
}

void OuterContour::setEdge(int i, float start, float length)
{
    if (i < 0 || i >= static_cast<int>(edges.size()))
        return;
    edges[static_cast<std::size_t>(i)].mProfileStart = start;
    edges[static_cast<std::size_t>(i)].mProfileLength = length;
    markDirty();
}

void OuterContour::setEdge(int i, float)
{
    if (i < 0 || i >= static_cast<int>(edges.size()))
        return;
    edges[static_cast<std::size_t>(i)].mBaseWidth = 0.0f;
    markDirty();
}

void OuterContour::setEdgeMaterial(int i, const std::string& materialName,
                                   Ogre::Vector2 textureScale, float rotation,
                                   const Ogre::Vector2& offset)
{
    if (i < 0 || i >= static_cast<int>(edges.size()))
        return;
    edges[static_cast<std::size_t>(i)].setMaterial(materialName, textureScale, rotation, offset);
}

int OuterContour::addEdgeHole(int edge, const Ogre::Vector2& position, const Ogre::Vector2& offset,
                              float diameter, float depth, bool valid)
{
    Edge* e = getEdge(edge);
    return e ? e->addHole(position, offset, diameter, depth, valid) : -1;
}

void OuterContour::updateEdgeHole(int hole, int edge, const Ogre::Vector2& position,
                                  const Ogre::Vector2& offset, float diameter, float depth,
                                  bool valid)
{
    if (Edge* e = getEdge(edge))
        e->updateHole(hole, position, offset, diameter, depth, valid);
}

int OuterContour::addEdgeHole(int edge, int orientation, int quadrant, const Ogre::Vector2& position,
                              const Ogre::Vector2& offset, const Ogre::Vector3& dimensions,
                              bool valid, bool oval)
{
    Edge* e = getEdge(edge);
    return e ? e->addHole(orientation, quadrant, position, offset, dimensions, valid, oval) : -1;
}

void OuterContour::updateEdgeHole(int hole, int edge, int orientation, int quadrant,
                                  const Ogre::Vector2& position, const Ogre::Vector2& offset,
                                  const Ogre::Vector3& dimensions, bool valid, bool oval)
{
    if (Edge* e = getEdge(edge))
        e->updateHole(hole, orientation, quadrant, position, offset, dimensions, valid, oval);
}

void OuterContour::setEdgeHoleEdge(int hole, int edge, int wall, float* a, int na, float* b,
                                   int nb, float* c, int nc, bool flip1, bool flip2)
{
    const Edge* e = getEdge(edge);
    // The cast gives null for a missing edge, a missing hole or a hole that is not round, and the
    // call then does nothing. The overload with a profile and a type handles non-round holes the
    // same way.
    if (auto* round = dynamic_cast<RoundHole*>(e ? e->getHole(hole) : nullptr))
        round->setEdge(wall, a, na, b, nb, c, nc, flip1, flip2);
}

void OuterContour::setEdgeHoleEdge(int hole, int edge, int profile, int type, float* a, int na,
                                   float* b, int nb, float* c, int nc, bool flip1, bool flip2)
{
    const Edge* e = getEdge(edge);
    if (auto* nonRound = dynamic_cast<NonRoundHole*>(e ? e->getHole(hole) : nullptr))
        nonRound->setEdge(profile, type, a, na, b, nb, c, nc, flip1, flip2);
}

void OuterContour::removeEdgeHole(int edge, int hole)
{
    if (Edge* e = getEdge(edge))
        e->removeHole(hole);
}

Hole* OuterContour::getEdgeHole(int edge, int hole) const
{
    const Edge* e = getEdge(edge);
    return e ? e->getHole(hole) : nullptr;
}

// A null handle makes that side straight, so a caller that only moves a curved point has to pass
// its handles again. The neighbours keep their own flags.
bool OuterContour::modifyPoint(int i, const Ogre::Vector2& location, const Ogre::Vector2* tangent1,
                               const Ogre::Vector2* tangent2)
{
    if (!validPoint(i))
        return false;
    ContourPoint& p = point(i);
    p.location = location;
    if (tangent1) {
        p.flags |= ContourPoint::eArrivingCurve;
        p.tangent1 = *tangent1;
    } else {
        p.flags &= ~ContourPoint::eArrivingCurve;
    }
    if (tangent2) {
        p.flags |= ContourPoint::eLeavingCurve;
        p.tangent2 = *tangent2;
    } else {
        p.flags &= ~ContourPoint::eLeavingCurve;
    }
    markDirty();
    return true;
}

bool OuterContour::modifyPoint(int i, const ContourPoint& p)
{
    if (!validPoint(i))
        return false;
    point(i) = p;
    markDirty();
    return true;
}

// Puts the point and its edge at the same index, which keeps the pairing intact. Does no range
// check; the callers test that i lies between 0 and count().
void OuterContour::insertControlPoint(int i, const ContourPoint& p, const Edge& edge)
{
    controlPoints.insert(controlPoints.begin() + i, std::make_unique<ContourPoint>(p));
    edges.insert(edges.begin() + i, edge);
    markDirty();
}

bool OuterContour::insertPoint(int i, const ContourPoint& p, const Edge& edge)
{
    if (i < 0 || i > count())
        return false;
    insertControlPoint(i, p, edge);
    return true;
}

// Inserts a corner between points i - 1 and i. Index 0 and index count() both lie on the closing
// edge, but 0 renumbers all existing points while count() appends.
bool OuterContour::insertPoint(int i, const Ogre::Vector2& location, int* changedIndices,
                               ContourPoint* changedPoints)
{
    if (controlPoints.empty() || i < 0 || i > count())
        return false;
    const int prevIndex = i > 0 ? i - 1 : count() - 1;
    const int nextIndex = i < count() ? i : 0;
    ContourPoint& prev = point(prevIndex);
    ContourPoint& next = point(nextIndex);
    // A curve running through here is replaced by two straight segments, so its two ends are
    // reported and lose their flags. The reported indices are those before the insertion: with i =
    // 2, the old point 2 is reported as 2 and ends up as 3.
    if (prev.leavesCurved() && next.arrivesCurved()) {
        Reporter report(changedIndices, changedPoints);
        report(prevIndex, prev);
        report(nextIndex, next);
        prev.flags &= ~ContourPoint::eLeavingCurve;
        next.flags &= ~ContourPoint::eArrivingCurve;
    }
    insertControlPoint(i, ContourPoint(location), Edge());
    return true;
}

// Inserts a point with handles on both sides. On a curve the point goes to the curve, not to the
// given location; on other edges it goes exactly where asked and both adjoining edges become
// curves.
bool OuterContour::insertCurvePoint(int i, const Ogre::Vector2& location, int* changedIndices,
                                    ContourPoint* changedPoints)
{
    if (controlPoints.empty() || i < 0 || i > count())
        return false;
    const int prevIndex = i > 0 ? i - 1 : count() - 1;
    const int nextIndex = i < count() ? i : 0;
    ContourPoint& prev = point(prevIndex);
    ContourPoint& next = point(nextIndex);
    Reporter report(changedIndices, changedPoints);
    report(prevIndex, prev);
    report(nextIndex, next);
    ContourPoint added;
    added.flags = ContourPoint::eArrivingCurve | ContourPoint::eLeavingCurve;
    if (prev.leavesCurved() && next.arrivesCurved()) {
        // Split at the nearest curve point so that both halves keep the curve's shape.
        const geometry::CurveWrapper curve(prev.location, prev.tangent2, next.tangent1, next.location);
        float t = 0.5f;
        curve.pointOnCurve(location, t);
        const Ogre::Vector2 at = curve.getPoint(t);
        const Ogre::Vector2 tangent = curve.getTangent(t);
        // Splits the cubic by repeated interpolation at t. For the controls (0,0), (0,4), (8,4),
        // (8,0) and t = 0.5 this gives p01 = (0,2), p12 = (4,4), p23 = (8,2), and the split point
        // is (4,3). p01 and p23 become the outer handles of the two halves.
        const Ogre::Vector2 p01 = prev.location + (prev.tangent2 - prev.location) * t;
        const Ogre::Vector2 p12 = prev.tangent2 + (next.tangent1 - prev.tangent2) * t;
        const Ogre::Vector2 p23 = next.tangent1 + (next.location - next.tangent1) * t;
        const Ogre::Vector2 d01 = prev.tangent2 - prev.location;
        const Ogre::Vector2 d12 = next.tangent1 - prev.tangent2;
        const Ogre::Vector2 d23 = next.location - next.tangent1;
        // When all controls lie on one line, the tangent runs along p01-p12 and p12-p23 and has no
        // single crossing with them. The inner handles are then placed 60 percent of the way from
        // each neighbour to the new point.
        if (std::fabs(cross(d01, d12)) < 0.001f && std::fabs(cross(d01, d23)) < 0.001f) {
            added.tangent1 = mix(prev.location, 0.4f, at, 0.6f);
            added.tangent2 = mix(next.location, 0.4f, at, 0.6f);
        } else {
            // The inner handles lie both on the tangent at the split point and on the lines
            // p01-p12 and p12-p23, so the crossings give them. In the example above the tangent is
            // y = 3 and the handles are (2,3) and (6,3).
            Math::intersectsLineLine(at, at + tangent * 10.0f, p01, p12, added.tangent1);
            Math::intersectsLineLine(at, at + tangent * 10.0f, p12, p23, added.tangent2);
        }
        // The neighbours are changed only now, because all the values above are computed from
        // their old handles.
        prev.tangent2 = p01;
        next.tangent1 = p23;
        added.location = at;
        // Both halves are to look like the edge that was split, so the new edge starts as a copy
        // of its settings.
        const Edge split = edges[static_cast<std::size_t>(prevIndex)];
        insertControlPoint(i, added, split);
        return true;
    }
    added.location = location;
    // Handles sit 40 and 60 percent along the straight line between the points. From a previous
    // point at (0,0) to a location of (10,0), prev.tangent2 is (4,0) and added.tangent1 is (6,0),
    // so the new curves start out straight.
    added.tangent1 = mix(prev.location, 0.4f, location, 0.6f);
    added.tangent2 = mix(next.location, 0.4f, location, 0.6f);
    prev.tangent2 = mix(prev.location, 0.6f, location, 0.4f);
    prev.flags |= ContourPoint::eLeavingCurve;
    next.tangent1 = mix(next.location, 0.6f, location, 0.4f);
    next.flags |= ContourPoint::eArrivingCurve;
    insertControlPoint(i, added, Edge());
    return true;
}

// Takes the location and any given handles as they are, without projecting them onto an existing
// curve as the other overload does.
bool OuterContour::insertCurvePoint(int i, const Ogre::Vector2& location,
                                    const Ogre::Vector2* tangent1, const Ogre::Vector2* tangent2,
                                    int* changedIndices, ContourPoint* changedPoints)
{
    if (controlPoints.empty() || i < 0 || i > count())
        return false;
    const int prevIndex = i > 0 ? i - 1 : count() - 1;
    const int nextIndex = i < count() ? i : 0;
    ContourPoint& prev = point(prevIndex);
    ContourPoint& next = point(nextIndex);
    ContourPoint added(location);
    added.flags = ContourPoint::eArrivingCurve | ContourPoint::eLeavingCurve;
    // The neighbours keep their handles here, so nothing is reported. A missing handle is filled
    // with the one at the far end of the same piece: tangent1 becomes prev.tangent2, and tangent2
    // becomes next.tangent1.
    if (prev.leavesCurved() && next.arrivesCurved()) {
        added.tangent1 = tangent1 ? *tangent1 : prev.tangent2;
        added.tangent2 = tangent2 ? *tangent2 : next.tangent1;
        const Edge split = edges[static_cast<std::size_t>(prevIndex)];
        insertControlPoint(i, added, split);
        return true;
    }
    Reporter report(changedIndices, changedPoints);
    report(prevIndex, prev);
    report(nextIndex, next);
    // A missing handle goes halfway to the neighbour. The neighbour then gets the very same
    // handle, so both inner controls of each new curve coincide.
    added.tangent1 = tangent1 ? *tangent1 : (prev.location + location) * 0.5f;
    added.tangent2 = tangent2 ? *tangent2 : (location + next.location) * 0.5f;
    prev.tangent2 = added.tangent1;
    prev.flags |= ContourPoint::eLeavingCurve;
    next.tangent1 = added.tangent2;
    next.flags |= ContourPoint::eArrivingCurve;
    insertControlPoint(i, added, Edge());
    return true;
}

// Removes the point and the edge starting at it; the edge of the previous point then reaches to
// the next one. Three points are the minimum for an outline, so a triangle is refused.
bool OuterContour::deletePoint(int i, int* changedIndices, ContourPoint* changedPoints)
{
    if (count() <= 3 || !validPoint(i))
        return false;
    const ContourPoint& removed = point(i);
    const int nextIndex = (i + 1) % count();
    ContourPoint& next = point(nextIndex);
    Reporter report(changedIndices, changedPoints);
    // The joined edge takes its arriving handle from the removed point if the next point has none.
    // If a curve led into the removed point and a straight edge led out, the curve now ends at the
    // next point.
    if (!next.arrivesCurved()) {
        report(nextIndex, next);
        if (removed.arrivesCurved()) {
            next.flags |= ContourPoint::eArrivingCurve;
            next.tangent1 = removed.tangent1;
        }
    } else {
        const int prevIndex = (i + count() - 1) % count();
        ContourPoint& prev = point(prevIndex);
        // The mirrored case: a straight edge led in and a curve led out, so the previous point
        // takes over the leaving handle. With curves on both sides the neighbours already hold the
        // two handles needed and nothing is reported.
        if (!prev.leavesCurved()) {
            report(prevIndex, prev);
            if (removed.leavesCurved()) {
                prev.flags |= ContourPoint::eLeavingCurve;
                prev.tangent2 = removed.tangent2;
            }
        }
    }
    // Has to come after the handles were taken over, since removed refers to the object destroyed
    // here.
    controlPoints.erase(controlPoints.begin() + i);
    edges.erase(edges.begin() + i);
    markDirty();
    return true;
}

// Makes a straight edge curved without changing its shape: from (0,0) to (10,0) the handles become
// (4,0) and (6,0). Refuses when either end already carries a curve flag for this edge.
bool OuterContour::edgeToCurve(int i, int* changedIndices, ContourPoint* changedPoints)
{
    if (!validPoint(i))
        return false;
    const int nextIndex = (i + 1) % count();
    ContourPoint& p = point(i);
    ContourPoint& next = point(nextIndex);
    if (p.leavesCurved() || next.arrivesCurved())
        return false;
    Reporter report(changedIndices, changedPoints);
    report(i, p);
    report(nextIndex, next);
    const Ogre::Vector2 d = p.location - next.location;
    p.tangent2 = p.location - d * 0.4f;
    p.flags |= ContourPoint::eLeavingCurve;
    next.tangent1 = next.location + d * 0.4f;
    next.flags |= ContourPoint::eArrivingCurve;
    markDirty();
    return true;
}

bool OuterContour::edgeToSegment(int i, int* changedIndices, ContourPoint* changedPoints)
{
    if (!validPoint(i))
        return false;
    const int nextIndex = (i + 1) % count();
    ContourPoint& p = point(i);
    ContourPoint& next = point(nextIndex);
    if (!p.leavesCurved() || !next.arrivesCurved())
        return false;
    Reporter report(changedIndices, changedPoints);
    report(i, p);
    report(nextIndex, next);
    p.flags &= ~ContourPoint::eLeavingCurve;
    next.flags &= ~ContourPoint::eArrivingCurve;
    markDirty();
    return true;
}

// Curves whichever adjoining edges are still straight at this point and leaves existing curves as
// they are. Returns false when both sides were curved already, since nothing changes then.
bool OuterContour::pointToCurve(int i, int* changedIndices, ContourPoint* changedPoints)
{
    if (!validPoint(i))
        return false;
    const int prevIndex = (i + count() - 1) % count();
    const int nextIndex = (i + 1) % count();
    ContourPoint& p = point(i);
    Reporter report(changedIndices, changedPoints);
    // At most two slots are filled: the point and one neighbour if one side was curved, or both
    // neighbours if neither was.
    if (p.arrivesCurved() || p.leavesCurved())
        report(i, p);
    bool changed = false;
    if (!p.arrivesCurved()) {
        ContourPoint& prev = point(prevIndex);
        report(prevIndex, prev);
        prev.tangent2 = prev.location + (p.location - prev.location) * 0.4f;
        prev.flags |= ContourPoint::eLeavingCurve;
        p.tangent1 = p.location + (prev.location - p.location) * 0.4f;
        p.flags |= ContourPoint::eArrivingCurve;
        changed = true;
    }
    if (!p.leavesCurved()) {
        ContourPoint& next = point(nextIndex);
        report(nextIndex, next);
        p.tangent2 = p.location + (next.location - p.location) * 0.4f;
        p.flags |= ContourPoint::eLeavingCurve;
        next.tangent1 = next.location + (p.location - next.location) * 0.4f;
        next.flags |= ContourPoint::eArrivingCurve;
        changed = true;
    }
    if (changed)
        markDirty();
    return changed;
}

bool OuterContour::convertToInscribedOval(bool circle)
{
    if (controlPoints.empty())
        return false;
    // Taken before the points are altered, because the box comes from the tessellated outline that
    // the loops below are about to destroy.
    const Ogre::AxisAlignedBox box = getBound();
    if (box.isNull())
        return false;
    while (count() > 4) {
        if (!deletePoint(count() - 1))
            return false;
    }
    // The zero location is only a placeholder, as the loop further down sets the location, handles
    // and flags of all four points.
    while (count() < 4)
        insertPoint(count(), Ogre::Vector2::ZERO);
    const double x0 = box.getMinimum().x;
    const double y0 = box.getMinimum().z;
    double w = double(box.getMaximum().x) - x0;
    double d = double(box.getMaximum().z) - y0;
    // The circle takes the shorter side and starts at the box's minimum corner: a box of 100 by 60
    // from the origin gives the diameter 60 and the centre (30,30).
    if (circle)
        w = d = std::min(w, d);
    const double cx = x0 + w / 2.0, cy = y0 + d / 2.0;
    const double kx = kCircleConstant * w / 2.0, ky = kCircleConstant * d / 2.0;
    auto v = [](double x, double y) { return Ogre::Vector2(float(x), float(y)); };
    // The four points touch the middle of each side of the rectangle, and each row holds the
    // location, the arriving and the leaving handle. For 100 by 60 the first point is (50,0) with
    // handles at about (22.4,0) and (77.6,0).
    const Ogre::Vector2 at[4][3] = {
        {v(cx, y0), v(cx - kx, y0), v(cx + kx, y0)},
        {v(x0 + w, cy), v(x0 + w, cy - ky), v(x0 + w, cy + ky)},
        {v(cx, y0 + d), v(cx + kx, y0 + d), v(cx - kx, y0 + d)},
        {v(x0, cy), v(x0, cy + ky), v(x0, cy - ky)},
    };
    for (int k = 0; k < 4; ++k) {
        ContourPoint& p = point(k);
        p.location = at[k][0];
        p.tangent1 = at[k][1];
        p.tangent2 = at[k][2];
        p.flags = ContourPoint::eArrivingCurve | ContourPoint::eLeavingCurve;
    }
    markDirty();
    return true;
}

void OuterContour::saveContour()
{
    savedEdges = edges;
    savedControlPoints = getControlPointsCopy();
}

// Refuses a save that holds fewer than three points or whose lists differ in length, which
// includes the case that saveContour was never called. The saved state stays in place, so it can
// be restored again.
bool OuterContour::restoreContour()
{
    if (savedEdges.size() < 3 || savedControlPoints.size() < 3
        || savedEdges.size() != savedControlPoints.size())
        return false;
    edges = savedEdges;
    controlPoints.clear();
    for (const ContourPoint& p : savedControlPoints)
        controlPoints.push_back(std::make_unique<ContourPoint>(p));
    // The restored shape is tessellated afresh by the next use.
    markDirty();
    return true;
}

// Does nothing while the polygon is up to date. The order matters: normals depend on the
// direction, and the profiler runs on points and normals that are finished and free of crossings.
void OuterContour::tesselate()
{
    if (!dirty)
        return;
    dirty = 0;
    samplePoints();
    const bool reversed = updateOrderingOfRanges();
    computeFlatNormals();
    const bool crossing = hasContourIntersections(true);
    // Profiles are skipped for an outline whose direction had to be turned round, and for one that
    // crosses itself or has fewer than three points.
    if (!edgesIgnored && !reversed && !crossing)
        OutlineProfiler(*this).apply();
    // The points are kept, so getBound still works, but without normals and indices there is
    // nothing to triangulate from.
    if (crossing) {
        normals.clear();
        indices.clear();
        wireframeIndices.clear();
        indicesDirty = 0;
        return;
    }
    removeDublicates();
    indicesDirty = 1;
}

void OuterContour::samplePoints()
{
    points.clear();
    normals.clear();
    const float tolerance = SettingsManager::instance().contourTessellationTolerance;
    // Normal at the end of the last sampled curve. That end is the first polygon point of the next
    // edge, so the normal is carried over to become that point's incoming one.
    std::optional<Ogre::Vector2> curveEnd;
    const int n = count();
    // Gives each edge its slot in the curve cache. Slots that shift because a point was inserted
    // hold other controls and are sampled again by sampledCurve.
    sampledCurves.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        ContourPoint& p = point(k);
        const ContourPoint& next = point((k + 1) % n);
        p.subEdges.clear();
        p.profileStart = -1;
        p.profileEnd = -1;
        // The range starts at the control point's own vertex and stops before the next control
        // point's, so no vertex is stored twice: a rectangle gives [0,1), [1,2), [2,3), [3,4).
        p.first = points.size();
        if (p.leavesCurved()) {
            // An end point without its own control point pulls the curve straight in.
            const Ogre::Vector2 c2 = next.arrivesCurved() ? next.tangent1 : next.location;
            const SampledCurve& curve =
                sampledCurve(static_cast<std::size_t>(k), {p.location, p.tangent2, c2, next.location}, tolerance);
            const std::size_t start = points.size();
            for (const auto& [at, normal] : curve.samples) {
                points.push_back(at);
                normals.push_back(ContourNormal{normal, normal});
            }
            if (curve.endNormal) {
                // The sample's own normal is right for the outgoing side only. The incoming side
                // belongs to the previous edge, and zero marks that no curve supplied a normal for
                // it.
                if (start < normals.size())
                    normals[start].incoming = curveEnd.value_or(Ogre::Vector2::ZERO);
                curveEnd = *curve.endNormal;
            }
        } else {
            points.push_back(p.location);
            normals.push_back(ContourNormal{Ogre::Vector2::ZERO, curveEnd.value_or(Ogre::Vector2::ZERO)});
            curveEnd.reset();
        }
        p.end = points.size();
    }
    // The last edge ends at the first polygon point, so its end normal can be set only after the
    // loop.
    if (curveEnd && !normals.empty())
        normals[0].incoming = *curveEnd;
}

// Keeps the samples of a curve until its controls or the tolerance change, so moving one point
// resamples just the curves it touches. The reference leads into sampledCurves and holds until
// that list is resized.
const OuterContour::SampledCurve&
OuterContour::sampledCurve(std::size_t edge, const std::array<Ogre::Vector2, 4>& controls, float tolerance)
{
    SampledCurve& kept = sampledCurves[edge];
    // The walked flag tells a filled slot from a fresh one, whose values could happen to match.
    if (kept.walked && kept.controls == controls && kept.tolerance == tolerance)
        return kept;
    kept = SampledCurve{controls, tolerance, true, {}, std::nullopt};
    geometry::CurveWrapper curve(controls[0], controls[1], controls[2], controls[3]);
    Ogre::Vector2 at, normal;
    float curvature = 0.0f;
    while (curve.getNextPoint(at, normal, tolerance, curvature)) {
        // The end point is not stored, because the next edge adds it as its first vertex; only its
        // normal is kept.
        if (curve.current >= 1.0f) {
            kept.endNormal = normal;
            break;
        }
        kept.samples.emplace_back(at, normal);
    }
    return kept;
}

// Returns true if the polygon was turned round. The control points keep their order, so their
// ranges then run from the end of the polygon to its start.
bool OuterContour::updateOrderingOfRanges()
{
    if (!updateOrdering(false))
        return false;
    const std::uint64_t n = points.size();
    for (auto& p : controlPoints) {
        const std::uint64_t first = p->first;
        // Mirrors the half-open range: with n = 10, the range [2,5) covers the vertices 2, 3 and
        // 4, which move to 7, 6 and 5, so it becomes [5,8).
        p->first = n - p->end;
        p->end = n - first;
    }
    // The normals were found for the other direction.
    for (ContourNormal& normal : normals) {
        if (normal.outgoing != Ogre::Vector2::ZERO)
            normal.outgoing = -normal.outgoing;
        if (normal.incoming != Ogre::Vector2::ZERO)
            normal.incoming = -normal.incoming;
    }
    return true;
}

// Removes one vertex with its normal and keeps the ranges matched. With ranges [0,3) and [3,6),
// removing vertex 3 shortens the second to [3,5), while removing vertex 1 gives [0,2) and [2,5).
void OuterContour::removePolygonPoint(std::size_t p)
{
    if (p >= points.size())
        return;
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(p));
    if (p < normals.size())
        normals.erase(normals.begin() + static_cast<std::ptrdiff_t>(p));
    for (auto& c : controlPoints) {
        if (p < c->first) {
            --c->first;
            --c->end;
        } else if (p < c->end) {
            --c->end;
        }
    }
}

// Merges neighbouring vertices that are closer than kDuplicate, first within each edge and then in
// the stretch between its end and the next edge's first vertex. A merged vertex keeps the incoming
// normal of the first and the outgoing normal of the second.
void OuterContour::removeDublicates()
{
    const int n = count();
    for (int k = 0; k < n && !points.empty(); ++k) {
        ContourPoint& c = point(k);
        if (c.end - c.first >= 2) {
            std::uint64_t i = c.first;
            while (i < c.end && points.size() > 1) {
                const std::size_t size = points.size();
                const std::size_t a = i % size;
                const std::size_t b = (i + 1) % size;
                // The edge's own first point and the next edge's first point both stay.
                if (i + 1 >= c.end && i == c.first)
                    break;
                if (points[a].distance(points[b]) >= kDuplicate) {
                    ++i;
                    continue;
                }
                // The edge's first vertex must survive, so there its follower goes. Elsewhere the
                // earlier vertex goes, which spares the next edge's first vertex when b has
                // reached it. The index i stays, as a new neighbour has moved up.
                if (i == c.first) {
                    normals[a].outgoing = normals[b].outgoing;
                    removePolygonPoint(b);
                } else {
                    normals[b].incoming = normals[a].incoming;
                    removePolygonPoint(a);
                }
            }
        }
        const ContourPoint& next = point((k + 1) % n);
        // Behind the last edge comes edge 0, so its first vertex is counted one full round further
        // on and the indices are wrapped when used.
        std::uint64_t nextFirst = k + 1 == n ? next.first + points.size() : next.first;
        std::uint64_t j = c.end;
        while (j + 1 < nextFirst && points.size() > 1) {
            const std::size_t size = points.size();
            const std::size_t a = j % size;
            const std::size_t b = (j + 1) % size;
            if (points[a].distance(points[b]) >= kDuplicate) {
                ++j;
                continue;
            }
            if (j == c.end) {
                normals[a].outgoing = normals[b].outgoing;
                removePolygonPoint(b);
            } else {
                normals[b].incoming = normals[a].incoming;
                removePolygonPoint(a);
            }
            // removePolygonPoint has shifted the stored ranges, but this local bound must follow
            // by hand.
            --nextFirst;
        }
    }
}

// Inserts a vertex before the given index and adapts the edge ranges, sub-edges and profile
// positions. With ranges [0,3) and [3,6), index 3 splits the last segment of the first edge and
// gives [0,4) and [4,7).
void OuterContour::insert(int index, const Ogre::Vector2& p)
{
    if (index < 0)
        return;
    Contour::insert(static_cast<unsigned long>(index), p);
    const auto i = static_cast<std::int64_t>(index);
    for (auto& c : controlPoints) {
        const auto first = static_cast<std::int64_t>(c->first);
        const auto end = static_cast<std::int64_t>(c->end);
        // The end itself counts as inside, because the segment from the edge's last vertex to the
        // next edge's first belongs to this edge.
        if (first < i && i <= end) {
            for (ContourPoint::SubEdge& s : c->subEdges) {
                // Sub-edges use polygon indices: a run behind the new vertex moves as a whole, and
                // a run around it grows by one.
                if (static_cast<std::int64_t>(s.from) >= i) {
                    ++s.from;
                    ++s.to;
                } else if (static_cast<std::int64_t>(s.to) >= i) {
                    ++s.to;
                }
            }
            // Profile positions count from the edge's first vertex, so the index is made relative
            // before comparing. A value of -1 means not set and stays.
            if (c->profileStart >= 0 && c->profileStart >= i - first)
                ++c->profileStart;
            if (c->profileEnd >= 0 && c->profileEnd >= i - first)
                ++c->profileEnd;
            ++c->end;
        } else if (first >= i) {
            ++c->first;
            ++c->end;
            for (ContourPoint::SubEdge& s : c->subEdges) {
                ++s.from;
                ++s.to;
            }
        }
    }
}

// Tests either the polygon or the bare control points joined by straight lines. Fewer than three
// points count as crossing, so tesselate also drops such an outline.
bool OuterContour::hasContourIntersections(bool tessellated) const
{
    std::vector<Ogre::Vector2> locations;
    if (!tessellated) {
        for (const auto& c : controlPoints)
            locations.push_back(c->location);
    }
    const std::vector<Ogre::Vector2>& p = tessellated ? points : locations;
    if (p.size() < 3)
        return true;
    return polygonCrosses(p);
}

// Returns true as soon as one point lies outside the rectangle; points on its border count as
// inside. Testing the vertices is enough for straight segments, because a segment between two
// points of a rectangle stays in it.
bool OuterContour::isContourIntersectsBoundingRectangle(const Ogre::Vector2& min,
                                                        const Ogre::Vector2& max,
                                                        bool tessellated) const
{
    std::vector<Ogre::Vector2> locations;
    if (!tessellated) {
        for (const auto& c : controlPoints)
            locations.push_back(c->location);
    }
    const std::vector<Ogre::Vector2>& p = tessellated ? points : locations;
    if (p.size() < 3)
        return true;
    return std::any_of(p.begin(), p.end(), [&](const Ogre::Vector2& q) {
        return q.x > max.x || q.x < min.x || q.y > max.y || q.y < min.y;
    });
}

// Shoelace sum over the control points, ignoring the curves. The sign gives the direction: (0,0),
// (1,0), (1,1), (0,1) gives 1, and the reverse order gives -1.
float OuterContour::getOrientedArea() const
{
    const std::size_t n = controlPoints.size();
    if (n < 3)
        return 0.0f;
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Ogre::Vector2& a = controlPoints[i]->location;
        const Ogre::Vector2& b = controlPoints[(i + 1) % n]->location;
        sum += a.x * b.y - a.y * b.x;
    }
    return sum * 0.5f;
}

// Forces a rebuild with the profiles switched on, and leaves them on afterwards even if
// ignoreEdges(true) was set.
bool OuterContour::validEdges()
{
    edgesIgnored = false;
    markDirty();
    tesselate();
    for (const Edge& e : edges) {
        if (!e.mValid)
            return false;
    }
    // tesselate looked for crossings before the profiles were applied, so the finished outline has
    // to be tested again.
    return !hasContourIntersections(true);
}

// Adds a vertex wherever the hole's outline crosses this one, then records for each edge the runs
// of segments lying inside the hole, along with the height limits of the hole there.
void OuterContour::subdivide(const Contour* hole)
{
    if (!valid() || !hole->valid())
        return;
    const Ogre::AxisAlignedBox box = hole->getBound();
    Ogre::Vector2 limits(box.getMinimum().y, box.getMaximum().y);
    const auto* merged = dynamic_cast<const MergedHole*>(hole);
    const Points& hp = hole->getPoints();
    for (std::size_t s = 0; s < points.size(); ++s) {
        for (std::size_t h = 0; h < hp.size(); ++h) {
            // Copies, because insert below changes the list they come from. They are read afresh
            // for each hole segment, since an insertion shortens segment s to the part before the
            // crossing; the rest is visited as segment s + 1.
            const Ogre::Vector2 a = points[s];
            const Ogre::Vector2 b = points[(s + 1) % points.size()];
            Ogre::Vector2 x;
            if (!Math::intersectsSegmentSegment(a, b, hp[h], hp[(h + 1) % hp.size()], x))
                continue;
            if (merged)
                merged->getLimitsForPoint(hp[h], limits);
            // A crossing on an existing vertex needs no new one. Without this test the vertex just
            // inserted would be found again as a crossing of the next segment.
            if (!coincide(x, a) && !coincide(x, b))
                insert(static_cast<int>(s + 1), x);
        }
    }
    const std::size_t n = points.size();
    for (auto& c : controlPoints) {
        std::optional<std::uint64_t> runStart;
        for (std::uint64_t j = c->first; j < c->end; ++j) {
            // After the splitting no segment passes through the hole's border between its ends, so
            // its midpoint decides for the whole segment.
            const Ogre::Vector2 mid = (points[j % n] + points[(j + 1) % n]) * 0.5f;
            const bool inside = hole->contains(mid) >= 0;
            if (inside && !runStart)
                runStart = j;
            if (!inside && runStart) {
                // The run covers the segments from runStart to j - 1, so j is the vertex where it
                // ends. Segments 2 and 3 inside and 4 outside gives the run from 2 to 4.
                c->subEdges.push_back({*runStart, j, limits.x, limits.y});
                runStart.reset();
            }
        }
        if (runStart)
            c->subEdges.push_back({*runStart, c->end, limits.x, limits.y});
    }
}

// Smooths the normals of edge k unless offsetting the edge against its normals by width would make
// it fold over itself. Needs one normal per polygon point, so the outline must have been
// tessellated without a crossing.
bool OuterContour::simplifyCurve(int k, float width)
{
    if (!validPoint(k) || points.empty())
        return false;
    const ContourPoint& c = point(k);
    const std::size_t n = points.size();
    const std::vector<geometry::Vec2> outline = toVec2List(points);
    for (std::uint64_t i = c.first; i < c.end; ++i) {
        const Ogre::Vector2& a = points[i % n];
        // The incoming normal of the first vertex belongs to the previous edge, so the outgoing
        // one is taken there.
        const Ogre::Vector2& na = i == c.first ? normals[i % n].outgoing : normals[i % n].incoming;
        for (std::uint64_t j = i + 1; j < c.end; ++j) {
            const Ogre::Vector2& b = points[j % n];
            Ogre::Vector2 x;
            if (!Math::intersectsSegmentSegment(a, a - na * width, b, b - normals[j % n].incoming * width, x))
                continue;
            // Two offset lines that meet outside the outline do no harm to the shape; a meeting
            // point inside means the curve is too tight for this width.
            if (geometry::containsPointRegion(toVec2(x), outline) >= 0)
                return false;
        }
    }
    computeSmoothNormals(static_cast<int>(c.first), static_cast<int>(c.end));
    return true;
}

// Gives the vertices from first to last, both included, the average direction of the adjoining
// segments. The incoming normal of the first and the outgoing one of the last are kept, so the
// corners to the neighbouring edges stay sharp. The next tessellation discards the result.
void OuterContour::computeSmoothNormals(int first, int last)
{
    const std::size_t n = points.size();
    if (n < 2 || first > last)
        return;
    if (normals.size() < n)
        normals.resize(n);
    std::vector<ContourNormal> result;
    for (int i = first; i <= last; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) % n;
        Ogre::Vector2 sum = Ogre::Vector2::ZERO;
        if (i > first)
            sum += segmentNormal(points[(at + n - 1) % n], points[at]);
        if (i < last)
            sum += segmentNormal(points[at], points[(at + 1) % n]);
        // Both parts are unit vectors, so the segments weigh the same whatever their length. A
        // segment to the right followed by one upwards adds (0,-1) and (1,0), giving about
        // (0.71,-0.71).
        sum.normalise();
        ContourNormal normal = normals[at];
        if (i > first)
            normal.incoming = sum;
        if (i < last)
            normal.outgoing = sum;
        result.push_back(normal);
    }
    for (int i = first; i <= last; ++i)
        normals[static_cast<std::size_t>(i) % n] = result[static_cast<std::size_t>(i - first)];
}

// Drops vertices that make a spike, a nearly flat triangle or very uneven spacing with their two
// neighbours. The middle vertex lies strictly inside the edge, so the edge's first vertex and the
// next edge's first are kept, and at least three points remain.
void OuterContour::removeIntersectionsInsideCurve(int k)
{
    if (!validPoint(k))
        return;
    ContourPoint& c = point(k);
    for (std::uint64_t i = c.first; i + 2 <= c.end && points.size() > 3; ++i) {
        // Read anew in each round, since a removal shortens both the polygon and the range behind
        // c.
        const std::size_t n = points.size();
        const Ogre::Vector2& a = points[i % n];
        const Ogre::Vector2& b = points[(i + 1) % n];
        const Ogre::Vector2& d = points[(i + 2) % n];
        const float ab = a.distance(b), bc = b.distance(d), ac = a.distance(d);
        const float longest = std::max({ab, bc, ac});
        const float shortest = std::min({ab, bc, ac});
        // A spike: with a = (0,0), b = (5,0) and d = (0.5,0) the way through b is 9.5 long, more
        // than ten times the direct 0.5.
        const bool detour = ab + bc > 10.0f * ac;
        // The area is half the longest side times the height above it, so this means a height
        // below 2.4.
        const bool flat = getArea(a, b, d) < 1.2f * longest;
        const bool uneven = std::fabs(ab - ac) / ab >= 0.2f
                            && longest + std::max(ac, std::min(ab, bc)) > 10.0f * shortest;
        if (detour || flat || uneven)
            removePolygonPoint((i + 1) % n);
    }
}

// Shears the outline so that one side of the board is slanted, turns it until that side is
// parallel to its axis again, and moves it out of negative coordinates. Returns the size of the
// board's new bounding box, or zero for refused input, which leaves the three output arguments
// untouched.
Ogre::Vector2 OuterContour::slant(int indexEdge, float a, const Ogre::Vector2& boardDim,
                                  Ogre::Radian& angle, Ogre::Vector2& pivot, Ogre::Vector2& shift)
{
    if (slantRefused(indexEdge, boardDim))
        return Ogre::Vector2::ZERO;
    const int side = indexEdge % 4;
    const double w = boardDim.x, h = boardDim.y, amount = a;
    geometry::Vec2 centre;
    double sine = 0.0, cosine = 0.0; // of the turn, times the length of the slanted side
    switch (side) {
    // The turn cancels the slant. With w = 10, h = 4 and a = 3, shearing turns the upright
    // direction (0,4) into (-3,4), and a turn with sine -3 and cosine 4 over the length 5 makes it
    // (0,5). The centre is a corner that the shear leaves in place.
    case 0: centre = {w, h}; sine = -amount; cosine = h; break;
    case 1: centre = {0, 0}; sine = -amount; cosine = w; break;
    case 2: centre = {0, 0}; sine = amount; cosine = h; break;
    default: centre = {w, h}; sine = amount; cosine = w; break;
    }
    const double turn = std::atan2(sine, cosine);
    const double length = std::hypot(sine, cosine);
    // Dividing last keeps whole-number examples exact.
    auto rotated = [&](const geometry::Vec2& p) {
        const geometry::Vec2 d = p - centre;
        return centre
               + geometry::Vec2{(d.x * cosine - d.y * sine) / length, (d.x * sine + d.y * cosine) / length};
    };
    std::vector<geometry::Vec2> corners = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    geometry::Vec2 min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    geometry::Vec2 max{-min.x, -min.y};
    // The box comes from the board's corners, not from the outline. In the example the corners
    // become (2,5), (10,-1), (10,4) and (2,10), so the size is (8,11).
    for (geometry::Vec2& c : corners) {
        c = rotated(sheared(side, amount, w, h, c));
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    // Moves only as far as needed to remove negative values. In the example the minimum is (2,-1),
    // so the offset is (0,1) and the gap of 2 in x remains.
    const geometry::Vec2 offset{std::max(-min.x, 0.0), std::max(-min.y, 0.0)};
    auto place = [&](const Ogre::Vector2& p) {
        return toVector2(rotated(sheared(side, amount, w, h, toVec2(p))) + offset);
    };
    // Handles in use go through the same mapping. Shear, turn and shift are affine, so the mapped
    // handles describe exactly the mapped curve.
    for (auto& p : controlPoints)
        transformPoint(*p, place);
    slantedCorners.clear();
    for (const geometry::Vec2& c : corners)
        slantedCorners.push_back(toVector2(c + offset));
    angle = Ogre::Radian(static_cast<float>(turn));
    pivot = toVector2(centre);
    shift = toVector2(offset);
    markDirty();
    return toVector2(max - min);
}

// Applies just the shear of slant to the given list, without the turn and the shift. The parameter
// hides the member of the same name, so this contour's polygon and control points stay as they
// are.
void OuterContour::generateSlantedControlPoints(int indexEdge, float a, const Ogre::Vector2& boardDim,
                                                std::vector<ContourPoint>& points)
{
    if (a == 0.0f || slantRefused(indexEdge, boardDim))
        return;
    const int side = indexEdge % 4;
    auto shear = [&](const Ogre::Vector2& p) {
        return toVector2(sheared(side, a, boardDim.x, boardDim.y, toVec2(p)));
    };
    for (ContourPoint& p : points)
        transformPoint(p, shear);
}

float getArea(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c)
{
    const float x = a.distance(b), y = b.distance(c), z = c.distance(a);
    const float s = (x + y + z) / 2.0f;
    // Heron's formula: sides 3, 4 and 5 give s = 6 and the root of 36, which is 6. For points on
    // one line rounding can push the product below zero, and the clamp then gives 0 instead of
    // NaN.
    return std::sqrt(std::max(0.0f, s * (s - x) * (s - y) * (s - z)));
}

// Radius of the circle through the three points, as the product of the sides over four times the
// area: 3, 4 and 5 give 60 / 24 = 2.5. Points almost on one line give the largest float, standing
// for a straight run, which also avoids dividing by zero.
float getRadius(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c)
{
    const float area4 = 4.0f * getArea(a, b, c);
    if (area4 <= 0.001f)
        return std::numeric_limits<float>::max();
    return a.distance(b) * b.distance(c) * c.distance(a) / area4;
}

} // namespace render
