#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QItemSelection>

#include <memory>

class IProject;
class OpenProjectDialogDelegate;
class ProjectsModel;
class SortFilterProxyModel;

namespace Ui
{
class OpenProjectWidget;
}

// "Choose a Project": every stored project of every customer in a searchable, sortable table
// with edit and delete per row, import and export of exchange files, the migration of an older
// database and the restore of a backup. The caller opens getSelectedProjectID() when the dialog
// is accepted. Every reload replaces the project objects, so the dialog keeps ids only.
class OpenProjectDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit OpenProjectDialog(QWidget* parent = nullptr);
    ~OpenProjectDialog() override;

    // The selected row's project, else the project of an accepted import; -1 for none.
    int getSelectedProjectID() const;
    // Owned by the table's model and valid until its next reload; null without a selection.
    IProject* getSelectedProject() const;
    void setSelectionByProjectID(int projectId);
    void clearSelection();

    // The customer an import goes to: the open project's customer, else the first stored one
    // named exactly "sample", else the one with the smallest id; 0 when there is none.
    static int importCustomerId();

public slots:
    void onCellClicked(const QModelIndex& index);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onImportProject();
    void onExportProject();
    void onRestoreBackup();
    void onMigrateButtonClicked();
    void onSearch(const QString& text);

private:
    void setupTable();
    void connectSignals();
    void onSortIndicatorChanged(int column, Qt::SortOrder order);
    void onRowDoubleClicked(const QModelIndex& index);
    void editProject();
    void deleteProject();
    void reload();
    void setProjectButtonsEnabled(bool enabled);

    std::unique_ptr<Ui::OpenProjectWidget> m_ui;
    int m_sortColumn = 1;
    int m_projectId = -1;
    std::unique_ptr<ProjectsModel> m_model;
    std::unique_ptr<SortFilterProxyModel> m_proxy;
    std::unique_ptr<OpenProjectDialogDelegate> m_delegate;
};
