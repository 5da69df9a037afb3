// The spreadsheet page: construction, change records, loading, selection, the not-verified
// state and the title.

#include "Spreadsheets/SpreadsheetForm.h"

#include "Spreadsheets/KindElements.h"

#include "Model/CAssembly.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Spreadsheets/Views/SHTableView.h"
#include "Spreadsheets/Views/SHTreeView.h"
#include "Spreadsheets/Views/SHViewsControllerBase.h"
#include "commands/ActionDetails.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/DimLineActionDetails.h"
#include "commands/ProjectEditModes.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <utility>
#include <map>
#include <set>

namespace {

const eElementChangeSource kUpdateSources[] = {
    eProjectItem,      eAssemblyItem,      eBoardInAssembly, eHardwareInAssembly,    eBoardInHardware,
    eDoorInAssembly,   eBoardInDoor,       eHardwareInDoor,  eBoardInHardwareInDoor, eDrawerInAssembly,
    eBoardInDrawer,    eHardwareInDrawer,  eBoardInHardwareInDrawer, eModelReset,    eModelLoaded,
    eSpreadsheetFilter, eHierarchyLevel,   eBoardSlant,      eExplodeMode,           eDimensionMode,
    eDeselectAll,      eShrinkStretchMode, eSurfaceEditMode, eSlantingEditMode,      eSettingsApplied};

QString translated(const char* text)
{
    return QCoreApplication::translate("SpreadsheetForm", text);
}

const std::map<int, QString>& kLevelSpreadsheetTitleMap()
{
    static const std::map<int, QString> titles{
        {static_cast<eHierarchyLevelType>(-1), translated("Top Level Spreadsheet")},
        {eProjectLevel, translated("Project Spreadsheet")},
        {eAssemblyLevel, translated("Assembly Spreadsheet")},
        {eBoardInAssemblyLevel, translated("Assembly Board Details")},
        {eDoorLevel, translated("Door Spreadsheet")},
        {eDrawerLevel, translated("Drawer Spreadsheet")},
        {eHardwareInAssemblyLevel, translated("Hardware Spreadsheet")},
        {eBoardInDoorLevel, translated("Door Board Details")},
        {eHardwareInDoorLevel, translated("Door Hardware Details")},
        {eBoardInDrawerLevel, translated("Drawer Board Details")},
        {eHardwareInDrawerLevel, translated("Drawer Hardware Details")},
        // Levels 8 and 11 are boards of hardware too, titled as the board-in-hardware level.
        {eBoardInHardwareInDoorLevel, translated("Hardware Item Details")},
        {eBoardInHardwareInDrawerLevel, translated("Hardware Item Details")},
        {eBoardInHardwareLevel, translated("Hardware Item Details")}};
    return titles;
}

const std::map<int, QString>& kObjectSpreadsheetTitleMap()
{
    static const std::map<int, QString> titles{{eBoardInAssembly, translated("Assembly's Boards")},
                                               {eHardwareInAssembly, translated("Assembly's Hardware")},
                                               {eDoorInAssembly, translated("Assembly's Doors")},
                                               {eDrawerInAssembly, translated("Assembly's Drawers")}};
    return titles;
}

bool isBoardLevel(int level)
{
    return level == eBoardInAssemblyLevel || level == eBoardInDoorLevel || level == eBoardInHardwareInDoorLevel ||
           level == eBoardInDrawerLevel || level == eBoardInHardwareInDrawerLevel || level == eBoardInHardwareLevel;
}

bool isValidParent(const ItemIdentifier& parent)
{
    return parent.type != eInvalidItem && (!parent.ids.empty() || parent.type == eProjectItem);
}

// The views draw every 30 ms; twice that puts a loaded project's first frame before its rows.
constexpr int kFillAfterFrameMs = 60;

CModel* controllerModel()
{
    return static_cast<CModel*>(GET_CONTROLLER()->accessModel());
}

} // namespace

