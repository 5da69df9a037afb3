/*
 * Joins the model, its delegate and the check header in one table. A click in column 0 flips that
 * row's check, and one in column 3 asks and then deletes. The check-all box and the model are
 * linked both ways by signals; each side drops a state it already has, which is what ends the
 * exchange.
 */
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableHeader.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableViewDelegate.h"

namespace {

constexpr int kRowHeight = 100;

} // namespace

DrawingsTableView::DrawingsTableView(QWidget* parent)
    : StyledTableView(parent)
    , m_model(new DrawingsTableModel(this))
    , m_delegate(new DrawingsTableViewDelegate(this))
    , m_header(new DrawingsTableHeader(Qt::Horizontal, this))
{
    connect(this, &QAbstractItemView::clicked, this, &DrawingsTableView::onCellClicked);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setAccessibleName(QStringLiteral("styledTable"));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setHorizontalHeader(m_header);
    m_header->setCheckable(0, true, false);
    // Pressing the box checks every row; the allCheckedToggled(true) sent after the last one finds
    // the box already on and goes no further.
    connect(m_header, &DrawingsTableHeader::toggled, m_model,
            [this](int, bool checked) { m_model->setAllItemsChecked(checked); });
    connect(m_model, &DrawingsTableModel::allCheckedToggled, m_header,
            [this](bool checked) { m_header->setChecked(0, checked); });
    const int previewWidth = DrawingsTableViewDelegate::kPreviewImageSize.width() + 5 * StyledRowDelegate::kBlurIndent;
    // Sizing a single section needs that section to exist, so setModel and setHorizontalHeader
    // have to come first. The name column takes the width that the fixed ones leave.
    m_header->setSectionResizeMode(0, QHeaderView::Fixed);
    m_header->resizeSection(0, 32);
    m_header->setSectionResizeMode(1, QHeaderView::Fixed);
    m_header->resizeSection(1, previewWidth);
    m_header->setSectionResizeMode(2, QHeaderView::Stretch);
    m_header->setSectionResizeMode(3, QHeaderView::Fixed);
    m_header->resizeSection(3, 64);
}

void DrawingsTableView::reload(CDimensionDrawingMixinCollection* drawings) { m_model->reload(drawings); }

std::vector<int> DrawingsTableView::getSelectedDrawingIDs() const
{
    std::vector<int> ids;
    for (const DrawingsTableModel::Item& item : m_model->getAllItems())
        if (item.checked)
            ids.push_back(item.id);
    return ids;
}

void DrawingsTableView::setCheckMode(DrawingsTableModel::CheckMode mode)
{
    if (mode == m_model->getCheckMode())
        return;
    // The box goes before the model changes mode, so an allCheckedToggled sent during the change
    // finds no checkable section and is not echoed to the model.
    m_header->setCheckable(0, false, false);
    m_model->setCheckMode(mode);
}

void DrawingsTableView::toggleItem(int row) { m_model->setItemChecked(row, !m_model->isItemChecked(row)); }

void DrawingsTableView::deleteItem(int row)
{
    const QString name = m_model->getItem(row).name;
    const int answer = CController::getController()->prompt().ask(
        tr("Plankvane"), tr("Are you sure you want to delete '%1'?").arg(name), {tr("Yes"), tr("No")}, 1, 1);
    // The answer is a position in the list of buttons: 0 is Yes, and anything else keeps the
    // drawing.
    if (answer == 0)
        m_model->deleteItem(row);
}

void DrawingsTableView::onCellClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (index.column() == 0)
        toggleItem(index.row());
    else if (index.column() == 3)
        deleteItem(index.row());
}
