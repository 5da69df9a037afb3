#include "Onboarding/CCustomerInfoDialog.h"

#include "CDatabase.h"
#include "ImportExport/ProjectExportImport.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Onboarding/CCustomerComboBox.h"
#include "Onboarding/DatabaseBackupRestore.h"
#include "Onboarding/DatabaseSaveFailure.h"
#include "Onboarding/RecordDeletion.h"
#include "Onboarding/Validator.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Shell/Config.h"
#include "Utils/EditLimits.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/PVTableWidget.h"
#include "Widgets/PVTableWidgetUtility.h"
#include "Widgets/TextLimit.h"
#include "QuotedText.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Onboarding/onboarding/ProjectInformationDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include <stdexcept>

namespace
{
enum Column
{
    NameColumn = 0,
    PreviewColumn,
    HeightColumn,
    WidthColumn,
    DepthColumn,
    NotesColumn,
    StartDateColumn,
    DeliveryDateColumn,
    DueDateColumn,
    CompleteColumn,
    AcceptanceColumn,
    UnitsColumn,
    LastOpenedColumn,
    LastOpenedFlagColumn,
};

constexpr int kIconSide = 100;
constexpr int kSizeDigits = 9;
const char* const kFilter = "DB3 files (*.db3)";

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

CProject* openProject()
{
    return CController::getController()->accessModel()->getCurrentProject();
}

// Disconnects on every way out; false when there is no database to connect.
class Connection
{
public:
    Connection()
        : m_database(CDatabase::local())
        , m_open(m_database && m_database->connect())
    {
    }
    ~Connection()
    {
        if (m_database)
            m_database->disconnect();
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    explicit operator bool() const { return m_open; }
    CDatabase& database() const { return *m_database; }

private:
    CDatabase* m_database;
    bool m_open;
};

QString sizeText(const IProject& project, double value)
{
    return project.getUnits() == eUnits::eImperial ? FractionSpinBox::s_DecimalToImperialFraction(value)
                                                    : QString::number(value, 'g', kSizeDigits);
}

// A stored status outside the known two is shown as nothing rather than ending the program.
QString acceptanceText(IProject::eAcceptance status)
{
    try {
        return QComboBoxUtility::getAcceptanceName(status);
    } catch (const std::out_of_range&) {
        return QString();
    }
}

// The reason a file cannot be imported; empty when it can.
QString fileProblem(const QString& path, const QString& tooOld)
{
    switch (ProjectExportImport::check_for_file_validity(CDatabase::local(), path, false, false)) {
    case ProjectExportImport::FileValid:
        return QString();
    case ProjectExportImport::FileMissing:
        return QCoreApplication::translate("CCustomerInfoDialog", "File not found:") + QStringLiteral("\r\n") + path;
    case ProjectExportImport::FileTooOld:
        return tooOld;
    default:
        return QCoreApplication::translate("CCustomerInfoDialog", "Unknown error occurred.");
    }
}

// An existing file chosen in an open-file dialog that starts in the working folder; empty when none.
QString chooseExchangeFile(const QString& title)
{
    const QString path = prompt().openFileName(title, QDir::currentPath(), QCoreApplication::translate("CCustomerInfoDialog", kFilter));
    return path.isEmpty() || !QFileInfo::exists(path) ? QString() : path;
}

QString quotedName(const std::string& name) { return QuotedText::quoted(QString::fromStdString(name)); }
}

CCustomerInfoDialog::CCustomerInfoDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_CCustomerInfoDialogClass>())
{
    ui->setupUi(this);
    setupTable();
    loadFromDatabase(getCustomerInfoIdOfLoadedProject());
    connectSignals();
    ui->btnCancelEditing->hide();
    ui->projectsTable->setSortingEnabled(true);
    ui->projectsTable->resizeRowsToContents();
    disableCustomerUIBlock(true);
    onProjectItemSelectonChanged();
}

CCustomerInfoDialog::~CCustomerInfoDialog() = default;

