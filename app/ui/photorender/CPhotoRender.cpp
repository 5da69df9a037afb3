/*
 * Lets the user set up a photo render, runs it in an embedded view and offers the result for
 * saving and printing. Control values go into the shared SettingsManager, partly as they change
 * and partly when a render starts, and the engine is then given the camera, quality and lighting
 * mode. Controls are locked from the start of a render until the view reports its end. The
 * constructor must build the form, create the view and load the settings before connectForm, which
 * wires buttons to that view. The two image size sliders drive each other while the aspect ratio
 * is kept, with a flag that stops the echo.
 */
#include "ui/photorender/CPhotoRender.h"

#include "ui/photorender/CAdvancedRenderSettingsDialog.h"
#include "ui/photorender/YafarayPhotoRenderer.h"

#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "commands/IUserPrompt.h"
#include "commands/Utility.h"

#include "Engine/OgreEngine.h"
#include "SettingsManager.h"
#include "Views/OgreView.h"
#include "Yafaray/YafarayEngine.h"
#include "Yafaray/YafarayViewWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int kMaxImageWidth = 1280;
constexpr int kMaxImageHeight = 1024;

// Looks texts up in the "CPhotoRenderClass" context, which differs from the one tr() uses in this
// class; translations for the form's controls must be filed under that name.
QString formText(const char* text)
{
    return QCoreApplication::translate("CPhotoRenderClass", text);
}

QSlider* makeSlider(QWidget* parent, const char* name, int maximum)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(0, maximum);
    slider->setTickPosition(QSlider::TicksAbove);
    return slider;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(formText(text), parent);
    button->setObjectName(QLatin1String(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of them, such as Render.
    button->setAutoDefault(false);
    return button;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, const char* text)
{
    auto* radio = new QRadioButton(formText(text), parent);
    radio->setObjectName(QLatin1String(name));
    return radio;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const char* title)
{
    auto* group = new QGroupBox(formText(title), parent);
    group->setObjectName(QLatin1String(name));
    return group;
}

// The slider needs its parent before this call, as the label is created under the same parent.
void addLabelledSlider(QGridLayout* grid, int row, const char* label, QSlider* slider)
{
    grid->addWidget(new QLabel(formText(label), slider->parentWidget()), row, 0);
    grid->addWidget(slider, row, 1);
}

void showColour(QFrame* frame, const QColor& colour)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    // A child widget does not paint its window colour by itself, so without this the palette
    // change would not show.
    frame->setAutoFillBackground(true);
}

} // namespace

// The settings are loaded after setupForm, whose connections then fill the size labels, and the
// view exists before connectForm needs it. The settings kind buttons are hidden, so the form opens
// with the quality slider in use, at 25.
CPhotoRender::CPhotoRender(QWidget* parent, OgreForm* form, IUserPrompt& prompt)
    : CHelpDialog(QStringLiteral("photorendering.html"), parent),
      m_form(form),
      m_prompt(prompt),
      m_engine(std::make_unique<render::YafarayEngine>())
{
    setupForm();
    m_simpleSettings->hide();
    m_advancedSettings->hide();
    m_setAdvanced->hide();
    m_qualitySlider->setValue(25);
    m_view = new render::YafarayViewWidget(m_frameView);
    m_frameView->layout()->addWidget(m_view);
    m_cancel->setEnabled(false);
    m_print->setEnabled(false);
    m_simplifiedLighting->setChecked(true);
    InitAdvancedSettings();
    connectForm();
}

CPhotoRender::~CPhotoRender()
{
    // The render thread uses the engine's scene: it ends before the engine goes.
    m_view->slotCancel();
    // The view is a child of the frame and would otherwise be deleted by the QWidget base, after
    // the m_engine member is gone. Deleting it here also takes it out of its parent, so it is not
    // deleted twice.
    delete m_view;
}

