/*
 * Serves a tree of OTVTreeItem rows to Qt views and maintains two marks per row, Optimize and
 * Optimized. Node data is turned into items under a hidden root, which stands for the invalid
 * QModelIndex. Other indexes carry the item's pointer, so they are good only until the tree is
 * rebuilt or cleared. Changes to the whole tree run inside a model reset, while edits of a single
 * cell are announced with dataChanged. The Optimize mark a container shows is worked out from its
 * leaves on each request; its Optimized mark is read as stored.
 */
#include "OTVTreeModel.h"

#include "OTVTreeItem.h"

#include <QBrush>
#include <QDebug>

#include <functional>

namespace {

const QChar kBullet(0x2022);
const QChar kCheckMark(0x2713);
const QChar kBlackSquare(0x25A0);
const QColor kHeaderColour(232, 232, 232);

// Name 0 is the face a new board starts with, so one whose thickness runs along the depth shows
// "Front" first. Any other thickness value leaves both names empty.
void surfaceNamesOf(eDimensionNames thickness, OTVTreeItem& item)
{
    switch (thickness) {
    case eDepth: item.setSurfaceNames(QStringLiteral("Front"), QStringLiteral("Back")); break;
    case eWidth: item.setSurfaceNames(QStringLiteral("Left"), QStringLiteral("Right")); break;
    case eHeight: item.setSurfaceNames(QStringLiteral("Bottom"), QStringLiteral("Top")); break;
    default: break;
    }
}

// The stored marks of a new row from its own mark or its direct children's.
std::pair<Qt::CheckState, Qt::CheckState> initialStates(const OTVTreeModel::NodeData& node)
{
    // For a leaf the two marks are opposites: a board already optimized isn't put forward for the
    // next run.
    if (node.children.empty())
        return node.optimized ? std::make_pair(Qt::Unchecked, Qt::Checked) : std::make_pair(Qt::Checked, Qt::Unchecked);
    // With three children, none optimized gives checked and unchecked, one or two give partly
    // checked for both marks, and three give checked for both.
    std::size_t sum = 0;
    for (const OTVTreeModel::NodeData& child : node.children)
        sum += child.optimized ? 1 : 0;
    if (sum == 0)
        return {Qt::Checked, Qt::Unchecked};
    if (sum < node.children.size())
        return {Qt::PartiallyChecked, Qt::PartiallyChecked};
    return {Qt::Checked, Qt::Checked};
}

void walkMarked(const OTVTreeItem* item, const std::function<Qt::CheckState(const OTVTreeItem*)>& state,
                std::vector<ItemIdentifier>& out)
{
    for (int row = 0; row < item->childCount(); ++row) {
        const OTVTreeItem* child = item->child(row);
        // An unchecked row cuts off everything below it, so a container's stored mark must be
        // brought up to date whenever a row beneath it changes. A partly checked container is
        // still entered.
        if (state(child) == Qt::Unchecked)
            continue;
        if (child->isBoard())
            out.push_back(child->getLinkedItemIdentifier());
        walkMarked(child, state, out);
    }
}

// Searches depth first, each row before its children; if an identifier occurs twice, the first in
// that order is returned.
const OTVTreeItem* findBelow(const OTVTreeItem* item, const ItemIdentifier& identifier)
{
    for (int row = 0; row < item->childCount(); ++row) {
        const OTVTreeItem* child = item->child(row);
        if (child->getLinkedItemIdentifier() == identifier)
            return child;
        if (const OTVTreeItem* found = findBelow(child, identifier))
            return found;
    }
    return nullptr;
}

// All, none or some of the children marked Optimized.
Qt::CheckState optimizedOfChildren(const OTVTreeItem* item)
{
    // A partly checked child is counted in neither total, so it makes the result partly checked:
    // one checked and one partly checked child give 1 and 0 against a count of 2. An item without
    // children would come out as checked, which is why the caller tests for children first.
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < item->childCount(); ++row) {
        const Qt::CheckState state = item->child(row)->getOptimizedState();
        checked += state == Qt::Checked ? 1 : 0;
        unchecked += state == Qt::Unchecked ? 1 : 0;
    }
    if (checked == item->childCount())
        return Qt::Checked;
    return unchecked == item->childCount() ? Qt::Unchecked : Qt::PartiallyChecked;
}

