/*
 * Insets a closed polygon edge by edge, each by the extrusion width of its profile, and repairs
 * the joints between the edges. Lengths and smooth joints are measured first, on the untouched
 * contour, because profiling changes the points. Edges are then handled in index order on one
 * shared point list, so an edge can meet a joint that an earlier edge has already moved. For one
 * edge the path is: take a snapshot, insert split points at the profile's ends, move the stretch
 * between them, rebuild the start corner, then the end corner. A step that fails after the
 * snapshot puts it back.
 */
#include "OutlineProfiler.h"

#include "Math.h"
#include "OuterContour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace render {

namespace {

constexpr float kNear = 0.001f;
// In radians, about 0.57 degrees.
constexpr float kSmoothAngle = 0.01f;

// Compares each axis on its own, so two points may lie up to about 0.0014 apart diagonally and
// still coincide.
bool coincide(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return std::fabs(a.x - b.x) <= kNear && std::fabs(a.y - b.y) <= kNear;
}

Ogre::Vector2 unit(const Ogre::Vector2& v)
{
    Ogre::Vector2 u = v;
    u.normalise();
    return u;
}

// The direction turned by minus 90 degrees: from (0,0) to (1,0) the normal is (0,-1). Subtracting
// it in moveInward therefore shifts the edge towards +y, to the left of its direction of travel.
Ogre::Vector2 segmentNormal(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return unit(Ogre::Vector2(b.y - a.y, a.x - b.x));
}

// Undoes the turn made by segmentNormal: applied to a segment's normal it gives the segment's
// direction, so (0,-1) becomes (1,0).
Ogre::Vector2 quarterTurn(const Ogre::Vector2& v)
{
    return Ogre::Vector2(-v.y, v.x);
}

bool smoothAngle(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // the comparison would call parallel vectors not smooth; the clamp prevents that.
    return std::fabs(std::acos(std::clamp(a.dotProduct(b), -1.0f, 1.0f))) <= kSmoothAngle;
}

} // namespace

OutlineProfiler::OutlineProfiler(OuterContour& outline)
    : mOutline(outline)
{
}

void OutlineProfiler::apply()
{
    if (mOutline.points.size() < 3)
        return;
    // Has to come before the first profileEdge call, which reads the lengths of the edge and its
    // neighbours and the smooth flags as they were before any point moved.
    measureEdges();
    for (int k = 0; k < static_cast<int>(mOutline.controlPoints.size()); ++k)
        profileEdge(k);
}

// Point indices may run past the end of the list: with 8 points, an edge that ends at index 8 ends
// on point 0. The list must not be empty, since the size is the divisor.
std::size_t OutlineProfiler::wrap(std::uint64_t index) const
{
    return static_cast<std::size_t>(index % mOutline.points.size());
}

const Ogre::Vector2& OutlineProfiler::at(std::uint64_t index) const
{
    return mOutline.points[wrap(index)];
}

ContourPoint& OutlineProfiler::control(int k) const
{
    return *mOutline.controlPoints[static_cast<std::size_t>(k)];
}

int OutlineProfiler::previous(int k) const
{
    // Adding n keeps the left operand from going negative: k = 0 with n = 4 gives 3.
    const int n = static_cast<int>(mOutline.controlPoints.size());
    return (k + n - 1) % n;
}

int OutlineProfiler::next(int k) const
{
    return (k + 1) % static_cast<int>(mOutline.controlPoints.size());
}

float OutlineProfiler::extrusion(const Edge& edge) const
{
    return edge.mType == Edge::eNoProfile ? 0.0f : edge.getExtrusionWidth(mOutline.height);
}

// Compares wrapped indices, because the last edge may end at the point count while the first one
// starts at 0. If the indices differ, the two edges have a stretch of polygon between them, which
// gapCorner handles.
bool OutlineProfiler::touchesPrevious(int k) const
{
    return wrap(control(previous(k)).end) == wrap(control(k).first);
}

bool OutlineProfiler::touchesNext(int k) const
{
    return wrap(control(k).end) == wrap(control(next(k)).first);
}