// Creates the controls and connects those that need only each other or this dialog. Connections to
// the render view wait for connectForm, as the view does not exist yet.
void CPhotoRender::setupForm()
{
    setObjectName(QStringLiteral("CPhotoRenderClass"));
    setWindowTitle(formText("Photo rendering"));
    setMinimumSize(1012, 751);
    auto* outer = new QVBoxLayout(this);
    m_frameView = new QFrame(this);
    m_frameView->setObjectName(QStringLiteral("frameView"));
    m_frameView->setMinimumHeight(500);
    // The layout installs itself on the frame, and the constructor later adds the render view
    // through layout().
    new QVBoxLayout(m_frameView);
    outer->addWidget(m_frameView, 1);
    auto* controls = new QHBoxLayout;
    outer->addLayout(controls);

    m_parametersGroup = makeGroup(this, "renderingParametersGroupBox", "Set Quality");
    auto* parameters = new QGridLayout(m_parametersGroup);
    m_qualitySlider = makeSlider(m_parametersGroup, "horizontalSlider_Quality", 99);
    parameters->addWidget(m_qualitySlider, 0, 0, 1, 3);
    m_simplifiedLighting = makeRadio(m_parametersGroup, "simplifiedLightingRadioButton", "Simplified lighting mode");
    m_fullLighting = makeRadio(m_parametersGroup, "fullLightingRadioButton", "Full lighting mode");
    parameters->addWidget(m_simplifiedLighting, 1, 0, 1, 3);
    parameters->addWidget(m_fullLighting, 2, 0, 1, 3);
    // Radio buttons exclude each other among siblings of one parent. This extra widget keeps the
    // settings kind pair apart from the lighting pair, so a choice in one does not clear the
    // other.
    auto* settingsKind = new QWidget(m_parametersGroup);
    auto* kindRow = new QHBoxLayout(settingsKind);
    m_simpleSettings = makeRadio(settingsKind, "simpleSettingsRadioButton", "Set Quality");
    m_advancedSettings = makeRadio(settingsKind, "anvancedSettingsRadioButton", "Advanced");
    m_simpleSettings->setChecked(true);
    m_setAdvanced = makeButton(settingsKind, "pushButtonSetAdvancedSettings", "Set...");
    m_setAdvanced->setEnabled(false);
    kindRow->addWidget(m_simpleSettings);
    kindRow->addWidget(m_advancedSettings);
    kindRow->addWidget(m_setAdvanced);
    parameters->addWidget(settingsKind, 3, 0, 1, 3);
    controls->addWidget(m_parametersGroup);

    m_reflectionsGroup = makeGroup(this, "grpBxReflections", "Reflections");
    m_reflectionsGroup->setMinimumWidth(250);
    auto* reflections = new QGridLayout(m_reflectionsGroup);
    m_solidLumber = makeSlider(m_reflectionsGroup, "horSldrSolidLumberReflections", 99);
    m_sheetGoods = makeSlider(m_reflectionsGroup, "horSldrSheetGoodsReflections", 99);
    m_other = makeSlider(m_reflectionsGroup, "horSldrOtherReflections", 99);
    m_objects = makeSlider(m_reflectionsGroup, "horSldrObjectsReflections", 99);
    addLabelledSlider(reflections, 0, "Solid Lumber", m_solidLumber);
    addLabelledSlider(reflections, 1, "Sheet Goods", m_sheetGoods);
    addLabelledSlider(reflections, 2, "Other", m_other);
    addLabelledSlider(reflections, 3, "Objects", m_objects);
    controls->addWidget(m_reflectionsGroup);

    m_imageGroup = makeGroup(this, "imageParametersGroupBox", "Image Parameters");
    auto* image = new QGridLayout(m_imageGroup);
    m_imageWidth = makeSlider(m_imageGroup, "imageWidthSlider", kMaxImageWidth);
    m_imageWidth->setTickInterval(50);
    m_imageWidthLabel = new QLabel(m_imageGroup);
    m_imageWidthLabel->setObjectName(QStringLiteral("imageWidthLabel"));
    m_imageHeight = makeSlider(m_imageGroup, "imageHeightSlider", kMaxImageHeight);
    m_imageHeightLabel = new QLabel(m_imageGroup);
    m_imageHeightLabel->setObjectName(QStringLiteral("imageHeightLabel"));
    addLabelledSlider(image, 0, "Image Width", m_imageWidth);
    image->addWidget(m_imageWidthLabel, 0, 2);
    addLabelledSlider(image, 1, "Image Height", m_imageHeight);
    image->addWidget(m_imageHeightLabel, 1, 2);
    m_keepAspectRatio = new QCheckBox(formText("Keep original aspect ratio"), m_imageGroup);
    m_keepAspectRatio->setObjectName(QStringLiteral("checkBoxKeepAspectRatio"));
    m_keepAspectRatio->setChecked(true);
    image->addWidget(m_keepAspectRatio, 2, 0, 1, 3);
    image->addWidget(new QLabel(formText("Background color"), m_imageGroup), 3, 0);
    m_backColorView = new QFrame(m_imageGroup);
    m_backColorView->setObjectName(QStringLiteral("backColorView"));
    m_backColorView->setMinimumSize(40, 16);
    m_backColorView->setMaximumSize(80, 20);
    image->addWidget(m_backColorView, 3, 1);
    m_backColorButton = makeButton(m_imageGroup, "backColorButton", "Change...");
    image->addWidget(m_backColorButton, 3, 2);
    controls->addWidget(m_imageGroup);

    auto* buttons = new QVBoxLayout;
    m_render = makeButton(this, "pushButtonRender", "Render");
    m_save = makeButton(this, "pushButton_Save", "Save");
    m_save->setShortcut(QKeySequence(formText("Ctrl+S")));
    m_save->setEnabled(false);
    m_print = makeButton(this, "pushButton_Print", "Print");
    m_print->setEnabled(false);
    m_cancel = makeButton(this, "pushButton_Cancel", "Abort Rendering");
    m_cancel->setMinimumWidth(140);
    m_close = makeButton(this, "pushButton_Close", "Close");
    for (QPushButton* button : {m_render, m_save, m_print, m_cancel, m_close})
        buttons->addWidget(button);
    controls->addLayout(buttons);

    // The quality slider and the Set button take turns: simple settings enable the slider,
    // advanced settings enable the button. Both radio buttons are wired, and their signals lead to
    // the same state.
    connect(m_simpleSettings, &QRadioButton::toggled, m_qualitySlider, &QWidget::setEnabled);
    connect(m_simpleSettings, &QRadioButton::toggled, m_setAdvanced, &QWidget::setDisabled);
    connect(m_advancedSettings, &QRadioButton::toggled, m_setAdvanced, &QWidget::setEnabled);
    connect(m_advancedSettings, &QRadioButton::toggled, m_qualitySlider, &QWidget::setDisabled);
    connect(m_setAdvanced, &QPushButton::clicked, this, &CPhotoRender::onAdvancedSettingsClicked);
    // The labels are connected apart from the size handlers, so they follow a slider even while
    // m_ignoreNextSizeChange makes those handlers return early.
    connect(m_imageWidth, &QSlider::valueChanged, m_imageWidthLabel, qOverload<int>(&QLabel::setNum));
    connect(m_imageHeight, &QSlider::valueChanged, m_imageHeightLabel, qOverload<int>(&QLabel::setNum));
    connect(m_imageWidth, &QSlider::valueChanged, this, &CPhotoRender::onImageWidthSliderChanged);
    connect(m_imageHeight, &QSlider::valueChanged, this, &CPhotoRender::onImageHeightSliderChanged);
    connect(m_backColorButton, &QPushButton::clicked, this, &CPhotoRender::onChangeBackColorClicked);
}

