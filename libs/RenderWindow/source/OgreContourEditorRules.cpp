// The verification rules of the outline editor: which edits the edges' treatments allow,
// and whether the whole outline is still a valid board shape after an edit.
#include "OgreContourEditor.h"

#include "Board.h"
#include "Edge.h"
#include "GeometryBridge.h"

#include <cmath>

namespace {

constexpr const char* kTooFewPoints = "Unable to delete selected edge.\nPoints count should be at least 3.";
// An outline keeps at least three points, so deleting needs four.
constexpr int kFewestPointsToDelete = 4;

// Appends to the message instead of replacing it, so text the caller already gathered stays. A
// null message means that just the verdict is wanted. The result is false in every case, which
// lets a rule return this call directly.
bool refuse(std::string* message, const std::string& text)
{
    if (message)
        *message += text;
    return false;
}

} // namespace

// A profile counts when the edge has a profile type and is also marked valid. When getEdge yields
// null the answer is false, so such an index is treated as an untreated edge.
bool OgreContourEditor::hasContouring(int edge) const
{
    const render::Edge* e = mBoard->outline().getEdge(edge);
    return e && e->mType != render::Edge::eNoProfile && e->mValid;
}

bool OgreContourEditor::hasJoinery(int edge) const
{
    const render::Edge* e = mBoard->outline().getEdge(edge);
    return e && e->mJoineryType != 0;
}

bool OgreContourEditor::hasHoles(int edge) const
{
    const render::Edge* e = mBoard->outline().getEdge(edge);
    return e && !e->mHoles.empty();
}

// Gives one name per edge by precedence: an edge with both joinery and holes is reported as
// "joinery". Null means untreated, which is why callers use the result directly as their
// condition.
const char* OgreContourEditor::treatmentName(int edge) const
{
    if (hasContouring(edge))
        return "contouring";
    if (hasJoinery(edge))
        return "joinery";
    return hasHoles(edge) ? "holes" : nullptr;
}

int OgreContourEditor::pointCount() const
{
    return static_cast<int>(mBoard->outline().controlPoints.size());
}

// Does no range check, so index must lie in 0 to pointCount() - 1; run neighbour arithmetic
// through wrap() first. The reference is writable although the method is const, because the point
// belongs to the board's outline.
render::ContourPoint& OgreContourEditor::pointAt(int index) const
{
    return *mBoard->outline().controlPoints[static_cast<std::size_t>(index)];
}

// The second remainder brings negative indices into range: with four points, -1 % 4 is -1, plus 4
// is 3, so the edge before edge 0 is edge 3. An index of 4 becomes 0. The empty outline is
// answered first, since a remainder by zero is undefined.
int OgreContourEditor::wrap(int index) const
{
    const int n = pointCount();
    return n == 0 ? 0 : ((index % n) + n) % n;
}

bool OgreContourEditor::verifyDeleteSelectedEdgeAction(std::string* message) const
{
    if (pointCount() < kFewestPointsToDelete)
        return refuse(message, kTooFewPoints);
    if (const char* name = treatmentName(mCapturedEdgeIndex))
        return refuse(message, std::string("Cannot delete edge with ") + name);
    return true;
}

bool OgreContourEditor::verifyDeleteSelectedPointAction(std::string* message) const
{
    if (pointCount() < kFewestPointsToDelete)
        return refuse(message, kTooFewPoints);
    // Point i starts edge i and ends edge i - 1, so deleting it changes both edges and both must
    // be untreated. On a four-point outline, point 0 is checked against edges 0 and 3.
    const int i = capturedOutlineIndex();
    if (const char* name = treatmentName(i))
        return refuse(message, std::string("Cannot delete start point of an edge with ") + name);
    if (const char* name = treatmentName(wrap(i - 1)))
        return refuse(message, std::string("Cannot delete end point of an edge with ") + name);
    return true;
}

// Looks at the edge that starts at the captured point and at its holes alone; contouring or
// joinery there does not stop this conversion.
bool OgreContourEditor::verifySelectedPointToCurve(std::string* message) const
{
    if (hasHoles(capturedOutlineIndex()))
        return refuse(message, "Cannot convert point to curve because there are holes on the edge.");
    return true;
}