void OutlineProfiler::measureEdges()
{
    const int n = static_cast<int>(mOutline.controlPoints.size());
    mSmoothEnd.assign(static_cast<std::size_t>(n), false);
    for (int k = 0; k < n; ++k) {
        const ContourPoint& c = control(k);
        const ContourPoint& following = control(next(k));
        // Adding size - 1 steps back one point without the unsigned index dropping below zero when
        // the end is 0.
        const Ogre::Vector2 u1 = unit(at(c.end) - at(c.end + mOutline.points.size() - 1));
        const Ogre::Vector2 u2 = unit(at(following.first + 1) - at(following.first));
        const ContourNormal& joint = mOutline.normals[wrap(c.end)];
        // Either test is enough: the two segments meeting at the joint run on almost straight, or
        // the joint's stored normals almost agree even though the segments bend.
        mSmoothEnd[static_cast<std::size_t>(k)] =
            smoothAngle(u1, u2) || smoothAngle(joint.outgoing, joint.incoming);
        float length = 0.0f;
        for (std::uint64_t j = c.first; j < c.end; ++j)
            length += at(j).distance(at(j + 1));
        mOutline.edges[static_cast<std::size_t>(k)].mLength = length;
    }
}

OutlineProfiler::Backup OutlineProfiler::backup() const
{
    return Backup{mOutline.points, mOutline.normals, mOutline.getControlPointsCopy()};
}

// Writes the saved values into the existing control point objects instead of replacing the
// pointers. Edges are not part of the snapshot, so the edge is marked invalid here; apply ignores
// the result of profileEdge, and mValid is what remains of the failure.
void OutlineProfiler::restore(const Backup& saved, int k)
{
    mOutline.points = saved.points;
    mOutline.normals = saved.normals;
    for (std::size_t i = 0; i < saved.controls.size(); ++i)
        *mOutline.controlPoints[i] = saved.controls[i];
    mOutline.edges[static_cast<std::size_t>(k)].mValid = false;
}

bool OutlineProfiler::profileEdge(int k)
{
    Edge& edge = mOutline.edges[static_cast<std::size_t>(k)];
    edge.mValid = true;
    if (edge.mType == Edge::eNoProfile)
        return true;
    const Edge& before = mOutline.edges[static_cast<std::size_t>(previous(k))];
    const Edge& after = mOutline.edges[static_cast<std::size_t>(next(k))];
    Profile profile;
    profile.width = extrusion(edge);
    const float offset = edge.mProfileStart;
    const float length = edge.mProfileLength;
    const float edgeLength = edge.mLength;
    // A length near zero means the profile runs to the end of the edge, as does one that reaches
    // it. On an edge of 10, offset 2 with length 3 gives a start at 2 and an end at 5; offset 2
    // with length 8 has no end of its own. The end distance is then the largest float, so that no
    // neighbour's width can reach it, and a start of -1 stands for the corner itself.
    profile.hasEnd = !(length < kNear || offset + length >= edgeLength - kNear);
    profile.endDistance = profile.hasEnd ? offset + length : std::numeric_limits<float>::max();
    profile.startDistance = offset < kNear ? -1.0f : offset;

    // A profile wholly inside its neighbour's is not drawn.
    const float beforeWidth = extrusion(before);
    if (before.mType != Edge::eNoProfile) {
        if (beforeWidth >= profile.endDistance) {
            edge.mValid = false;
            return false;
        }
    } else if (after.mType != Edge::eNoProfile
               && std::max(0.0f, profile.startDistance) >= edgeLength - extrusion(after)) {
        edge.mValid = false;
        return false;
    }
    // A zero-width profile over the whole edge has nothing to split or move, so the costly copy of
    // the outline is skipped.
    if (profile.width == 0.0f && !profile.hasEnd && offset < kNear)
        return true;

    // Must be taken before simplifyCurve and placeSplits, the first calls that may change the
    // outline.
    const Backup saved = backup();
    const bool curve = control(k).leavesCurved();
    if (curve && profile.width != 0.0f && !mOutline.simplifyCurve(k, profile.width)) {
        restore(saved, k);
        return false;
    }
    // A previous profile that stops short of its own end does not reach this corner, so it takes
    // nothing from this edge.
    const bool partialBefore = before.mProfileLength > kNear
                               && before.mProfileStart + before.mProfileLength < before.mLength - kNear;
    profile.previousCorner = partialBefore ? 0.0f : beforeWidth;
    // A start inside the strip taken by the previous profile counts as the corner: with a previous
    // width of 0.3 and an offset of 0.2 no start split is made.
    profile.startsAtCorner = offset < kNear || profile.startDistance - profile.previousCorner < kNear;

    // Also runs for a zero width, where the splits are inserted and recorded but no point moves.
    placeSplits(k, profile);
    if (profile.width == 0.0f)
        return true;
    // Copies, not references: moveInward shifts these very points, and the corner code needs the
    // old positions to reconstruct the neighbours' lines.
    const Ogre::Vector2 unmovedStart = at(control(k).first);
    const Ogre::Vector2 unmovedEnd = at(control(k).end);
    moveInward(k, profile);
    const bool partial = profile.hasEnd || !profile.startsAtCorner;
    if (partial && mOutline.hasContourIntersections(true)) {
        restore(saved, k);
        return false;
    }
    if (curve) {
        mOutline.removeIntersectionsInsideCurve(k);
        // Equal indices mean that no segment of the curve survived, so there is nothing left to
        // build corners on.
        if (control(k).end == control(k).first) {
            restore(saved, k);
            return false;
        }
    }
    // Filled only by a sharp start corner. The end corner compares its own hit with it, so the
    // start has to be rebuilt first.
    std::optional<Ogre::Vector2> startHit;
    if (profile.startsAtCorner && !rebuildStartCorner(k, profile, unmovedStart, startHit)) {
        restore(saved, k);
        return false;
    }
    if (!profile.hasEnd && !rebuildEndCorner(k, profile, unmovedEnd, startHit, unmovedStart)) {
        restore(saved, k);
        return false;
    }
    return true;
}

