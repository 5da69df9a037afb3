/*
 * Asks the database layer's questions in modal boxes, each built on the stack and run to its end
 * before the answer is returned.
 */
#include "MessageBoxDatabasePrompt.h"

#include "RestoreBackupBox.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

MessageBoxDatabasePrompt::MessageBoxDatabasePrompt(QWidget* parent)
    : m_parent(parent)
{
}

bool MessageBoxDatabasePrompt::chooseBackup(const QStringList& backups, int& row)
{
    RestoreBackupBox box(backups, m_parent);
    box.exec();
    // Leaving the box by anything but the restore button counts as cancelling, and row is not
    // touched.
    if (box.clickedButton() != static_cast<QAbstractButton*>(box.restoreButton()))
        return false;
    row = box.list()->currentRow();
    return true;
}

bool MessageBoxDatabasePrompt::askYesNo(const QString& title, const QString& text, bool yesIsDefault)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    // Only Yes gives true; Escape or closing the box answers No, even when Yes is the default.
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDatabasePrompt::showMessage(Icon icon, const QString& title, const QString& text)
{
    const QMessageBox::Icon boxIcon = icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, m_parent);
    box.exec();
}
