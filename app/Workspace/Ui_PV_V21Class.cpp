/*
 * Builds the main window's menu structure: setupUi creates named actions and menus, lists the
 * actions in the menus, gives them their texts and links them to the window's slots by object
 * name. The order is fixed, as createActions and createMenus set the pointers that the three fill
 * methods and retranslateUi then use. Those public pointers are the shared state; the objects
 * behind them belong to Qt parents under the window. What an item does is decided by the code that
 * connects to it. A new item needs a line in createActions, one in retranslateUi and, to be
 * listed, a place in a fill method.
 */
#include "Workspace/Ui_PV_V21Class.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

namespace
{
// The form is no QObject and so has no tr of its own. The context PV_V21Class has to match the one
// in the translation catalogs; where no translation is found, translate gives back the source
// text.
QString tr(const char* text)
{
    return QCoreApplication::translate("PV_V21Class", text);
}

// The window as parent deletes the action along with itself, so nothing here calls delete. The
// name is what connectSlotsByName and findChild look for: renaming an action would part it from a
// slot named after it, in the form on_miFileExit_triggered.
QAction* newAction(QMainWindow* window, const char* name)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The parent owns the menu but does not list it. A menu appears once its menuAction is added to
// the bar or to another menu, which createMenus does for the top level and the fill methods do for
// the submenus.
QMenu* newMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}
}

// Meant to run once for a window. A second call would leave the first set of items behind as
// children of the window and point the fields at a new set.
void Ui_PV_V21Class::setupUi(QMainWindow* window)
{
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("PV_V21Class"));
    window->setWindowModality(Qt::NonModal);
    window->resize(665, 477);
    createActions(window);
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    // The window takes the widget over, and deletes it if another central widget is set in its
    // place later.
    window->setCentralWidget(centralWidget);
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // The width repeats the 665 of the resize above. Once setMenuBar has run, the window's own
    // layout decides the bar's place and size.
    menuBar->setGeometry(QRect(0, 0, 665, 21));
    // Needs menuBar to exist, as the top-level menus take it as parent and are added to it.
    createMenus(window);
    window->setMenuBar(menuBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);
    fillFileAndView();
    fillInsertAndTools();
    fillReportsSetupAndHelp();
    // Up to here the actions and menus have no text. Keeping the texts apart from the creation
    // lets a change of language repeat this step without building anything again.
    retranslateUi(window);
    // This comes last because it searches the children the window has at this moment and links
    // slots of the form on_name_signal. Items created later are not covered, and a slot linked
    // here would run twice for one signal if it were also connected by hand.
    QMetaObject::connectSlotsByName(window);
}

