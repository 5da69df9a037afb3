#include "MergedHole.h"

#include "CachedContour.h"
#include "GeometryBridge.h"
#include "Math.h"
#include "NonRoundHole.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr float kNear = 0.001f;

bool near(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return std::fabs(a.x - b.x) <= kNear && std::fabs(a.y - b.y) <= kNear;
}

std::vector<int> classify(const Contour& of, const Contour& against)
{
    std::vector<int> marks;
    marks.reserve(of.points.size());
    for (const Ogre::Vector2& p : of.points) {
        const int c = against.contains(p);
        marks.push_back(c > 0 ? Contour::kInside : c < 0 ? Contour::kOutside : Contour::kOnOutline);
    }
    return marks;
}

// Inserts a point after index i, keeping the marks and (when kept) the wall states in step.
void insertAfter(Contour& c, std::vector<int>& marks, std::size_t i, const Ogre::Vector2& p)
{
    c.insert(static_cast<unsigned long>(i + 1), p);
    marks.insert(marks.begin() + static_cast<std::ptrdiff_t>(i + 1), Contour::kOnOutline);
    if (!c.edgeStates.empty())
        c.edgeStates.insert(c.edgeStates.begin() + static_cast<std::ptrdiff_t>(i + 1), 0);
}

void insertCrossings(Contour& a, std::vector<int>& marksA, Contour& b, std::vector<int>& marksB)
{
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        for (std::size_t j = 0; j < b.points.size(); ++j) {
            const Ogre::Vector2 a1 = a.points[i];
            const Ogre::Vector2 a2 = a.points[(i + 1) % a.points.size()];
            const Ogre::Vector2 b1 = b.points[j];
            const Ogre::Vector2 b2 = b.points[(j + 1) % b.points.size()];
            Ogre::Vector2 x;
            if (!Math::intersectsSegmentSegment(a1, a2, b1, b2, x))
                continue;
            if (!near(x, a1) && !near(x, a2))
                insertAfter(a, marksA, i, x);
            if (!near(x, b1) && !near(x, b2))
                insertAfter(b, marksB, j, x);
        }
    }
}

bool overlapping(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
{
    return !boundsApart(a, b);
}

// What a pairwise merge may change, to put back when it is refused.
struct Outline
{
    explicit Outline(const NonRoundHole& h)
        : points(h.points), normals(h.normals), edgeStates(h.edgeStates), limits(h.mDepthLimits)
    {
    }
    void restore(NonRoundHole& h) const
    {
        h.points = points;
        h.normals = normals;
        h.edgeStates = edgeStates;
        h.mDepthLimits = limits;
    }
    Contour::Points points;
    Contour::Normals normals;
    std::vector<int> edgeStates;
    std::map<int, Ogre::Vector2> limits;
};

// Drops the points inside the other hole and hides, or limits in depth, the walls that run
// inside it or along its outline.
void rebuild(NonRoundHole& self, const std::vector<int>& marks, const Ogre::Vector2& otherLimits)
{
    const Ogre::Vector2 own = self.getDepthLimits();
    const float depthSelf = std::fabs(own.y - own.x);
    const float depthOther = std::fabs(otherLimits.y - otherLimits.x);
    const std::size_t n = self.points.size();
    Contour::Points kept;
    std::vector<int> states;
    for (std::size_t i = 0; i < n; ++i) {
        const int current = self.edgeStates.empty() ? 0 : self.edgeStates[i];
        if (marks[i] == Contour::kInside)
            continue;
        const int index = static_cast<int>(kept.size());
        kept.push_back(self.points[i]);
        if (marks[i] == Contour::kOutside || marks[(i + 1) % n] == Contour::kOutside) {
            states.push_back(current);
        } else if (depthOther >= depthSelf) {
            states.push_back(Hole::eHidden);
        } else {
            states.push_back(Hole::eVisibleWithinLimits);
            self.mDepthLimits[index] = own.x == 0.0f && otherLimits.x == 0.0f
                                           ? Ogre::Vector2(depthOther, own.y)
                                           : Ogre::Vector2(own.x, own.y - depthOther);
        }
    }
    self.points = std::move(kept);
    self.edgeStates = std::move(states);
    const std::size_t m = self.points.size();
    if (self.updateOrdering(true)) {
        // Wall k of the reversed loop is the old wall m - k - 1 walked backwards.
        std::vector<int> reversed(m);
        std::map<int, Ogre::Vector2> limits;
        for (std::size_t k = 0; k < m; ++k) {
            const int old = static_cast<int>((2 * m - k - 1) % m);
            reversed[k] = self.edgeStates[old];
            const auto it = self.mDepthLimits.find(old);
            if (it != self.mDepthLimits.end())
                limits[static_cast<int>(k)] = it->second;
        }
        self.edgeStates = std::move(reversed);
        self.mDepthLimits = std::move(limits);
    }
    // The dropped points took their normals' places; the walls need their own again.
    self.computeWallNormals();
    self.dirty = 0;
    self.indicesDirty = 1;
}

} // namespace

