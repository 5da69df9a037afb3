/*
 * Lists the crossed entities in a middle table and lets the user move them to the left or right
 * one. Each cell carries a number under kRowRole that is its key in m_rows, so the identifier is
 * found again whichever table the cell is in, even when two names are the same. All moves go
 * through moveCurrentRow(), which then updates the Ok button. The two identifier getters read the
 * side tables as they stand, so together they cover all the entities only once the middle table is
 * empty.
 */
#include "Split/SplitIntersectionsDialog.h"

#include "Split/Ui_SplitIntersectionsDialogForm.h"

#include "Model/EntityGraphOperations.h"
#include "Model/IEntity.h"
#include "Model/eElementChangeSource.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The row number a cell carries.
constexpr int kRowRole = Qt::UserRole + 1;

// The range test relies on the accepted entity types having consecutive enum values, with these
// two as the first and last.
QString nameOf(const IEntity& entity)
{
    const int type = entity.getType();
    if (type < eAssemblyItem || type > eBoardInHardwareInDrawer)
        return QStringLiteral("Unrecognized entity");
    return QString::fromStdString(entity.getName());
}

} // namespace

SplitIntersectionsDialog::SplitIntersectionsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_SplitIntersectionsDialogForm>())
{
    m_ui->setupUi(this);
    connect(m_ui->okButton, &QPushButton::clicked, this, &SplitIntersectionsDialog::onOk);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &SplitIntersectionsDialog::onCancel);
    connect(m_ui->toLeftPushButton, &QPushButton::clicked, this, &SplitIntersectionsDialog::onToLeft);
    connect(m_ui->toRightPushButton, &QPushButton::clicked, this, &SplitIntersectionsDialog::onToRight);
    connect(m_ui->fromLeftPushButton, &QPushButton::clicked, this, &SplitIntersectionsDialog::onFromLeft);
    connect(m_ui->fromRightPushButton, &QPushButton::clicked, this, &SplitIntersectionsDialog::onFromRight);
}

// Defined here because the unique_ptr can delete the form only where its type is complete.
SplitIntersectionsDialog::~SplitIntersectionsDialog() = default;

// The left table takes the bottom, front or left part and the right table the opposite one, the
// same order as in the names of the getters. Any other value leaves the labels as they are.
void SplitIntersectionsDialog::setOrientationNames(eDimensionNames orientation)
{
    switch (orientation) {
    case eHeight:
        m_ui->leftLabel->setText(QStringLiteral("Bottom Assembly"));
        m_ui->rightLabel->setText(QStringLiteral("Top Assembly"));
        break;
    case eDepth:
        m_ui->leftLabel->setText(QStringLiteral("Front Assembly"));
        m_ui->rightLabel->setText(QStringLiteral("Back Assembly"));
        break;
    case eWidth:
        m_ui->leftLabel->setText(QStringLiteral("Left Assembly"));
        m_ui->rightLabel->setText(QStringLiteral("Right Assembly"));
        break;
    default: break;
    }
}

void SplitIntersectionsDialog::setIntersectedEntitiesList(const std::list<IEntity*>& entities)
{
    m_rows.clear();
    QTableWidget* central = m_ui->centralTableWidget;
    int number = 0;
    for (IEntity* entity : entities) {
        auto* cell = new QTableWidgetItem(nameOf(*entity));
        // Numbers follow the list from 0. The third entity gets 2, and its cell still leads to
        // m_rows[2] after it has moved to row 0 of a side table.
        cell->setData(kRowRole, number);
        const int row = central->rowCount();
        central->insertRow(row);
        central->setItem(row, 0, cell);
        ItemIdentifier identifier;
        // The identifier is built now and stored by value, so the dialog keeps no pointer to the
        // entity after this call.
        EntityGraphOperations::buildIdentifier(*entity, identifier);
        m_rows[number++] = identifier;
    }
    // With no crossed entities the middle table has no rows, and Ok is available at once.
    checkOkButtonAvailability();
}

void SplitIntersectionsDialog::checkOkButtonAvailability()
{
    m_ui->okButton->setEnabled(m_ui->centralTableWidget->rowCount() == 0);
}

void SplitIntersectionsDialog::moveCurrentRow(QTableWidget* from, QTableWidget* to)
{
    const int row = from->currentRow();
    // currentRow() is -1 when no row is current; the button then does nothing.
    if (row < 0 || !from->item(row, 0))
        return;
    // takeItem() releases the cell from its table; otherwise removeRow() would delete it.
    // setItem() then makes the target table its owner.
    QTableWidgetItem* cell = from->takeItem(row, 0);
    from->removeRow(row);
    const int end = to->rowCount();
    to->insertRow(end);
    to->setItem(end, 0, cell);
    // Needed in both directions: moving the last middle row out enables Ok, and moving one back
    // disables it.
    checkOkButtonAvailability();
}

std::vector<ItemIdentifier> SplitIntersectionsDialog::identifiersIn(const QTableWidget* table) const
{
    std::vector<ItemIdentifier> identifiers;
    for (int row = 0; row < table->rowCount(); ++row) {
        // The cell is used without a null test, which holds because rows are filled with a cell as
        // soon as they are inserted. Code that adds rows to a side table must do the same.
        const auto found = m_rows.find(table->item(row, 0)->data(kRowRole).toInt());
        if (found != m_rows.end())
            identifiers.push_back(found->second);
    }
    return identifiers;
}

std::vector<ItemIdentifier> SplitIntersectionsDialog::getLeftBottomFrontEntitiesIdentifiers() const
{
    return identifiersIn(m_ui->leftTableWidget);
}

std::vector<ItemIdentifier> SplitIntersectionsDialog::getRightTopBackEntitiesIdentifiers() const
{
    return identifiersIn(m_ui->rightTableWidget);
}

void SplitIntersectionsDialog::onOk()
{
    accept();
}

void SplitIntersectionsDialog::onCancel()
{
    reject();
}

void SplitIntersectionsDialog::onToLeft()
{
    moveCurrentRow(m_ui->centralTableWidget, m_ui->leftTableWidget);
}

void SplitIntersectionsDialog::onToRight()
{
    moveCurrentRow(m_ui->centralTableWidget, m_ui->rightTableWidget);
}

// The entity returns to the end of the middle table and has to be assigned again before Ok is
// available.
void SplitIntersectionsDialog::onFromLeft()
{
    moveCurrentRow(m_ui->leftTableWidget, m_ui->centralTableWidget);
}

void SplitIntersectionsDialog::onFromRight()
{
    moveCurrentRow(m_ui->rightTableWidget, m_ui->centralTableWidget);
}