void CCustomerInfoDialog::setupTable()
{
    PVTableWidget* table = ui->projectsTable;
    table->setHorizontalHeaderLabels({tr("Name"), tr("Preview"), tr("Height"), tr("Width"), tr("Depth"), tr("Notes"),
                                      tr("Start Date"), tr("Delivery Date"), tr("Due Date"), tr("% Complete"),
                                      tr("Acceptance"), tr("Units"), tr("Last Opened"), QString()});
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setIconSize(QSize(kIconSide, kIconSide));
    table->verticalHeader()->setDefaultSectionSize(kIconSide);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->setColumnHidden(LastOpenedColumn, true);
}

void CCustomerInfoDialog::connectSignals()
{
    const auto bind = [this](QPushButton* button, void (CCustomerInfoDialog::*slot)()) {
        connect(button, &QPushButton::clicked, this, slot);
    };
    bind(ui->btnCreateCustomerInfo, &CCustomerInfoDialog::onCreateCustomerInfo);
    bind(ui->btnEditCustomerInfo, &CCustomerInfoDialog::onEditCustomerInfo);
    bind(ui->btnSaveCustomerInfo, &CCustomerInfoDialog::onSaveCustomerInfo);
    bind(ui->btnCancelEditing, &CCustomerInfoDialog::onCancelEditCustomerClicked);
    bind(ui->btnDeleteCustomerInfo, &CCustomerInfoDialog::onDeleteCustomerInfo);
    bind(ui->btnCopyCustomerInfo, &CCustomerInfoDialog::onCopyCustomerInfo);
    bind(ui->btnPrintCustomerInfo, &CCustomerInfoDialog::onPrintCustomerInfo);
    bind(ui->btnCreateProject, &CCustomerInfoDialog::onCreateProject);
    bind(ui->btnEditSelectedProject, &CCustomerInfoDialog::onProjectEditClick);
    bind(ui->btnDeleteSelectedProjects, &CCustomerInfoDialog::onProjectDeleteClick);
    bind(ui->btnImportProject, &CCustomerInfoDialog::onProjectImportClick);
    bind(ui->btnExportProject, &CCustomerInfoDialog::onProjectExportClick);
    bind(ui->btnImportStandard, &CCustomerInfoDialog::onStandardImportClick);
    bind(ui->btnRestoreBackup, &CCustomerInfoDialog::onRestoreBackupClick);
    connect(ui->btnLoadSelectedProject, &QPushButton::pressed, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::pressed, this, &QDialog::reject);
    connect(ui->cbCustomerInfo, qOverload<int>(&QComboBox::activated), this,
            &CCustomerInfoDialog::onSelectedCustomerInfoChanged);
    PVTableWidget* table = ui->projectsTable;
    connect(table, &QAbstractItemView::doubleClicked, this, &CCustomerInfoDialog::onProjectEdit);
    connect(table, &QAbstractItemView::clicked, this, &CCustomerInfoDialog::onProjectSelected);
    connect(table, &PVTableWidget::itemSelectionChanged, this, &CCustomerInfoDialog::onProjectItemSelectonChanged);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &CCustomerInfoDialog::onSectionClicked);
}

void CCustomerInfoDialog::loadFromDatabase(int customerId)
{
    const Connection connection;
    ui->cbCustomerInfo->populate(connection ? &connection.database() : nullptr, customerId);
    showCurrentCustomerInfo();
    if (connection)
        populateProjectsForCurrentCustomerInfo(connection.database());
}

void CCustomerInfoDialog::reloadProjects()
{
    const Connection connection;
    if (connection)
        populateProjectsForCurrentCustomerInfo(connection.database());
}

int CCustomerInfoDialog::currentCustomerId() const
{
    return ui->cbCustomerInfo->getCurrentCustomerInfoId();
}

int CCustomerInfoDialog::getCustomerInfoIdOfLoadedProject()
{
    const CProject* project = openProject();
    return project ? project->getCustomerInfoId() : 0;
}

