#pragma once

#include "Materials/MaterialBackups.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// The older window over the material backups, which also keep a copy of the configuration file
// (the stock sizes): create, restore (refused while a project is open) and remove. It ends
// accepted only after a restore that succeeded, so that its opener reads its materials again.
class MaterialsBackups : public QDialog
{
    Q_OBJECT
public:
    // The backup time and the backup folder of a list entry.
    static constexpr int kTimeRole = Qt::UserRole + 1;
    static constexpr int kFolderRole = Qt::UserRole + 2;

    explicit MaterialsBackups(QWidget* parent = nullptr);

private:
    void setupUi();
    void addItem(const MaterialBackupRecord& record);
    void updateUI(bool reset);
    void on_btnBackup_clicked();
    void on_btnRestore_clicked();
    void on_btnRemove_clicked();

    QPushButton* m_backupButton = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QListWidget* m_list = nullptr;
    MaterialBackups m_backups;
};
