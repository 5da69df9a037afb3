/*
 * Builds the context menu of a spreadsheet view and carries out its entries. Most work on the
 * entities leaves as signals: the handler collects the selected rows, once each, and the signal
 * carries them to the form's slots, which connectToForm must have linked beforehand. Insertion,
 * row hiding, highlighting, sorting and export are handled here, through the command controller,
 * the row filter, the sheet model and a report dialog. A flag fixed at construction separates tree
 * from table behaviour. Hiding and unhiding change the shared filter first, then have the view
 * apply it and resize.
 */
#include "Spreadsheets/Views/SHItemActions.h"
#include "Widgets/Spreadsheet/SHRowFilter.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/SHFilter.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHCell.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SpreadsheetRoles.h"
#include "Spreadsheets/Views/SHViewCore.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CController.h"
#include "commands/EntityConverter.h"
#include "commands/InsertUtilities.h"
#include "commands/VerificationMessageBox.h"
#include "ui/resize/ShrinkStretchManager.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace {

// The cell kind that keeps its own background when a row is highlighted.
constexpr int kGrainDirectionKind = 6;

// The result is used without a null test throughout, so the controller must have its model before
// a menu is asked for.
CModel* currentModel()
{
    return static_cast<CModel*>(GET_CONTROLLER()->accessModel());
}

bool isBoardType(int type)
{
    return ItemIdentifier::isBoardType(type);
}

// Rows that get "Rotate Container". Assemblies are absent because their rotation comes from
// addItemEntries, and boards because addBoardEntries has its own.
bool isContainerType(int type)
{
    return type == eHardwareInAssembly || type == eDoorInAssembly || type == eDrawerInAssembly ||
           type == eHardwareInDoor || type == eHardwareInDrawer;
}

// The yellow background is itself the highlight mark; no separate flag is read. onHighlightRow has
// to write exactly this colour. A row without a brush yields a default one, which is black, and so
// counts as plain.
bool isHighlighted(const SHItem& row)
{
    return row.data(Qt::BackgroundRole).value<QBrush>().color() == QColor(Qt::yellow);
}

struct InsertEntry
{
    // Kept untranslated: QT_TRANSLATE_NOOP just marks the literal for the translation files, and
    // addInsertMenus passes it to tr when the menu is built.
    const char* text;
    eElementChangeSource type;
};

// A level without entries returns an empty list, and addInsertMenus then adds no submenu for it.
std::vector<InsertEntry> insertEntries(int level)
{
    switch (level) {
    case eProjectLevel: return {{QT_TRANSLATE_NOOP("SHItemActions", "Insert Assembly"), eAssemblyItem}};
    case eAssemblyLevel:
        return {{QT_TRANSLATE_NOOP("SHItemActions", "Insert Board"), eBoardInAssembly},
                {QT_TRANSLATE_NOOP("SHItemActions", "Insert Hardware"), eHardwareInAssembly},
                {QT_TRANSLATE_NOOP("SHItemActions", "Insert Door"), eDoorInAssembly},
                {QT_TRANSLATE_NOOP("SHItemActions", "Insert Drawer"), eDrawerInAssembly}};
    case eDoorLevel:
        return {{QT_TRANSLATE_NOOP("SHItemActions", "Insert Door Board"), eBoardInDoor},
                {QT_TRANSLATE_NOOP("SHItemActions", "Insert Door Hardware"), eHardwareInDoor}};
    case eDrawerLevel:
        return {{QT_TRANSLATE_NOOP("SHItemActions", "Insert Drawer Board"), eBoardInDrawer},
                {QT_TRANSLATE_NOOP("SHItemActions", "Insert Drawer Hardware"), eHardwareInDrawer}};
    // The three hardware levels show the same text but carry different types, since insertPlace
    // derives the level to switch to from the type alone.
    case eHardwareInAssemblyLevel:
        return {{QT_TRANSLATE_NOOP("SHItemActions", "Insert Hardware Board"), eBoardInHardware}};
    case eHardwareInDoorLevel:
        return {{QT_TRANSLATE_NOOP("SHItemActions", "Insert Hardware Board"), eBoardInHardwareInDoor}};
    case eHardwareInDrawerLevel:
        return {{QT_TRANSLATE_NOOP("SHItemActions", "Insert Hardware Board"), eBoardInHardwareInDrawer}};
    default: return {};
    }
}

