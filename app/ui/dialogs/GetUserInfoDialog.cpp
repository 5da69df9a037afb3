#include "ui/dialogs/GetUserInfoDialog.h"

#include "ui_GetUserInfoDialog.h"

#include "Shell/ApplicationSettings.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/dialogs/SignUpNetwork.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace
{
const QString kEmailPattern = QStringLiteral("[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,4}");
const char* const kAccountId = "7B3E90C4A1D8F";
const char* const kFormToken = "9e71c0d4b28f6a3e07d5c91b4f8e2a6c";
const char* const kProductLabel = "Plankvane 3D";
// The texts the form answers with when it refuses a sign-up.
const char* const kKnownErrors[] = {"E-mail address is invalid."};
constexpr int kSignedUp = -1;
constexpr int kLastOffer = 2;

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

QString formValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
}

GetUserInfoDialog::GetUserInfoDialog(QWidget* parent)
    : BaseDialog(QString(), parent)
    , m_ui(std::make_unique<Ui::GetUserInfoDialog>())
{
    setWindowTitle(QString());
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/get-user-info-dialog"));
    connect(m_ui->sendButton, &QPushButton::clicked, this, &GetUserInfoDialog::onSendClicked);
    m_ui->emailLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(kEmailPattern), m_ui->emailLineEdit));
    if (const ApplicationSettings* settings = ApplicationSettings::instance()) {
        m_ui->firstNameLineEdit->setText(settings->getUserFirstName());
        m_ui->lastNameLineEdit->setText(settings->getUserLastName());
        m_ui->emailLineEdit->setText(settings->getUserEmail());
        m_ui->mobileLineEdit->setText(settings->getUserMobileNumber());
    }
    for (QLineEdit* edit : {m_ui->firstNameLineEdit, m_ui->lastNameLineEdit, m_ui->emailLineEdit})
        connect(edit, &QLineEdit::textChanged, this, &GetUserInfoDialog::validateSendButton);
    validateSendButton();
}

GetUserInfoDialog::~GetUserInfoDialog() = default;

QUrl GetUserInfoDialog::formEndpoint()
{
    const ApplicationSettings* settings = ApplicationSettings::instance();
    if (!settings)
        return QUrl();
    const QUrl configured(settings->getSignUpFormLink(), QUrl::StrictMode);
    if (!configured.isValid() || configured.scheme() != QLatin1String("https") || configured.host().isEmpty())
        return QUrl();
    QUrl endpoint;
    endpoint.setScheme(configured.scheme());
    endpoint.setHost(configured.host());
    endpoint.setPort(configured.port());
    endpoint.setPath(QStringLiteral("/proc.php"));
    return endpoint;
}

bool GetUserInfoDialog::isOffered()
{
    const ApplicationSettings* settings = ApplicationSettings::instance();
    if (!settings || formEndpoint().isEmpty())
        return false;
    const int counter = settings->getRegistrationAttemptsNumber();
    return counter <= kLastOffer && counter != kSignedUp;
}

void GetUserInfoDialog::launchIfInternetIsReachable(QWidget* parent)
{
    if (!isOffered() || !SignUpNetwork::current().isReachable())
        return;
    GetUserInfoDialog dialog(parent);
    dialog.exec();
}

void GetUserInfoDialog::validateSendButton()
{
    const QString firstName = m_ui->firstNameLineEdit->text();
    const QString lastName = m_ui->lastNameLineEdit->text();
    const QString email = m_ui->emailLineEdit->text();
    m_ui->sendButton->setEnabled(!firstName.isEmpty() && !lastName.isEmpty() && !email.isEmpty());
    QStringList messages;
    if (firstName.isEmpty())
        messages << tr("First name is empty");
    if (lastName.isEmpty())
        messages << tr("Last name is empty");
    if (email.isEmpty())
        messages << tr("Email is empty");
    else if (!QRegularExpression(kEmailPattern).match(email).hasMatch())
        messages << tr("Email is invalid");
    if (messages.isEmpty())
        setInfoMessage(static_cast<QStyle::StandardPixmap>(-1), QString());
    else
        setInfoMessage(QStyle::SP_MessageBoxWarning, messages.join(QLatin1Char('\n')));
}

QUrl GetUserInfoDialog::requestUrl() const
{
    // The form's own fields go as the form expects them; only the user's values are encoded.
    const QString fixed = QStringLiteral("u=%1&f=10&s=&c=0&m=0&act=sub&v=2&or=%2&field[62][]=~|&field[62][]=%3&jsonp=true&")
                              .arg(QLatin1String(kAccountId), QLatin1String(kFormToken),
                                   formValue(QLatin1String(kProductLabel)));
    const QString user = QStringLiteral("&firstname=%1&lastname=%2&email=%3&phone=%4")
                             .arg(formValue(m_firstName), formValue(m_lastName), formValue(m_email),
                                  formValue(m_phone));
    QUrl url = formEndpoint();
    url.setQuery(fixed + user, QUrl::TolerantMode);
    return url;
}

QString GetUserInfoDialog::replyError(QNetworkReply& reply) const
{
    const QString body = QString::fromUtf8(reply.readAll());
    qDebug().noquote() << "Registration response:" << body;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status >= 400) {
        const QString reason = reply.error() != QNetworkReply::NoError ? reply.errorString()
                                                                         : tr("the form answered with HTTP status %1").arg(status);
        qCritical().noquote() << "Error while registering user:" << reason;
        return tr("The sign-up could not be sent: %1").arg(reason);
    }
    for (const char* known : kKnownErrors) {
        if (body.contains(QLatin1String(known))) {
            qCritical().noquote() << "Error while registering user:" << known;
            return tr(known);
        }
    }
    return QString();
}

void GetUserInfoDialog::onSendClicked()
{
    m_firstName = m_ui->firstNameLineEdit->text();
    m_lastName = m_ui->lastNameLineEdit->text();
    m_email = m_ui->emailLineEdit->text();
    m_phone = m_ui->mobileLineEdit->text();
    if (formEndpoint().isEmpty())
        return;
    const QUrl url = requestUrl();
    QNetworkAccessManager* manager = SignUpNetwork::current().createAccessManager(this);
    QNetworkReply* reply = manager->get(QNetworkRequest(url));
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    m_ui->sendButton->setEnabled(false);
    if (!reply->isFinished())
        loop.exec();
    const QString error = replyError(*reply);
    reply->deleteLater();
    manager->deleteLater();
    m_ui->sendButton->setEnabled(true);
    if (!error.isEmpty()) {
        prompt().warn(tr("Error"), error);
        return;
    }
    prompt().inform(QString(), tr("Thanks for registering!"));
    m_sent = true;
    if (const ApplicationSettings* settings = ApplicationSettings::instance())
        settings->setRegistrationAttemptsNumber(kSignedUp);
    accept();
}

void GetUserInfoDialog::closeEvent(QCloseEvent* event)
{
    if (const ApplicationSettings* settings = ApplicationSettings::instance())
        settings->setRegistrationAttemptsNumber(m_sent ? kSignedUp : settings->getRegistrationAttemptsNumber() + 1);
    BaseDialog::closeEvent(event);
}
