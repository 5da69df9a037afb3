/*
 * Holds pointers to the actions, menus and bars of the workspace window, which setupUi creates and
 * the window's code then uses directly. The class owns none of them: they are deleted through
 * their Qt parents, so the pointers must not be used before setupUi has run or after the window is
 * gone. setupUi calls the private steps in their needed order, and retranslateUi can be repeated
 * by itself later.
 */
#pragma once

// Pointers need no more than these declarations. Code that calls an item has to include its Qt
// header itself.
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QWidget;

// The workspace window's form: every menu and menu item with its object name, text, shortcut
// and initial state. The window completes it (Edit menu, more reports, Materials item) and
// connects the items.
class Ui_PV_V21Class
{
public:
    // The window becomes the owner of what is created, directly or through a menu or bar, so it
    // must not be null and should outlive the use of this form.
    void setupUi(QMainWindow* window);
    // Needs the objects from setupUi, which makes the first call itself.
    void retranslateUi(QMainWindow* window);

    QAction* actionNewProject;
    QAction* actionOpenProject;
    QAction* miFileSaveProjectAs;
    QAction* miFileSaveProject;
    QAction* actionEdit_Project;
    QAction* actionClose_project;
    QAction* miFileImportProject;
    QAction* miFileExportProject;
    QAction* actionRestore_Database_Backup;
    QAction* miFileExit;

    QAction* miViewCurrentItem;
    QAction* miViewFullSpreadSheet;
    QAction* miViewProjectSheet;
    QAction* miViewAssemblySheet;
    QAction* miViewAssemblyBoardDetails;
    QAction* miViewAssemblyHardwareDetails;
    QAction* miViewDrawerSheet;
    QAction* miViewDrawerBoardDetails;
    QAction* miViewDrawerHardwareDetails;
    QAction* miViewDoorSheet;
    QAction* miViewDoorBoardDetails;
    QAction* miViewDoorHardwareDetails;
    QAction* miViewHardwareSheet;
    QAction* miViewHardwareBoardDetails;
    QAction* miViewHolesSpreadsheet;
    // Starts checked, and is the one checkable item that the fill methods put in a menu.
    QAction* actionShowHideWorkLevel;

    QAction* miInsertAssembly;
    QAction* miInsertBoard;
    QAction* miInsertDoor;
    QAction* miInsertDrawer;
    QAction* miInsertHardware;
    QAction* miInsertStandardAssembly;
    QAction* miInsertStandardBoard;
    QAction* miInsertStandardDoor;
    QAction* miInsertStandardDrawer;
    QAction* miInsertStandardHardware;

    QAction* actionCutting_layout;
    QAction* actionView_Databases_Standards_Assemblies;
    QAction* actionView_Databases_Standards_Boards;
    QAction* actionView_Databases_Standards_Doors;
    QAction* actionView_Databases_Standards_Drawers;
    QAction* actionView_Databases_Standards_Hardwares;
    QAction* miToolsPhotoRender;
    QAction* actionChangeMaterials;
    QAction* actionCabinetWizard;
    QAction* miNewShopDrawing;
    QAction* miListShopDrawing;

    QAction* actionCustomizeReport;
    QAction* actionPartsListReport;
    QAction* actionPurchaseListReport;
    QAction* actionOptimizedLayoutsReport;
    QAction* actionImagesReport;
    QAction* actionDimensionDrawingsReport;
    QAction* actionEdgeBandingReport;
    QAction* actionExport_PDF;
    // This and the four reports after it have texts but no menu entry from setupUi.
    QAction* actionCutlistReport;
    QAction* actionLocationReport;
    QAction* actionHoleLocationReport;
    QAction* actionJoineryContourReport;
    QAction* actionDuplicatesPartsListReport;

    QAction* actionApplicationDatabaseConfiguration;
    QAction* miSetupCustomerInfo;
    QAction* actionGraphicalOptions;
    QAction* actionShow_Hide_marked_Boards;
    QAction* actionDimension_Lines;
    QAction* actionShow_Hide_Attributes;
    QAction* actionShow_Hide_Grid;
    QAction* actionPrimary_Color;
    QAction* actionComplementary_Color;
    QAction* actionDefault_Color;
    QAction* actionOptional_COlor;
    QAction* miCreateLayout;
    QAction* miDeleteLayout;
    QAction* actionSettings;

    QAction* miQuickGuide;
    QAction* miHelpVideoGuide;
    QAction* miHelpDownload_Manual_PDF;
    QAction* miHelpDesignTools;
    QAction* miHelpCheckForUpdate;
    QAction* miRequestSupport;
    QAction* miHelpContact;
    QAction* miHelpAbout;

    // The actions of this group are likewise left for other code to place.
    QAction* miViewAddHole;
    QAction* miViewAttributesShape;
    QAction* miViewSlanting;
    QAction* actionJoinery;
    QAction* actionContouring;
    QAction* miHelpTutorials;
    // Starts both hidden and disabled, so offering it takes two calls.
    QAction* actionPdfExport;
    QAction* actionCutList_Export;
    QAction* actionStartTimer;
    QAction* actionCoordinatesRelative;

    QWidget* centralWidget;
    QMenuBar* menuBar;
    QMenu* miFile;
    QMenu* miView;
    QMenu* miViewForms;
    QMenu* miViewSpreadSheets;
    // Starts disabled together with miInsertNew and menuStandard, and each of the three has to be
    // enabled by itself.
    QMenu* miInsert;
    QMenu* miInsertNew;
    QMenu* menuStandard;
    QMenu* menuTools;
    QMenu* menuDatabases;
    QMenu* miShopDrawing;
    QMenu* miReport;
    QMenu* menuMaterials;
    QMenu* miSetup;
    QMenu* menuCentral_Graphics_Area;
    QMenu* menuCustomize_Yourself;
    QMenu* menuLayouts;
    QMenu* miHelp;
    QStatusBar* statusBar;

private:
    // Has to run before the fill methods, which read the pointers it sets.
    void createActions(QMainWindow* window);
    // Has to run after menuBar is made and before the fill methods.
    void createMenus(QMainWindow* window);
    void fillFileAndView();
    void fillInsertAndTools();
    void fillReportsSetupAndHelp();
};
