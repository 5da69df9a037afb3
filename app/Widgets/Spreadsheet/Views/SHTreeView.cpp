#include "Widgets/Spreadsheet/Views/SHTreeView.h"

#include "Model/SHFilter.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/SHHeaderView.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SHShowOrigin.h"
#include "Widgets/Spreadsheet/Views/SHEditDelegate.h"
#include "Widgets/Spreadsheet/Views/SHItemActions.h"

#include <QGuiApplication>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>

namespace {

// The columns before Left, Bottom, Front and Hidden.
const int kGroupLineColumns[] = {1, 4, 7, 10};

} // namespace

SHTreeView::SHTreeView(SHModel* model, QWidget* parent) : SHViewBase(parent)
{
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setModel(model);
    m_header = new SHHeaderView(Qt::Horizontal, this, castedModel());
    m_headerView = m_header;
    setHeader(m_header);
    m_header->setHighlightSections(true);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    setUpCommon();
    setUniformRowHeights(false);
    setTabKeyNavigation(true);
}

void SHTreeView::setConnectionWithModelActive(bool active)
{
    if (active == m_modelConnected || !model())
        return;
    m_modelConnected = active;
    if (active)
        connect(model(), &QAbstractItemModel::dataChanged, this, &SHTreeView::HookDataChanged);
    else
        disconnect(model(), &QAbstractItemModel::dataChanged, this, &SHTreeView::HookDataChanged);
}

void SHTreeView::HookDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    emit SHdataChanged(m_core.itemAt(topLeft), m_core.itemAt(bottomRight));
}

void SHTreeView::onDefaultSort(int column)
{
    m_core.defaultSort(column);
}

void SHTreeView::commitData(QWidget* editor)
{
    emit requestCommitData(editor);
}

void SHTreeView::stepRow(int step)
{
    const QModelIndex next = moveCursor(step < 0 ? MoveUp : MoveDown, Qt::NoModifier);
    if (next.isValid())
        setCurrentIndex(next);
}

void SHTreeView::connectCommon(SpreadsheetForm* form)
{
    connect(this, &SHTreeView::SHdataChanged, form, &SpreadsheetForm::dataChanged);
    connect(this, &SHTreeView::checkCell, form, &SpreadsheetForm::checkCell);
    connect(this, &SHTreeView::multipleSelect, form, &SpreadsheetForm::onMultipleSelect);
    m_actions->connectToForm(form);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

void SHTreeView::setUpCommon()
{
    m_actions = new SHItemActions(*this, *this, m_core, true, [this] { onResizeToContents(); });
    m_header->setSectionsMovable(false);
    m_header->setSectionsClickable(true);
    m_header->setStretchLastSection(true);
    m_header->setToolTip(tr("Hold Shift and click on column to sort spreadsheet"));
    connect(m_header, &QHeaderView::sectionClicked, this, &SHTreeView::onSectionClicked);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    m_editDelegate = new SHEditDelegate(this);
    setItemDelegate(m_editDelegate);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    connect(m_editDelegate, &SHEditDelegate::rowStepRequested, this, &SHTreeView::stepRow);
    setConnectionWithModelActive(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &SHTreeView::selectionChangedHandler);
    for (int column : castedModel()->getColumnIndexesToHide())
        setColumnHidden(column, true);
}

void SHTreeView::setOriginChechboxesEnabled(bool enabled)
{
    std::function<void(QStandardItem*)> walk = [&](QStandardItem* parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            auto* child = dynamic_cast<SHItem*>(parent->child(row, 0));
            if (!child)
                return;
            child->originCell()->setEnabled(enabled);
            walk(child);
        }
    };
    walk(castedModel()->invisibleRootItem());
}

void SHTreeView::showHideRows()
{
    const SHFilter* filter = castedModel()->filter();
    if (!filter)
        return;
    const eSpreadsheetType type = castedModel()->spreadsheetType();
    std::function<void(QStandardItem*)> walk = [&](QStandardItem* parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            auto* child = dynamic_cast<SHItem*>(parent->child(row, 0));
            if (!child)
                return;
            const bool hidden = filter->isFiltered(child, type, SHFilter::eHiddenOrMatched);
            setRowHidden(row, parent->index(), hidden);
            // A visible row never sits under a hidden one.
            for (QStandardItem* up = hidden ? nullptr : child->QStandardItem::parent(); up; up = up->parent())
                setRowHidden(up->row(), up->parent() ? up->parent()->index() : QModelIndex(), false);
            walk(child);
        }
    };
    walk(castedModel()->invisibleRootItem());
}

