/*
 * Lets the user choose quality, lighting, reflections, picture size and background for a render.
 * Nearly all the controls write straight into the shared render settings as they are changed, so
 * there is no apply step and the getters read the same object. The lighting mode is the exception:
 * it is kept in the application settings and announced by a signal. The constructor builds the
 * form first, then loads the stored values into the controls. The settings are serialized when the
 * page is destroyed.
 */
#include "ui/photorender/PhotoRenderSettingsPage.h"

#include "Shell/ApplicationSettings.h"
#include "Utils/ResourceLoader.h"
#include "commands/IUserPrompt.h"
#include "commands/Utility.h"
#include "ui/widgets/SwitchWidget.h"

#include "SettingsManager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

// Width and height pairs, in the same order as the entries of the size box in buildForm(). The
// index in the box is used directly as the index here, so both lists must change together.
const std::array<std::pair<int, int>, 4> kImageSizes{{{640, 540}, {1280, 1080}, {540, 640}, {1080, 1280}}};
constexpr int kSliderMaximum = 99;
// Only a starting position. It is set while the form is built, before connectSliders() connects
// anything, so it does not overwrite the stored settings.
constexpr int kFormSliderStart = 33;

} // namespace

PhotoRenderSettingsPage::PhotoRenderSettingsPage(QWidget* parent, IUserPrompt& prompt)
    : QWidget(parent), m_settings(&render::SettingsManager::instance()), m_prompt(prompt)
{
    buildForm();
    // The switch is placed before its signals are connected, so showing the stored mode is not
    // taken for a change by the user.
    m_useSimplifiedLighting = ApplicationSettings::instance()->useSimplifiedLighting();
    if (m_useSimplifiedLighting)
        m_lightModeSwitcher->activateLeft(false);
    else
        m_lightModeSwitcher->activateRight(false);
    connect(m_lightModeSwitcher, &SwitchWidget::activatedLeft, this, [this] { setUseSimplifiedLighting(true); });
    connect(m_lightModeSwitcher, &SwitchWidget::activatedRight, this, [this] { setUseSimplifiedLighting(false); });
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/photorender/settingsPage")));
    connect(m_cancelButton, &QPushButton::clicked, this, &PhotoRenderSettingsPage::cancelled);
    connect(m_renderButton, &QPushButton::clicked, this, [this] {
        // Launching only starts a page switch, and this page stays visible until it ends. The
        // disabled button prevents a second launch in that time, and prepare() enables it again.
        m_renderButton->setEnabled(false);
        emit renderLaunched();
    });
    connectSliders();
    connect(m_backgroundColorIconButton, &QToolButton::clicked, this, &PhotoRenderSettingsPage::onBackgroundColorClicked);
    setBackgroundColor(OgreColor2QColor(m_settings->backgroundColour));
    selectStoredSize();
}

PhotoRenderSettingsPage::~PhotoRenderSettingsPage()
{
    // Writes out what the controls have put into the shared settings, whichever way the window was
    // left.
    m_settings->serialize();
}

// Appends to the page's layout, so buildForm() has to create the column first, and the order of
// the calls is the order from top to bottom.
QLabel* PhotoRenderSettingsPage::addLabel(const QString& text, const char* objectName, const char* accessibleName)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(objectName));
    label->setAccessibleName(QLatin1String(accessibleName));
    layout()->addWidget(label);
    return label;
}

QSlider* PhotoRenderSettingsPage::addSlider(const char* objectName)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QLatin1String(objectName));
    slider->setAccessibleName(QStringLiteral("styledSlider"));
    slider->setRange(0, kSliderMaximum);
    slider->setValue(kFormSliderStart);
    // The slider can take the focus by Tab, by a click and by the mouse wheel.
    slider->setFocusPolicy(Qt::WheelFocus);
    layout()->addWidget(slider);
    return slider;
}

