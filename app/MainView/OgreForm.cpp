/*
 * Builds the view form, connects its views to the handlers and carries batches of change records
 * through to the screen. Update lets the base class handle the records first, then feeds the
 * dimension lines held back meanwhile, refreshes the drawings and repaints last, so one repaint
 * covers the batch. The handlers reach that end phase through shared members: the batch depth and
 * the pending flags. Render objects are found through m_registry, which is either the shared
 * registry or one the form owns.
 */
#include "MainView/OgreForm.h"

#include "Library/ILibraryDragSource.h"

#include "MainView/DimensionPreviewRenderer.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/IDimensioningToolbar.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CBoard.h"
#include "Model/CDimensionDrawing.h"
#include "commands/CController.h"
#include "Widgets/PendingEdits.h"

#include "Project.h"
#include "Views/OgreView.h"

#include <QVBoxLayout>

#include <utility>

OgreForm::OgreForm(QWidget* parent, bool main)
    : CAbstractForm(parent)
    , m_registry(&GraphicsHolder::m_instance)
{
    auto* box = new QVBoxLayout;
    m_layout = new OgreViewLayout(this, main);
    m_layout->setObjectName(QStringLiteral("OgreMainViewLayout"));
    box->addWidget(m_layout);
    // A click into a view takes the focus; the text typed into the panel is still the one a
    // pick takes first.
    PendingEdits::markNoEditor(m_layout);
    box->setContentsMargins(0, 0, 0, 0);
    setLayout(box);
    m_project = std::make_unique<render::Project>();
    connectViews();
    connectEditPopups();
    if (main) {
        // Just the main form installs a renderer, as the drawings hold a single one for the whole
        // class.
        m_previewRenderer = std::make_unique<DimensionPreviewRenderer>(*m_layout);
        CDimensionDrawing::setPreviewRenderer(m_previewRenderer.get());
    }
}

OgreForm::~OgreForm()
{
    // Tested so that closing a form that made no renderer leaves the main form's installed.
    if (m_previewRenderer)
        CDimensionDrawing::setPreviewRenderer(nullptr);
    m_currentAttribute.reset();
    // The render objects below the project go first, while the engine still runs; none may
    // be left with the project gone as its parent.
    m_registry->clear();
    // Only now, because m_registry may point to this registry and was still needed for the
    // clearing above.
    m_ownRegistry.reset();
    m_surfaceEditCopy.reset();
    m_project.reset();
}

void OgreForm::connectViews()
{
    for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
        render::OgreView* view = m_layout->getOgreView(cell);
        // A cell without a view gets no connections at all, its tool bar's included.
        if (!view)
            continue;
        // A drop brings a library object only when its source vouches for the pointer.
        connect(view, &render::OgreView::dragRayResult, this,
                [this](std::vector<render::Object*> hits, QString kind, QObject* source, QVariant data) {
                    onDragResult(hits, kind, ILibraryDragSource::entityOf(source, data));
                });
        connect(view, &render::OgreView::hierarchyPickerResult, this, &OgreForm::onHierarchyPickerResult);
        connectDragSignals(view);
        if (IDimensioningToolbar* toolbar = m_layout->getDimToolbar(cell))
            connect(toolbar, &IDimensioningToolbar::notifyWireframeToggled, this, &OgreForm::onWireframeToggled);
        connectDimensionSignals(cell);
    }
    if (render::SelectionManager* selection = render::SelectionManager::instance())
        connect(selection, qOverload<const render::SelectionManager::ActionData&>(
                               &render::SelectionManager::selectionChanged),
                this, &OgreForm::onSelectionChanged);
    connect(m_layout, &OgreViewLayout::windowsCountSelected, this, &OgreForm::setViewNum);
    connect(m_layout, &render::ViewLayout::contourChanged, this, &OgreForm::onShapeChanged);
    connect(m_layout, &render::ViewLayout::slantingChanged, this, &OgreForm::onSlantingChanged);
    connect(this, &OgreForm::undoShapeChanged, m_layout, &render::ViewLayout::onUndoContourChanged);
    // The signal belongs to the concrete CController, so the cast has to succeed before it can be
    // connected.
    if (auto* controller = qobject_cast<CController*>(GET_CONTROLLER()))
        connect(controller, &CController::relativeToProjectChanged, this, &OgreForm::onAbsoluteCoordSysChanged);
}

void OgreForm::setOwnRegistry(std::unique_ptr<GraphicsHolder> registry)
{
    // A registry given earlier is destroyed by this assignment; passing null returns the form to
    // the shared one.
    m_ownRegistry = std::move(registry);
    m_registry = m_ownRegistry ? m_ownRegistry.get() : &GraphicsHolder::m_instance;
}

void OgreForm::Update(const std::vector<CActionInfo>& records)
{
    noteDimDrawingsRefresh(records);
    // A record may lead to another broadcast; the held-back lines wait for the outermost.
    struct BatchDepth
    {
        // Bound to the counter itself, since prefix ++ yields the member and not a copy. The
        // destructor lowers it again even when handling a record throws.
        int& depth;
        ~BatchDepth() { --depth; }
    };
    {
        // The enclosing block ends the guard before the depth is tested below. A nested batch goes
        // from 1 to 2 and back to 1, so it feeds nothing; the outer one then reaches 0 and feeds
        // the lines.
        const BatchDepth batch{++m_recordBatchDepth};
        CAbstractForm::Update(records);
    }
    if (m_recordBatchDepth == 0)
        feedDeferredDimLines();
    // Once per batch of records: a batch may hold a record for every item it changed.
    if (std::exchange(m_dimDrawingsRefreshPending, false))
        updateAllDimDrawings();
    // While previews are drawn the pending flag stays set, so the request is kept for a later
    // Update.
    if (!m_repaintPending || m_drawingPreviews)
        return;
    m_layout->repaint(true);
    m_repaintPending = false;
}

void OgreForm::pauseRendering(bool pause)
{
    m_layout->pauseRendering(pause);
}

void OgreForm::setViewNum(int views)
{
    m_layout->setViewNum(views);
    // Comes after the layout change so that the selection type is applied to the new arrangement
    // of views.
    UpdateSelectionType(controllerModel());
}

void OgreForm::onAbsoluteCoordSysChanged(bool on)
{
    m_layout->onAbsoluteCoordSysChangedToggled(on);
    // A repaint already pending is left to Update, which saves drawing twice.
    if (!m_repaintPending)
        m_layout->repaint(true);
}

void OgreForm::onWireframeToggled(int viewNumber)
{
    render::OgreView* view = m_layout->getViewBySelfNumber(viewNumber, false, true);
    if (!view)
        return;
    view->showWireframe(!view->wireframe());
    // Tool bars are looked up by cell, so a view number outside 1 to kCellCount still toggles its
    // view but has no button to set. The button takes its state from the view, which keeps both in
    // step.
    if (viewNumber >= 1 && viewNumber <= OgreViewLayout::kCellCount) {
        if (IDimensioningToolbar* toolbar = m_layout->getDimToolbar(viewNumber))
            toolbar->setWireframeChecked(view->wireframe());
    }
}

void OgreForm::setSelectionEnabled(bool on)
{
    // Goes through all the cells, not just the number of views chosen at the moment.
    for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
        if (render::OgreView* view = m_layout->getOgreView(cell))
            view->setSelectionEnabled(on);
    }
}

void OgreForm::setCurrentAttribute(const AttributeIdentifier* attribute)
{
    // The copy is made before the old attribute is released, so passing the pointer from
    // currentAttribute() works.
    m_currentAttribute = attribute ? std::make_unique<AttributeIdentifier>(*attribute) : nullptr;
}
