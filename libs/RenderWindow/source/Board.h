#pragma once

#include "BoardActionData.h"
#include "Group.h"
#include "Hole.h"
#include "HoleCheckShapes.h"
#include "MaterialEx.h"
#include "MeshPart.h"
#include "Object.h"
#include "OuterContour.h"
#include "SlantingActionData.h"

#include <OgreAxisAlignedBox.h>
#include <OgrePlane.h>

#include <QColor>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace geometry {
struct Vec2;
}

namespace render {

class Assembly;
class CombinedContour;
class CombinedShape;
class MeshShape;

// The render object of one board: its outline extruded by the thickness, with surface holes,
// edge holes and per-face materials. Model code also builds short-lived boards on the stack
// as a geometry kernel. Two triangle meshes are kept, detailed (slot 0) and plain (slot 1),
// so that switching details only toggles visibility.
class Board : public Object
{
    Q_OBJECT

public:
    // Which interface axis the thickness runs along.
    enum BoardOrientation { ThicknessAlongZ = 0, ThicknessAlongX = 1, ThicknessAlongY = 2 };
    enum MeshSlot { DetailedMesh = 0, PlainMesh = 1, HoleOutlineMesh = 2, ListedHoleOutlineMesh = 3, WireframeMesh = 4 };

    using HoleMap = std::map<int, std::shared_ptr<Hole>>;
    // Which face planes a surface hole reaches or crosses, by hole.
    using HoleClassification = std::map<Hole*, unsigned>;
    enum HoleBits : unsigned { InsideAtZero = 1, InsideAtThickness = 2, CrossesAtZero = 4, CrossesAtThickness = 8 };

    explicit Board(Assembly* parent);
    Board(int id, Assembly* parent);
    ~Board() override;

    void clean();
    void reset();
    bool original() const { return mOriginal; }

    // Size and orientation; sizes are interface vectors (x, y, z).
    void set(const Ogre::Vector3& size) override;
    void set(const Ogre::Vector3& size, bool resetOutline);
    void set(const Ogre::Vector3& size, BoardOrientation orientation, bool resetOutline);
    Ogre::Vector3 getDimensions() const override;
    void setOrientation(BoardOrientation orientation, bool resetOutline);
    using Object::setOrientation;
    BoardOrientation getBoardOrientation() const { return mBoardOrientation; }
    void resize(const Ogre::Vector3& size);
    // (width, thickness, length).
    const Ogre::Vector3& boardDimensions() const { return mDimensions; }
    float thickness() const { return mDimensions.y; }

    void moveSurface(int face, const Ogre::Vector2& offset);
    void flipExceededPointsOfMovedSurfaceInside(const std::pair<int, Ogre::Vector2>& rule);

    // Materials; a face is 0 or 1. While a temporary material shows, setMaterial writes the
    // saved placements, which come back with resetTemporaryColorMaterial.
    void setMaterial(const std::string& name, Ogre::Vector2 scale, float rotation, const Ogre::Vector2& origin);
    void setMaterial(int face, const std::string& name, Ogre::Vector2 scale, float rotation,
                     const Ogre::Vector2& origin);
    const MaterialEx& getMaterial() const { return mMaterial; }
    const MaterialEx& getMaterial(int face, bool fallback) const;
    void setTemporaryMaterial(const std::string& name, Ogre::Vector2 scale, float rotation,
                              const Ogre::Vector2& origin);
    void setTemporaryColorMaterial(const QColor& colour);
    void resetTemporaryColorMaterial();
    bool temporaryMaterialActive() const { return mTemporaryMaterial; }

