/*
 * Builds the workspace window and routes its commands: the constructor puts up the docks, central
 * views, forms, tool bar and menus and connects menu items and named actions to slots. Many menu
 * items pass their signal on to a named action, so the menu and the action end in the same slot.
 * Change records from the controller's ModelChanged signal keep the menus, the panels' level and
 * the slanting and split panels current. The window lends the controller two gates and publishes
 * itself through a file-level pointer; the destructor takes these back before the members go.
 * Without the 3D engine the views pointer stays null and the preview methods have no effect.
 */
#include "Workspace/PV_V21.h"

#include "optimizer/ui/OptimizerController.h"

#include "Forms/AddToLibrarySupport.h"
#include "Joinery/ContourEdgingDialog.h"
#include "Widgets/AngleFieldMaker.h"
#include "Widgets/NumberSpinBox.h"
#include "Widgets/PendingEdits.h"
#include "Forms/ItemFormController.h"
#include "Workspace/AppToolBarController.h"
#include "Forms/IItemFormPanels.h"
#include "Workspace/LayoutManager.h"
#include "MainView/ExportUtils.h"
#include "MainView/ContainerPreviewManager.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAPreviewLayoutWidget.h"
#include "Scene/PreviewLayout.h"
#include "Engine/OgreEngine.h"
#include "Views/OgreView.h"
#include "Workspace/NavigationWidgetController.h"
#include "Workspace/UndoKeysFilter.h"
#include "Workspace/WorkspaceResources.h"
#include "ui/resize/ShrinkStretchManager.h"

#include "Model/CProject.h"
#include "Model/IModel.h"
#include "SelectionManager.h"
#include "SettingsManager.h"
#include "Shell/Config.h"
#include "Shell/TimeManager.h"
#include "commands/ActionDetails.h"
#include "commands/CController.h"
#include "commands/InsertUtilities.h"
#include "commands/ProjectEditModes.h"
#include "ui/actions/ActionFactory.h"
#include "ui/actions/ActionType.h"
#include "Utils/EditLimits.h"
#include "Utils/RequiredHost.h"
#include "ui/library/AddToLibraryDialog.h"
#include "ui/new-board-dialog/NewBoardDialog.h"
#include "ui/misc/TypedTextBeforeSwitch.h"
#include "Workspace/TypedTextDoor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace
{
// Set near the end of the constructor and cleared by the destructor, so it is null while the
// window is still being built and again once it is gone. Callers of getSingleton() have to test
// for null, as the preview hooks do.
PV_V21* g_pMainWindoSharedInstance = nullptr;

// The actions that bindAddObjectActions() starts off disabled. Each name must be known to the
// action factory, since the loop there uses the result of named() without a test.
const char* const kAddObjectActions[] = {"kAddNewAssemblyAction", "kAddBoard", "kAddDoor", "kAddDrawer",
                                          "kAddHardware"};
}