void CCustomerInfoDialog::populateProjectsForCurrentCustomerInfo(IDatabase& database)
{
    m_selectedProjectId = -1;
    PVTableWidget* table = ui->projectsTable;
    table->clearContents();
    const int customerId = currentCustomerId();
    if (customerId != 0) {
        EntityCollection<IProject> projects;
        persistence::loadProjectsByCustomer(database, customerId, projects);
        int row = 0;
        for (const IProject* project : projects.toStdVector())
            addProjectRow(row++, *project);
        table->setColumnHidden(LastOpenedFlagColumn, true);
        // The sort is stable: the last-opened project comes first, the others keep their order.
        table->horizontalHeader()->setSortIndicator(LastOpenedFlagColumn, Qt::DescendingOrder);
        table->sortByColumn(LastOpenedFlagColumn, Qt::DescendingOrder);
        table->resizeColumnsToContents();
        const CProject* open = openProject();
        if (open && open->getCustomerInfoId() == customerId)
            selectProject(QString::fromStdString(open->getName()));
    }
    onProjectItemSelectonChanged();
}

void CCustomerInfoDialog::addProjectRow(int row, const IProject& project)
{
    using namespace PVTableWidgetUtility;
    PVTableWidget* table = ui->projectsTable;
    const int id = project.getId();
    setTextItemReadonly(table, row, NameColumn, project.getName(), id);
    setImageItem(table, row, PreviewColumn, project.getPreviewImage(), id);
    const geometry::Vec3 size = project.getProjectDimension();
    setTextItemReadonly(table, row, HeightColumn, sizeText(project, size.x), id);
    setTextItemReadonly(table, row, WidthColumn, sizeText(project, size.y), id);
    setTextItemReadonly(table, row, DepthColumn, sizeText(project, size.z), id);
    setTextItemReadonly(table, row, NotesColumn,
                        TextLimit::shownText(QString::fromStdString(project.getProjectNotes()),
                                             EditLimits::kMaxShownNoteLength),
                        id);
    setDateItem(table, row, StartDateColumn, project.getStartDate(), id);
    setDateItem(table, row, DeliveryDateColumn, project.getDeliveryDate(), id);
    setDateItem(table, row, DueDateColumn, project.getDueDate(), id);
    setTextItemReadonly(table, row, CompleteColumn, QStringLiteral("%1%").arg(project.getCompleteness()), id);
    setTextItemReadonly(table, row, AcceptanceColumn, acceptanceText(project.getAcceptanceStatus()), id);
    setTextItemReadonly(table, row, UnitsColumn, QComboBoxUtility::getUnitsName(project.getUnits()), id);
    const bool lastOpened = id == Config::instance()->m_lastOpenedProjectId;
    setNumberItem(table, row, LastOpenedFlagColumn, lastOpened ? 1 : 0, id);
}

void CCustomerInfoDialog::selectProject(int projectId)
{
    selectFirstRow(Qt::UserRole, projectId);
}

void CCustomerInfoDialog::selectProject(const QString& name)
{
    selectFirstRow(Qt::DisplayRole, name);
}

void CCustomerInfoDialog::selectFirstRow(int role, const QVariant& nameCell)
{
    if (currentCustomerId() == 0)
        return;
    const QAbstractItemModel* rows = ui->projectsTable->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, NameColumn).data(role) == nameCell) {
            ui->projectsTable->selectRow(row);
            break;
        }
    }
    ui->projectsTable->setFocus();
}

bool CCustomerInfoDialog::hasProjectSelection() const
{
    const QItemSelectionModel* selection = ui->projectsTable->selectionModel();
    return selection && selection->hasSelection();
}

void CCustomerInfoDialog::onProjectItemSelectonChanged()
{
    const bool selected = hasProjectSelection();
    const bool enabled = selected && ui->projectsTable->isEnabled();
    for (QPushButton* button : {ui->btnEditSelectedProject, ui->btnDeleteSelectedProjects, ui->btnExportProject})
        button->setEnabled(enabled);
    m_selectedProjectId =
        selected ? ui->projectsTable->selectedItems().front().data(Qt::UserRole).toInt() : -1;
    ui->btnLoadSelectedProject->setEnabled(m_selectedProjectId != -1);
}