    // Surface holes; positions and sizes in the model's (x, y, z), handed on as (x, z, y).
    int addHole(const Ogre::Vector3& position, float diameter, float depth, bool valid);
    void updateHole(int id, const Ogre::Vector3& position, float diameter, float depth, bool valid);
    int addHole(int orientation, const Ogre::Vector3& position, const Ogre::Vector3& dimensions, float corner,
                bool flip, bool valid, bool noMerge);
    void updateHole(int id, int orientation, const Ogre::Vector3& position, const Ogre::Vector3& dimensions,
                    float corner, bool flip, bool valid, bool noMerge);
    Hole* getHole(int id) const;
    void removeHole(int id);
    std::size_t getHolesCount() const { return mHoles.size(); }
    void setHoleEdge(int id, int type, float* a, int na, float* b, int nb, float* c, int nc, bool flip1,
                     bool flip2);
    void setHoleEdge(int id, int edge, int type, float* a, int na, float* b, int nb, float* c, int nc, bool flip1,
                     bool flip2);
    void setHoleMaterial(int id, const std::string& name, Ogre::Vector2 scale, float rotation,
                         const Ogre::Vector2& origin);
    const HoleMap& holes() const { return mHoles; }

    // Edge settings: profile, range, joinery, band edging. Those that change how far a
    // profile reaches into the corner re-offset the holes of the next edge.
    void setEdge(int i, int type, float* a, int na, float* b, int nb, float* c, int nc, bool flip1, bool flip2);
    void setEdge(int i, float start, float length);
    void setJoinery(int i, int type, float a, float b, float c, float d, bool flip1, bool flip2);
    void setJoinery(int i, float start, float length);
    void setEdging(int i, double thickness, const std::string& name, Ogre::Vector2 scale, float rotation,
                   const Ogre::Vector2& origin);
    void setEdgeMaterial(int i, const std::string& name, Ogre::Vector2 scale, float rotation,
                         const Ogre::Vector2& origin);
    Edge* getEdge(int i);
    int getJoineryType(int) const { return 0; }
    bool validEdges();
    // Edge validity of an outline built at that height from the points and edges.
    static bool validate(float height, const std::vector<ContourPoint>& points, const std::vector<Edge>& edges);

    // Edge holes, positions in the edge's frame; sizes in the model's (x, y, z).
    int addEdgeHole(int edge, const Ogre::Vector2& position, float diameter, float depth, bool valid);
    void updateEdgeHole(int edge, int id, const Ogre::Vector2& position, float diameter, float depth, bool valid);
    int addEdgeHole(int edge, int orientation, int quadrant, const Ogre::Vector2& position,
                    const Ogre::Vector3& dimensions, bool valid, bool noMerge);
    void updateEdgeHole(int edge, int id, int orientation, int quadrant, const Ogre::Vector2& position,
                        const Ogre::Vector3& dimensions, bool valid, bool noMerge);
    void removeEdgeHole(int edge, int id);
    // Wall profile of an edge hole: the round form takes the profile type, the other a wall too.
    void setEdgeHoleEdge(int id, int edge, int type, float* a, int na, float* b, int nb, float* c, int nc,
                         bool flip1, bool flip2);
    void setEdgeHoleEdge(int id, int edge, int wall, int type, float* a, int na, float* b, int nb, float* c,
                         int nc, bool flip1, bool flip2);
    Hole* getEdgeHole(int edge, int id) const;
    // How far the profile of the edge before (after) edge i reaches into their corner.
    Ogre::Vector2 getPrevEdgeOffset(int i) const;
    Ogre::Vector2 getNextEdgeOffset(int i) const;
    void setNextEdgeHolesOffset(int i);

    // Collision shapes, owned by the caller; null when nothing can be built.
    CombinedShape* buildShape() const;
    static MeshShape* buildEdgeShape(float length, float height);
    MeshShape* buildCurvedEdgeShape(int i);

