#pragma once

#include "Contour.h"
#include "ContourPoint.h"
#include "Edge.h"
#include "Group.h"

#include <OgreMesh.h>

#include <OgreMath.h>
#include <OgreMatrix3.h>
#include <OgreMatrix4.h>
#include <OgreQuaternion.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace geometry {
struct Vec2;
}

namespace render {

class MergedHole;
class Object;

// The outline of one board: a loop of control points joined by straight edges or cubic
// Bezier curves, one edge record per control point (edge i runs from point i to i + 1), and
// the board thickness. Outline (x, y) lies at (x, thickness, y) in the board's frame.
//
// Point edits that change neighbours can report them for undo: changedIndices and
// changedPoints, when both are given, receive in slots 0, 1, 2 the index and a full copy
// (sub-edges included) of each neighbour as it was before the edit.
class OuterContour : public Contour
{
public:
    // Tessellated points from .. to - 1.
    struct Limit
    {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
    };

    OuterContour();
    OuterContour(const OuterContour& other);
    OuterContour& operator=(const OuterContour& other);
    ~OuterContour() override;
    OuterContour* clone() const;

    Ogre::AxisAlignedBox getBound() const override;
    void tesselate() override;
    bool getSide() override;
    void clean() override;
    int getType() const override;

    // Building.
    void setDimensions(const Ogre::Vector3& size);
    void addPoint(const Ogre::Vector2& location, const Ogre::Vector2* tangent1 = nullptr,
                  const Ogre::Vector2* tangent2 = nullptr);
    void setHeight(float height);
    float getHeight() const;
    void ignoreEdges(bool ignore);
    void setMeshRotation(bool transformed, const Ogre::Vector3& position, const Ogre::Matrix3& rotation);
    void setMeshTransformation(bool transformed, const Ogre::Matrix4& transformation);

    // Queries.
    Edge* getEdge(int i);
    const Edge* getEdge(int i) const;
    int getIndex(const ContourPoint* point) const;
    using Contour::getIndex;
    std::vector<ContourPoint> getControlPointsCopy() const;
    int getJoineryType(int i) const;
    bool checkNeedModification(int i, const ContourPoint& point) const;

    // Edge settings; an index outside the edges is ignored.
    void setEdge(int i, int profileType, float* a, int na, float* b, int nb, float* c, int nc,
                 bool flip1, bool flip2);
    void setJoinery(int i, int joineryKind, float* a, int na, float* b, int nb, float* c, int nc,
                    bool flip1, bool flip2);
    void setEdge(int i, float start, float length);
    void setEdge(int i, float bandingThickness);
    void setEdgeMaterial(int i, const std::string& materialName, Ogre::Vector2 textureScale,
                         float rotation, const Ogre::Vector2& offset);

    // Edge holes, forwarded to the edge's hole operations; -1 for an unknown edge.
    int addEdgeHole(int edge, const Ogre::Vector2& position, const Ogre::Vector2& offset,
                    float diameter, float depth, bool valid);
    void updateEdgeHole(int hole, int edge, const Ogre::Vector2& position,
                        const Ogre::Vector2& offset, float diameter, float depth, bool valid);
    int addEdgeHole(int edge, int orientation, int quadrant, const Ogre::Vector2& position,
                    const Ogre::Vector2& offset, const Ogre::Vector3& dimensions, bool valid,
                    bool oval);
    void updateEdgeHole(int hole, int edge, int orientation, int quadrant,
                        const Ogre::Vector2& position, const Ogre::Vector2& offset,
                        const Ogre::Vector3& dimensions, bool valid, bool oval);
    void setEdgeHoleEdge(int hole, int edge, int wall, float* a, int na, float* b, int nb,
                         float* c, int nc, bool flip1, bool flip2);
    void setEdgeHoleEdge(int hole, int edge, int profile, int type, float* a, int na, float* b,
                         int nb, float* c, int nc, bool flip1, bool flip2);
    void removeEdgeHole(int edge, int hole);
    Hole* getEdgeHole(int edge, int hole) const;