void CCustomerInfoDialog::disableCustomerUIBlock(bool viewing)
{
    const bool selected = currentCustomerId() != 0;
    const bool changing = m_bEdit || m_bCreateNew;
    for (QLineEdit* edit : {ui->nameEdit, ui->cityEdit, ui->postalCodeEdit, ui->phoneEdit, ui->addressEdit,
                            ui->stateEdit, ui->faxEdit, ui->emailEdit})
        edit->setEnabled(!viewing);
    ui->btnCreateCustomerInfo->setEnabled(!m_bEdit);
    ui->btnEditCustomerInfo->setEnabled(selected && !changing);
    ui->btnDeleteCustomerInfo->setEnabled(selected && !changing);
    ui->btnCopyCustomerInfo->setEnabled(selected);
    ui->btnPrintCustomerInfo->setEnabled(selected);
    ui->btnSaveCustomerInfo->setEnabled(changing);
    ui->cbCustomerInfo->setEnabled(!changing);
    disableProjectUIBlock(!(viewing && selected));
    ui->btnCancelEditing->setVisible(!viewing);
}

void CCustomerInfoDialog::disableProjectUIBlock(bool disabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->projectsTable, ui->btnWizardProject,
                                                           ui->btnCreateProject, ui->btnImportProject})
        widget->setEnabled(!disabled);
    if (disabled)
        ui->projectsTable->clearSelection();
    const bool rowSelected = !disabled && hasProjectSelection();
    for (QPushButton* button : {ui->btnEditSelectedProject, ui->btnDeleteSelectedProjects, ui->btnExportProject})
        button->setEnabled(rowSelected);
}

void CCustomerInfoDialog::showCurrentCustomerInfo()
{
    const ICustomerInfo* current = ui->cbCustomerInfo->getCurrentCustomerInfo();
    const std::unique_ptr<ICustomerInfo> copy(current ? current->clone() : new CCustomerInfo);
    customerInfoToUI(*copy);
}

void CCustomerInfoDialog::customerInfoToUI(const ICustomerInfo& customer)
{
    const auto put = [](QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); };
    put(ui->nameEdit, customer.getName());
    put(ui->addressEdit, customer.getAddress());
    put(ui->cityEdit, customer.getCity());
    put(ui->stateEdit, customer.getState());
    put(ui->postalCodeEdit, customer.getPostalCode());
    put(ui->phoneEdit, customer.getPhone());
    put(ui->faxEdit, customer.getFax());
    put(ui->emailEdit, customer.getEmail());
}

void CCustomerInfoDialog::customerInfoFromUI(ICustomerInfo& customer) const
{
    customer.setName(ui->nameEdit->text().toStdString());
    customer.setAddress(ui->addressEdit->text().toStdString());
    customer.setCity(ui->cityEdit->text().toStdString());
    customer.setState(ui->stateEdit->text().toStdString());
    customer.setPostalCode(ui->postalCodeEdit->text().toStdString());
    customer.setPhone(ui->phoneEdit->text().toStdString());
    customer.setFax(ui->faxEdit->text().toStdString());
    customer.setEmail(ui->emailEdit->text().toStdString());
}

void CCustomerInfoDialog::onCreateCustomerInfo()
{
    m_savedCustomerIndex = ui->cbCustomerInfo->currentIndex();
    ui->cbCustomerInfo->setCurrentIndex(-1);
    customerInfoToUI(CCustomerInfo());
    ui->projectsTable->clearContents();
    m_selectedProjectId = -1;
    m_bCreateNew = true;
    ui->btnCancelEditing->setText(tr("Cancel creation"));
    disableCustomerUIBlock(false);
    ui->nameEdit->setFocus();
}

void CCustomerInfoDialog::onEditCustomerInfo()
{
    m_bEdit = true;
    ui->btnCancelEditing->setText(tr("Cancel editing"));
    disableCustomerUIBlock(false);
    showCurrentCustomerInfo();
}

void CCustomerInfoDialog::onCancelEditCustomerClicked()
{
    m_bEdit = false;
    m_bCreateNew = false;
    if (m_savedCustomerIndex != -1) {
        ui->cbCustomerInfo->setCurrentIndex(m_savedCustomerIndex);
        m_savedCustomerIndex = -1;
    }
    showCurrentCustomerInfo();
    reloadProjects();
    disableCustomerUIBlock(true);
}

