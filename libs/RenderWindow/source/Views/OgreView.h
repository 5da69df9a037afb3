#pragma once

#include <QVariant>

#include "BoardActionData.h"
#include "Engine/OgreEngine.h"
#include "SlantingActionData.h"
#include "View.h"
#include "Views/LookWalk.h"
#include "Views/AutoFitAdjustActionData.h"
#include "Views/ViewActionData.h"
#include "Views/ViewCamera.h"

#include <OgreAxisAlignedBox.h>
#include <OgreQuaternion.h>
#include <OgreRay.h>
#include <OgreRenderTargetListener.h>

#include <QPoint>
#include <QRectF>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class Entity;
class RenderWindow;
class SceneManager;
class Viewport;
} // namespace Ogre

class QGestureEvent;
class QMenu;
class QPanGesture;
class QPinchGesture;

namespace render {

class IContourEditor;
class IDimensioningCoordinator;
class ISlantingEditor;
class ModelViewCamera;
class PictureTarget;
class PlainViewCamera;

// One view of a 3D scene: a widget with its own render window, one engine camera driven by
// an orbit and an orthographic controller, and the state of its view and tool modes. It draws
// on its own 30 ms timer, only when shown, not paused and marked for redraw, and then its own
// window only.
class OgreView : public View, public Ogre::RenderTargetListener
{
    Q_OBJECT

public:
    // An object moved aside while a board outline is edited, with where it was.
    struct NeigbourData
    {
        Object* object = nullptr;
        Ogre::Quaternion orientation;
        Ogre::Vector3 position;
    };

    // Type VT_NONE is refused; a null scene manager means the engine's main scene.
    OgreView(QWidget* parent, ViewLayout* layout, ViewType type, Ogre::SceneManager* sceneManager = nullptr);
    ~OgreView() override;

    // The camera and its controllers. The render window is made when the view is first shown,
    // asked for a picture or given a size (makeRenderWindow): a view never shown costs no window.
    void initialize();
    // Once after construction: the overlay layer, when the tools provide one.
    void initializeOverlay();
    void setTitleArea(int width, int height);
    std::pair<int, int> titleArea() const { return mTitleArea; }

    void update() override;
    void resize(int width, int height, bool force);
    void showView(bool show) override;
    void pauseRendering(bool pause) override { mPaused = pause; }
    bool isPaused() const { return mPaused; }
    void render(QPixmap& pixmap) override;
    void render(QPixmap& pixmap, Object* object) override;

    // --- Pictures off screen (OgreViewRender.cpp) ---
    // The object alone through the view's camera, width x height, on the given background,
    // with the view's title and dimension lines; nothing in a preview layout.
    void render(QPixmap& pixmap, Object* object, float red, float green, float blue, int width, int height,
                bool wireframe, bool unitBox);
    void showHints(bool on);
    // --- end of pictures off screen ---