// A board the run placed takes the Optimized mark; a checked one it left on no sheet stays
// checked for the next run; containers follow their rows.
void transit(OTVTreeItem* item, const std::set<ItemIdentifier>& placed)
{
    for (int row = 0; row < item->childCount(); ++row) {
        OTVTreeItem* child = item->child(row);
        // Children go first, because the container's marks below are derived from the marks they
        // have just been given.
        transit(child, placed);
        if (child->childCount() > 0) {
            child->setOptimizeState(OTVTreeModel::findCheckState(child));
            child->setOptimizedState(optimizedOfChildren(child));
        } else if (child->isBoard() && placed.count(child->getLinkedItemIdentifier()) > 0) {
            child->setOptimizedState(Qt::Checked);
            child->setOptimizeState(Qt::Unchecked);
        } else {
            // Clears a mark left by an earlier run when the new set lacks this board.
            child->setOptimizedState(Qt::Unchecked);
        }
    }
}

void checkOptimized(OTVTreeItem* item)
{
    for (int row = 0; row < item->childCount(); ++row) {
        OTVTreeItem* child = item->child(row);
        // Works from the leaves up, so that a container is recomputed after its boards were
        // checked again. The Optimized marks themselves stay.
        checkOptimized(child);
        if (child->childCount() > 0)
            child->setOptimizeState(OTVTreeModel::findCheckState(child));
        else if (child->getOptimizedState() == Qt::Checked)
            child->setOptimizeState(Qt::Checked);
    }
}

} // namespace

OTVTreeModel::OTVTreeModel(QObject* parent) : QAbstractItemModel(parent), m_root(std::make_unique<OTVTreeItem>()) {}

OTVTreeModel::~OTVTreeModel() = default;

void OTVTreeModel::setData(const std::vector<NodeData>& nodes, bool imperial)
{
    // The reset brackets the deletion of the old items, so that views drop their indexes before
    // the pointers in them go stale.
    beginResetModel();
    // Set before the items are made, since each one writes its dimensions into its display name
    // once, at construction.
    m_imperial = imperial;
    m_nextPartNumber = 1;
    setupModelData(nodes, m_root.get(), false);
    endResetModel();
}

// Sends no signals itself, so the caller must have a reset open. With append set, the existing
// rows stay and part numbers continue from the last one given.
void OTVTreeModel::setupModelData(const std::vector<NodeData>& nodes, OTVTreeItem* parent, bool append)
{
    if (!append)
        parent->destroyChildren();
    fill(nodes, parent);
}

void OTVTreeModel::fill(const std::vector<NodeData>& nodes, OTVTreeItem* parent)
{
    for (const NodeData& node : nodes) {
        const auto states = initialStates(node);
        auto* item = new OTVTreeItem(node.name, states.first, states.second, node.dimensions, node.identifier, parent,
                                     m_imperial);
        // Containers carry no number: the tree shows a bullet for them.
        if (node.children.empty() && item->isBoard()) {
            // Numbers follow the depth-first order of the rows: two boards in an assembly and then
            // one beside it get 1, 2 and 3.
            item->setPartNumber(m_nextPartNumber++);
            surfaceNamesOf(node.thickness, *item);
        }
        parent->appendChild(item);
        fill(node.children, item);
    }
}

void OTVTreeModel::clear()
{
    beginResetModel();
    m_root->destroyChildren();
    m_nextPartNumber = 1;
    endResetModel();
}

void OTVTreeModel::findItemsToBeOptimized(std::vector<ItemIdentifier>& items) const
{
    // Reads the stored marks, not the computed ones. Results are added to the vector without
    // clearing it, so a caller wanting a fresh list passes an empty one.
    walkMarked(m_root.get(), [](const OTVTreeItem* item) { return item->getOptimizeState(); }, items);
}

void OTVTreeModel::findOptimizedItems(std::vector<ItemIdentifier>& items) const
{
    walkMarked(m_root.get(), [](const OTVTreeItem* item) { return item->getOptimizedState(); }, items);
}

void OTVTreeModel::transitState(const std::set<ItemIdentifier>& placed)
{
    // A reset, not a change per row: a view sizing its columns to their contents would measure
    // every row again for each level's change.
    beginResetModel();
    transit(m_root.get(), placed);
    endResetModel();
}

