// The workspace's half of a 3D view's context menu: the entries that act on the selected
// items through the general spreadsheet's item view, the board colour, the points shown, the
// orientation of boards and the Insert submenu of the level.

#include "Workspace/PV_V21.h"

#include "Workspace/WorkspaceConditions.h"

#include "Joinery/CopyAttributesDialog.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "commands/CController.h"
#include "commands/ProjectEditModes.h"
#include "ui/actions/ActionFactory.h"
#include "ui/actions/ActionType.h"
#include "Spreadsheets/spreadsheets/SpreadsheetController.h"

#include <QAction>
#include <QDebug>
#include <QMenu>

using namespace WorkspaceConditions;

namespace
{
IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}


// The view's selection numbers, read together so that the menu code tests one set of values. The
// defaults stand for an empty selection.
struct Counts
{
    int items = 0;
    int boards = 0;
    int hiddenBoards = 0;
    int hiddenItems = 0;
    int assemblies = 0;

    // One hidden board among those selected is enough to make this false: 3 boards with 1 hidden
    // fail, as do 0 boards.
    bool visibleBoards() const { return boards > 0 && hiddenBoards == 0; }
};

Counts countsOf(const ISHView* view)
{
    // A missing view gives zeros throughout, which the callers treat as nothing selected.
    if (!view)
        return {};
    // The values are matched to the fields by position. All are ints, so a swapped pair would
    // compile and give wrong menus.
    return {view->selectedItemsCount(), view->selectedBoardsCount(), view->selectedHiddenBoardsCount(),
            view->selectedHiddenItemsCount(), view->assembliesSelected()};
}

struct InsertEntry
{
    // Holds the untranslated text. It is marked for translation under the context "PV_V21" and
    // passed through tr() only when the menu is built.
    const char* text;
    eElementChangeSource source;
};

// Lists what can be inserted at a level. The same label can stand for different sources: "Insert
// Hardware Board" gives eBoardInHardware, eBoardInHardwareInDoor or eBoardInHardwareInDrawer,
// depending on where the hardware sits.
std::vector<InsertEntry> insertEntries(eHierarchyLevelType level)
{
    switch (level) {
    case eProjectLevel: return {{QT_TRANSLATE_NOOP("PV_V21", "Insert Assembly"), eAssemblyItem}};
    case eAssemblyLevel:
        return {{QT_TRANSLATE_NOOP("PV_V21", "Insert Board"), eBoardInAssembly},
                {QT_TRANSLATE_NOOP("PV_V21", "Insert Hardware"), eHardwareInAssembly},
                {QT_TRANSLATE_NOOP("PV_V21", "Insert Door"), eDoorInAssembly},
                {QT_TRANSLATE_NOOP("PV_V21", "Insert Drawer"), eDrawerInAssembly}};
    case eDoorLevel:
        return {{QT_TRANSLATE_NOOP("PV_V21", "Insert Door Board"), eBoardInDoor},
                {QT_TRANSLATE_NOOP("PV_V21", "Insert Door Hardware"), eHardwareInDoor}};
    case eDrawerLevel:
        return {{QT_TRANSLATE_NOOP("PV_V21", "Insert Drawer Board"), eBoardInDrawer},
                {QT_TRANSLATE_NOOP("PV_V21", "Insert Drawer Hardware"), eHardwareInDrawer}};
    case eHardwareInAssemblyLevel: return {{QT_TRANSLATE_NOOP("PV_V21", "Insert Hardware Board"), eBoardInHardware}};
    case eHardwareInDoorLevel:
        return {{QT_TRANSLATE_NOOP("PV_V21", "Insert Hardware Board"), eBoardInHardwareInDoor}};
    case eHardwareInDrawerLevel:
        return {{QT_TRANSLATE_NOOP("PV_V21", "Insert Hardware Board"), eBoardInHardwareInDrawer}};
    // Levels not named above take no insertions; the empty list makes insertMenuFor return null.
    default: return {};
    }
}

// The alpha of 0 sets this value apart from the opaque red, blue and yellow of the menu.
// onColorBoardDefaultAction sends it.
const QColor kNoColour(0, 0, 0, 0);
}