    // Outline editing. Each edit changes the outline at once, marks the geometry for the next
    // update and returns the record that undoes and redoes it; an edit the outline refuses
    // comes back as BoardActionData::eRefused with the outline unchanged. Every index must name
    // an existing point or edge; an insertion index may also be the point count.
    BoardActionData insertPoint(int index, const Ogre::Vector2& position);
    BoardActionData insertCurvePoint(int index, const Ogre::Vector2& position);
    BoardActionData insertCurvePoint(int index, const Ogre::Vector2& position, const Ogre::Vector2* tangent1,
                                     const Ogre::Vector2* tangent2);
    BoardActionData deletePoint(int index);
    BoardActionData edgeToCurve(int index);
    BoardActionData edgeToSegment(int index);
    BoardActionData pointToCurve(int index);
    // The circle takes the smaller side of the outline's box for both axes.
    BoardActionData convertToInscribedOval(bool circle);
    // Back to the outline the shape editor saved (OuterContour::saveContour).
    BoardActionData restoreBoard();
    void addPoint(const Ogre::Vector2& position, const Ogre::Vector2* tangent1 = nullptr,
                  const Ogre::Vector2* tangent2 = nullptr);
    void modifyPoint(int index, const Ogre::Vector2& position, const Ogre::Vector2* tangent1 = nullptr,
                     const Ogre::Vector2* tangent2 = nullptr);
    void modifyPoint(int index, const ContourPoint& point);
    // Whether point index differs from the given point.
    bool checkNeedModification(int index, const ContourPoint& point) const;
    // Whether the edge leaving point index is a curve.
    bool isSplineEdge(int index) const;

    // Undo and redo of outline edits: the outline goes back (or forward) to exactly what the
    // edit left; a refused edit changes nothing. Lists are undone last to first and redone
    // first to last. The geometry is marked; the caller updates.
    void undo(const BoardActionData& edit);
    void redo(const BoardActionData& edit);
    void undo(const std::vector<BoardActionData>& edits);
    void redo(const std::vector<BoardActionData>& edits);
    // Undo and redo of slant steps. The take-back gives the unslanted board the step started
    // from; undo brings back the slant that was in force before the step, redo the step's own.
    void restoreOriginalBoard(const SlantingActionData& step);
    void undo(const SlantingActionData& step);
    void redo(const SlantingActionData& step);

    // Hole validity. A failing check appends one reason to the message (when given) and
    // answers false; the two profile checks answer true when the profile would spoil a hole,
    // and leave the board as they found it. The excluded hole is left out of the overlap
    // tests; the edge index is -1 for a surface hole. The collision shapes are kept for the
    // next check (holeCheckShapes) and dropped with every detailed rebuild.
    bool isHolePositionValid(Hole* hole, Hole* excluded, int edge, std::string* message);
    bool areHolePositionsValid(std::string* message);
    // Sets every hole's valid flag: inside the outline or on a straight edge, clear of the
    // other edges and of each other (of two that overlap, the later in the board's order
    // loses). Run by every detailed rebuild; the flags given with the holes are replaced.
    void updateHolesVisibility();
    // The parts of the detailed mesh whose names begin with the prefix; null when none.
    CombinedShape* buildShape(const std::string& namePrefix) const;
    bool isEdgeContourIntersectsSurfaceHole(int edge, int type, float* a, int na, float* b, int nb, float* c,
                                            int nc, bool flip1, bool flip2, std::string* message);
    bool isEdgeContourIntersectsEdgeHole(int edge, int type, float* a, int na, float* b, int nb, float* c, int nc,
                                         bool flip1, bool flip2, std::string* message);

    OuterContour& outline() { return mOutline; }
    const OuterContour& outline() const { return mOutline; }
    const HoleCheckShapes& holeCheckShapes() const { return mHoleCheckShapes; }

    // Object slots.
    void update(UpdateType type) override;
    void updateScales(const Ogre::Viewport* viewport) override;
    bool valid() const override;
    void show(bool visible, bool recursive) override;
    void showDetails(bool on) override;
    bool isVisible() const override;
    void showChildrenHoleContour(bool on) override;
    void showChildrenWireframe(bool on) override;
    void showChildrenOutlines(bool on) override;
    void queueLinesAfterFaces(bool after) override;
    void select(bool selected, Ogre::ColourValue colour) override;
    Ogre::Entity* getEntity() const override;
    const std::string& getName() const override;
    OgreEngine::ObjectType getType() const override;
    void enterViewMode(bool enter, View::ViewMode mode) override;
    void setOriginPointVisible(bool visible) override;
    void setCoordinateSystemVisible(bool visible) override;
    void showResizePoints(bool on) override;
    // The box corners, then one point per joinery point of the edges.
    void createCornerPoints() override;

