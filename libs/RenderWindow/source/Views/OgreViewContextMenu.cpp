// The view's own context menu, its view-type entries and the toggles only the menu reaches.
#include "Views/OgreView.h"

#include "Object.h"
#include "Project.h"
#include "SelectionManager.h"
#include "Views/ViewLayout.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace render {

namespace {

// Builds the view's context menu from the view mode, view type and target, and holds the slots
// behind several of its entries. contextMenuEvent first serves a corner or resize handle found
// under the pointer, in which case no menu opens; otherwise it fills the menu in order, lets
// listeners add to it and then shows it. Ticks are read from the current state each time the menu
// is built. The wall toggles work together so that switching one mode on switches the competing
// one off.
bool isOrthographic(View::ViewType type)
{
    // Goes by enum order: a view type placed between these two ends counts as orthographic.
    return type >= View::VT_BACK && type <= View::VT_RIGHT;
}

// Reads the object without a null check, so callers test the target first.
bool isComponent(const Object* object)
{
    const int kind = object->getBaseType();
    return kind == OgreEngine::OT_ASSEMBLY || kind == OgreEngine::OT_DOOR || kind == OgreEngine::OT_DRAWER ||
           kind == OgreEngine::OT_HARDWARE;
}

// The object whose unit box the menu shows: the last one selected, else the target.
Object* unitBoxObject(Object* target)
{
    const SelectionManager* selection = SelectionManager::instance();
    if (selection) {
        // Looks in the buffer that is active now, so the answer follows a change of selection
        // buffer.
        const SelectionManager::SelectionList& list = selection->getSelections(selection->selectionBuffer());
        if (!list.empty() && list.back().object)
            return list.back().object;
    }
    return target;
}

// Looks only at whether the list has entries. If the last one has no object, unitBoxObject falls
// back to the target.
bool hasLastSelected()
{
    const SelectionManager* selection = SelectionManager::instance();
    return selection && !selection->getSelections(selection->selectionBuffer()).empty();
}

} // namespace

// The wall and floor toggles all get their project here and do nothing when the target is of
// another type.
Project* OgreView::targetProject() const
{
    return mTarget && mTarget->getType() == OgreEngine::OT_PROJECT ? static_cast<Project*>(mTarget) : nullptr;
}

void OgreView::addEntry(QMenu& menu, const QString& text, void (OgreView::*slot)(), bool checkable, bool checked)
{
    QAction* action = menu.addAction(text, this, slot);
    // This has to precede setChecked, since only a checkable action can hold a tick. Setting the
    // tick emits toggled, not triggered, so the slot doesn't run while the menu is being built.
    action->setCheckable(checkable);
    action->setChecked(checked);
}

void OgreView::fillViewsMenu(QMenu& menu)
{
    // In dimensioning mode the list starts after the perspective view. The loop counts through the
    // enum, so the types must be consecutive.
    for (int type = mDimensioningMode ? VT_BACK : VT_PERSPECTIVE; type <= VT_RIGHT; ++type) {
        QAction* action = menu.addAction(tr(View::getViewName(static_cast<ViewType>(type)).c_str()), this, &OgreView::selectView);
        // The number stored here is how selectView, shared by all these entries, knows which one
        // was chosen.
        action->setData(type);
        action->setCheckable(true);
        action->setChecked(type == mViewType);
    }
}

void OgreView::selectView()
{
    // sender() is set only while a signal is being delivered; a direct call finds null and does
    // nothing. Picking the ticked entry has no effect either, because setView returns early for
    // the current type.
    if (const QAction* action = qobject_cast<const QAction*>(sender()))
        setView(static_cast<ViewType>(action->data().toInt()), true);
}

void OgreView::configure()
{
    if (mLayout)
        mLayout->configure();
}

void OgreView::addShopDrawingMenu(QMenu& menu)
{
    if (!mLayout || mLayout->isExplodeMode() || mLayout->isShopDrawingMode() || !isOrthographic(mViewType) ||
        mViewMode == VM_BOARD_SURFACE || mSlantMode || !mTarget)
        return;
    const int kind = mTarget->getBaseType();
    // The target's kind must agree with the view mode: a door in assembly mode gets the submenu,
    // the same door in project mode doesn't.
    const bool matches = (mViewMode == VM_ASSEMBLY && isComponent(mTarget)) ||
                         (mViewMode == VM_PROJECT && kind == OgreEngine::OT_PROJECT) ||
                         (mViewMode == VM_BOARD && kind == OgreEngine::OT_BOARD);
    if (!matches)
        return;
    QMenu* shop = menu.addMenu(tr("Shop Drawing"));
    // Each action is connected straight to a signal of the view, so choosing it just passes the
    // request on to whoever listens.
    const auto add = [&](const QString& text, void (OgreView::*signal)()) {
        QAction* action = shop->addAction(text, this, signal);
        action->setCheckable(true);
        action->setChecked(mDimensioningMode);
    };
    add(tr("New Drawing"), &OgreView::showNewDimensioning);
    add(tr("Show Drawing"), &OgreView::showSelectDimensioningDialog4View);
    add(tr("Edit Drawing"), &OgreView::showSelectDimensioningDialog4Edit);
}