// A view registered through setSpreadsheetView wins over the one on the spreadsheet's own page.
// Callers must expect null when neither exists.
ISHView* PV_V21::getSHView(eSpreadsheetType type) const
{
    const auto found = spreadsheetViews.find(type);
    // An entry holding a null pointer counts as no entry, so registering null brings the page's
    // view back into use.
    if (found != spreadsheetViews.end() && found->second)
        return found->second;
    auto* page = spreadsheets ? spreadsheets->getSpreadsheetForm<SpreadsheetForm>(type) : nullptr;
    if (!page) {
        qWarning().noquote() << "ISHView *PV_V21::getSHView(const eSpreadsheetType) const"
                   << "spreadsheet is not initialized!";
        return nullptr;
    }
    return page->view();
}

void PV_V21::setSpreadsheetView(eSpreadsheetType type, ISHView* view)
{
    spreadsheetViews[type] = view;
}

// Builds the submenu but does not add it to the menu. The caller has to attach it or delete it,
// and gets null where the level offers nothing.
QMenu* PV_V21::insertMenuFor(eHierarchyLevelType level, QMenu* menu)
{
    const std::vector<InsertEntry> entries = insertEntries(level);
    if (entries.empty())
        return nullptr;
    auto* insert = new QMenu(tr("Insert"), level == eProjectLevel ? static_cast<QWidget*>(menu) : this);
    for (const InsertEntry& entry : entries) {
        QAction* action = insert->addAction(tr(entry.text));
        // The source travels as the action's data, so one handler can serve the entries and still
        // tell them apart.
        action->setData(static_cast<int>(entry.source));
    }
    return insert;
}

void PV_V21::initViewsContextMenu(render::View*, QMenu* menu)
{
    if (!menu)
        menu = new QMenu(this);
    IModel* current = model();
    const ProjectEditModes::Flags modes = editModesOf(current);
    // Shrink/stretch mode empties the menu, including entries that were there before the call.
    // Slanting mode below adds nothing but leaves earlier entries in place.
    if (modes.shrinkStretchMode) {
        menu->clear();
        return;
    }
    if (modes.slantingEditMode)
        return;
    const eHierarchyLevelType level = current->getCurrentLevel();
    // Copying attributes is offered for exactly one selected entity, and only outside the
    // container levels.
    const bool containerLevel = isContainerLevel(level);
    // The model's selection is kept in step with the 3D selection.
    if (!containerLevel && current->getCurrentSelection().size() == 1)
        menu->addAction(tr("Copy attributes"), this, &PV_V21::onContextCopyAttributesAction);
    QMenu* insert = insertMenuFor(level, menu);
    ISHView* view = getSHView(eGeneralSpreadsheet);
    const Counts counts = countsOf(view);
    // Stops only when the whole selection is hidden: 2 of 2 hidden ends here, 1 of 2 goes on. The
    // submenu is not yet attached to the menu, so it is deleted before leaving.
    if (counts.items > 0 && counts.hiddenItems == counts.items) {
        delete insert;
        return;
    }
    if (counts.items > 0)
        addItemEntries(menu, view, containerLevel);
    if (!insert)
        return;
    // Attached after the item entries, which puts Insert below them.
    menu->addMenu(insert);
    // QMenu::triggered reports whichever entry was chosen, so a single connection covers the
    // submenu. The lambda holds a plain pointer, so the view must outlive the menu's use.
    if (view)
        connect(insert, &QMenu::triggered, this, [view](QAction* chosen) { view->insertItem(chosen); });
    CAssembly* assembly = current->getCurrentAssembly();
    // Insert stays in the menu but is greyed while the current assembly is exploded. With no
    // current assembly it is enabled.
    insert->setEnabled(!(assembly && assembly->getExplodeMode()));
}

