/*
 * Builds a message box in which the user picks one backup from a list. QMessageBox has no place
 * for a list, so the constructor puts one into the box's own grid layout after the texts and
 * buttons are set up.
 */
#include "RestoreBackupBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

RestoreBackupBox::RestoreBackupBox(const QStringList& backups, QWidget* parent)
    : QMessageBox(parent)
    , m_list(new QListWidget(this))
{
    QFont font = this->font();
    font.setPixelSize(14);
    setFont(font);
    setIcon(QMessageBox::NoIcon);
    setWindowTitle(tr("Restore Backup"));
    setText(tr("Available backups are listed below. Newest backups are on the top of the list."));
    setInformativeText(tr("Press \"Restore Backup\" to load selected database."));
    m_restoreButton = addButton(tr("Restore Backup"), QMessageBox::AcceptRole);
    m_cancelButton = addButton(tr("Cancel"), QMessageBox::RejectRole);
    setDefaultButton(m_restoreButton);
    setEscapeButton(m_cancelButton);

    m_list->setFont(font);
    m_list->setFixedHeight(320);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The order is kept as passed in, so the caller must supply the newest first to match the text
    // above.
    m_list->addItems(backups);
    if (!backups.isEmpty())
        m_list->setCurrentRow(0);
    // A double click presses the button itself, so the box closes with the same result as a normal
    // click on it.
    connect(m_list, &QListWidget::itemDoubleClicked, m_restoreButton, &QPushButton::click);

    // The list goes between the texts and the buttons, across every column.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    // The layout and the button box are internals of QMessageBox, so both are looked up and
    // checked before the grid is touched.
    auto* buttons = findChild<QDialogButtonBox*>();
    if (grid && buttons) {
        grid->removeWidget(buttons);
        // Removing a widget does not shrink the grid, so this row is free: with 4 rows the list
        // goes to row 4 and the buttons to row 5.
        const int row = grid->rowCount();
        grid->addWidget(m_list, row, 0, 1, grid->columnCount());
        grid->addWidget(buttons, row + 1, 0, 1, grid->columnCount());
    }
}
