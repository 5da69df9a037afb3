#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QPushButton;
class QScrollArea;
class QStatusBar;

namespace raytracer {
class Interface;
}

namespace render {

class RenderViewCore;

// The stand-alone render window: renders on a thread of its own and shows the picture while it
// grows, with render, cancel, alpha, save and zoom commands.
class YafarayView : public QDialog
{
    Q_OBJECT

public:
    struct Settings
    {
        bool autoSave = false;
        bool autoSaveAlpha = false;
        bool closeAfterFinish = false;
        QString fileName;
    };

    YafarayView(raytracer::Interface* interface, int width, int height, int borderX, int borderY,
                Settings& settings, bool renderNow);
    ~YafarayView() override;

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    RenderViewCore& core() const { return *m_core; }

public slots:
    void slotRender();
    void slotFinished();
    void slotEnableDisable(bool enable = true);
    void slotOpen();
    void slotSave();
    void slotSaveAs();
    void slotUseAlpha(int state);
    void slotCancel();
    bool close();
    void zoomIn();
    void zoomOut();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void setupForm();
    void connectForm();
    void sizeToImage(int width, int height);

    QAction* m_actionOpen = nullptr;
    QAction* m_actionQuit = nullptr;
    QAction* m_actionSave = nullptr;
    QAction* m_actionSaveAs = nullptr;
    QAction* m_actionZoomIn = nullptr;
    QAction* m_actionZoomOut = nullptr;
    QScrollArea* m_renderArea = nullptr;
    QPushButton* m_renderButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QCheckBox* m_alphaCheck = nullptr;
    QPushButton* m_quitButton = nullptr;
    QStatusBar* m_statusBar = nullptr;
    RenderViewCore* m_core = nullptr;
    QString m_lastFolder;
    QString m_fileName;
    bool m_autoSave;
    bool m_autoSaveAlpha;
    bool m_closeAfterFinish;
};

} // namespace render