// Doubles a point, leaving a segment of zero length that opens into a step wall once one of the
// two copies moves. Point and normal are copied before the insertion, which can reallocate the
// lists, and the normal is written afterwards to replace the mean that insert assigns.
void OutlineProfiler::insertCopy(std::uint64_t after)
{
    const Ogre::Vector2 point = at(after);
    const ContourNormal normal = mOutline.normals[wrap(after)];
    mOutline.insert(static_cast<int>(after + 1), point);
    mOutline.normals[static_cast<std::size_t>(after + 1)] = normal;
}

void OutlineProfiler::insertOnSegment(std::uint64_t position, const Ogre::Vector2& point)
{
    // The inserted point takes the mean of the segment's two normals.
    mOutline.insert(static_cast<int>(position), point);
}

// Gives the wall from a to b one normal that runs along the edge. For an edge going towards +x
// with normal (0,-1), a start step faces (1,0) and an end step faces (-1,0).
void OutlineProfiler::setStep(std::uint64_t a, std::uint64_t b, const Ogre::Vector2& sum, bool forward)
{
    Ogre::Vector2 t = quarterTurn(unit(sum));
    if (!forward)
        t = -t;
    mOutline.normals[wrap(a)].outgoing = t;
    mOutline.normals[wrap(b)].incoming = t;
}

