#include "Workspace/NavigationWidgetController.h"

#include "ui/navigation-widget/NavigationModel.h"
#include "Workspace/NavigationWidget.h"

#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IEntity.h"
#include "Model/IModel.h"
#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/IController.h"
#include "ui/actions/ActionFactory.h"
#include "ui/docks/DockWidget.h"

#include <QAction>
#include <QDebug>
#include <QHeaderView>
#include <QMainWindow>
#include <QSignalBlocker>

namespace
{
bool isFaceOrHole(int itemKind)
{
    return itemKind == eEdge || itemKind == eSurface || itemKind == eHoleInEdge || itemKind == eHoleInSurface;
}
}

NavigationWidgetController::NavigationWidgetController(ActionFactory& actions, QObject* parent)
    : QObject(parent)
{
    m_dock = new DockWidget;
    m_dock->setAllowedAreas(Qt::RightDockWidgetArea);
    m_dock->setObjectName(getDockWidgetName());
    m_dock->setMinimumSize(300, 300);
    m_model = new NavigationModel(this);
    m_view = new NavigationWidget(m_model);
    m_view->show();
    m_dock->setWidget(m_view);
    m_dock->setWindowTitle(tr("Work Level"));
    // The name column fills the view; the model has no column yet to give a resize mode to.
    m_view->header()->setStretchLastSection(true);

    IController* controller = GET_CONTROLLER();
    connect(controller, &IController::modelLoaded, this, &NavigationWidgetController::onModelLoaded,
            Qt::DirectConnection);
    connect(controller, &IController::ModelChanged, this, &NavigationWidgetController::onModelUpdated,
            Qt::DirectConnection);
    connect(controller, &IController::modelReset, this, [this] { m_model->clearRows(); }, Qt::DirectConnection);
    connect(m_view, &NavigationWidget::itemsSelected, this, &NavigationWidgetController::onChangeSelection,
            Qt::DirectConnection);
    connect(m_view, &NavigationWidget::itemDoubleClicked, this, &NavigationWidgetController::onChangeLevel,
            Qt::DirectConnection);

    QAction* workLevel = actions.get(QStringLiteral("kShowHideWorkLevelAction"));
    connect(m_dock, &DockWidget::closed, workLevel, [workLevel] { emit workLevel->triggered(false); });
}

NavigationWidgetController::~NavigationWidgetController()
{
    delete m_dock;
}

QString NavigationWidgetController::getDockWidgetName()
{
    return QStringLiteral("NavigationDockWidget");
}

void NavigationWidgetController::init(QWidget* mainWindow, Qt::DockWidgetArea area)
{
    m_dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    if (area == Qt::TopDockWidgetArea) {
        qWarning() << "Invalid dock area for the Navigation Panel. Use the default one - right side dock area.";
        area = Qt::RightDockWidgetArea;
    }
    auto* window = qobject_cast<QMainWindow*>(mainWindow);
    Q_ASSERT_X(window, "NavigationWidgetController::init", "the navigator docks into a QMainWindow");
    window->addDockWidget(area, m_dock);
    m_dock->hide();
}

void NavigationWidgetController::showNavigator(bool visible)
{
    m_dock->setVisible(visible);
    m_view->setVisible(visible);
}

bool NavigationWidgetController::filterUpdateSources(eElementChangeSource source) const
{
    switch (source) {
    case eHierarchyLevel:
    case eSpreadsheetFilter:
    case eModelReset:
    case eModelLoaded:
    case eExplodeMode:
    case eSurfaceEditMode:
    case eSlantingEditMode:
    case eBoardSlant:
    case eDimensionMode:
    case eShrinkStretchMode:
    case eDeselectAll: return true;
    default: return NavigationModel::isShownType(source);
    }
}

void NavigationWidgetController::onModelLoaded()
{
    CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (!project)
        return;
    m_model->setToolTipsEnabled(true);
    m_model->resetWithProject(project);
    showNavigator(true);
    // The project's own row open, every row below it folded; one pass over the tree, where
    // folding each row in turn laid the whole tree out again at each.
    m_view->collapseAll();
    if (m_model->rowCount() > 0)
        m_view->expand(m_model->index(0, 0));
}

const ItemIdentifier* NavigationWidgetController::usableIdentifier(const CActionInfo& record)
{
    const ActionDetails* details = record.getDetails();
    if (!details || isFaceOrHole(details->itemKind) || details->actionType > ActionDetails::eSelectionAction)
        return nullptr;
    const ItemIdentifier* identifier = details->getIdentifier();
    if (!identifier || identifier->type == eInvalidItem)
        return nullptr;
    if (identifier->ids.empty() && identifier->type != eProjectItem)
        return nullptr;
    return identifier;
}