SpreadsheetForm::SpreadsheetForm(QWidget* parent, eSpreadsheetType type)
    : CAbstractForm(parent), m_shownParent(eProjectItem, std::vector<int>{})
{
    m_fillTimer.setSingleShot(true);
    connect(&m_fillTimer, &QTimer::timeout, this, &SpreadsheetForm::fillPendingRows);
    m_viewsController = new SHViewsControllerBase(this);
    m_model = new SHModel(this);
    m_model->setSpreadsheetType(type);
    if (type == eGeneralSpreadsheet)
        m_view = new SHTreeView(m_model, this);
    else
        m_view = new SHTableView(m_model, this);
    dynamic_cast<QWidget*>(m_view)->setProperty("accessibleName", QStringLiteral("styledTree"));
    m_viewsController->setView(m_view);
    m_view->connectToParent(this);
    auto* widget = dynamic_cast<QAbstractItemView*>(m_view);
    widget->installEventFilter(this);
    widget->viewport()->installEventFilter(this);
    connect(m_viewsController, &SHViewsControllerBase::commitStarted, this, &SpreadsheetForm::beginRowBatch);
    connect(m_viewsController, &SHViewsControllerBase::commitFinished, this, &SpreadsheetForm::endRowBatch);
    CController* controller = CController::getController();
    connect(controller, &CController::relativeToProjectChanged, this, &SpreadsheetForm::onAbsoluteCoordSysChanged);
    // Containers grew for an edit: the tree shows them anew.
    if (type == eGeneralSpreadsheet)
        connect(controller, &CController::containersGrown, this,
                [this] { reloadItemsFromParent(ItemIdentifier(), eInvalidItem); });
}

SpreadsheetForm::~SpreadsheetForm() = default;

eSpreadsheetType SpreadsheetForm::spreadsheetType() const
{
    return m_model->spreadsheetType();
}

void SpreadsheetForm::setUpdating(const bool& updating)
{
    m_updating = updating;
}

bool SpreadsheetForm::FilterUpdateSources(eElementChangeSource source) const
{
    if (m_updating)
        return false;
    return std::find(std::begin(kUpdateSources), std::end(kUpdateSources), source) != std::end(kUpdateSources);
}

void SpreadsheetForm::clearAll()
{
    m_currentRow = nullptr;
    m_notVerifiedRow = nullptr;
    m_model->removeRows(0, m_model->rowCount());
}

void SpreadsheetForm::scheduleInitialLoad()
{
    // The rows of the project before go at once: they name items that are gone.
    clearAll();
    m_fillPending = true;
    m_fillTimer.start(kFillAfterFrameMs);
}

void SpreadsheetForm::fillPendingRows()
{
    if (m_fillPending)
        onInitialLoad();
}

bool SpreadsheetForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ContextMenu: fillPendingRows(); break;
    default: break;
    }
    return CAbstractForm::eventFilter(watched, event);
}

void SpreadsheetForm::onInitialLoad()
{
    m_fillPending = false;
    clearAll();
    CProject* project = controllerModel() ? controllerModel()->getCurrentProject() : nullptr;
    if (!project)
        return;
    m_updating = true;
    m_view->setConnectionWithModelActive(false);
    const bool silent = m_view->isSilent();
    m_view->setSilent(true);
    if (spreadsheetType() == eGeneralSpreadsheet)
        insertProject(project);
    else if (spreadsheetType() == eLevelSpreadsheet)
        loadChildren(ItemIdentifier(), eInvalidItem);
    m_view->resizeHeaderToContent();
    m_updating = false;
    m_view->setConnectionWithModelActive(true);
    m_view->setSilent(silent);
}

void SpreadsheetForm::reloadItemsFromParent(const ItemIdentifier& parent, eElementChangeSource childKind)
{
    if (spreadsheetType() == eGeneralSpreadsheet) {
        onInitialLoad();
        m_view->showHideRows();
        return;
    }
    clearAll();
    setCurrentItem(nullptr);
    m_updating = true;
    m_view->setConnectionWithModelActive(false);
    loadChildren(parent, childKind);
    m_updating = false;
    m_view->setConnectionWithModelActive(true);
    m_view->showHideRows();
}

