/*
 * Shows a window with two stacked pages, one for the settings and one for the running render and
 * its picture, and moves between them. A launch on the settings page first switches to the
 * progress page, and the renderer starts when that switch has finished. The renderer's signals
 * then drive the progress page until the picture is displayed or a cancel leads back to the
 * settings. A close event during a render becomes an abort, and the window closes when the cancel
 * is reported.
 */
#include "ui/photorender/PhotoRenderDialog.h"

#include "ui/photorender/PhotoRenderProgressPage.h"
#include "ui/photorender/PhotoRenderSettingsPage.h"
#include "ui/photorender/YafarayPhotoRenderer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

PhotoRenderDialog::PhotoRenderDialog(QWidget* parent, render::OgreView* view, IUserPrompt& prompt)
    : BaseDialog(QStringLiteral("photorendering.html"), parent), m_view(view)
{
    setBorderRadius(0);
    QWidget* content = contentWidget();
    content->setObjectName(QStringLiteral("PhotoRenderWidget"));
    auto* layout = new QVBoxLayout(content);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(content);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stackedWidget);
    setupContentWidgetStyle(QStringLiteral(":/styles/photorender/widget"));
    setWindowTitle(tr("Photo Render"));

    m_settingsPage = new PhotoRenderSettingsPage(this, prompt);
    m_progressPage = new PhotoRenderProgressPage(this, prompt);
    m_settingsPage->setBaseSize(PhotoRenderSettingsPage::baseSize());
    m_progressPage->setBaseSize(PhotoRenderProgressPage::baseSize());
    // The positions are fixed: showPage(), preparePage() and the expand button all take 0 as the
    // settings page and 1 as the progress page.
    m_stackedWidget->insertWidget(0, m_settingsPage);
    m_stackedWidget->insertWidget(1, m_progressPage);
    m_stackedWidget->setCurrentIndex(0);

    connect(m_settingsPage, &PhotoRenderSettingsPage::cancelled, this, &QDialog::reject);
    connect(m_settingsPage, &PhotoRenderSettingsPage::renderLaunched, this, &PhotoRenderDialog::onRenderLaunched);
    connect(m_progressPage, &PhotoRenderProgressPage::adjustSettingsClicked, this, [this] { showPage(0); });

    m_renderer = new YafarayPhotoRenderer(this, view);
    // The page signals the lighting mode only when it changes, so the renderer is given the
    // starting value here by hand.
    m_renderer->setUsingSimpleLighting(m_settingsPage->useSimplifiedLighting());
    connect(m_settingsPage, &PhotoRenderSettingsPage::useSimplifiedLightingUpdated, m_renderer,
            &YafarayPhotoRenderer::setUsingSimpleLighting);
    resize(minimumSizeHint());
}

PhotoRenderDialog::~PhotoRenderDialog()
{
    QSettings().sync();
}

QString PhotoRenderDialog::renderingTimeText(std::chrono::nanoseconds duration)
{
    // Fractions of a second are cut off by the integer division. 1.9 seconds reads "1 second", and
    // 125 seconds reads "2 minutes 5 seconds" (125 / 60 and 125 % 60).
    const long long nanoseconds = duration.count();
    const long long s = nanoseconds / 1000000000LL;
    auto plural = [](long long n) { return n == 1 ? QString() : QStringLiteral("s"); };
    if (nanoseconds < 61000000000LL)
        return tr("%1 second%2").arg(s).arg(plural(s));
    return tr("%1 minute%2 %3 second%4").arg(s / 60).arg(plural(s / 60)).arg(s % 60).arg(plural(s % 60));
}

void PhotoRenderDialog::showPage(int index)
{
    showPage(index, nullptr);
}

// The switch waits for the resizedToContent signal. The connection is tied to a helper object, so
// deleting that object drops a switch that is still pending, together with its callback.
void PhotoRenderDialog::showPage(int index, std::function<void()> shown)
{
    QWidget* page = m_stackedWidget->widget(index);
    resizeToContent(page, false);
    // Only the last page asked for is shown when the resize ends.
    delete m_pageSwitch;
    m_pageSwitch = new QObject(this);
    connect(this, &BaseDialog::resizedToContent, m_pageSwitch, [this, index, shown] {
        if (m_stackedWidget->currentIndex() == index)
            preparePage(index);   // already shown: a show event would not come
        m_stackedWidget->setCurrentIndex(index);
        showExpandButton(index == 1);
        // The helper is the context of the connection that is running right now, so it is released
        // later rather than deleted on the spot.
        m_pageSwitch->deleteLater();
        m_pageSwitch = nullptr;
        if (shown)
            shown();
    });
}

void PhotoRenderDialog::preparePage(int index)
{
    if (index == 0)
        m_settingsPage->prepare();
    else
        m_progressPage->prepare();
}

// The render starts once its page shows: the page's preparation for a new render would wipe the
// range the render has already reported, and the bar would stay busy to the end.
void PhotoRenderDialog::onRenderLaunched()
{
    showPage(1, [this] { startRender(); });
}

void PhotoRenderDialog::startRender()
{
    // A close during the page switch has ended the modal run: no render is to start then.
    if (!isVisible())
        return;
    initializeRenderer();
    m_renderer->renderToPixmapAsync(false);
}

void PhotoRenderDialog::initializeRenderer()
{
    // Runs before each render but connects only once. A second round of connections would deliver
    // each progress step and each result twice.
    if (m_rendererConnected)
        return;
    m_rendererConnected = true;
    connect(m_progressPage, &PhotoRenderProgressPage::renderAbortRequested, m_renderer,
            &YafarayPhotoRenderer::cancelRendering);
    connect(m_renderer, &YafarayPhotoRenderer::renderProgressChanged, m_progressPage,
            &PhotoRenderProgressPage::onProgressValueChanged);
    connect(m_renderer, &YafarayPhotoRenderer::renderProgressRangeUpdated, m_progressPage,
            &PhotoRenderProgressPage::onProgressRangeChanged);
    connect(m_renderer, &YafarayPhotoRenderer::renderFinished, this, &PhotoRenderDialog::onRenderFinished,
            Qt::DirectConnection);
    connect(m_renderer, &YafarayPhotoRenderer::renderCanceled, this, &PhotoRenderDialog::onRenderCanceled,
            Qt::DirectConnection);
}

void PhotoRenderDialog::onRenderFinished(const QPixmap& pixmap)
{
    m_progressPage->setRenderingTime(renderingTimeText(m_renderer->lastRenderDuration()));
    m_progressPage->displayRenderedImage(pixmap);
}

void PhotoRenderDialog::onRenderCanceled()
{
    // The flag tells a cancel that began as a close, which now closes the window, from one asked
    // for with the abort button, which returns to the settings.
    if (m_closeRequested)
        close();
    else
        showPage(0);
}

void PhotoRenderDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through close(), and so through the check for a running render in closeEvent().
    // Other keys stop here and do not reach the base class.
    if (event->key() == Qt::Key_Escape)
        close();
}

void PhotoRenderDialog::closeEvent(QCloseEvent* event)
{
    // The renderer is created late in the constructor, hence the null check. While it works the
    // close is refused, and onRenderCanceled() calls close() again.
    if (m_renderer && m_renderer->renderInProcess()) {
        m_progressPage->abortRendering();
        event->ignore();
        m_closeRequested = true;
        return;
    }
    BaseDialog::closeEvent(event);
}
