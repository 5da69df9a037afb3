#include "Onboarding/Ui_CCustomerInfoDialogClass.h"

#include "Onboarding/CCustomerComboBox.h"
#include "Widgets/PVTableWidget.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int kDialogWidth = 900;
constexpr int kDialogHeight = 668;
constexpr int kBannerHeight = 65;
constexpr int kFieldMinimumWidth = 120;
constexpr int kSaveMinimumHeight = 50;
constexpr int kProjectGroupMaximumHeight = 480;

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* created = new QPushButton(text, parent);
    created->setObjectName(QLatin1String(name));
    return created;
}
}

void Ui_CCustomerInfoDialogClass::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("CCustomerInfoDialogClass"));
    dialog->setWindowTitle(tr("Set-up Wizard"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFixedSize(kDialogWidth, kDialogHeight);
    auto* layout = new QVBoxLayout(dialog);
    bannerLabel = new QLabel(dialog);
    bannerLabel->setObjectName(QStringLiteral("bannerLabel"));
    bannerLabel->setFixedHeight(kBannerHeight);
    // The banner is drawn in SVG under the name the form has always used.
    bannerLabel->setPixmap(QPixmap(QStringLiteral(":/PV_V21/Resources/headerwizard.png"), "SVG"));
    layout->addWidget(bannerLabel);
    setupCustomerGroup(dialog);
    layout->addWidget(customerGroup);
    setupProjectGroup(dialog);
    layout->addWidget(projectGroup);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    btnLoadSelectedProject = button(dialog, "btnLoadSelectedProject", tr("Select Project\nand Load"));
    btnCancel = button(dialog, "btnCancel", tr("Cancel"));
    closing->addWidget(btnLoadSelectedProject);
    closing->addWidget(btnCancel);
    layout->addLayout(closing);
}

QLineEdit* Ui_CCustomerInfoDialogClass::addField(QWidget* parent, QGridLayout* grid, int row, int column,
                                                 const QString& label, const char* name)
{
    auto* caption = new QLabel(label, parent);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(kFieldMinimumWidth);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, column * 2);
    grid->addWidget(edit, row, column * 2 + 1);
    if (row == 0 && column == 0)
        nameLabel = caption;
    return edit;
}

void Ui_CCustomerInfoDialogClass::setupCustomerGroup(QDialog* dialog)
{
    customerGroup = new QGroupBox(tr("Select a customer"), dialog);
    customerGroup->setObjectName(QStringLiteral("customerGroup"));
    auto* layout = new QVBoxLayout(customerGroup);
    auto* buttons = new QHBoxLayout;
    cbCustomerInfo = new CCustomerComboBox(customerGroup);
    cbCustomerInfo->setObjectName(QStringLiteral("cbCustomerInfo"));
    buttons->addWidget(cbCustomerInfo, 1);
    btnCreateCustomerInfo = button(customerGroup, "btnCreateCustomerInfo", tr("Create New Customer"));
    btnEditCustomerInfo = button(customerGroup, "btnEditCustomerInfo", tr("Edit Customer"));
    btnSaveCustomerInfo = button(customerGroup, "btnSaveCustomerInfo", tr("Save Customer"));
    btnSaveCustomerInfo->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    btnSaveCustomerInfo->setMinimumHeight(kSaveMinimumHeight);
    btnCancelEditing = button(customerGroup, "btnCancelEditing", tr("Cancel Editing or Creation"));
    btnDeleteCustomerInfo = button(customerGroup, "btnDeleteCustomerInfo", tr("Delete Customer"));
    btnCopyCustomerInfo = button(customerGroup, "btnCopyCustomerInfo", tr("Copy"));
    btnPrintCustomerInfo = button(customerGroup, "btnPrintCustomerInfo", tr("Print"));
    for (QPushButton* each : {btnCreateCustomerInfo, btnEditCustomerInfo, btnSaveCustomerInfo, btnCancelEditing,
                              btnDeleteCustomerInfo, btnCopyCustomerInfo, btnPrintCustomerInfo})
        buttons->addWidget(each);
    layout->addLayout(buttons);
    auto* fields = new QGridLayout;
    nameEdit = addField(customerGroup, fields, 0, 0, tr("Name"), "nameEdit");
    cityEdit = addField(customerGroup, fields, 0, 1, tr("City"), "cityEdit");
    postalCodeEdit = addField(customerGroup, fields, 0, 2, tr("Zip Postal Code"), "postalCodeEdit");
    phoneEdit = addField(customerGroup, fields, 0, 3, tr("Phone"), "phoneEdit");
    addressEdit = addField(customerGroup, fields, 1, 0, tr("Address"), "addressEdit");
    stateEdit = addField(customerGroup, fields, 1, 1, tr("State"), "stateEdit");
    faxEdit = addField(customerGroup, fields, 1, 2, tr("Fax"), "faxEdit");
    emailEdit = addField(customerGroup, fields, 1, 3, tr("E-mail"), "emailEdit");
    layout->addLayout(fields);
}

void Ui_CCustomerInfoDialogClass::setupProjectGroup(QDialog* dialog)
{
    projectGroup = new QGroupBox(tr("Select a project"), dialog);
    projectGroup->setObjectName(QStringLiteral("projectGroup"));
    projectGroup->setMaximumHeight(kProjectGroupMaximumHeight);
    auto* layout = new QHBoxLayout(projectGroup);
    auto* buttons = new QVBoxLayout;
    btnWizardProject = button(projectGroup, "btnWizardProject", tr("Quick Create\nNew Project"));
    btnWizardProject->setStyleSheet(QStringLiteral("background-color: rgb(220, 220, 127); color: black;"));
    btnCreateProject = button(projectGroup, "btnCreateProject", tr("Create New\nProject"));
    btnEditSelectedProject = button(projectGroup, "btnEditSelectedProject", tr("Edit Project"));
    btnDeleteSelectedProjects = button(projectGroup, "btnDeleteSelectedProjects", tr("Delete Project"));
    btnDeleteSelectedProjects->setShortcut(QKeySequence(QStringLiteral("Del")));
    btnImportProject = button(projectGroup, "btnImportProject", tr("Import Project"));
    btnExportProject = button(projectGroup, "btnExportProject", tr("Export Project"));
    btnImportStandard = button(projectGroup, "btnImportStandard", tr("Import\nTo Library"));
    btnRestoreBackup = button(projectGroup, "btnRestoreBackup", tr("Restore Backup"));
    for (QPushButton* each : {btnWizardProject, btnCreateProject, btnEditSelectedProject, btnDeleteSelectedProjects,
                              btnImportProject, btnExportProject, btnImportStandard, btnRestoreBackup})
        buttons->addWidget(each);
    buttons->addStretch();
    layout->addLayout(buttons);
    projectsTable = new PVTableWidget(projectGroup);
    projectsTable->setObjectName(QStringLiteral("projectsTable"));
    layout->addWidget(projectsTable, 1);
}
