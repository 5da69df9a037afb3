/*
 * Runs the central widget's page stack and links its views, the model and the hole tools. The top
 * of m_modes selects a page through m_pages, and updateDisplayMode must follow each change to that
 * stack. Signals of the main views are passed on as signals of this form, so listeners need not
 * know the single views. Change records from the controller switch parts of the views' tool bars
 * on and off.
 */
#include "MainView/MainViewProject.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/RegistryHoleViewSide.h"
#include "MainView/RegistryRenderSides.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Scene/PreviewLayout.h"
#include "Scene/SceneBoardRenderSide.h"
#include "Tools/HoleViewSide.h"
#include "commands/CController.h"
#include "commands/ProjectEditModes.h"
#include "Widgets/PendingEdits.h"

#include "Views/OgreView.h"

#include <QStackedWidget>

MainViewProject::MainViewProject(QWidget* parent)
    : CAbstractForm(parent)
    , m_renderSides(std::make_unique<RegistryRenderSides>(
          GraphicsHolder::m_instance, std::make_unique<SceneBoardRenderSide>(GraphicsHolder::m_instance)))
    , m_holeSide(std::make_unique<RegistryHoleViewSide>(GraphicsHolder::m_instance))
{
    // Handed over as a bare pointer while m_holeSide keeps the ownership, so the destructor has to
    // withdraw it.
    HoleViewSide::install(m_holeSide.get());
    // The accessors for the preview and the main view form return widgets held in m_ui, so the
    // calls below depend on this one.
    m_ui.setupUi(this);
    setupPreviewLayout();
    m_pages = {{None, 0}, {Views, 0}, {ItemPreview, 1}, {HolePreview, 2}};
    updateDisplayMode();
    forwardViewSignals();
    connect(GET_CONTROLLER(), &IController::ModelChanged, this, &MainViewProject::onModelChanged);
    connect(mainViewForm(), &OgreForm::rotateAroundCornerRequest, this, &MainViewProject::rotateAroundCornerRequest);
    setAutoFillBackground(true);
}

MainViewProject::~MainViewProject()
{
    // The destructor body runs before the members are destroyed, so the pointer is withdrawn while
    // its object still exists.
    HoleViewSide::install(nullptr);
}

void MainViewProject::setupPreviewLayout()
{
    PreviewLayout* preview = getPreviewLayout();
    preview->initialize();
    preview->setAcceptDrops(false);
    PendingEdits::markNoEditor(preview);
    preview->setViewLayout(1);
    if (render::OgreView* view = preview->getPerspectiveView())
        view->setContextMenuPolicy(Qt::NoContextMenu);
}

void MainViewProject::forwardViewSignals()
{
    OgreViewLayout* layout = mainViewForm()->layout();
    // Walks the view types by enum value, which relies on the values from VT_PERSPECTIVE to
    // VT_RIGHT being consecutive; a type without a view is skipped.
    for (int type = render::View::VT_PERSPECTIVE; type <= render::View::VT_RIGHT; ++type) {
        render::OgreView* view = layout->getView(static_cast<render::View::ViewType>(type), false, false);
        if (!view)
            continue;
        connect(view, &render::OgreView::photorealisticRenderSignal, this, &MainViewProject::showPhotoRender);
        connect(view, &render::OgreView::showCoordinateSystem, this, &MainViewProject::showCoordinateSystem);
        connect(view, &render::OgreView::viewContextMenuCall, this, &MainViewProject::viewContextMenuCall);
    }
}

MainViewProject::DisplayMode MainViewProject::getDisplayMode() const
{
    return m_modes.empty() ? Views : m_modes.back();
}

void MainViewProject::pushDisplayMode(DisplayMode mode)
{
    // Because an empty stack counts as Views, pushing Views at the start adds nothing.
    if (mode == getDisplayMode())
        return;
    m_modes.push_back(mode);
    updateDisplayMode();
}

void MainViewProject::popDisplayMode(DisplayMode mode)
{
    // With ItemPreview below HolePreview, popping ItemPreview does nothing, while popping
    // HolePreview returns from page 2 to page 1. An empty stack is left alone.
    if (m_modes.empty() || (mode != None && m_modes.back() != mode))
        return;
    m_modes.pop_back();
    updateDisplayMode();
}

void MainViewProject::updateDisplayMode()
{
    // A mode the map does not know shows the main views.
    m_ui.mainViewStackedWidget->setCurrentIndex(m_pages.value(getDisplayMode(), 0));
}

int MainViewProject::currentPage() const
{
    return m_ui.mainViewStackedWidget->currentIndex();
}

int MainViewProject::numberOfViews() const
{
    return mainViewForm()->layout()->viewCount();
}

void MainViewProject::setViewNum(int views)
{
    mainViewForm()->setViewNum(views);
}

void MainViewProject::setSelectionEnabled(bool on)
{
    mainViewForm()->setSelectionEnabled(on);
}

void MainViewProject::RealUpdate(IModel* model, eElementChangeSource, ActionDetails*)
{
    // Without a model or an open project the whole form is disabled.
    setEnabled(model && model->getCurrentProject());
}

void MainViewProject::onModelChanged(const std::vector<CActionInfo>& records)
{
    IController* controller = GET_CONTROLLER();
    IModel* model = controller ? controller->accessModel() : nullptr;
    CProject* project = model ? model->getCurrentProject() : nullptr;
    if (!project)
        return;
    OgreViewLayout* layout = mainViewForm()->layout();
    for (const CActionInfo& record : records) {
        // A record tells only which mode changed; whether it is on is read from the project's
        // flags, so repeated records in a batch do no harm.
        const ProjectEditModes::Flags& modes = ProjectEditModes::of(*project);
        if (record.getChangeSource() == eShrinkStretchMode)
            layout->setViewCountEnabled(!modes.shrinkStretchMode);
        else if (record.getChangeSource() == eSurfaceEditMode)
            layout->setViewsToolbarEnabled(!modes.surfaceEditMode, true, true, true);
    }
}
