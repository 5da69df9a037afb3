/*
 * Runs one render at a time on a worker thread and shows it in a scroll area, with progress, time,
 * zoom and saving around it. setInterface makes the worker and startRender starts it; the output
 * then posts pixels to the render widget, and the end of the thread is passed on as
 * renderThreadFinished. The interface is borrowed, and a worker is waited for before it is
 * replaced or destroyed.
 */
#include "Yafaray/RenderViewCore.h"

#include "Yafaray/ProgressUpdateEvent.h"
#include "Yafaray/QtOutput.h"
#include "Yafaray/RenderWidget.h"
#include "Yafaray/Worker.h"

#include "Interface.h"

#include <QDir>
#include <QErrorMessage>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>

#include <cmath>
#include <iostream>
#include <utility>

namespace render {

namespace {

// One asker for all render views, held as a function so that setSaveNameAsker can put another in
// place of the file dialog.
RenderViewCore::SaveNameAsker& saveNameAsker()
{
    static RenderViewCore::SaveNameAsker asker = [](QWidget* parent, const QString& caption, const QString& dir,
                                                    const QString& filter, QString* chosen) {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, chosen);
    };
    return asker;
}

constexpr float kZoomInLimit = 5.0f;
constexpr float kZoomOutLimit = 0.2f;

} // namespace

// The output is built on the render widget, so m_renderWidget must stay declared before m_output:
// members are initialised in declaration order.
RenderViewCore::RenderViewCore(QWidget* host, QScrollArea* area, QStatusBar* statusBar)
    : QObject(host),
      m_host(host),
      m_area(area),
      m_statusBar(statusBar),
      m_renderWidget(new RenderWidget(host)),
      m_output(std::make_unique<QtOutput>(m_renderWidget)),
      m_errorMessage(new QErrorMessage(host)),
      m_progressBar(new QProgressBar(statusBar))
{
    m_progressBar->setRange(0, 10);
    m_progressBar->setTextVisible(false);
    statusBar->addWidget(m_progressBar);
    m_progressBar->hide();
    // The scroll area must not size the picture, because resizeToZoom does; scaled contents then
    // stretch the image to the widget.
    area->setWidgetResizable(false);
    area->setWidget(m_renderWidget);
    area->setBackgroundRole(QPalette::Dark);
    m_renderWidget->setScaledContents(true);
}

RenderViewCore::~RenderViewCore()
{
    // The thread writes into the output and the picture: it ends first.
    if (m_worker) {
        if (m_interface && m_worker->isRunning())
            m_interface->abort();
        m_worker->wait();
    }
}

void RenderViewCore::setInterface(raytracer::Interface* interface)
{
    // The old thread still uses the old interface, and destroying a running QThread is fatal, so
    // it is stopped and waited for before m_worker changes.
    if (m_worker) {
        if (m_interface && m_worker->isRunning())
            m_interface->abort();
        m_worker->wait();
    }
    m_interface = interface;
    m_worker = std::make_unique<Worker>(interface, m_host, m_output.get());
    // The thread emits finished itself; the queued connection brings the signal over to this
    // object's thread before the host hears it.
    connect(m_worker.get(), &QThread::finished, this, &RenderViewCore::renderThreadFinished, Qt::QueuedConnection);
}

void RenderViewCore::setRenderSize(int width, int height)
{
    m_area->resize(width, height);
    m_output->setRenderSize(QSize(width, height));
}

void RenderViewCore::setBorderStart(int x, int y)
{
    // Widget and output get the same offset, by which the output shifts each pixel it stores.
    m_renderWidget->setBorderStart(QPoint(x, y));
    m_output->setBorderStart(QPoint(x, y));
}

void RenderViewCore::startRender()
{
    // A second call during a render does nothing, so the timer keeps the time of the first start.
    if (!m_worker || m_worker->isRunning())
        return;
    m_timer.start();
    m_renderWidget->setRendering(true);
    m_progressBar->show();
    m_worker->start(QThread::InheritPriority);
}

bool RenderViewCore::isRunning() const
{
    return m_worker && m_worker->isRunning();
}

void RenderViewCore::handleProgress(const ProgressUpdateEvent& e)
{
    // QtProgress sends both bounds at init and -1 for them afterwards. They are set before the
    // value, because QProgressBar ignores a value outside its range.
    if (e.minimum() >= 0)
        m_progressBar->setMinimum(e.minimum());
    if (e.maximum() >= 0)
        m_progressBar->setMaximum(e.maximum());
    m_progressBar->setValue(e.value());
}

void RenderViewCore::cancel()
{
    // The order matters: abort asks the render to stop, wait lets its thread end, and only then is
    // the image fetched, so the thread no longer writes to the output.
    if (m_interface)
        m_interface->abort();
    if (m_worker)
        m_worker->wait();
    if (m_interface)
        m_interface->getRenderedImage(*m_output);
}

