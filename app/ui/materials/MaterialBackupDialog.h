#pragma once

#include "Materials/MaterialBackups.h"
#include "ui/dialogs/BaseDialog.h"

#include <QPointer>

#include <memory>

class MaterialBackupStyledDelegate;
class QAction;
class QModelIndex;
class QPushButton;
class QTableWidget;

// The dated backups of the material catalogue with its texture folders, newest first: create,
// restore (which may close the open project first) and delete. It ends only by being closed.
class MaterialBackupDialog : public BaseDialog
{
    Q_OBJECT
public:
    // The row's backup folder in the Name cell.
    static constexpr int kFolderRole = Qt::UserRole + 2;

    explicit MaterialBackupDialog(QWidget* parent = nullptr);
    ~MaterialBackupDialog() override;

    // True once a restore succeeded, so that an opener reads its materials again.
    bool hasRestored() const { return m_restored; }

    // The actions fired before a restore while a project is open, installed once by the
    // application; without them nothing is fired. Not owned.
    static void setProjectActions(QAction* closeMaterialsDialog, QAction* closeProject);

private:
    void setupUi();
    void setupTable();
    void loadData();
    void addBackupRecord(const MaterialBackupRecord& record);
    void deleteBackup(const QModelIndex& index);
    void onRestoreBackupClicked();
    void onCreateBackupClicked();
    void onCellClicked(const QModelIndex& index);
    bool closeProjectFirst();

    QTableWidget* m_table = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_createButton = nullptr;
    std::unique_ptr<MaterialBackupStyledDelegate> m_delegate;
    MaterialBackups m_backups;
    bool m_restored = false;

    static QPointer<QAction> s_closeMaterialsDialog;
    static QPointer<QAction> s_closeProject;
};