// Makes the actions and sets the states that differ from Qt's defaults, which are enabled, visible
// and not checkable. Nothing in this class enables a disabled item again; that is left to the code
// using the form. Each object name equals the field's name, so a slot name can be worked out from
// the field.
void Ui_PV_V21Class::createActions(QMainWindow* window)
{
    actionNewProject = newAction(window, "actionNewProject");
    actionOpenProject = newAction(window, "actionOpenProject");
    miFileSaveProjectAs = newAction(window, "miFileSaveProjectAs");
    miFileSaveProjectAs->setEnabled(false);
    miFileSaveProject = newAction(window, "miFileSaveProject");
    // Until the item is enabled, the Ctrl+S that retranslateUi gives it does nothing either, since
    // Qt does not fire the shortcut of a disabled action.
    miFileSaveProject->setEnabled(false);
    actionEdit_Project = newAction(window, "actionEdit_Project");
    actionEdit_Project->setEnabled(false);
    actionClose_project = newAction(window, "actionClose_project");
    actionClose_project->setEnabled(false);
    miFileImportProject = newAction(window, "miFileImportProject");
    miFileExportProject = newAction(window, "miFileExportProject");
    actionRestore_Database_Backup = newAction(window, "actionRestore_Database_Backup");
    miFileExit = newAction(window, "miFileExit");
    miViewCurrentItem = newAction(window, "miViewCurrentItem");
    miViewFullSpreadSheet = newAction(window, "miViewFullSpreadSheet");
    miViewProjectSheet = newAction(window, "miViewProjectSheet");
    miViewAssemblySheet = newAction(window, "miViewAssemblySheet");
    miViewAssemblyBoardDetails = newAction(window, "miViewAssemblyBoardDetails");
    miViewAssemblyHardwareDetails = newAction(window, "miViewAssemblyHardwareDetails");
    miViewDrawerSheet = newAction(window, "miViewDrawerSheet");
    miViewDrawerBoardDetails = newAction(window, "miViewDrawerBoardDetails");
    miViewDrawerHardwareDetails = newAction(window, "miViewDrawerHardwareDetails");
    miViewDoorSheet = newAction(window, "miViewDoorSheet");
    miViewDoorBoardDetails = newAction(window, "miViewDoorBoardDetails");
    miViewDoorHardwareDetails = newAction(window, "miViewDoorHardwareDetails");
    miViewHardwareSheet = newAction(window, "miViewHardwareSheet");
    miViewHardwareBoardDetails = newAction(window, "miViewHardwareBoardDetails");
    miViewHolesSpreadsheet = newAction(window, "miViewHolesSpreadsheet");
    actionShowHideWorkLevel = newAction(window, "actionShowHideWorkLevel");
    actionShowHideWorkLevel->setCheckable(true);
    // The check mark counts only on a checkable action, so setCheckable goes first. The change is
    // signalled before connectSlotsByName has linked anything: a slot linked by name is not called
    // for it, and what the item controls has to start out in step with the checked state.
    actionShowHideWorkLevel->setChecked(true);
    // font returns a copy, so the new weight reaches the action only through setFont.
    QFont bold = actionShowHideWorkLevel->font();
    bold.setWeight(75);
    actionShowHideWorkLevel->setFont(bold);
    miInsertAssembly = newAction(window, "miInsertAssembly");
    miInsertBoard = newAction(window, "miInsertBoard");
    miInsertDoor = newAction(window, "miInsertDoor");
    miInsertDrawer = newAction(window, "miInsertDrawer");
    miInsertHardware = newAction(window, "miInsertHardware");
    // The same five kinds as the actions above, but separate objects: these go into menuStandard,
    // the others into miInsertNew. Their texts are equal in pairs, so code handed one of them has
    // to tell them apart by pointer or object name.
    miInsertStandardAssembly = newAction(window, "miInsertStandardAssembly");
    miInsertStandardBoard = newAction(window, "miInsertStandardBoard");
    miInsertStandardDoor = newAction(window, "miInsertStandardDoor");
    miInsertStandardDrawer = newAction(window, "miInsertStandardDrawer");
    miInsertStandardHardware = newAction(window, "miInsertStandardHardware");
    actionCutting_layout = newAction(window, "actionCutting_layout");
    actionView_Databases_Standards_Assemblies = newAction(window, "actionView_Databases_Standards_Assemblies");
    actionView_Databases_Standards_Boards = newAction(window, "actionView_Databases_Standards_Boards");
    actionView_Databases_Standards_Doors = newAction(window, "actionView_Databases_Standards_Doors");
    actionView_Databases_Standards_Drawers = newAction(window, "actionView_Databases_Standards_Drawers");
    actionView_Databases_Standards_Hardwares = newAction(window, "actionView_Databases_Standards_Hardwares");
    miToolsPhotoRender = newAction(window, "miToolsPhotoRender");
    actionChangeMaterials = newAction(window, "actionChangeMaterials");
    // This entry and the next start greyed inside an enabled menu. The Insert items are the other
    // way round: they are enabled, and their menus are disabled.
    actionChangeMaterials->setEnabled(false);
    actionCabinetWizard = newAction(window, "actionCabinetWizard");
    actionCabinetWizard->setEnabled(false);
    miNewShopDrawing = newAction(window, "miNewShopDrawing");
    miListShopDrawing = newAction(window, "miListShopDrawing");
    actionCustomizeReport = newAction(window, "actionCustomizeReport");
    actionPartsListReport = newAction(window, "actionPartsListReport");
    actionPurchaseListReport = newAction(window, "actionPurchaseListReport");
    actionOptimizedLayoutsReport = newAction(window, "actionOptimizedLayoutsReport");
    actionImagesReport = newAction(window, "actionImagesReport");
    actionDimensionDrawingsReport = newAction(window, "actionDimensionDrawingsReport");
    actionEdgeBandingReport = newAction(window, "actionEdgeBandingReport");
    actionExport_PDF = newAction(window, "actionExport_PDF");
    // The reports from here to actionDuplicatesPartsListReport are created and given texts, but
    // fillReportsSetupAndHelp does not list them. They stay out of sight until other code adds
    // them to a menu or another widget.
    actionCutlistReport = newAction(window, "actionCutlistReport");
    actionLocationReport = newAction(window, "actionLocationReport");
    actionHoleLocationReport = newAction(window, "actionHoleLocationReport");
    actionJoineryContourReport = newAction(window, "actionJoineryContourReport");
    actionDuplicatesPartsListReport = newAction(window, "actionDuplicatesPartsListReport");
    actionApplicationDatabaseConfiguration = newAction(window, "actionApplicationDatabaseConfiguration");
    miSetupCustomerInfo = newAction(window, "miSetupCustomerInfo");
    miSetupCustomerInfo->setEnabled(false);
    actionGraphicalOptions = newAction(window, "actionGraphicalOptions");
    actionGraphicalOptions->setEnabled(false);
    actionShow_Hide_marked_Boards = newAction(window, "actionShow_Hide_marked_Boards");
    actionDimension_Lines = newAction(window, "actionDimension_Lines");
    actionShow_Hide_Attributes = newAction(window, "actionShow_Hide_Attributes");
    actionShow_Hide_Grid = newAction(window, "actionShow_Hide_Grid");
    actionPrimary_Color = newAction(window, "actionPrimary_Color");
    actionComplementary_Color = newAction(window, "actionComplementary_Color");
    actionDefault_Color = newAction(window, "actionDefault_Color");
    actionOptional_COlor = newAction(window, "actionOptional_COlor");
    miCreateLayout = newAction(window, "miCreateLayout");
    miDeleteLayout = newAction(window, "miDeleteLayout");
    actionSettings = newAction(window, "actionSettings");
    miQuickGuide = newAction(window, "miQuickGuide");
    miHelpVideoGuide = newAction(window, "miHelpVideoGuide");
    miHelpDownload_Manual_PDF = newAction(window, "miHelpDownload_Manual_PDF");
    miHelpDesignTools = newAction(window, "miHelpDesignTools");
    miHelpCheckForUpdate = newAction(window, "miHelpCheckForUpdate");
    miRequestSupport = newAction(window, "miRequestSupport");
    miHelpContact = newAction(window, "miHelpContact");
    miHelpAbout = newAction(window, "miHelpAbout");
    // The actions from here to the end of the method are not listed by the fill methods. They too
    // need a widget to be added to before a user can reach them.
    miViewAddHole = newAction(window, "miViewAddHole");
    miViewAddHole->setCheckable(true);
    miViewAddHole->setEnabled(false);
    miViewAttributesShape = newAction(window, "miViewAttributesShape");
    miViewAttributesShape->setCheckable(true);
    miViewSlanting = newAction(window, "miViewSlanting");
    miViewSlanting->setCheckable(true);
    actionJoinery = newAction(window, "actionJoinery");
    actionContouring = newAction(window, "actionContouring");
    miHelpTutorials = newAction(window, "miHelpTutorials");
    actionPdfExport = newAction(window, "actionPdfExport");
    actionPdfExport->setEnabled(false);
    // Hiding an action switches it off as well, and showing it again would bring back its enabled
    // state. Because of the separate setEnabled(false), setVisible(true) alone shows it greyed;
    // offering it for use takes both calls.
    actionPdfExport->setVisible(false);
    actionCutList_Export = newAction(window, "actionCutList_Export");
    actionStartTimer = newAction(window, "actionStartTimer");
    actionStartTimer->setCheckable(true);
    actionStartTimer->setChecked(true);
    // Disabling stops the user from toggling the item, not setChecked called from code. It
    // therefore starts out checked and stays so until code changes it or enables it.
    actionStartTimer->setEnabled(false);
    actionCoordinatesRelative = newAction(window, "actionCoordinatesRelative");
    actionCoordinatesRelative->setCheckable(true);
    actionCoordinatesRelative->setEnabled(false);
}