// Must run after m_view is created. The aspect ratio box is already checked by then, so setting
// its first state does not run onCheckBoxRatioChanged.
void CPhotoRender::connectForm()
{
    connect(m_render, &QPushButton::clicked, this, &CPhotoRender::doPhotoRender);
    connect(m_cancel, &QPushButton::clicked, m_view, &render::YafarayViewWidget::slotCancel);
    connect(m_print, &QPushButton::clicked, m_view, &render::YafarayViewWidget::slotPrint);
    connect(m_save, &QPushButton::clicked, m_view, &render::YafarayViewWidget::slotSaveAs);
    connect(m_view, &render::YafarayViewWidget::renderFinished, this, &CPhotoRender::doRenderFinished);
    connect(m_keepAspectRatio, &QCheckBox::stateChanged, this, &CPhotoRender::onCheckBoxRatioChanged);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

void CPhotoRender::accept()
{
    CHelpDialog::accept();
}

// Gathers values kept in two places, yafaraySettings and the manager itself. The list fills
// AdvancedValues by position, so it must follow the order of that struct's fields.
CPhotoRender::AdvancedValues CPhotoRender::readAdvanced()
{
    const render::SettingsManager& s = render::SettingsManager::instance();
    return {s.yafaraySettings.antialiasing, s.yafaraySettings.antialiasingPasses,
            s.yafaraySettings.antialiasingIncPerPass, s.antialiasingThreshold, s.filterType, s.filterSize,
            s.yafaraySettings.rayDepth};
}

void CPhotoRender::writeAdvanced(const AdvancedValues& values)
{
    render::SettingsManager& s = render::SettingsManager::instance();
    s.yafaraySettings.antialiasing = values.antialiasing;
    s.yafaraySettings.antialiasingPasses = values.antialiasingPasses;
    s.yafaraySettings.antialiasingIncPerPass = values.antialiasingIncrement;
    s.antialiasingThreshold = values.antialiasingThreshold;
    s.filterType = values.filterType;
    s.filterSize = values.filterSize;
    s.yafaraySettings.rayDepth = values.maxRayDepth;
}

void CPhotoRender::InitAdvancedSettings()
{
    render::SettingsManager& s = render::SettingsManager::instance();
    // Both sizes are read before either slider is set, since a slider's handler writes the
    // settings at once. With a perspective view of 1000 by 500 and stored sizes of 640 by 480,
    // setting the width first stores 640 by 320; setting the height to 480 then makes it 960 by
    // 480. The height, set last, decides.
    const int width = s.yafaraySettings.width;
    const int height = s.yafaraySettings.height;
    m_imageWidth->setValue(width);
    m_imageHeight->setValue(height);
    // Both copies start from the stored values; m_user changes later, while m_defaults is what
    // RestoreDefaultSettings writes back.
    m_defaults = readAdvanced();
    m_user = m_defaults;
    // The components are scaled from 0..1 to 0..255 and cut, so 0.5 becomes 127. One outside that
    // range makes the QColor invalid, and the sample is then left as it was.
    const int red = static_cast<int>(s.backgroundColour.r * 255.0f);
    const int green = static_cast<int>(s.backgroundColour.g * 255.0f);
    const int blue = static_cast<int>(s.backgroundColour.b * 255.0f);
    const int alpha = static_cast<int>(s.backgroundColour.a * 255.0f);
    m_backgroundColor = QColor(red, green, blue, alpha);
    if (m_backgroundColor.isValid())
        showColour(m_backColorView, m_backgroundColor);
}

void CPhotoRender::RestoreUserSettings()
{
    writeAdvanced(m_user);
}

// The current values are saved to m_user before the defaults overwrite them, so that
// RestoreUserSettings can bring them back. In the other order the user's values would be lost.
void CPhotoRender::RestoreDefaultSettings()
{
    m_user = readAdvanced();
    writeAdvanced(m_defaults);
}

// Null when there is no form, no layout or no such view. Callers treat that as a normal case:
// doPhotoRender asks the user, and the size handlers leave the other size alone.
render::OgreView* CPhotoRender::perspectiveView() const
{
    OgreViewLayout* layout = m_form ? m_form->layout() : nullptr;
    return layout ? layout->getLastPerspective(false) : nullptr;
}

// Returns true only if the user agrees to the default view. The other two answers close the dialog
// and return false, and Open Perspective first switches the main layout to a perspective view.
bool CPhotoRender::confirmDefaultView()
{
    // The enumerators 0, 1 and 2 follow the order of the button texts passed to ask, so the two
    // lists must be changed together.
    enum Choice { UseDefault, OpenPerspective, Cancel };
    const int choice = m_prompt.ask(
        QStringLiteral("Missing render source"),
        tr("Do you wish to use the default view for the photorealistic rendering, or open a perspective view to "
           "set your own view?"),
        {tr("Use Default"), QStringLiteral("Open Perspective"), tr("Cancel")}, UseDefault, Cancel);
    if (choice == UseDefault)
        return true;
    if (choice == OpenPerspective) {
        emit setComboBoxViewIndex(0);
        if (OgreViewLayout* main = OgreViewLayout::ms_pInstance)
            if (render::OgreView* view = main->getView(render::View::VT_PERSPECTIVE, true, true))
                if (view->viewType() != render::View::VT_PERSPECTIVE)
                    view->setView(render::View::VT_PERSPECTIVE, true);
    }
    close();
    return false;
}

// Stores the reflection values before it looks for a view, so they stay in the settings even if
// the user then declines to render.
void CPhotoRender::doPhotoRender()
{
    // The slider ends at 99, so quality runs from 0 to 0.99; the opening position of 25 gives
    // 0.25.
    m_quality = m_qualitySlider->value() / 100.0f;
    render::SettingsManager& s = render::SettingsManager::instance();
    s.yafaraySettings.solidLumberReflectance = m_solidLumber->value();
    s.yafaraySettings.sheetGoodsReflectance = m_sheetGoods->value();
    s.yafaraySettings.otherReflectance = m_other->value();
    s.yafaraySettings.objectsTextureReflectance = m_objects->value();
    render::OgreView* perspective = perspectiveView();
    if (!perspective && !confirmDefaultView())
        return;
    // Locked before startRender, which may call doRenderFinished itself; locking afterwards would
    // leave the controls disabled with no render running.
    setControlsEnabled(false);
    show();
    startRender(perspective);
}

void CPhotoRender::startRender(render::OgreView* perspective)
{
    // The engine is reused from one render to the next, so it is cleaned before the camera is set.
    m_engine->cleanAll();
    if (perspective) {
        // With a perspective view the picture is taken through that view's own camera.
        m_engine->setCamera(perspective->getCamera());
    } else {
        // The default camera needs a view's viewport for its size.
        OgreViewLayout* layout = m_form ? m_form->layout() : nullptr;
        render::OgreView* source = layout ? layout->getLastPerspective(true) : nullptr;
        if (!source) {
            // No render starts here, so the view will report no end; the controls are unlocked by
            // hand.
            doRenderFinished();
            return;
        }
        YafarayPhotoRenderer::applyDefaultCamera(*m_engine, source, 1.0f,
                                                 render::OgreEngine::instance()->mSceneManager, source->getViewTarget());
    }
    // The lighting mode is read from the radio button at this moment. The view passed here is the
    // one whose renderFinished signal unlocks the form.
    m_engine->render(m_quality, m_simplifiedLighting->isChecked(), m_view, true);
}

void CPhotoRender::doRenderFinished()
{
    setControlsEnabled(true);
    show();
}

// The abort button is always in the opposite state to the rest, so it can be pressed only while
// the form is locked. Print and Save, disabled by the constructor, first become available through
// this call.
void CPhotoRender::setControlsEnabled(bool enabled)
{
    // The element type is spelled out because the pointers are of different widget classes and a
    // plain braced list would not deduce one.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_print, m_save, m_render, m_parametersGroup,
                                                           m_reflectionsGroup, m_imageGroup})
        widget->setEnabled(enabled);
    m_cancel->setEnabled(!enabled);
}