// A table is flat: the shown parent's direct children sit at the top level.
void SpreadsheetForm::loadChildren(const ItemIdentifier& parent, eElementChangeSource childKind)
{
    CModel* model = controllerModel();
    CProject* project = model ? model->getCurrentProject() : nullptr;
    if (!project)
        return;
    if (!isValidParent(parent)) {
        m_shownParent = ItemIdentifier(eProjectItem, std::vector<int>{});
        insertProject(project);
        return;
    }
    m_shownParent = parent;
    IEntity* entity = parent.type == eProjectItem ? project : model->getEntityFromId(parent);
    const auto wants = [childKind](std::initializer_list<eElementChangeSource> kinds) {
        return childKind == eInvalidItem || std::find(kinds.begin(), kinds.end(), childKind) != kinds.end();
    };
    const auto board = [this](CBoard* child) { insertBoard(child); };
    const auto hardware = [this](CHardware* child) { insertHardware(identifierOf(*child), child); };
    if (parent.type == eProjectItem) {
        forEachElement<CAssembly>(project->assemblies(),
                                  [this](CAssembly* child) { insertAssembly(identifierOf(*child), child); });
    } else if (auto* assembly = dynamic_cast<CAssembly*>(entity); assembly && parent.type == eAssemblyItem) {
        if (wants({eBoardInAssembly}))
            forEachElement<CBoard>(assembly->boards(), board);
        if (wants({eHardwareInAssembly}))
            forEachElement<CHardware>(assembly->hardwareItems(), hardware);
        if (wants({eDoorInAssembly}))
            forEachElement<CDoor>(assembly->doors(), [this](CDoor* child) { insertDoor(identifierOf(*child), child); });
        if (wants({eDrawerInAssembly}))
            forEachElement<CDrawer>(assembly->drawers(),
                                    [this](CDrawer* child) { insertDrawer(identifierOf(*child), child); });
    } else if (auto* container = dynamic_cast<CHardware*>(entity)) {
        if (wants({eBoardInHardware, eBoardInHardwareInDoor, eBoardInHardwareInDrawer}))
            forEachElement<CBoard>(container->boards(), board);
    } else if (auto* door = dynamic_cast<CDoor*>(entity); door && parent.type == eDoorInAssembly) {
        if (wants({eBoardInDoor}))
            forEachElement<CBoard>(door->boards(), board);
        if (wants({eHardwareInDoor}))
            forEachElement<CHardware>(door->hardwareItems(), hardware);
    } else if (auto* drawer = dynamic_cast<CDrawer*>(entity); drawer && parent.type == eDrawerInAssembly) {
        if (wants({eBoardInDrawer}))
            forEachElement<CBoard>(drawer->boards(), board);
        if (wants({eHardwareInDrawer}))
            forEachElement<CHardware>(drawer->hardwareItems(), hardware);
    }
}

bool SpreadsheetForm::isEnabledFor(IModel* model, eElementChangeSource source, ActionDetails* details) const
{
    CProject* project = model ? model->getCurrentProject() : nullptr;
    const ProjectEditModes::Flags modes = project ? ProjectEditModes::of(*project) : ProjectEditModes::Flags();
    if (source == eSurfaceEditMode)
        return !modes.surfaceEditMode;
    if (source == eDimensionMode && details) {
        const CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
        if (drawings && drawings->hasOpenDrawing())
            return false;
        const auto* line = dynamic_cast<const DimLineActionDetails*>(details);
        return IsDimensionEntered(model, line ? line->viewNumber : -1);
    }
    const CAssembly* assembly = model ? model->getCurrentAssembly() : nullptr;
    return project && !modes.surfaceEditMode && !modes.slantingEditMode && !modes.shrinkStretchMode &&
           !(assembly && assembly->getExplodeMode());
}