// Sets up eight menus for the bar and nine submenus under View, Insert, Tools and Setup. The
// parents follow the nesting, so a submenu is deleted with the menu above it. The window argument
// is not needed, as every menu hangs from the bar or from another menu.
void Ui_PV_V21Class::createMenus(QMainWindow*)
{
    miFile = newMenu(menuBar, "miFile");
    miView = newMenu(menuBar, "miView");
    miInsert = newMenu(menuBar, "miInsert");
    menuTools = newMenu(menuBar, "menuTools");
    miReport = newMenu(menuBar, "miReport");
    menuMaterials = newMenu(menuBar, "menuMaterials");
    miSetup = newMenu(menuBar, "miSetup");
    miHelp = newMenu(menuBar, "miHelp");
    miViewForms = newMenu(miView, "miViewForms");
    miViewSpreadSheets = newMenu(miView, "miViewSpreadSheets");
    miInsertNew = newMenu(miInsert, "miInsertNew");
    menuStandard = newMenu(miInsert, "menuStandard");
    menuDatabases = newMenu(menuTools, "menuDatabases");
    miShopDrawing = newMenu(menuTools, "miShopDrawing");
    menuCentral_Graphics_Area = newMenu(miSetup, "menuCentral_Graphics_Area");
    menuCustomize_Yourself = newMenu(miSetup, "menuCustomize_Yourself");
    menuLayouts = newMenu(miSetup, "menuLayouts");
    // Disabling a menu greys its entry, because QMenu passes the state on to its menuAction.
    miViewForms->setEnabled(false);
    // Insert and its two submenus are disabled one by one. Qt does not enable an explicitly
    // disabled child along with its parent, so enabling miInsert alone opens a menu with two
    // greyed entries; all three calls have to be undone.
    miInsert->setEnabled(false);
    miInsertNew->setEnabled(false);
    menuStandard->setEnabled(false);
    menuCentral_Graphics_Area->setEnabled(false);
    menuCustomize_Yourself->setEnabled(false);
    // The order of this list is the order on the bar. addAction appends, so a menu added to the
    // bar afterwards lands behind Help unless it is inserted before the menuAction of one of
    // these.
    for (QMenu* menu : {miFile, miView, miInsert, menuTools, miReport, menuMaterials, miSetup, miHelp})
        menuBar->addAction(menu->menuAction());
}

