#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <chrono>
#include <functional>

class IUserPrompt;
class PhotoRenderProgressPage;
class PhotoRenderSettingsPage;
class QStackedWidget;
class YafarayPhotoRenderer;

namespace render {
class OgreView;
}

// The modal window that renders a photo-realistic picture of a perspective view: the settings
// page, then progress and the result. It stays open until a running render has stopped.
class PhotoRenderDialog : public BaseDialog
{
    Q_OBJECT

public:
    PhotoRenderDialog(QWidget* parent, render::OgreView* view, IUserPrompt& prompt);
    ~PhotoRenderDialog() override;

    // "12 seconds", "1 minute 5 seconds": whole seconds, no hours.
    static QString renderingTimeText(std::chrono::nanoseconds duration);

    YafarayPhotoRenderer* renderer() const { return m_renderer; }
    PhotoRenderSettingsPage* settingsPage() const { return m_settingsPage; }
    PhotoRenderProgressPage* progressPage() const { return m_progressPage; }

public slots:
    void showPage(int index);
    void onRenderLaunched();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs shown once the page has been switched to.
    void showPage(int index, std::function<void()> shown);
    void startRender();
    void initializeRenderer();
    void preparePage(int index);
    void onRenderFinished(const QPixmap& pixmap);
    void onRenderCanceled();

    QStackedWidget* m_stackedWidget = nullptr;
    PhotoRenderSettingsPage* m_settingsPage = nullptr;
    PhotoRenderProgressPage* m_progressPage = nullptr;
    render::OgreView* m_view;
    YafarayPhotoRenderer* m_renderer = nullptr;
    bool m_closeRequested = false;
    bool m_rendererConnected = false;
    QObject* m_pageSwitch = nullptr;
};
