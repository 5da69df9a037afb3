#include "Onboarding/CApplicationIntroSetupPage.h"

#include "ui_CApplicationIntroSetupPage.h"

#include "Shell/Config.h"

#include <QPixmap>

// The pictures live in a static module, so the page registers them itself.
static void initWizardPictures()
{
    Q_INIT_RESOURCE(wizard_pictures);
}

CApplicationIntroSetupPage::CApplicationIntroSetupPage(bool showStartupOption, QWidget* parent)
    : QWizardPage(parent)
    , m_ui(std::make_unique<Ui::CApplicationIntroSetupPageClass>())
{
    initWizardPictures();
    m_ui->setupUi(this);
    // Two spaces keep the wizard's header without text.
    setTitle(QStringLiteral("  "));
    setSubTitle(QStringLiteral("  "));
    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/PV_V21/Resources/headerwizard500.png")));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/PV_V21/Resources/watermark.PNG")));
    m_ui->checkBoxShowAtStartup->setVisible(showStartupOption);
    if (!showStartupOption)
        return;
    m_ui->checkBoxShowAtStartup->setChecked(Config::instance()->m_showConfigurationAtStartup);
    connect(m_ui->checkBoxShowAtStartup, &QCheckBox::stateChanged, this,
            &CApplicationIntroSetupPage::onShowAtStartupChanged);
}

CApplicationIntroSetupPage::~CApplicationIntroSetupPage() = default;

void CApplicationIntroSetupPage::onShowAtStartupChanged(int state)
{
    Config::instance()->m_showConfigurationAtStartup = state == Qt::Checked;
}