// Entries stand in the order of the calls, and addSeparator puts its line after what the menu
// holds at that moment, so moving a call moves the item or changes its group. States are left
// alone: a disabled action simply takes its place greyed.
void Ui_PV_V21Class::fillFileAndView()
{
    miFile->addAction(actionNewProject);
    miFile->addAction(actionOpenProject);
    miFile->addSeparator();
    miFile->addAction(miFileSaveProjectAs);
    miFile->addAction(miFileSaveProject);
    miFile->addAction(actionEdit_Project);
    miFile->addAction(actionClose_project);
    miFile->addSeparator();
    miFile->addAction(miFileImportProject);
    miFile->addAction(miFileExportProject);
    miFile->addSeparator();
    miFile->addAction(actionRestore_Database_Backup);
    miFile->addSeparator();
    miFile->addAction(miFileExit);

    miView->addAction(miViewForms->menuAction());
    miView->addAction(miViewSpreadSheets->menuAction());
    miView->addSeparator();
    miView->addAction(actionShowHideWorkLevel);
    // The action itself is enabled. Only the disabled miViewForms keeps it out of reach in the
    // menu, so enabling that menu is enough.
    miViewForms->addAction(miViewCurrentItem);
    // Six separators cut this menu into seven groups: one general sheet, one for the project,
    // three each for assembly, drawer and door, two for hardware and one for holes, 14 items in
    // all.
    miViewSpreadSheets->addAction(miViewFullSpreadSheet);
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addAction(miViewProjectSheet);
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addAction(miViewAssemblySheet);
    miViewSpreadSheets->addAction(miViewAssemblyBoardDetails);
    miViewSpreadSheets->addAction(miViewAssemblyHardwareDetails);
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addAction(miViewDrawerSheet);
    miViewSpreadSheets->addAction(miViewDrawerBoardDetails);
    miViewSpreadSheets->addAction(miViewDrawerHardwareDetails);
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addAction(miViewDoorSheet);
    miViewSpreadSheets->addAction(miViewDoorBoardDetails);
    miViewSpreadSheets->addAction(miViewDoorHardwareDetails);
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addAction(miViewHardwareSheet);
    miViewSpreadSheets->addAction(miViewHardwareBoardDetails);
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addAction(miViewHolesSpreadsheet);
}