void SpreadsheetForm::applyModeSources(IModel* model, eElementChangeSource source, ActionDetails* details,
                                       bool& done)
{
    CProject* project = model ? model->getCurrentProject() : nullptr;
    const ProjectEditModes::Flags modes = project ? ProjectEditModes::of(*project) : ProjectEditModes::Flags();
    done = true;
    switch (source) {
    case eModelReset:
        m_fillPending = false;
        clearAll();
        setCurrentItem(nullptr);
        return;
    case eSlantingEditMode: setEnabled(!modes.slantingEditMode); return;
    case eShrinkStretchMode: setEnabled(!modes.shrinkStretchMode); return;
    case eDimensionMode:
        if (details && details->actionType == ActionDetails::eUpdateAction)
            setEnabled(isEnabledFor(model, source, details));
        return;
    case eDeselectAll: m_view->deselectAllItems(); return;
    case eSettingsApplied: {
        ItemIdentifier identifier;
        if (project)
            project->getIdentifier(&identifier);
        reloadItemsFromParent(identifier, eInvalidItem);
        return;
    }
    default: done = false; return;
    }
}

void SpreadsheetForm::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    // A record that changes rows finds them filled; the load's own plain records leave them.
    if (details || source == eSpreadsheetFilter || source == eSurfaceEditMode || source == eBoardSlant)
        fillPendingRows();
    bool done = false;
    applyModeSources(model, source, details, done);
    if (done)
        return;
    setEnabled(isEnabledFor(model, source, details));
    const bool silent = m_view->isSilent();
    m_view->setSilent(true);
    if (details)
        applyRecord(model, source, *details);
    m_view->setSilent(silent);
    switch (source) {
    case eHierarchyLevel:
        if (details)
            applyLevelRecord(model);
        break;
    case eSpreadsheetFilter:
        m_updating = false;
        m_view->showHideRows();
        break;
    case eModelLoaded: scheduleInitialLoad(); break;
    case eSurfaceEditMode:
    case eBoardSlant:
        if (CBoard* board = model ? model->getCurrentBoard() : nullptr) {
            ItemIdentifier identifier;
            board->getIdentifier(&identifier);
            updateBoard(identifier);
        }
        break;
    default: break;
    }
}

void SpreadsheetForm::applyRecord(IModel* model, eElementChangeSource source, ActionDetails& details)
{
    if (details.actionType == ActionDetails::eSelectionAction) {
        applySelectionRecord(model, details);
        return;
    }
    if (details.actionType > ActionDetails::eUpdateAction)
        return;
    m_updating = true;
    m_view->setConnectionWithModelActive(false);
    if (source == eProjectItem)
        onManipulateProject(details);
    else if (source >= eAssemblyItem && source <= eBoardInHardwareInDrawer)
        onInsertDeleteCloneUpdate(source, details);
    const ItemIdentifier* identifier = details.getIdentifier();
    if (identifier && details.getDoUndoActionType() != ActionDetails::eDeleteAction)
        widenColumnsFor(*identifier);
    if (details.getDoUndoActionType() == ActionDetails::eDeleteAction && spreadsheetType() == eObjectSpreadsheet &&
        identifier && *identifier == m_shownParent)
        clearAll();
    m_updating = false;
    m_view->setConnectionWithModelActive(true);
}

void SpreadsheetForm::applySelectionRecord(IModel* model, ActionDetails& details)
{
    m_updating = true;
    const std::vector<ItemIdentifier> selection = model ? model->getCurrentSelection() : std::vector<ItemIdentifier>();
    const ItemIdentifier* identifier = details.getIdentifier();
    if (selection.size() >= 2) {
        m_view->updateViewSelectionSilently(QList<ItemIdentifier>(selection.begin(), selection.end()));
    } else if (identifier) {
        selectItem(*identifier);
        if (spreadsheetType() == eObjectSpreadsheet && identifier->type == eAssemblyItem)
            reloadItemsFromParent(*identifier, m_childKind);
    }
    m_updating = false;
}