bool OgreContourEditor::verifySelectedEdgeToSegment(std::string* message) const
{
    const int e = mCapturedEdgeIndex;
    if (hasContouring(e))
        return refuse(message, "The reshaping affects the edges which has the contouring applied.");
    if (hasJoinery(e))
        return refuse(message, "The reshaping affects the edges which has the joinery applied");
    if (hasHoles(e))
        return refuse(message, "Cannot convert edge to curve because there are holes on the edge.");
    return true;
}

bool OgreContourEditor::verifySelectedEdgeToCurve(std::string* message) const
{
    // The edge's own treatments are tested first. That call has already written its reason into
    // message, so nothing is added here.
    if (!verifySelectedEdgeToSegment(message))
        return false;
    // Reshaping moves the ends shared with both neighbours, so their treatments matter too. For
    // edge 0 of four these are edges 3 and 1. Contouring on either neighbour is reported before
    // joinery on either, and joinery before holes.
    const int previous = wrap(mCapturedEdgeIndex - 1);
    const int next = wrap(mCapturedEdgeIndex + 1);
    const std::string text = "Cannot reshape since it affects the end points of an edge which has ";
    if (hasContouring(previous) || hasContouring(next))
        return refuse(message, text + "contouring");
    if (hasJoinery(previous) || hasJoinery(next))
        return refuse(message, text + "joinery");
    if (hasHoles(previous) || hasHoles(next))
        return refuse(message, text + "holes");
    return true;
}

bool OgreContourEditor::verifySelectedPointToFillet(std::string* message) const
{
    // Without a captured point this test is skipped, and the edge rules below still apply.
    if (mCapturedPoint && mCapturedPoint->flags != 0)
        return refuse(message, "Point fillet can be applied only on not curved points");
    const int i = capturedOutlineIndex();
    const int previous = wrap(i - 1);
    if (hasContouring(i) || hasJoinery(i) || hasContouring(previous) || hasJoinery(previous))
        return refuse(message,
                      "Cannot apply point fillet because at least one of the adjacent edges has contouring or joinery");
    return true;
}

bool OgreContourEditor::verifyInscribed(const char* shape, std::string* message) const
{
    const std::string text = std::string("Cannot convert to inscribed ") + shape + " because ";
    const int n = pointCount();
    if (n != 4)
        return refuse(message, text + "edge's number is not 4.");
    struct Check
    {
        bool (OgreContourEditor::*has)(int) const;
        const char* reason;
    };
    // The order of this table decides which reason is given, because the outer loop runs over
    // treatments and the inner one over edges. With a hole on edge 0 and contouring on edge 3, the
    // message names the contouring.
    static const Check checks[] = {{&OgreContourEditor::hasContouring, "there is at least one edge with contouring."},
                                   {&OgreContourEditor::hasJoinery, "there is at least one edge with joinery."},
                                   {&OgreContourEditor::hasHoles, "there is at least one edge with a hole."}};
    for (const Check& check : checks)
        for (int e = 0; e < n; ++e)
            if ((this->*check.has)(e))
                return refuse(message, text + check.reason);
    return true;
}

bool OgreContourEditor::verifyConvertToInscribedCircleAction(std::string* message) const
{
    return verifyInscribed("circle", message);
}

bool OgreContourEditor::verifyConvertToInscribedOvalAction(std::string* message) const
{
    return verifyInscribed("oval", message);
}

// The distance is measured to edge j's own polygon segments, so that curved edges before j do
// not shift which samples count as edge j.
bool OgreContourEditor::verifyAddPoint(bool curve, std::string* message) const
{
    render::OuterContour& outline = mBoard->outline();
    // The sample ranges read below (first to end of each control point) index the tessellated
    // polygon, so a dirty outline has to be rebuilt before they are used.
    if (outline.dirty)
        outline.tesselate();
    const std::vector<Ogre::Vector2>& polygon = outline.getPoints();
    const std::size_t size = polygon.size();
    const std::string kind = curve ? "Cannot add curve point on " : "Cannot add point on ";
    for (int j = 0; j < pointCount(); ++j) {
        if (!hasContouring(j) && !hasJoinery(j))
            continue;
        const char* name = hasContouring(j) ? "contouring" : "joinery";
        // A new point on the captured edge would split that edge, so its treatment refuses without
        // measuring a distance. Other treated edges refuse when the hint point comes within their
        // width.
        if (j == mCapturedEdgeIndex)
            return refuse(message, kind + "edge with " + name);
        const render::ContourPoint& start = *outline.controlPoints[static_cast<std::size_t>(j)];
        const float reach = outline.edges[static_cast<std::size_t>(j)].getWidth(outline.getHeight());
        // The remainder closes the polygon: with 40 samples, segment 39 runs from sample 39 back
        // to sample 0. Testing size first keeps the body, and its remainder by size, from running
        // on an empty polygon.
        for (std::uint64_t n = start.first; n < start.end && size > 0; ++n) {
            geometry::Vec2 closest;
            const double squared = geometry::squaredDistancePointSegment(
                render::toVec2(mHintPoint), render::toVec2(polygon[n % size]), render::toVec2(polygon[(n + 1) % size]),
                closest);
            // The helper returns a squared distance while reach is a length, hence the root.
            // Touching counts as inside: a squared distance of 100 against a reach of 10 refuses.
            if (static_cast<float>(std::sqrt(squared)) <= reach)
                return refuse(message, kind + "intersection with " + name);
        }
    }
    return true;
}

