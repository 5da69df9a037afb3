#include "Onboarding/onboarding/ProjectInformationDialog.h"

#include "Utils/EditLimits.h"
#include "Widgets/CharacterLimit.h"
#include "Widgets/TextLimit.h"
#include "Widgets/EntryGuard.h"

#include "ui_CancelCreateButtonsWidget.h"
#include "ui_CancelSaveButtonsWidget.h"
#include "ui_ProjectInformationWidget.h"

#include "CDatabase.h"
#include "Model/CAssembly.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "Model/LengthUnits.h"
#include "Model/IVerifiable.h"
#include "Onboarding/Validator.h"
#include "Onboarding/DatabaseSaveFailure.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/StandardLibrary.h"
#include "Model/DALUtils.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/VerificationMessageBox.h"
#include "Onboarding/onboarding/CustomerInformationDialog.h"

#include <QDebug>
#include <QSignalBlocker>

#include <cmath>

namespace
{
constexpr double kThousandths = 1000.0;
// What the boxes' three-decimal display leaves of a value already on a thousandth.
constexpr double kOnThousandth = 1e-6;
// A project is a room or a workshop's piece; a size beyond 100 m is a slip of the keyboard.
constexpr double kLargestSizeMillimetres = 100000.0;

// Up to the next thousandth; a value on a thousandth stays (2.007 is not 2.008).
double roundUpToThousandth(double value)
{
    const double scaled = value * kThousandths;
    const double nearest = std::round(scaled);
    return (std::abs(scaled - nearest) < kOnThousandth ? nearest : std::ceil(scaled)) / kThousandths;
}

QString dimensionsText(const geometry::Vec3& size)
{
    const auto number = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    return QStringLiteral("TB:%1 x LR:%2 x BF:%3").arg(number(size.x), number(size.y), number(size.z));
}

// Projects that cannot check themselves pass.
bool verifyProject(CProject& project, std::list<std::string>& messages)
{
    auto* verifiable = dynamic_cast<IVerifiable*>(&project);
    return !verifiable || verifiable->Verify(nullptr, nullptr, eProjectItem, messages, nullptr);
}

// The project row and its loaded children in one transaction; the caller holds the connection.
bool storeProject(CDatabase& database, CProject& project)
{
    bool stored = database.beginTransaction()
        && EntityTreePersistence::saveWithChildren(project, database, project.getCustomerInfoId(), eCustomerInfoTable);
    if (stored)
        stored = database.commitTransaction();
    else
        database.rollbackTransaction();
    return stored;
}

void loadAssemblies(CDatabase& database, CProject& project)
{
    EntityCollection<IAssembly> assemblies;
    persistence::loadAssembliesByProject(database, project.getId(), assemblies);
    for (std::unique_ptr<IAssembly>& assembly : assemblies.extractAll()) {
        if (auto* concrete = dynamic_cast<CAssembly*>(assembly.get())) {
            assembly.release();
            project.insertAssembly(concrete, -1);
        }
    }
}

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}
}

ProjectInformationDialog::ProjectInformationDialog(Mode mode, const IProject* project, QWidget* parent)
    : BaseDialog(QStringLiteral("projectinformation.html"), parent)
    , m_mode(mode)
    , m_project(project)
    , m_ui(std::make_unique<Ui::ProjectInformationWidget>())
{
    if (m_project)
        m_createdProjectId = m_project->getId();
    setupUI();
}

// The entry guard goes first: hiding the dialog on its way out moves the focus, and a field's
// commit would reach a half-destroyed dialog.
ProjectInformationDialog::~ProjectInformationDialog()
{
    delete m_entries;
}

