#pragma once

#include "Model/CControlPointMixinCollection.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CEdgeMixinCollection.h"
#include "Model/CPlacedEntity.h"
#include "Model/CSlantingData.h"
#include "Model/CSurfaceMixinCollection.h"
#include "Model/IEntityTraversal.h"
#include "Model/IBoard.h"
#include "Model/IEntityIdentity.h"
#include "Model/IEntityUniqueNamePolicy.h"
#include "Model/IMirrorableEntity.h"
#include "Model/IVerifiable.h"
#include "Model/eRotationAngles.h"

#include "Vec2.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <QColor>

#include <memory>
#include <utility>
#include <vector>

class IBoardRenderSide;

namespace render {
class Board;
}

// A single part cut from sheet goods or lumber: its outline (control points and the edges
// between them), its two surfaces, its dimension drawings and, when slanted, its slanting
// data. Coordinates and dimensions are its box in the container's frame.
class CBoard : public CPlacedEntity<IBoard>,
               public IEntityTraversal,
               public IEntityIdentity,
               public IMirrorableEntity,
               public IEntityUniqueNamePolicy,
               public CEdgeMixinCollection,
               public CSurfaceMixinCollection,
               public CControlPointMixinCollection,
               public CDimensionDrawingMixinCollection,
               public IVerifiable
{
public:
    using IClonable<IBoard>::clone;
    // The check of a board's holes that comes with the hole tools: false with a user text
    // when a hole is not valid on the board.
    using HoleCheck = bool (*)(CBoard& board, std::string& text);

    // A unit square outline of four points and edges, two surfaces.
    CBoard();
    // A board without edges, surfaces or control points, for a load that reads its own.
    static std::unique_ptr<CBoard> withoutOutline();
    // Empty collections, then the assignment below.
    CBoard(const CBoard& other);
    // Scalar state only, parent and model id included; not the material, auxiliary data,
    // dynamic texture, slanting data or children.
    CBoard& operator=(const CBoard& other);
    ~CBoard() override;

    eTable getTable() const override;
    eElementChangeSource getType() const override;
    void forEachChild(const EntityVisitor& visitor) override;
    void traverse(ProjectTransferHelper* helper, bool flag) override;

    int getAssemblyId() const override;
    void setAssemblyId(int id) override;
    int getDoorId() const override;
    void setDoorId(int id) override;
    int getDrawerId() const override;
    void setDrawerId(int id) override;
    int getHardwareId() const override;
    void setHardwareId(int id) override;
    int getSlantingDataId() const override;
    void setSlantingDataId(int id) override;
    double getMilledThickness() const override;
    void setMilledThickness(double thickness) override;
    eDimensionNames getBoardThicknessDirection() const override;
    void setBoardThicknessDirection(eDimensionNames axis) override;
    eDimensionNames getBoardGrainDirection() const override;
    void setBoardGrainDirection(eDimensionNames axis) override;
    int getTextureId() const override;
    void setTextureId(int id) override;
    std::string getBoardNotes() const override;
    void setBoardNotes(const std::string& notes) override;
    bool getCost() const override;
    void setCost(bool cost) override;
    bool getDisplay() const override;
    void setDisplay(bool display) override;
    const AuxiliaryDataMap& getAuxiliaryData() const override;
    QVariant getAuxiliaryData(const QString& key) const override;
    void addAuxiliaryData(const QString& key, const QVariant& value) override;
    void setAuxiliaryData(AuxiliaryDataMap&& data) override;
    void clearAuxiliaryData() override;

    bool hasDynamicTexture() const;
    void setDynamicTexture(bool dynamic);
    int getQuarterTurns() const;
    void setQuarterTurns(int turns);

    // Takes ownership (null allowed) and records its id.
    void setSlantingData(CSlantingData* slantingData);
    CSlantingData* getSlantingData() const;
    bool isSlanted() const;
    // The slanted outline and the slanting data's box from the pre-slant outline, computed on
    // a render board of its own. False, logged and nothing changed when the slanted outline
    // has another number of points than the board.
    bool recalculateSlantingData();
    // A loaded slanted board takes its own box from its pre-slant outline; stored values that
    // the rebuild agrees with (within its single precision) are kept as they are.
    void restoreSlantAfterLoad();
    // Turns the box shown for a slanted board (as its panel edits it) into the board's own
    // coordinates and dimensions. The output may be the input. For a vertical slant with
    // untrimmed edges the slanting data's vertical offset is rescaled to keep the angle.
    void getBoardDimentionsFromSlanted(const geometry::Vec3& shownCoordinates, const geometry::Vec3& shownDimensions,
                                       geometry::Vec3& coordinates, geometry::Vec3& dimensions);

    IBoard* clone(bool deep, bool keepIds) const override;
    // Makes this board a copy of the source in place; the material is left alone.
    void copyFromEntity(const CBoard* source, bool withChildren, bool keepIds);
    void generateUniqueName(const int& number) override;
    bool getIdentifier(ItemIdentifier* identifier) const override;

    IEntity* getCurrentFaceType() const;
    bool hasSurfaceHoles() const;
    bool hasEdgeHoles() const;
    bool hasHoles() const;
    // The container a joinery or edging message names ("assembly", "door", ...), by the level
    // being edited.
    static std::string containerLevelWord();
    bool hasContouring() const;
    bool hasJoinery() const;

    // Render side; without a shown board: not hidden, no colour material.
    static void setRenderSide(IBoardRenderSide* renderSide);
    static void setHoleCheck(HoleCheck check);

    // Fits the container, edge treatments valid for their edges and the board's size, an
    // outline that survives them, holes clear of the profiles, a name of at most 150 bytes.
    bool Verify(IEntity* parent, ICommand* command, eElementChangeSource source, std::list<std::string>& messages,
                geometry::Vec3* requiredContainerSize) override;
    static IBoardRenderSide* renderSide();
    bool isShown() const;
    // The render board of the main views; null when the board is not shown.
    render::Board* getViewBoard() const;
    void setHidden(bool hidden);
    bool isHidden() const;
    // Transparent black means no override.
    void setColor(const QColor& color);
    QColor getColor() const;
    bool hasColorMaterial() const;

    // Outline.
    std::vector<CControlPoint> getContourPoints() const;
    void updateDefaultContourPointsLocation(const std::vector<CControlPoint>& points);
    CControlPoint* getContourPointByIndex(int position) const;
    int getEdgeIndex(const CEdge* edge) const;
    bool isShaped() const;
    std::pair<Ogre::Vector2, Ogre::Vector2> getBoundingRectangle() const;
    double getBoardSize(eDimensionNames axis) const;
    const geometry::Vec3& getDimensionsIncludingTrimmedEdges();

    // Repair of a stored outline after loading: keeps the longest closed chain of edges,
    // then drops the points no edge uses. False when no chain closes.
    bool filterEdges(CEdgeMixinCollection& edges) const;
    void filterControlPoints(CEdgeMixinCollection& edges, CControlPointMixinCollection& points) const;
    // Orders the loaded edges by their stored indexes (falling back to the outline chain
    // when those are out of range or repeated) and links their control points by database id.
    void placeEdgesInOutlineOrder();

    // The outline as it is cut, in the board plane and outline order: the corners moved in by
    // band edging, and an edge whose joinery reaches beyond it followed by its reach. With
    // curveSteps above 1 a curved edge gives curveSteps - 1 points inside it as well.
    std::vector<geometry::Vec2> cutOutline(int curveSteps) const;

    // Boxes.
    void getExtBBox(geometry::Vec3& origin, geometry::Vec3& size, bool outlineOnly) const;
    void getBBoxFromExt(const geometry::Vec3& wantedOrigin, const geometry::Vec3& wantedSize,
                        geometry::Vec3& origin, geometry::Vec3& size) const;
    void getActualAABB(geometry::Vec3& origin, geometry::Vec3& size) const;
    Ogre::AxisAlignedBox getActualAABB() const;
    void getAABB(geometry::Vec3& origin, geometry::Vec3& size) const;
    Ogre::AxisAlignedBox getAABB() const;
    // thicknessAxis 3 keeps the current one. At most one of stretchOrigin, outlineShift.
    void setAABB(const geometry::Vec3& origin, const geometry::Vec3& size, int thicknessAxis,
                 double slantThickness, const geometry::Vec3* stretchOrigin,
                 const geometry::Vec3* outlineShift);
    void setAABB(const Ogre::AxisAlignedBox& box, int thicknessAxis, double slantThickness);
    void getParentAbsoluteCoords(double& x, double& y, double& z) const;
    std::string getNameExtensionString() const;
    std::string getExtendedName() const;

    // Mirror image along a container axis, inside the container that places the board.
    void Mirror(eDimensionNames axis) override;
    // Exchanges the holes of the edges with stored indexes a and b, or of the surfaces with
    // model ids a and b.
    void swapHolesInEdgesOrSurfaces(int a, int b, bool onEdges);
    // Turns about the container's height axis. A board turning by itself (selfRotation)
    // shifts so that it turns in place; inside a turning container the container places it.
    void Rotate(eRotationAngles angle, bool selfRotation);
    void Rotate_90(bool selfRotation);
    void Rotate_180(bool selfRotation);
    void Rotate_270(bool selfRotation);

private:
    struct EmptyTag
    {
    };
    explicit CBoard(EmptyTag);

    void createDefaultOutline();
    void cloneChildrenFrom(const CBoard& source, bool keepIds);
    void relinkEdgesFrom(const CBoard& source);
    void reparentChildren();
    std::vector<CEdge*> edgesInOrder() const;
    bool scaleOutline(const geometry::Vec3& newSize, int newAxis, const geometry::Vec3& oldCoords,
                      const geometry::Vec3& oldSize, const geometry::Vec3* stretchOrigin,
                      const geometry::Vec3* outlineShift, std::vector<CControlPoint>& points) const;
    void rebuildPreSlantPoints(const geometry::Vec3& origin, const geometry::Vec3& size);
    void followThickness(double requested, double old);
    CControlPoint* controlPointByDatabaseId(int id) const;

    bool verifyEdgeTreatments(const geometry::Vec3& container, geometry::Vec3* requiredContainerSize,
                              std::list<std::string>& messages);

    static IBoardRenderSide* s_renderSide;
    static HoleCheck s_holeCheck;

    int m_assemblyId = 0;
    int m_doorId = 0;
    int m_drawerId = 0;
    int m_hardwareId = 0;
    int m_slantingDataId = 0;
    std::unique_ptr<CSlantingData> m_slantingData;
    double m_milledThickness = 0.0;
    eDimensionNames m_thicknessDirection = eHeight;
    eDimensionNames m_grainDirection = eHeight;
    int m_textureId = 0;
    geometry::Vec3 m_dimensionsIncludingTrimmedEdges;
    std::string m_boardNotes;
    bool m_cost = false;
    bool m_display = false;
    QColor m_color = QColor::fromRgb(0, 0, 0, 0);
    bool m_dynamicTexture = false;
    int m_quarterTurns = 0;
    AuxiliaryDataMap m_auxiliaryData;
};
