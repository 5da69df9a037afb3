#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QErrorMessage;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class QWidget;

namespace raytracer {
class Interface;
}

namespace render {

class ProgressUpdateEvent;
class QtOutput;
class RenderWidget;
class Worker;

// What the stand-alone render dialog and the embeddable render view share: the picture, its
// output and render thread, the progress bar and render time in a status bar, zoom and Save As.
// The host passes its progress events on to handleProgress.
class RenderViewCore : public QObject
{
    Q_OBJECT

public:
    // Asks for the name to save under: parent, caption, start folder, filter, the chosen filter.
    using SaveNameAsker =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&, QString*)>;

    RenderViewCore(QWidget* host, QScrollArea* area, QStatusBar* statusBar);
    ~RenderViewCore() override;

    // A render thread for the interface; the one before goes.
    void setInterface(raytracer::Interface* interface);
    raytracer::Interface* interface() const { return m_interface; }
    void setRenderSize(int width, int height);
    void setBorderStart(int x, int y);
    void startRender();
    bool isRunning() const;
    void handleProgress(const ProgressUpdateEvent& e);
    // Aborts a running render, waits for its thread and shows the picture made so far.
    void cancel();
    // After the thread has ended: the progress bar goes, the status bar shows the time.
    void showFinished();

    void zoomIn();
    void zoomOut();
    float zoom() const { return m_zoom; }

    void saveAs(bool withAlpha);
    const QString& lastSavedFile() const { return m_lastSavedFile; }
    const QString& lastSavePath() const { return m_lastSavePath; }

    RenderWidget* renderWidget() const { return m_renderWidget; }
    QtOutput* output() const { return m_output.get(); }
    QProgressBar* progressBar() const { return m_progressBar; }
    QErrorMessage* errorMessage() const { return m_errorMessage; }

    // "Render time: 1h 2min 5s"; empty parts keep their spaces.
    static QString renderTimeText(qint64 seconds);
    // The writable formats among BMP, JPEG, PNG, TGA and TIFF, each "PNG (*.png);;".
    static QString saveFilter();
    // The name with the chosen filter's extension when it does not end with it already.
    static QString withFilterExtension(const QString& name, const QString& filter);
    static void setSaveNameAsker(SaveNameAsker asker);

signals:
    // The render thread has ended.
    void renderThreadFinished();

private:
    void resizeToZoom();

    QWidget* m_host;
    QScrollArea* m_area;
    QStatusBar* m_statusBar;
    RenderWidget* m_renderWidget;
    std::unique_ptr<QtOutput> m_output;
    std::unique_ptr<Worker> m_worker;
    QErrorMessage* m_errorMessage;
    QProgressBar* m_progressBar;
    raytracer::Interface* m_interface = nullptr;
    QElapsedTimer m_timer;
    float m_zoom = 1.0f;
    QString m_lastSavePath;
    QString m_lastSavedFile;
};

} // namespace render