void ProjectInformationDialog::setupUI()
{
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/project-information-dialog"));
    CharacterLimit::apply(*m_ui->projectNameEdit, EditLimits::kMaxProjectNameLength);
    TextLimit::apply(*m_ui->notesEdit, EditLimits::kMaxNoteLength);
    connect(m_ui->projectNameEdit, &QLineEdit::textEdited, this, &ProjectInformationDialog::onProjectNameEdited);
    for (FractionSpinBox* box : {m_ui->projectHeightSpinBox, m_ui->projectWidthSpinBox, m_ui->projectDepthSpinBox}) {
        box->setDecimals(3);
        box->setKeyboardTracking(true);
        box->setImperial(true);
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &ProjectInformationDialog::onProjectDimensionChanged);
    }
    m_entries = new EntryGuard(this);
    m_entries->watch({m_ui->projectHeightSpinBox, m_ui->projectWidthSpinBox, m_ui->projectDepthSpinBox});
    connect(m_entries, &EntryGuard::changed, this, &ProjectInformationDialog::validate);
    m_entries->addReasonLine(contentWidget());
    m_ui->unitSystemSwitcher->setLeftLabel(tr("Imperial"));
    m_ui->unitSystemSwitcher->setRightLabel(tr("Metric"));
    connect(m_ui->unitSystemSwitcher, &SwitchWidget::activatedLeft, this,
            &ProjectInformationDialog::onSetImperialSystemOfUnits);
    connect(m_ui->unitSystemSwitcher, &SwitchWidget::activatedRight, this,
            &ProjectInformationDialog::onSetMetricSystemOfUnits);
    m_ui->unitSystemSwitcher->activateLeft(false);
    // The customer decides whether the name is free, so a new choice is checked at once.
    connect(m_ui->customerListComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ProjectInformationDialog::validate);
    switch (m_mode) {
    case AddMode:
        setupProjectAddingUI();
        break;
    case ShowMode:
        setupProjectInformationShowingUI();
        break;
    case EditMode:
        setupProjectInformationEditingUI();
        break;
    }
    validate();
}

void ProjectInformationDialog::setupProjectAddingUI()
{
    setWindowTitle(tr("Add New Project"));
    m_createButtons = std::make_unique<Ui::CancelCreateButtonsWidget>();
    m_createButtons->setupUi(buttonsWidgets());
    m_ui->customerEdit->hide();
    loadCustomers();
    connect(m_ui->newCustomerButton, &QPushButton::clicked, this, &ProjectInformationDialog::onAddNewCustomer);
    connect(m_createButtons->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_createButtons->createButton, &QPushButton::clicked, this, &ProjectInformationDialog::onCreate);
}

void ProjectInformationDialog::setupProjectInformationShowingUI()
{
    setWindowTitle(tr("Project Information"));
    m_ui->customerListComboBox->hide();
    m_ui->newCustomerButton->hide();
    m_ui->projectNameEdit->setReadOnly(true);
    for (FractionSpinBox* box : {m_ui->projectHeightSpinBox, m_ui->projectWidthSpinBox, m_ui->projectDepthSpinBox})
        box->setReadOnly(true);
    m_ui->customerEdit->setReadOnly(true);
    fillProjectData();
    m_ui->notesEdit->setReadOnly(true);
}

void ProjectInformationDialog::setupProjectInformationEditingUI()
{
    setWindowTitle(QStringLiteral("Edit Project Information"));
    m_saveButtons = std::make_unique<Ui::CancelSaveButtonsWidget>();
    m_saveButtons->setupUi(buttonsWidgets());
    m_ui->customerEdit->hide();
    loadCustomers();
    connect(m_ui->newCustomerButton, &QPushButton::clicked, this, &ProjectInformationDialog::onAddNewCustomer);
    connect(m_saveButtons->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_saveButtons->saveButton, &QPushButton::clicked, this, &ProjectInformationDialog::onSave);
    fillProjectData();
}

void ProjectInformationDialog::fillProjectData()
{
    if (!m_project)
        return;
    m_ui->projectNameEdit->setText(QString::fromStdString(m_project->getName()));
    const QString notes = QString::fromStdString(m_project->getProjectNotes());
    m_notesShownInPart =
        TextLimit::showNote(*m_ui->notesEdit, notes, EditLimits::kMaxShownNoteLength) ? QString() : notes;
    if (m_project->getUnits() == eUnits::eImperial)
        m_ui->unitSystemSwitcher->activateLeft(true);
    else
        m_ui->unitSystemSwitcher->activateRight(true);
    const geometry::Vec3 size = m_project->getProjectDimension();
    m_ui->projectWidthSpinBox->setValue(size.y);
    m_ui->projectHeightSpinBox->setValue(size.x);
    m_ui->projectDepthSpinBox->setValue(size.z);
}