// The user's values are written and read back first, so the dialog opens on them even if
// RestoreDefaultSettings has put the defaults in the settings. After a cancel they stay written.
void CPhotoRender::onAdvancedSettingsClicked()
{
    writeAdvanced(m_user);
    const AdvancedValues preset = readAdvanced();
    CAdvancedRenderSettingsDialog dialog(this);
    dialog.setAntialiasing(preset.antialiasing);
    dialog.setAntialiasingPasses(preset.antialiasingPasses);
    dialog.setAntialiasingIncrement(preset.antialiasingIncrement);
    dialog.setAntialiasingThreshold(preset.antialiasingThreshold);
    dialog.setFilterType(preset.filterType);
    dialog.setFilterSize(preset.filterSize);
    dialog.setMaxRayDepth(preset.maxRayDepth);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Filled by position, like the list in readAdvanced. The values have been through the sliders,
    // so they may come back clamped or cut to the slider's step.
    m_user = {dialog.getAntialiasing(),          dialog.getAntialiasingPasses(), dialog.getAntialiasingIncrement(),
              dialog.getAntialiasingThreshold(), dialog.getFilterType(),         dialog.getFilterSize(),
              dialog.getMaxRayDepth()};
    writeAdvanced(m_user);
}

void CPhotoRender::onChangeBackColorClicked()
{
    const QColor chosen = m_prompt.chooseColor(m_backgroundColor, tr("Background color"));
    // An invalid colour means that none was chosen, and the old one stays in the sample and the
    // settings.
    if (!chosen.isValid())
        return;
    m_backgroundColor = chosen;
    showColour(m_backColorView, chosen);
    render::SettingsManager::instance().backgroundColour = QColor2OgreColor(chosen);
}