// The kind named in "Insert into selected ..." and the level its entries belong to.
struct InsertTarget
{
    const char* kind;
    eHierarchyLevelType level;
};

// On false the target is left as it was, so callers must look at the result first. Board rows end
// here, as nothing is inserted into a board.
bool insertTargetOf(int rowType, InsertTarget& target)
{
    switch (rowType) {
    case eAssemblyItem: target = {QT_TRANSLATE_NOOP("SHItemActions", "Assembly"), eAssemblyLevel}; return true;
    case eHardwareInAssembly:
        target = {QT_TRANSLATE_NOOP("SHItemActions", "Hardware"), eHardwareInAssemblyLevel};
        return true;
    case eDoorInAssembly: target = {QT_TRANSLATE_NOOP("SHItemActions", "Door"), eDoorLevel}; return true;
    case eDrawerInAssembly: target = {QT_TRANSLATE_NOOP("SHItemActions", "Drawer"), eDrawerLevel}; return true;
    case eHardwareInDoor:
        target = {QT_TRANSLATE_NOOP("SHItemActions", "Hardware"), eHardwareInDoorLevel};
        return true;
    case eHardwareInDrawer:
        target = {QT_TRANSLATE_NOOP("SHItemActions", "Hardware"), eHardwareInDrawerLevel};
        return true;
    default: return false;
    }
}

// A null entity gives a default-made identifier; onInsertItem examines the type and ids to tell
// whether a container was found.
ItemIdentifier identifierOf(const IEntityIdentity* entity)
{
    ItemIdentifier identifier;
    if (entity)
        entity->getIdentifier(&identifier);
    return identifier;
}

// The level an inserted item of that type is made on, and the container it goes into.
bool insertPlace(int type, bool tree, eHierarchyLevelType& level, ItemIdentifier& container)
{
    // The containers come from the model's current entities, not from the menu entry, so the
    // model's current assembly, door, drawer or hardware must match the row the menu was opened
    // for.
    CModel* model = currentModel();
    if (type == eAssemblyItem) {
        level = eProjectLevel;
        // In a tree the container keeps its default value here, and onInsertItem can fill it from
        // the current row.
        if (!tree)
            container = identifierOf(model->getCurrentProject());
    } else if (type >= eBoardInAssembly && type <= eDrawerInAssembly) {
        // The range test above takes in the board, hardware, door and drawer types of an assembly
        // and relies on their standing together in the enum. A value added between them would be
        // treated as an assembly item too.
        level = eAssemblyLevel;
        container = identifierOf(model->getCurrentAssembly());
    } else if (type == eBoardInDoor || type == eHardwareInDoor) {
        level = eDoorLevel;
        container = identifierOf(model->getCurrentDoor());
    } else if (type == eBoardInDrawer || type == eHardwareInDrawer) {
        level = eDrawerLevel;
        container = identifierOf(model->getCurrentDrawer());
    } else if (type == eBoardInHardware || type == eBoardInHardwareInDoor || type == eBoardInHardwareInDrawer) {
        // The type tells which parent the hardware has: eBoardInHardwareInDoor gives
        // eHardwareInDoorLevel. The container is the current hardware in all three cases.
        level = type == eBoardInHardware ? eHardwareInAssemblyLevel
                : type == eBoardInHardwareInDoor ? eHardwareInDoorLevel
                                                  : eHardwareInDrawerLevel;
        container = identifierOf(model->getCurrentHardware());
    } else {
        // An unknown type makes onInsertItem return before it runs a command.
        return false;
    }
    return true;
}

} // namespace