// Leaves out the thickness axis and maps the other two to the outline's x and y. A board of 18 x
// 700 x 300 with its thickness along X gives the rectangle (0, 0) to (300, 700).
void OgreContourEditor::getBoardShapeBoundingRectangle(Ogre::Vector2& min, Ogre::Vector2& max) const
{
    const Ogre::Vector3 d = mBoard->getDimensions();
    min = Ogre::Vector2::ZERO;
    switch (mBoard->getBoardOrientation()) {
    case render::Board::ThicknessAlongX: max = Ogre::Vector2(d.z, d.y); break;
    case render::Board::ThicknessAlongY: max = Ogre::Vector2(d.x, d.z); break;
    default: max = Ogre::Vector2(d.x, d.y); break;
    }
}

bool OgreContourEditor::verifyBoard(std::string* message)
{
    render::OuterContour& outline = mBoard->outline();
    outline.ignoreEdges(true);
    outline.dirty = 1;
    outline.tesselate();
    Ogre::Vector2 min;
    Ogre::Vector2 max;
    getBoardShapeBoundingRectangle(min, max);
    // Every check runs before a reason is written, so the user learns of all the problems at once
    // instead of one per attempt.
    const bool crosses = outline.hasContourIntersections(true);
    const bool outside = outline.isContourIntersectsBoundingRectangle(min, max, true);
    const bool reversed = outline.getOrientedArea() < 0.0f;
    const bool badProfiles = !mBoard->validEdges();
    std::string holeText;
    const bool badHoles = !mBoard->areHolePositionsValid(&holeText);
    std::vector<std::string> reasons;
    if (crosses)
        reasons.emplace_back("Contour intersections are not allowed.\n");
    if (outside)
        reasons.emplace_back("Point moved to location outside of board.\n");
    if (reversed)
        reasons.emplace_back("Contour is not valid.\n");
    // Crossing edges suppress this reason, not the refusal.
    if (badProfiles && !crosses)
        reasons.emplace_back("Some edge contouring will become invalid.\n");
    if (badHoles)
        reasons.push_back(holeText);
    if (!crosses && !outside && !reversed && !badProfiles && !badHoles)
        return true;
    if (message) {
        // A single reason stands by itself; the heading is added from two reasons on.
        if (reasons.size() >= 2)
            *message += "Cannot change the shape because of the following reason(s):\n";
        for (const std::string& reason : reasons)
            *message += reason;
    }
    return false;
}

bool OgreContourEditor::checkIntersections(int point, const render::ContourPoint& candidate)
{
    render::OuterContour& outline = mBoard->outline();
    if (point < 0 || point >= pointCount())
        return false;
    render::ContourPoint& target = *outline.controlPoints[static_cast<std::size_t>(point)];
    // The candidate is tried in the real outline, so the point's value is copied first. Assigning
    // through the reference keeps the same point object in the list, and pointers to it stay
    // valid.
    const render::ContourPoint kept(target);
    target = candidate;
    outline.ignoreEdges(true);
    outline.dirty = 1;
    outline.tesselate();
    const bool crosses = outline.hasContourIntersections(true);
    // The point must be restored before the second tessellation; otherwise the polygon would go on
    // showing the candidate.
    target = kept;
    outline.dirty = 1;
    outline.tesselate();
    return crosses;
}