// Adds the entries for a selection that is not wholly hidden. Deleting has its own test, and the
// rest depends on whether visible boards or only containers are selected.
void PV_V21::addItemEntries(QMenu* menu, ISHView* view, bool containerLevel)
{
    const Counts counts = countsOf(view);
    if (counts.hiddenBoards == 0 && containerLevel)
        menu->addAction(tr("Delete selected"), this, [view] { view->itemDeleteAction(); });
    // Two assemblies and no board at a container level pass as containers only. Two visible boards
    // pass through visibleBoards(). Two boards with one hidden satisfy neither, so nothing more is
    // added.
    const bool containersOnly = containerLevel && counts.hiddenBoards == 0 && counts.boards == 0;
    if (!containersOnly && !counts.visibleBoards())
        return;
    const bool boards = counts.visibleBoards();
    // The prefix picks the icon set: a board selection gives names such as board-180.png, a
    // container selection assembly-180.png.
    const QString prefix = QStringLiteral(":/PV_V21/Resources/") + (boards ? "board" : "assembly");
    QMenu* rotate = menu->addMenu(tr("Rotate selected"));
    rotate->addAction(QIcon(prefix + "-90CCW.png"), QStringLiteral("Rotate left 90") + QChar(0x00B0), this,
                      &PV_V21::onContextRotateAction_90);
    rotate->addAction(QIcon(prefix + "-180.png"), QStringLiteral("Rotate 180") + QChar(0x00B0), this,
                      &PV_V21::onContextRotateAction_180);
    // A right turn of 90 equals a left turn of 270, hence the _270 handler.
    rotate->addAction(QIcon(prefix + "-90CW.png"), QStringLiteral("Rotate right 90") + QChar(0x00B0), this,
                      &PV_V21::onContextRotateAction_270);
    QMenu* clone = menu->addMenu(tr("Clone selected"));
    clone->addAction(tr("Clone"), this, [view] { view->itemCloneAction(); });
    clone->addAction(tr("Clone and mirror"), this, [view] { view->itemCloneAndMirrorAction(); });
    clone->addAction(tr("Clone and space"), this, [view] { view->itemCloneAndSpaceAction(); });
    if (boards) {
        menu->addAction(tr("Hide selected"), this, [view] { view->itemHideAction(); });
        CBoard* board = model()->getCurrentBoard();
        // Without a current board the reference is white, which matches none of the three colours
        // below.
        const QColor reference = board ? board->getColor() : QColor(Qt::white);
        QMenu* colours = menu->addMenu(tr("Board Color"));
        bool matched = false;
        const std::pair<QString, QColor> colourEntries[] = {{tr("Red"), Qt::red}, {tr("Blue"), Qt::blue},
                                                    {tr("Yellow"), Qt::yellow}};
        // Runs parallel to colourEntries: entry i of one belongs to entry i of the other. A new
        // colour needs a line in both and a higher loop bound.
        void (PV_V21::*handlers[])() = {&PV_V21::onColorBoardRedAction, &PV_V21::onColorBoardBlueAction,
                                     &PV_V21::onColorBoardYellowAction};
        for (int i = 0; i < 3; ++i) {
            QAction* entry = colours->addAction(colourEntries[i].first, this, handlers[i]);
            entry->setCheckable(true);
            // QColor compares exactly, so a board whose red differs slightly from Qt::red ticks no
            // entry here.
            entry->setChecked(reference == colourEntries[i].second);
            matched = matched || entry->isChecked();
        }
        QAction* none = colours->addAction(tr("Default"), this, &PV_V21::onColorBoardDefaultAction);
        none->setCheckable(true);
        // Default is ticked for a single board with none of the listed colours. With two boards
        // selected it stays unticked even if no colour matched.
        none->setChecked(!matched && counts.boards == 1);
    }
    addShowEntries(menu, view);
    const eHierarchyLevelType level = model()->getCurrentLevel();
    // Orientation is left out at project level, although boards may be selected there.
    if (boards && level != eProjectLevel && isContainerLevel(level))
        addOrientationEntries(menu, view);
}