// The order of the steps matters. setupUi() comes before anything that touches a member of ui,
// while the named actions belong to the factory and can be connected before the tool bar exists.
// The gate for open setups takes itemForms only after setupForms(), and the window publishes
// itself once its parts are in place.
PV_V21::PV_V21(ActionFactory& actions, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_actions(actions)
    , navigationController(new NavigationWidgetController(actions))
    , customerInfoDetails(std::make_shared<ActionDetails>())
    , m_containerPreviewManager(std::make_unique<ContainerPreviewManager>())
{
    initWorkspaceResources();
    // The factory captures nothing, so it stays valid after this window is gone; the dialog's
    // parent is handed in with each call.
    InsertUtilities::setNewBoardDialogFactory(
        [](QWidget* dialogParent) { return std::make_unique<NewBoardDialog>(dialogParent); });
    AddToLibrarySupport::setDialogFactory(
        [](QWidget* dialogParent) { return std::make_unique<AddToLibraryDialog>(dialogParent); });
    ContourEdgingDialog::installForHoles();
    // The slanting panel's angles are the program's number fields, refused at the field.
    Widgets::installAngleFieldMaker(
        {[](QWidget* parent, int decimals, double minimum, double maximum) -> QDoubleSpinBox* {
             // The hook passes the parent first, the field's constructor takes it last.
             return new NumberSpinBox(decimals, minimum, maximum, parent);
         },
         [](const QDoubleSpinBox& field) {
             // A field that is not a FractionSpinBox gives an empty text, which stands for no
             // refusal.
             const auto* number = qobject_cast<const FractionSpinBox*>(&field);
             return number ? number->refusalNow() : QString();
         },
         {EditLimits::kSlantAngle.lowest, EditLimits::kSlantAngle.highest}});
    ui.setupUi(this);
    // A menu's entry in the menu bar is shown or hidden through its menuAction(); hiding the QMenu
    // itself would only affect the popup.
    ui.menuStandard->menuAction()->setVisible(false);
    ui.menuDatabases->menuAction()->setVisible(false);
    connectMenus();
    // Qt calls slots in the order they were connected. The ModelChanged handler made here
    // therefore runs before the slanting, split and docking handlers that are connected further
    // down.
    connectController();
    statusBar()->hide();
    // Gives the lower right corner to the right dock area, so the navigator there reaches the
    // bottom of the window and a bottom dock ends beside it.
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    navigationController->init(this, Qt::RightDockWidgetArea);
    navigationController->showNavigator(true);
    setupCentralWidget();
    setupViews();
    setupShrinkStretchManager();
    setupForms();
    setupSpreadsheet();
    setupToolbar();
    setupMenubar();
    exportUtils = std::make_unique<ExportUtils>(this);

    autoSaveTimer = new QTimer(this);
    autoSaveTimer->setObjectName(QStringLiteral("autoSaveTimer"));
    // The timer is a child of the window and the controller is the context object, so the
    // connection ends with whichever goes first. The controller is fetched anew at each tick.
    connect(autoSaveTimer, &QTimer::timeout, CController::getController(), [] { GET_CONTROLLER()->saveModel(); });
    // Applies the stored setting once at start: with autosave on, the first save comes one full
    // interval after the window is built.
    onAutoSaveChanged();

    IController* controller = GET_CONTROLLER();
    connect(controller, &IController::ModelChanged, this, &PV_V21::updateSlantingGUI);
    connect(controller, &IController::ModelChanged, this, &PV_V21::updateSplitGUI);
    setupSplitAssembly();
    connect(controller, &IController::ModelChanged, this, &PV_V21::CheckDockingWidgetAvailability);

    // With this context Backspace works while the focus is in the window or one of its child
    // widgets, but not in a separate dialog, which is a top-level widget of its own.
    deleteShortcut = new QShortcut(QKeySequence(Qt::Key_Backspace), this);
    deleteShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteShortcut, &QShortcut::activated, this, &PV_V21::onDeleteCurrentSelectedItems);

    // Without an engine there is no settings object to receive the zoom amount, and the step is
    // skipped.
    if (render::SettingsManager* settings = render::SettingsManager::engineInstance())
        settings->zoomSteps = Config::instance()->m_zoomAmount;

    PendingEdits::followFocus();
    // Every command passes the one door for typed text first.
    CController::getController()->setPendingEditsGate(&m_pendingEditsGate);
    // And a pick that would end a setup holding what the user set asks for it first.
    m_openSetupGate.setForms(itemForms);
    // Like the gate for typed text, this one is a member lent by its address, so the controller
    // must not keep it past the window; the destructor withdraws both.
    CController::getController()->setOpenSetupGate(&m_openSetupGate);
    // Qt asks the filter installed last first, so TypedTextDoor sees each event before
    // UndoKeysFilter does. Swapping these two lines would swap that order. Both filters are
    // children of the window and are deleted with it, which also ends their filtering.
    qApp->installEventFilter(new UndoKeysFilter(*this, {named("kUndoAction"), named("kRedoAction")}, this));
    qApp->installEventFilter(new TypedTextDoor(*this, {named("kUndoAction"), named("kRedoAction")}, this));

    // Only from here on do the preview closed hooks find a window; a preview closed earlier in the
    // construction would pass without effect.
    g_pMainWindoSharedInstance = this;
    IWorkspaceWindow::install(this);
    appendReports();
}

