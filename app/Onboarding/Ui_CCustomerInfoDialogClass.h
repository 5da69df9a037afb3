#pragma once

#include <QCoreApplication>

class CCustomerComboBox;
class PVTableWidget;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The generated-style form of the customer and project management dialog: a banner, the
// customer group (combo box, buttons, eight fields) and the project group (buttons, table).
class Ui_CCustomerInfoDialogClass
{
    Q_DECLARE_TR_FUNCTIONS(CCustomerInfoDialogClass)

public:
    void setupUi(QDialog* dialog);

    QLabel* bannerLabel = nullptr;
    QGroupBox* customerGroup = nullptr;
    CCustomerComboBox* cbCustomerInfo = nullptr;
    QPushButton* btnCreateCustomerInfo = nullptr;
    QPushButton* btnEditCustomerInfo = nullptr;
    QPushButton* btnSaveCustomerInfo = nullptr;
    QPushButton* btnCancelEditing = nullptr;
    QPushButton* btnDeleteCustomerInfo = nullptr;
    QPushButton* btnCopyCustomerInfo = nullptr;
    QPushButton* btnPrintCustomerInfo = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* cityEdit = nullptr;
    QLineEdit* postalCodeEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* addressEdit = nullptr;
    QLineEdit* stateEdit = nullptr;
    QLineEdit* faxEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QGroupBox* projectGroup = nullptr;
    QPushButton* btnWizardProject = nullptr;
    QPushButton* btnCreateProject = nullptr;
    QPushButton* btnLoadSelectedProject = nullptr;
    QPushButton* btnEditSelectedProject = nullptr;
    QPushButton* btnDeleteSelectedProjects = nullptr;
    QPushButton* btnImportProject = nullptr;
    QPushButton* btnExportProject = nullptr;
    QPushButton* btnImportStandard = nullptr;
    QPushButton* btnRestoreBackup = nullptr;
    QPushButton* btnCancel = nullptr;
    PVTableWidget* projectsTable = nullptr;

private:
    void setupCustomerGroup(QDialog* dialog);
    void setupProjectGroup(QDialog* dialog);
    QLineEdit* addField(QWidget* parent, QGridLayout* grid, int row, int column, const QString& label,
                        const char* name);
};
