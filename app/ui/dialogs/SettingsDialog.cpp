#include "ui/dialogs/SettingsDialog.h"

#include "ui/dialogs/CurrencyDelegate.h"
#include "ui/misc/Effects.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Shell/ExitCodes.h"
#include "Shell/IRenderEngine.h"
#include "FileReplacement.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "updater/SoftwareUpdater.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringListModel>
#include <QToolButton>

namespace
{
// The stored update intervals.
constexpr int kDontCheck = 0;
constexpr int kDaily = 1;
constexpr int kWeekly = 2;
constexpr int kMonthly = 3;

constexpr unsigned kDaySeconds = 86400;
constexpr unsigned kWeekSeconds = 604800;
constexpr unsigned kMonthSeconds = 2592000;

const char* const kSwatchColorProperty = "color";

ApplicationSettings& settings()
{
    return *ApplicationSettings::instance();
}

Config& config()
{
    return *Config::instance();
}

unsigned checkIntervalSeconds(int interval)
{
    if (interval == kMonthly)
        return kMonthSeconds;
    if (interval == kWeekly)
        return kWeekSeconds;
    return kDaySeconds;
}

QString swatchColor(const QAbstractButton* swatch)
{
    return swatch->property(kSwatchColorProperty).toString();
}

void keepSpaceWhenHidden(QWidget* widget, bool keep)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    widget->setSizePolicy(policy);
}
}

