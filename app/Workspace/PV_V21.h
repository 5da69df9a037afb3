#pragma once

#include "Workspace/Ui_PV_V21Class.h"

#include "commands/CActionInfo.h"
#include "commands/Utility.h"
#include "ui/misc/IWorkspaceWindow.h"
#include "ui/misc/PendingEditsGate.h"
#include "Workspace/OpenSetupGate.h"

#include "Model/eDimensionNames.h"
#include "Model/eHierarchyLevelType.h"
#include "Model/eSpreadsheetType.h"

#include <QColor>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

#include <list>
#include <map>
#include <string>
#include <memory>
#include <vector>

class ActionDetails;
class CAssembly;
class CSelectStandardDialog;
class IEntity;
class IProject;
class ExportUtils;
class IItemFormPanels;
class ItemFormController;
class ISHView;
class SpreadsheetController;
namespace render
{
class OgreView;
class View;
}
class ActionFactory;
class ContainerPreviewManager;
class OptimizerController;
class MainViewProject;
class OgreViewLayout;
class NavigationWidgetController;
class PreviewLayout;
class ShrinkStretchManager;
class SlantingWidget;
class SplitWidget;
namespace CabinetBuilder {
class CWAFrameWidget;
}
class QMenu;
class QShortcut;
class QTimer;

// The workspace window: the screen in which one project is edited. It builds its menus, tool
// bar, navigator and autosave, and binds every menu item and named action to one handler.
class PV_V21 : public QMainWindow, public IWorkspaceWindow
{
    Q_OBJECT
public:
    static constexpr int kAutoSaveIntervalMs = 180000;