// The view becomes the QObject parent and destroys this object with itself. The sheet view and the
// core are held by reference and must live as long. The resize callback is called without a test,
// so it must not be empty.
SHItemActions::SHItemActions(QAbstractItemView& view, ISHView& sheetView, SHViewCore& core, bool tree,
                             std::function<void()> resize)
    : QObject(&view), m_view(view), m_sheetView(sheetView), m_core(core), m_tree(tree), m_resize(std::move(resize))
{
}

// To be called once per form: a second call would connect the signals again, and one menu choice
// would then run the form's slot twice.
void SHItemActions::connectToForm(SpreadsheetForm* form)
{
    connect(this, &SHItemActions::onItemsDelete, form, &SpreadsheetForm::onDeleteItems);
    connect(this, &SHItemActions::onItemsClone, form, &SpreadsheetForm::onCloneItems);
    connect(this, &SHItemActions::onItemsCloneAndSpace, form, &SpreadsheetForm::onCloneAndSpaceItems);
    connect(this, &SHItemActions::onItemsCloneAndMirror, form, &SpreadsheetForm::onCloneAndMirrorItems);
    connect(this, &SHItemActions::onItemsAssemblyMerge, form, &SpreadsheetForm::onAssemblyMergeItems);
    // Copying to another container is offered by addBoardEntries in the tree alone, so a table has
    // no use for this link.
    if (m_tree)
        connect(this, &SHItemActions::onCopyBoardToContainer, form, &SpreadsheetForm::onCopyBoardToContainer);
    connect(this, &SHItemActions::onItemsRotate, form, &SpreadsheetForm::onRotateItems);
    connect(this, &SHItemActions::onItemsOrientation, form, &SpreadsheetForm::onOrientationItems);
    connect(this, &SHItemActions::onItemsHide, form, &SpreadsheetForm::onHideItems);
    connect(this, &SHItemActions::onItemsShowOriginToggled, form, &SpreadsheetForm::onToggleItemsOrigin);
    connect(this, &SHItemActions::onItemsUnHide, form, &SpreadsheetForm::onUnHideItems);
    connect(this, &SHItemActions::onShrinkStretchAssemblyItem, form, &SpreadsheetForm::onShrinkStretchAssemblyItem);
    connect(this, &SHItemActions::onColorBoard, form, &SpreadsheetForm::onColorBoard);
    connect(this, &SHItemActions::onItemsDynamicTexture, form, &SpreadsheetForm::onDynamicTextureItems);
}

// Looks at the direct parent widget and no further. The result is null when the view sits inside
// some other widget, and callers then skip the setUpdating calls.
SpreadsheetForm* SHItemActions::form() const
{
    return qobject_cast<SpreadsheetForm*>(m_view.parentWidget());
}

// The current item may be a cell anywhere in the row; root leads from it to the item that stands
// for the row.
SHItem* SHItemActions::currentRow() const
{
    ISHItem* item = m_core.currentItem();
    return item ? dynamic_cast<SHItem*>(item->root()) : nullptr;
}

// More than a query: it can change the filter. An item that is not filtered is accepted as it
// stands. A filtered one is refused unless its row was hidden row by row; such a row is unhidden
// first and then accepted, so the action works on a row that is no longer marked hidden.
bool SHItemActions::includeItemInAction(ISHItem* item)
{
    SHModel* sheet = m_core.model();
    SHFilter* filter = sheet ? sheet->filter() : nullptr;
    if (!filter || !SHRowFilter::isFiltered(*filter, item, sheet->spreadsheetType(), SHFilter::eHiddenOrMatched))
        return true;
    ISHItem* row = item->root();
    if (!SHRowFilter::isRowHided(*filter, row))
        return false;
    SHRowFilter::unhideRow(*filter, row);
    return true;
}