void CCustomerInfoDialog::onSaveCustomerInfo()
{
    std::vector<QString> messages;
    Validator::isCustomerInfoNameValid(currentCustomerId(), ui->nameEdit->text(), ui->nameLabel->text(), messages);
    if (!messages.empty()) {
        Validator::showErrors(messages);
        return;
    }
    std::unique_ptr<ICustomerInfo> created;
    ICustomerInfo* record = ui->cbCustomerInfo->getCurrentCustomerInfo();
    if (m_bCreateNew || !record) {
        created = std::make_unique<CCustomerInfo>();
        record = created.get();
    }
    customerInfoFromUI(*record);
    const Connection connection;
    if (!connection || !persistence::saveCustomer(connection.database(), *record)) {
        prompt().warn(tr("Save Customer"), tr("The customer could not be saved.") + DatabaseSaveFailure::reason());
        return;
    }
    const int savedId = record->getId();
    // The combo box frees the edited record when it refills.
    ui->cbCustomerInfo->populate(&connection.database(), savedId);
    showCurrentCustomerInfo();
    populateProjectsForCurrentCustomerInfo(connection.database());
    m_bEdit = false;
    m_bCreateNew = false;
    m_savedCustomerIndex = -1;
    disableCustomerUIBlock(true);
}

void CCustomerInfoDialog::onDeleteCustomerInfo()
{
    const int customerId = currentCustomerId();
    if (customerId == 0)
        return;
    if (getCustomerInfoIdOfLoadedProject() == customerId) {
        prompt().warn(tr("Warning"), tr("You can't delete a customer while one of his/her projects is active. Please "
                                        "close the active project and try again."));
        return;
    }
    if (RecordDeletion::deleteCustomer(customerId) == RecordDeletion::Outcome::Kept)
        return;
    loadFromDatabase(getCustomerInfoIdOfLoadedProject());
    if (currentCustomerId() == 0)
        disableCustomerUIBlock(true);
}

QStringList CCustomerInfoDialog::fieldTexts() const
{
    return {ui->nameEdit->text(),  ui->addressEdit->text(), ui->cityEdit->text(),       ui->stateEdit->text(),
            ui->phoneEdit->text(), ui->emailEdit->text(),   ui->postalCodeEdit->text(), ui->faxEdit->text()};
}

void CCustomerInfoDialog::onCopyCustomerInfo()
{
    QString text;
    for (const QString& field : fieldTexts())
        text += field + QLatin1Char('\n');
    QApplication::clipboard()->setText(text);
}

void CCustomerInfoDialog::onPrintCustomerInfo()
{
    QString html;
    for (const QString& field : fieldTexts())
        html += QStringLiteral("<table width=\"100%\" border=0 cellspacing=0>\n<tr><td>") + field.toHtmlEscaped()
              + QStringLiteral("\n</td></tr></table><br>\n");
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Document"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    document.setHtml(html);
    document.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    document.print(&printer);
}

void CCustomerInfoDialog::onCreateProject()
{
    if (currentCustomerId() == 0)
        return;
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_selectedProjectId = dialog.getCreatedProjectID();
    accept();
}

void CCustomerInfoDialog::editProject(int projectId, bool& accepted)
{
    accepted = false;
    const CProject* open = openProject();
    if (open && open->getId() == projectId) {
        prompt().warn(tr("Edit warning"),
                      tr("You are trying to edit currently opened project. Please, close the project to proceed."));
        return;
    }
    CProject project;
    if (!persistence::loadProjectById(projectId, project))
        return;
    ProjectInformationDialog dialog(ProjectInformationDialog::EditMode, &project, this);
    accepted = dialog.exec() == QDialog::Accepted;
    const Connection connection;
    if (accepted && connection)
        populateProjectsForCurrentCustomerInfo(connection.database());
    selectProject(projectId);
}

bool CCustomerInfoDialog::onEditProjectAction(int projectId)
{
    bool accepted = false;
    editProject(projectId, accepted);
    return accepted;
}