// A submenu can be hung into its parent before it has entries, because its menuAction exists as
// soon as the menu does. Here the parents come first and the submenus are filled afterwards.
void Ui_PV_V21Class::fillInsertAndTools()
{
    miInsert->addAction(miInsertNew->menuAction());
    miInsert->addAction(menuStandard->menuAction());
    for (QAction* item : {miInsertAssembly, miInsertBoard, miInsertDoor, miInsertDrawer, miInsertHardware})
        miInsertNew->addAction(item);
    for (QAction* item : {miInsertStandardAssembly, miInsertStandardBoard, miInsertStandardDoor,
                          miInsertStandardDrawer, miInsertStandardHardware})
        menuStandard->addAction(item);

    menuTools->addAction(actionCutting_layout);
    menuTools->addSeparator();
    menuTools->addAction(menuDatabases->menuAction());
    menuTools->addSeparator();
    menuTools->addAction(miToolsPhotoRender);
    menuTools->addAction(actionChangeMaterials);
    menuTools->addAction(actionCabinetWizard);
    menuTools->addAction(miShopDrawing->menuAction());
    // The five kinds of the Insert menus come back in the same order, here as actions of their own
    // with plural texts.
    for (QAction* item : {actionView_Databases_Standards_Assemblies, actionView_Databases_Standards_Boards,
                          actionView_Databases_Standards_Doors, actionView_Databases_Standards_Drawers,
                          actionView_Databases_Standards_Hardwares})
        menuDatabases->addAction(item);
    miShopDrawing->addAction(miNewShopDrawing);
    miShopDrawing->addAction(miListShopDrawing);
}