// The body runs while members and child widgets still exist. After it the members are destroyed,
// and the child widgets only after them, in the base class. Whatever a child widget borrows from a
// member, such as the shrink and stretch tool used by the views, has to be detached here.
PV_V21::~PV_V21()
{
    // Withdraws the gate only if it is still this window's own. If a second window has installed
    // its gate in the meantime, that one stays in force.
    if (CController::getController()->pendingEditsGate() == &m_pendingEditsGate)
        CController::getController()->setPendingEditsGate(nullptr);
    if (CController::getController()->openSetupGate() == &m_openSetupGate)
        CController::getController()->setOpenSetupGate(nullptr);
    customerInfoDetails.reset();
    // Created without a parent in the initializer list, so the window deletes it itself, while the
    // window and its docks are still there.
    delete navigationController;
    // The rotation panel shows the container ghost, which goes with the members: it must be
    // off the dock before the window hides its children.
    if (itemForms)
        itemForms->endRotationSetup();
    // The views outlive the tool that their drags reach.
    if (m_mainViewProject)
        m_mainViewProject->mainViewForm()->setShrinkStretchManager(nullptr);
    // The same test as for the gates: a window made later that has taken over the pointer keeps
    // it.
    if (g_pMainWindoSharedInstance == this)
        g_pMainWindoSharedInstance = nullptr;
    if (IWorkspaceWindow::installed() == this)
        IWorkspaceWindow::install(nullptr);
}

PV_V21* PV_V21::getSingleton()
{
    return g_pMainWindoSharedInstance;
}

// Looks the action up in the application's factory. The callers here use the result at once, so
// the name has to be registered before the window is built.
QAction* PV_V21::named(const char* name) const
{
    return m_actions.get(QString::fromLatin1(name));
}

// Emits the named action's triggered signal with the item's checked value, but does not activate
// the action itself: a checkable named action keeps its own check mark, and its enabled state
// plays no part. Slots see the named action as their sender().
void PV_V21::forward(QAction* item, const char* name)
{
    connect(item, &QAction::triggered, named(name), &QAction::triggered);
}

ISHView& PV_V21::generalSpreadsheet()
{
    return requiredHost(getSHView(eGeneralSpreadsheet), "The general spreadsheet view");
}

void PV_V21::setRootMenuEnabled(QMenu* menu, bool enabled)
{
    menu->setEnabled(enabled);
}

void PV_V21::connectController()
{
    IController* controller = GET_CONTROLLER();
    // The window, not the controller, is the context: the connection must end with the window.
    connect(controller, &IController::ModelChanged, this,
            [this](const std::vector<CActionInfo>& records) {
                // The steps run in this order within one slot, and the direct connection finishes
                // them before the controller's emit returns. The form panels come last and are
                // skipped while none are set.
                onAssemblyBoardInsertionAvailable(records);
                checkMenuAvailablility(records);
                if (itemFormPanels)
                    itemFormPanels->setCurrentLevel(records);
            },
            Qt::DirectConnection);
    // These two signals belong to the concrete controller, not to the interface. With another
    // implementation of IController the cast gives null and they stay unconnected.
    if (auto* concrete = qobject_cast<CController*>(controller)) {
        connect(concrete, &CController::relativeToProjectChanged, this, &PV_V21::onAbsoluteCoordSysChanged);
        connect(concrete, &CController::broadcastInfoMessage, this, &PV_V21::onStatusBarMessage);
    }
}

