/*
 * Keeps a navigation model and its selection in step with the program's model, and lets the bar
 * draw itself from their signals. Change records come in through onModelChanged, which either
 * rebuilds the navigation model or applies renames and selections; both rebuilds and selections
 * end in selectByIdentifier. Clicks go the other way: they become commands for the controller, and
 * this code does not move the selection itself.
 */
#include "ui/breadcrumbs/BreadcrumbsController.h"

#include "ui/breadcrumbs/BreadcrumbsWidget.h"
#include "ui/navigation-widget/NavigationModel.h"

#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IEntity.h"
#include "Model/IModel.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/IController.h"

#include <QItemSelectionModel>

namespace
{
IModel* currentModel()
{
    return GET_CONTROLLER()->accessModel();
}

// The project is the one item identified by its type alone, with no ids; selectByIdentifier makes
// an exception for it.
ItemIdentifier projectIdentifier()
{
    return ItemIdentifier(eProjectItem, {});
}
}

BreadcrumbsController::BreadcrumbsController(QObject* parent)
    : QObject(parent)
    , m_model(new NavigationModel(this))
    , m_selection(new QItemSelectionModel(m_model, this))
{
    connect(GET_CONTROLLER(), &IController::ModelChanged, this, &BreadcrumbsController::onModelChanged,
            Qt::DirectConnection);
}

BreadcrumbsWidget* BreadcrumbsController::createBreadcrumbWidget()
{
    // Created without a parent, so the caller has to take it over.
    auto* bar = new BreadcrumbsWidget;
    // Only the latest bar is remembered, and it is the one that onModelLoaded clears.
    m_bar = bar;
    bar->setModels(m_model, m_selection);
    connect(m_selection, &QItemSelectionModel::currentChanged, bar, &BreadcrumbsWidget::onCurrentItemChanged,
            Qt::DirectConnection);
    connect(m_selection, &QItemSelectionModel::selectionChanged, bar, &BreadcrumbsWidget::onSelectionChanged,
            Qt::DirectConnection);
    connect(bar, &BreadcrumbsWidget::breadcrumbClicked, this, &BreadcrumbsController::onBreadcrumbClicked,
            Qt::DirectConnection);
    connect(m_model, &QAbstractItemModel::rowsRemoved, bar, &BreadcrumbsWidget::onRowsRemoved, Qt::DirectConnection);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, bar, &BreadcrumbsWidget::onRowsAboutToBeRemoved,
            Qt::DirectConnection);
    connect(m_model, &QAbstractItemModel::dataChanged, bar, &BreadcrumbsWidget::onItemDataChanged,
            Qt::DirectConnection);
    if (ApplicationSettings* settings = ApplicationSettings::instance())
        connect(settings, &ApplicationSettings::sceneBackgroundColorChanged, bar,
                &BreadcrumbsWidget::onSceneBackgroundColorChanged);
    if (Config* config = Config::instance())
        bar->onSceneBackgroundColorChanged(config->m_backgroundColor);
    return bar;
}

// Lets through the changes that concern the whole model and those of item types that the
// navigation model shows.
bool BreadcrumbsController::filterUpdateSources(eElementChangeSource source) const
{
    return source == eAllItems || source == eModelReset || source == eModelLoaded
           || NavigationModel::isShownType(source);
}

// A record without details says nothing about what changed, so it counts as a rebuild, as does
// every action other than an update or a selection.
bool BreadcrumbsController::rebuilds(const CActionInfo& record)
{
    const ActionDetails* details = record.getDetails();
    return !details
           || (details->actionType != ActionDetails::eUpdateAction
               && details->actionType != ActionDetails::eSelectionAction);
}

void BreadcrumbsController::onModelChanged(const std::vector<CActionInfo>& records)
{
    // A rebuild shows the current item's path whatever came before it, so of a batch only the
    // last rebuild and the selection records after it change what the bar ends with.
    std::size_t start = 0;
    const CActionInfo* lastRebuild = nullptr;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (filterUpdateSources(records[i].getChangeSource()) && rebuilds(records[i])) {
            // For the records selection, addition, selection, rename, all from accepted sources,
            // the addition at index 1 is the last rebuild and start becomes 2. The first selection
            // is dropped, and the last two records are applied after the rebuild.
            lastRebuild = &records[i];
            start = i + 1;
        }
    if (lastRebuild)
        onModelLoaded(lastRebuild->getChangeSource());
    for (std::size_t i = start; i < records.size(); ++i)
        if (filterUpdateSources(records[i].getChangeSource())) {
            // Each of the two calls ignores records of the other's kind, so at most one of them
            // acts.
            applyUpdateRecord(records[i]);
            applySelectionRecord(records[i]);
        }
}