// Walks the edge with a running distance and inserts points where the profile starts and ends. For
// a single segment of length 10 from point 0, with a start at 2 and an end at 5, the result is: 0
// the corner, 1 the unmoved start, 2 the moved start, 3 the moved end, 4 the unmoved end, 5 the
// far corner. Profile start and end are then 2 and 3. With a width that is not positive the points
// are not doubled.
void OutlineProfiler::placeSplits(int k, Profile& profile)
{
    ContourPoint& c = control(k);
    const bool stepped = profile.width > 0.0f;
    // For k above 0 the previous edge has already been profiled, so the first point is taken to
    // lie that edge's width along this one. For k = 0 the previous edge is the last one and has
    // not moved yet.
    float distance = k != 0 && (profile.hasEnd || !profile.startsAtCorner) ? profile.previousCorner : 0.0f;
    bool needStart = !profile.startsAtCorner;
    std::uint64_t j = c.first;
    while (j < c.end) {
        const float segment = at(j).distance(at(j + 1));
        if (needStart) {
            const bool onPoint = std::fabs(distance - profile.startDistance) < kNear;
            // A split less than kNear before the segment's end is left to the next segment, where
            // it counts as lying on the point; this avoids tiny segments.
            if (onPoint || profile.startDistance + kNear <= distance + segment) {
                std::uint64_t start = j;
                if (!onPoint) {
                    const float t = (profile.startDistance - distance) / segment;
                    insertOnSegment(j + 1, at(j) + (at(j + 1) - at(j)) * t);
                    start = j + 1;
                }
                if (stepped) {
                    const ContourNormal& n = mOutline.normals[wrap(start)];
                    // Summed into a value before insertCopy, since the insertion can invalidate
                    // the reference n.
                    const Ogre::Vector2 sum = n.outgoing + n.incoming;
                    insertCopy(start);
                    setStep(start, start + 1, sum, true);
                    // Of the two copies the first stays as the foot of the wall and the second
                    // moves. At the profile's end it is the other way round, so end is not
                    // advanced.
                    ++start;
                }
                profile.start = static_cast<std::int64_t>(start);
                needStart = false;
                j = start;
                distance = profile.startDistance;
                // Goes on without advancing j, so that the rest of the same segment is searched
                // for the end split.
                continue;
            }
        } else if (profile.hasEnd) {
            const bool onPoint = std::fabs(distance - profile.endDistance) < kNear;
            if (onPoint || profile.endDistance + kNear < distance + segment) {
                std::uint64_t end = j;
                if (!onPoint) {
                    const float t = (profile.endDistance - distance) / segment;
                    insertOnSegment(j + 1, at(j) + (at(j + 1) - at(j)) * t);
                    end = j + 1;
                }
                if (stepped) {
                    const ContourNormal& n = mOutline.normals[wrap(end)];
                    const Ogre::Vector2 sum = n.outgoing + n.incoming;
                    insertCopy(end);
                    setStep(end, end + 1, sum, false);
                }
                profile.end = static_cast<std::int64_t>(end);
                break;
            }
        }
        distance += segment;
        ++j;
    }
    // Stored relative to the edge's first point; -1 means that this side has no split.
    const auto first = static_cast<std::int64_t>(c.first);
    c.profileStart = profile.start >= 0 ? static_cast<std::int32_t>(profile.start - first) : -1;
    c.profileEnd = profile.end >= 0 ? static_cast<std::int32_t>(profile.end - first) : -1;
}

void OutlineProfiler::moveInward(int k, const Profile& profile)
{
    const ContourPoint& c = control(k);
    const std::uint64_t from = profile.start >= 0 ? static_cast<std::uint64_t>(profile.start) : c.first;
    const std::uint64_t to = profile.end >= 0 ? static_cast<std::uint64_t>(profile.end) : c.end;
    for (std::uint64_t index = from; index <= to; ++index) {
        const std::size_t i = wrap(index);
        const ContourNormal& n = mOutline.normals[i];
        // The first point uses its outgoing normal, because its incoming one belongs to the step
        // wall or the previous edge. The last point uses its incoming normal for the same reason,
        // mirrored.
        mOutline.points[i] -= (index == from ? n.outgoing : n.incoming) * profile.width;
    }
}

// Chooses by the kind of joint: edges with a gap between them, a smooth joint, where nearly
// parallel lines have no usable crossing and a step is built instead, or a sharp one, where the
// two lines are intersected. Only the sharp case sets hit.
bool OutlineProfiler::rebuildStartCorner(int k, const Profile& profile, const Ogre::Vector2& unmoved,
                                         std::optional<Ogre::Vector2>& hit)
{
    const int before = previous(k);
    if (!touchesPrevious(k))
        return gapCorner(k, true, unmoved, profile.width);
    if (mSmoothEnd[static_cast<std::size_t>(before)]) {
        // Edges are profiled in order: an earlier neighbour has already moved the joint.
        if (!insetAtJoint(before, false))
            smoothCorner(k, true, profile.width);
        else if (before < k)
            joinInsets(k, true, profile.width, extrusion(mOutline.edges[static_cast<std::size_t>(before)]));
        return true;
    }
    Ogre::Vector2 x;
    if (!sharpCorner(k, true, unmoved, x))
        return false;
    hit = x;
    return true;
}

