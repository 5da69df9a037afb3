#pragma once

#include "BoardActionData.h"
#include "ContourPoint.h"
#include "Views/IContourEditor.h"

#include <OgreColourValue.h>
#include <OgreMesh.h>
#include <OgreVector.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class Entity;
class SceneNode;
} // namespace Ogre

namespace render {
class Board;
class Edge;
class OgreView;
} // namespace render

class ShapeToolBar;
struct ShapeFieldLimits;

// Edits the outline of one render board while a view is in surface-edit mode. Every edit is
// applied to the board at once, described by records, verified on the whole outline and
// handed on in contourChanged; a refused edit is reverted on the board with a warning. The
// receiver of contourChanged runs the model command inside the emission and may revert the
// edit again before it returns, so code after an emission reads shapeChangesUndone().
// Does not own the board; draws its outline, handles and drag guides in an overlay of its own.
class OgreContourEditor : public QObject, public render::IContourEditor
{
    Q_OBJECT

public:
    enum ShapeAction
    {
        NoAction = 0,
        AddPoint = 1,
        DeletePoint = 2,
        Select = 3,
        PointFillet = 4,
        ConvertToCurve = 5,
        ConvertToLine = 6,
        ConvertToSpline = 7
    };

    explicit OgreContourEditor(render::Board* board);
    ~OgreContourEditor() override;

    render::Board* getBoard() const { return mBoard; }
    render::OgreView* getOwnerView() const { return mOwnerView; }
    void setOwnerView(render::OgreView* view) override { mOwnerView = view; }
    void setListeners(Listeners listeners) override;
    void setShapeAction(ShapeAction action) { mShapeAction = action; }
    ShapeAction getShapeAction() const { return mShapeAction; }
    render::ContourPoint* getCapturedControl() const { return mCapturedPoint; }
    int getCapturedPointIndex() const { return mCapturedPointIndex; }
    int getCapturedEdgeIndex() const { return mCapturedEdgeIndex; }
    bool shapeChangesUndone() const { return mShapeChangesUndone; }
    // (0, 0) and the board's size in the outline plane.
    void getBoardShapeBoundingRectangle(Ogre::Vector2& min, Ogre::Vector2& max) const;

    // Edit operations; results travel through the signals.
    void addPoint() override;
    void addCurvePoint() override;
    void deleteSelectedPoint() override;
    void deleteSelectedEdge() override;
    void selectedPointToCurve() override;
    void selectedEdgeToCurve() override;
    void selectedEdgeToSegment() override;
    void selectedPointToFillet() override;
    void convertToInscribedCircle() override;
    void convertToInscribedOval() override;
    void restoreBoard();
    // Commits a change already made to the captured point; restoreWholePoint takes the whole
    // point before the change as the value to go back to, else only the selected handle.
    void modifyCapturedPoint(bool restoreWholePoint);
    void modifyLine(int edge, const Ogre::Vector2& start, const Ogre::Vector2& end);
    // Fields 1, 2: the position; 3, 4: the incoming tangent; 5, 6: the outgoing tangent.
    void movePointManually(int point, int field, double value) override;
    void snapToGrid();

    // Verification rules: true when allowed, else false with the reason in message.
    bool verifyDeleteSelectedEdgeAction(std::string* message) const;
    bool verifyDeleteSelectedPointAction(std::string* message) const;
    bool verifyAddPointAction(std::string* message) const { return verifyAddPoint(false, message); }
    bool verifyAddCurvePointAction(std::string* message) const { return verifyAddPoint(true, message); }
    bool verifySelectedPointToCurve(std::string* message) const;
    bool verifySelectedEdgeToCurve(std::string* message) const;
    bool verifySelectedEdgeToSegment(std::string* message) const;
    bool verifySelectedPointToFillet(std::string* message) const;
    bool verifyConvertToInscribedCircleAction(std::string* message) const;
    bool verifyConvertToInscribedOvalAction(std::string* message) const;
    bool verifyAddPoint(bool curve, std::string* message) const;
    bool verifyBoard(std::string* message);
    bool checkIntersections(int point, const render::ContourPoint& candidate) override;

    bool verifyAndEmitContourChanged(const std::vector<render::BoardActionData>& records);
    void undoShapeChanges(const std::vector<render::BoardActionData>& records, const std::string& message) override;

    // Pointer input from the owner view; positions in the scene.
    void setCamera(Ogre::Camera* camera) override { mCamera = camera; }
    bool mousePress(const Ogre::Vector3& origin, const Ogre::Vector3& direction) override;
    bool needMouseMove() const override { return mMousePressed && mCapturedPointIndex >= 0; }
    // The grid step is the view's scale for the length snapping of the drag guides.
    bool mouseMove(const Ogre::Vector3& position, const Ogre::Vector3& snapped, float gridStep) override;
    void mouseRelease() override;
    int mouseDbClick(const Ogre::Vector3&) override { return 0; }
    bool appendTracker(std::vector<std::string>& labels, std::vector<std::string>& values,
                       Ogre::Vector2& point) override;
    void highlightPoint(int point, int field) override;