    // Point editing; each refuses (false, nothing changed) an index outside the outline.
    bool modifyPoint(int i, const Ogre::Vector2& location, const Ogre::Vector2* tangent1,
                     const Ogre::Vector2* tangent2);
    bool modifyPoint(int i, const ContourPoint& point);
    bool insertPoint(int i, const ContourPoint& point, const Edge& edge);
    bool insertPoint(int i, const Ogre::Vector2& location, int* changedIndices = nullptr,
                     ContourPoint* changedPoints = nullptr);
    bool insertCurvePoint(int i, const Ogre::Vector2& location, int* changedIndices = nullptr,
                          ContourPoint* changedPoints = nullptr);
    bool insertCurvePoint(int i, const Ogre::Vector2& location, const Ogre::Vector2* tangent1,
                          const Ogre::Vector2* tangent2, int* changedIndices = nullptr,
                          ContourPoint* changedPoints = nullptr);
    bool deletePoint(int i, int* changedIndices = nullptr, ContourPoint* changedPoints = nullptr);
    bool edgeToCurve(int i, int* changedIndices = nullptr, ContourPoint* changedPoints = nullptr);
    bool edgeToSegment(int i, int* changedIndices = nullptr, ContourPoint* changedPoints = nullptr);
    bool pointToCurve(int i, int* changedIndices = nullptr, ContourPoint* changedPoints = nullptr);
    bool convertToInscribedOval(bool circle);
    void saveContour();
    bool restoreContour();

    // Validation.
    bool hasContourIntersections(bool tessellated) const;
    bool isContourIntersectsBoundingRectangle(const Ogre::Vector2& min, const Ogre::Vector2& max,
                                              bool tessellated) const;
    float getOrientedArea() const;
    bool validEdges();

    // Polygon upkeep and subdivision by holes that cross the outline.
    void removeDublicates();
    void insert(int index, const Ogre::Vector2& point);
    using Contour::insert;
    void subdivide(const Contour* hole);

    // Tessellation helpers.
    bool simplifyCurve(int k, float width);
    void computeSmoothNormals(int first, int last);
    using Contour::computeSmoothNormals;
    void removeIntersectionsInsideCurve(int k);

    // Slanting of the rectangular outline of size boardDim; returns the slanted size.
    Ogre::Vector2 slant(int indexEdge, float a, const Ogre::Vector2& boardDim, Ogre::Radian& angle,
                        Ogre::Vector2& pivot, Ogre::Vector2& shift);
    static void generateSlantedControlPoints(int indexEdge, float a, const Ogre::Vector2& boardDim,
                                             std::vector<ContourPoint>& points);

    // Removes polygon point p with its normals and keeps every control point's range.
    void removePolygonPoint(std::size_t p);

    // Appends the side walls to mesh (and its wireframe twin when given): one sub-mesh per
    // banding material, "Edge" and its number, and "UnusedEdges" for the polygon stretches of
    // no edge. groups receives one record per edge. A flipped board is mirrored in height.
    // False when a sub-mesh was written past its sizes: that sub-mesh is left empty and the
    // records of its edges zero.
    bool updateEdges(Object& owner, Ogre::MeshPtr& mesh, Ogre::MeshPtr wireframeMesh,
                     const MaterialEx& boardMaterial, Ogre::AxisAlignedBox& bounds, std::vector<Group>& groups,
                     bool flipped, const Ogre::Vector2& bottomOffset, const Ogre::Vector2& topOffset,
                     const std::pair<int, Ogre::Vector2>& flipExceeded);
    // Sizes of edge e's profile band; every segment of the edge is counted, so these bound
    // what the walls then write.
    void getEdgeSize(int e, std::uint64_t& vertices, std::uint64_t& indices,
                     std::uint64_t& wireframeIndices) const;
    void getEdgeSize(std::uint64_t& vertices, std::uint64_t& indices, std::uint64_t& wireframeIndices) const;
    // Whether edge e's band runs on from the previous edge's, or into the next edge's, without
    // a cap, with span being the wall of e's first (or last) segment.
    bool startJoins(std::size_t e, const Ogre::Vector2& span) const;
    bool endJoins(std::size_t e, const Ogre::Vector2& span) const;
    // Sweeps edge e's profile along its band range, with mitres where it joins its neighbours
    // and caps where it does not.
    void writeBand(std::size_t e, const MaterialEx& material, bool flipped, std::uint64_t& v, std::uint64_t& i,
                   std::uint64_t& w, MeshArea& area, MeshArea* twin, Ogre::AxisAlignedBox& bounds) const;
    // The cut directions at segment j's ends and whether they join (no cap) or continue.
    Ogre::Vector2 bandStartCut(std::size_t e, std::uint64_t j, std::uint64_t from, const Ogre::Vector2& span,
                               bool& joined, bool& continues) const;
    Ogre::Vector2 bandEndCut(std::size_t e, std::uint64_t j, std::uint64_t to, const Ogre::Vector2& span,
                             bool& joined) const;
    // The edge's own banding placement, else the board's.
    const MaterialEx& edgeMaterial(std::size_t e, const MaterialEx& boardMaterial) const;

