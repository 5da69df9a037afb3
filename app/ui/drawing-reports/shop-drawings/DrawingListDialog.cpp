/*
 * Lets the user pick one saved drawing from a table and confirms the dialog only when something is
 * selected. The caller reads the chosen id from the table, which stays available after the dialog
 * is accepted.
 */
#include "ui/drawing-reports/shop-drawings/DrawingListDialog.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DrawingListDialog::DrawingListDialog(QWidget* parent)
    : BaseDialog(QString(), parent)
    , m_table(new DrawingsTableView)
    , m_edit(new QPushButton(tr("Edit")))
    , m_cancel(new QPushButton(tr("Cancel")))
{
    setWindowTitle(tr("Drawing List"));
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("DrawingListWidget"));
    m_table->setObjectName(QStringLiteral("tableView"));
    m_edit->setObjectName(QStringLiteral("editButton"));
    m_edit->setAccessibleName(QStringLiteral("primaryButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAccessibleName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_edit);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    // The table and buttons are created without a parent; being placed in the form's layout makes
    // them the form's children, which settles their ownership.
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    setContentWidget(form, QStringLiteral(":/styles/common"));
    setMinimumSize(500, 450);
    // Single check mode is what lets getSelectedDrawingID take just the first id.
    m_table->setCheckMode(DrawingsTableModel::Single);
    connect(m_edit, &QPushButton::clicked, this, &DrawingListDialog::onEdit);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int DrawingListDialog::getDrawingCount() const { return m_table->drawingsModel()->rowCount(); }

// Gives -1 when nothing is selected, so callers have to test for it before using the id.
int DrawingListDialog::getSelectedDrawingID() const
{
    const std::vector<int> ids = m_table->getSelectedDrawingIDs();
    return ids.empty() ? -1 : ids.front();
}

void DrawingListDialog::onEdit()
{
    if (m_table->hasSelectedItems()) {
        accept();
        return;
    }
    // With no selection the dialog stays open after the message, and the user can choose again.
    CController::getController()->prompt().inform(tr("No Drawing Selected"), tr("Please select a drawing to edit."));
}