void PV_V21::setupCentralWidget()
{
    // The views draw through the 3D engine; a window built without it (tests of the menus)
    // says so in their place.
    if (!render::OgreEngine::instance()) {
        // The placeholder is the whole central widget in this case: m_mainViewProject stays null,
        // and the preview methods and the destructor test it for that reason.
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("viewsPlaceholder"));
        auto* layout = new QVBoxLayout(page);
        auto* text = new QLabel(tr("The 3D views need the 3D engine, which is not running."), page);
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(text);
        setCentralWidget(page);
        return;
    }
    m_mainViewProject = new MainViewProject(this);
    setCentralWidget(m_mainViewProject);
    // Lent, not handed over: the window's unique_ptr remains the owner.
    m_mainViewProject->mainViewForm()->setContainerPreviewManager(m_containerPreviewManager.get());
    connect(m_mainViewProject, &MainViewProject::rotateAroundCornerRequest, this, &PV_V21::onRotateAroundCorner);
    connect(m_mainViewProject, &MainViewProject::showPhotoRender, this, [this] { showPhotoRender(); });
    connect(m_mainViewProject, &MainViewProject::viewContextMenuCall, this,
            [this](render::OgreView* view, QMenu* menu) { initViewsContextMenu(view, menu); });
    // The hook is set on the class and not on one preview, and it may outlast this window. It
    // therefore captures no window and looks the current one up on each call; with none it does
    // nothing.
    PreviewLayout::setClosedHook([](PreviewLayout*) {
        if (PV_V21* window = PV_V21::getSingleton())
            window->onPreviewLayoutClosed();
    });
    CabinetBuilder::CWAPreviewLayoutWidget::setClosedHook([](CabinetBuilder::CWAPreviewLayoutWidget*) {
        if (PV_V21* window = PV_V21::getSingleton())
            window->onPreviewLayoutClosed();
    });
}

PreviewLayout* PV_V21::getPreviewLayout() const
{
    return m_mainViewProject ? m_mainViewProject->getPreviewLayout() : nullptr;
}

void PV_V21::enterPreviewMode()
{
    if (m_mainViewProject)
        m_mainViewProject->pushDisplayMode(MainViewProject::ItemPreview);
}

// Takes the preview mode off first and then does the same clean-up as a preview that is closed by
// itself, so both ways out leave the focus in the views and the preview empty.
void PV_V21::exitPreviewMode()
{
    if (!m_mainViewProject)
        return;
    m_mainViewProject->popDisplayMode(MainViewProject::ItemPreview);
    onPreviewLayoutClosed();
}

void PV_V21::enterHolePreviewMode()
{
    if (m_mainViewProject)
        m_mainViewProject->pushDisplayMode(MainViewProject::HolePreview);
}

void PV_V21::exitHolePreviewMode()
{
    if (!m_mainViewProject)
        return;
    m_mainViewProject->popDisplayMode(MainViewProject::HolePreview);
    onPreviewLayoutClosed();
}

// Reached from both exit methods and from the closed hooks, so it relies on no display mode having
// been removed beforehand.
void PV_V21::onPreviewLayoutClosed()
{
    if (!m_mainViewProject)
        return;
    OgreForm* views = m_mainViewProject->mainViewForm();
    // Setting the focus on a widget that already has it sends no event. Clearing it first makes
    // sure the views get a focus-in event.
    views->clearFocus();
    views->setFocus(Qt::OtherFocusReason);
    if (PreviewLayout* preview = m_mainViewProject->getPreviewLayout())
        preview->clearPreview();
}