SettingsDialog::SettingsDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("settings.html"), parent)
    , m_currencyModel(new QStringListModel(this))
{
    auto* content = new QWidget;
    ui.setupUi(content);
    initContentWidget(content);
    setupContentWidgetStyle(QStringLiteral(":/styles/setup-dialog"));
    setWindowTitle(tr("Settings"));
    connectOptions();
    connectCurrencies();

    loadFromConfig();
    m_changed = false;
    setLightColor(config().m_lightColor);
    m_backgroundColor = config().m_backgroundColor;
    setColor(ui.backgroundColorButton, ui.changeBackgroundColorBtn, m_backgroundColor);

    ui.currenciesView->setModel(m_currencyModel);
    ui.currenciesView->setItemDelegate(new CurrencyDelegate(this));
    ui.currenciesView->installEventFilter(this);
    ui.autoContainerResizeCheckBox->hide();

    ui.btnApply->setEnabled(isSettingsChanged());
    ui.addCurrencyBtn->setEnabled(!ui.currencyLineEdit->text().isEmpty());
    ui.rendererChangeHintLabel->hide();
    setupRenderer();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::connectOptions()
{
    connect(ui.btnCancel, &QPushButton::clicked, this, &SettingsDialog::onCancel);
    connect(ui.btnApply, &QPushButton::clicked, this, &SettingsDialog::onApply);
    for (QCheckBox* box : {ui.infomessagesCheckBox, ui.autoContainerResizeCheckBox, ui.autoSaveCheckBox,
                           ui.enableGesturesCheckBox, ui.showYouTubeVideosCheckBox}) {
        connect(box, &QCheckBox::toggled, this, &SettingsDialog::onCheckApplyButtonAvailability);
        keepSpaceWhenHidden(box, false);
    }
    for (QRadioButton* radio :
         {ui.updateRadioDaily, ui.updateRadioWeekly, ui.updateRadioMonthly, ui.updateRadioDontCheck})
        connect(radio, &QRadioButton::toggled, this, &SettingsDialog::onCheckApplyButtonAvailability);

    ui.showMaterialInfoInSpreadsheet->setChecked(settings().spreadsheetShowMaterialInfoInBoardName());
    ui.enableGesturesCheckBox->setToolTip(
        tr("For pinch, use two fingers to zoom in/out\nFor pan, hold one finger and move the model"));
    ui.projectRelativeOrientationCheckBox->setChecked(settings().projectRelativeOrientation());
    ui.cornerPointConventionalCoordinatesCheckBox->setChecked(settings().cornerPointConventionalCoordinates());
    for (QCheckBox* box : {ui.showMaterialInfoInSpreadsheet, ui.projectRelativeOrientationCheckBox,
                           ui.cornerPointConventionalCoordinatesCheckBox})
        connect(box, &QCheckBox::stateChanged, this, &SettingsDialog::onCheckApplyButtonAvailability);

    connect(ui.zoomingHorizontalSlider, &QSlider::valueChanged, this, &SettingsDialog::onZoomingLevelChanged);
    connect(ui.checkForUpdatesBtn, &QPushButton::clicked, this, [] { SoftwareUpdater().checkUpdates(true); });
    ui.showYouTubeVideosCheckBox->hide();
}

void SettingsDialog::connectCurrencies()
{
    connect(ui.addCurrencyBtn, &QPushButton::clicked, this, &SettingsDialog::onAddCurrency);
    connect(ui.currencyLineEdit, &QLineEdit::textChanged, this, &SettingsDialog::onCurrencyTextChanged);
    connect(ui.lightColorButton, &QToolButton::clicked, this, &SettingsDialog::onChangeLightColorClicked);
    connect(ui.changeLightColorBtn, &QPushButton::clicked, this, &SettingsDialog::onChangeLightColorClicked);
    connect(ui.backgroundColorButton, &QToolButton::clicked, this, &SettingsDialog::onChangeBackgroundColorClicked);
    connect(ui.changeBackgroundColorBtn, &QPushButton::clicked, this,
            &SettingsDialog::onChangeBackgroundColorClicked);
    connect(m_currencyModel, &QAbstractItemModel::dataChanged, this, &SettingsDialog::onCurrencyModelChanged);
    connect(m_currencyModel, &QAbstractItemModel::modelReset, this, &SettingsDialog::onCurrencyModelChanged);
    connect(m_currencyModel, &QAbstractItemModel::rowsInserted, this, &SettingsDialog::onCurrencyModelChanged);
    connect(m_currencyModel, &QAbstractItemModel::rowsRemoved, this, &SettingsDialog::onCurrencyModelChanged);
    connect(m_currencyModel, &QAbstractItemModel::rowsMoved, this, &SettingsDialog::onCurrencyModelChanged);
}

void SettingsDialog::setupRenderer()
{
    QComboBox* combo = ui.rendererCombo;
    combo->setItemData(0, ApplicationSettings::DefaultRenderer);
    combo->setItemData(1, ApplicationSettings::LegacyOpenGL2Renderer);
    const int preferred = combo->findData(static_cast<int>(settings().preferredRenderId()));
    combo->setCurrentIndex(preferred < 0 ? 0 : preferred);
    connect(ui.rendererChangeHintLabel, &QLabel::linkActivated, this,
            [] { QCoreApplication::exit(exitcode::kRestart); });
    connect(combo, qOverload<int>(&QComboBox::activated), this, &SettingsDialog::onRendererChosen);
    keepSpaceWhenHidden(ui.rendererChangeHintLabel, true);
    ui.rendererChangeHintLabel->setVisible(combo->currentData().toInt() != settings().currentRenderID());
}

void SettingsDialog::onRendererChosen(int index)
{
    const auto chosen = static_cast<ApplicationSettings::eRenderID>(ui.rendererCombo->itemData(index).toInt());
    ui.rendererChangeHintLabel->setVisible(chosen != settings().currentRenderID());
    settings().setPreferredRenderId(chosen);
}

void SettingsDialog::loadFromConfig()
{
    const Config& options = config();
    ui.infomessagesCheckBox->setChecked(options.m_checkForNewMessages);
    ui.autoContainerResizeCheckBox->setChecked(options.m_containerAutoResize);
    ui.autoSaveCheckBox->setChecked(options.m_autoSave);
    ui.showYouTubeVideosCheckBox->setChecked(options.m_openTutorialVideosWithoutConfirmation);
    ui.enableGesturesCheckBox->setChecked(settings().enable3DAreaGestures());

    const int interval = settings().autoUpdateInterval();
    ui.updateRadioDaily->setChecked(interval == kDaily);
    ui.updateRadioWeekly->setChecked(interval == kWeekly);
    ui.updateRadioMonthly->setChecked(interval == kMonthly);
    ui.updateRadioDontCheck->setChecked(interval != kDaily && interval != kWeekly && interval != kMonthly);

    onZoomingLevelChanged(options.m_zoomAmount);
    QStringList currencies = Config::getCurrencies();
    currencies.sort();
    m_currencyModel->setStringList(currencies);
}

void SettingsDialog::onZoomingLevelChanged(int value)
{
    const bool wasBlocked = ui.zoomingHorizontalSlider->blockSignals(true);
    ui.zoomingHorizontalSlider->setValue(value);
    ui.zoomingLevelLabel->setText(tr("Zoom Level: ") + QString::number(value));
    if (IRenderEngine* engine = IRenderEngine::running())
        engine->setZoomSteps(value);
    ui.btnApply->setEnabled(isSettingsChanged());
    ui.zoomingHorizontalSlider->blockSignals(wasBlocked);
}

bool SettingsDialog::updateRadioChanged(int storedInterval) const
{
    const int interval = storedInterval < kDontCheck || storedInterval > kMonthly ? kDontCheck : storedInterval;
    return ui.updateRadioDaily->isChecked() != (interval == kDaily)
           || ui.updateRadioWeekly->isChecked() != (interval == kWeekly)
           || ui.updateRadioMonthly->isChecked() != (interval == kMonthly)
           || ui.updateRadioDontCheck->isChecked() != (interval == kDontCheck);
}

bool SettingsDialog::configurationChanged() const
{
    const Config& options = config();
    return ui.infomessagesCheckBox->isChecked() != options.m_checkForNewMessages
           || ui.autoContainerResizeCheckBox->isChecked() != options.m_containerAutoResize
           || ui.autoSaveCheckBox->isChecked() != options.m_autoSave
           || swatchColor(ui.lightColorButton) != options.m_lightColor.name()
           || swatchColor(ui.backgroundColorButton) != options.m_backgroundColor.name()
           || ui.zoomingHorizontalSlider->value() != options.m_zoomAmount
           || ui.showYouTubeVideosCheckBox->isChecked() != options.m_openTutorialVideosWithoutConfirmation;
}

bool SettingsDialog::storedSettingsChanged() const
{
    const ApplicationSettings& stored = settings();
    return ui.enableGesturesCheckBox->isChecked() != stored.enable3DAreaGestures()
           || ui.showMaterialInfoInSpreadsheet->isChecked() != stored.spreadsheetShowMaterialInfoInBoardName()
           || ui.projectRelativeOrientationCheckBox->isChecked() != stored.projectRelativeOrientation()
           || ui.cornerPointConventionalCoordinatesCheckBox->isChecked()
                  != stored.cornerPointConventionalCoordinates();
}

bool SettingsDialog::isSettingsChanged()
{
    if (updateRadioChanged(settings().autoUpdateInterval()) || configurationChanged() || storedSettingsChanged())
        m_changed = true;
    return m_changed;
}

void SettingsDialog::markChanged()
{
    m_changed = true;
    ui.btnApply->setEnabled(isSettingsChanged());
}

void SettingsDialog::onCheckApplyButtonAvailability()
{
    ui.btnApply->setEnabled(isSettingsChanged());
}

void SettingsDialog::onChangeLightColorClicked()
{
    const QColor chosen = QColorDialog::getColor(config().m_lightColor, this);
    if (!chosen.isValid())
        return;
    setLightColor(chosen);
    markChanged();
}

void SettingsDialog::setLightColor(const QColor& color)
{
    if (IRenderEngine* engine = IRenderEngine::running())
        engine->setMainLightColor(color);
    config().m_lightColor = color;
    setColor(ui.lightColorButton, ui.changeLightColorBtn, color);
}

void SettingsDialog::onChangeBackgroundColorClicked()
{
    const QColor chosen = QColorDialog::getColor(m_backgroundColor, this);
    if (!chosen.isValid())
        return;
    setBackgroundColor(chosen);
    markChanged();
}

void SettingsDialog::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    setColor(ui.backgroundColorButton, ui.changeBackgroundColorBtn, color);
}