// Mirrors rebuildStartCorner. The next edge has a lower index only when k is the last edge;
// otherwise two insets at a smooth joint are joined later, from the next edge's start.
bool OutlineProfiler::rebuildEndCorner(int k, const Profile& profile, const Ogre::Vector2& unmoved,
                                       const std::optional<Ogre::Vector2>& startHit,
                                       const Ogre::Vector2& unmovedStart)
{
    if (!touchesNext(k))
        return gapCorner(k, false, unmoved, profile.width);
    if (mSmoothEnd[static_cast<std::size_t>(k)]) {
        const int after = next(k);
        if (!insetAtJoint(after, true))
            smoothCorner(k, false, profile.width);
        else if (after < k)
            joinInsets(k, false, profile.width, extrusion(mOutline.edges[static_cast<std::size_t>(after)]));
        return true;
    }
    Ogre::Vector2 x;
    if (!sharpCorner(k, false, unmoved, x))
        return false;
    // The two corners crossed over: the profile is wider than the edge allows.
    return !startHit || (x - *startHit).dotProduct(unmoved - unmovedStart) >= 0.0f;
}

// Lists the edge's segments starting from the corner being rebuilt, so that the crossing nearest
// to it is found first. A lone segment becomes an endless line, as either end may have to grow. In
// a longer edge the outer segments are rays open beyond the edge's ends and the inner ones stay
// bounded. An edge without segments gives an empty list.
std::vector<OutlineProfiler::Probe> OutlineProfiler::edgeProbes(int k, bool fromStart) const
{
    const ContourPoint& c = control(k);
    std::vector<Probe> probes;
    if (c.end <= c.first)
        return probes;
    if (c.end - c.first == 1) {
        probes.push_back({at(c.first), at(c.end), Probe::eLine, segmentNormal(at(c.first), at(c.end)), c.first});
        return probes;
    }
    for (std::uint64_t s = c.first; s < c.end; ++s) {
        const Ogre::Vector2 normal = segmentNormal(at(s), at(s + 1));
        if (s == c.first)
            probes.push_back({at(s + 1), at(s), Probe::eRay, normal, s});
        else if (s + 1 == c.end)
            probes.push_back({at(s), at(s + 1), Probe::eRay, normal, s});
        else
            probes.push_back({at(s), at(s + 1), Probe::eSegment, normal, s});
    }
    if (!fromStart)
        std::reverse(probes.begin(), probes.end());
    return probes;
}

namespace {

bool meet(const Ogre::Vector2& a1, const Ogre::Vector2& a2, int kindA, const Ogre::Vector2& b1,
          const Ogre::Vector2& b2, int kindB, Ogre::Vector2& out)
{
    // Kinds in the order line, ray, segment; the lower kind goes first.
    if (kindA > kindB)
        return meet(b1, b2, kindB, a1, a2, kindA, out);
    // With the kinds sorted the key is 0, 1, 2, 4, 5 or 8: ray and segment give 1 * 3 + 2 = 5, and
    // two segments give 8, the default.
    switch (kindA * 3 + kindB) {
    case 0: return Math::intersectsLineLine(a1, a2, b1, b2, out);
    case 1: return Math::intersectsLineRay(a1, a2, b1, b2, out);
    case 2: return Math::intersectsLineSegment(a1, a2, b1, b2, out);
    case 4: return Math::intersectsRayRay(a1, a2, b1, b2, out);
    case 5: return Math::intersectsRaySegment(a1, a2, b1, b2, out);
    default: return Math::intersectsSegmentSegment(a1, a2, b1, b2, out);
    }
}

} // namespace

