#include "Onboarding/onboarding/OpenProjectDialog.h"

#include "ui_OpenProjectWidget.h"

#include "ImportExport/ProjectExportImport.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Onboarding/DatabaseBackupRestore.h"
#include "Onboarding/RecordDeletion.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Onboarding/onboarding/OpenProjectDialogDelegate.h"
#include "Onboarding/onboarding/ProjectInformationDialog.h"
#include "Onboarding/onboarding/ProjectsModel.h"
#include "Onboarding/onboarding/SortFilterProxyModel.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>

namespace
{
constexpr int kRowHeight = 100;
constexpr int kMinimumColumnWidth =
    OpenProjectDialogDelegate::kPreviewImageSize.width() + 5 * StyledRowDelegate::kBlurIndent;
constexpr int kDialogWidth = 1366;
constexpr int kDialogHeight = 768;
const char* const kSampleCustomer = "sample";

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

bool isIconColumn(int column)
{
    return column == ProjectsModelColumns::Preview || column == ProjectsModelColumns::Edit
        || column == ProjectsModelColumns::Delete;
}

// The project open in the workspace when it is the stored project of that id.
CProject* openProjectWithId(int projectId)
{
    CProject* open = CController::getController()->accessModel()->getCurrentProject();
    return open && open->getId() == projectId ? open : nullptr;
}
}

OpenProjectDialog::OpenProjectDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("projectinformation.html"), parent)
    , m_ui(std::make_unique<Ui::OpenProjectWidget>())
    , m_model(std::make_unique<ProjectsModel>())
    , m_proxy(std::make_unique<SortFilterProxyModel>(&m_sortColumn))
    , m_delegate(std::make_unique<OpenProjectDialogDelegate>())
{
    m_proxy->setSourceModel(m_model.get());
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    setWindowTitle(tr("Choose a Project"));
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/open-project-dialog"));
    resize(kDialogWidth, kDialogHeight);
    setupTable();
    setProjectButtonsEnabled(false);
    connectSignals();
    m_sortColumn = ProjectsModelColumns::Name;
    m_ui->projectsTable->horizontalHeader()->setSortIndicator(ProjectsModelColumns::Name, Qt::AscendingOrder);
}

// The views let go of the models before the models go.
OpenProjectDialog::~OpenProjectDialog()
{
    m_ui->projectsTable->setItemDelegate(nullptr);
    m_ui->projectsTable->setModel(nullptr);
}

void OpenProjectDialog::setupTable()
{
    StyledTableView* table = m_ui->projectsTable;
    QHeaderView* rows = table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kRowHeight);
    rows->hide();
    table->setModel(m_proxy.get());
    table->setItemDelegate(m_delegate.get());
    table->setColumnsWidth(kMinimumColumnWidth,
                           {{QHeaderView::Fixed, {}},
                            {QHeaderView::Stretch, {ProjectsModelColumns::Name, ProjectsModelColumns::Notes}}});
}

void OpenProjectDialog::connectSignals()
{
    StyledTableView* table = m_ui->projectsTable;
    connect(table, &QAbstractItemView::doubleClicked, this, &OpenProjectDialog::onRowDoubleClicked);
    connect(table, &QAbstractItemView::clicked, this, &OpenProjectDialog::onCellClicked);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OpenProjectDialog::onSelectionChanged);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->openButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->importProjectButton, &QPushButton::clicked, this, &OpenProjectDialog::onImportProject);
    connect(m_ui->exportProjectButton, &QPushButton::clicked, this, &OpenProjectDialog::onExportProject);
    connect(m_ui->restoreBackupButton, &QPushButton::clicked, this, &OpenProjectDialog::onRestoreBackup);
    connect(m_ui->migrateButton, &QPushButton::clicked, this, &OpenProjectDialog::onMigrateButtonClicked);
    connect(m_ui->searchBox, &SearchBox::search, this, &OpenProjectDialog::onSearch);
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &OpenProjectDialog::onSortIndicatorChanged);
}

void OpenProjectDialog::onSortIndicatorChanged(int column, Qt::SortOrder order)
{
    // The picture and icon columns have no order of their own: they keep the last one.
    if (isIconColumn(column))
        m_ui->projectsTable->horizontalHeader()->setSortIndicator(m_sortColumn, order);
    else
        m_sortColumn = column;
}

void OpenProjectDialog::onRowDoubleClicked(const QModelIndex& index)
{
    m_ui->projectsTable->selectRow(index.row());
    m_ui->openButton->click();
}

int OpenProjectDialog::getSelectedProjectID() const
{
    const IProject* project = getSelectedProject();
    return project ? project->getId() : m_projectId;
}