    // The named actions are the application's; the window does not own them.
    explicit PV_V21(ActionFactory& actions, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~PV_V21() override;

    // Null before the window is built.
    static PV_V21* getSingleton();

    void setRootMenuEnabled(QMenu* menu, bool enabled);
    NavigationWidgetController* navigator() const { return navigationController; }
    const Ui_PV_V21Class& form() const { return ui; }
    // The property-panel dock's controller; made with the window.
    ItemFormController* itemFormController() const { return itemForms; }
    // The slider step of the current item panel's dimensions widget for that dimension; 0
    // without a panel or widget.
    float getCurrentFormSliderStepValue(eDimensionNames dimension) const override;
    PreviewLayout* getPreviewLayout() const;

    // An item or hole preview over the 3D views; leaving it gives the views the focus back.
    void enterPreviewMode();
    void exitPreviewMode();
    void enterHolePreviewMode();
    void exitHolePreviewMode();
    void onPreviewLayoutClosed();

signals:
    void settingsChanged();
    void openProjectRequest();
    void askQuit(bool force = false);

public slots:
    // Starts the timer when the configuration's autosave flag is on (a running timer keeps its
    // interval), stops it when off.
    void onAutoSaveChanged();

    void onLayoutsMenuOpened();
    void onCreateLayout();
    void onDeleteLayout();

    // Project handling.
    void onNewProject();
    void onOpenCreateProject();
    void onSaveModel();
    void onSaveModelAs();
    void onProjectExportImport();
    void onSetupProjectInfo();
    void onCloseProject();
    void closeProject() override;
    void onRestoreBackup();
    void onSetupCustomerInfo();
    void onShowGraphicalOptionsDialog();
    void onSetConfiguration(bool checked);

    // Menus in step with the model.
    void onViewMenuOpened();
    void onInsertMenuOpened();
    void checkMenuAvailablility(const std::vector<CActionInfo>& records);

    // Insert and edit commands.
    void AddAssembly();
    void onAddBoard();
    void AddDoor();
    void AddDrawer();
    void AddLevelDependentHardware();
    void onAddAssemblyFromLibrary();
    void onInsert_Standard_Assembly();
    void onInsert_Standard_Board();
    void onInsert_Standard_Door();
    void onInsert_Standard_Drawer();
    void onInsert_Standard_Hardware();
    void onDeleteCurrentSelectedItems();
    void onCloneTriggered();
    void onCloneAndMirrorTriggered();
    void onCloneAndSpaceTriggered();
    void onRotate();
    void onAlignTrigger();
    void onAssemblyBoardInsertionAvailable(const std::vector<CActionInfo>& records);
    void CheckDockingWidgetAvailability(const std::vector<CActionInfo>& records);

    // Forms and spreadsheets.
    void ShowItemForm();
    void ShowFullSpreadsheet();
    void ShowLevelSpreadsheet();
    void onShowBoardDetailsSpreadsheet();
    void onShowHolesSpreadsheet();
    // The property panels' request to refresh the board-details page.
    void updateBoard();
    // The spreadsheet pages' verification messages go to the current property panel.
    void onSpreadsheetEnteredNotVerifiedState(std::list<std::string>& messages);
    void onSpreadsheetLeftNotVerifiedState();

    // Edit modes and view tools.
    void onMenuItemViewAddHoleTriggered(bool checked);
    void onShapeTriggered(bool checked);
    void onSlantingToggled(bool checked);
    void onActionJoinery();
    void onActionContouring();
    void updateSlantingGUI(const std::vector<CActionInfo>& records);
    // Split mode: Tools > Split Assembly switches it on; its panel shows while it is on.
    void onSplitAssembly();
    void updateSplitGUI(const std::vector<CActionInfo>& records);
    void onShowResizePointsAction(bool checked);
    void onShowCornerPointsAction(bool checked);
    void onShowCoordinateSystemAction(bool checked);
    void onTapeMeasureToggled(bool checked);
    void onRelativeToProjectCoordsChanged(bool checked);
    void onAbsoluteCoordSysChanged(bool relativeToProject);
    void onStatusBarMessage(const QString& message);

    // Library, cabinet wizard, photo render and settings.
    void onView_Databases_Standards_Assemblies();
    void onView_Databases_Standards_Boards();
    void onView_Databases_Standards_Doors();
    void onView_Databases_Standards_Drawers();
    void onView_Databases_Standards_Hardwares();
    void onCabinetWizardTriggered();
    // A cabinet model handed over by a later start: imported and opened in the wizard.
    void onReceiveOpenCWAFileRequest(const QString& path);
    void showPhotoRender();
    void onSettings();

    // Reports and exports.
    void onCuttingLayout();
    void onCustomizeReportTrigger();
    void onPartsListReportTrigger();
    void onPurchaseListReportTrigger();
    void onOptimizedLayoutsReportTrigger();
    void on2DImagesReportTrigger();
    void onDrawingsReportTrigger();
    void onEdgeBandingReport();
    void exportPdf();
    void onCutlistReportTrigger();
    void onLocationReportTrigger();
    void onHoleLocationReportTrigger();
    void onJoineryContourReportTrigger();
    void onDuplicatesPartsListReportTrigger();
    void onCutListExport();
    void onNewShopDrawing();
    void onListShopDrawings();
    // Prints the view of that number, one cell of its picture; -1 does nothing.
    void onPrintView(int viewNumber);

    // Help.
    void onHelpQuickGuide();
    void onHelpVideoGuide();
    void onOpenManualWebPage();
    void onHelpDesignTools();
    void onHelpCheckForUpdate();
    void onRequestSupport();
    void onHelpContact();
    void onHelpAbout();
    void onHelpTutorial();

    // Project loading and the level it starts in.
    void loadProjectById(int projectId, bool newProject);
    void setInitialHierarchicalLevel();
    void onRotateAroundCorner(int corner);
    void onExitSlantingMode();

    // The second half of a 3D view's context menu: the entries on the selected items. With no
    // menu one is made and filled, and nothing shows it.
    void initViewsContextMenu(render::View* view, QMenu* menu);
    void onContextCopyAttributesAction();
    void onContextRotateAction_90();
    void onContextRotateAction_180();
    void onContextRotateAction_270();
    void onColorBoardRedAction();
    void onColorBoardBlueAction();
    void onColorBoardYellowAction();
    void onColorBoardDefaultAction();
    void setBoardColor(const QColor& color);

public:
    bool isInsertBoardAvailable(eHierarchyLevelType level) const;
    bool isInsertHardwareAvailable(eHierarchyLevelType level) const;
    // The model's alignment for the alignment panel's choice carried by "kAlignAction";
    // no alignment for anything else.
    static V4::AlignType alignmentFor(const QVariant& choice);
    // The item view of a spreadsheet page of the bottom dock; null (and logged) while there is none.
    ISHView* getSHView(eSpreadsheetType type) const;
    // An item view in place of the dock's page of that type (not owned): the context menu's
    // tests count and record through it.
    void setSpreadsheetView(eSpreadsheetType type, ISHView* view);
    SpreadsheetController* spreadsheetController() const { return spreadsheets; }
    // The non-modal library insert dialog; null before the first and after it is gone.
    CSelectStandardDialog* libraryInsertDialog() const;
    // Until the property-panel dock provides it: the panels' controller (not owned).
    void setItemFormPanels(IItemFormPanels* panels);

private:
    void setupCentralWidget();
    // The main layout's first view of each type from Perspective to Right prints through onPrintView.
    void setupViews();
    void setupForms();
    // A library table of a kind (provider type), modal, Cancel hidden.
    void showLibraryTable(int type);
    // The one non-modal insert dialog, replacing the one before.
    void showLibraryInsertDialog(int type);
    // The one shrink and stretch tool, handed to the main view form and to the resize panel.
    void setupShrinkStretchManager();
    void setupSpreadsheet();
    void setupSplitAssembly();
    void showSlantingPanel();
    void closeSlantingPanel();
    void updateSplitAvailability();
    MainViewProject* m_mainViewProject = nullptr;
    void setupToolbar();
    void setupMenubar();
    void bindAddObjectActions();
    void bindMeasurementActions();
    void connectMenus();
    void connectFileAndViewMenus();
    void connectInsertAndToolsMenus();
    void connectReportsSetupAndHelpMenus();
    void connectHiddenItems();
    void connectController();
    void appendReports();
    QAction* named(const char* name) const;
    // Forwards the item to the named action as signal to signal.
    void forward(QAction* item, const char* name);
    // Built with the window's spreadsheets; the clone actions go through it.
    ISHView& generalSpreadsheet();
    // The named action checked to the switch and the views repainted.
    void applyDisplaySwitch(const char* actionName, bool on);
    // "Show measurement tape" checked exactly when the current project's tape is on.
    void showTapeMeasureState();
    // The hole and shape actions follow the dock's setups.
    void connectSetupToggles();
    // A picture of the project in the main views for its preview; null without views.
    QPixmap projectPicture(IEntity* project) const;
    // Gives the project a fresh preview, outside the history (the undo and redo lists stay as
    // they are); a picture that could not be made leaves the stored one.
    void updateProjectPreviewImage(IProject* project) const;
    void runLayoutEntry(const QString& name);
    // What the focused field holds, applied before the project is written or left; a refused
    // text is told and stops the caller. Then each tool setup shown that holds what the user set
    // asks to add it, drop it or go back. True to go on.
    bool applyPendingEdit();
    bool takeOpenSetups();
    // Saves the open project before it is left or replaced; when that fails the user chooses
    // whether to go on and lose the unsaved changes. True to go on.
    bool saveBeforeLeaving();
    // Saves the open project before it is exported; when that fails the user chooses whether to
    // export its last saved state. True to go on.
    bool saveBeforeExport();
    // Switches off the surface and slanting edit modes of the open project through commands.
    void leaveEditModes();
    // The central views and the preview drop their targets, camera memory and previewed item
    // before the model that their render objects belong to is replaced.
    void resetViews();
    // The views show the render project that holds the assembly's render object, when it has one.
    void showRenderProjectOf(const CAssembly& assembly);
    // After Yes to the render-source question: one view, perspective.
    render::OgreView* showPerspectiveSource(OgreViewLayout& layout);
    void applyModelLoaded();
    void applyEditModeRecord();
    void setAddObjectActionsEnabled(bool enabled, bool withAssembly);
    void setHiddenItemsAvailability();
    void informWindow(const QString& text);
    void warnWindow(const QString& title, const QString& text);
    void addItemEntries(QMenu* menu, ISHView* view, bool containerLevel);
    void addShowEntries(QMenu* menu, ISHView* view);
    void addOrientationEntries(QMenu* menu, ISHView* view);
    QMenu* insertMenuFor(eHierarchyLevelType level, QMenu* menu);

    ActionFactory& m_actions;
    QShortcut* deleteShortcut = nullptr;
    QTimer* autoSaveTimer = nullptr;
    Ui_PV_V21Class ui;
    NavigationWidgetController* navigationController = nullptr;
    std::shared_ptr<ActionDetails> customerInfoDetails;
    std::map<eSpreadsheetType, ISHView*> spreadsheetViews;
    IItemFormPanels* itemFormPanels = nullptr;
    ItemFormController* itemForms = nullptr;
    SpreadsheetController* spreadsheets = nullptr;
    // The 3D PDF export behind the export actions.
    std::unique_ptr<ExportUtils> exportUtils;
    PendingEditsGate m_pendingEditsGate;
    OpenSetupGate m_openSetupGate;
    std::unique_ptr<ContainerPreviewManager> m_containerPreviewManager;
    // The latest command's; its window outlives it.
    std::unique_ptr<OptimizerController> optimizerController;
    std::unique_ptr<ShrinkStretchManager> m_shrinkStretchManager;
    // The views' slanting panel while slanting mode is on (deleted when it ends).
    QPointer<SlantingWidget> slantingWidget;
    QAction* m_splitAssemblyAction = nullptr;
    SplitWidget* m_splitWidget = nullptr;
    QPointer<CSelectStandardDialog> selectStandardDialog;
    // The newest cabinet wizard window; closed with the project.
    QPointer<CabinetBuilder::CWAFrameWidget> cabinetWizard;
public:
    CabinetBuilder::CWAFrameWidget* cabinetWizardWindow() const;
};