void RenderViewCore::showFinished()
{
    m_progressBar->hide();
    // The timer counts milliseconds; one that was never started is not valid and shows as 0
    // seconds.
    m_statusBar->showMessage(renderTimeText(m_timer.isValid() ? m_timer.elapsed() / 1000 : 0));
    std::cout << "finished, setting pixmap" << std::endl;
    m_renderWidget->finishedRender();
}

QString RenderViewCore::renderTimeText(qint64 seconds)
{
    // 3725 seconds give 1 hour, a rest of 125, then 2 minutes and 5 seconds. Minutes also show
    // when they are 0 after a full hour: 3605 gives 1h 0min 5s.
    const qint64 hours = seconds / 3600;
    const qint64 rest = seconds - 3600 * hours;
    const qint64 minutes = rest / 60;
    const qint64 secs = rest - 60 * minutes;
    return QStringLiteral("Render time: %1 %2 %3")
        .arg(hours != 0 ? QStringLiteral("%1h").arg(hours) : QString())
        .arg(hours != 0 || minutes != 0 ? QStringLiteral("%1min").arg(minutes) : QString())
        .arg(QStringLiteral("%1s").arg(secs));
}

void RenderViewCore::zoomIn()
{
    // Tested before the step, so the last step may pass the limit: from 1, seven steps give 4.77,
    // the eighth 5.96, and then it stops.
    if (m_zoom > kZoomInLimit)
        return;
    m_zoom *= 1.25f;
    resizeToZoom();
}

void RenderViewCore::zoomOut()
{
    if (m_zoom < kZoomOutLimit)
        return;
    // 0.8 is the inverse of 1.25, so a step out undoes a step in. From 1, the eighth step reaches
    // 0.17 and is the last.
    m_zoom *= 0.8f;
    resizeToZoom();
}

void RenderViewCore::resizeToZoom()
{
    // Scaled from the picture's own size, not the widget's present one, so rounding does not add
    // up over steps: a width of 333 at 1.25 gives 416.
    const QSize size = m_renderWidget->renderedPixmap().size();
    m_renderWidget->resize(static_cast<int>(std::lround(size.width() * m_zoom)),
                           static_cast<int>(std::lround(size.height() * m_zoom)));
}

QString RenderViewCore::saveFilter()
{
    const QList<QByteArray> supported = QImageWriter::supportedImageFormats();
    const std::pair<const char*, const char*> formats[] = {
        {"BMP", "bmp"}, {"JPEG", "jpeg"}, {"PNG", "png"}, {"TGA", "tga"}, {"TIFF", "tiff"}};
    QString filter;
    for (const auto& format : formats)
        if (supported.contains(QByteArray(format.second)))
            filter += QStringLiteral("%1 (*.%2);;").arg(QLatin1String(format.first), QLatin1String(format.second));
    return filter;
}

QString RenderViewCore::withFilterExtension(const QString& name, const QString& filter)
{
    // "PNG (*.png)" gives ".png": from the first dot, without the closing bracket.
    const int dot = filter.indexOf(QLatin1Char('.'));
    QString extension = dot < 0 ? QString() : filter.mid(dot);
    const int bracket = extension.indexOf(QLatin1Char(')'));
    if (bracket >= 0)
        extension.truncate(bracket);
    // A filter without a dot leaves the extension empty, which every name ends with, so the name
    // comes back unchanged. An empty name stays empty instead of turning into a bare extension.
    if (name.isEmpty() || name.endsWith(extension, Qt::CaseInsensitive))
        return name;
    return name + extension.toLower();
}

void RenderViewCore::saveAs(bool withAlpha)
{
    const QString start = m_lastSavePath.isEmpty() ? QDir::currentPath() : m_lastSavePath;
    QString chosenFilter;
    const QString asked = saveNameAsker()(m_host, tr("Save Image"), start, saveFilter(), &chosenFilter);
    if (asked.isEmpty())
        return;
    const QString name = withFilterExtension(asked, chosenFilter);
    if (name.endsWith(QLatin1String(".exr"), Qt::CaseInsensitive))
        m_errorMessage->showMessage(tr("This build has been compiled without OpenEXR."));
    else if (m_renderWidget->saveImage(name, withAlpha))
        m_lastSavedFile = name;
    const QString fileName = QFileInfo(name).fileName();
    // Cuts at the last occurrence of the file name and keeps the separator: out/a.png gives out/,
    // where the next dialog starts.
    m_lastSavePath = name.left(name.lastIndexOf(fileName));
}

void RenderViewCore::setSaveNameAsker(SaveNameAsker asker)
{
    saveNameAsker() = std::move(asker);
}

} // namespace render