    float height = 0.0f;
    std::vector<std::unique_ptr<ContourPoint>> controlPoints;
    std::vector<Edge> edges;
    bool edgesIgnored = false;
    bool boundFullThickness = false;
    std::vector<ContourPoint> savedControlPoints;
    std::vector<Edge> savedEdges;
    bool meshTransformed = false;
    std::vector<Ogre::Vector2> slantedCorners;
    Ogre::Matrix4 meshTransformation = Ogre::Matrix4::IDENTITY;

private:
    struct WallFrame
    {
        bool flipped;
        Ogre::Vector2 bottomOffset;
        Ogre::Vector2 topOffset;
        std::pair<int, Ogre::Vector2> flipExceeded;
        const std::vector<geometry::Vec2>* polygon;
        std::uint32_t colour;
    };

    bool writeUncovered(Object& owner, Ogre::MeshPtr& mesh, Ogre::MeshPtr& twinMesh, const MaterialEx& boardMaterial,
                        const std::vector<Limit>& ranges, std::uint32_t colour) const;
    // The face offset at point j, folded back when the flip rule finds it pushed outside.
    Ogre::Vector2 wallOffset(std::size_t j, bool top, const WallFrame& frame, bool& folded) const;
    void writePlainWall(std::size_t e, const MaterialEx& material, const WallFrame& frame, std::uint64_t& v,
                        std::uint64_t& i, std::uint64_t& w, MeshArea& area, MeshArea* twin) const;
    // Whether the edge's texture is laid out flat around the wall's bottom line.
    bool unfoldedTexture(std::size_t e, const MaterialEx& material) const;

    // A straight edge with edge holes: its wall as flat pieces in the wall plane with the
    // holes cut out, each hole with its floor, walls and rim profile.
    struct WallPlane
    {
        Ogre::Vector3 origin;   // the edge's first polygon point at height 0
        Ogre::Vector2 normal;   // outward
        Ogre::Quaternion turn;  // takes the plane's a axis onto the edge
        // (a, b, c): a along the edge, b up, c the depth into the board.
        Ogre::Vector3 place(float a, float b, float c) const { return origin + turn * Ogre::Vector3(a, b, c); }
    };
    bool holedWall(std::size_t e) const;
    WallPlane wallPlane(std::size_t e) const;
    void sizeHoledWall(std::size_t e, bool twin, std::vector<std::unique_ptr<MergedHole>>& merged,
                       std::uint64_t& vertices, std::uint64_t& indices, std::uint64_t& lines);
    void buildWallPieces(std::size_t e);
    void writeHoledWall(std::size_t e, const MaterialEx& material, const WallFrame& frame, std::uint64_t& v,
                        std::uint64_t& i, std::uint64_t& w, MeshArea& area, MeshArea* twin,
                        Ogre::AxisAlignedBox& bounds);
    void writeHoleOfWall(Hole& hole, const MaterialEx& material, const WallPlane& plane, bool flipped,
                         std::uint32_t colour, std::uint64_t& v, std::uint64_t& i, std::uint64_t& w, MeshArea& area,
                         MeshArea* twin, Ogre::AxisAlignedBox& bounds) const;
    bool validPoint(int i) const;
    int count() const { return static_cast<int>(controlPoints.size()); }
    ContourPoint& point(int i) { return *controlPoints[static_cast<std::size_t>(i)]; }
    void markDirty() { dirty = 1; }
    void insertControlPoint(int i, const ContourPoint& point, const Edge& edge);
    void samplePoints();
    bool updateOrderingOfRanges();

    // The walk of one curved edge, kept while its four control points and the tolerance stay:
    // a drag moves two edges, and measuring every curve anew was most of a tessellation.
    struct SampledCurve
    {
        std::array<Ogre::Vector2, 4> controls;
        float tolerance = 0.0f;
        bool walked = false;
        // Point and normal of each sample before the curve's end.
        std::vector<std::pair<Ogre::Vector2, Ogre::Vector2>> samples;
        std::optional<Ogre::Vector2> endNormal;
    };
    const SampledCurve& sampledCurve(std::size_t edge, const std::array<Ogre::Vector2, 4>& controls, float tolerance);

    std::vector<SampledCurve> sampledCurves;
};

// Triangle area by Heron's formula, and the circumradius (largest float when degenerate).
float getArea(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c);
float getRadius(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c);

} // namespace render