void Ui_PV_V21Class::fillReportsSetupAndHelp()
{
    // Eight reports are listed, in this order. A report added to the list also needs its text in
    // retranslateUi, or its entry stays blank.
    for (QAction* item : {actionCustomizeReport, actionPartsListReport, actionPurchaseListReport,
                          actionOptimizedLayoutsReport, actionImagesReport, actionDimensionDrawingsReport,
                          actionEdgeBandingReport, actionExport_PDF})
        miReport->addAction(item);

    miSetup->addAction(actionApplicationDatabaseConfiguration);
    miSetup->addSeparator();
    miSetup->addAction(miSetupCustomerInfo);
    miSetup->addAction(actionGraphicalOptions);
    miSetup->addSeparator();
    // This submenu and the next were disabled in createMenus, so they show greyed, while
    // menuLayouts further down can be opened from the start.
    miSetup->addAction(menuCentral_Graphics_Area->menuAction());
    miSetup->addAction(menuCustomize_Yourself->menuAction());
    miSetup->addSeparator();
    miSetup->addAction(menuLayouts->menuAction());
    miSetup->addSeparator();
    miSetup->addAction(actionSettings);
    for (QAction* item : {actionShow_Hide_marked_Boards, actionDimension_Lines, actionShow_Hide_Attributes,
                          actionShow_Hide_Grid})
        menuCentral_Graphics_Area->addAction(item);
    for (QAction* item : {actionPrimary_Color, actionComplementary_Color, actionDefault_Color, actionOptional_COlor})
        menuCustomize_Yourself->addAction(item);
    menuLayouts->addAction(miCreateLayout);
    menuLayouts->addAction(miDeleteLayout);

    miHelp->addAction(miQuickGuide);
    miHelp->addAction(miHelpVideoGuide);
    miHelp->addAction(miHelpDownload_Manual_PDF);
    miHelp->addSeparator();
    miHelp->addAction(miHelpDesignTools);
    miHelp->addSeparator();
    miHelp->addAction(miHelpCheckForUpdate);
    miHelp->addSeparator();
    miHelp->addAction(miRequestSupport);
    miHelp->addAction(miHelpContact);
    miHelp->addAction(miHelpAbout);
}

