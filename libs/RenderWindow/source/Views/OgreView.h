#pragma once

#include "Engine/OgreEngine.h"
#include "View.h"
#include "Views/ViewActionData.h"
#include "Views/ViewCamera.h"

#include <OgreAxisAlignedBox.h>
#include <OgreQuaternion.h>
#include <OgreRenderTargetListener.h>

#include <QRectF>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class RenderWindow;
class SceneManager;
class Viewport;
} // namespace Ogre

namespace render {

class IContourEditor;
class IDimensioningCoordinator;
class ISlantingEditor;
class ModelViewCamera;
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

    void initialize();
    // Once after construction: the overlay layer, when the tools provide one.
    void initializeOverlay();
    void setTitleArea(int width, int height);

    void update() override;
    void resize(int width, int height, bool force);
    void showView(bool show) override;
    void pauseRendering(bool pause) override { mPaused = pause; }
    bool isPaused() const { return mPaused; }
    void render(QPixmap& pixmap) override;
    void render(QPixmap& pixmap, Object* object) override;

    Ogre::Viewport* getViewport() const;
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
    // Render-window pixels per widget pixel, horizontally and vertically.
    std::pair<double, double> getViewportScale() const;
    int viewNumber() const { return mViewNumber; }
    void setViewNumber(int number) { mViewNumber = number; }
    IDimensioningCoordinator* dimensioningCoordinator() const { return mDimensioning.get(); }
    IContourEditor* contourEditor() const { return mContourEditor; }
    ISlantingEditor* slantingEditor() const { return mSlantingEditor; }
    float gridStep() const { return mGridStep; }
    void setGridStep(float step) { mGridStep = step; }
    // Read and cleared by the overlay layer before each frame.
    bool takeViewDependentRefresh();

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
    void setFractionalInfo(bool on) override;
    bool isExploded() const;
    void reloadExplodeMode();
    const std::string& getViewName() const override;
    const NeighborNames& getViewNeighborsNames() const override;
    using View::getViewNeighborsNames;
    void showViewDependentStuff(bool show);
    void setAlwaysShowViewDependentDetails(bool on) { mAlwaysShowDetails = on; }

    // Framing.
    void setView(ViewType type, bool announce) override;
    void zoomToRect(const QRectF& rect);
    // Perspective only: looks at the target from the direction.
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

    Ogre::SceneManager* mSceneManager = nullptr;
    std::unique_ptr<ModelViewCamera> mModelViewCamera;
    std::unique_ptr<PlainViewCamera> mPlainCamera;
    ViewCamera* mCurrentCamera = nullptr;
    Ogre::Camera* mCamera = nullptr;
    Ogre::RenderWindow* mRenderWindow = nullptr;
    IContourEditor* mContourEditor = nullptr;
    ISlantingEditor* mSlantingEditor = nullptr;
    std::unique_ptr<IDimensioningCoordinator> mDimensioning;
    std::unique_ptr<Ogre::RenderTargetListener> mTitle;
    float mGridStep = 1.0f;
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
    bool mScaleRectShown = false;
    bool mScaleToAreaArmed = false;
    bool mDimensioningMode = false;
    bool mTapeMeasureMode = true;
    bool mViewDependentRefresh = false;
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
    bool mPaused = false;
    std::map<OgreEngine::ObjectType, ViewCamera::State> mCameraMemory;
    bool mSelectionEnabled = true;

    static OgreView* msCurrentView;
    static int msNextGeneratedNameExt;
    static int msOpenedDimeModes;
    static int msShapeModes;

    // --- Hint tracker beside the pointer and the magnifying glass ---
public:
    bool getShowTracker() const;
    void updateTracker(std::vector<std::string>& labels, std::vector<std::string>& values);
    static std::string toString(float value);
    void suppressTracker(bool on) { mTrackerSuppressed = on; }
    // Render-window pixels, from the top left.
    void setTrackerMousePosition(int x, int y) { mTrackerMouse = {x, y}; }
    void getTrackerMousePosition(int& x, int& y) const;

private:
    bool mTrackerSuppressed = false;
    std::pair<int, int> mTrackerMouse{0, 0};

public:
    // The overlay that draws the title and dimension lines; none without the view tools.
    Ogre::RenderTargetListener* titleOverlay() const { return mTitle.get(); }
    // --- end of the hint tracker and the magnifying glass ---
};

} // namespace render