void SettingsDialog::setColor(QAbstractButton* swatch, QAbstractButton* button, const QColor& color)
{
    const QString name = color.name();
    swatch->setStyleSheet(
        QStringLiteral("background-color: %1;border: 1px solid #174aaa;border-radius: 4px;").arg(name));
    swatch->setProperty(kSwatchColorProperty, name);
    button->setText(name.toUpper());
}

void SettingsDialog::onAddCurrency()
{
    const QString text = ui.currencyLineEdit->text();
    if (text.isEmpty())
        return;
    if (!m_currencyModel->insertRow(0))
        return;
    if (!m_currencyModel->setData(m_currencyModel->index(0), text, Qt::EditRole))
        return;
    m_currencyModel->sort(0);
    ui.currencyLineEdit->clear();
    markChanged();
}

void SettingsDialog::onCurrencyTextChanged(const QString& text)
{
    ui.addCurrencyBtn->setEnabled(!text.isEmpty());
}

void SettingsDialog::onCurrencyModelChanged()
{
    markChanged();
}

bool SettingsDialog::saveToConfig()
{
    Config& options = config();
    options.m_checkForNewMessages = ui.infomessagesCheckBox->isChecked();
    options.m_containerAutoResize = ui.autoContainerResizeCheckBox->isChecked();
    options.m_autoSave = ui.autoSaveCheckBox->isChecked();
    options.m_openTutorialVideosWithoutConfirmation = ui.showYouTubeVideosCheckBox->isChecked();
    options.m_zoomAmount = ui.zoomingHorizontalSlider->value();
    Config::setCurrencies(m_currencyModel->stringList());

    settings().setBackgroundColor(m_backgroundColor);
    settings().setEnable3DAreaGestures(ui.enableGesturesCheckBox->isChecked());
    saveUpdateInterval();
    const bool written = settings().save();

    settings().setSpreadsheetSetShowMaterialInfoInBoardName(ui.showMaterialInfoInSpreadsheet->isChecked());
    settings().setProjectRelativeOrientation(ui.projectRelativeOrientationCheckBox->isChecked());
    settings().setCornerPointConventionalCoordinates(ui.cornerPointConventionalCoordinatesCheckBox->isChecked());
    if (written)
        m_changed = false;
    return written;
}