    Ogre::Viewport* getViewport() const;
    // The colour behind the scene, kept for the viewport of a window made later.
    void setBackgroundColour(const Ogre::ColourValue& colour);
    // Null until the view was first shown, asked for a picture or given a size.
    Ogre::RenderWindow* getRenderWindow() const { return mRenderWindow; }
    Ogre::Camera* getCamera() const { return mCamera; }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }
    ViewCamera* getViewCamera() const { return mCurrentCamera; }
    ModelViewCamera* modelViewCamera() const { return mModelViewCamera.get(); }
    PlainViewCamera* plainViewCamera() const { return mPlainCamera.get(); }
    Object* getViewTarget() const override { return mTarget; }
    bool isCurrent() const { return msCurrentView == this; }
    static OgreView* currentView() { return msCurrentView; }
    void setViewCamera(ViewCamera* other);
    void setSelectionEnabled(bool on) { mSelectionEnabled = on; }
    bool selectionEnabled() const { return mSelectionEnabled; }
    void enterAbsoluteCoordSysMode(bool on) override { mAbsoluteCoordSys = on; }
    bool isAbsoluteCoordSysMode() const { return mAbsoluteCoordSys; }
    // Render-window pixels per widget pixel, horizontally and vertically.
    std::pair<double, double> getViewportScale() const;
    int viewNumber() const { return mViewNumber; }
    void setViewNumber(int number) { mViewNumber = number; }
    IDimensioningCoordinator* dimensioningCoordinator() const { return mDimensioning.get(); }
    IContourEditor* contourEditor() const { return mContourEditor; }
    ISlantingEditor* slantingEditor() const { return mSlantingEditor; }
    // The view grid's scale (a power of ten), written by the overlay layer before each frame;
    // the step the pointer snaps with.
    float gridStep() const { return mGridStep; }
    void setGridStep(float step) { mGridStep = step; }
    // The outline editor's grid, set on the shape panel.
    float contourEditorGridSpacing() const { return mContourEditorGridSpacing; }
    void setContourEditorGridSpacing(float spacing);
    bool snapToContourGrid() const { return mSnapToContourGrid; }
    void setSnapToContourGrid(bool on) { mSnapToContourGrid = on; }
    // The overlay rebuilds the outline editor's grid before the next frame.
    void requestContourGridRebuild() { mContourGridChanged = true; }
    // Read and cleared by the overlay layer.
    bool takeContourGridRebuild();
    // Set by every mode switch: the hint panel starts its width afresh.
    bool takeHintWidthReset();

    // View modes.
    void setViewMode(ViewMode mode, Object* target, bool showDetails);
    void setViewMode(Project* project) override;
    void setViewMode(Assembly* assembly) override;
    void setViewMode(Board* board) override;
    void resetViewMode();
    void onViewObjectDelete(Object* object) override;
    void hideAll();

    // Tool modes; entering from a mode that does not allow it changes nothing.
    void enterShrinkStretchMode(bool on) override;
    void enterSplitMode(bool on) override;
    void enterSurfaceEditMode(bool on) override;
    void enterSlantEditMode(bool on, Board* board) override;
    void enterAutoFitMode(bool on) override;
    void enterAutoAdjustMode(bool on) override;
    void enterDimensioningMode(bool on);
    void enterChangeMaterialsMode(bool on) { mChangeMaterialsMode = on; }
    void enterTapeMeasureMode(bool on) override;
    bool isShrinkStretchMode() const { return mShrinkStretchMode; }
    bool isSplitMode() const { return mSplitMode; }
    bool isSlantMode() const { return mSlantMode; }
    bool isDimensioningMode() const { return mDimensioningMode; }
    bool isChangeMaterialsMode() const { return mChangeMaterialsMode; }
    bool isTapeMeasureMode() const { return mTapeMeasureMode; }
    Board* slantedBoard() const { return mSlantedBoard; }
    const std::vector<NeigbourData>& neighbours() const { return mNeighbours; }
    static int openedDimensioningModes() { return msOpenedDimeModes; }
    static int shapeModes() { return msShapeModes; }

    void saveCurrentSettings();
    void restoreFromSavedSettings();

    // Display switches: a change stores the value and asks for a redraw.
    void showWireframe(bool on);
    void showGrid(bool on);
    void showTitle(bool on);
    void showDimLines(bool on) override;
    void showFractionsForDimLines(bool on);
    void setDimensionFontSize(int size);
    void enableFlyMode(bool on);
    void enableHints(bool on);
    bool wireframe() const { return mWireframe; }
    bool gridShown() const { return mShowGrid; }
    bool titleShown() const { return mShowTitle; }
    bool hintsShown() const { return mShowHints; }
    bool dimLinesShown() const { return mShowDimLines; }
    bool flyMode() const { return mFlyMode; }
    bool contourEditorGridShown() const { return mShowContourEditorGrid; }
    bool fitToAreaArmed() const { return mScaleToAreaArmed; }
    int getDimensionFontSize() const { return mDimensionFontSize; }
    bool fractionsForDimLines() const { return mFractionsForDimLines; }
    void setFractionalInfo(bool on) override;
    bool isExploded() const;
    void reloadExplodeMode();
    const std::string& getViewName() const override;
    const NeighborNames& getViewNeighborsNames() const override;
    using View::getViewNeighborsNames;
    virtual void showViewDependentStuff(bool show);
    void setAlwaysShowViewDependentDetails(bool on) { mAlwaysShowDetails = on; }