MergedHole::~MergedHole()
{
    for (NonRoundHole* hole : mHoles) {
        if (hole->mMergedHole == this)
            hole->mMergedHole = nullptr;
    }
}

Ogre::AxisAlignedBox MergedHole::getBound() const
{
    Ogre::AxisAlignedBox box;
    for (const NonRoundHole* hole : mHoles)
        box.merge(hole->getBound());
    return box;
}

void MergedHole::tesselate() {}

bool MergedHole::getSide()
{
    return false;
}

int MergedHole::getType() const
{
    return 5;
}

bool MergedHole::isMergedHoleIncluded(const ContourList& list) const
{
    auto from = list.begin();
    for (const NonRoundHole* hole : mHoles) {
        from = std::find(from, list.end(), static_cast<const Contour*>(hole));
        if (from == list.end())
            return false;
    }
    return true;
}

bool MergedHole::merge(NonRoundHole* a, NonRoundHole* b)
{
    if (!a->valid() || !b->valid())
        return false;
    if (!overlapping(a->getBound(), b->getBound()))
        return false;
    const Outline beforeA(*a);
    const Outline beforeB(*b);
    std::vector<int> marksA = classify(*a, *b);
    std::vector<int> marksB = classify(*b, *a);
    insertCrossings(*a, marksA, *b, marksB);
    const Ogre::Vector2 limitsA = a->getDepthLimits();
    const Ogre::Vector2 limitsB = b->getDepthLimits();
    rebuild(*a, marksA, limitsB);
    rebuild(*b, marksB, limitsA);
    if (a->points.size() < 3 || b->points.size() < 3) {
        // A hole with no loop left would have no outline at all.
        beforeA.restore(*a);
        beforeB.restore(*b);
        return false;
    }
    return true;
}

bool MergedHole::addHole(NonRoundHole* hole)
{
    if (hole->mOval)
        return false;
    if (!mHoles.empty()) {
        if (std::find(mHoles.begin(), mHoles.end(), hole) != mHoles.end())
            return true;
        bool merged = false;
        for (NonRoundHole* member : mHoles)
            merged = merge(member, hole) || merged;
        if (!merged)
            return false;
    }
    mHoles.push_back(hole);
    hole->mMergedHole = this;
    if (mergeToOuterContour(hole))
        return true;
    mHoles.pop_back();
    hole->mMergedHole = nullptr;
    return false;
}