void SettingsDialog::saveUpdateInterval()
{
    int interval = kDaily;
    if (ui.updateRadioWeekly->isChecked())
        interval = kWeekly;
    else if (ui.updateRadioMonthly->isChecked())
        interval = kMonthly;
    else if (ui.updateRadioDontCheck->isChecked())
        interval = kDontCheck;
    settings().setAutoUpdateInterval(interval);

    // The updater keeps no state of its own, so a handle reaches the application's checks.
    SoftwareUpdater updater;
    const unsigned seconds = checkIntervalSeconds(interval);
    if (seconds != updater.autoUpdateCheckInterval())
        updater.setAutoUpdateCheckInterval(seconds);
    updater.setAutoUpdateEnabled(interval != kDontCheck);
}

void SettingsDialog::onApply()
{
    if (!saveToConfig()) {
        CController::getController()->prompt().warn(
            tr("Plankvane 3D"),
            tr("The settings could not be written to the configuration file in %1.").arg(config().m_dataFolder)
                + QLatin1Char('\n') + FileReplacement::failureText(config().saveError()));
        return;
    }
    accept();
    GET_CONTROLLER()->emitModelChanged({CActionInfo(eSettingsApplied)});
}

void SettingsDialog::onCancel()
{
    reject();
}

bool SettingsDialog::showSettingsChangedNotification()
{
    const int answer = CController::getController()->prompt().ask(
        tr("Plankvane 3D"), tr("Changes are made. Are you sure you want to close this window and discard changes?"),
        {tr("Yes"), tr("Cancel")}, 1, 1);
    return answer != 0;
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.currenciesView && event->type() == QEvent::Paint)
        utilities::Effects::dropShadow(ui.currenciesView, utilities::Effects::kBorderWidth,
                                       utilities::Effects::kBorderColor, utilities::Effects::kBackgroundColor,
                                       utilities::Effects::kBorderRadius, utilities::Effects::kBackgroundColor);
    return BaseDialog::eventFilter(watched, event);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isSettingsChanged() && showSettingsChangedNotification()) {
        event->accept();
        return;
    }
    BaseDialog::keyPressEvent(event);
}

void SettingsDialog::closeEvent(QCloseEvent* event)
{
    if (isSettingsChanged() && showSettingsChangedNotification()) {
        event->ignore();
        return;
    }
    BaseDialog::closeEvent(event);
}