    // Display, highlights and picks. A pick names a sub-mesh and a position in its index list.
    void showHoleContour(bool on);
    void showHoleContourEx(bool on, const std::vector<int>& ids);
    // The wireframe's lines are built with the board's first wireframe view and kept from then on.
    void showWireframe(bool on);
    bool selectSurface(int face, bool on, const Ogre::ColourValue& colour);
    bool selectEdge(int edge, bool on, const Ogre::ColourValue& colour);
    int getSurfaceFromIndice(std::size_t index, std::uint16_t subMesh) const;
    int getEdgeFromIndice(std::size_t index, std::uint16_t subMesh) const;
    bool atOrigin() const { return mAtOrigin; }
    bool unrotated() const { return mUnrotated; }

    // Mesh building.
    void updateMesh(int slot);
    // Without holes or edge profiles the plain mesh would come out as the detailed one: the
    // rebuild takes it from there.
    bool plainLikeDetailed() const;
    unsigned createSurfaceSubMeshes(int slot, Ogre::MeshPtr& mesh, Ogre::MeshPtr wireframe,
                                    const HoleClassification& holes, Ogre::AxisAlignedBox& box);
    void createHolesContourMesh(bool flipped, std::vector<int> ids);

    const Ogre::MeshPtr& mesh(int slot) const;
    Ogre::Entity* entity(int slot) const;
    const Group& faceRange(int slot, int face) const { return mFaceRanges[slot][face]; }
    const std::vector<Group>& edgeRanges(int slot) const { return mEdgeRanges[slot]; }
    // The pieces of a triangle mesh as built, in build order, where they lie in its sub-meshes.
    const std::vector<MeshPart>& meshParts(int slot) const { return mParts[slot]; }

    // ---------------------------------------------------------------- slanting, planes, fits
    // The two faces' points: list 0 face 0, list 1 face 1.
    using FacePoints = std::array<std::vector<Ogre::Vector3>, 2>;

    // Slants the unslanted board (an earlier slant is taken back first) and records the step.
    // Offsets below 0.0001 in magnitude count as 0; the side is taken modulo 4.
    void slant(int side, bool arc, bool trimEdges, bool trimOpposite, float vertical, float horizontal,
               float perpendicular);
    // Puts back the unslanted outline and size of the record; no slant is in force after.
    void restoreAfterPerpendicularOffsetBoard(const SlantingActionData& record);
    // Shears side s along itself in the outline plane; (sine, cosine) of the turn that makes
    // the slanted side straight again, (0, 1) for no offset.
    Ogre::Vector2 slantHorizontaly(int side, float offset);
    bool isSlanted(bool withPerpendicular) const;
    const SlantParameters& slantParameters() const { return mSlant; }
    const SlantingActionData& getSlantingActionData() const { return mSlantingRecord; }
    SlantingActionData& slantingActionData() { return mSlantingRecord; }
    const Ogre::AxisAlignedBox& slantedBox() const { return mSlantedBox; }
    const std::array<Ogre::Vector2, 2>& faceOffsets() const { return mFaceOffsets; }
    const std::pair<int, Ogre::Vector2>& flipRule() const { return mFlipRule; }
    // The outline rectangle's corners in the outline plane after the horizontal slant.
    std::vector<Ogre::Vector2> getSlantedCorners() const;
    // slanted: the box of the eight slanted corners, in (interface x, interface z, interface y);
    // otherwise from the position to the position plus the interface size.
    Ogre::AxisAlignedBox getBoundingBox(bool slanted) const;
    static float updateOffset(float a, float b, float c);
    static float findOppositeOffset(float a, float b, float c);