// Can be called again after a translator has been installed or removed: it sets texts, tips and
// shortcuts and leaves enabled, checked and visible states alone. A text changed by other code
// since the last call is overwritten. Items added to the window from outside this class are not
// reached and need their own update.
void Ui_PV_V21Class::retranslateUi(QMainWindow*)
{
    actionNewProject->setText(tr("New Project"));
    // The key goes through the catalog as well, so a language can have another one. Its
    // translation must stay readable to QKeySequence, in the form Ctrl+N, or the shortcut is lost.
    actionNewProject->setShortcut(QKeySequence(tr("Ctrl+N")));
    actionOpenProject->setText(tr("Open Project"));
    // Without a tool tip of its own an action shows its text as the tip. Once set, the tip no
    // longer follows setText, so both have to be changed together.
    actionOpenProject->setToolTip(tr("Open Project"));
    actionOpenProject->setShortcut(QKeySequence(tr("Ctrl+O")));
    miFileSaveProjectAs->setText(tr("Save Project As"));
    miFileSaveProject->setText(tr("Save Project"));
    miFileSaveProject->setShortcut(QKeySequence(tr("Ctrl+S")));
    actionEdit_Project->setText(tr("Edit Project"));
    actionClose_project->setText(tr("Close project"));
    miFileImportProject->setText(tr("Import Project"));
    miFileExportProject->setText(tr("Export Project"));
    actionRestore_Database_Backup->setText(tr("Restore Database Backup"));
    miFileExit->setText(tr("Exit"));
    // Text and field name differ here: the entry Assembly under Forms is miViewCurrentItem.
    miViewCurrentItem->setText(tr("Assembly"));
    miViewFullSpreadSheet->setText(tr("General Spreadsheet"));
    miViewProjectSheet->setText(tr("Project Spreadsheet"));
    miViewAssemblySheet->setText(tr("Assembly Spreadsheet"));
    miViewAssemblyBoardDetails->setText(tr("Assembly's Board Details"));
    miViewAssemblyHardwareDetails->setText(tr("Assembly's Hardware Details"));
    miViewDrawerSheet->setText(tr("Drawer's Spreadsheet"));
    miViewDrawerBoardDetails->setText(tr("Drawer's Board Details"));
    miViewDrawerHardwareDetails->setText(tr("Drawer's Hardware Details"));
    miViewDoorSheet->setText(tr("Door's Spreadsheet"));
    miViewDoorBoardDetails->setText(tr("Door's Board Details"));
    miViewDoorHardwareDetails->setText(tr("Door's Hardware Details"));
    miViewHardwareSheet->setText(tr("Hardware's Spreadsheet"));
    miViewHardwareBoardDetails->setText(tr("Hardware's Item Details"));
    miViewHolesSpreadsheet->setText(tr("Edit Holes"));
    actionShowHideWorkLevel->setText(tr("Show Work Level"));
    miInsertAssembly->setText(tr("Assembly"));
    miInsertBoard->setText(tr("Board"));
    miInsertDoor->setText(tr("Door"));
    miInsertDrawer->setText(tr("Drawer"));
    miInsertHardware->setText(tr("Hardware"));
    // The lookup key is the context plus the source text, so equal words share one translation.
    // Assembly under Forms, New and Library is translated once for all three; a different wording
    // for one of them needs a different source text.
    miInsertStandardAssembly->setText(tr("Assembly"));
    miInsertStandardBoard->setText(tr("Board"));
    miInsertStandardDoor->setText(tr("Door"));
    miInsertStandardDrawer->setText(tr("Drawer"));
    miInsertStandardHardware->setText(tr("Hardware"));
    actionCutting_layout->setText(tr("Optimized Cutting Layout"));
    actionView_Databases_Standards_Assemblies->setText(tr("Assemblies"));
    actionView_Databases_Standards_Boards->setText(tr("Boards"));
    actionView_Databases_Standards_Doors->setText(tr("Doors"));
    actionView_Databases_Standards_Drawers->setText(tr("Drawers"));
    actionView_Databases_Standards_Hardwares->setText(tr("Hardwares"));
    // The space at the end is part of the lookup key. Removing it here without changing the
    // catalogs would lose the translation; the same holds for the Export PDF text.
    miToolsPhotoRender->setText(tr("3D Photo-Render "));
    actionChangeMaterials->setText(tr("Change Materials"));
    actionCabinetWizard->setText(tr("Cabinet Wizard"));
    actionCabinetWizard->setToolTip(tr("Start Cabinet Wizard"));
    miNewShopDrawing->setText(tr("New"));
    miListShopDrawing->setText(tr("List Available"));
    actionCustomizeReport->setText(tr("Customize Reports"));
    actionPartsListReport->setText(tr("Parts List Report"));
    actionPurchaseListReport->setText(tr("Purchase List Report"));
    actionOptimizedLayoutsReport->setText(tr("Optimized Layouts Report"));
    actionImagesReport->setText(tr("2D Images Report"));
    // The entry Shop Drawings under Reports is this action; the Shop Drawing submenu under Tools
    // is miShopDrawing.
    actionDimensionDrawingsReport->setText(tr("Shop Drawings"));
    actionEdgeBandingReport->setText(tr("Edge Banding Report"));
    actionEdgeBandingReport->setToolTip(tr("Edge Banding Report"));
    actionExport_PDF->setText(tr("Export PDF "));
    actionCutlistReport->setText(tr("Cutlist Report"));
    actionCutlistReport->setToolTip(tr("Cutlist Report"));
    actionLocationReport->setText(tr("Location Report"));
    actionLocationReport->setToolTip(tr("Location Report"));
    actionHoleLocationReport->setText(tr("Hole Location And Size Report"));
    actionHoleLocationReport->setToolTip(tr("Hole Location And Size Report"));
    actionJoineryContourReport->setText(tr("Joinery And Contour Report"));
    actionJoineryContourReport->setToolTip(tr("Joinery And Contour Report"));
    actionDuplicatesPartsListReport->setText(tr("Number Of Duplicate Parts Report"));
    actionDuplicatesPartsListReport->setToolTip(tr("Number Of Duplicate Parts Report"));
    // Users see this action as User Information Form, the first entry of Setup.
    actionApplicationDatabaseConfiguration->setText(tr("User Information Form"));
    actionApplicationDatabaseConfiguration->setToolTip(tr("User Information Form"));
    miSetupCustomerInfo->setText(tr("Customer Information"));
    actionGraphicalOptions->setText(tr("Graphical Options"));
    actionShow_Hide_marked_Boards->setText(tr("Show Marked Boards"));
    actionDimension_Lines->setText(tr("Dimension Lines"));
    actionShow_Hide_Attributes->setText(tr("Show Attributes"));
    actionShow_Hide_Grid->setText(tr("Show Grid"));
    actionPrimary_Color->setText(tr("Primary Color"));
    actionComplementary_Color->setText(tr("Complementary Color"));
    actionDefault_Color->setText(tr("Default Color"));
    actionOptional_COlor->setText(tr("Optional Color"));
    miCreateLayout->setText(tr("New"));
    // The text is only New, as the submenu's title says of what. The tip names the workspace,
    // since it can be shown without that title beside it.
    miCreateLayout->setToolTip(tr("Create New Workspace"));
    miDeleteLayout->setText(tr("Delete"));
    miDeleteLayout->setToolTip(tr("Delete Workspace"));
    actionSettings->setText(tr("Settings"));
    miQuickGuide->setText(tr("Quick Guide"));
    miHelpVideoGuide->setText(tr("Video Guides"));
    miHelpDownload_Manual_PDF->setText(tr("Manual"));
    miHelpDesignTools->setText(tr("Design Tools"));
    miHelpCheckForUpdate->setText(tr("Check for update"));
    miRequestSupport->setText(tr("Request Support..."));
    miHelpContact->setText(tr("Contact"));
    miHelpAbout->setText(tr("About"));
    miViewAddHole->setText(tr("Add Holes"));
    miViewAttributesShape->setText(tr("Shaping"));
    miViewSlanting->setText(tr("Slanting"));
    actionJoinery->setText(tr("Joinery"));
    actionContouring->setText(tr("Contouring"));
    miHelpTutorials->setText(tr("Tutorials"));
    actionPdfExport->setText(tr("Pdf Export"));
    actionPdfExport->setToolTip(tr("Pdf Export"));
    actionCutList_Export->setText(tr("CutList Plus export"));
    actionStartTimer->setText(tr("Start/Stop Timer"));
    actionStartTimer->setToolTip(tr("Start/Stop Timer"));
    actionCoordinatesRelative->setText(tr("Relative Coordinates"));
    actionCoordinatesRelative->setToolTip(tr("Coordinates Relative to Project"));
    // setTitle also sets the text of the menu's menuAction, so the entry on the bar or in the
    // parent menu changes with it.
    miFile->setTitle(tr("File"));
    miView->setTitle(tr("View"));
    miViewForms->setTitle(tr("Forms"));
    miViewSpreadSheets->setTitle(tr("Spreadsheets"));
    miInsert->setTitle(tr("Insert"));
    miInsertNew->setTitle(tr("New"));
    menuStandard->setTitle(tr("Library"));
    menuTools->setTitle(tr("Tools"));
    menuDatabases->setTitle(tr("Library Databases"));
    miShopDrawing->setTitle(tr("Shop Drawing"));
    miReport->setTitle(tr("Reports"));
    menuMaterials->setTitle(tr("Materials"));
    miSetup->setTitle(tr("Setup"));
    menuCentral_Graphics_Area->setTitle(tr("Central Graphics Area"));
    menuCustomize_Yourself->setTitle(tr("Customize"));
    // What the code calls layouts is named workspaces in the texts, here and in the tips of
    // miCreateLayout and miDeleteLayout.
    menuLayouts->setTitle(tr("Workspaces"));
    miHelp->setTitle(tr("Help"));
}