void OTVTreeModel::checkOptimizedItems()
{
    beginResetModel();
    checkOptimized(m_root.get());
    endResetModel();
}

std::map<ItemIdentifier, const OTVTreeItem*> OTVTreeModel::itemsByIdentifier() const
{
    std::map<ItemIdentifier, const OTVTreeItem*> items;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const OTVTreeItem*)> walk = [&](const OTVTreeItem* item) {
        for (int row = 0; row < item->childCount(); ++row) {
            // emplace keeps the entry already there, so for a repeated identifier the first row
            // met wins. The pointers in the map last until the next setData() with nodes or
            // clear().
            items.emplace(item->child(row)->getLinkedItemIdentifier(), item->child(row));
            walk(item->child(row));
        }
    };
    walk(m_root.get());
    return items;
}

QModelIndex OTVTreeModel::matchIdentifier(const ItemIdentifier& identifier) const
{
    if (const OTVTreeItem* found = findBelow(m_root.get(), identifier))
        return indexOf(const_cast<OTVTreeItem*>(found), 0);
    qWarning().noquote() << "[Optimizer] Unable to find board with given identifier";
    return QModelIndex();
}

OTVTreeItem* OTVTreeModel::itemOf(const QModelIndex& index) const
{
    // The pointer is taken on trust from the index, so the index must come from this model and not
    // from a proxy over it.
    return index.isValid() ? static_cast<OTVTreeItem*>(index.internalPointer()) : nullptr;
}

QModelIndex OTVTreeModel::indexOf(OTVTreeItem* item, int column) const
{
    // The root has no index of its own: Qt addresses the top level through the invalid one.
    return item == m_root.get() ? QModelIndex() : createIndex(item->row(), column, item);
}

QModelIndex OTVTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Following Qt's convention, children hang below column 0 only. The row needs no check here,
    // as child() answers null outside the range.
    if (column < 0 || column >= kColumnCount || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    const OTVTreeItem* parentItem = parent.isValid() ? itemOf(parent) : m_root.get();
    OTVTreeItem* child = parentItem->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex OTVTreeModel::parent(const QModelIndex& index) const
{
    const OTVTreeItem* item = itemOf(index);
    if (!item || item->parent() == m_root.get())
        return QModelIndex();
    // Column 0 whatever the child's column, to match the indexes that index() accepts as parents.
    return indexOf(item->parent(), 0);
}

int OTVTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return (parent.isValid() ? itemOf(parent) : m_root.get())->childCount();
}

int OTVTreeModel::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

Qt::CheckState OTVTreeModel::findCheckState(const OTVTreeItem* item)
{
    if (item->childCount() == 0)
        return item->getOptimizeState();
    // A partly checked child leaves its parent partly checked, so that a row shows checked
    // only when everything below it is.
    int marked = 0;
    // Counts alone would not do: with one checked and one partly checked child, 2 of 2 are marked,
    // yet the parent must show partly checked.
    bool partly = false;
    for (int row = 0; row < item->childCount(); ++row) {
        const Qt::CheckState state = findCheckState(item->child(row));
        marked += state != Qt::Unchecked ? 1 : 0;
        partly = partly || state == Qt::PartiallyChecked;
    }
    if (marked == 0)
        return Qt::Unchecked;
    return marked == item->childCount() && !partly ? Qt::Checked : Qt::PartiallyChecked;
}

QVariant OTVTreeModel::data(const QModelIndex& index, int role) const
{
    const OTVTreeItem* item = itemOf(index);
    if (!item)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::BackgroundRole: return item->getBackgroundColor();
    case Qt::ToolTipRole: return item->getToolTip().isEmpty() ? QVariant() : QVariant(item->getToolTip());
    case Qt::DisplayRole: return displayValue(item, column);
    case Qt::CheckStateRole:
        // The view draws a check box wherever this role has a value, so the other columns return
        // an empty one. findCheckState walks the whole subtree on each call.
        return column == kOptimizeColumnIndex ? QVariant(static_cast<int>(findCheckState(item))) : QVariant();
    case kSurfaceIndexRole: return column == kSurfaceColumnIndex ? QVariant(item->getSurfaceIndex()) : QVariant();
    default: return QVariant();
    }
}