// Finds where the moved edge crosses its neighbour and makes that crossing the new joint. The
// joint point has already moved with this edge, so the neighbour's adjoining segment is rebuilt
// from the unmoved position, as a ray that may run on past it. Returns false without changing the
// outline if there is no crossing.
bool OutlineProfiler::sharpCorner(int k, bool atStart, const Ogre::Vector2& unmoved, Ogre::Vector2& hit)
{
    const int neighbour = atStart ? previous(k) : next(k);
    const ContourPoint& other = control(neighbour);
    std::vector<Probe> theirs;
    if (atStart) {
        // Counts down with an unsigned index; the test comes before the decrement, so the loop
        // also ends correctly when other.first is 0.
        for (std::uint64_t q = other.end; q-- > other.first;) {
            if (q + 1 == other.end)
                theirs.push_back({at(q), unmoved, Probe::eRay, segmentNormal(at(q), unmoved), q});
            else
                theirs.push_back({at(q), at(q + 1), Probe::eSegment, segmentNormal(at(q), at(q + 1)), q});
        }
    } else {
        for (std::uint64_t q = other.first; q < other.end; ++q) {
            if (q == other.first)
                theirs.push_back({at(q + 1), unmoved, Probe::eRay, segmentNormal(unmoved, at(q + 1)), q});
            else
                theirs.push_back({at(q), at(q + 1), Probe::eSegment, segmentNormal(at(q), at(q + 1)), q});
        }
    }
    const std::uint64_t farSegment = atStart ? other.first : other.end - 1;
    const Ogre::Vector2 farPoint = atStart ? at(other.first) : at(other.end);
    for (const Probe& mine : edgeProbes(k, atStart)) {
        for (const Probe& probe : theirs) {
            Ogre::Vector2 x;
            if (!meet(mine.from, mine.through, mine.kind, probe.from, probe.through, probe.kind, x))
                continue;
            // A crossing at the neighbour's far end would leave that edge with no length.
            if (probe.index == farSegment && coincide(x, farPoint))
                return false;
            const ContourPoint& c = control(k);
            // Collects the points cut off between the two crossing segments; the joint itself
            // stays and is moved to the crossing. If the neighbour covers points 0 to 3 and this
            // edge 3 to 6, a start crossing of segments 1 and 4 removes 2 and 4, leaving 0, 1, 3,
            // 5, 6.
            std::vector<std::size_t> gone;
            if (atStart) {
                for (std::uint64_t i = probe.index + 1; i < other.end; ++i)
                    gone.push_back(wrap(i));
                for (std::uint64_t i = c.first + 1; i <= mine.index; ++i)
                    gone.push_back(wrap(i));
            } else {
                for (std::uint64_t i = other.first + 1; i <= probe.index; ++i)
                    gone.push_back(wrap(i));
                for (std::uint64_t i = mine.index + 1; i < c.end; ++i)
                    gone.push_back(wrap(i));
            }
            // Removing from the highest index down keeps the remaining indices right, and dropping
            // duplicates keeps a wrapped index from being removed twice.
            std::sort(gone.begin(), gone.end(), std::greater<std::size_t>());
            gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
            for (std::size_t i : gone)
                mOutline.removePolygonPoint(i);
            // Looked up again, because the removals renumber the points.
            const std::size_t corner = wrap(atStart ? control(k).first : control(next(k)).first);
            mOutline.points[corner] = x;
            ContourNormal& n = mOutline.normals[corner];
            (atStart ? n.outgoing : n.incoming) = mine.normal;
            (atStart ? n.incoming : n.outgoing) = probe.normal;
            hit = x;
            return true;
        }
    }
    return false;
}