IProject* OpenProjectDialog::getSelectedProject() const
{
    const QItemSelectionModel* selection = m_ui->projectsTable->selectionModel();
    if (!selection || !selection->hasSelection())
        return nullptr;
    const QModelIndexList rows = selection->selectedRows(ProjectsModelColumns::Preview);
    if (rows.isEmpty())
        return nullptr;
    return m_model->getProject(m_proxy->mapToSource(rows.front()).row());
}

void OpenProjectDialog::setSelectionByProjectID(int projectId)
{
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QString name = m_proxy->index(row, ProjectsModelColumns::Name).data(Qt::DisplayRole).toString();
        const int found = m_model->findProjectByName(name);
        if (found < 0 || m_model->getProject(found)->getId() != projectId)
            continue;
        m_ui->projectsTable->selectRow(row);
        m_ui->projectsTable->setFocus();
        return;
    }
}

void OpenProjectDialog::clearSelection()
{
    m_ui->projectsTable->clearSelection();
}

void OpenProjectDialog::setProjectButtonsEnabled(bool enabled)
{
    m_ui->openButton->setEnabled(enabled);
    m_ui->exportProjectButton->setEnabled(enabled);
}

void OpenProjectDialog::reload()
{
    m_model->reload(-1);
}

void OpenProjectDialog::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    setProjectButtonsEnabled(m_ui->projectsTable->selectionModel()->hasSelection());
}

void OpenProjectDialog::onCellClicked(const QModelIndex& index)
{
    if (index.column() == ProjectsModelColumns::Delete)
        deleteProject();
    else if (index.column() == ProjectsModelColumns::Edit)
        editProject();
}

void OpenProjectDialog::editProject()
{
    const IProject* selected = getSelectedProject();
    if (!selected)
        return;
    const int projectId = selected->getId();
    // The open project is edited in the workspace's model, as one undoable step, and saved
    // there: an edit of its stored row alone would be overwritten by the workspace's next save.
    CProject* open = openProjectWithId(projectId);
    ProjectInformationDialog dialog(ProjectInformationDialog::EditMode, open ? open : selected, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (open)
        CController::getController()->saveModel();
    reload();
    setSelectionByProjectID(projectId);
}

void OpenProjectDialog::deleteProject()
{
    const int projectId = getSelectedProjectID();
    if (projectId < 0 || RecordDeletion::deleteProject(projectId) == RecordDeletion::Outcome::Kept)
        return;
    reload();
    setProjectButtonsEnabled(false);
}

int OpenProjectDialog::importCustomerId()
{
    const CCustomerInfo* current = CController::getController()->accessModel()->getCurrentCustomerInfo();
    if (current && current->getId() != 0)
        return current->getId();
    EntityCollection<ICustomerInfo> customers;
    persistence::loadAllCustomers(customers);
    const ICustomerInfo* smallest = nullptr;
    for (const ICustomerInfo* customer : customers.toStdVector()) {
        if (customer->getName() == kSampleCustomer)
            return customer->getId();
        if (!smallest || customer->getId() < smallest->getId())
            smallest = customer;
    }
    return smallest ? smallest->getId() : 0;
}

void OpenProjectDialog::onImportProject()
{
    const int customerId = importCustomerId();
    if (customerId == 0) {
        prompt().warn(tr("Import Project"), tr("Unable to import, please create a customer first."));
        return;
    }
    int projectId = -1;
    const bool open = ProjectExportImport::importProject(customerId, projectId, this, prompt());
    if (projectId == -1)
        return;
    reload();
    QComboBoxUtility::invalidateTextures();
    if (!open)
        return;
    m_projectId = projectId;
    accept();
}

void OpenProjectDialog::onExportProject()
{
    ProjectExportImport::exportProject(getSelectedProjectID(), this, prompt());
}

void OpenProjectDialog::onRestoreBackup()
{
    if (DatabaseBackupRestore::run())
        reload();
}

void OpenProjectDialog::onMigrateButtonClicked()
{
    const QString folder = QDir::toNativeSeparators(Config::instance()->m_dataFolder + QStringLiteral("/../"));
    const QString path = prompt().openFileName(tr("Migrate"), folder, tr("DB3 files (*.db3)"));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (!ProjectExportImport::migrateV4Database(path)) {
        prompt().warn(tr("Plankvane 3D"), tr("Failed to migrate Plankvane 3D v4 database."));
        return;
    }
    prompt().inform(tr("Plankvane 3D"), tr("Migration completed successfully."));
    reload();
}

void OpenProjectDialog::onSearch(const QString& text)
{
    // An invalid pattern matches no name.
    m_proxy->setFilterKeyColumn(ProjectsModelColumns::Name);
    m_proxy->setFilterRegularExpression(QRegularExpression(text, QRegularExpression::CaseInsensitiveOption));
}