void SpreadsheetForm::applyLevelRecord(IModel* model)
{
    giveUpNotVerifiedRow();
    if (spreadsheetType() == eLevelSpreadsheet) {
        const bool projectLevel = model && model->getCurrentLevel() == eProjectLevel;
        reloadItemsFromParent(projectLevel || !model ? ItemIdentifier() : model->getCurrentContainer(), eInvalidItem);
    }
    const int level = model ? model->getCurrentLevel() : -1;
    m_view->setConnectionWithModelActive(false);
    m_view->setOriginChechboxesEnabled(!isBoardLevel(level));
    m_view->setConnectionWithModelActive(true);
}

void SpreadsheetForm::onManipulateProject(ActionDetails& details)
{
    const ItemIdentifier* identifier = details.getIdentifier();
    if (details.actionType != ActionDetails::eUpdateAction || !identifier || !isValidParent(*identifier))
        return;
    updateProject(controllerModel()->getCurrentProject());
}

void SpreadsheetForm::onInsertDeleteCloneUpdate(eElementChangeSource source, ActionDetails& details)
{
    const ItemIdentifier* recorded = details.getIdentifier();
    if (!recorded)
        return;
    const ItemIdentifier identifier = *recorded;
    m_updating = true;
    CModel* model = controllerModel();
    switch (details.getDoUndoActionType()) {
    case ActionDetails::eInsertAction: insertRecordedItem(model, source, identifier); break;
    case ActionDetails::eDeleteAction: removeItem(identifier); break;
    default:
        if (details.actionType == ActionDetails::eUpdateAction)
            refreshRow(identifier);
        break;
    }
}

void SpreadsheetForm::insertRecordedItem(IModel* model, eElementChangeSource source, const ItemIdentifier& identifier)
{
    // A table shows one level: a record for another container's item adds no row.
    const bool shownLevel = identifier.parentContainerIdentifier() == m_shownParent ||
                            (m_shownParent.type == eProjectItem && source == eAssemblyItem);
    if (spreadsheetType() == eLevelSpreadsheet && !shownLevel)
        return;
    if (spreadsheetType() == eObjectSpreadsheet &&
        (m_shownParent.type != eAssemblyItem || !shownLevel || m_model->getItem(identifier)))
        return;
    IEntity* entity = model->getEntityFromId(identifier);
    // An insert fills the rows it makes.
    if (auto* assembly = dynamic_cast<CAssembly*>(entity); assembly && source == eAssemblyItem)
        insertAssembly(identifier, assembly);
    else if (auto* door = dynamic_cast<CDoor*>(entity); door && source == eDoorInAssembly)
        insertDoor(identifier, door);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity); drawer && source == eDrawerInAssembly)
        insertDrawer(identifier, drawer);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        insertHardware(identifier, hardware);
    else if (auto* board = dynamic_cast<CBoard*>(entity))
        insertBoard(board);
    else
        return;
    if (model->getCurrentLevel() == ItemIdentifier::getHierarchLevelFromId(identifier))
        selectItem(identifier);
}

void SpreadsheetForm::onMultipleSelect(QList<ItemIdentifier>)
{
    if (m_updating || !m_view->getCurrent())
        return;
    setCurrentItem(m_view->getCurrent());
    createSelectionChangedCmd();
}

std::vector<SHItem*> SpreadsheetForm::currentSelection() const
{
    std::vector<SHItem*> rows;
    std::set<SHItem*> seen;
    const auto* itemView = dynamic_cast<const QAbstractItemView*>(m_view);
    for (const QModelIndex& index : itemView->selectionModel()->selectedIndexes()) {
        ISHItem* item = m_model->itemFromIndex(index);
        auto* row = item ? dynamic_cast<SHItem*>(item->root()) : nullptr;
        if (row && seen.insert(row).second)
            rows.push_back(row);
    }
    return rows;
}

void SpreadsheetForm::createSelectionChangedCmd()
{
    std::vector<ItemIdentifier> identifiers;
    for (SHItem* row : currentSelection())
        identifiers.push_back(row->identifier());
    if (identifiers.empty())
        return;
    std::list<std::string> messages;
    m_updating = true;
    executeOwnCommand(CSelectItemsCommand::create(identifiers, false), messages);
    m_updating = false;
}