void BreadcrumbsController::applyUpdateRecord(const CActionInfo& record)
{
    // A renamed item keeps its crumb, which shows the new name.
    const ActionDetails* details = record.getDetails();
    const ItemIdentifier* item = details ? details->getIdentifier() : nullptr;
    if (item && details->actionType == ActionDetails::eUpdateAction && item->type != eInvalidItem)
        m_model->updateItem(*item);
}

void BreadcrumbsController::applySelectionRecord(const CActionInfo& record)
{
    const ActionDetails* details = record.getDetails();
    if (!details || details->actionType != ActionDetails::eSelectionAction)
        return;
    // A selection record from the project selects the project itself, without asking the model for
    // its current item.
    if (record.getChangeSource() == eProjectItem) {
        if (currentModel()->getCurrentProject())
            selectByIdentifier(projectIdentifier());
        return;
    }
    selectByIdentifier(currentModel()->getCurrentItemIdentifier());
}

void BreadcrumbsController::onModelLoaded(eElementChangeSource source)
{
    CProject* project = currentModel()->getCurrentProject();
    // With no project open, the navigation model and the crumbs stay as they were.
    if (!project)
        return;
    m_model->resetWithProject(project);
    // A change of all items starts again at the project; other sources keep the model's current
    // item.
    const ItemIdentifier shown = source == eAllItems ? projectIdentifier() : currentModel()->getCurrentItemIdentifier();
    if (m_bar)
        m_bar->clearCrumbs();
    // Comes after the reset and the clearing, because the index must be looked up in the new rows
    // and the signals it causes must find an empty bar.
    selectByIdentifier(shown);
}

void BreadcrumbsController::selectByIdentifier(const ItemIdentifier& item)
{
    ItemIdentifier target = item;
    // An identifier that leads nowhere is replaced by that of the current container, or by the
    // project when there is none.
    if (target.type == eInvalidItem || (target.ids.empty() && target.type != eProjectItem)) {
        target = projectIdentifier();
        if (IEntity* container = currentModel()->getCurrentContainerEntity())
            EntityGraphOperations::buildIdentifier(*container, target);
    }
    const QModelIndex row = m_model->indexForIdentifier(target);
    // An item that the navigation model does not hold leaves both the current index and the
    // selection alone.
    if (!row.isValid())
        return;
    // The Current flag selects nothing by itself, so this only moves the current index. The
    // selection is set separately below and marks the current container, which may be a different
    // row from the target.
    m_selection->setCurrentIndex(row, QItemSelectionModel::Current);
    IEntity* container = currentModel()->getCurrentContainerEntity();
    if (!container)
        return;
    ItemIdentifier containerIdentifier;
    EntityGraphOperations::buildIdentifier(*container, containerIdentifier);
    m_selection->select(m_model->indexForIdentifier(containerIdentifier), QItemSelectionModel::ClearAndSelect);
}

void BreadcrumbsController::onBreadcrumbClicked(const QModelIndex& index)
{
    onChangeLevel(m_model->identifierFromIndex(index));
}

void BreadcrumbsController::onChangeLevel(const ItemIdentifier& item)
{
    // Selecting the item and changing the level travel as one nested command, so the controller is
    // called once for both. The selection is pushed first.
    auto* nested = new CNestedCommands;
    nested->pushCommand(CSelectItemsCommand::create(item, false));
    nested->pushCommand(
        CChangeCurrentLevelCommand::create(ItemIdentifier::getHierarchLevelFromContainerId(item), item, true));
    GET_CONTROLLER()->executeCommand(nested, nullptr);
}

// Selects the item without changing the level, unlike onChangeLevel.
void BreadcrumbsController::onChangeSelection(const ItemIdentifier& item)
{
    GET_CONTROLLER()->executeCommand(CSelectItemsCommand::create(std::vector<ItemIdentifier>{item}, false), nullptr);
}
