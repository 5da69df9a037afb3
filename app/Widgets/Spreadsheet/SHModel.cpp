#include "Widgets/Spreadsheet/SHModel.h"

#include "Model/IModel.h"
#include "Model/SHFilter.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "commands/IController.h"

#include <QFont>

#include <algorithm>
#include <initializer_list>

namespace {

const std::vector<int> kNonEditableProjectItemColumns{1, 4, 7, 10, 11, 12, 13, 14};
const std::vector<int> kNonCheckableProjectItemColumns{10, 11, 12};
const std::vector<int> kNonEditableRegularItemColumns{10, 11, 12, 13, 14};
constexpr int kThicknessColumn = 14;
constexpr int kBoldWeight = 75;

bool contains(const std::vector<int>& columns, int column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// The level of the container an item of that type sits in.
eHierarchyLevelType rowLevel(int itemType)
{
    static const int levels[] = {-1, 0, 1, 1, 1, 1, 3, 4, 3, 4, 5, 7, 10};
    return static_cast<eHierarchyLevelType>(levels[itemType - eProjectItem]);
}

int idAt(const ItemIdentifier& identifier, std::size_t position)
{
    return position < identifier.ids.size() ? identifier.ids[position] : -1;
}

} // namespace

SHModel::SHModel(QObject* parent) : QStandardItemModel(0, kTableHeaderData().size(), parent) {}

const QStringList& SHModel::kTableHeaderData()
{
    static const QStringList titles{tr("Item Name"), tr("Left"),   tr("Width"),  tr("Right"),
                                    tr("Bottom"),    tr("Height"), tr("Top"),    tr("Front"),
                                    tr("Depth"),     tr("Back"),   tr("Hidden"), tr("Colored"),
                                    tr("Origin"),    tr("Grain Direction"), tr("Thickness"), tr("Notes")};
    return titles;
}

ISHItem* SHModel::itemFromIndex(const QModelIndex& index) const
{
    return getItem(QStandardItemModel::itemFromIndex(index));
}

ISHItem* SHModel::getItem(const QModelIndex& index) const { return itemFromIndex(index); }

ISHItem* SHModel::getItem(QStandardItem* item) { return dynamic_cast<ISHItem*>(item); }

SHItem* SHModel::getProject() const { return dynamic_cast<SHItem*>(item(0, 0)); }

SHItem* SHModel::getItem(const ItemIdentifier& identifier) const
{
    return m_type == eGeneralSpreadsheet ? getTreeItem(identifier) : getItemFromRoot(identifier);
}

SHItem* SHModel::getTreeItem(const ItemIdentifier& identifier) const
{
    const int id0 = idAt(identifier, 0);
    const int id1 = idAt(identifier, 1);
    const int id2 = idAt(identifier, 2);
    switch (identifier.type) {
    case eProjectItem: return getProject();
    case eAssemblyItem: return getProjectLevelItem(id0, eAssemblyItem);
    case eBoardInAssembly:
    case eHardwareInAssembly:
    case eDoorInAssembly:
    case eDrawerInAssembly: return getAssemblyLevelItem(id0, id1, identifier.type);
    case eBoardInDoor:
    case eHardwareInDoor: return getDoorLevelItem(id0, id1, id2, identifier.type);
    case eBoardInDrawer:
    case eHardwareInDrawer: return getDrawerLevelItem(id0, id1, id2, identifier.type);
    case eBoardInHardware: return getHardwareLevelItem(id0, id1, id2, eBoardInHardware);
    case eBoardInHardwareInDoor: return getBoardInHardwareInDoor(identifier);
    case eBoardInHardwareInDrawer: return getBoardInHardwareInDrawer(identifier);
    default: return nullptr;
    }
}

SHItem* SHModel::getItemFromRoot(const ItemIdentifier& identifier) const
{
    for (int row = 0; row < rowCount(); ++row) {
        auto* found = dynamic_cast<SHItem*>(item(row, 0));
        if (found && found->identifier() == identifier)
            return found;
    }
    return nullptr;
}

SHItem* SHModel::childRow(const QStandardItem* container, int modelId, int itemType)
{
    if (!container)
        return nullptr;
    for (int row = 0; row < container->rowCount(); ++row) {
        auto* child = dynamic_cast<SHItem*>(container->child(row, 0));
        if (child && child->modelId() == modelId && child->type() == itemType)
            return child;
    }
    return nullptr;
}

SHItem* SHModel::getProjectLevelItem(int modelId, int itemType) const
{
    return childRow(getProject(), modelId, itemType);
}

SHItem* SHModel::getAssemblyLevelItem(int assemblyId, int modelId, int itemType) const
{
    return childRow(getProjectLevelItem(assemblyId, eAssemblyItem), modelId, itemType);
}

SHItem* SHModel::getDoorLevelItem(int assemblyId, int containerId, int modelId, int itemType) const
{
    return childRow(getAssemblyLevelItem(assemblyId, containerId, eDoorInAssembly), modelId, itemType);
}

SHItem* SHModel::getDrawerLevelItem(int assemblyId, int containerId, int modelId, int itemType) const
{
    return childRow(getAssemblyLevelItem(assemblyId, containerId, eDrawerInAssembly), modelId, itemType);
}

SHItem* SHModel::getHardwareLevelItem(int assemblyId, int containerId, int modelId, int itemType) const
{
    return childRow(getAssemblyLevelItem(assemblyId, containerId, eHardwareInAssembly), modelId, itemType);
}

SHItem* SHModel::getBoardInHardwareInDoor(const ItemIdentifier& identifier) const
{
    const SHItem* hardware = getDoorLevelItem(idAt(identifier, 0), idAt(identifier, 1), idAt(identifier, 2),
                                              eHardwareInDoor);
    return childRow(hardware, idAt(identifier, 3), eBoardInHardwareInDoor);
}

SHItem* SHModel::getBoardInHardwareInDrawer(const ItemIdentifier& identifier) const
{
    const SHItem* hardware = getDrawerLevelItem(idAt(identifier, 0), idAt(identifier, 1), idAt(identifier, 2),
                                                eHardwareInDrawer);
    return childRow(hardware, idAt(identifier, 3), eBoardInHardwareInDrawer);
}

SHItem* SHModel::insertItem(const ItemIdentifier& identifier)
{
    const int type = identifier.type;
    if (type < eProjectItem || type > eBoardInHardwareInDrawer)
        return nullptr;
    // A table is flat: only the tree nests rows under their container's row.
    QStandardItem* parent = type == eProjectItem || m_type != eGeneralSpreadsheet
                                ? nullptr
                                : getItem(identifier.parentContainerIdentifier());
    if (!parent)
        parent = invisibleRootItem();
    const int modelId = type == eProjectItem || identifier.ids.empty() ? -1 : identifier.ids.back();
    auto* row = new SHItem(parent, static_cast<eElementChangeSource>(type), rowLevel(type), modelId);
    row->setIdentifier(identifier);
    return row;
}

ItemIdentifier SHModel::getItemIdentifier(ISHItem* item) { return item ? item->identifier() : ItemIdentifier(); }

SHFilter* SHModel::filter() const
{
    const IController* controller = GET_CONTROLLER();
    const IModel* model = controller ? controller->accessModel() : nullptr;
    return model ? model->getFilterByType(m_type) : nullptr;
}

std::vector<int> SHModel::getColumnIndexesToHide() const { return {kThicknessColumn}; }

QVariant SHModel::data(const QModelIndex& index, int role) const
{
    const auto* row = dynamic_cast<const SHItem*>(itemFromIndex(index));
    if (!row || (role != Qt::EditRole && role != Qt::DisplayRole))
        return QStandardItemModel::data(index, role);
    const QString name = QString::fromStdString(row->getName());
    if (role == Qt::EditRole || row->getNameExtension().isEmpty())
        return name;
    return QString("%1 - %2").arg(name, row->getNameExtension());
}

QVariant SHModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && section >= 0 && section < kTableHeaderData().size())
        return kTableHeaderData().at(section);
    const SHFilter* columnFilter = filter();
    const bool filtered = columnFilter && columnFilter->isColumnFiltered(section);
    if (filtered && role == Qt::FontRole) {
        QFont font = QStandardItemModel::headerData(section, orientation, role).value<QFont>();
        font.setWeight(kBoldWeight);
        return font;
    }
    if (filtered && role == Qt::ForegroundRole)
        return QColor(Qt::darkMagenta);
    return QStandardItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags SHModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QStandardItemModel::flags(index);
    if (!index.isValid())
        return result;
    const ISHItem* item = itemFromIndex(index);
    const int column = index.column();
    if (item && item->level() == -1) {
        if (contains(kNonEditableProjectItemColumns, column))
            result &= ~Qt::ItemIsEditable;
        if (contains(kNonCheckableProjectItemColumns, column))
            result &= ~Qt::ItemIsEnabled;
    } else if (contains(kNonEditableRegularItemColumns, column)) {
        result &= ~Qt::ItemIsEditable;
    }
    return result;
}