void PV_V21::setupToolbar()
{
    new AppToolBarController(this, this, m_actions);
    bindAddObjectActions();
    bindMeasurementActions();

    IController* controller = GET_CONTROLLER();
    // The text typed into the panel is taken first, as Return takes it: an undo then undoes it
    // rather than turning the panel to another item with the text gone. A refused text the user
    // drops is what the undo takes back; going back to it undoes nothing.
    connect(named("kUndoAction"), &QAction::triggered, controller, [controller] {
        if (TypedTextBeforeSwitch::take() == TypedTextBeforeSwitch::Outcome::Taken)
            controller->Undo(false);
    });
    // Redo is held back only when the user goes back to the text. After a dropped text it still
    // runs, where undo stops, because dropping the text is itself the undo but redoes nothing.
    connect(named("kRedoAction"), &QAction::triggered, controller, [controller] {
        if (TypedTextBeforeSwitch::take() != TypedTextBeforeSwitch::Outcome::WentBack)
            controller->Redo();
    });
    connect(named("kSaveProjectAction"), &QAction::triggered, this, &PV_V21::onSaveModel);
    forward(ui.miFileSaveProject, "kSaveProjectAction");
    connect(named("kSaveAsProjectAction"), &QAction::triggered, this, &PV_V21::onSaveModelAs);
    forward(ui.miFileSaveProjectAs, "kSaveAsProjectAction");
    // Import and export share one slot without arguments. Because the menu items are forwarded,
    // the slot's sender() is the named action whether the command came from the menu or from the
    // action.
    connect(named("kImportProjectAction"), &QAction::triggered, this, &PV_V21::onProjectExportImport);
    forward(ui.miFileImportProject, "kImportProjectAction");
    connect(named("kExportProjectAction"), &QAction::triggered, this, &PV_V21::onProjectExportImport);
    forward(ui.miFileExportProject, "kExportProjectAction");
    connect(named("kPhotoRenderAction"), &QAction::triggered, this, &PV_V21::showPhotoRender);
    forward(ui.miToolsPhotoRender, "kPhotoRenderAction");
    connect(named("kFromLibraryAction"), &QAction::triggered, this, &PV_V21::onAddAssemblyFromLibrary);
    connect(named("kRotateAction"), &QAction::triggered, this, &PV_V21::onRotate);
    connect(named("kAlignAction"), &QAction::triggered, this, &PV_V21::onAlignTrigger);
    QAction* workLevel = ui.actionShowHideWorkLevel;
    // The named action only moves the menu item's check mark. setChecked() emits toggled and not
    // triggered, so the connection below does not fire and the two cannot call each other in a
    // circle.
    connect(named("kShowHideWorkLevelAction"), &QAction::triggered, workLevel,
            [workLevel](bool checked) { workLevel->setChecked(checked); }, Qt::DirectConnection);
    // Runs when the item itself is triggered, as by a click in the menu, and shows or hides the
    // dock to match the new check mark.
    connect(workLevel, &QAction::triggered, this,
            [this](bool checked) { navigationController->showNavigator(checked); }, Qt::DirectConnection);
    connect(named("kCloneAction"), &QAction::triggered, this, &PV_V21::onCloneTriggered);
    connect(named("kCloneAndMirrorAction"), &QAction::triggered, this, &PV_V21::onCloneAndMirrorTriggered);
    connect(named("kCloneAndSpaceAction"), &QAction::triggered, this, &PV_V21::onCloneAndSpaceTriggered);
}

void PV_V21::bindAddObjectActions()
{
    connect(named("kAddNewAssemblyAction"), &QAction::triggered, this, &PV_V21::AddAssembly);
    connect(named("kAddBoard"), &QAction::triggered, this, &PV_V21::onAddBoard);
    // Activates the named action with trigger() instead of forwarding the signal, so onAddBoard()
    // is connected in one place only, to the named action.
    connect(ui.miInsertBoard, &QAction::triggered, named("kAddBoard"), &QAction::trigger);
    connect(named("kAddHardware"), &QAction::triggered, this, &PV_V21::AddLevelDependentHardware);
    connect(named("kAddDoor"), &QAction::triggered, this, &PV_V21::AddDoor);
    connect(named("kAddDrawer"), &QAction::triggered, this, &PV_V21::AddDrawer);
    connect(named("kFromCabinetWizardAction"), &QAction::triggered, this, &PV_V21::onCabinetWizardTriggered);
    // Only the listed actions start disabled. The cabinet wizard action bound above is not in the
    // list and keeps its state.
    for (const char* name : kAddObjectActions)
        named(name)->setEnabled(false);
}

// Binds each display switch to its handler and gives it a starting check mark, both taken from one
// table, so a new switch needs just one more row.
void PV_V21::bindMeasurementActions()
{
    struct Binding
    {
        const char* name;
        void (PV_V21::*handler)(bool);
        bool checked;
    };
    // Without the 3D engine there is no selection, and nothing shows handles.
    const render::SelectionManager* selection = render::SelectionManager::instance();
    // May be null. The tape then starts checked; with a project it follows the project's own mode,
    // so a project whose tape mode is off starts unchecked.
    const CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    const Binding bindings[] = {
        {ActionType::kShowResizePoints, &PV_V21::onShowResizePointsAction,
         selection && selection->getShowResizePoints()},
        {ActionType::kShowCornerPoints, &PV_V21::onShowCornerPointsAction,
         selection && selection->getShowCornerPoints()},
        {ActionType::kShowPointOfOrigin, &PV_V21::onShowCoordinateSystemAction,
         selection && selection->getShowCoordinateSystem()},
        {ActionType::kShowMeasurementTape, &PV_V21::onTapeMeasureToggled,
         !project || ProjectEditModes::of(*project).tapeMeasureMode},
        {ActionType::kSwitchDistancesRelativesToProject, &PV_V21::onRelativeToProjectCoordsChanged, false},
    };
    for (const Binding& binding : bindings) {
        QAction* action = named(binding.name);
        connect(action, &QAction::triggered, this, binding.handler);
        // setChecked() emits toggled, not triggered, so setting the starting state does not run
        // the handler connected just above.
        action->setChecked(binding.checked);
    }
}

