/*
 * Builds a table row from an item in column 0 and its attribute cells beside it, and handles the
 * row's checkboxes as a group. A cell's kind is also its column, and m_cells holds it at kind
 * minus one. The apply-to cell, absent in read-only mode, sums up the other checkboxes through
 * verifySelectAllState, while getCheckedAttributes turns the checked ones into the kind of list
 * BDFilter takes.
 */
#include "Spreadsheets/BDItem.h"

namespace {

constexpr int kReadOnlyCells = 6;
constexpr int kCheckingCells = 7;
const QString kNone = QStringLiteral("X");

} // namespace

BDItem::BDItem(QStandardItem* parent, eType kind, int id, BDType mode) : IBDItem(nullptr, id, kind)
{
    const int row = parent->rowCount();
    parent->setChild(row, 0, this);
    const int count = mode == eBDReadOnly ? kReadOnlyCells : kCheckingCells;
    for (int k = 1; k <= count; ++k) {
        auto* cell = new BDCell(this, static_cast<BDCell::eType>(k));
        const bool holes = k == BDCell::eNonRoundHolesCell || k == BDCell::eRoundHolesCell;
        // Edge rows start with X in each attribute cell, surface rows only in the two hole cells.
        if (k != BDCell::eApplyToCell && (kind == eEdgeRow || (kind == eSurfaceRow && holes)))
            cell->setText(kNone);
        if (k == BDCell::eApplyToCell) {
            cell->setCheckable(true);
            cell->setUserTristate(mode == eBDSource);
        }
        parent->setChild(row, k, cell);
        m_cells.push_back(cell);
    }
}

void BDItem::setColumnText(int position, const QString& text, bool checkable)
{
    if (position < 0 || position >= static_cast<int>(m_cells.size()))
        return;
    m_cells[static_cast<std::size_t>(position)]->setText(text);
    m_cells[static_cast<std::size_t>(position)]->setCheckable(checkable);
}

BDCell* BDItem::cell(BDCell::eType kind) const
{
    // A kind of 0 would wrap round to a huge position, fail the bound test and give null.
    const std::size_t position = static_cast<std::size_t>(kind) - 1;
    return position < m_cells.size() ? m_cells[position] : nullptr;
}

BDCell* BDItem::checkCell() const
{
    return cell(BDCell::eApplyToCell);
}

void BDItem::setCheckedAll(bool checked)
{
    const Qt::CheckState wanted = checked ? Qt::Checked : Qt::Unchecked;
    for (BDCell* cell : m_cells) {
        if (cell->isCheckable() && cell->checkState() != wanted)
            cell->setCheckState(wanted);
    }
}

void BDItem::verifySelectAllState()
{
    BDCell* check = checkCell();
    if (!check)
        return;
    int checkable = 0;
    int checked = 0;
    for (BDCell* cell : m_cells) {
        if (cell == check || !cell->isCheckable())
            continue;
        ++checkable;
        checked += cell->checkState() == Qt::Checked ? 1 : 0;
    }
    // None checked is tested first, so a row with nothing checkable reads as unchecked. Two
    // checked out of three gives partial.
    const Qt::CheckState state =
        checked == 0 ? Qt::Unchecked : (checked < checkable ? Qt::PartiallyChecked : Qt::Checked);
    if (check->checkState() != state)
        check->setCheckState(state);
}

QList<BDCell::eType> BDItem::getCheckedAttributes() const
{
    QList<BDCell::eType> kinds;
    for (BDCell* cell : m_cells) {
        if (cell != checkCell() && cell->isCheckable() && cell->checkState() == Qt::Checked)
            kinds << static_cast<BDCell::eType>(cell->type());
    }
    return kinds;
}

void BDItem::setEnabled(bool enabled)
{
    // Qualified, since a plain setEnabled would call this method again without end.
    QStandardItem::setEnabled(enabled);
    for (BDCell* cell : m_cells)
        cell->setEnabled(enabled);
}

bool BDItem::isApplyToChecked() const
{
    BDCell* check = checkCell();
    return check && check->checkState() == Qt::Checked;
}
