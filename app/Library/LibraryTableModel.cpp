#include "Library/LibraryTableModel.h"

#include "Library/IStandardDataProvider.h"
#include "Library/LibraryChildren.h"
#include "Library/StandardDataProviderFactory.h"

#include "Model/IEntity.h"
#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"

namespace {

constexpr int kNotAppliances = -5;
constexpr int kAppliances = 4;

struct Category
{
    int providerType;
    int flag;
};

Category categoryOf(LibraryTableModel::ItemType type)
{
    switch (type) {
    case LibraryTableModel::Door: return {StandardDataProviderFactory::kDoors, kNotAppliances};
    case LibraryTableModel::Drawer: return {StandardDataProviderFactory::kDrawers, kNotAppliances};
    case LibraryTableModel::Hardware: return {StandardDataProviderFactory::kHardware, kNotAppliances};
    case LibraryTableModel::Board: return {StandardDataProviderFactory::kBoards, kNotAppliances};
    case LibraryTableModel::Appliance: return {StandardDataProviderFactory::kAssemblies, kAppliances};
    default: return {StandardDataProviderFactory::kAssemblies, kNotAppliances};
    }
}

const char* const kHeaders[LibraryTableModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("LibraryTableModel", "Preview"), QT_TRANSLATE_NOOP("LibraryTableModel", "Name"),
    QT_TRANSLATE_NOOP("LibraryTableModel", "Height"),  QT_TRANSLATE_NOOP("LibraryTableModel", "Width"),
    QT_TRANSLATE_NOOP("LibraryTableModel", "Depth"),   QT_TRANSLATE_NOOP("LibraryTableModel", "Notes"),
    QT_TRANSLATE_NOOP("LibraryTableModel", "Rename"),  QT_TRANSLATE_NOOP("LibraryTableModel", "Delete")};

} // namespace

LibraryTableModel::LibraryTableModel(ItemType type, QObject* parent) : QAbstractTableModel(parent)
{
    setActiveItemType(type);
}

LibraryTableModel::~LibraryTableModel() = default;

QString LibraryTableModel::lengthText(double value)
{
    return QString::number(value, 'g', 6);
}

void LibraryTableModel::setActiveItemType(ItemType type)
{
    const ItemType wanted = type == FullLibrary ? Assembly : type;
    if (wanted == m_active)
        return;
    m_active = wanted;
    const Category category = categoryOf(wanted);
    m_provider.reset(StandardDataProviderFactory::createStandardDataProvider(category.providerType));
    // Cached rows show the previews they were listed with: the entities' own are decoded only
    // for rows listed afresh, and for an entity handed out or saved.
    m_provider->getByStandardFlagDeferringPreviews(category.flag, false);
    fetchLibraryItems(false);
}

std::vector<LibraryItem>& LibraryTableModel::activeItems()
{
    return m_cache[m_active];
}

const std::vector<LibraryItem>& LibraryTableModel::activeItems() const
{
    static const std::vector<LibraryItem> none;
    const auto found = m_cache.find(m_active);
    return found == m_cache.end() ? none : found->second;
}

// Every listed entity must be complete before it is inserted, renamed or deleted, cached rows
// or not: the provider behind them is new.
void LibraryTableModel::loadAllChildren() const
{
    std::vector<IEntity*> entities;
    for (int n = 0; n < m_provider->getElemNumber(); ++n) {
        int modelId = -1;
        entities.push_back(m_provider->getElemByNumber(n, modelId));
    }
    loadLibraryChildren(entities);
}

void LibraryTableModel::fetchLibraryItems(bool force)
{
    beginResetModel();
    loadAllChildren();
    if (force || activeItems().empty()) {
        activeItems().clear();
        for (int n = 0; n < m_provider->getElemNumber(); ++n) {
            int modelId = -1;
            const IEntity* entity = m_provider->getElemByNumber(n, modelId);
            const geometry::Vec3& size = m_provider->getDimensions(entity);
            addLibraryItem({m_provider->getPreviewImage(entity), m_provider->getName(entity), size.x, size.y, size.z,
                            m_provider->getNotes(entity), n});
        }
    }
    endResetModel();
}

// Of two objects with the same name only the first is listed.
bool LibraryTableModel::addLibraryItem(const LibraryItem& item)
{
    if (findItemByName(item.name, true, true) >= 0)
        return false;
    const int row = rowCount();
    insertRows(row, 1);
    activeItems()[static_cast<std::size_t>(row)] = item;
    emit dataChanged(index(row, 0), index(row, 0));
    return true;
}

const LibraryItem& LibraryTableModel::getLibraryItem(unsigned row) const
{
    return activeItems().at(row);
}

IEntity* LibraryTableModel::getLibraryItemEntity(int row) const
{
    if (row < 0 || row >= rowCount() || !m_provider)
        return nullptr;
    int modelId = -1;
    IEntity* entity = m_provider->getElemByNumber(activeItems()[static_cast<std::size_t>(row)].elementNumber, modelId);
    // A copy made of it carries its preview.
    m_provider->getPreviewImage(entity);
    return entity;
}

int LibraryTableModel::findItemByName(const QString& name, bool exact, bool caseSensitive) const
{
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const std::vector<LibraryItem>& items = activeItems();
    for (std::size_t row = 0; row < items.size(); ++row) {
        const QString& shown = items[row].name;
        if (exact ? shown.compare(name, sensitivity) == 0 : shown.contains(name, sensitivity))
            return static_cast<int>(row);
    }
    return -1;
}

bool LibraryTableModel::renameItem(int row, const QString& name)
{
    IEntity* entity = getLibraryItemEntity(row);
    if (!entity)
        return false;
    if (!m_provider->rename(entity, name))
        return false;
    fetchLibraryItems(true);
    return true;
}

bool LibraryTableModel::deleteItem(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    const int number = activeItems()[static_cast<std::size_t>(row)].elementNumber;
    int modelId = -1;
    IEntity* entity = m_provider->getElemByNumber(number, modelId);
    if (!m_provider->deleteWithChildren(modelId, entity))
        return false;
    removeRows(row, 1);
    for (LibraryItem& item : activeItems()) {
        if (item.elementNumber > number)
            --item.elementNumber;
    }
    return true;
}

void LibraryTableModel::clear()
{
    beginResetModel();
    m_cache.clear();
    endResetModel();
}

void LibraryTableModel::reload()
{
    fetchLibraryItems(true);
}

int LibraryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(activeItems().size());
}

int LibraryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LibraryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const LibraryItem& item = activeItems()[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case PreviewColumn: return item.previewImage;
    case NameColumn: return item.name;
    case HeightColumn: return lengthText(item.height);
    case WidthColumn: return lengthText(item.width);
    case DepthColumn: return lengthText(item.depth);
    case NotesColumn: return TextLimit::shownText(item.notes, EditLimits::kMaxShownNoteLength);
    default: return QVariant();
    }
}

QVariant LibraryTableModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    return tr(kHeaders[section]);
}

Qt::ItemFlags LibraryTableModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

bool LibraryTableModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

bool LibraryTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    std::vector<LibraryItem>& items = activeItems();
    if (row < 0 || count < 1 || row > static_cast<int>(items.size()))
        return false;
    beginInsertRows(parent, row, row + count - 1);
    items.insert(items.begin() + row, static_cast<std::size_t>(count), LibraryItem());
    endInsertRows();
    return true;
}

bool LibraryTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    std::vector<LibraryItem>& items = activeItems();
    if (row < 0 || count < 1 || row + count > static_cast<int>(items.size()))
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    items.erase(items.begin() + row, items.begin() + row + count);
    endRemoveRows();
    return true;
}
