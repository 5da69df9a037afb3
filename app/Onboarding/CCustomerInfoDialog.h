#pragma once

#include "Onboarding/Ui_CCustomerInfoDialogClass.h"

#include <QDialog>

#include <memory>

class ICustomerInfo;
class IDatabase;
class IProject;
class QModelIndex;
class QVariant;

// Customers and their projects: pick, view, create, edit, copy, print and delete customers;
// create, edit, delete, import and export the selected customer's projects; import library
// objects; restore a database backup. The workspace's restore command runs only
// onRestoreBackupClick, without showing the dialog. Every database use is bracketed by
// connecting and disconnecting the application database.
class CCustomerInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CCustomerInfoDialog(QWidget* parent = nullptr);
    ~CCustomerInfoDialog() override;

    // True when a project is selected; otherwise says so.
    bool validatePage();
    // The edit flow for a project id; true when the project dialog was accepted.
    bool onEditProjectAction(int projectId);

public slots:
    void onCreateCustomerInfo();
    void onEditCustomerInfo();
    void onSaveCustomerInfo();
    void onCancelEditCustomerClicked();
    void onDeleteCustomerInfo();
    void onCopyCustomerInfo();
    void onPrintCustomerInfo();
    void onCreateProject();
    void onProjectEditClick();
    void onProjectDeleteClick();
    void onProjectImportClick();
    void onProjectExportClick();
    void onStandardImportClick();
    void onRestoreBackupClick();
    void onSelectedCustomerInfoChanged(int index);
    void onProjectEdit(const QModelIndex& index);
    void onProjectItemSelectonChanged();
    void onSectionClicked(int section);
    void onProjectSelected(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupTable();
    void connectSignals();
    // Refills the combo box (selecting the customer id), shows its customer and fills the table.
    void loadFromDatabase(int customerId);
    void reloadProjects();
    void showCurrentCustomerInfo();
    void populateProjectsForCurrentCustomerInfo(IDatabase& database);
    void addProjectRow(int row, const IProject& project);
    void disableCustomerUIBlock(bool viewing);
    void disableProjectUIBlock(bool disabled);
    void selectProject(int projectId);
    void selectProject(const QString& name);
    // The first row whose name cell holds the value in that role; only while a customer is selected.
    void selectFirstRow(int role, const QVariant& nameCell);
    void customerInfoToUI(const ICustomerInfo& customer);
    void customerInfoFromUI(ICustomerInfo& customer) const;
    bool hasProjectSelection() const;
    int currentCustomerId() const;
    static int getCustomerInfoIdOfLoadedProject();
    void editProject(int projectId, bool& accepted);
    // The eight field texts in the order Name, Address, City, State, Phone, E-mail, Zip Postal
    // Code, Fax.
    QStringList fieldTexts() const;

    std::unique_ptr<Ui_CCustomerInfoDialogClass> ui;
    int m_selectedProjectId = -1;
    int m_savedCustomerIndex = -1;
    bool m_bEdit = false;
    bool m_bCreateNew = false;
};