    // Grid options of the owner view.
    void setSnapToGridSelected(bool on);
    bool getSnapToGridSelected() const;
    Ogre::Vector2 getClosestGridPoint(const Ogre::Vector2& point) const;
    Ogre::Vector2 getClosestGridPoint(const Ogre::Vector2& point, float spacing) const;

    // Overlay.
    void update() override;
    void resetPointCount() override { mTessellatedPointCount = 0; }
    void show(bool visible);
    void setFractionalInfo(bool fractional) override;
    // Its fields take the bounds of the program's table of limits.
    void createShapeToolBar(const ShapeFieldLimits& limits);
    QWidget* getToolBar() const override;
    void updateToolBar() override { emit updateData(); }

signals:
    void contourChanged(const std::vector<render::BoardActionData>& listData);
    void movePointManuallyFails(int point, int field, double value);
    void setPoint();
    void setLine(int index);
    void setSpline(int index);
    void unselectAll();
    void updateFractionalRepresentation(bool fractional);
    void updateData();

private:
    // Edge facts named as the messages name them.
    bool hasContouring(int edge) const;
    bool hasJoinery(int edge) const;
    bool hasHoles(int edge) const;
    const char* treatmentName(int edge) const;
    int pointCount() const;
    render::ContourPoint& pointAt(int index) const;
    int wrap(int index) const;
    bool capturedPointInOutline() const;
    int capturedOutlineIndex() const;
    bool verifyInscribed(const char* shape, std::string* message) const;

    // The shared frame of the board-operation edits.
    using Rule = bool (OgreContourEditor::*)(std::string*) const;
    bool refused(Rule rule, bool resetCapture);
    void emitOne(const render::BoardActionData& record);
    void deleteWith(Rule rule, int index);
    void insertAt(bool curve);
    void warn(const std::string& message) const;
    void resetCapturedIndices();
    void rebuild();
    void redrawOwnerView() const;

    // Pointer helpers.
    Ogre::Vector2 toOutline(const Ogre::Vector3& position) const;
    float hitTolerance() const;
    int findAtPoint(const Ogre::Vector3& position, bool select);
    int findEdgeAtPoint(Ogre::Vector3& position, const Ogre::Vector3& unsnapped, bool snapping);
    void captureHandle();
    void pressOnEdge(int edge);
    void startAddingPoint(int edge);
    void endAddingPoint();
    void select(int handle, bool on);
    void updateAngle();
    int handleIndexOf(int point, int field) const;
    Ogre::Vector2* handleOf(render::ContourPoint& point, int field) const;
    void moveTangentsWith(render::ContourPoint& point, const Ogre::Vector2& displacement) const;

    // Overlay helpers.
    void createOverlay();
    void destroyOverlay();
    void writeLineMesh();
    void writePointsMesh();
    void updateHintPoint();
    void updateHintAngle();
    float handleHalfSize() const;
    void writeQuad(std::size_t slot, const Ogre::Vector2& at, float half);
    void colourQuad(std::size_t slot, const Ogre::ColourValue& colour);

    render::Board* mBoard = nullptr;
    render::OgreView* mOwnerView = nullptr;
    Ogre::Camera* mCamera = nullptr;
    Listeners mListeners;
    std::size_t mTessellatedPointCount = 0;
    int mCapturedPointIndex = -1;
    int mCapturedEdgeIndex = -1;
    render::ContourPoint mDragStartPoint;
    Ogre::Vector2 mHintPoint{0.0f, 0.0f};
    Ogre::Vector2* mSelectedHandle = nullptr;
    render::ContourPoint* mCapturedPoint = nullptr;
    bool mShapeChangesUndone = false;
    ShapeAction mShapeAction = NoAction;
    std::unique_ptr<ShapeToolBar> mToolBar;

    bool mMousePressed = false;
    bool mMovedSincePress = false;
    bool mDragging = false;
    bool mAddingPoint = false;
    bool mMovedAfterAdding = false;
    Ogre::Vector2 mDragStart{0.0f, 0.0f};
    Ogre::Vector2 mDragCurrent{0.0f, 0.0f};
    float mSnappedAngle = 0.0f;
    float mViewScale = 1.0f;
    float mDragAngle = 0.0f;
    float mDragDistance = 0.0f;
    bool mAngleNearStep = false;
    render::ContourPoint* mLastHitPoint = nullptr;
    std::size_t mHandleCount = 0;
    std::size_t mSegmentCount = 0;

    Ogre::SceneNode* mNode = nullptr;
    Ogre::MeshPtr mLineMesh;
    Ogre::MeshPtr mPointsMesh;
    Ogre::Entity* mLineEntity = nullptr;
    Ogre::Entity* mPointsEntity = nullptr;
    // Handle positions of the last points-mesh write, for the marker spread of later frames.
    std::vector<Ogre::Vector2> mHandlePositions;
    std::vector<bool> mHandleIsTangent;
    float mWrittenHalfSize = 0.0f;
};