// The Edit menu goes in front of the View menu. It holds the named undo and redo actions
// themselves, not copies, so their text, shortcut and enabled state are the same wherever they
// appear.
void PV_V21::setupMenubar()
{
    auto* edit = new QMenu(QObject::tr("&Edit"), menuBar());
    edit->addAction(named("kUndoAction"));
    edit->addAction(named("kRedoAction"));
    menuBar()->insertMenu(ui.miView->menuAction(), edit);
    connect(named("kSetupAction"), &QAction::triggered, this, &PV_V21::onSettings);
    connect(ui.actionSettings, &QAction::triggered, named("kSetupAction"), &QAction::trigger);
    ui.menuMaterials->addAction(named("kOpenMaterialsDialog"));
}

// Called at the end of the constructor, so the separator and these reports stand below whatever
// the menu already holds. Their slots are connected in connectReportsSetupAndHelpMenus().
void PV_V21::appendReports()
{
    ui.miReport->addSeparator();
    for (QAction* item : {ui.actionCutlistReport, ui.actionLocationReport, ui.actionHoleLocationReport,
                          ui.actionJoineryContourReport, ui.actionDuplicatesPartsListReport})
        ui.miReport->addAction(item);
}

void PV_V21::connectMenus()
{
    connectFileAndViewMenus();
    connectInsertAndToolsMenus();
    connectReportsSetupAndHelpMenus();
    connectHiddenItems();
    // aboutToShow is emitted just before a menu opens, so these three slots can bring its entries
    // up to date at the moment they are needed.
    connect(ui.miView, &QMenu::aboutToShow, this, &PV_V21::onViewMenuOpened);
    connect(ui.miInsert, &QMenu::aboutToShow, this, &PV_V21::onInsertMenuOpened);
    connect(ui.menuLayouts, &QMenu::aboutToShow, this, &PV_V21::onLayoutsMenuOpened);
}

void PV_V21::connectFileAndViewMenus()
{
    connect(ui.actionNewProject, &QAction::triggered, this, &PV_V21::onNewProject);
    connect(ui.actionOpenProject, &QAction::triggered, this, &PV_V21::onOpenCreateProject);
    connect(ui.actionEdit_Project, &QAction::triggered, this, &PV_V21::onSetupProjectInfo);
    connect(ui.actionClose_project, &QAction::triggered, this, &PV_V21::onCloseProject);
    connect(ui.actionRestore_Database_Backup, &QAction::triggered, this, &PV_V21::onRestoreBackup);
    // askQuit is a signal of this window, and the item's checked value arrives as its force
    // argument. An item that is not checkable sends false, which asks for a quit without force.
    connect(ui.miFileExit, &QAction::triggered, this, &PV_V21::askQuit);
    // The named action leads to closeProject(), while the File menu's item above leads to
    // onCloseProject(). They are separate slots, so a change to one does not reach the other.
    connect(named("kCloseProject"), &QAction::triggered, this, &PV_V21::closeProject);

    connect(ui.miViewCurrentItem, &QAction::triggered, this, &PV_V21::ShowItemForm);
    connect(ui.miViewFullSpreadSheet, &QAction::triggered, this, &PV_V21::ShowFullSpreadsheet);
    for (QAction* sheet : {ui.miViewProjectSheet, ui.miViewAssemblySheet, ui.miViewDrawerSheet, ui.miViewDoorSheet,
                           ui.miViewHardwareSheet})
        connect(sheet, &QAction::triggered, this, &PV_V21::ShowLevelSpreadsheet);
    for (QAction* details : {ui.miViewAssemblyBoardDetails, ui.miViewDrawerBoardDetails, ui.miViewDoorBoardDetails,
                             ui.miViewHardwareBoardDetails})
        connect(details, &QAction::triggered, this, &PV_V21::onShowBoardDetailsSpreadsheet);
    connect(ui.miViewHolesSpreadsheet, &QAction::triggered, this, &PV_V21::onShowHolesSpreadsheet);
}

