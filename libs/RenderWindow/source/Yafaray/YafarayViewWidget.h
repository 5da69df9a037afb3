#pragma once

#include <QWidget>

class QScrollArea;
class QStatusBar;

namespace raytracer {
class Interface;
}

namespace render {

class RenderViewCore;

// A render view to embed: runs one ray-traced render on its own thread and shows the picture
// growing, with progress and the render time in its status bar; prints and saves the picture.
class YafarayViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit YafarayViewWidget(QWidget* parent = nullptr);
    ~YafarayViewWidget() override;

    // Prepares a render of that size into the picture, whose pixels start at (x, y).
    void init(raytracer::Interface* interface, int width, int height, int x, int y, bool renderNow);
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    RenderViewCore& core() const { return *m_core; }

public slots:
    void slotRender();
    void slotFinished();
    void slotCancel();
    void slotPrint();
    void slotSave();
    void slotSaveAs();
    void zoomIn();
    void zoomOut();

signals:
    void renderFinished();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QScrollArea* m_renderArea;
    QStatusBar* m_statusBar;
    RenderViewCore* m_core;
};

} // namespace render