void SpreadsheetForm::selectItem(const ItemIdentifier& identifier)
{
    m_view->deselectAllItems();
    SHItem* row = m_model->getItem(identifier);
    setCurrentItem(row);
    setCurrentViewIdx(row);
}

void SpreadsheetForm::setCurrentViewIdx(SHItem* row)
{
    if (!row)
        return;
    const bool silent = m_view->isSilent();
    m_view->setSilent(true);
    m_view->setCurrent(row->index());
    m_view->setSilent(silent);
}

void SpreadsheetForm::giveUpNotVerifiedRow()
{
    SHItem* row = std::exchange(m_notVerifiedRow, nullptr);
    if (!row)
        return;
    row->setRowOk(true);
    refreshRow(row->identifier());
}

void SpreadsheetForm::setCurrentItem(ISHItem* item)
{
    giveUpNotVerifiedRow();
    m_currentRow = item ? dynamic_cast<SHItem*>(item->root()) : nullptr;
}

void SpreadsheetForm::deselectAllInView()
{
    m_view->deselectAllItems();
}

void SpreadsheetForm::EnterNotVierifiedState(std::list<std::string>& messages)
{
    m_notVerifiedRow = m_currentRow;
    // What the model refused is not shown as if it were kept: every row of the step shows the
    // model's values again, and the refused one blinks with the reasons.
    const bool updating = std::exchange(m_updating, true);
    for (const PendingRow& pending : m_pendingRows)
        refreshRow(pending.identifier);
    m_updating = updating;
    emit EnteredNotVerifiedState(messages);
}

void SpreadsheetForm::LeaveNotVierifiedState()
{
    // The base leaves the state at every record; the panels hear of it only when a row was
    // refused, or they would lose messages of their own.
    SHItem* row = std::exchange(m_notVerifiedRow, nullptr);
    if (!row)
        return;
    row->setRowOk(true);
    emit LeftNotVerifiedState();
}

bool SpreadsheetForm::isLeaveAllowed(eElementChangeSource, ActionDetails*)
{
    return m_notVerifiedRow == nullptr;
}

void SpreadsheetForm::onBlinking(bool on)
{
    if (!m_notVerifiedRow)
        return;
    m_notVerifiedRow->setRowOk(!on);
    m_view->showHideRows();
    m_view->updateViewPort();
}

QString SpreadsheetForm::levelTitle(int level)
{
    const auto found = kLevelSpreadsheetTitleMap().find(level);
    return found == kLevelSpreadsheetTitleMap().end() ? QString() : found->second;
}

void SpreadsheetForm::updateWindowTitle()
{
    QString title;
    const auto titleIn = [](const std::map<int, QString>& titles, int key) {
        const auto found = titles.find(key);
        return found == titles.end() ? QString() : found->second;
    };
    switch (spreadsheetType()) {
    case eGeneralSpreadsheet: title = translated("General spreadsheet"); break;
    case eLevelSpreadsheet: title = levelTitle(controllerModel() ? controllerModel()->getCurrentLevel() : -1); break;
    default: title = titleIn(kObjectSpreadsheetTitleMap(), m_childKind); break;
    }
    setWindowTitle(title);
    emit windowTitleUpdated(title);
}

bool SpreadsheetForm::holdsPendingEdit() const
{
    return m_view && m_view->hasOpenEditor();
}

bool SpreadsheetForm::applyFocusedEditor(QString& reason)
{
    if (!m_view)
        return true;
    if (!m_view->commitOpenEditor(reason))
        return false;
    // A size or a place committed alone leaves its axis not adding up, and nothing is applied
    // until the axis is made whole: the save says so rather than writing the old values.
    ISHItem* current = m_view->getCurrent();
    auto* row = current ? dynamic_cast<SHItem*>(current->root()) : nullptr;
    if (!row || row->cells().size() != SHCell::kCellCount)
        return true;
    reason = axisProblems(row).join(QLatin1Char('\n'));
    return reason.isEmpty();
}
