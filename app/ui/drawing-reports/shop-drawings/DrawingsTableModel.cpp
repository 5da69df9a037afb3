/*
 * Keeps a row snapshot of a drawing collection together with a count of checked rows, so asking
 * whether all or none are checked needs no scan. Checking an existing row goes through
 * setItemChecked to changeCheckedCount, which emits allCheckedToggled when the all-checked answer
 * flips. Deleting goes from deleteItem through removeRows to deleteDrawing, which runs a command
 * for the drawing and leaves the row to removeRows.
 */
#include "ui/drawing-reports/shop-drawings/DrawingsTableModel.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IDimensionDrawing.h"
#include "commands/CController.h"
#include "commands/CDeleteDimDrawingCommand.h"
#include "commands/VerificationMessageBox.h"

#include <algorithm>

namespace {

constexpr int kColumnCount = 4;

Qt::Alignment alignment(int column)
{
    return column == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

} // namespace

DrawingsTableModel::DrawingsTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_drawings(getDrawingCollection(CController::getController()->accessModel()))
{
    fetchItems();
}

int DrawingsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int DrawingsTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant DrawingsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(alignment(index.column()));
    if (role != Qt::DisplayRole)
        return QVariant();
    const Item& item = getItem(index.row());
    // The display role carries raw values, check flag and pixmap included, for a delegate to
    // paint; column 3 has none because its icon is the same in each row.
    switch (index.column()) {
    case 0:
        return item.checked;
    case 1:
        return item.preview;
    case 2:
        return item.name;
    default:
        return QVariant();
    }
}

bool DrawingsTableModel::setData(const QModelIndex&, const QVariant&, int) { return false; }

QVariant DrawingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(alignment(section));
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 1:
        return tr("Preview");
    case 2:
        return tr("Name");
    case 3:
        return tr("Delete");
    default:
        return QVariant();
    }
}

bool DrawingsTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (row > rowCount() || count < 1 || parent.isValid())
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_items.insert(m_items.begin() + row, static_cast<size_t>(count), Item());
    endInsertRows();
    return true;
}

bool DrawingsTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || count < 1 || row + count > rowCount() || parent.isValid())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Later rows move up after each erase, so every pass uses the same index: row 2 with count 3
    // removes the former rows 2, 3 and 4.
    for (int i = 0; i < count; ++i) {
        const bool allCheckedBefore = areAllItemsChecked();
        const Item removed = m_items.at(static_cast<size_t>(row));
        deleteDrawing(removed.id);
        m_items.erase(m_items.begin() + row);
        if (removed.checked)
            changeCheckedCount(-1);
        // Losing an unchecked row can complete the set without any change of count: with 2 of 3
        // checked, 2 of 2 remain, and only this branch reports it. Removing the last row takes the
        // second branch, so a header box does not stay checked over an empty table.
        if (!allCheckedBefore && !m_items.empty() && areAllItemsChecked())
            emit allCheckedToggled(true);
        else if (areAllItemsUnchecked())
            emit allCheckedToggled(false);
    }
    endRemoveRows();
    return true;
}

void DrawingsTableModel::deleteDrawing(int id)
{
    IDimensionDrawing* drawing = m_drawings ? m_drawings->getDimensionDrawingByID(id) : nullptr;
    ItemIdentifier owner;
    // The command needs the owner's identifier as well as the drawing's id, so without a parent or
    // an identifier nothing is run.
    if (!drawing || !drawing->getParent() || !EntityGraphOperations::buildIdentifier(*drawing->getParent(), owner))
        return;
    std::list<std::string> messages;
    if (!CController::getController()->executeCommand(new CDeleteDimDrawingCommand(owner, id), &messages))
        VerificationMessageBox::show(nullptr, messages);
}

Qt::ItemFlags DrawingsTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid())
        flags &= ~Qt::ItemIsSelectable;
    return flags;
}

void DrawingsTableModel::reload(CDimensionDrawingMixinCollection* drawings)
{
    m_drawings = drawings;
    // Zeroed before the fetch, because the new rows are all unchecked and a view reacting to the
    // reset may already ask for the count.
    m_checkedCount = 0;
    fetchItems();
    emit allCheckedToggled(false);
}

void DrawingsTableModel::fetchItems()
{
    beginResetModel();
    m_items.clear();
    const int count = m_drawings ? m_drawings->dimensionDrawings().size() : 0;
    for (int n = 0; n < count; ++n) {
        int id = -1;
        // The id comes back through the second argument. A null drawing gets no row, so a
        // drawing's row can be lower than its n.
        const IDimensionDrawing* drawing = m_drawings->getDimensionDrawingByNumber(n, id);
        if (drawing)
            m_items.push_back({id, drawing->getPreviewImage(), QString::fromStdString(drawing->getName()), false});
    }
    endResetModel();
}

void DrawingsTableModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

bool DrawingsTableModel::addItem(const Item& item)
{
    if (std::any_of(m_items.begin(), m_items.end(), [&](const Item& row) { return row.name == item.name; }))
        return false;
    const int row = rowCount();
    insertRows(row, 1);
    m_items.back() = item;
    emit dataChanged(index(row, 0), index(row, 0));
    return true;
}

void DrawingsTableModel::deleteItem(int row) { removeRows(row, 1); }

void DrawingsTableModel::setItemChecked(int row, bool checked)
{
    Item& item = m_items.at(static_cast<size_t>(row));
    if (item.checked == checked)
        return;
    // Single mode clears the other row first: with row 0 checked, checking row 2 takes the count
    // from 1 to 0 and back to 1.
    if (checked && m_checkMode == Single)
        for (int other = 0; other < rowCount(); ++other)
            if (other != row && m_items[other].checked) {
                m_items[other].checked = false;
                changeCheckedCount(-1);
                emit dataChanged(index(other, 0), index(other, 0));
            }
    item.checked = checked;
    changeCheckedCount(checked ? 1 : -1);
    emit dataChanged(index(row, 0), index(row, 0));
}

void DrawingsTableModel::setAllItemsChecked(bool checked)
{
    // When one row of a fully checked table is unchecked, the header echoes false to this method.
    // Not all rows are checked by then, so the call returns here and the other rows keep their
    // checks.
    if (m_items.empty() || checked == areAllItemsChecked())
        return;
    for (int row = 0; row < rowCount(); ++row)
        if (m_items[row].checked != checked)
            setItemChecked(row, checked);
}

// The test is "at least" because removeRows erases a row before lowering the count: going from 3
// checked rows to 2 briefly compares 3 with 2, which must not look like a change.
bool DrawingsTableModel::areAllItemsChecked() const { return m_checkedCount >= m_items.size(); }

void DrawingsTableModel::setCheckMode(CheckMode mode)
{
    if (mode == m_checkMode)
        return;
    setAllItemsChecked(false);
    m_checkMode = mode;
}

void DrawingsTableModel::changeCheckedCount(int delta)
{
    const bool before = areAllItemsChecked();
    // The count is unsigned, so lowering it at zero would wrap to a huge value.
    m_checkedCount = delta < 0 && m_checkedCount == 0 ? 0 : m_checkedCount + delta;
    const bool after = areAllItemsChecked();
    if (before != after)
        emit allCheckedToggled(after);
}
