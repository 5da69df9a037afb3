/*
 * Builds and patches a tree of QStandardItem rows that mirrors the project's entities.
 * appendItem() makes one row and enters it in m_rows; updateModelWithEntity() calls it for an
 * entity and its descendants, and both the full reset and insertItem() go through that. Later
 * renames and removals find their row by identifier in m_rows. The items belong to the Qt model
 * and m_rows holds plain pointers to them, so an entry has to be dropped before its row is
 * destroyed.
 */
#include "ui/navigation-widget/NavigationModel.h"

#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IEntity.h"
#include "Model/IModel.h"
#include "commands/IController.h"

#include <QDebug>

#include <unordered_map>
#include <vector>

namespace
{
// A type without a label gives an empty text, which getToolTipTextForItem() turns into no tool tip
// at all.
QString kindText(int type)
{
    switch (type) {
    case eProjectItem: return NavigationModel::tr("Project");
    case eAssemblyItem: return NavigationModel::tr("Assembly");
    case eBoardInAssembly: return NavigationModel::tr("Assembly Board");
    case eHardwareInAssembly: return NavigationModel::tr("Assembly Hardware");
    case eDoorInAssembly: return NavigationModel::tr("Assembly Door");
    case eDrawerInAssembly: return NavigationModel::tr("Assembly Drawer");
    case eBoardInDoor: return NavigationModel::tr("Door Board");
    case eBoardInDrawer: return NavigationModel::tr("Drawer Board");
    case eHardwareInDoor: return NavigationModel::tr("Door Hardware");
    case eHardwareInDrawer: return NavigationModel::tr("Drawer Hardware");
    case eBoardInHardware:
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer: return NavigationModel::tr("Hardware Board Details");
    default: return {};
    }
}

ItemIdentifier identifierOf(const IEntity& entity)
{
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(entity, identifier);
    return identifier;
}
}

NavigationModel::NavigationModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

bool NavigationModel::isShownType(int type)
{
    // The test is a range, so it depends on the order of the enumerators: a type whose value falls
    // between these two gets a row, even when kindText() has no label for it.
    return type >= eProjectItem && type <= eBoardInHardwareInDrawer;
}

QStandardItem* NavigationModel::itemFor(const ItemIdentifier& identifier) const
{
    const auto found = m_rows.find(identifier);
    return found == m_rows.end() ? nullptr : found->second;
}

QModelIndex NavigationModel::indexForIdentifier(const ItemIdentifier& identifier) const
{
    QStandardItem* item = itemFor(identifier);
    return item ? item->index() : QModelIndex();
}

ItemIdentifier NavigationModel::identifierFromIndex(const QModelIndex& index) const
{
    const QVariant value = index.data(kIdentifierRole);
    return value.canConvert<ItemIdentifier>() ? value.value<ItemIdentifier>() : ItemIdentifier();
}

QString NavigationModel::getToolTipTextForItem(const ItemIdentifier*, const IEntity* entity)
{
    const QString kind = entity ? kindText(entity->getType()) : QString();
    if (kind.isEmpty())
        return {};
    return tr("Double click \"") + QString::fromStdString(entity->getName()) + tr("\" to enter ") + kind
           + tr(" level.");
}

QModelIndex NavigationModel::appendItem(IEntity* entity, QStandardItem* parent)
{
    if (!entity || !isShownType(entity->getType()))
        return {};
    const ItemIdentifier identifier = identifierOf(*entity);
    auto* item = new QStandardItem(QString::fromStdString(entity->getName()));
    // The role data goes in before the row is inserted, so a view that is told of the new row
    // finds it complete.
    item->setData(QVariant::fromValue(identifier), kIdentifierRole);
    if (m_toolTips)
        item->setData(getToolTipTextForItem(&identifier, entity), Qt::ToolTipRole);
    QStandardItem* under = parent ? parent : invisibleRootItem();
    under->insertRow(under->rowCount(), item);
    // A second row with the same identifier takes over the entry; forgetSubtree() allows for that.
    m_rows[identifier] = item;
    return item->index();
}

QModelIndex NavigationModel::updateModelWithEntity(IEntity* entity, QStandardItem* parent)
{
    // One pre-order walk gives every shown descendant in child order; a descendant lands under
    // its parent's row, and one below an unshown entity finds no row and is left out.
    const QModelIndex top = appendItem(entity, parent);
    if (!top.isValid())
        return top;
    // Parents are looked up by entity pointer, for this walk only. With project P, assembly A and
    // board B inside A, the row of P is entered here, A is placed under it and entered in turn,
    // and B then finds A.
    std::unordered_map<const IEntity*, QStandardItem*> rowOf{{entity, itemFromIndex(top)}};
    entity->forEachChild([&](IEntity& child) {
        const auto parentRow = rowOf.find(child.getParent());
        if (parentRow != rowOf.end()) {
            const QModelIndex index = appendItem(&child, parentRow->second);
            if (index.isValid())
                rowOf.emplace(&child, itemFromIndex(index));
        }
        return true;
    });
    return top;
}

void NavigationModel::clearRows()
{
    // The index is emptied first: clear() destroys the items and signals a reset, and a slot that
    // looks up an identifier at that moment must not meet a dangling pointer.
    m_rows.clear();
    clear();
}

void NavigationModel::resetWithProject(CProject* project)
{
    // forgetSubtree() reads the identifiers from the rows, so it runs while they still exist. With
    // a null project the tree ends up empty.
    if (QStandardItem* first = item(0))
        forgetSubtree(first);
    removeRow(0);
    clearRows();
    updateModelWithEntity(project, nullptr);
}

QModelIndex NavigationModel::insertItem(const ItemIdentifier& identifier)
{
    // An unknown identifier and an entity without a parent both end in the warning below.
    IEntity* entity = GET_CONTROLLER()->accessModel()->getEntityFromId(identifier);
    IEntity* parent = entity ? entity->getParent() : nullptr;
    QStandardItem* parentRow = parent ? itemFor(identifierOf(*parent)) : nullptr;
    if (!parentRow) {
        qWarning() << "NavigationModel: ivalid parent item.";
        return {};
    }
    return updateModelWithEntity(entity, parentRow);
}

void NavigationModel::updateItem(const ItemIdentifier& identifier)
{
    QStandardItem* row = itemFor(identifier);
    IEntity* entity = row ? GET_CONTROLLER()->accessModel()->getEntityFromId(identifier) : nullptr;
    if (entity)
        row->setData(QString::fromStdString(entity->getName()), Qt::DisplayRole);
}

void NavigationModel::deleteItem(const ItemIdentifier& identifier)
{
    QStandardItem* row = itemFor(identifier);
    if (!row)
        return;
    // The entity is not consulted, so it may already be gone from the model. The index entries go
    // before removeRow() destroys the items.
    forgetSubtree(row);
    // QStandardItem::parent() is null for a top-level row, which hangs under the invisible root.
    QStandardItem* parent = row->parent() ? row->parent() : invisibleRootItem();
    parent->removeRow(row->row());
}

void NavigationModel::forgetSubtree(QStandardItem* item)
{
    for (int r = 0; r < item->rowCount(); ++r)
        if (QStandardItem* child = item->child(r))
            forgetSubtree(child);
    const auto found = m_rows.find(identifierFromIndex(item->index()));
    // Just the entry that points at this very item goes; if another row has taken over the
    // identifier, its entry stays.
    if (found != m_rows.end() && found->second == item)
        m_rows.erase(found);
}