// The selection holds one index per cell, so a row with five selected cells turns up five times
// and is kept once, in the order of first appearance. Because of includeItemInAction, collecting
// can also unhide rows.
std::vector<SHItem*> SHItemActions::collectRows(bool topRowsOnly)
{
    std::vector<SHItem*> rows;
    for (const QModelIndex& index : m_view.selectionModel()->selectedIndexes()) {
        ISHItem* item = m_core.itemAt(index);
        if (!item || !includeItemInAction(item))
            continue;
        auto* row = dynamic_cast<SHItem*>(item->root());
        if (row && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    if (!topRowsOnly)
        return rows;
    // Drops a row whose parent is collected as well, so that an action on the parent does not
    // reach the child a second time. An assembly selected with one of its boards leaves just the
    // assembly. The test goes one parent up; a top-level row has no SHItem parent and stays.
    std::vector<SHItem*> top;
    for (SHItem* row : rows) {
        auto* parent = dynamic_cast<SHItem*>(row->parent());
        if (!parent || std::find(rows.begin(), rows.end(), parent) == rows.end())
            top.push_back(row);
    }
    return top;
}

// Deletion passes all collected rows, children of selected parents included, while the handlers
// below pass the topmost ones. With nothing collected the signals still go out, carrying an empty
// list.
void SHItemActions::onItemDeleteAction() { emit onItemsDelete(collectRows(false)); }
void SHItemActions::onItemCloneAction() { emit onItemsClone(collectRows(true)); }
void SHItemActions::onItemCloneAndSpaceAction() { emit onItemsCloneAndSpace(collectRows(true)); }
void SHItemActions::onItemCloneAndMirrorAction() { emit onItemsCloneAndMirror(collectRows(true)); }
void SHItemActions::onItemAssemblyMergeAction() { emit onItemsAssemblyMerge(collectRows(true)); }
void SHItemActions::onItemRotateAction(eRotationAngles angle) { emit onItemsRotate(collectRows(true), angle); }
void SHItemActions::onItemDynamicTextureAction() { emit onItemsDynamicTexture(collectRows(true)); }
void SHItemActions::onBoardCopyToContainerAction() { emit onCopyBoardToContainer(collectRows(true)); }
void SHItemActions::onItemHideAction() { emit onItemsHide(collectRows(true)); }
void SHItemActions::onItemShowOriginAction() { emit onItemsShowOriginToggled(collectRows(true)); }
void SHItemActions::onItemUnHideAction() { emit onItemsUnHide(collectRows(true)); }
void SHItemActions::onColorBoardAction(const QColor& color) { emit onColorBoard(collectRows(true), color); }

void SHItemActions::onItemOrientationAction(eDimensionNames orient)
{
    emit onItemsOrientation(collectRows(true), orient);
}

// Works on one assembly, the first of the collected rows. The emptiness test is needed because
// front on an empty vector is undefined.
void SHItemActions::onItemShrinkStretchAssemblyAction()
{
    const std::vector<SHItem*> rows = collectRows(true);
    if (!rows.empty())
        emit onShrinkStretchAssemblyItem(rows.front());
}

// Searches the whole subtree: a visible child with a hidden row beneath it also gives true. Column
// 0 holds the item that stands for a child row. Without a filter nothing can be hidden, so the
// answer is false.
bool SHItemActions::hasHiddenChildRow(const ISHItem* row) const
{
    SHModel* sheet = m_core.model();
    const SHFilter* filter = sheet ? sheet->filter() : nullptr;
    if (!filter || !row)
        return false;
    for (int child = 0; child < row->rowCount(); ++child) {
        auto* below = dynamic_cast<ISHItem*>(row->child(child, 0));
        if (below && (SHRowFilter::isRowHided(*filter, below) || hasHiddenChildRow(below)))
            return true;
    }
    return false;
}

// Hiding the menu ends the nested event loop of exec, and contextMenu then runs on to its end.
void SHItemActions::closeMenu()
{
    if (m_contextMenu)
        m_contextMenu->hide();
}

// No menu without a project or while shrink and stretch is switched on. A manager that does not
// exist counts as switched off.
bool SHItemActions::menuAllowed() const
{
    if (!currentModel()->getCurrentProject())
        return false;
    const ShrinkStretchManager* manager = ShrinkStretchManager::instance();
    return !(manager && manager->isShrinkStretchToggled());
}

void SHItemActions::contextMenu(QContextMenuEvent* event)
{
    if (!menuAllowed())
        return;
    const int selected = m_sheetView.selectedItemsCount();
    // A tree selection made up entirely of hidden rows gets no menu: 3 selected with 3 hidden
    // stops here, 3 with 2 hidden goes on.
    if (m_tree && selected > 0 && m_sheetView.selectedHiddenItemsCount() == selected)
        return;
    QMenu menu(&m_view);
    SHItem* row = currentRow();
    const bool projectRowCurrent = m_tree && row && row->type() == eProjectItem;
    const eHierarchyLevelType level = currentModel()->getCurrentLevel();
    addItemEntries(menu, projectRowCurrent, level);
    // Hiding and showing single rows needs a row under the mouse; a click on the empty area below
    // the rows leaves these entries out.
    if (m_tree && m_view.indexAt(event->pos()).isValid()) {
        menu.addAction(tr("Hide row"), this, &SHItemActions::onHideRow);
        addShowEntries(menu);
    }
    const SHFilter* filter = m_core.model()->filter();
    if (filter && filter->hasHiddenRows())
        menu.addAction(tr("Show all hidden rows"), this, &SHItemActions::onUnhideAllRows);
    if (!projectRowCurrent)
        menu.addAction(tr("Delete"), this, &SHItemActions::onItemDeleteAction);
    if (row && isBoardType(row->type()))
        addBoardEntries(menu);
    else if (row && isContainerType(row->type()))
        addRotateMenu(menu, tr("Rotate Container"), "assembly");
    if (m_tree && row && row->type() == eHardwareInAssembly &&
        QSettings().value(QStringLiteral("enable-item-conversions"), false).toBool()) {
        // The identifier is copied into the lambda, so the conversion does not depend on the row
        // item still existing when it runs.
        const ItemIdentifier identifier = row->identifier();
        menu.addAction(tr("Convert to Assembly"), this,
                       [identifier] { EntityConverter::convertItemToAssembly(identifier); });
    }
    addInsertMenus(menu, level);
    menu.addSeparator();
    addHighlightMenu(menu);
    menu.addSeparator();
    menu.addAction(tr("Export"), this, &SHItemActions::onExportAction);
    // The menu lives on the stack, so the pointer is set for the duration of exec and cleared
    // afterwards. Otherwise closeMenu could reach a menu that has been destroyed.
    m_contextMenu = &menu;
    menu.exec(event->globalPos());
    m_contextMenu = nullptr;
}

// The project row gets none of these entries. Other rows get Clone on each level and the assembly
// entries when the current level is the project.
void SHItemActions::addItemEntries(QMenu& menu, bool projectRowCurrent, eHierarchyLevelType level)
{
    if (projectRowCurrent)
        return;
    menu.addAction(m_tree ? QStringLiteral("Clone") : tr("Clone"), this, &SHItemActions::onItemCloneAction);
    if (level != eProjectLevel)
        return;
    addRotateMenu(menu, tr("Rotate Assembly"), "assembly");
    menu.addAction(tr("Clone and mirror Assembly"), this, &SHItemActions::onItemCloneAndMirrorAction);
    menu.addAction(tr("Merge this assembly with another"), this, &SHItemActions::onItemAssemblyMergeAction);
}

// The icon kind is the start of the file name: "board" gives "board-90CCW.png". Angles count
// counter-clockwise, so a quarter turn to the right is eRotate270.
void SHItemActions::addRotateMenu(QMenu& menu, const QString& title, const char* iconKind)
{
    QMenu* rotate = menu.addMenu(title);
    const QString prefix = QStringLiteral(":/PV_V21/Resources/") + QLatin1String(iconKind);
    // Appended after translation, which keeps the degree sign out of the texts to be translated.
    const QString degree(QChar(0x00B0));
    rotate->addAction(QIcon(prefix + "-90CCW.png"), tr("Rotate left 90") + degree, this,
                      [this] { onItemRotateAction(eRotate90); });
    rotate->addAction(QIcon(prefix + "-180.png"), tr("Rotate 180") + degree, this,
                      [this] { onItemRotateAction(eRotate180); });
    rotate->addAction(QIcon(prefix + "-90CW.png"), tr("Rotate right 90") + degree, this,
                      [this] { onItemRotateAction(eRotate270); });
}

// Enabled and checked states are read from the model's current board, whereas the chosen action
// goes to all collected rows.
void SHItemActions::addBoardEntries(QMenu& menu)
{
    addRotateMenu(menu, tr("Rotate board"), "board");
    menu.addAction(tr("Clone and mirror"), this, &SHItemActions::onItemCloneAndMirrorAction);
    QMenu* orientation = menu.addMenu(tr("Orientation"));
    const CBoard* board = currentModel()->getCurrentBoard();
    const std::tuple<QString, const char*, eDimensionNames> entries[] = {
        {tr("Vertical"), ":/PV_V21/Resources/vert.png", eWidth},
        {tr("Horizontal"), ":/PV_V21/Resources/horiz.png", eHeight},
        {tr("Flat"), ":/PV_V21/Resources/flat.png", eDepth},
    };
    for (const auto& [text, icon, axis] : entries) {
        // Copied to an ordinary constant because C++17 does not let a lambda capture a structured
        // binding.
        const eDimensionNames thickness = axis;
        QAction* entry = orientation->addAction(QIcon(QString::fromLatin1(icon)), text, this,
                                                [this, thickness] { onItemOrientationAction(thickness); });
        // The axis is the one the board's thickness runs along. The orientation the board already
        // has is greyed out: thickness along eDepth disables "Flat". Without a current board all
        // three stay enabled.
        entry->setEnabled(!board || board->getBoardThicknessDirection() != thickness);
    }
    if (m_tree)
        menu.addAction(tr("Copy to another container"), this, &SHItemActions::onBoardCopyToContainerAction);
    QAction* texture = menu.addAction(tr("Dynamic texture"), this, &SHItemActions::onItemDynamicTextureAction);
    texture->setCheckable(true);
    texture->setChecked(board && board->hasDynamicTexture());
}

// The recursive check decides whether to go on, but the loop offers direct children alone. If the
// hidden rows lie deeper, no entry is added here; they can be reached from the menu of their own
// parent.
void SHItemActions::addShowEntries(QMenu& menu)
{
    ISHItem* current = m_core.currentItem();
    if (!current || !hasHiddenChildRow(current))
        return;
    // Dereferenced below without a test, because hasHiddenChildRow has already returned false for
    // a missing filter.
    const SHFilter* filter = m_core.model()->filter();
    for (int child = 0; child < current->rowCount(); ++child) {
        auto* row = dynamic_cast<SHItem*>(current->child(child, 0));
        if (!row || !SHRowFilter::isRowHided(*filter, row))
            continue;
        // A menu text takes "&" as a mnemonic mark: doubled, the name reads as it stands.
        const QString name = QString::fromStdString(row->getName()).replace('&', QStringLiteral("&&"));
        QAction* entry = menu.addAction(tr("Show '") + name + "'");
        // Stores the child's position under the current item. onUnhideRow resolves it against the
        // view's current index, which therefore must not move between the two.
        entry->setData(child);
        connect(entry, &QAction::triggered, this, [this, entry] { onUnhideRow(entry); });
    }
}

void SHItemActions::addInsertMenus(QMenu& menu, eHierarchyLevelType level)
{
    CModel* model = currentModel();
    menu.addSeparator();
    // One connection on the submenu serves its entries: the triggered signal hands over the chosen
    // action, and the action's data holds the type to insert.
    const auto addInsertMenu = [&](const QString& title, int entriesLevel) {
        const std::vector<InsertEntry> entries = insertEntries(entriesLevel);
        if (entries.empty())
            return;
        QMenu* insert = menu.addMenu(title);
        for (const InsertEntry& entry : entries)
            insert->addAction(tr(entry.text))->setData(static_cast<int>(entry.type));
        connect(insert, &QMenu::triggered, this, &SHItemActions::onInsertItem);
    };
    // An object spreadsheet without a current assembly has nothing to insert on its level, so this
    // submenu is left out.
    if (!(m_core.model()->spreadsheetType() == eObjectSpreadsheet && !model->getCurrentAssembly()))
        addInsertMenu(tr("Insert on this level"), level);
    // The second submenu follows the current row rather than the level: a door row offers the
    // entries of eDoorLevel even while the assembly level is current. onInsertItem then makes the
    // level change.
    InsertTarget target{};
    if (SHItem* row = currentRow(); row && insertTargetOf(row->type(), target))
        addInsertMenu(tr("Insert into selected ") + tr(target.kind), target.level);
}

void SHItemActions::addHighlightMenu(QMenu& menu)
{
    QMenu* highlight = menu.addMenu(tr("Highlight"));
    bool someHighlighted = false;
    bool somePlain = false;
    // The conditional picks one of the two flags and sets it, so a mixed selection raises both and
    // gets both entries.
    for (const QModelIndex& index : m_view.selectionModel()->selectedIndexes())
        if (const SHItem* row = m_core.rowAt(index))
            (isHighlighted(*row) ? someHighlighted : somePlain) = true;
    if (m_tree && somePlain)
        highlight->addAction(tr("Highlight rows"), this, [this] { onHighlightRow(true); });
    if (someHighlighted)
        highlight->addAction(tr("Unhighlight rows"), this, [this] { onHighlightRow(false); });
    // The condition repeats the two above, so the separator appears just when an entry stands
    // before it.
    if ((m_tree && somePlain) || someHighlighted)
        highlight->addSeparator();
    highlight->addAction(tr("Sort highlighted rows"), this, &SHItemActions::onSortHighlighted);
    highlight->addAction(tr("Unsort highlighted rows"), this, &SHItemActions::onUnsortHighlighted);
}

void SHItemActions::onInsertItem(QAction* action)
{
    if (!action || !action->data().isValid())
        return;
    const int type = action->data().toInt();
    eHierarchyLevelType level = eInvalidLevel;
    ItemIdentifier container;
    if (!insertPlace(type, m_tree, level, container))
        return;
    // A container without ids counts as missing, except for the project, which is accepted without
    // them. In a tree the current row then takes its place.
    const bool unset = container.type == eInvalidItem || (container.ids.empty() && container.type != eProjectItem);
    if (m_tree && unset)
        if (SHItem* row = currentRow())
            container = row->identifier();
    CController* controller = CController::getController();
    // Two counter readings frame the level change. If it starts at 10, the level change makes it
    // 11 and the insertion 12, the last 12 - 10 = 2 commands are joined, and one undo takes back
    // both. If the level change added no command, the readings are equal and nothing is joined.
    const int beforeLevel = controller->commandCounter();
    const bool levelChanged = level != currentModel()->getCurrentLevel();
    if (levelChanged) {
        SpreadsheetForm* page = form();
        // The page is marked as updating while the level command runs, and the mark is taken off
        // before the insertion starts.
        if (page)
            page->setUpdating(true);
        controller->executeCommand(CChangeCurrentLevelCommand::create(level, container, true), nullptr);
        if (page)
            page->setUpdating(false);
    }
    const int before = controller->commandCounter();
    std::list<std::string> messages;
    // A failed insertion shows the collected messages and skips the joining of commands.
    const bool inserted = InsertUtilities::addItem(static_cast<eElementChangeSource>(type), &messages, &m_view);
    if (!inserted)
        VerificationMessageBox::show(&m_view, messages);
    // The level change belongs to the insertion it made possible.
    else if (levelChanged && controller->commandCounter() > before && before > beforeLevel)
        controller->joinLastNCommands(controller->commandCounter() - beforeLevel);
    if (!m_tree)
        m_resize();
}

// The dialog has separate constructors for trees and tables, hence the two casts; a view of
// another class opens nothing. The unique_ptr destroys the dialog on return instead of leaving it
// to its parent view.
void SHItemActions::onExportAction()
{
    std::unique_ptr<reporting::ReportVisualizerDialog> dialog;
    if (auto* tree = qobject_cast<QTreeView*>(&m_view))
        dialog = std::make_unique<reporting::ReportVisualizerDialog>(tree, &m_view);
    else if (auto* table = qobject_cast<QTableView*>(&m_view))
        dialog = std::make_unique<reporting::ReportVisualizerDialog>(table, &m_view);
    if (dialog)
        dialog->exec();
}

// The filter holds which rows are hidden; the view shows the change once showHideRows has run.
// Resizing comes last so that it measures the rows that remain.
void SHItemActions::onHideRow()
{
    SHFilter* filter = m_core.model()->filter();
    if (!filter)
        return;
    for (const QModelIndex& index : m_view.selectionModel()->selectedIndexes())
        SHRowFilter::hideRow(*filter, m_core.rowAt(index));
    m_sheetView.showHideRows();
    m_resize();
}

void SHItemActions::onUnhideRow(QAction* action)
{
    SHFilter* filter = m_core.model()->filter();
    if (!filter || !action || !action->data().isValid())
        return;
    // Child rows hang off the name cell of their parent row.
    const QModelIndex current = m_view.currentIndex();
    // The current index may be in another column. With the current cell at row 4, column 2 and
    // stored child 1, the parent becomes (4, 0) and the row to show is (1, 0) beneath it.
    const QModelIndex parent = current.sibling(current.row(), 0);
    if (ISHItem* row = m_core.itemAt(m_core.model()->index(action->data().toInt(), 0, parent)))
        SHRowFilter::unhideRow(*filter, row);
    m_sheetView.showHideRows();
    m_resize();
}

// Unlike the two handlers above, this one refreshes and resizes the view even when there is no
// filter.
void SHItemActions::onUnhideAllRows()
{
    if (SHFilter* filter = m_core.model()->filter())
        filter->unhideAllRows();
    m_sheetView.showHideRows();
    m_resize();
}

void SHItemActions::onHighlightRow(bool highlight)
{
    // Unhighlighting writes a transparent brush instead of removing the background; isHighlighted
    // compares with yellow, so the row reads as plain again.
    const QBrush brush(highlight ? Qt::yellow : Qt::transparent);
    SpreadsheetForm* page = form();
    // Raised around the whole loop, since each setData below sends out its own change notice. A
    // row with several selected cells is painted once per cell, with the same result.
    if (page)
        page->setUpdating(true);
    for (const QModelIndex& index : m_view.selectionModel()->selectedIndexes()) {
        SHItem* row = m_core.rowAt(index);
        if (!row)
            continue;
        row->setData(brush, Qt::BackgroundRole);
        for (SHCell* cell : row->cells())
            if (cell && cell->shType() != kGrainDirectionKind)
                cell->setData(brush, Qt::BackgroundRole);
    }
    if (page)
        page->setUpdating(false);
}

void SHItemActions::onSortHighlighted()
{
    // The role has to be set before sorting, because sort compares by the role in force. It stays
    // set afterwards, until onUnsortHighlighted replaces it.
    m_core.model()->setSortRole(Qt::BackgroundRole);
    m_core.model()->sort(0, Qt::AscendingOrder);
}

void SHItemActions::onUnsortHighlighted()
{
    // Returns to the order recorded under kUnsortedIndexRole by sorting on it, so rows without
    // that value could not find their former place.
    m_core.model()->setSortRole(kUnsortedIndexRole);
    m_core.model()->sort(0, Qt::AscendingOrder);
}
