// The view modes of a view with the per-kind camera memory, the tool modes with the settings
// they save and restore, and what the view adjusts on its objects before every frame.
#include "Views/OgreView.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"
#include "Views/IContourEditor.h"
#include "Views/ISlantingEditor.h"
#include "Views/IViewSelection.h"
#include "Views/IViewTools.h"
#include "Views/ModelViewCamera.h"
#include "Views/PlainViewCamera.h"
#include "Views/ViewLayout.h"
#include "Views/ViewServices.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QDebug>


namespace render {

namespace {

// Neighbours count when their box reaches this close to the edited board's.
constexpr float kNeighbourMargin = 0.001f;

// A project is not among these kinds; showViewDependentStuff tests for it separately.
bool isDetailKind(OgreEngine::ObjectType type)
{
    switch (type) {
    case OgreEngine::OT_ASSEMBLY:
    case OgreEngine::OT_BOARD:
    case OgreEngine::OT_DOOR:
    case OgreEngine::OT_DRAWER:
    case OgreEngine::OT_HARDWARE:
        return true;
    default:
        return false;
    }
}

// Compares by enum order, so a mode inserted between VM_PROJECT and VM_ASSEMBLY_AUTOADJUST would
// count as grouping too.
bool isGroupingMode(View::ViewMode mode)
{
    return mode >= View::VM_PROJECT && mode <= View::VM_ASSEMBLY_AUTOADJUST;
}

} // namespace

// A refusal is only logged and returned; the caller has to leave before it changes any state.
bool OgreView::modeAllows(std::initializer_list<ViewMode> modes, const char* rule) const
{
    for (ViewMode mode : modes) {
        if (mViewMode == mode)
            return true;
    }
    qCritical() << "OgreView: refused, needs" << rule;
    return false;
}

void OgreView::refreshAndRedraw()
{
    mResetHintWidth = true;
    requestUpdate();
}

void OgreView::maximizeInLayout(bool on)
{
    if (mLayout)
        mLayout->maximize(this, on);
}

// Keeps one camera state per object kind, for the perspective view only. It must run while mTarget
// is still the old target. A true restore promises the caller an entry for the kind of next; going
// to no target forgets all entries.
void OgreView::rememberCamera(Object* next, bool& restore)
{
    restore = false;
    if (mViewType != VT_PERSPECTIVE)
        return;
    if (!next) {
        mCameraMemory.clear();
        return;
    }
    if (!mTarget)
        return;
    const ViewCamera::State state = mCurrentCamera->state();
    // The kind being left is overwritten, the coming one only filled if absent. Going from a
    // project to a board for the first time, the board inherits the project's camera; back at the
    // project, its own state is found again.
    mCameraMemory[mTarget->getType()] = state;
    mCameraMemory.emplace(next->getType(), state);
    restore = true;
}

// Switches mode and target in a fixed order: remember the camera, dismiss the old target, hide the
// scene, set up the new target and both cameras, and only then bring back a remembered camera.
void OgreView::setViewMode(ViewMode mode, Object* target, bool showDetails)
{
    bool restore = false;
    rememberCamera(target, restore);
    // The old target is told with the old mode, so this has to come before both members are
    // replaced.
    if (mTarget && mViewMode != VM_NONE) {
        mTarget->onViewModeChanged(false, mViewMode);
        // What the other shown views show stays where their modes put it.
        if (mLayout)
            mLayout->keepShownViewModes(this);
    }
    mViewMode = mode;
    mTarget = target;
    // Without a target the mode is stored and nothing else happens: the scene is not hidden and
    // the cameras keep their state.
    if (!target)
        return;
    hideAll();
    // Both cameras are prepared, not just the current one, so that neither still holds the old
    // target when the view type changes later.
    for (ViewCamera* camera : {static_cast<ViewCamera*>(mModelViewCamera.get()), static_cast<ViewCamera*>(mPlainCamera.get())}) {
        camera->reset();
        camera->apply();
        camera->setTarget(target, true);
    }
    target->onViewModeChanged(true, mode);
    target->show(true, true);
    target->showDetails(showDetails);
    // The last apply in the loop came from the plain camera, so the current one has to be applied
    // again.
    mCurrentCamera->apply();
    mCurrentCamera->setTarget(target, true);
    mCurrentCamera->update();
    const ViewType previous = mViewType;
    // Makes setView start from perspective, whatever type was shown, and go from there to the
    // previous type.
    mViewType = VT_PERSPECTIVE;
    setView(previous, true);
    // Comes last because the resets above would wipe the restored state. restore is true only in a
    // perspective view, hence the direct use of mModelViewCamera.
    if (restore) {
        const ViewCamera::State& state = mCameraMemory[target->getType()];
        mModelViewCamera->set(state.position, state.orientation, state.focalLength);
        mModelViewCamera->apply();
        fitToObject();
    }
}

void OgreView::setViewMode(Project* project)
{
    // isExploded() also proves that mLayout is set.
    if (isExploded())
        mLayout->enterExplodeMode(false);
    setViewMode(VM_PROJECT, project, true);
}

void OgreView::setViewMode(Assembly* assembly)
{
    setViewMode(VM_ASSEMBLY, assembly, true);
}

void OgreView::setViewMode(Board* board)
{
    if (isExploded())
        mLayout->enterExplodeMode(false);
    setViewMode(VM_BOARD, board, true);
}

void OgreView::resetViewMode()
{
    setViewMode(VM_NONE, nullptr, true);
}

// Call it while the object is still alive: the switch to no target first tells the old target that
// its mode ends. Other objects are ignored.
void OgreView::onViewObjectDelete(Object* object)
{
    if (object && object == mTarget)
        setViewMode(VM_NONE, nullptr, true);
}

void OgreView::hideAll()
{
    Ogre::SceneNode* root = mSceneManager->getRootSceneNode();
    // The second argument carries the change down through all child nodes.
    root->setVisible(false, true);
    OgreEngine::instance()->noteLooksChanged();
    // The scene's lights hang below the root too; they stay on.
    for (const auto& entry : mSceneManager->getMovableObjects(Ogre::LightFactory::FACTORY_TYPE_NAME))
        entry.second->setVisible(true);
}

// There is one slot for all modes, so a later save replaces the earlier one. The values are
// matched to the fields by position and must follow their order in the struct.
void OgreView::saveCurrentSettings()
{
    mSaved = {mViewType, mShowTitle,      mShowHints,        mShowGrid,  mShowDimLines,
              mWireframe, mScaleRectShown, mScaleToAreaArmed, mMaximized};
}

// The view type is left out, and for the maximized state only the flag comes back; callers follow
// with maximizeInLayout and setView where needed.
void OgreView::restoreFromSavedSettings()
{
    mShowTitle = mSaved.showTitle;
    mShowHints = mSaved.showHints;
    mShowGrid = mSaved.showGrid;
    mShowDimLines = mSaved.showDimLines;
    mWireframe = mSaved.wireframe;
    mScaleRectShown = mSaved.scaleRectShown;
    mScaleToAreaArmed = mSaved.scaleToAreaArmed;
    mMaximized = mSaved.maximized;
}

void OgreView::enterShrinkStretchMode(bool on)
{
    enterMaximizedMode(mShrinkStretchMode, on);
}

void OgreView::enterSplitMode(bool on)
{
    enterMaximizedMode(mSplitMode, on);
}

// The flag is a reference to the member of the mode in question. Only entering is checked against
// the view mode, so leaving works from any mode.
void OgreView::enterMaximizedMode(bool& flag, bool on)
{
    if (on && !modeAllows({VM_PROJECT}, "mViewMode == VM_PROJECT"))
        return;
    if (on) {
        flag = true;
        // Saved before maximizing and changing the view, otherwise the mode's own settings would
        // be restored on exit.
        saveCurrentSettings();
        maximizeInLayout(true);
        setView(VT_PERSPECTIVE, true);
    } else {
        leaveFlagMode(flag);
    }
    refreshAndRedraw();
}

// Does nothing when the flag is already off, so that stale saved settings are not brought back.
// The mode has put the view in perspective, so setView is needed only for another saved type.
void OgreView::leaveFlagMode(bool& flag)
{
    if (!flag)
        return;
    flag = false;
    restoreFromSavedSettings();
    maximizeInLayout(mSaved.maximized);
    if (mSaved.viewType != VT_PERSPECTIVE)
        setView(static_cast<ViewType>(mSaved.viewType), true);
}

// Works from the object's data, not its node. Objects and scene swap y and z: dimensions (600,
// 400, 18) at (100, 50, 0), unrotated and without margin, give the box from (100, 0, 50) to (700,
// 18, 450). The angles are radians, with x turning about the scene's Y axis. A rotated object gets
// the larger box that encloses it.
Ogre::AxisAlignedBox OgreView::calculateAxisAlignedBox(const Object* object, float margin)
{
    const Ogre::Vector3 angles = object->getOrientation();
    Ogre::Matrix3 rotation;
    rotation.FromEulerAnglesYXZ(Ogre::Radian(angles.x), Ogre::Radian(angles.y), Ogre::Radian(angles.z));
    const Ogre::Vector3 position = object->getPosition();
    const Ogre::Vector3 size = object->getDimensions();
    Ogre::AxisAlignedBox box(Ogre::Vector3::ZERO, Ogre::Vector3(size.x, size.z, size.y));
    Ogre::Matrix4 placing(rotation);
    placing.setTrans(Ogre::Vector3(position.x, position.z, position.y));
    box.transform(placing);
    // Only a finite box has corners to move; a null or infinite one is returned as it is.
    if (margin > 0 && box.isFinite())
        box.setExtents(box.getMinimum() - margin, box.getMaximum() + margin);
    return box;
}

// Shows the siblings that touch the edited board and moves them into the frame its outline is
// edited in. Their former places go to mNeighbours, which putNeighboursBack needs.
void OgreView::moveNeighboursAside(Board* board)
{
    Object* parent = board->getParent();
    if (!parent)
        return;
    const Ogre::AxisAlignedBox boardBox = calculateAxisAlignedBox(board, kNeighbourMargin);
    const Ogre::Vector3 b = board->getPosition();
    const Ogre::Vector3 d = board->getDimensions();
    for (Object* other : parent->getChildren()) {
        Ogre::SceneNode* node = other == board ? nullptr : other->getSceneNode();
        if (!node)
            continue;
        const Ogre::AxisAlignedBox box = calculateAxisAlignedBox(other, kNeighbourMargin);
        // Both boxes carry the margin, so a gap of up to twice its size still counts. An infinite
        // box cannot be compared and is taken as near.
        if (box.isNull() || (box.isFinite() && boardBox.isFinite() && !box.intersects(boardBox)))
            continue;
        const Ogre::Vector3 p = node->_getDerivedPosition();
        // Stores the world placement, and must do so before the switch below moves the node.
        mNeighbours.push_back({other, node->_getDerivedOrientation(), p});
        switch (board->getBoardOrientation()) {
        case Board::ThicknessAlongZ:
            // The board's y and z are swapped against the scene: a node at (150, 20, 80) beside a
            // board at (100, 50, 0) goes to (50, 20, 30).
            node->_setDerivedPosition({p.x - b.x, p.y - b.z, p.z - b.y});
            break;
        case Board::ThicknessAlongX:
            // Rotations do not commute, so the pitch has to stay ahead of the roll.
            node->pitch(Ogre::Radian(Ogre::Math::HALF_PI), Ogre::Node::TS_WORLD);
            node->roll(Ogre::Radian(Ogre::Math::HALF_PI), Ogre::Node::TS_WORLD);
            node->_setDerivedPosition({p.z - b.y, p.x - b.x, p.y - b.z});
            break;
        case Board::ThicknessAlongY:
            node->pitch(Ogre::Radian(Ogre::Math::HALF_PI), Ogre::Node::TS_WORLD);
            // The middle value is mirrored within the board's height: with d.y = 400, b.y = 50 and
            // p.z = 80 it becomes 370.
            node->_setDerivedPosition({p.x - b.x, d.y - (p.z - b.y), p.y - b.z});
            break;
        default:
            node->_setDerivedPosition(Ogre::Vector3::ZERO);
            break;
        }
        other->show(true, true);
    }
}

// Undoes moveNeighboursAside and hides the siblings again. The records hold plain pointers, so the
// objects must have outlived the edit. Clearing the list makes a second call harmless.
void OgreView::putNeighboursBack()
{
    for (const NeigbourData& record : mNeighbours) {
        Ogre::SceneNode* node = record.object->getSceneNode();
        node->_setDerivedPosition(record.position);
        node->_setDerivedOrientation(record.orientation);
        record.object->show(false, true);
    }
    mNeighbours.clear();
}

// Entering prepares board, neighbours, editor and view; leaving takes them back. The board is the
// view's target, so without a board as target neither direction does anything.
void OgreView::enterSurfaceEditMode(bool on)
{
    auto* board = dynamic_cast<Board*>(mTarget);
    if (on) {
        if (!modeAllows({VM_BOARD, VM_BOARD_SURFACE}, "mViewMode == VM_BOARD || mViewMode == VM_BOARD_SURFACE") ||
            !board)
            return;
        // Shared by all views: while it is above zero, a left press in any view selects nothing.
        // Every entry therefore needs its matching exit.
        ++msShapeModes;
        mViewMode = VM_BOARD_SURFACE;
        board->onViewModeChanged(true, VM_BOARD_SURFACE);
        mCurrentCamera->apply();
        mCurrentCamera->setTarget(board, true);
        // Has to precede the editor, so that the saved contour is the one before any edit.
        board->outline().saveContour();
        moveNeighboursAside(board);
        if (IViewTools* tools = ViewServices::tools()) {
            mContourEditor = tools->createContourEditor(board);
            if (mContourEditor) {
                mContourEditor->setOwnerView(this);
                // The callbacks hold this view's pointer; the exit replaces them with empty ones
                // before the editor is deleted.
                mContourEditor->setListeners(
                    {[this](const std::vector<BoardActionData>& edits) { onContourChanged(edits); },
                     [this](int index, int param, double value) { slot_movePointManuallyFails(index, param, value); }});
            }
        }
        // Must stand ahead of the maximizing, the top view and the cleared grid and wireframe
        // flags, which the exit is to undo.
        saveCurrentSettings();
        maximizeInLayout(true);
        setView(VT_TOP, true);
        mContourGridChanged = true;
        mShowGrid = false;
        mWireframe = false;
        mRestoreOnShapeExit = on;
    } else {
        // Only the view that is editing leaves, and only once.
        if (msShapeModes <= 0 || mViewMode != VM_BOARD_SURFACE || !board)
            return;
        --msShapeModes;
        mViewMode = VM_BOARD;
        board->onViewModeChanged(true, VM_BOARD);
        // scale multiplies the node's present scale, so a second run would cancel the first; the
        // guard above limits it to one per exit.
        if (board->getBoardOrientation() == Board::ThicknessAlongX && board->getSceneNode())
            board->getSceneNode()->scale(-1, 1, 1);
        mCurrentCamera->apply();
        mCurrentCamera->setTarget(board, true);
        if (mContourEditor) {
            mContourEditor->setListeners({});
            ViewServices::tools()->deleteContourEditor(board);
        }
        mContourEditor = nullptr;
        if (mRestoreOnShapeExit) {
            restoreFromSavedSettings();
            putNeighboursBack();
            maximizeInLayout(mSaved.maximized);
            mRestoreOnShapeExit = false;
            if (mSaved.viewType != VT_TOP)
                setView(static_cast<ViewType>(mSaved.viewType), true);
            if (board->getSceneNode())
                board->getSceneNode()->showBoundingBox(false);
        }
    }
    refreshAndRedraw();
}

// Slanting is a flag beside the view mode, which stays what it was. The mode may be on without an
// editor, when there is no board or no tools.
void OgreView::enterSlantEditMode(bool on, Board* board)
{
    if (on) {
        if (!modeAllows({VM_ASSEMBLY, VM_BOARD}, "mViewMode == VM_ASSEMBLY || mViewMode == VM_BOARD"))
            return;
        mSlantMode = true;
        // The mode passed is unchanged; the call only lets the target react to the flag just set.
        // The exit does the same after clearing it.
        if (mTarget)
            mTarget->onViewModeChanged(true, mViewMode);
        mSlantedBoard = board;
        IViewTools* tools = ViewServices::tools();
        mSlantingEditor = tools && board ? tools->createSlantingEditor(board) : nullptr;
        if (mSlantingEditor) {
            mSlantingEditor->setOwnerView(this);
            mSlantingEditor->initSlantingWidget();
        }
        // Only the wireframe flag is put aside; the other fields of mSaved keep what an earlier
        // save left there.
        mSaved.wireframe = mWireframe;
        fitToObject();
        mWireframe = false;
    } else {
        if (!mSlantMode)
            return;
        mSlantMode = false;
        if (mTarget)
            mTarget->onViewModeChanged(true, mViewMode);
        // The editor is found through the board it was made for, so mSlantedBoard may be cleared
        // only afterwards.
        if (mSlantingEditor)
            ViewServices::tools()->deleteSlantingEditor(mSlantedBoard);
        mSlantingEditor = nullptr;
        mSlantedBoard = nullptr;
        mWireframe = mSaved.wireframe;
        fitToObject();
    }
    refreshAndRedraw();
}

// Autofit and autoadjust are view modes of their own and exclude each other: entering one replaces
// the other, and switching either off leads to VM_ASSEMBLY.
void OgreView::enterAutoFitMode(bool on)
{
    if (!modeAllows({VM_ASSEMBLY, VM_ASSEMBLY_AUTOFIT, VM_ASSEMBLY_AUTOADJUST},
                    "mViewMode == VM_ASSEMBLY || mViewMode == VM_ASSEMBLY_AUTOFIT || mViewMode == VM_ASSEMBLY_AUTOADJUST"))
        return;
    mViewMode = on ? VM_ASSEMBLY_AUTOFIT : VM_ASSEMBLY;
    refreshAndRedraw();
}

void OgreView::enterAutoAdjustMode(bool on)
{
    if (!modeAllows({VM_ASSEMBLY, VM_ASSEMBLY_AUTOFIT, VM_ASSEMBLY_AUTOADJUST},
                    "mViewMode == VM_ASSEMBLY || mViewMode == VM_ASSEMBLY_AUTOFIT || mViewMode == VM_ASSEMBLY_AUTOADJUST"))
        return;
    mViewMode = on ? VM_ASSEMBLY_AUTOADJUST : VM_ASSEMBLY;
    refreshAndRedraw();
}

void OgreView::enterDimensioningMode(bool on)
{
    // A repeated call must not pass, or the shared counter below would lose its balance and block
    // selection in the views.
    if (on == mDimensioningMode)
        return;
    if (on) {
        // Refuses before the counter and the saved settings are touched.
        if (!modeAllows({VM_ASSEMBLY, VM_PROJECT, VM_BOARD},
                        "mViewMode == VM_ASSEMBLY || mViewMode == VM_PROJECT || mViewMode == VM_BOARD"))
            return;
        IViewSelection* selection = ViewServices::selection();
        if (selection && !(mLayout && mLayout->isPreview()))
            selection->deselectAll(true);
        // Saved first, so that leaving brings back the wireframe state from before the next line.
        saveCurrentSettings();
        showWireframe(true);
        ++msOpenedDimeModes;
    } else {
        restoreFromSavedSettings();
        --msOpenedDimeModes;
    }
    mDimensioningMode = on;
    refreshAndRedraw();
}

void OgreView::enterTapeMeasureMode(bool on)
{
    mTapeMeasureMode = on;
    requestUpdate();
}

// The setters below share this: an unchanged value costs no frame.
template <class Value>
void OgreView::storeAndRedraw(Value& field, Value value)
{
    if (field == value)
        return;
    field = value;
    requestUpdate();
}

void OgreView::showWireframe(bool on)
{
    storeAndRedraw(mWireframe, on);
}

void OgreView::showGrid(bool on)
{
    storeAndRedraw(mShowGrid, on);
}

void OgreView::showTitle(bool on)
{
    storeAndRedraw(mShowTitle, on);
}

void OgreView::showDimLines(bool on)
{
    storeAndRedraw(mShowDimLines, on);
}

void OgreView::showFractionsForDimLines(bool on)
{
    storeAndRedraw(mFractionsForDimLines, on);
}

void OgreView::setDimensionFontSize(int size)
{
    storeAndRedraw(mDimensionFontSize, size);
}

// The flag is mirrored in the model view camera, so the two have to change together; toggleFlyMode
// does likewise and also emits a signal.
void OgreView::enableFlyMode(bool on)
{
    if (on == mFlyMode)
        return;
    mFlyMode = on;
    mModelViewCamera->setFlyMode(on);
    requestUpdate();
}

// Emits on each call, even when the value stays the same.
void OgreView::enableHints(bool on)
{
    mShowHints = on;
    emit showHintsChanged(on);
}

void OgreView::setFractionalInfo(bool on)
{
    if (mContourEditor)
        mContourEditor->setFractionalInfo(on);
}

bool OgreView::isExploded() const
{
    return mLayout && mLayout->isExplodeMode();
}

// Leaves and re-enters the explode mode so that the layout sets it up afresh; a view that is not
// exploded stays as it is.
void OgreView::reloadExplodeMode()
{
    if (!isExploded())
        return;
    mLayout->enterExplodeMode(false);
    mLayout->enterExplodeMode(true);
}

// Surface editing opens in VT_TOP however the board stands, so the title is taken from its
// orientation: a ThicknessAlongY board is titled as VT_FRONT. Outside that mode the real view type
// is used.
View::ViewType OgreView::titleType() const
{
    const auto* board = dynamic_cast<const Board*>(mTarget);
    if (mViewMode != VM_BOARD_SURFACE || !board)
        return mViewType;
    switch (board->getBoardOrientation()) {
    case Board::ThicknessAlongZ:
        return VT_TOP;
    case Board::ThicknessAlongX:
        return VT_RIGHT;
    case Board::ThicknessAlongY:
        return VT_FRONT;
    default:
        return VT_NONE;
    }
}

const std::string& OgreView::getViewName() const
{
    return View::getViewName(titleType());
}

const View::NeighborNames& OgreView::getViewNeighborsNames() const
{
    return View::getViewNeighborsNames(titleType());
}

// Runs every frame: a walk over the few objects with handles shown, not over every board.
void OgreView::updateVisibleScales(Ogre::Viewport* viewport)
{
    for (Object* object : OgreEngine::instance()->scaledHandleObjects()) {
        // The engine's list may hold objects of other scenes; comparing the scene managers keeps
        // this view to its own.
        const Ogre::Entity* entity = object->getEntity();
        if (entity && entity->_getManager() == mSceneManager && isDetailKind(object->getType()) && object->isVisible())
            object->updateScales(viewport);
    }
}

void OgreView::showViewDependentStuff(bool show)
{
    if (!isVisible() || !mTarget)
        return;
    // With mAlwaysShowDetails set, a call to hide the details shows them all the same.
    show = show || mAlwaysShowDetails;
    auto* project = mTarget->getType() == OgreEngine::OT_PROJECT ? dynamic_cast<Project*>(mTarget) : nullptr;
    // Walls are updated regardless of show, since they depend on the camera alone.
    if (project && mViewType == VT_PERSPECTIVE)
        project->updateWalls(mCamera);
    const auto holeContours = [this](bool on) { mTarget->showChildrenHoleContour(on); };
    if (mViewType != VT_PERSPECTIVE) {
        if (mViewMode == VM_PROJECT && mViewType == VT_TOP) {
            if (project)
                project->showContour(show);
            mHoleContourWalk.run(mTarget, show, holeContours);
        } else if (mViewMode == VM_BOARD) {
            if (auto* board = dynamic_cast<Board*>(mTarget))
                board->showHoleContour(show);
        } else if (isGroupingMode(mViewMode)) {
            mHoleContourWalk.run(mTarget, show, holeContours);
        }
    }
    Ogre::Viewport* viewport = getViewport();
    // Also runs when the details are off, passing false, so that a wireframe shown earlier is
    // taken away.
    if (mViewMode == VM_BOARD || isGroupingMode(mViewMode))
        mWireframeWalk.run(mTarget, show && mWireframe, [this](bool on) { mTarget->showChildrenWireframe(on); });
    // A board on its own has its scales updated here even when show is false; the wider update
    // below needs show.
    if (mViewMode == VM_BOARD && viewport)
        mTarget->updateScales(viewport);
    IViewSelection* selection = ViewServices::selection();
    const bool selected = selection && selection->hasAnySelection();
    const OgreEngine::ObjectType kind = mTarget->getType();
    // Without a selection, a board as target is left out, its scales having been handled above.
    // With one, any kind of target passes.
    if (show && viewport && (selected || (kind != OgreEngine::OT_BOARD && (kind == OgreEngine::OT_PROJECT || isDetailKind(kind)))))
        updateVisibleScales(viewport);
}

// Unlike showGrid, which requests a redraw and emits nothing, this emits the change and leaves the
// redraw to others; the title and wireframe pairs differ in the same way.
void OgreView::toggleShowGrid()
{
    mShowGrid = !mShowGrid;
    emit showGridChanged(mShowGrid);
}

void OgreView::toggleShowTitle()
{
    mShowTitle = !mShowTitle;
    emit showTitleChanged(mShowTitle);
}

void OgreView::toggleShowHints()
{
    mShowHints = !mShowHints;
    emit showHintsChanged(mShowHints);
}

void OgreView::toggleWireframe()
{
    mWireframe = !mWireframe;
    emit wireframeChanged(mWireframe);
}

void OgreView::toggleShowContourEditorGrid()
{
    mShowContourEditorGrid = !mShowContourEditorGrid;
    requestUpdate();
    update();
    emit showContourEditorGridChanged(mShowContourEditorGrid);
}

void OgreView::toggleFlyMode()
{
    mFlyMode = !mFlyMode;
    mModelViewCamera->setFlyMode(mFlyMode);
    emit flyModeChanged(mFlyMode);
}

void OgreView::toggleExplodeMode()
{
    if (!mLayout)
        return;
    // Read once before the switch, so that the layout is entered and notified with the same value.
    const bool on = !mLayout->isExplodeMode();
    mLayout->enterExplodeMode(on);
    mLayout->onExplodeModeToggled(on);
}

} // namespace render