void PV_V21::addShowEntries(QMenu* menu, ISHView* view)
{
    QMenu* show = menu->addMenu(tr("Show"));
    QAction* corners = show->addAction(tr("Show corner points of selected"));
    corners->setCheckable(true);
    // The tick is copied from the shared action before the connection is made. In the other order,
    // setChecked could emit toggled and run the slot while the menu is being built.
    corners->setChecked(named(ActionType::kShowCornerPoints)->isChecked());
    connect(corners, &QAction::toggled, this, &PV_V21::onShowCornerPointsAction);
    QMenu* resize = show->addMenu(tr("Resize Points"));
    QAction* points = resize->addAction(tr("Show/Hide"));
    points->setCheckable(true);
    points->setChecked(named(ActionType::kShowResizePoints)->isChecked());
    connect(points, &QAction::toggled, this, &PV_V21::onShowResizePointsAction);
    // Hiding children while a container is resized is a setting of the 3D form.
    QAction* hiding = resize->addAction(tr("Show/Hide object resizing"));
    hiding->setCheckable(true);
    // This state lives in the 3D form, so the entry is ticked and connected only when a form
    // exists. Reading again comes before connecting.
    if (OgreForm* views = m_mainViewProject ? m_mainViewProject->mainViewForm() : nullptr) {
        hiding->setChecked(views->getHideObjectsOnResize());
        connect(hiding, &QAction::toggled, views, &OgreForm::setHideObjectsOnResize);
    }
    // Goes into the main menu, not into Show, and appears as soon as one assembly is selected.
    if (countsOf(view).assemblies != 0)
        menu->addAction(tr("Merge Assembly with another"), this, [view] { view->itemAssemblyMergeAction(); });
}

void PV_V21::addOrientationEntries(QMenu* menu, ISHView* view)
{
    QMenu* orientation = menu->addMenu(tr("Orientation"));
    // Each orientation is identified by the dimension along which the board's thickness runs:
    // vertical has it along the width, horizontal along the height and flat along the depth.
    const std::tuple<QString, const char*, eDimensionNames> entries[] = {
        {tr("Vertical"), ":/PV_V21/Resources/vert.png", eWidth},
        {tr("Horizontal"), ":/PV_V21/Resources/horiz.png", eHeight},
        {tr("Flat"), ":/PV_V21/Resources/flat.png", eDepth},
    };
    CBoard* board = model()->getCurrentBoard();
    for (const auto& [text, icon, thickness] : entries) {
        // A structured binding cannot be captured by a lambda before C++20, so the value is copied
        // into a plain variable.
        const eDimensionNames axis = thickness;
        QAction* entry =
            orientation->addAction(QIcon(QString::fromLatin1(icon)), text, this, [view, axis] {
                view->itemOrientationAction(axis);
            });
        // Greys the orientation the current board already has: a thickness along eHeight disables
        // Horizontal. Without a current board all three stay enabled.
        entry->setEnabled(!board || board->getBoardThicknessDirection() != axis);
    }
    QAction* texture = menu->addAction(tr("Dynamic texture"), this, [view] { view->contextDynamicTextureAction(); });
    texture->setCheckable(true);
    texture->setChecked(board && board->hasDynamicTexture());
}

void PV_V21::onContextCopyAttributesAction()
{
    CopyAttributesDialog dialog(this);
    dialog.exec();
}

void PV_V21::onContextRotateAction_90()
{
    // getSHView may return null, in which case the command does nothing.
    if (ISHView* view = getSHView(eGeneralSpreadsheet))
        view->itemRotateAction(eRotate90);
}

void PV_V21::onContextRotateAction_180()
{
    if (ISHView* view = getSHView(eGeneralSpreadsheet))
        view->itemRotateAction(eRotate180);
}

void PV_V21::onContextRotateAction_270()
{
    if (ISHView* view = getSHView(eGeneralSpreadsheet))
        view->itemRotateAction(eRotate270);
}

void PV_V21::onColorBoardRedAction()
{
    setBoardColor(Qt::red);
}

void PV_V21::onColorBoardBlueAction()
{
    setBoardColor(Qt::blue);
}

void PV_V21::onColorBoardYellowAction()
{
    setBoardColor(Qt::yellow);
}

void PV_V21::onColorBoardDefaultAction()
{
    setBoardColor(kNoColour);
}

void PV_V21::setBoardColor(const QColor& color)
{
    // Both sheets select the same rows: asking both would colour each board twice.
    ISHView* general = getSHView(eGeneralSpreadsheet);
    // The general sheet is used when it has at least one board selected. If it is missing or has
    // none, the level sheet is asked instead.
    ISHView* view = general && general->selectedBoardsCount() > 0 ? general : getSHView(eLevelSpreadsheet);
    if (view)
        view->colorBoardAction(color);
}
