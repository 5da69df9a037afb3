#include "Onboarding/CAboutDialog.h"

#include "ui_CAboutDialog.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace
{
// The web page the Help menu's guides live on; the link's own text is the address.
QString learnMoreLink()
{
    QString address = QStringLiteral("https://www.plankvane.com");
    if (const ApplicationSettings* settings = ApplicationSettings::instance())
        address = settings->getVideoLessonsAddress();
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped());
}
}

CAboutDialog::CAboutDialog(bool showDebugInformation, QWidget* parent)
    : BaseDialog(QStringLiteral("about.html"), parent)
    , m_ui(std::make_unique<Ui::CAboutDialogClass>())
{
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/about-dialog"));
    setWindowTitle(tr("About"));
    m_ui->labelProduct->setText(QCoreApplication::applicationName());
    m_ui->labelVersion->setText(Config::instance()->m_version);
    m_ui->labelDbVersion->setText(QString::number(ApplicationSettings::kCurrentDatabaseVersion));
    m_ui->labelUrl->setText(tr("Learn more: ") + learnMoreLink());
    m_ui->debugInfoWidget->setOpenState(false);
    m_ui->debugInfoWidget->setVisible(showDebugInformation);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnOpenDataDir, &QPushButton::clicked, this, &CAboutDialog::onOpenDataFolder);
}

CAboutDialog::~CAboutDialog() = default;

void CAboutDialog::onOpenDataFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(Config::instance()->m_dataFolder));
}