void ProjectInformationDialog::loadCustomers()
{
    CDatabase* database = CDatabase::local();
    if (!database || !database->connect())
        return;
    {
        // No check while the list is half filled and the connection is held; callers check after.
        const QSignalBlocker quiet(m_ui->customerListComboBox);
        m_ui->customerListComboBox->clear();
        m_ui->customerListComboBox->populate(database, m_project ? m_project->getCustomerInfoId() : 0);
    }
    database->disconnect();
}

bool ProjectInformationDialog::isProjectCreated() const
{
    return m_createdProjectId != -1;
}

int ProjectInformationDialog::getCreatedProjectID() const
{
    return m_createdProjectId;
}

QString ProjectInformationDialog::getProjectName() const
{
    return m_ui->projectNameEdit->text();
}

QString ProjectInformationDialog::getProjectCustomerName() const
{
    return m_mode == ShowMode ? m_ui->customerEdit->text() : m_ui->customerListComboBox->currentText();
}

ICustomerInfo* ProjectInformationDialog::getProjectCustomerInfo() const
{
    return m_ui->customerListComboBox->getCurrentCustomerInfo();
}

QString ProjectInformationDialog::getProjectNotes() const
{
    return m_notesShownInPart.isEmpty() ? m_ui->notesEdit->toPlainText() : m_notesShownInPart;
}

double ProjectInformationDialog::getProjectWidth() const
{
    return m_ui->projectWidthSpinBox->value();
}

double ProjectInformationDialog::getProjectHeight() const
{
    return m_ui->projectHeightSpinBox->value();
}

double ProjectInformationDialog::getProjectDepth() const
{
    return m_ui->projectDepthSpinBox->value();
}

bool ProjectInformationDialog::getProjectMeasurementUnits() const
{
    return m_ui->unitSystemSwitcher->leftChecked();
}

bool ProjectInformationDialog::isProjectTemplateValid() const
{
    std::vector<QString> messages;
    return isProjectTemplateValid(messages);
}

bool ProjectInformationDialog::isProjectTemplateValid(std::vector<QString>& messages) const
{
    bool sizesValid = true;
    const eUnits units = getProjectMeasurementUnits() ? eUnits::eImperial : eUnits::eMetric;
    const auto requireSize = [&](double value, const QString& positive, const QString& bounded) {
        if (!(value > 0.0))
            messages.push_back(positive);
        else if (LengthUnits::convert(value, units, eUnits::eMetric) > kLargestSizeMillimetres)
            messages.push_back(bounded);
        else
            return;
        sizesValid = false;
    };
    requireSize(getProjectWidth(), tr("Project Width should have a positive value."),
                tr("Project Width should be at most 100 m."));
    requireSize(getProjectHeight(), tr("Project Height should have a positive value."),
                tr("Project Height should be at most 100 m."));
    requireSize(getProjectDepth(), tr("Project Depth should have a positive value."),
                tr("Project Depth should be at most 100 m."));
    const ICustomerInfo* customer = getProjectCustomerInfo();
    if (!customer || customer->getId() == 0) {
        messages.push_back(tr("Invalid project customer."));
        return false;
    }
    const QString name = getProjectName();
    // The check runs with project id 0, so the project's own stored name would count as taken.
    if (m_mode == EditMode && m_project && m_project->getName() == name.toStdString())
        return sizesValid;
    const bool nameValid = Validator::isProjectNameValid(customer->getId(), customer->getName(), tr("Project Name"), 0,
                                                         name, messages);
    return sizesValid && nameValid;
}

