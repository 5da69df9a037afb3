#pragma once

#include <QMessageBox>

class QListWidget;
class QPushButton;

// The restore question with the list of backups below its text.
class RestoreBackupBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit RestoreBackupBox(const QStringList& backups, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QPushButton* restoreButton() const { return m_restoreButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    QListWidget* m_list;
    QPushButton* m_restoreButton;
    QPushButton* m_cancelButton;
};
