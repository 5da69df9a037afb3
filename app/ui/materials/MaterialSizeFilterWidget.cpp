/*
 * Edits a copy of the filter's visibility as check marks and hands it back only on Apply. Row 0 is
 * the Select All entry and the groups start at row 1; filling, toggling and applying all rely on
 * that. Cancel just closes, so changed marks stay in the list until fillList reads the filter
 * again.
 */
#include "ui/materials/MaterialSizeFilterWidget.h"

#include "Materials/MaterialSizeVisibilityFilter.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
constexpr int kSelectAllData = -1;
const Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

QListWidgetItem* addItem(QListWidget* list, const QString& text, int data, bool checked)
{
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(kItemFlags);
    item->setData(Qt::UserRole, data);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}
} // namespace

MaterialSizeFilterWidget::MaterialSizeFilterWidget(MaterialSizeVisibilityFilter* filter, QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , m_filter(filter)
    , m_list(new QListWidget(this))
    , m_apply(new QPushButton(tr("Apply"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setWindowModality(Qt::WindowModal);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_apply, &QPushButton::clicked, this, &MaterialSizeFilterWidget::onApplyFilterClicked);
    connect(m_cancel, &QPushButton::clicked, this, &MaterialSizeFilterWidget::onCancelFilterClicked);
    connect(m_list, &QListWidget::itemChanged, this, &MaterialSizeFilterWidget::onItemChanged);
    connect(m_list, &QListWidget::itemClicked, this, &MaterialSizeFilterWidget::onItemClicked);
    fillList(eMatColName);
}

void MaterialSizeFilterWidget::fillList(int column)
{
    // Each new item is already in the list while its flags, data and check state are set, which
    // would send itemChanged again and again for a half-filled list.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    QListWidgetItem* selectAll = addItem(m_list, tr("(Select All)"), kSelectAllData, false);
    // One hidden group is enough to leave Select All unchecked: visible, visible, hidden gives
    // false. Without groups it stays true and Select All is checked.
    bool allVisible = true;
    for (const Mat& group : m_filter->getListOfMaterialGroups(column)) {
        addItem(m_list, group.text, group.id, group.visible);
        allVisible = allVisible && group.visible;
    }
    if (allVisible)
        selectAll->setCheckState(Qt::Checked);
}

void MaterialSizeFilterWidget::onApplyFilterClicked()
{
    close();
    // Starts behind Select All, which is no group. The text, not the id, tells the filter which
    // group is meant, and filterApplied follows the last row, so listeners see the complete state.
    for (int row = 1; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        m_filter->setMaterialGroupVisible(item->text(), item->checkState() == Qt::Checked);
    }
    emit filterApplied();
}

void MaterialSizeFilterWidget::onCancelFilterClicked()
{
    close();
}

void MaterialSizeFilterWidget::onItemChanged(QListWidgetItem*)
{
    // The current row decides what was toggled, not the item passed in; without a current row
    // nothing is carried over.
    const int current = m_list->currentRow();
    if (current < 0)
        return;
    // The check states set below would send itemChanged and come back into this method. With rows
    // 1 to 3 checked, unchecking row 2 clears row 0 and must not go on to clear rows 1 and 3.
    const QSignalBlocker blocker(m_list);
    if (current == 0)
        setAllChecked(m_list->item(0)->checkState());
    else
        m_list->item(0)->setCheckState(othersChecked() ? Qt::Checked : Qt::Unchecked);
}

void MaterialSizeFilterWidget::onItemClicked(QListWidgetItem*)
{
}

void MaterialSizeFilterWidget::setAllChecked(Qt::CheckState state)
{
    for (int row = 1; row < m_list->count(); ++row)
        m_list->item(row)->setCheckState(state);
}

bool MaterialSizeFilterWidget::othersChecked() const
{
    // A list without groups counts as all checked, in line with fillList.
    for (int row = 1; row < m_list->count(); ++row) {
        if (m_list->item(row)->checkState() != Qt::Checked)
            return false;
    }
    return true;
}