void ProjectInformationDialog::setAcceptanceAvailability(bool valid, const std::vector<QString>& messages)
{
    QPushButton* accept = m_createButtons ? m_createButtons->createButton
                        : m_saveButtons   ? m_saveButtons->saveButton
                                          : nullptr;
    if (accept)
        accept->setEnabled(valid);
    if (valid) {
        setInfoMessage(static_cast<QStyle::StandardPixmap>(-1), QString());
        return;
    }
    QStringList lines;
    for (const QString& message : messages)
        lines << message;
    setInfoMessage(QStyle::SP_MessageBoxWarning, lines.join(QLatin1Char('\n')));
}

void ProjectInformationDialog::validate()
{
    std::vector<QString> messages;
    bool valid = isProjectTemplateValid(messages);
    if (m_entries) {
        // The first thing the project still needs (a name, a customer, a size) is said in the
        // reason line, after the reason of a field that refuses its text; the sign's tip lists
        // them all. One line keeps the dialog's layout from jumping as the needs are met.
        const QString need = valid || messages.empty() ? QString() : messages.front();
        m_entries->holdFor(need);
        const QString refusal = m_entries->refusal();
        if (!refusal.isEmpty() && refusal != need)
            messages.insert(messages.begin(), refusal);
        valid = valid && m_entries->allTaken();
    }
    setAcceptanceAvailability(valid, messages);
}

void ProjectInformationDialog::onProjectNameEdited(const QString&)
{
    validate();
}

void ProjectInformationDialog::onProjectDimensionChanged(double)
{
    validate();
}

void ProjectInformationDialog::setImperialDisplay(bool imperial)
{
    // Only the display changes: 24 stays 24.
    for (FractionSpinBox* box : {m_ui->projectHeightSpinBox, m_ui->projectWidthSpinBox, m_ui->projectDepthSpinBox}) {
        box->setImperial(imperial);
        box->setValue(box->value());
    }
    // The largest size a project may have depends on the units.
    validate();
}

void ProjectInformationDialog::onSetImperialSystemOfUnits()
{
    setImperialDisplay(true);
}

void ProjectInformationDialog::onSetMetricSystemOfUnits()
{
    setImperialDisplay(false);
}

void ProjectInformationDialog::onAddNewCustomer()
{
    // Modal to this dialog without a nested event loop; it goes when it closes.
    auto* dialog = new CustomerInformationDialog(0, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { selectNewCustomer(dialog->getCustomerName()); });
    dialog->open();
}

void ProjectInformationDialog::selectNewCustomer(const QString& name)
{
    loadCustomers();
    const int found = m_ui->customerListComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        m_ui->customerListComboBox->setCurrentIndex(found);
    validate();
}

void ProjectInformationDialog::onCreate()
{
    createProject();
    accept();
}

void ProjectInformationDialog::onSave()
{
    if (saveProject())
        accept();
}

void ProjectInformationDialog::createProject()
{
    const ICustomerInfo* customer = getProjectCustomerInfo();
    if (!customer || customer->getId() == 0)
        return;
    qInfo() << "Crate a new project:";
    CProject project;
    project.setCustomerInfoId(customer->getId());
    project.setName(getProjectName().toStdString());
    const QDate today = QDate::currentDate();
    project.setStartDate(today);
    project.setDeliveryDate(today);
    project.setDueDate(today);
    qInfo() << "    customer :"
            << QStringLiteral("name:'%1', ID:%2").arg(QString::fromStdString(customer->getName())).arg(customer->getId());
    qInfo() << "    name :" << getProjectName();
    qInfo() << "    timestamp :" << today;
    const bool imperial = getProjectMeasurementUnits();
    project.setUnits(imperial ? eUnits::eImperial : eUnits::eMetric);
    qInfo() << "    project units : " << (imperial ? "Imperial" : "Meetric");
    const geometry::Vec3 raw{getProjectHeight(), getProjectWidth(), getProjectDepth()};
    qInfo() << "    project dimensions (raw) :" << dimensionsText(raw);
    const geometry::Vec3 rounded{roundUpToThousandth(raw.x), roundUpToThousandth(raw.y), roundUpToThousandth(raw.z)};
    qInfo() << "    project dimensions (rounded) :" << dimensionsText(rounded);
    project.setProjectDimension(rounded);
    project.setProjectNotes(getProjectNotes().toStdString());
    qInfo() << "    notes :" << getProjectNotes();
    DALUtils::enableAutoGeneratePreviewOnSave(&project, true);

    std::list<std::string> messages;
    if (!verifyProject(project, messages)) {
        const QString first = messages.empty() ? QString() : QString::fromStdString(messages.front());
        prompt().warn(tr("Error"), first);
        qInfo() << "    NOT VERIFIED :" << first;
        return;
    }
    CDatabase* database = CDatabase::local();
    const bool stored = database && database->connect() && storeProject(*database, project);
    if (database)
        database->disconnect();
    m_createdProjectId = stored ? project.getId() : -1;
    qInfo() << "    new project ID :" << project.getId();
}

