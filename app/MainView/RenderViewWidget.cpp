/*
 * Ties a 3D view to small pop-up buttons and keeps their texts in step with the view. The
 * constructor builds the view first, then the tool bar and the layout, because the later steps use
 * pointers set by the earlier ones. A click opens a modal dialog above its button; the chosen
 * entry is applied to the view or, for the number of views, leaves as a signal. Changes made in
 * the view come back through viewChanged and rewrite the texts. m_selectedZoom links both
 * directions: the zoom dialog starts with it, and a change of focal length resets it.
 */
#include "MainView/RenderViewWidget.h"

#include "MainView/DimensioningToolbarServices.h"
#include "MainView/IDimensioningToolbar.h"
#include "MainView/MainViewResources.h"
#include "MainView/RenderViewsDialog.h"
#include "MainView/RenderWindowsDialog.h"
#include "MainView/RenderZoomDialog.h"

#include "ui/help/HelpWidget.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Utils/ResourceLoader.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/OgreView.h"
#include "Views/ViewCamera.h"
#include "Views/ViewLayout.h"

#include <OgreCamera.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace {

constexpr int kIconSize = 9;
// The presets that fit the view's target, those below 100% then zooming out by their factor.
struct FitPreset
{
    int zoom;
    float factor;
};
// The factor is 1 divided by the zoom share: 75% gives 1 / 0.75 = 1.3333 and 25% gives 4.
// FitToArea has no entry because applyZoom handles it before it searches this table.
constexpr FitPreset kFitPresets[] = {
    {RenderZoomDialog::Zoom100, 1.0f}, {RenderZoomDialog::Zoom75, 1.3333334f}, {RenderZoomDialog::Zoom50, 2.0f},
    {RenderZoomDialog::Zoom25, 4.0f},  {RenderZoomDialog::ScaleToFit, 1.0f},
};
constexpr float kZoomLimit = 10000.0f;
const char* const kHoverBorderColor = "#8AA4D6";

QString toolButtonStyle(const QString& textColor)
{
    return QStringLiteral("QPushButton { background: transparent; border: none; font-size: 9px; color: %1;"
                          " min-height: 18px; border-radius: 9px; }"
                          " QPushButton:hover { border: 1px solid %2; }")
        .arg(textColor, QLatin1String(kHoverBorderColor));
}

} // namespace

RenderViewWidget::RenderViewWidget(int cell, render::ViewLayout* layout) : QFrame(layout), m_layout(layout)
{
    initMainViewResources();
    buildView(cell);
    // The tool bar can be null, so buildLayout tests it again before adding it. The coordinator
    // comes from buildView, which therefore has to run first.
    m_dimToolbar = DimensioningToolbarServices::create(this);
    if (m_dimToolbar) {
        m_dimToolbar->setDimCoord(m_coordinator);
        m_dimToolbar->hide();
    }
    // Creates the buttons, so it has to come before the connections below and before the first
    // colouring.
    buildLayout();
    connect(m_view, &render::OgreView::viewChanged, this, &RenderViewWidget::onViewChanged);
    connect(m_countButton, &QPushButton::clicked, this, &RenderViewWidget::onWindowsClicked);
    connect(m_viewButton, &QPushButton::clicked, this, &RenderViewWidget::onViewsClicked);
    connect(m_zoomButton, &QPushButton::clicked, this, &RenderViewWidget::onZoomClicked);
    connect(m_helpButton, &QPushButton::clicked, this, &RenderViewWidget::onHelpClicked);
    hide();
    // The signal connected in connectSettings reports only later changes, so the starting colour
    // is applied by a direct call. The call needs the view and the three tool buttons to exist.
    onSceneBackgroundColorChanged(Config::instance()->m_backgroundColor);
    connectSettings();
}

void RenderViewWidget::buildView(int cell)
{
    m_view = new render::OgreView(this, m_layout, static_cast<render::View::ViewType>(cell));
    m_view->initializeOverlay();
    m_view->setViewNumber(cell);
    m_coordinator = m_view->dimensioningCoordinator();
    if (m_coordinator)
        m_coordinator->setSelfNum(cell);
}