QVariant OTVTreeModel::displayValue(const OTVTreeItem* item, int column) const
{
    switch (column) {
    case kPartNumberColumnIndex: return item->isBoard() ? QVariant(item->getPartNumber()) : QVariant(QString(kBullet));
    case kObjectColumnIndex: return item->getName();
    case kOptimizedColumnIndex: {
        const Qt::CheckState state = item->getOptimizedState();
        return QString(state == Qt::Checked ? kCheckMark : state == Qt::PartiallyChecked ? kBlackSquare : kBullet);
    }
    // Safe to index directly, since setSurfaceIndex() keeps the value at 0 or 1. Rows without
    // faces yield an empty text.
    case kSurfaceColumnIndex: return item->surfaceNames()[item->getSurfaceIndex()];
    default: return QVariant();
    }
}

QVariant OTVTreeModel::data(const QModelIndex& index, int column, int role) const
{
    // Lets a caller holding an index in one column read another column of the same row.
    return data(index.sibling(index.row(), column), role);
}

bool OTVTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    OTVTreeItem* item = itemOf(index);
    if (!item)
        return false;
    switch (role) {
    case Qt::BackgroundRole: item->setBackgroundColor(value.value<QColor>()); break;
    case Qt::ToolTipRole: item->setToolTip(value.toString()); break;
    case kSurfaceIndexRole:
        // Containers have no faces to choose from, so the change is refused and nothing is
        // announced.
        if (!item->isBoard())
            return false;
        item->setSurfaceIndex(value.toInt());
        break;
    case Qt::CheckStateRole: {
        // Downwards first, then upwards, because each ancestor's mark is computed from the leaves.
        // Unchecking one of two checked boards leaves their container partly checked.
        setCheckStateBelow(item, static_cast<Qt::CheckState>(value.toInt()));
        for (OTVTreeItem* up = item->parent(); up && up != m_root.get(); up = up->parent())
            up->setOptimizeState(findCheckState(up));
        // Covers the rows below the item; the loop after the switch covers the item's own level
        // and those above it.
        announceSubtree(item);
        break;
    }
    default: return false;
    }
    // Every row from the top down to this one may show a new state.
    for (OTVTreeItem* up = item->parent(); up; up = up->parent())
        announceRowsOf(up);
    return true;
}

void OTVTreeModel::setCheckStateBelow(OTVTreeItem* item, Qt::CheckState state)
{
    item->setOptimizeState(state);
    for (int row = 0; row < item->childCount(); ++row)
        setCheckStateBelow(item->child(row), state);
}

void OTVTreeModel::announceRowsOf(OTVTreeItem* parent)
{
    // Without rows there would be no valid corner indexes to announce.
    if (!parent || parent->childCount() == 0)
        return;
    const QModelIndex parentIndex = indexOf(parent, 0);
    emit dataChanged(index(0, 0, parentIndex), index(parent->childCount() - 1, kColumnCount - 1, parentIndex));
}

void OTVTreeModel::announceSubtree(OTVTreeItem* item)
{
    announceRowsOf(item);
    // One signal per parent, since the two corners of a dataChanged range must share the same
    // parent.
    for (int row = 0; row < item->childCount(); ++row)
        announceSubtree(item->child(row));
}

QVariant OTVTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Alignment and background are answered before the orientation test, so they hold for both
    // headers, while texts exist for the horizontal one.
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::BackgroundRole)
        return QBrush(kHeaderColour);
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case kPartNumberColumnIndex: return tr("Part\nNumber");
    case kObjectColumnIndex: return tr("Object");
    case kOptimizeColumnIndex: return tr("Optimize");
    case kOptimizedColumnIndex: return tr("Optimized");
    case kSurfaceColumnIndex: return tr("Surface\n(click value to edit)");
    default: return QVariant();
    }
}

Qt::ItemFlags OTVTreeModel::flags(const QModelIndex& index) const
{
    const OTVTreeItem* item = itemOf(index);
    if (!item)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Without this flag the standard delegate would draw the box but ignore clicks on it.
    if (index.column() == kOptimizeColumnIndex)
        flags |= Qt::ItemIsUserCheckable;
    // Limits editing to the Surface cells of boards, matching the rows for which setData() accepts
    // a surface index.
    if (index.column() == kSurfaceColumnIndex && item->isBoard())
        flags |= Qt::ItemIsEditable;
    return flags;
}
