#include "Onboarding/onboarding/CustomerInformationDialog.h"

#include "ui_CancelCreateButtonsWidget.h"
#include "ui_CustomerInformationWidget.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Onboarding/DatabaseSaveFailure.h"
#include "Persistence/CustomerProjectRecords.h"
#include "commands/CController.h"

#include <QDebug>

namespace
{
std::string utf8(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

void fill(QLineEdit* edit, const std::string& text)
{
    edit->setText(QString::fromStdString(text));
}

bool isNameFree(int customerId, const QString& name)
{
    DalContext* dal = CDatabaseServiceManager::context();
    return dal && dal->customerInfo().isNameUnique(customerId, name);
}

bool save(CCustomerInfo& customer)
{
    CDatabase* database = CDatabase::local();
    if (!database || !database->connect())
        return false;
    const bool saved = persistence::saveCustomer(*database, customer);
    database->disconnect();
    return saved;
}
}

CustomerInformationDialog::CustomerInformationDialog(int customerId, QWidget* parent)
    : BaseDialog(QStringLiteral("enteringfirstcustomer.html"), parent)
    , m_customerId(customerId)
    , m_ui(std::make_unique<Ui::CustomerInformationWidget>())
    , m_buttons(std::make_unique<Ui::CancelCreateButtonsWidget>())
{
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/customer-information-dialog"));
    setWindowTitle(tr("Customer Information"));
    m_buttons->setupUi(buttonsWidgets());
    setMinimumSize(400, 600);
    fillCustomerInfo();
    m_buttons->createButton->setText(m_customerId != 0 ? tr("Save") : tr("Create"));
    connect(m_buttons->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_buttons->createButton, &QPushButton::clicked, this, &CustomerInformationDialog::onCreate);
    connect(m_ui->customerNameEdit, &QLineEdit::textChanged, this, &CustomerInformationDialog::verifyInput);
    verifyInput();
}

CustomerInformationDialog::~CustomerInformationDialog() = default;

QString CustomerInformationDialog::getCustomerName() const
{
    return m_ui->customerNameEdit->text();
}

void CustomerInformationDialog::fillCustomerInfo()
{
    if (!persistence::loadCustomerById(m_customerId, m_customer)) {
        m_customer = CCustomerInfo();
        return;
    }
    fill(m_ui->customerNameEdit, m_customer.getName());
    fill(m_ui->companyAddressEdit, m_customer.getAddress());
    fill(m_ui->stateEdit, m_customer.getState());
    fill(m_ui->zipCodeEdit, m_customer.getPostalCode());
    fill(m_ui->phoneEdit, m_customer.getPhone());
    fill(m_ui->faxEdit, m_customer.getFax());
    fill(m_ui->emailEdit, m_customer.getEmail());
}

bool CustomerInformationDialog::isInputValid(QStringList& messages) const
{
    const QString name = m_ui->customerNameEdit->text();
    bool valid = true;
    if (name.simplified().isEmpty()) {
        messages << tr("Customer name is empty.");
        valid = false;
    }
    // The customer's own name needs no query: it is taken by this very customer.
    if (name.toStdString() != m_customer.getName() && !isNameFree(m_customerId, name)) {
        messages << tr("Customer '%1' already exists.").arg(name);
        valid = false;
    }
    return valid;
}

void CustomerInformationDialog::verifyInput()
{
    QStringList messages;
    const bool valid = isInputValid(messages);
    m_buttons->createButton->setEnabled(valid);
    if (valid)
        setInfoMessage(static_cast<QStyle::StandardPixmap>(-1), QString());
    else
        setInfoMessage(QStyle::SP_MessageBoxWarning, messages.join(QLatin1Char('\n')));
}

CCustomerInfo CustomerInformationDialog::recordToSave() const
{
    CCustomerInfo record;
    record.setId(m_customerId);
    record.setCity(m_customer.getCity());
    record.setName(utf8(m_ui->customerNameEdit));
    record.setAddress(utf8(m_ui->companyAddressEdit));
    record.setState(utf8(m_ui->stateEdit));
    record.setPostalCode(utf8(m_ui->zipCodeEdit));
    record.setPhone(utf8(m_ui->phoneEdit));
    record.setFax(utf8(m_ui->faxEdit));
    record.setEmail(utf8(m_ui->emailEdit));
    return record;
}

void CustomerInformationDialog::onCreate()
{
    CCustomerInfo record = recordToSave();
    if (save(record)) {
        accept();
        return;
    }
    qWarning() << "void CustomerInformationDialog::onCreate()"
               << "failed to save customer info";
    CController::getController()->prompt().warn(tr("Customer Information"),
                                                tr("The customer could not be saved.") + DatabaseSaveFailure::reason());
}