bool MergedHole::mergeToOuterContour(NonRoundHole* hole)
{
    // A member that was never tessellated has no outline yet.
    hole->tesselate();
    if (points.empty()) {
        points = hole->points;
        return true;
    }
    if (!overlapping(getBound(), hole->getBound()))
        return false;
    const Points before = points;
    const Outline beforeHole(*hole);
    std::vector<int> marksM = classify(*this, *hole);
    std::vector<int> marksH = classify(*hole, *this);
    insertCrossings(*this, marksM, *hole, marksH);
    if (hole->normals.size() != hole->points.size())
        hole->computeWallNormals();

    std::vector<int> linksM = marksM;
    std::vector<int> linksH = marksH;
    const std::size_t nH = hole->points.size();
    for (std::size_t j = 0; j < nH; ++j) {
        const Ogre::Vector2& pj = hole->points[j];
        const Ogre::Vector2 midNext = (pj + hole->points[(j + 1) % nH]) * 0.5f;
        const Ogre::Vector2 midPrev = (hole->points[(j + nH - 1) % nH] + pj) * 0.5f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!near(points[i], pj))
                continue;
            const bool touch = (contains(midNext) < 0 && contains(midPrev) < 0) || marksH[j] == kOutside;
            const int bit = touch ? kTouchBit : 0;
            linksH[j] = static_cast<int>(i) + bit;
            linksM[i] = static_cast<int>(j) + bit;
        }
    }
    std::replace(linksH.begin(), linksH.end(), kOnOutline, kOutside);

    std::vector<CachedContour> loops;
    // Every walk collects at least one point, so this many walks always suffice.
    const std::size_t maxWalks = points.size() + nH + 1;
    for (std::size_t walk = 0; walk < maxWalks; ++walk) {
        Points loop;
        process(this, linksM, hole, linksH, kOutside, kOutside, loop, 0, true, -1);
        if (loop.empty())
            break;
        loops.emplace_back();
        loops.back().points = std::move(loop);
        loops.back().updateOrdering(true);
    }
    if (loops.empty()) {
        points = before;
        beforeHole.restore(*hole);
        return false;
    }

    const CachedContour* chosen = &loops.front();
    if (loops.size() > 1) {
        for (const CachedContour& candidate : loops) {
            bool qualifies = true;
            for (const CachedContour& other : loops) {
                if (&other != &candidate && other.contains(&candidate, false) != 0) {
                    qualifies = false;
                    break;
                }
            }
            if (qualifies) {
                chosen = &candidate;
                break;
            }
        }
    }
    const Points& loop = chosen->points;
    const std::size_t n = loop.size();
    Points united;
    for (std::size_t k = 0; k < n; ++k) {
        const Ogre::Vector2& p = loop[k];
        const Ogre::Vector2& prev = loop[(k + n - 1) % n];
        const Ogre::Vector2& next = loop[(k + 1) % n];
        if (n > 2 && geometry::isOnSegment(toVec2(p), toVec2(prev), toVec2(next), kNear))
            continue;
        if (std::find(united.begin(), united.end(), p) != united.end())
            continue;
        united.push_back(p);
    }
    points = std::move(united);
    return true;
}

void MergedHole::getLimitsForPoint(const Ogre::Vector2& point, Ogre::Vector2& limits) const
{
    for (NonRoundHole* hole : mHoles) {
        if (hole->getIndex(point) < 0)
            continue;
        const Ogre::AxisAlignedBox box = hole->getBound();
        limits = Ogre::Vector2(box.getMinimum().y, box.getMaximum().y);
        return;
    }
}

void MergedHole::updateMemberAttributes()
{
    const std::size_t n = points.size();
    for (std::size_t e = 0; e < n && e < edgeStates.size(); ++e) {
        if (edgeStates[e] == 0)
            continue;
        const geometry::Vec2 a = toVec2(points[e]);
        const geometry::Vec2 b = toVec2(points[(e + 1) % n]);
        for (NonRoundHole* hole : mHoles) {
            const std::size_t m = hole->points.size();
            for (std::size_t w = 0; w < m && w < hole->edgeStates.size(); ++w) {
                const Ogre::Vector2 mid = (hole->points[w] + hole->points[(w + 1) % m]) * 0.5f;
                if (geometry::isOnSegment(toVec2(mid), a, b, kNear))
                    hole->edgeStates[w] = edgeStates[e];
            }
        }
    }
}

} // namespace render