void OgreView::contextMenuEvent(QContextMenuEvent* event)
{
    // Events straight from the window system are ignored; only one sent by the application counts.
    // It must also lie where the button was pressed, so a drag doesn't end in a menu.
    if (event->spontaneous() || event->pos() != mPressPos || mChangeMaterialsMode)
        return;
    // findHandleForMenu left the handle here. Each branch clears what it used, or the next right
    // click would open the same editor again.
    if (mCornerIndex >= 0) {
        emit editCornerPos(mCornerIndex, event->globalPos());
        mCornerIndex = -1;
        return;
    }
    if (mResizeFlag) {
        emit editResizePoint(mResizeDir, event->globalPos());
        mResizeFlag = false;
        mResizeDir = Ogre::Vector3::ZERO;
        return;
    }
    QMenu menu(this);
    if (mDimensioningMode) {
        fillViewsMenu(menu);
        // exec blocks until the menu closes, and a chosen slot has run by then, so the redraw
        // request below already covers its effect.
        menu.exec(event->globalPos());
        requestUpdate();
        return;
    }
    const bool surface = mViewMode == VM_BOARD_SURFACE;
    if (!surface) {
        QMenu* views = menu.addMenu(tr("Views"));
        fillViewsMenu(*views);
        menu.addSeparator();
        QAction* maximize = menu.addAction(tr("Maximize"), this, [this] { maximizeInLayout(!mMaximized); });
        maximize->setCheckable(true);
        maximize->setChecked(mMaximized);
        // Disabled only when a layout holds exactly one view, where there is nothing to maximize
        // over.
        maximize->setEnabled(!mLayout || mLayout->viewCount() != 1);
        menu.addSeparator();
    }
    if (mViewType == VT_PERSPECTIVE)
        addEntry(menu, tr("Render"), &OgreView::toggleRender, false, false);
    addEntry(menu, tr("Scale to Fit"), &OgreView::fitToObject, false, false);
    addEntry(menu, tr("Scale to Area"), &OgreView::toggleFitToArea, true, mScaleToAreaArmed);
    Project* project = targetProject();
    if (mTarget) {
        // In a project the box belongs to the last selected object, so something must be selected;
        // a component target can always stand in for itself.
        if ((project && hasLastSelected()) || isComponent(mTarget)) {
            const Object* box = unitBoxObject(mTarget);
            addEntry(menu, tr("Show Unit Box"), &OgreView::toggleShowBox, true, box && box->isVisible());
        }
        if (mTarget->getBaseType() == OgreEngine::OT_ASSEMBLY)
            addEntry(menu, tr("Explode"), &OgreView::toggleExplodeMode, true, isExploded());
    }
    menu.addSeparator();
    if (project) {
        addEntry(menu, tr("Show Walls"), &OgreView::toggleWallsVisibility, true, project->isWallsVisible());
        addEntry(menu, tr("Transparent Walls"), &OgreView::toggleWallsTransparency, true,
                 project->isWallsTransparent());
        addEntry(menu, tr("Auto Hide Walls"), &OgreView::toggleAutoHideWalls, true, project->isAutoHideWalls());
        addEntry(menu, tr("Show Floor"), &OgreView::toggleFloorVisibility, true, project->isFloorVisible());
        menu.addSeparator();
    }
    if (!surface)
        addEntry(menu, tr("Wireframe"), &OgreView::toggleWireframe, true, mWireframe);
    if (mViewType != VT_PERSPECTIVE && !surface)
        addEntry(menu, tr("Show Grid"), &OgreView::toggleShowGrid, true, mShowGrid);
    addEntry(menu, tr("Show Title"), &OgreView::toggleShowTitle, true, mShowTitle);
    addEntry(menu, tr("Show Hints"), &OgreView::toggleShowHints, true, mShowHints);
    if (isOrthographic(mViewType) && (mViewMode == VM_PROJECT || mViewMode == VM_ASSEMBLY || mViewMode == VM_BOARD) &&
        !mSlantMode)
        addEntry(menu, tr("Show Dim Lines"), &OgreView::toggleShowDimLines, true, mShowDimLines);
    menu.addSeparator();
    addShopDrawingMenu(menu);
    // When no shop drawing submenu was added, two separators meet here, and QMenu by default shows
    // them as one.
    menu.addSeparator();
    // Listeners must add their entries during this call. The menu lives on the stack, so a pointer
    // kept longer would dangle.
    emit viewContextMenuCall(this, &menu);
    menu.exec(event->globalPos());
    requestUpdate();
}

void OgreView::toggleShowBox()
{
    // Picks the object by the same rule as the menu entry, so the tick and the toggle refer to the
    // same box.
    if (Object* object = unitBoxObject(mTarget))
        object->show(!object->isVisible(), false);
}

void OgreView::toggleWallsVisibility()
{
    Project* project = targetProject();
    if (!project)
        return;
    // Hiding the walls first ends transparency and auto-hide, so neither is still on when the
    // walls are shown again.
    if (project->isWallsVisible()) {
        project->transparentWalls(false);
        project->autoHideWalls(false);
    }
    project->showWalls(!project->isWallsVisible());
}

void OgreView::toggleWallsTransparency()
{
    Project* project = targetProject();
    if (!project)
        return;
    // Switching transparency on needs visible walls and excludes auto-hide. With auto-hide on, the
    // calls are showWalls(true), autoHideWalls(false), transparentWalls(true). Switching it off
    // leaves the other two alone.
    if (!project->isWallsTransparent()) {
        project->showWalls(true);
        project->autoHideWalls(false);
    }
    project->transparentWalls(!project->isWallsTransparent());
}

void OgreView::toggleAutoHideWalls()
{
    Project* project = targetProject();
    if (!project)
        return;
    // Mirrors toggleWallsTransparency with the roles swapped, so of the two modes only the one
    // chosen last stays on.
    if (!project->isAutoHideWalls()) {
        project->showWalls(true);
        project->transparentWalls(false);
    }
    project->autoHideWalls(!project->isAutoHideWalls());
}

void OgreView::toggleFloorVisibility()
{
    if (Project* project = targetProject())
        project->showFloor(!project->isFloorVisible());
}

} // namespace render