void PhotoRenderSettingsPage::buildForm()
{
    setObjectName(QStringLiteral("PhotoRenderSettingsPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    addLabel(tr("Set quality"), "setQualityLabel", "sectionHeaderLabel");
    m_qualitySlider = addSlider("qualitySlider");
    addLabel(tr("Select light mode"), "selectLightModeLabel", "sectionHeaderLabel");
    m_lightModeSwitcher = new SwitchWidget(this);
    m_lightModeSwitcher->setObjectName(QStringLiteral("lightModeSwitcher"));
    // These two texts are looked up in the translation context of QObject, not in that of this
    // page. Plain tr() would search a different context.
    m_lightModeSwitcher->setRightLabel(QObject::tr("Full Mode"));
    m_lightModeSwitcher->setLeftLabel(QObject::tr("Simplified"));
    column->addWidget(m_lightModeSwitcher);
    addLabel(tr("Adjust reflections"), "adjustReflectionsLabel", "sectionHeaderLabel");
    addLabel(tr("Solid Lumber"), "solidLumberLabel", "lineEditTagLabel");
    m_solidLumberSlider = addSlider("solidLumberSlider");
    addLabel(tr("Sheet Goods"), "sheetGoodsLabel", "lineEditTagLabel");
    m_sheetGoodsSlider = addSlider("sheetGoodsSlider");
    addLabel(tr("Objects"), "objectsLabel", "lineEditTagLabel");
    m_objectsSlider = addSlider("objectsSlider");
    addLabel(tr("Others"), "othersLabel", "lineEditTagLabel");
    m_othersSlider = addSlider("othersSlider");
    addLabel(tr("Image options"), "imageOptionsLabel", "sectionHeaderLabel");

    m_sizeComboBox = new QComboBox(this);
    m_sizeComboBox->setObjectName(QStringLiteral("sizeComboBox"));
    // Filling the empty box makes its first entry current, which selectStoredSize() relies on as
    // its fallback.
    m_sizeComboBox->addItems({QStringLiteral("640x540"), QStringLiteral("1280x1080"), tr("540x640 (vertical)"),
                              tr("1080x1280 (vertical)")});
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_sizeComboBox, 1);
    column->addLayout(sizeRow);

    addLabel(tr("Background Color"), "backgroundColorLabel", "lineEditTagLabel");
    m_backgroundColorIconButton = new QToolButton(this);
    m_backgroundColorIconButton->setObjectName(QStringLiteral("backgroundColorIconButton"));
    m_backgroundColorIconButton->setFocusPolicy(Qt::WheelFocus);
    m_backgroundColorHEXLabel = new QLabel(this);
    m_backgroundColorHEXLabel->setObjectName(QStringLiteral("backgroundColorHEXLabel"));
    m_backgroundColorHEXLabel->setAccessibleName(QStringLiteral("linkLikeButton"));
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(m_backgroundColorIconButton);
    colourRow->addWidget(m_backgroundColorHEXLabel);
    column->addLayout(colourRow);

    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAccessibleName(QStringLiteral("cancelButton"));
    m_renderButton = new QPushButton(tr("Render"), this);
    m_renderButton->setObjectName(QStringLiteral("renderButton"));
    m_renderButton->setAccessibleName(QStringLiteral("primaryButton"));
    for (QPushButton* button : {m_cancelButton, m_renderButton}) {
        button->setFocusPolicy(Qt::WheelFocus);
        // Keeps Enter from pressing Cancel or Render merely because the button sits in a dialog.
        button->setAutoDefault(false);
    }
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addWidget(m_renderButton);
    column->addLayout(buttonRow);

    // Each call places its second widget right after its first, so the pairs form one chain and
    // have to be set from front to back.
    setTabOrder(m_qualitySlider, m_solidLumberSlider);
    setTabOrder(m_solidLumberSlider, m_sheetGoodsSlider);
    setTabOrder(m_sheetGoodsSlider, m_objectsSlider);
    setTabOrder(m_objectsSlider, m_othersSlider);
    setTabOrder(m_othersSlider, m_backgroundColorIconButton);
    setTabOrder(m_backgroundColorIconButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_renderButton);
}

// Loading passes through the same slots as a user's move, and the slider's limits therefore apply
// to the settings too. A stored quality of 1.0 asks for 100, the slider stops at 99, and
// setQuality() stores 0.99.
void PhotoRenderSettingsPage::connectSliders()
{
    connect(m_qualitySlider, &QSlider::valueChanged, this, &PhotoRenderSettingsPage::setQuality);
    connect(m_solidLumberSlider, &QSlider::valueChanged, this, &PhotoRenderSettingsPage::setSolidLumberAmount);
    connect(m_sheetGoodsSlider, &QSlider::valueChanged, this, &PhotoRenderSettingsPage::setSheetsGoodsAmount);
    connect(m_objectsSlider, &QSlider::valueChanged, this, &PhotoRenderSettingsPage::setObjectsAmount);
    connect(m_othersSlider, &QSlider::valueChanged, this, &PhotoRenderSettingsPage::setOthersAmount);
    // The connections come first: a stored value the slider cannot show is stored as shown.
    m_qualitySlider->setValue(static_cast<int>(m_settings->quality * 100.0f));
    // Taken by reference: the slot behind each slider changes just the field that was read for it,
    // so the values still to be loaded are untouched.
    const render::SettingsManager::YafaraySettings& s = m_settings->yafaraySettings;
    m_solidLumberSlider->setValue(s.solidLumberReflectance);
    m_sheetGoodsSlider->setValue(s.sheetGoodsReflectance);
    m_objectsSlider->setValue(s.objectsTextureReflectance);
    m_othersSlider->setValue(s.otherReflectance);
}

// Brings the size box and the stored size into agreement. A stored 1280x1080 matches the second
// pair and selects index 1. A size that is not in the table, such as 800x600, is replaced by that
// of the current entry, which is 640x540 in a freshly filled box.
void PhotoRenderSettingsPage::selectStoredSize()
{
    render::SettingsManager::YafaraySettings& s = m_settings->yafaraySettings;
    // Also serves as the slot of the box, so it outlives this function and captures the page
    // rather than the local reference. The range check covers the index -1, which a combo box
    // reports when nothing is selected.
    auto storeIndex = [this](int index) {
        if (index < 0 || index >= static_cast<int>(kImageSizes.size()))
            return;
        m_settings->yafaraySettings.width = kImageSizes[index].first;
        m_settings->yafaraySettings.height = kImageSizes[index].second;
    };
    int found = -1;
    for (int i = 0; i < static_cast<int>(kImageSizes.size()); ++i)
        if (kImageSizes[i].first == s.width && kImageSizes[i].second == s.height)
            found = i;
    if (found >= 0)
        m_sizeComboBox->setCurrentIndex(found);
    else
        storeIndex(m_sizeComboBox->currentIndex());
    // Connected last, so that selecting the stored size above does not write it back.
    connect(m_sizeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, storeIndex);
}

// The settings hold the quality as a fraction while the page speaks in percent: 0.5 is reported as
// 50, and setQuality(50) stores 0.5.
int PhotoRenderSettingsPage::quality() const
{
    return static_cast<int>(m_settings->quality * 100.0f);
}

int PhotoRenderSettingsPage::solidLumberAmount() const
{
    return m_settings->yafaraySettings.solidLumberReflectance;
}

int PhotoRenderSettingsPage::sheetsGoodsAmount() const
{
    return m_settings->yafaraySettings.sheetGoodsReflectance;
}

int PhotoRenderSettingsPage::objectsAmount() const
{
    return m_settings->yafaraySettings.objectsTextureReflectance;
}

int PhotoRenderSettingsPage::othersAmount() const
{
    return m_settings->yafaraySettings.otherReflectance;
}

QColor PhotoRenderSettingsPage::backgroundColor() const
{
    return OgreColor2QColor(m_settings->backgroundColour);
}

void PhotoRenderSettingsPage::setQuality(int value)
{
    m_settings->quality = static_cast<float>(value) / 100.0f;
}

void PhotoRenderSettingsPage::setSolidLumberAmount(int value)
{
    m_settings->yafaraySettings.solidLumberReflectance = value;
}

void PhotoRenderSettingsPage::setSheetsGoodsAmount(int value)
{
    m_settings->yafaraySettings.sheetGoodsReflectance = value;
}

void PhotoRenderSettingsPage::setObjectsAmount(int value)
{
    m_settings->yafaraySettings.objectsTextureReflectance = value;
}

void PhotoRenderSettingsPage::setOthersAmount(int value)
{
    m_settings->yafaraySettings.otherReflectance = value;
}

// Updates the setting, the button and the label together, so they cannot drift apart. name() gives
// the form "#rrggbb", for instance "#ffffff" for white, which suits both the style sheet and the
// label and leaves out any transparency.
void PhotoRenderSettingsPage::setBackgroundColor(const QColor& colour)
{
    m_settings->backgroundColour = QColor2OgreColor(colour);
    m_backgroundColorIconButton->setStyleSheet(
        QStringLiteral("border: 1px solid black; border-radius: 5px; background-color: %1").arg(colour.name()));
    m_backgroundColorHEXLabel->setText(colour.name());
}

void PhotoRenderSettingsPage::setUseSimplifiedLighting(bool simplified)
{
    // Choosing the side that is already active does nothing. A real change is signalled, which the
    // dialog passes on to its renderer, and is then stored in the application settings.
    if (simplified == m_useSimplifiedLighting)
        return;
    m_useSimplifiedLighting = simplified;
    emit useSimplifiedLightingUpdated(simplified);
    ApplicationSettings::instance()->setUseSimplifiedLighting(simplified);
}

void PhotoRenderSettingsPage::onBackgroundColorClicked()
{
    // The picker opens at the colour last picked on this page. An invalid colour means that it was
    // cancelled, and both the background and the remembered colour stay as they are.
    const QColor chosen = m_prompt.chooseColor(m_lastPickedColour, tr("Background Color"));
    if (!chosen.isValid())
        return;
    m_lastPickedColour = chosen;
    setBackgroundColor(chosen);
}

// Runs on each show event, and is called by the dialog when it asks for this page while it is
// already current. Without it the render button would stay disabled after the first launch.
void PhotoRenderSettingsPage::prepare()
{
    m_qualitySlider->setFocus(Qt::OtherFocusReason);
    m_renderButton->setEnabled(true);
}

void PhotoRenderSettingsPage::showEvent(QShowEvent* event)
{
    prepare();
    QWidget::showEvent(event);
}