void PV_V21::connectInsertAndToolsMenus()
{
    connect(ui.miInsertAssembly, &QAction::triggered, this, &PV_V21::AddAssembly);
    connect(ui.miInsertDoor, &QAction::triggered, this, &PV_V21::AddDoor);
    connect(ui.miInsertDrawer, &QAction::triggered, this, &PV_V21::AddDrawer);
    connect(ui.miInsertHardware, &QAction::triggered, this, &PV_V21::AddLevelDependentHardware);
    connect(ui.miInsertStandardAssembly, &QAction::triggered, this, &PV_V21::onInsert_Standard_Assembly);
    connect(ui.miInsertStandardBoard, &QAction::triggered, this, &PV_V21::onInsert_Standard_Board);
    connect(ui.miInsertStandardDoor, &QAction::triggered, this, &PV_V21::onInsert_Standard_Door);
    connect(ui.miInsertStandardDrawer, &QAction::triggered, this, &PV_V21::onInsert_Standard_Drawer);
    connect(ui.miInsertStandardHardware, &QAction::triggered, this, &PV_V21::onInsert_Standard_Hardware);

    connect(ui.actionCutting_layout, &QAction::triggered, this, &PV_V21::onCuttingLayout);
    connect(ui.actionView_Databases_Standards_Assemblies, &QAction::triggered, this,
            &PV_V21::onView_Databases_Standards_Assemblies);
    connect(ui.actionView_Databases_Standards_Boards, &QAction::triggered, this,
            &PV_V21::onView_Databases_Standards_Boards);
    connect(ui.actionView_Databases_Standards_Doors, &QAction::triggered, this,
            &PV_V21::onView_Databases_Standards_Doors);
    connect(ui.actionView_Databases_Standards_Drawers, &QAction::triggered, this,
            &PV_V21::onView_Databases_Standards_Drawers);
    connect(ui.actionView_Databases_Standards_Hardwares, &QAction::triggered, this,
            &PV_V21::onView_Databases_Standards_Hardwares);
    forward(ui.actionChangeMaterials, "kOpenChangeMaterialsDialog");
    connect(ui.actionCabinetWizard, &QAction::triggered, this, &PV_V21::onCabinetWizardTriggered);
    connect(named("kNewShopDrawing"), &QAction::triggered, this, &PV_V21::onNewShopDrawing);
    forward(ui.miNewShopDrawing, "kNewShopDrawing");
    connect(named("kListShopDrawing"), &QAction::triggered, this, &PV_V21::onListShopDrawings);
    forward(ui.miListShopDrawing, "kListShopDrawing");
}