// Fits the view's proportions into a box of the new width and the greatest height. For a view of
// 1600 by 800, a width of 1000 gives a height of 500. For one of 500 by 1000, a width of 800 would
// need a height of 1600, so the result is 512 by 1024 and the width slider moves back.
void CPhotoRender::onImageWidthSliderChanged(int width)
{
    if (m_ignoreNextSizeChange)
        return;
    render::SettingsManager& s = render::SettingsManager::instance();
    render::OgreView* perspective = perspectiveView();
    if (m_keepAspectRatio->isChecked() && perspective) {
        const QSize size = perspective->size().scaled(width, m_imageHeight->maximum(), Qt::KeepAspectRatio);
        // setValue emits valueChanged before it returns, so both handlers are blocked for the two
        // calls; otherwise each slider would keep correcting the other.
        m_ignoreNextSizeChange = true;
        m_imageHeight->setValue(size.height());
        if (size.width() != width)
            m_imageWidth->setValue(size.width());
        m_ignoreNextSizeChange = false;
        // The height handler returned early, so its setting is written here, read back from the
        // slider after clamping.
        s.yafaraySettings.height = m_imageHeight->value();
    }
    s.yafaraySettings.width = m_imageWidth->value();
}

// The mirror of the width handler, with the greatest width as the other side of the box. For a
// view of 1600 by 800, a height of 800 would need a width of 1600, so the result is 1280 by 640
// and the height slider drops to 640.
void CPhotoRender::onImageHeightSliderChanged(int height)
{
    if (m_ignoreNextSizeChange)
        return;
    render::SettingsManager& s = render::SettingsManager::instance();
    render::OgreView* perspective = perspectiveView();
    if (m_keepAspectRatio->isChecked() && perspective) {
        const QSize size = perspective->size().scaled(m_imageWidth->maximum(), height, Qt::KeepAspectRatio);
        m_ignoreNextSizeChange = true;
        m_imageWidth->setValue(size.width());
        if (size.height() != height)
            m_imageHeight->setValue(size.height());
        m_ignoreNextSizeChange = false;
        s.yafaraySettings.width = m_imageWidth->value();
    }
    s.yafaraySettings.height = m_imageHeight->value();
}

// Acts when the box becomes checked; clearing it leaves both sizes as they are. The new size fits
// inside the present one, so neither side grows: 1000 by 900 becomes 1000 by 500 for a view twice
// as wide as high.
void CPhotoRender::onCheckBoxRatioChanged(int state)
{
    render::OgreView* perspective = perspectiveView();
    if (state != Qt::Checked || !perspective)
        return;
    const QSize size =
        perspective->size().scaled(m_imageWidth->value(), m_imageHeight->value(), Qt::KeepAspectRatio);
    m_ignoreNextSizeChange = true;
    m_imageWidth->setValue(size.width());
    m_imageHeight->setValue(size.height());
    m_ignoreNextSizeChange = false;
    render::SettingsManager& s = render::SettingsManager::instance();
    // Both settings are written here because the flag kept the two slider handlers from doing it.
    s.yafaraySettings.width = m_imageWidth->value();
    s.yafaraySettings.height = m_imageHeight->value();
}