    // The eight corners of the slanted board. With the slant in force (from the unslanted size
    // while any offset is set), or with explicit values; board space leaves the position out.
    void generateSlantedCorners(FacePoints& corners) const;
    void generateBoardSpaceSlantedCorners(FacePoints& corners) const;
    // offsets: x the horizontal, y the vertical offset.
    void generateSlantedCorners(FacePoints& corners, const Ogre::Vector3& offsets, int side, bool arc,
                                bool trimEdges, bool trimOpposite) const;
    static void generateSlantedCorners(FacePoints& corners, int side, bool arc, bool trimEdges, bool trimOpposite,
                                       float horizontal, float vertical, float length, float width, float thickness,
                                       BoardOrientation orientation, Ogre::Vector3 position);
    // One point per outline control point on each face; a side outside 0 to 3 gives nothing.
    void generateSlantedControlPoints(FacePoints& points) const;
    void generateBoardSpaceSlantedControlPoints(FacePoints& points) const;
    static void generateSlantedControlPoints(FacePoints& points, const std::vector<ContourPoint>& source, int side,
                                             bool arc, bool trimEdges, const std::pair<int, Ogre::Vector2>* flipRule,
                                             float horizontal, float vertical, float length, float width,
                                             float thickness, BoardOrientation orientation, Ogre::Vector3 position);

    // Planes of an outline edge and of a face, in the mesh's frame or the world.
    Ogre::Plane getEdgePlane(int edge, bool world) const;
    Ogre::Plane getSurfacePlane(int face, bool world) const;
    // Slides the edge's ends along the neighbouring edges onto the nearest of the world
    // planes. On false the outline may have changed; the caller restores its saved copy.
    bool edgeFitTo(int edge, const std::vector<Ogre::Plane>& planes);
    // Stretches the board away from the straight run of edges until it reaches the world
    // plane. On false the outline may have changed, as above.
    bool autoAdjust(std::vector<int> edges, const Ogre::Plane& plane);
    // The saved outline back; nothing is marked, the caller updates the board.
    void restoreContour(const OuterContour& saved);
    // ---------------------------------------------------------------- end of slanting block

private:
    struct Face;