void PV_V21::connectReportsSetupAndHelpMenus()
{
    connect(ui.actionCustomizeReport, &QAction::triggered, this, &PV_V21::onCustomizeReportTrigger);
    connect(ui.actionPartsListReport, &QAction::triggered, this, &PV_V21::onPartsListReportTrigger);
    connect(ui.actionPurchaseListReport, &QAction::triggered, this, &PV_V21::onPurchaseListReportTrigger);
    connect(ui.actionOptimizedLayoutsReport, &QAction::triggered, this, &PV_V21::onOptimizedLayoutsReportTrigger);
    connect(ui.actionImagesReport, &QAction::triggered, this, &PV_V21::on2DImagesReportTrigger);
    connect(ui.actionDimensionDrawingsReport, &QAction::triggered, this, &PV_V21::onDrawingsReportTrigger);
    connect(ui.actionEdgeBandingReport, &QAction::triggered, this, &PV_V21::onEdgeBandingReport);
    connect(ui.actionExport_PDF, &QAction::triggered, this, &PV_V21::exportPdf);
    connect(ui.actionCutlistReport, &QAction::triggered, this, &PV_V21::onCutlistReportTrigger);
    connect(ui.actionLocationReport, &QAction::triggered, this, &PV_V21::onLocationReportTrigger);
    connect(ui.actionHoleLocationReport, &QAction::triggered, this, &PV_V21::onHoleLocationReportTrigger);
    connect(ui.actionJoineryContourReport, &QAction::triggered, this, &PV_V21::onJoineryContourReportTrigger);
    connect(ui.actionDuplicatesPartsListReport, &QAction::triggered, this,
            &PV_V21::onDuplicatesPartsListReportTrigger);

    connect(ui.actionApplicationDatabaseConfiguration, &QAction::triggered, this, &PV_V21::onSetConfiguration);
    connect(ui.miSetupCustomerInfo, &QAction::triggered, this, &PV_V21::onSetupCustomerInfo);
    connect(ui.actionGraphicalOptions, &QAction::triggered, this, &PV_V21::onShowGraphicalOptionsDialog);
    connect(ui.miCreateLayout, &QAction::triggered, this, &PV_V21::onCreateLayout);
    connect(ui.miDeleteLayout, &QAction::triggered, this, &PV_V21::onDeleteLayout);

    connect(ui.miQuickGuide, &QAction::triggered, this, &PV_V21::onHelpQuickGuide);
    connect(ui.miHelpVideoGuide, &QAction::triggered, this, &PV_V21::onHelpVideoGuide);
    connect(named("kOpenManualWebPage"), &QAction::triggered, this, &PV_V21::onOpenManualWebPage);
    forward(ui.miHelpDownload_Manual_PDF, "kOpenManualWebPage");
    connect(ui.miHelpDesignTools, &QAction::triggered, this, &PV_V21::onHelpDesignTools);
    connect(ui.miHelpCheckForUpdate, &QAction::triggered, this, &PV_V21::onHelpCheckForUpdate);
    connect(ui.miRequestSupport, &QAction::triggered, this, &PV_V21::onRequestSupport);
    connect(ui.miHelpContact, &QAction::triggered, this, &PV_V21::onHelpContact);
    connect(ui.miHelpAbout, &QAction::triggered, this, &PV_V21::onHelpAbout);
}

void PV_V21::connectHiddenItems()
{
    connect(ui.miViewAddHole, &QAction::triggered, this, &PV_V21::onMenuItemViewAddHoleTriggered);
    connect(ui.miViewAttributesShape, &QAction::triggered, this, &PV_V21::onShapeTriggered);
    // Connected to toggled, unlike the items around it: the slot also runs when code changes the
    // check mark with setChecked(), not only when the user picks the item. Code that merely wants
    // to correct the mark has to block the signal.
    connect(ui.miViewSlanting, &QAction::toggled, this, &PV_V21::onSlantingToggled);
    connect(ui.actionJoinery, &QAction::triggered, this, &PV_V21::onActionJoinery);
    connect(ui.actionContouring, &QAction::triggered, this, &PV_V21::onActionContouring);
    connect(ui.miHelpTutorials, &QAction::triggered, this, &PV_V21::onHelpTutorial);
    connect(ui.actionPdfExport, &QAction::triggered, this, &PV_V21::exportPdf);
    connect(ui.actionCutList_Export, &QAction::triggered, this, &PV_V21::onCutListExport);
    connect(ui.actionStartTimer, &QAction::triggered, TimeManager::instance(), &TimeManager::startstopTimer);
    // Leads to the same slot as the named action bound in bindMeasurementActions(), so either one
    // can switch the coordinates.
    connect(ui.actionCoordinatesRelative, &QAction::triggered, this, &PV_V21::onRelativeToProjectCoordsChanged);
}

void PV_V21::onAutoSaveChanged()
{
    if (!Config::instance()->m_autoSave) {
        autoSaveTimer->stop();
        return;
    }
    // Starting a running timer again would begin its interval anew and push the save back. With
    // 180000 ms, or three minutes, a settings change two minutes in still leaves the save one
    // minute away.
    if (!autoSaveTimer->isActive())
        autoSaveTimer->start(kAutoSaveIntervalMs);
}
