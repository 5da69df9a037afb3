/*
 * Holds a list of views and passes each command on to them, either to the whole list, to the shown
 * ones or to the first view alone. Commands that change the mode first bring the shared selection
 * into a matching state, unless this is a preview or there is no selection, and then tell the
 * views. The first view has a special part: the contour and slanting editors are reached through
 * it, and it must be an OgreView for those calls to have an effect. Order in the list therefore
 * matters, and the view added first takes that part.
 */
#include "Views/ViewLayout.h"

#include "Object.h"
#include "Views/IContourEditor.h"
#include "Views/ISlantingEditor.h"
#include "Views/IViewSelection.h"
#include "Views/OgreView.h"
#include "Views/ViewServices.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace render {

namespace {

// Selection filters: every kind, board edges and surfaces, nothing.
constexpr int kFilterAll = 1023;
constexpr int kFilterEdgesAndSurfaces = 192;
constexpr int kFilterNothing = 0;
constexpr int kGridSpacing = 3;

QFrame* viewFrame(QWidget* parent)
{
    QPalette palette;
    const QBrush grey(QColor(128, 128, 128), Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::Shadow, QPalette::Mid, QPalette::Dark, QPalette::Midlight, QPalette::Light})
            palette.setBrush(group, role, grey);
    }
    auto* frame = new QFrame(parent);
    frame->setLineWidth(1);
    frame->setMidLineWidth(0);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setPalette(palette);
    return frame;
}

} // namespace

ViewLayout::ViewLayout(QWidget* parent, bool preview)
    : QWidget(parent, Qt::WindowFlags())
    , mPreview(preview)
{
}

ViewLayout::~ViewLayout()
{
    // The views must go while this object's own members still exist; the QWidget destructor, which
    // deletes remaining children such as the frames, runs only afterwards.
    destroyViews();
}

void ViewLayout::destroyViews()
{
    // Deletes from the back, so the first view, through which the editors are reached, goes last.
    // The list is empty afterwards, which makes a second call harmless.
    while (!mViews.empty()) {
        delete mViews.back();
        mViews.pop_back();
    }
}

void ViewLayout::configure() {}
void ViewLayout::onExplodeModeToggled(bool) {}
void ViewLayout::onAbsoluteCoordSysChangedToggled(bool) {}
void ViewLayout::setViewLayout(int) {}

OgreView* ViewLayout::createView(View::ViewType type, bool framed)
{
    // An unframed view is a direct child of the layout; a framed one is a child of its frame, and
    // only the frame is a child of the layout. shownWidget relies on this difference.
    if (!framed)
        return new OgreView(this, this, type);
    QFrame* frame = viewFrame(this);
    auto* view = new OgreView(frame, this, type);
    auto* box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(view);
    return view;
}

void ViewLayout::initialize()
{
    auto* grid = new QVBoxLayout(this);
    grid->setSpacing(kGridSpacing);
    grid->setContentsMargins(0, 0, 0, 0);
    const View::ViewType rows[2][2] = {{View::VT_TOP, View::VT_FRONT}, {View::VT_LEFT, View::VT_PERSPECTIVE}};
    for (const auto& row : rows) {
        auto* line = new QHBoxLayout;
        grid->addLayout(line);
        for (View::ViewType type : row) {
            OgreView* view = createView(type, true);
            // The frame goes into the row, not the view, which already sits in the frame's own
            // box. The views enter the list as top, front, left, perspective, so the top view
            // becomes the first one.
            line->addWidget(view->parentWidget());
            addView(view);
        }
    }
}

template <class Call>
void ViewLayout::forEachView(Call call)
{
    // Goes by index and reads the size again on each pass, so a call that adds a view cannot leave
    // an invalid iterator behind.
    for (size_t i = 0; i < mViews.size(); ++i)
        call(mViews[i]);
}

template <class Call>
void ViewLayout::forShownViews(Call call)
{
    for (size_t i = 0; i < mViews.size(); ++i) {
        // A widget counts as visible only when its ancestors are shown too, so without the preview
        // exception a layout that is not on screen would reach none of its views.
        if (mPreview || mViews[i]->isVisible())
            call(mViews[i]);
    }
}

OgreView* ViewLayout::firstOgreView() const
{
    return mViews.empty() ? nullptr : dynamic_cast<OgreView*>(mViews.front());
}

void ViewLayout::setView(int index, View::ViewType type)
{
    // The index must lie between 0 and the number of views less one; it is used as given.
    View* view = mViews[static_cast<size_t>(index)];
    // Both the present and the requested type must lie in the enum range from VT_PERSPECTIVE to
    // VT_RIGHT; otherwise the request is dropped without notice.
    const auto plain = [](View::ViewType t) { return t >= View::VT_PERSPECTIVE && t <= View::VT_RIGHT; };
    if (plain(view->viewType()) && plain(type))
        view->setView(type, true);
}