bool CCustomerInfoDialog::validatePage()
{
    if (m_selectedProjectId >= 0)
        return true;
    prompt().inform(tr("Unable to load"), tr("No project selected"));
    return false;
}

void CCustomerInfoDialog::onProjectEdit(const QModelIndex& index)
{
    bool accepted = false;
    editProject(index.data(Qt::UserRole).toInt(), accepted);
}

void CCustomerInfoDialog::onProjectEditClick()
{
    if (!hasProjectSelection())
        return;
    bool accepted = false;
    editProject(m_selectedProjectId, accepted);
}

void CCustomerInfoDialog::onProjectDeleteClick()
{
    if (!hasProjectSelection())
        return;
    if (RecordDeletion::deleteProject(m_selectedProjectId) != RecordDeletion::Outcome::Kept)
        reloadProjects();
}

void CCustomerInfoDialog::onProjectImportClick()
{
    const int customerId = currentCustomerId();
    if (customerId == 0)
        return;
    const QString title = tr("Import Project");
    const QString path = chooseExchangeFile(title);
    if (path.isEmpty())
        return;
    const QString problem = fileProblem(path, tr("File structure is not valid anymore. Imported project is too old."));
    if (!problem.isEmpty()) {
        prompt().inform(title, problem);
        return;
    }
    std::string name;
    QString refusal;
    if (ProjectExportImport::importProject(path, customerId, name, CDatabase::local(), nullptr, &refusal)) {
        reloadProjects();
        selectProject(QString::fromStdString(name));
        QComboBoxUtility::invalidateTextures();
        prompt().inform(title, tr("Project") + QLatin1Char(' ') + quotedName(name) + QLatin1Char(' ')
                                   + tr("was successfully imported."));
    } else if (!refusal.isEmpty()) {
        prompt().inform(title, refusal);
    } else {
        prompt().inform(title, tr("Failed to import project") + QLatin1Char(' ') + quotedName(name)
                                   + QLatin1Char('.'));
    }
    ui->projectsTable->setFocus();
}

void CCustomerInfoDialog::onProjectExportClick()
{
    if (hasProjectSelection())
        ProjectExportImport::exportProject(m_selectedProjectId, this, prompt());
}

void CCustomerInfoDialog::onStandardImportClick()
{
    const QString title = tr("Import Object");
    const QString path = chooseExchangeFile(tr("Import To Library"));
    if (path.isEmpty())
        return;
    const QString problem =
        fileProblem(path, tr("File structure is not valid anymore. Imported library object is too old."));
    if (!problem.isEmpty()) {
        prompt().inform(title, problem);
        return;
    }
    if (ProjectExportImport::importStandard(path, prompt()))
        prompt().inform(title, tr("Object") + QStringLiteral(" \"%1\" ").arg(path) + tr("was successfully imported."));
    ui->projectsTable->setFocus();
}

void CCustomerInfoDialog::onRestoreBackupClick()
{
    if (!DatabaseBackupRestore::run())
        return;
    m_bEdit = false;
    m_bCreateNew = false;
    loadFromDatabase(getCustomerInfoIdOfLoadedProject());
    ui->projectsTable->setSortingEnabled(true);
    disableCustomerUIBlock(true);
    onProjectItemSelectonChanged();
}

void CCustomerInfoDialog::onSelectedCustomerInfoChanged(int)
{
    showCurrentCustomerInfo();
    reloadProjects();
    m_selectedProjectId = -1;
    disableCustomerUIBlock(true);
}

void CCustomerInfoDialog::onSectionClicked(int)
{
    ui->projectsTable->resizeRowsToContents();
}

void CCustomerInfoDialog::onProjectSelected(const QModelIndex& index)
{
    m_selectedProjectId = index.data(Qt::UserRole).toInt();
}

void CCustomerInfoDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (m_bEdit || m_bCreateNew)) {
        onCancelEditCustomerClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CCustomerInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PVTableWidget* table = ui->projectsTable;
    table->setFocus();
    if (table->model()->rowCount() > 0 && !table->currentIndex().isValid())
        table->selectRow(0);
}
