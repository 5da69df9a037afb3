#include "ui/general-information-dialog/GeneralInformationDialog.h"

#include "Model/CSoftwareUser.h"
#include "Persistence/Mappers/RecordMappers.h"
#include "Shell/Config.h"
#include "FileReplacement.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "OnDemandSchema.h"

#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <vector>

namespace
{
QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

std::string utf8(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

bool run(QSqlQuery& query)
{
    if (query.exec())
        return true;
    qWarning().noquote() << query.lastQuery() << query.lastError().text();
    return false;
}

QString readCountry(CDatabase& database, int userId)
{
    QSqlQuery query = database.createQuery();
    query.prepare(QStringLiteral("select software_user_country from software_user where software_user_id = :userID;"));
    query.bindValue(QStringLiteral(":userID"), userId);
    if (run(query) && query.next())
        return query.value(0).toString();
    return QString();
}

bool writeCountry(CDatabase& database, int userId, const QString& country)
{
    QSqlQuery query = database.createQuery();
    query.prepare(
        QStringLiteral("update software_user set software_user_country = :country where software_user_id = :userID;"));
    query.bindValue(QStringLiteral(":country"), country);
    query.bindValue(QStringLiteral(":userID"), userId);
    return run(query);
}
}

namespace
{
enum class CountryColumn
{
    Present,
    Added,
    Missing,
};

CountryColumn ensureCountryColumn()
{
    CDatabase* database = CDatabase::local();
    if (!database || !database->connect())
        return CountryColumn::Missing;
    CountryColumn column = CountryColumn::Missing;
    {
        QSqlQuery query = database->createQuery();
        query.prepare(QStringLiteral(
            "select count(*) from pragma_table_info('software_user') where name='software_user_country';"));
        if (run(query) && query.next()) {
            if (query.value(0).toInt() == 1) {
                column = CountryColumn::Present;
            } else {
                QSqlQuery alter = database->createQuery();
                alter.prepare(OnDemandSchema::countryColumn());
                if (run(alter))
                    column = CountryColumn::Added;
            }
        }
    }
    database->disconnect();
    return column;
}
}

bool checkDatabase()
{
    return ensureCountryColumn() == CountryColumn::Present;
}

GeneralInformationDialog::GeneralInformationDialog(bool showStartupOption, QWidget* parent)
    : BaseDialog(QStringLiteral("enteringshopinfo.html"), parent)
{
    setupUserInterface(showStartupOption);
    loadData();
}

GeneralInformationDialog::~GeneralInformationDialog() = default;

void GeneralInformationDialog::setupUserInterface(bool showStartupOption)
{
    auto* content = new QWidget;
    ui.setupUi(content);
    initContentWidget(content);
    setupContentWidgetStyle(QString());
    setWindowTitle(tr("General Information"));
    ui.showAtStartupCheckBox->setVisible(showStartupOption);
    connect(ui.saveButton, &QPushButton::clicked, this, &GeneralInformationDialog::onSave);
    connect(ui.cancelButton, &QPushButton::clicked, this, &GeneralInformationDialog::onCancel);
}

void GeneralInformationDialog::loadData()
{
    ui.showAtStartupCheckBox->setChecked(Config::instance()->m_showConfigurationAtStartup);
    DalContext* context = CDatabaseServiceManager::context();
    std::vector<dal::SoftwareUserRow> rows;
    if (!context || !context->softwareUsers().getAll(rows) || rows.empty())
        return;
    m_softwareUser = std::make_unique<CSoftwareUser>();
    persistence::applyRow(rows.front(), *m_softwareUser);
    showUser(*m_softwareUser);

    QString country;
    CDatabase* database = CDatabase::local();
    if (checkDatabase() && database && database->connect()) {
        country = readCountry(*database, m_softwareUser->getId());
        database->disconnect();
    }
    ui.countryEdit->setText(country);
}

void GeneralInformationDialog::showUser(const CSoftwareUser& user)
{
    ui.nameEdit->setText(text(user.getName()));
    ui.companyEdit->setText(text(user.getCompany()));
    ui.addressEdit->setText(text(user.getAddress()));
    ui.cityEdit->setText(text(user.getCity()));
    ui.stateEdit->setText(text(user.getState()));
    ui.zipCodeEdit->setText(text(user.getPostalCode()));
    ui.phoneEdit->setText(text(user.getPhone()));
    ui.emailEdit->setText(text(user.getEmail()));
}

void GeneralInformationDialog::takeFields(CSoftwareUser& user) const
{
    user.setName(utf8(ui.nameEdit));
    user.setCompany(utf8(ui.companyEdit));
    user.setAddress(utf8(ui.addressEdit));
    user.setCity(utf8(ui.cityEdit));
    user.setState(utf8(ui.stateEdit));
    user.setPostalCode(utf8(ui.zipCodeEdit));
    user.setPhone(utf8(ui.phoneEdit));
    user.setEmail(utf8(ui.emailEdit));
}

bool GeneralInformationDialog::saveData()
{
    Config* config = Config::instance();
    config->m_showConfigurationAtStartup = ui.showAtStartupCheckBox->isChecked();
    const bool configWritten = config->_save();

    // An empty table gets its first row from this save.
    if (!m_softwareUser)
        m_softwareUser = std::make_unique<CSoftwareUser>();
    takeFields(*m_softwareUser);
    // A column added just now takes the country too, so the first save keeps what was typed.
    const bool withCountry = ensureCountryColumn() != CountryColumn::Missing;
    return saveRecord(*m_softwareUser, withCountry) && configWritten;
}

bool GeneralInformationDialog::saveRecord(CSoftwareUser& user, bool withCountry) const
{
    DalContext* context = CDatabaseServiceManager::context();
    CDatabase* database = CDatabase::local();
    if (!context || !database || !database->connect())
        return false;
    // The row and its country are written together, so a new row never lacks its country.
    dal::SoftwareUserRow row = persistence::toRow(user);
    bool saved = database->beginTransaction();
    if (saved) {
        saved = context->softwareUsers().save(*database, row)
                && (!withCountry || writeCountry(*database, row.id, ui.countryEdit->text()));
        if (saved)
            saved = database->commitTransaction();
        else
            database->rollbackTransaction();
    }
    database->disconnect();
    if (saved)
        persistence::applyRow(row, user);
    return saved;
}

void GeneralInformationDialog::onSave()
{
    if (saveData()) {
        accept();
        return;
    }
    const QString& configError = Config::instance()->saveError();
    CController::getController()->prompt().warn(
        tr("Plankvane 3D"), tr("The general information could not be saved. Please try again.")
                                + (configError.isEmpty() ? QString()
                                                         : QLatin1Char('\n') + FileReplacement::failureText(configError)));
}

void GeneralInformationDialog::onCancel()
{
    reject();
}