std::unique_ptr<CProject> ProjectInformationDialog::editedCopy() const
{
    auto copy = std::make_unique<CProject>(*static_cast<const CProject*>(m_project));
    // The copy leaves these out, and the stored row must keep them.
    copy->setLastActivityTimestamp(m_project->getLastActivityTimestamp());
    AuxiliaryDataMap auxiliary = m_project->getAuxiliaryData();
    copy->setAuxiliaryData(std::move(auxiliary));
    const int customerId = m_ui->customerListComboBox->getCurrentCustomerInfoId();
    if (customerId >= 1)
        copy->setCustomerInfoId(customerId);
    copy->setName(getProjectName().toStdString());
    copy->setProjectDimension(
        {roundUpToThousandth(getProjectHeight()), roundUpToThousandth(getProjectWidth()),
         roundUpToThousandth(getProjectDepth())});
    copy->setUnits(getProjectMeasurementUnits() ? eUnits::eImperial : eUnits::eMetric);
    copy->setProjectNotes(getProjectNotes().toStdString());
    return copy;
}

bool ProjectInformationDialog::saveProject()
{
    if (m_mode != EditMode || !dynamic_cast<const CProject*>(m_project))
        return true;
    const IModel* model = CController::getController()->accessModel();
    const bool open = model && model->getCurrentProject() == m_project;
    return open ? updateOpenProject() : updateStoredProject();
}

bool ProjectInformationDialog::updateOpenProject()
{
    const std::unique_ptr<CProject> copy = editedCopy();
    std::list<std::string> messages;
    if (!CController::getController()->executeCommand(new CUpdateProjectInfoCommand(copy.get()), &messages)) {
        VerificationMessageBox::show(this, messages);
        return false;
    }
    returnToProjectLevel();
    return true;
}

void ProjectInformationDialog::returnToProjectLevel()
{
    CController* controller = CController::getController();
    IModel* model = controller->accessModel();
    if (model->getCurrentLevel() == eProjectLevel)
        return;
    ItemIdentifier project;
    EntityGraphOperations::buildIdentifier(*model->getCurrentProject(), project);
    // Not an undo step of its own: undo of the edit stays at the project level.
    const std::unique_ptr<CNestedCommands> levelChange(CChangeCurrentLevelCommand::create(eProjectLevel, project, false));
    controller->emitModelChanged(levelChange->Do(model));
}

bool ProjectInformationDialog::updateStoredProject()
{
    const std::unique_ptr<CProject> copy = editedCopy();
    CDatabase* database = CDatabase::local();
    if (!database || !database->connect()) {
        prompt().warn(tr("Error"),
                      tr("The project '%1' could not be saved.").arg(getProjectName()) + DatabaseSaveFailure::reason());
        return false;
    }
    loadAssemblies(*database, *copy);
    std::list<std::string> messages;
    if (!verifyProject(*copy, messages)) {
        database->disconnect();
        VerificationMessageBox::show(this, messages);
        return false;
    }
    const bool stored = storeProject(*database, *copy);
    database->disconnect();
    if (stored)
        return true;
    qWarning() << "void ProjectInformationDialog::saveProject()"
               << "failed to save the project" << QString::fromStdString(copy->getName());
    prompt().warn(tr("Error"),
                      tr("The project '%1' could not be saved.").arg(getProjectName()) + DatabaseSaveFailure::reason());
    return false;
}
