#include "Onboarding/CAlternativeProjectWizardPage2.h"

#include "ui_CAlternativeProjectWizardPage2.h"

#include "Model/CAssembly.h"
#include "Model/CCustomerInfo.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Onboarding/NewProjectModel.h"
#include "Onboarding/Validator.h"
#include "Persistence/CustomerProjectRecords.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"

#include <QDate>
#include <QRadioButton>

#include <list>

CAlternativeProjectWizardPage2::CAlternativeProjectWizardPage2(QWidget* parent)
    : QWizardPage(parent)
    , m_ui(std::make_unique<Ui::CAlternativeProjectWizardPage2>())
{
    m_ui->setupUi(this);
    for (CalculatorSpinBox* size : {m_ui->doubleSpinBoxWidth, m_ui->doubleSpinBoxHeight, m_ui->doubleSpinBoxDepth})
        connect(size, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &CAlternativeProjectWizardPage2::onDimsChanged);
    m_entries = new EntryGuard(this);
    m_entries->watch({m_ui->doubleSpinBoxWidth, m_ui->doubleSpinBoxHeight, m_ui->doubleSpinBoxDepth});
    connect(m_entries, &EntryGuard::changed, this, &QWizardPage::completeChanged);
    m_entries->addReasonLine(this);
    showUnits();
    connect(m_ui->radioButtonImperial, &QRadioButton::toggled, this, &CAlternativeProjectWizardPage2::showUnits);
    persistence::loadAllCustomers(m_customers);
    for (int index = 0; index < m_customers.size(); ++index) {
        int key = -1;
        m_ui->comboCustomer->addItem(QString::fromStdString(m_customers.getElemByNumber(index, key)->getName()));
    }
    m_ui->comboCustomer->setCurrentIndex(0);
    connect(m_ui->comboCustomer, qOverload<int>(&QComboBox::activated), this,
            &CAlternativeProjectWizardPage2::onSelectedCustomerInfoChanged);
}

CAlternativeProjectWizardPage2::~CAlternativeProjectWizardPage2()
{
    // The entry guard goes first: a field's last commit on the way out would reach a
    // half-destroyed page.
    delete m_entries;
    NewProjectModel::dropUnsaved(m_project);
}

// The sizes are typed in the system of measure chosen; the switch converts no number.
void CAlternativeProjectWizardPage2::showUnits()
{
    const bool imperial = m_ui->radioButtonImperial->isChecked();
    for (CalculatorSpinBox* size : {m_ui->doubleSpinBoxWidth, m_ui->doubleSpinBoxHeight, m_ui->doubleSpinBoxDepth}) {
        const double value = size->value();
        size->setImperial(imperial);
        size->setValue(value);
    }
}

bool CAlternativeProjectWizardPage2::isComplete() const
{
    return QWizardPage::isComplete() && m_entries->allTaken();
}

bool CAlternativeProjectWizardPage2::setProject(CProject* project)
{
    if (!NewProjectModel::open(project))
        return false;
    m_project = project;
    assignCustomer(0);
    return true;
}

void CAlternativeProjectWizardPage2::assignCustomer(int index)
{
    int key = -1;
    const ICustomerInfo* customer = m_customers.getElemByNumber(index, key);
    if (!customer || !m_project)
        return;
    m_project->setCustomerInfoId(customer->getId());
    m_customerName = customer->getName();
    NewProjectModel::setCustomer(*customer);
}

void CAlternativeProjectWizardPage2::onSelectedCustomerInfoChanged(int index)
{
    assignCustomer(index);
}

geometry::Vec3 CAlternativeProjectWizardPage2::typedDimension() const
{
    return {m_ui->doubleSpinBoxHeight->value(), m_ui->doubleSpinBoxWidth->value(), m_ui->doubleSpinBoxDepth->value()};
}

void CAlternativeProjectWizardPage2::onDimsChanged()
{
    if (m_project)
        m_project->setProjectDimension(typedDimension());
}

void CAlternativeProjectWizardPage2::initializePage()
{
}

bool CAlternativeProjectWizardPage2::isProjectValid()
{
    std::vector<QString> messages;
    if (!m_entries->allTaken())
        messages.push_back(m_entries->refusal());
    if (m_customers.size() == 0)
        messages.push_back(Validator::getRequiredMessage(tr("Customer")));
    const int customerId = m_project ? m_project->getCustomerInfoId() : 0;
    const int projectId = m_project ? m_project->getId() : 0;
    Validator::isProjectNameValid(customerId, m_customerName, tr("Project Name"), projectId,
                                  m_ui->lineEditProjectName->text(), messages);
    const std::pair<CalculatorSpinBox*, QString> sizes[] = {{m_ui->doubleSpinBoxHeight, tr("Height")},
                                                         {m_ui->doubleSpinBoxWidth, tr("Width")},
                                                         {m_ui->doubleSpinBoxDepth, tr("Depth")}};
    for (const auto& [box, title] : sizes)
        if (box->value() == 0.0)
            messages.push_back(Validator::getRequiredMessage(title));
    Validator::showErrors(messages);
    return messages.empty();
}

bool CAlternativeProjectWizardPage2::validatePage()
{
    if (!m_project || !isProjectValid())
        return false;
    m_project->setName(m_ui->lineEditProjectName->text().toStdString());
    const QDate today = QDate::currentDate();
    m_project->setStartDate(today);
    m_project->setDeliveryDate(today);
    m_project->setDueDate(today);
    m_project->setProjectDimension(typedDimension());
    int key = -1;
    CAssembly* first = m_project->getAssemblyByNumber(0, key);
    if (first)
        first->setDimensions(typedDimension());
    m_project->setUnits(m_ui->radioButtonImperial->isChecked() ? eUnits::eImperial : eUnits::eMetric);
    m_project->setPreviewImage(QPixmap());
    std::list<std::string> messages;
    bool valid = m_project->Verify(nullptr, nullptr, eProjectItem, messages, nullptr);
    if (valid && first)
        valid = first->Verify(m_project, nullptr, eAssemblyItem, messages, nullptr);
    if (!valid)
        CController::getController()->prompt().warn(tr("Error"),
                                                    messages.empty() ? QString() : QString::fromStdString(messages.front()));
    return valid;
}