    // Framing.
    void setView(ViewType type, bool announce) override;
    void zoomToRect(const QRectF& rect);
    // Perspective only: looks at the target from the direction, upright. The direction is in the
    // camera's own frame, which the perspective view mirrors in z; a zero direction changes nothing.
    void rotateTo(const Ogre::Vector3& direction);
    // The target with its dimension lines and room for their labels, in the view's two axes.
    QRectF objectBoundingRect() const;
    // The part of the scene an orthographic view shows; empty for other types.
    QRectF boundingRect() const;

    // The box of an object's own extent placed by its position and angles, grown by the margin.
    static Ogre::AxisAlignedBox calculateAxisAlignedBox(const Object* object, float margin);

public slots:
    void fitToObject();
    void toggleFitToArea() { mScaleToAreaArmed = !mScaleToAreaArmed; }
    void toggleShowGrid();
    void toggleShowTitle();
    void toggleShowHints();
    void toggleShowDimLines() { mShowDimLines = !mShowDimLines; }
    void toggleWireframe();
    void toggleShowContourEditorGrid();
    void toggleFlyMode();
    void toggleExplodeMode();

signals:
    void viewChanged(render::ViewActionData data);
    void wireframeChanged(bool value);
    void showTitleChanged(bool value);
    void showHintsChanged(bool value);
    void showGridChanged(bool value);
    void showContourEditorGridChanged(bool value);
    void flyModeChanged(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    struct SavedSettings
    {
        int viewType = VT_NONE;
        bool showTitle = true;
        bool showHints = true;
        bool showGrid = true;
        bool showDimLines = false;
        bool wireframe = false;
        bool scaleRectShown = false;
        bool scaleToAreaArmed = false;
        bool maximized = false;
    };

    // The view's render window with its viewport and the overlay's listeners, once; false when
    // the engine could not make it (the application is asked to quit).
    bool makeRenderWindow();
    void listenToRenderWindow();
    void renderFrame();
    void maximizeInLayout(bool on);
    void refreshAndRedraw();
    // Returns false, after saying why, when the view mode is not one of those allowed.
    bool modeAllows(std::initializer_list<ViewMode> modes, const char* rule) const;
    void rememberCamera(Object* next, bool& restore);
    void moveNeighboursAside(Board* board);
    void putNeighboursBack();
    template <class Value>
    void storeAndRedraw(Value& field, Value value);
    void enterMaximizedMode(bool& flag, bool on);
    void leaveFlagMode(bool& flag);
    // The type whose name the view shows: in a board's surface, the one facing that board.
    ViewType titleType() const;
    void updateVisibleScales(Ogre::Viewport* viewport);
    // The one off-screen texture of this view's pictures, at that size.
    PictureTarget& pictureTarget(unsigned width, unsigned height);

    Ogre::SceneManager* mSceneManager = nullptr;
    std::unique_ptr<ModelViewCamera> mModelViewCamera;
    std::unique_ptr<PlainViewCamera> mPlainCamera;
    ViewCamera* mCurrentCamera = nullptr;
    std::string mName;
    Ogre::Camera* mCamera = nullptr;
    Ogre::RenderWindow* mRenderWindow = nullptr;
    bool mOverlayInitialized = false;
    Ogre::ColourValue mBackground{0.9f, 0.9f, 0.98f, 1.0f};
    IContourEditor* mContourEditor = nullptr;
    ISlantingEditor* mSlantingEditor = nullptr;
    std::unique_ptr<IDimensioningCoordinator> mDimensioning;
    std::unique_ptr<Ogre::RenderTargetListener> mTitle;
    std::unique_ptr<PictureTarget> mPictureTarget;
    float mGridStep = 1.0f;
    float mContourEditorGridSpacing = 1.0f;
    bool mContourGridChanged = false;
    std::pair<int, int> mTitleArea{0, 0};
    bool mShowTitle = true;
    bool mShowHints = true;
    bool mShowGrid = true;
    bool mShowDimLines = false;
    bool mWireframe = false;
    bool mFlyMode = false;
    bool mFractionsForDimLines = false;
    int mDimensionFontSize = 16;
    bool mShowContourEditorGrid = true;
    bool mSnapToContourGrid = false;
    bool mScaleRectShown = false;
    bool mScaleToAreaArmed = false;
    bool mDimensioningMode = false;
    bool mTapeMeasureMode = true;
    bool mResetHintWidth = false;
    Object* mTarget = nullptr;
    SavedSettings mSaved;
    bool mChangeMaterialsMode = false;
    bool mRestoreOnShapeExit = false;
    bool mSlantMode = false;
    Board* mSlantedBoard = nullptr;
    std::vector<NeigbourData> mNeighbours;
    bool mShrinkStretchMode = false;
    bool mSplitMode = false;
    bool mAbsoluteCoordSys = false;
    int mViewNumber = -1;
    bool mAlwaysShowDetails = false;
    LookWalk mWireframeWalk;
    LookWalk mHoleContourWalk;
    bool mPaused = false;
    std::map<OgreEngine::ObjectType, ViewCamera::State> mCameraMemory;
    bool mSelectionEnabled = true;

    static OgreView* msCurrentView;
    static int msNextGeneratedNameExt;
    static int msOpenedDimeModes;
    static int msShapeModes;
    // ---- Input, view undo and context menu -------------------------------------------------
public:
    // factor < 1 zooms in at the render-window point; zooms closer than 50 ms apart are dropped.
    void zoom(float factor, float x, float y);
    void undo(const ViewActionData& data);
    void redo(const ViewActionData& data);
    void undo(const AutoFitAdjustActionData& data);
    void redo(const AutoFitAdjustActionData& data);
    // key: a Qt key code (0 for a mouse press); buttons: the pressed buttons (0 for a key).
    void processAutofitAdjust(int key, int buttons);
    void fillViewsMenu(QMenu& menu);
    bool scaleRectShown() const { return mScaleRectShown; }
    // The world length of a 10-pixel step at the point's depth.
    double calculateSnapDistance(const Ogre::Vector3& point) const;
    double snapResizeToClosestObject(const Ogre::Ray& ray, double amount);
    Ogre::Vector3 snapMoveToClosestCornerPoint(const Ogre::Vector3& point, const Ogre::Vector3& move);
    void updateMulticolorResizePoints(bool on);
    // Marks the handle of the object under the render-window point as hovered; true when it
    // has one there. With requireHandles an object showing no handles never has one.
    bool updateHoveredPoint(int x, int y, Object* object, bool requireHandles);
    // Render-window pixels; the current position follows the pointer only while the tracker
    // or the scale rectangle needs it.
    void getMousePosition(int& x, int& y) const;
    void getPrevMousePosition(int& x, int& y) const;
    // The first corner of the scale rectangle.
    void getCaptureMousePosition(int& x, int& y) const;
    bool getShowScaleToAreaRect() const { return mScaleRectShown; }
    // W, A, S or D held in fly mode.
    bool isFlyKeyHeld(int key) const;
    int rotationAngle() const { return mRotationAngle; }
    bool isRotateInProgress() const { return mRotating; }
    // Leave the handle drag of that kind: the drag's further steps and its finish are not sent.
    void exitResizeMode();
    void exitRotateMode();

public slots:
    void selectView();
    void configure();
    void toggleShowBox();
    void toggleRender() { emit photorealisticRenderSignal(this); }
    void toggleWallsVisibility();
    void toggleWallsTransparency();
    void toggleAutoHideWalls();
    void toggleFloorVisibility();
    // Outline editing, each passed to the contour editor; nothing without one.
    void deleteSelectedEdge();
    void deleteSelectedPoint();
    void addPoint();
    void addCurvePoint();
    void selectedPointToCurve();
    void selectedEdgeToCurve();
    void selectedEdgeToSegment();
    void selectedPointToFillet();
    void convertToInscribedCircle();
    void convertToInscribedOval();
    void manualChangeOfContour(int index, int param, double value);
    void manualChangeOfSelection(int index, int column);
    void showPointMenu(const QPoint& globalPos);
    void showEdgeMenu(const QPoint& globalPos);
    // Relays of the editors and the dimensioning entries to the owner.
    void slot_movePointManuallyFails(int index, int param, double value);
    void onContourChanged(std::vector<render::BoardActionData> listData);
    void onExitShape() { emit exitShape(); }
    void onPrintView() { emit printView(mViewNumber); }
    void onRotationAngleChanged(int angle) { mRotationAngle = angle; }
    void onEnterDimensioningMode();
    void onShowSelectDimensioningDialog4Show();
    void onShowSelectDimensioningDialog4Edit();

signals:
    void viewContextMenuCall(render::OgreView* view, QMenu* menu);
    void photorealisticRenderSignal(render::OgreView* view);
    void hierarchyPickerResult(std::vector<render::Object*> objects);
    // A drop of this program's kind of drag: kind names it; source is the drag's source (null
    // from another program) and data its "data" property, which only the receiver may judge.
    void dragRayResult(std::vector<render::Object*> objects, QString kind, QObject* source, QVariant data);
    void showNewDimensioning();
    void showSelectDimensioningDialog4View();
    void showSelectDimensioningDialog4Edit();
    void editCornerPos(int index, QPoint globalPos);
    void startMove();
    void moveSelectedObject(Ogre::Vector3 move);
    void finishMove();
    void startResize(Ogre::Vector3 direction);
    void resizeSelectedObject(double amount);
    void finishResize();
    void startRotate(Ogre::Vector3 origin, Ogre::Vector3 originalAngles, Ogre::Ray ray, bool isPerspective,
                     Ogre::Vector3 resizeDir, Ogre::Vector3 resizePoint, Ogre::Vector3 rotationAxis);
    void rotateSelectedObject(Ogre::Ray ray);
    void finishRotate(Ogre::Ray ray);
    void showCoordinateSystem(bool on);
    void autofitExecuted(render::AutoFitAdjustActionData data);
    void autoadjustExecuted(render::AutoFitAdjustActionData data);
    void editResizePoint(Ogre::Vector3 direction, QPoint globalPos);
    void resizeSelectedObjectPlane(Ogre::Vector3 direction, double amount);
    void movePointManuallyFails(int index, int param, double value);
    void showNewDimensioningDialogOgre(int viewNumber);
    void showSelectDimensioningDialogOgre(int viewNumber, bool showOnly);
    void printView(int viewNumber);
    void exitShape();
    // Declared for the owner's connections; the view itself does not emit them.
    void showDimLinesChanged(bool value);
    void enterDimensionMode(int viewNumber);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void gestureEvent(QGestureEvent* event);
    void panTriggered(QPanGesture* gesture);
    void pinchTriggered(QPinchGesture* gesture);

private:
    // The event's position in render-window pixels.
    QPoint renderPosition(const QPointF& local) const;
    Ogre::Ray rayAt(int x, int y) const;
    bool inTitleArea(const QPoint& p) const;
    void sendContextMenu(const QPoint& p);
    ViewCamera::State settledState();
    // A record of the kind with the state before filled in.
    ViewActionData startRecord(ViewActionData::Kind kind);
    void orbit(const QPoint& p, const QPoint& q);
    void pan(const QPoint& p, const QPoint& q);
    // Moves the camera in its own frame by a pointer step of (dx, dy) and records it as a pan.
    void panBy(float dx, float dy);
    // Tool feedback of a pointer move: editors, hovered handles, tape and magnifier.
    void feedToolsOnMove(const QPoint& p);
    void hoverHandles(const QPoint& p);
    // The contour editor's answer to a double click or right press: redraw or one of its menus.
    void handleContourDbClick(const QPoint& p, const QPoint& globalPos);
    // Surface editing in the Top or Bottom view, where the pointer belongs to the contour editor.
    bool inContourEditing() const;
    // A left press goes to the editor or coordinator of the view's tool mode; false when the
    // view is in none of those.
    bool pressInToolMode(const QPoint& p);
    void setFlyKey(int key, bool held);
    void flyStep();
    void zoomToScaleRect(const QPoint& p);
    void deliverKeyZoom(int delta);
    // Each selected object showing handles, with the handle the ray meets.
    std::vector<std::pair<Object*, const Ogre::Entity*>> handlesUnder(const Ogre::Ray& ray) const;
    void resetDrag();
    // True when the press grabbed a handle of a selected object.
    bool startHandleDrag(const Ogre::Ray& ray, Qt::KeyboardModifiers modifiers);
    void continueHandleDrag(const QPoint& p, Qt::KeyboardModifiers modifiers);
    // The handle point the drag holds, its handles created first.
    Ogre::Vector3 grabbedPoint() const;
    void finishHandleDrag(const QPoint& p);
    bool isDragging() const;
    // Which corner or resize handle a right click hit, for the menu to offer typing it in.
    void findHandleForMenu(const QPoint& p);
    void confirmBoundary();
    void confirmEdges();
    void runAutofitAdjust();
    void applyCameraRecord(const ViewActionData& data, bool after);
    void replayViewType(int type);
    // The render project when it is the target, else null.
    Project* targetProject() const;
    void addEntry(QMenu& menu, const QString& text, void (OgreView::*slot)(), bool checkable, bool checked);
    void addShopDrawingMenu(QMenu& menu);

    QPoint mMousePos;
    QPoint mPrevMousePos;
    QPoint mPressPos;
    QPoint mCaptureMousePos;
    bool mGestureInProgress = false;
    bool mRHeld = false;
    int mCornerIndex = -1;
    bool mResizeFlag = false;
    Ogre::Vector3 mResizeDir = Ogre::Vector3::ZERO;
    Object* mDragObject = nullptr;
    bool mResizing = false;
    bool mMovingCorner = false;
    bool mRotating = false;
    bool mMoveSnapped = false;
    bool mResizeSnapped = false;
    bool mPlaneResizing = false;
    Ogre::Vector3 mPlaneDir = Ogre::Vector3::ZERO;
    int mRotationAngle = 0;
    QPointF mLastPinchCentre;
    // W, A, S, D held in fly mode, and the camera before the flight for its undo record.
    std::array<bool, 4> mFlyKeys{};
    ViewCamera::State mFlyStart;
    static qint64 msLastZoomTime;
    // ---- end of input, view undo and context menu -----------------------------------------

    // --- Hint tracker beside the pointer and the magnifying glass ---
public:
    bool getShowTracker() const;
    void updateTracker(std::vector<std::string>& labels, std::vector<std::string>& values);
    static std::string toString(float value);
    void suppressTracker(bool on) { mTrackerSuppressed = on; }
    bool trackerSuppressed() const { return mTrackerSuppressed; }
    // Render-window pixels, from the top left: the view's current pointer position.
    void setTrackerMousePosition(int x, int y) { mMousePos = QPoint(x, y); }
    void getTrackerMousePosition(int& x, int& y) const { getMousePosition(x, y); }

private:
    bool mTrackerSuppressed = false;

public:
    // The overlay that draws the title and dimension lines; none without the view tools.
    Ogre::RenderTargetListener* titleOverlay() const { return mTitle.get(); }
    // --- end of the hint tracker and the magnifying glass ---
};

} // namespace render