void NavigationWidgetController::onModelUpdated(const std::vector<CActionInfo>& records)
{
    QItemSelection pending;
    bool replace = false;
    {
        // Rows the records remove or rebuild move Qt's selection of the tree: that is no pick of
        // the user, and a selection command made from it would cut off the redo.
        const QSignalBlocker quiet(m_view->selectionModel());
        for (const CActionInfo& record : records)
            if (filterUpdateSources(record.getChangeSource()))
                applyRecord(record, pending, replace);
    }
    applySelection(pending, replace);
}

void NavigationWidgetController::applyRecord(const CActionInfo& record, QItemSelection& pending, bool& replace)
{
    const eElementChangeSource source = record.getChangeSource();
    if (source == eHierarchyLevel || source == eDeselectAll)
        replace = true;
    const ItemIdentifier* identifier = usableIdentifier(record);
    if (!identifier)
        return;
    const ActionDetails& details = *record.getDetails();
    switch (details.actionType) {
    case ActionDetails::eInsertAction:
    case ActionDetails::eCloneAction:
        if (details.undo) {
            m_model->deleteItem(*identifier);
        } else if (const QModelIndex row = m_model->insertItem(*identifier); row.isValid()) {
            pending = QItemSelection(row, row);
            replace = true;
        }
        break;
    case ActionDetails::eDeleteAction:
        if (details.undo)
            restoreDeleted(*identifier, pending);
        else
            m_model->deleteItem(*identifier);
        break;
    case ActionDetails::eUpdateAction: m_model->updateItem(*identifier); break;
    default: {
        const QModelIndex row = m_model->indexForIdentifier(*identifier);
        pending.select(row, row);
    }
    }
}

void NavigationWidgetController::restoreDeleted(const ItemIdentifier& identifier, QItemSelection& pending)
{
    IEntity* entity = GET_CONTROLLER()->accessModel()->getEntityFromId(identifier);
    IEntity* parent = entity ? entity->getParent() : nullptr;
    if (!parent)
        return;
    ItemIdentifier parentIdentifier;
    EntityGraphOperations::buildIdentifier(*parent, parentIdentifier);
    const QModelIndex parentRow = m_model->indexForIdentifier(parentIdentifier);
    if (!parentRow.isValid())
        return;
    m_model->updateModelWithEntity(entity, m_model->itemFromIndex(parentRow));
    pending.select(parentRow, parentRow);
}

void NavigationWidgetController::applySelection(const QItemSelection& pending, bool replace)
{
    QItemSelectionModel* selection = m_view->selectionModel();
    if (pending.isEmpty()) {
        if (replace)
            selection->clearSelection();
        return;
    }
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Select;
    if (replace)
        flags |= QItemSelectionModel::Clear;
    {
        const QSignalBlocker blocker(selection);
        selection->select(pending, flags);
    }
    const QModelIndexList indexes = pending.indexes();
    if (!indexes.isEmpty())
        m_view->scrollTo(indexes.last(), QAbstractItemView::EnsureVisible);
    m_view->viewport()->update();
}

void NavigationWidgetController::onChangeSelection(const std::vector<ItemIdentifier>& items)
{
    if (!GET_CONTROLLER()->executeCommand(CSelectItemsCommand::create(items, false), nullptr))
        showModelSelection();
}

void NavigationWidgetController::onChangeLevel(const ItemIdentifier& item)
{
    auto* nested = new CNestedCommands;
    nested->pushCommand(
        CChangeCurrentLevelCommand::create(ItemIdentifier::getHierarchLevelFromContainerId(item), item, true));
    if (!GET_CONTROLLER()->executeCommand(nested, nullptr))
        showModelSelection();
}

void NavigationWidgetController::showModelSelection()
{
    // A pick the user went back from: the tree marks the item the panel still shows.
    IEntity* current = GET_CONTROLLER()->accessModel()->getCurrentItem();
    ItemIdentifier identifier;
    QItemSelection pending;
    if (current && EntityGraphOperations::buildIdentifier(*current, identifier)) {
        const QModelIndex row = m_model->indexForIdentifier(identifier);
        if (row.isValid())
            pending.select(row, row);
    }
    applySelection(pending, true);
    // The click moved the current row too: it goes back with the selection.
    if (!pending.isEmpty()) {
        const QSignalBlocker blocker(m_view->selectionModel());
        m_view->selectionModel()->setCurrentIndex(pending.indexes().first(), QItemSelectionModel::NoUpdate);
    }
}