    Ogre::Vector3 boardSpace(const Ogre::Vector3& size, BoardOrientation orientation) const;
    void storeSize(const Ogre::Vector3& size, bool resetOutline);
    void rebuildOutlineRectangle();
    void saveMaterials();
    void placeEverywhere(const MaterialEx& placement);
    bool flipped() const { return mBoardOrientation != ThicknessAlongZ; }
    void applyBoardTransform();
    void rebuild();
    bool drawnFromSharedBuffers() const override { return true; }
    // After a rebuild: the meshes are drawn from the shared buffers with their new content.
    void shareMeshes() const;
    bool copyDetailedIntoPlain();
    // Builds the wireframe's lines from now on, with the first view or picture that shows them.
    void wantWireframe();
    HoleClassification classifyHoles();
    void mergeNonRoundHoles(const HoleClassification& holes) const;
    void joinPiecesByMaterial(int slot, Ogre::Mesh* wireframe);
    void writeFaces(int slot, Ogre::MeshPtr& mesh, Ogre::MeshPtr& wireframe, Face& a, Face& b,
                    Ogre::AxisAlignedBox& box);
    void writeFace(const Face& face, MeshArea& area, MeshArea* twin, std::uint64_t vertexStart,
                   std::uint64_t indexStart, std::uint64_t lineStart, Ogre::AxisAlignedBox& box) const;
    Ogre::Vector3 facePosition(const Face& face, const Ogre::Vector2& p,
                               const std::vector<geometry::Vec2>& polygon) const;
    void writeHoleWalls(Ogre::MeshPtr& mesh, Ogre::MeshPtr& wireframe, const HoleClassification& holes,
                        Ogre::AxisAlignedBox& box);
    void writeHoleGroup(Ogre::MeshPtr& mesh, Ogre::MeshPtr& wireframe, const std::string& material,
                        const std::vector<std::pair<Hole*, unsigned>>& group, Ogre::AxisAlignedBox& box);
    const MaterialEx& holePlacement(const Hole& hole) const;
    void writeWalls(Hole& hole, std::uint64_t& vertex, std::uint64_t& index, std::uint64_t& line, MeshArea& area,
                    MeshArea* twin, Ogre::AxisAlignedBox& box) const;
    void writeCaps(Hole& hole, unsigned bits, std::uint64_t& vertex, std::uint64_t& index, std::uint64_t& line,
                   MeshArea& area, MeshArea* twin, Ogre::AxisAlignedBox& box) const;
    void collectHoleOutlines(bool flipped, const std::vector<int>& ids, std::vector<Ogre::Vector3>& points,
                             std::vector<std::uint32_t>& lines) const;
    std::string listedHoleMaterial(const std::vector<int>& ids) const;
    Ogre::Vector2 cornerOffset(const Edge& edge) const;
    // Where the handles of the board's frame stand in its turned node.
    Ogre::Vector3 handleOrigin() const;
    void setEntityVisible(int slot, bool visible);
    // The face mesh the board shows, detailed or plain; only it stays on the node.
    int faceSlot() const;
    void attachShownFaces();
    bool refusesShow() const;
    void writeColour(const Group& range, int slot, std::uint32_t colour) const;
    void dropSubMeshesFrom(Ogre::MeshPtr& mesh, unsigned first) const;
    void logRefusedBuild(const char* what) const;
    // A refused sub-mesh shows nothing of what was half written.
    static void emptySubMesh(Ogre::Mesh& mesh, unsigned short index);

    OuterContour mOutline;
    HoleMap mHoles;
    HoleCheckShapes mHoleCheckShapes;
    MaterialEx mMaterial;
    std::array<MaterialEx, 2> mFaceMaterials;
    BoardOrientation mBoardOrientation = ThicknessAlongZ;
    bool mOriginal = false;
    std::array<Ogre::Entity*, 5> mEntities{};
    std::array<Ogre::MeshPtr, 5> mMeshes;
    Group mFaceRanges[2][2];
    std::vector<Group> mEdgeRanges[2];
    std::vector<MeshPart> mParts[2];
    std::array<Ogre::Vector2, 2> mFaceOffsets{Ogre::Vector2::ZERO, Ogre::Vector2::ZERO};
    std::pair<int, Ogre::Vector2> mFlipRule{-1, Ogre::Vector2::ZERO};
    QColor mTemporaryColour = QColor(0, 0, 0, 0);
    bool mTemporaryMaterial = false;
    std::array<MaterialEx, 3> mSavedMaterials;
    bool mAtOrigin = false;
    bool mUnrotated = false;
    bool mWireframeWanted = false;
    // Slanting, planes and fits.
    Ogre::Vector3 interfaceSize(const Ogre::Vector3& boardSpace) const;
    // The unslanted outline and size back, no slant in force and the board's record emptied.
    void takeBackSlant(const std::vector<ContourPoint>& points, const Ogre::Vector3& dimensions);
    void slantVertically(int side, bool arc, bool trimEdges, bool trimOpposite, float vertical, float horizontal);
    void dimensionsForSlant(Ogre::Vector3& dimensions) const;
    void slantedControlPointsAt(FacePoints& points, const Ogre::Vector3& position) const;
    Ogre::Matrix4 fullTransform() const;
    Ogre::Plane toLocal(const Ogre::Plane& world) const;
    Ogre::Plane toWorld(const Ogre::Plane& local) const;
    bool finishOutlineFit();
    SlantParameters mSlant;
    SlantingActionData mSlantingRecord;
    Ogre::AxisAlignedBox mSlantedBox;
};

} // namespace render