void RenderViewWidget::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* viewRow = new QHBoxLayout;
    viewRow->setContentsMargins(0, 0, 0, 0);
    if (m_dimToolbar)
        viewRow->addWidget(m_dimToolbar);
    viewRow->addWidget(m_view);
    // The stretch of 1 gives spare height to the view row, while the button row keeps its own
    // height.
    outer->addLayout(viewRow, 1);

    // createToolButton uses this widget as the parent, so it has to exist before the first button
    // is made.
    m_buttonRow = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttonRow);
    buttons->setContentsMargins(10, 2, 10, 2);
    m_countButton = createToolButton(tr("1 View"));
    m_viewButton = createToolButton(QString::fromStdString(m_view->getViewName()));
    m_zoomButton = createToolButton(RenderZoomDialog::zoomText(RenderZoomDialog::Zoom100));
    buttons->addWidget(m_countButton);
    buttons->addWidget(m_viewButton);
    buttons->addWidget(m_zoomButton);
    buttons->addStretch();

    auto* bottom = new QWidget(this);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(m_buttonRow, 1);
    m_helpButton = new QPushButton(tr("Help"), bottom);
    m_helpButton->setAccessibleName(QStringLiteral("helpButton"));
    bottomRow->addWidget(m_helpButton);
    outer->addWidget(bottom);
}

QPushButton* RenderViewWidget::createToolButton(const QString& text)
{
    auto* button = new QPushButton(text, m_buttonRow);
    button->setAccessibleName(QStringLiteral("tertiaryButton"));
    // Only a starting icon: onSceneBackgroundColorChanged replaces it with the one that suits the
    // background.
    button->setIcon(utilities::ResourceLoader::loadAsIcon(QString::fromLatin1(kButtonsIconDefault)));
    button->setIconSize(QSize(kIconSize, kIconSize));
    // Right-to-left layout puts the icon to the right of the text.
    button->setLayoutDirection(Qt::RightToLeft);
    return button;
}

// Without a settings object the widget keeps the colour the constructor gave it and leaves the
// view's gesture setting untouched.
void RenderViewWidget::connectSettings()
{
    ApplicationSettings* settings = ApplicationSettings::instance();
    if (!settings)
        return;
    connect(settings, &ApplicationSettings::sceneBackgroundColorChanged, this,
            &RenderViewWidget::onSceneBackgroundColorChanged);
    // The current value is set once by hand, since the signal below fires only on a change. That
    // signal goes straight to the view, without a slot of this widget.
    m_view->enableGestures(settings->enable3DAreaGestures());
    connect(settings, &ApplicationSettings::enable3DAreaGesturesChanged, m_view, &render::View::enableGestures);
}

void RenderViewWidget::setViewCount(int count)
{
    // Changes the label only. The windows dialog takes its current count from the layout, not from
    // this text.
    m_countButton->setText(count == 1 ? tr("%1 view").arg(count) : tr("%1 views").arg(count));
}

void RenderViewWidget::setViewCountVisible(bool visible)
{
    m_countButton->setVisible(visible);
}

void RenderViewWidget::setViewCountEnabled(bool enabled)
{
    m_countButton->setEnabled(enabled);
}

void RenderViewWidget::setHelpButtonVisible(bool visible)
{
    m_helpButton->setVisible(visible);
}

void RenderViewWidget::setToolbarEnabled(bool enabled, int flags)
{
    // The flags are separate bits, so 5 (1 + 4) switches the count and zoom buttons and leaves the
    // view button alone. The count button's state is shared with setViewCountEnabled, and the
    // later call wins.
    if (flags & kWindowsButton)
        m_countButton->setEnabled(enabled);
    if (flags & kViewsButton)
        m_viewButton->setEnabled(enabled);
    if (flags & kZoomButton)
        m_zoomButton->setEnabled(enabled);
}

void RenderViewWidget::onSceneBackgroundColorChanged(const QColor& color)
{
    m_view->setBackgroundColour(Ogre::ColourValue(color.redF(), color.greenF(), color.blueF()));
    // The type selector keeps the background rule from applying to the child widgets.
    setStyleSheet(QStringLiteral("RenderViewWidget { background: %1; }").arg(color.name()));
    // The default button colour is itself the threshold: #174AAA has a lightness of about 96 out
    // of 255. A white background (255) gets the blue text and the default icon, a dark grey
    // #404040 (64) gets white text and the inverted icon.
    const bool light = color.lightness() > QColor(QLatin1String(kButtonsColorDefault)).lightness();
    const QString textColor = QLatin1String(light ? kButtonsColorDefault : kButtonsColorAlternate);
    const QIcon icon = utilities::ResourceLoader::loadAsIcon(
        QString::fromLatin1(light ? kButtonsIconDefault : kButtonsIconInverted));
    for (QPushButton* button : {m_countButton, m_viewButton, m_zoomButton}) {
        button->setIcon(icon);
        button->setStyleSheet(toolButtonStyle(textColor));
    }
}