View::ViewType ViewLayout::getViewType(int index) const
{
    return mViews[static_cast<size_t>(index)]->viewType();
}

void ViewLayout::setViewMode(Project* project)
{
    // The selection learns the new mode before the views switch to it. The overloads for assembly
    // and board keep the same order.
    IViewSelection* selection = ViewServices::selection();
    if (!mPreview && selection)
        selection->updateSelection(View::VM_PROJECT);
    forShownViews([project](View* view) { view->setViewMode(project); });
    // Only this overload stores its argument, so project() still returns the last project while an
    // assembly or a board is shown.
    mProject = project;
}

void ViewLayout::setViewMode(Assembly* assembly)
{
    IViewSelection* selection = ViewServices::selection();
    if (!mPreview && selection)
        selection->updateSelection(View::VM_ASSEMBLY);
    forShownViews([assembly](View* view) { view->setViewMode(assembly); });
}

void ViewLayout::setViewMode(Board* board)
{
    IViewSelection* selection = ViewServices::selection();
    if (!mPreview && selection)
        selection->updateSelection(View::VM_BOARD);
    forShownViews([board](View* view) { view->setViewMode(board); });
}

void ViewLayout::resetViewMode()
{
    forEachView([](View* view) {
        if (auto* ogreView = dynamic_cast<OgreView*>(view))
            ogreView->resetViewMode();
    });
}

void ViewLayout::keepShownViewModes(const View* leaving)
{
    forShownViews([leaving](View* view) {
        Object* target = view->getViewTarget();
        // Applies the mode to the target again without going through the view's own mode switch.
        // Views without a target or in VM_NONE have nothing to restore.
        if (view != leaving && target && view->viewMode() != View::VM_NONE)
            target->onViewModeChanged(true, view->viewMode());
    });
}

void ViewLayout::onViewObjectDelete(Object* object)
{
    forEachView([object](View* view) { view->onViewObjectDelete(object); });
}

void ViewLayout::updateAllViews()
{
    forEachView([](View* view) { view->update(); });
}

void ViewLayout::prepareSelection(View::ViewMode mode, bool multiSelection, int buffer, int filter)
{
    // Reset ahead of the early return, so the step starts at 0 in preview layouts as well.
    mAutoFitStep = 0;
    IViewSelection* selection = ViewServices::selection();
    if (mPreview || !selection)
        return;
    selection->updateSelection(mode);
    selection->deselectAll(true);
    selection->setMultiSelection(multiSelection);
    selection->setSelectionBuffer(buffer);
    selection->setSelectionFilter(filter);
}

void ViewLayout::enterAutoFitMode(bool on)
{
    // Only multiple selection depends on the switch here; the filter admits every kind both on
    // entering and on leaving.
    prepareSelection(View::VM_ASSEMBLY_AUTOFIT, on, 1, kFilterAll);
    forEachView([on](View* view) { view->enterAutoFitMode(on); });
}

void ViewLayout::enterAutoAdjustMode(bool on)
{
    // Entering narrows the filter to board edges and surfaces, and leaving opens it to every kind
    // again, whatever it was before. Slant editing instead restores the earlier filter.
    prepareSelection(View::VM_ASSEMBLY_AUTOADJUST, false, 1, on ? kFilterEdgesAndSurfaces : kFilterAll);
    forEachView([on](View* view) { view->enterAutoAdjustMode(on); });
}

void ViewLayout::enterSurfaceEditMode(bool on)
{
    prepareSelection(View::VM_BOARD_SURFACE, false, 0, on ? kFilterEdgesAndSurfaces : kFilterAll);
    // Unlike the fitting modes, this reaches the first view alone, since that is where the outline
    // is edited.
    if (!mViews.empty())
        mViews.front()->enterSurfaceEditMode(on);
}

void ViewLayout::enterSlantEditMode(bool on, Board* board)
{
    mAutoFitStep = 0;
    IViewSelection* selection = ViewServices::selection();
    if (!mPreview && selection) {
        selection->deselectAll(true);
        if (on) {
            // Slant editing blocks picking but gives the filter back: if it was 192 on entry, 192
            // is kept here, the filter becomes 0, and leaving sets 192 again.
            mSavedSelectionFilter = selection->getSelectionFilter();
            selection->setSelectionFilter(kFilterNothing);
        } else if (mSavedSelectionFilter) {
            // Leaving without having entered keeps the filter as it is.
            selection->setSelectionFilter(*mSavedSelectionFilter);
            // Emptied after use, so that leaving a second time does not bring back an outdated
            // filter.
            mSavedSelectionFilter.reset();
        }
    }
    // The editor is looked up through the first view, so the listener is taken off before the
    // views leave the mode and put on only after they have entered it.
    if (!on)
        if (ISlantingEditor* editor = getCurrentSlantingEditor())
            editor->setSlantingChangedListener(nullptr);
    forEachView([on, board](View* view) { view->enterSlantEditMode(on, board); });
    if (on)
        if (ISlantingEditor* editor = getCurrentSlantingEditor())
            editor->setSlantingChangedListener([this](const SlantingActionData& data) { emit slantingChanged(data); });
}