void OutlineProfiler::smoothCorner(int k, bool atStart, float width)
{
    const ContourPoint& c = control(k);
    const std::size_t moved = wrap(atStart ? c.first : c.end);
    const ContourNormal normal = mOutline.normals[moved];
    const Ogre::Vector2 sum = unit(normal.outgoing + normal.incoming);
    // Adding the mean normal times the width takes back the inward move. The normals were copied
    // above because they are still read after the insertion.
    const Ogre::Vector2 unmoved = mOutline.points[moved] + sum * width;
    // A negative width steps back out: the wall faces the other way.
    const Ogre::Vector2 step = width < 0.0f ? -quarterTurn(sum) : quarterTurn(sum);
    if (atStart) {
        // A step wall from the unmoved corner down to the moved one.
        const std::size_t position = moved == 0 ? mOutline.points.size() : moved;
        mOutline.insert(static_cast<int>(position), unmoved);
        const std::size_t corner = moved == 0 ? 0 : moved + 1;
        mOutline.normals[position] = ContourNormal{step, normal.incoming};
        mOutline.normals[corner].incoming = step;
    } else {
        mOutline.insert(static_cast<int>(moved + 1), unmoved);
        mOutline.normals[moved].outgoing = step;
        mOutline.normals[moved + 1] = ContourNormal{normal.outgoing, step};
    }
}

// Tells whether the neighbour's profile reaches the shared joint, reading a length near zero as
// "to the end", just as profileEdge does.
bool OutlineProfiler::insetAtJoint(int neighbour, bool atItsStart) const
{
    const Edge& edge = mOutline.edges[static_cast<std::size_t>(neighbour)];
    if (edge.mType == Edge::eNoProfile || extrusion(edge) <= 0.0f)
        return false;
    if (atItsStart)
        return edge.mProfileStart < kNear;
    return edge.mProfileLength < kNear || edge.mProfileStart + edge.mProfileLength >= edge.mLength - kNear;
}

void OutlineProfiler::joinInsets(int k, bool atStart, float width, float neighbourWidth)
{
    const ContourPoint& c = control(k);
    const std::size_t joint = wrap(atStart ? c.first : c.end);
    const ContourNormal& normal = mOutline.normals[joint];
    // With a width of 0.5 and a neighbour's of 0.3 the joint has moved 0.8; this puts it at 0.5,
    // and the step of 0.2 adds a point at 0.3. With a width of 0.2 the step is -0.1, which again
    // leads to 0.3.
    mOutline.points[joint] += unit(normal.outgoing + normal.incoming) * neighbourWidth;
    if (std::fabs(width - neighbourWidth) > kNear)
        smoothCorner(k, atStart, width - neighbourWidth);
}

// Takes the first crossing counted from the chosen end of the edge; hit is meaningful only when
// the result is true.
bool OutlineProfiler::lineMeetsEdge(int k, bool fromStart, const Ogre::Vector2& a,
                                    const Ogre::Vector2& b, Ogre::Vector2& hit) const
{
    for (const Probe& probe : edgeProbes(k, fromStart)) {
        if (meet(a, b, Probe::eLine, probe.from, probe.through, probe.kind, hit))
            return true;
    }
    return false;
}

bool OutlineProfiler::gapCorner(int k, bool atStart, const Ogre::Vector2& unmoved, float width)
{
    ContourPoint& c = control(k);
    if (atStart) {
        const int before = previous(k);
        const Ogre::Vector2 gap = at(control(before).end);
        if (extrusion(mOutline.edges[static_cast<std::size_t>(before)]) == width
            || gap.distance(unmoved) <= kNear)
            return true;
        Ogre::Vector2 x;
        if (!lineMeetsEdge(k, true, unmoved, gap, x))
            return false;
        mOutline.removePolygonPoint(wrap(c.first));
        if (c.first > 0)
            --c.first;
        return true;
    }
    const Ogre::Vector2 gap = at(control(next(k)).first);
    const std::size_t end = wrap(c.end);
    // Coincident points give the gap line no direction, so the end simply returns to its unmoved
    // position.
    if (gap.distance(unmoved) <= kNear) {
        mOutline.points[end] = unmoved;
        return true;
    }
    Ogre::Vector2 x;
    if (!lineMeetsEdge(k, false, unmoved, gap, x))
        return false;
    // Slides the moved end along its edge until it lies on the line of the gap.
    mOutline.points[end] = x;
    return true;
}

} // namespace render