void SHTreeView::filterSingleItem(ISHItem* row, bool withRowsBelow)
{
    const SHFilter* filter = castedModel()->filter();
    if (!filter || !row)
        return;
    const QModelIndex parent = row->parent() ? row->parent()->index() : QModelIndex();
    const bool hidden = filter->isFiltered(row, castedModel()->spreadsheetType(), SHFilter::eHiddenOrMatched);
    // Setting the state lays the whole tree out again: only a change is worth that.
    if (isRowHidden(row->row(), parent) != hidden)
        setRowHidden(row->row(), parent, hidden);
    if (withRowsBelow)
        showHideRows();
}

void SHTreeView::resizeHeaderToContent()
{
    onResizeToContents();
}

void SHTreeView::connectToParent(SpreadsheetForm* form)
{
    setItemsExpandable(true);
    connectCommon(form);
    connect(this, &QTreeView::expanded, this, &SHTreeView::onResizeToContents);
}

void SHTreeView::onResizeToContents()
{
    for (int column = 0; column < m_header->count(); ++column)
        resizeColumnToContents(column);
}

void SHTreeView::widenColumnsFor(const QModelIndex& row)
{
    m_core.widenColumnsFor(row, indentation());
}

void SHTreeView::selectionChangedHandler(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_actions->closeMenu();
    const QModelIndexList indexes = selectedIndexes();
    if (!indexes.isEmpty() && !isExpanded(indexes.first().parent())) {
        expand(indexes.first().parent());
        onResizeToContents();
    }
    emit multipleSelect(m_core.followSelection(selected, deselected));
}

void SHTreeView::onSectionClicked(int sectionId)
{
    if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
        onDefaultSort(sectionId);
        return;
    }
    if (sectionId >= 1 && sectionId <= 9) {
        emit checkCell(static_cast<SHCell::eCellType>(99 + sectionId));
        return;
    }
    m_core.selectRowsOfContainer(sectionId, true);
}

QModelIndex SHTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const int columns = model() ? model()->columnCount() : 0;
    if (!current.isValid() || (cursorAction != MoveNext && cursorAction != MovePrevious))
        return QTreeView::moveCursor(cursorAction, modifiers);
    const int row = current.row();
    const int column = current.column();
    if (cursorAction == MoveNext) {
        if (column + 1 == columns) {
            setCurrentIndex(current.sibling(row, 0));
            return QTreeView::moveCursor(MoveNext, modifiers);
        }
        const QModelIndex candidate = current.sibling(row, column + 1);
        if (m_core.itemAt(candidate) && !(candidate.flags() & Qt::ItemIsEnabled) && column + 2 < columns)
            return current.sibling(row, column + 2);
        return candidate;
    }
    if (column == 0) {
        setCurrentIndex(current.sibling(row, columns - 1));
        return QTreeView::moveCursor(MovePrevious, modifiers);
    }
    const QModelIndex candidate = current.sibling(row, column - 1);
    if (m_core.itemAt(candidate) && !(candidate.flags() & Qt::ItemIsEnabled) && column - 1 > 0)
        return current.sibling(row, column - 2);
    return candidate;
}

bool SHTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!m_core.mayEdit(index))
        return false;
    return QTreeView::edit(index, trigger, event);
}

void SHTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, options, index);
    for (const QModelIndex& selected : selectionModel()->selectedIndexes())
        if (selected.row() == index.row() && selected.parent() == index.parent())
            painter->fillRect(options.rect, selectedRowColor());
    painter->save();
    QPen pen(QBrush(Qt::gray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    // Row by row, the lines run down the whole view.
    for (int column : kGroupLineColumns) {
        const int x = m_header->sectionPosition(column) - 1;
        painter->drawLine(x, options.rect.top(), x, options.rect.bottom());
    }
    painter->restore();
}