void ViewLayout::onUndoContourChanged(std::vector<BoardActionData> listData, std::string error)
{
    OgreView* first = firstOgreView();
    if (IContourEditor* editor = first ? first->contourEditor() : nullptr)
        editor->undoShapeChanges(listData, error);
}

OgreView* ViewLayout::firstViewOnTheProject() const
{
    OgreView* first = firstOgreView();
    // Mode and target type must both match. Shrink/stretch and split therefore do nothing while
    // the first view shows an assembly or a board, and this holds for switching them off as well.
    const bool onProject = first && first->viewMode() == View::VM_PROJECT && first->getViewTarget() &&
                           first->getViewTarget()->getBaseType() == OgreEngine::OT_PROJECT;
    return onProject ? first : nullptr;
}

void ViewLayout::enterShrinkStretchMode(bool on)
{
    if (OgreView* first = firstViewOnTheProject())
        first->enterShrinkStretchMode(on);
}

void ViewLayout::enterSplitMode(bool on)
{
    if (OgreView* first = firstViewOnTheProject())
        first->enterSplitMode(on);
}

void ViewLayout::enterTapeMeasureMode(bool on)
{
    forEachView([on](View* view) { view->enterTapeMeasureMode(on); });
}

void ViewLayout::enterExplodeMode(bool on)
{
    View* first = mViews.empty() ? nullptr : mViews.front();
    // The first view's mode and target decide for all views. When either does not fit, the explode
    // flag keeps its old value too.
    if (!first || (first->viewMode() != View::VM_BOARD && first->viewMode() != View::VM_ASSEMBLY))
        return;
    Object* target = first->getViewTarget();
    const OgreEngine::ObjectType base = target ? target->getBaseType() : OgreEngine::ObjectType(0);
    if (base != OgreEngine::OT_ASSEMBLY && base != OgreEngine::OT_BOARD)
        return;
    mExplodeMode = on;
    target->explode(on);
    // The parts move back before the views frame the target again.
    if (!on)
        target->update(Object::Transform);
    forEachView([](View* view) {
        if (auto* ogreView = dynamic_cast<OgreView*>(view))
            ogreView->fitToObject();
    });
}

void ViewLayout::showDimLinesInAllViews(bool on)
{
    forEachView([on](View* view) { view->showDimLines(on); });
}

QWidget* ViewLayout::shownWidget(View* view, const QWidget* layout)
{
    // Hiding only a framed view would leave its empty frame on screen, so the frame is the widget
    // to show or hide. An unframed view has the layout as its parent and stands for itself.
    return view->parentWidget() == layout ? view : view->parentWidget();
}

void ViewLayout::maximize(View* view, bool on)
{
    if (mViews.size() < 2)
        return;
    // Painting and the box layout are both held until each widget has its final visibility, so the
    // intermediate states are neither laid out nor drawn.
    setUpdatesEnabled(false);
    if (layout())
        layout()->setEnabled(false);
    for (View* each : mViews) {
        QWidget* widget = shownWidget(each, this);
        if (on) {
            widget->setVisible(each == view);
            each->setMaximized(each == view);
        } else {
            // Restoring follows each view's own isShown state instead of showing everything, so a
            // view that was switched off before maximizing stays hidden.
            widget->setVisible(each->isShown());
            each->setMaximized(false);
        }
    }
    if (layout())
        layout()->setEnabled(true);
    setUpdatesEnabled(true);
}

ISlantingEditor* ViewLayout::getCurrentSlantingEditor() const
{
    OgreView* first = firstOgreView();
    return first ? first->slantingEditor() : nullptr;
}

QWidget* ViewLayout::getSlantingWidget() const
{
    ISlantingEditor* editor = getCurrentSlantingEditor();
    return editor ? editor->getSlantingWidget() : nullptr;
}

QWidget* ViewLayout::getToolBar() const
{
    OgreView* first = firstOgreView();
    IContourEditor* editor = first ? first->contourEditor() : nullptr;
    return editor ? editor->getToolBar() : nullptr;
}

bool ViewLayout::checkIntersections(int index, const ContourPoint& point) const
{
    OgreView* first = firstOgreView();
    IContourEditor* editor = first ? first->contourEditor() : nullptr;
    // False also covers the case where there is no contour editor to ask.
    return editor && editor->checkIntersections(index, point);
}

void ViewLayout::updateContourEditor()
{
    OgreView* first = firstOgreView();
    if (!first)
        return;
    // The view is redrawn even without a contour editor; only the tool bar needs one.
    first->update();
    if (IContourEditor* editor = first->contourEditor())
        editor->updateToolBar();
}

void ViewLayout::setFractionalInfo(bool on)
{
    if (!mViews.empty())
        mViews.front()->setFractionalInfo(on);
}

} // namespace render