void RenderViewWidget::onViewChanged(const render::ViewActionData& data)
{
    // A zoom report with an unchanged focal length keeps the preset's name. Otherwise the preset
    // no longer describes the view, so the dialog will next open with none selected.
    if (data.kind == render::ViewActionData::Zoom && data.after.focalLength != data.before.focalLength) {
        m_zoomButton->setText(tr("Custom scale"));
        m_selectedZoom = 0;
    } else if (data.kind == render::ViewActionData::ViewTypeChange && data.oldViewType != data.newViewType) {
        m_viewButton->setText(QString::fromStdString(m_view->getViewName()));
    }
}

int RenderViewWidget::popUpAt(QDialog& dialog, const QWidget& button)
{
    // Shown before it is moved, because the dialog's final height is needed to place its bottom
    // edge. With the button's top at 500 and a height of 200 the dialog goes to 500 - 200 - 27 =
    // 273; with the top at 150 the sum is -77 and becomes 0.
    dialog.show();
    const QPoint topLeft = button.mapToGlobal(QPoint(0, 0));
    dialog.move(topLeft.x(), std::max(0, topLeft.y() - dialog.height() - kPopupGap));
    return dialog.exec();
}

void RenderViewWidget::onWindowsClicked()
{
    RenderWindowsDialog dialog(m_layout->viewCount(), m_maxViews, this);
    const int count = popUpAt(dialog, *m_countButton);
    // The layout is not changed here; whoever receives the signal does that. A dismissed dialog
    // gives 0 and emits nothing.
    if (count > 0)
        emit windowsCountSelected(count);
}

void RenderViewWidget::onViewsClicked()
{
    RenderViewsDialog dialog(m_view->viewType(), this);
    dialog.setPerspectiveViewEnabled(m_perspectiveAllowed);
    const int type = popUpAt(dialog, *m_viewButton);
    if (type > 0)
        m_view->setView(static_cast<render::View::ViewType>(type), true);
}

void RenderViewWidget::onZoomClicked()
{
    RenderZoomDialog dialog(m_selectedZoom, this);
    // The selection is stored after the zoom is applied. If the fit reports a new focal length
    // meanwhile, onViewChanged sets m_selectedZoom to 0, and the assignment below puts the
    // dialog's choice back.
    applyZoom(popUpAt(dialog, *m_zoomButton));
    m_selectedZoom = dialog.getSelectedZoom();
}

void RenderViewWidget::applyZoom(int zoom)
{
    if (zoom == 0)
        return;
    if (zoom == RenderZoomDialog::FitToArea) {
        m_view->toggleFitToArea();
    } else {
        const auto preset = std::find_if(std::begin(kFitPresets), std::end(kFitPresets),
                                         [zoom](const FitPreset& p) { return p.zoom == zoom; });
        if (preset == std::end(kFitPresets)) {
            qWarning() << "unknown zoom:" << zoom;
            return;
        }
        // The factor counts from the fitted view, so the fit comes first. Without it, choosing 50%
        // twice would zoom out twice.
        m_view->fitToObject();
        if (preset->factor != 1.0f)
            zoomFromFit(preset->factor);
    }
    // Written last, so that it replaces a "Custom scale" text that onViewChanged may have set
    // during the fit.
    m_zoomButton->setText(RenderZoomDialog::zoomText(zoom));
}

void RenderViewWidget::zoomFromFit(float factor)
{
    render::ViewCamera* camera = m_view->getViewCamera();
    if (!camera || !m_view->getCamera())
        return;
    // The ray through (0.5, 0.5) is the middle of the viewport, so the zoom runs along the centre
    // of the picture.
    camera->zoom(factor, m_view->getCamera()->getCameraToViewportRay(0.5f, 0.5f), kZoomLimit);
    camera->update();
    m_view->requestUpdate();
}

void RenderViewWidget::onHelpClicked()
{
    HelpWidget::showHelp(QString());
}
