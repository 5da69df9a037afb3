#pragma once

#include "ViewFixture.h"

#include "MainView/OgreViewLayout.h"
#include "MainView/RenderPopupDialog.h"
#include "MainView/RenderViewWidget.h"
#include "Shell/Config.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

// The Qt warnings logged while it lives.
class WarningRecorder
{
public:
    WarningRecorder() : mPrevious(qInstallMessageHandler(&WarningRecorder::handle)) { current() = this; }
    ~WarningRecorder()
    {
        qInstallMessageHandler(mPrevious);
        current() = nullptr;
    }

    bool logged(const QString& start) const
    {
        for (const QString& warning : warnings) {
            if (warning.startsWith(start))
                return true;
        }
        return false;
    }

    QStringList warnings;

private:
    static WarningRecorder*& current()
    {
        static WarningRecorder* recorder = nullptr;
        return recorder;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && current())
            current()->warnings << message;
    }

    QtMessageHandler mPrevious;
};

// The main views layout over the engine on GL3+, shown in a window of its own, with the
// fixture's project, assembly and board for the views to frame.
class MainViewsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        config = std::make_unique<Config>();
        previousConfig = std::exchange(Config::m_Instance, config.get());
        ViewTest::SetUp();
        layout = std::make_unique<OgreViewLayout>(nullptr, true);
        main()->resize(900, 700);
        main()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
    }

    void TearDown() override
    {
        ViewTest::TearDown();
        Config::m_Instance = previousConfig;
        config.reset();
    }

    OgreViewLayout* main() const { return static_cast<OgreViewLayout*>(layout.get()); }
    RenderViewWidget* cell(int number) const { return main()->getCell(number); }

    // Lays out the views and lets the window settle.
    void showViews(int count)
    {
        main()->setViewLayout(count);
        QCoreApplication::processEvents();
    }

    // Clicks the button; once the pop-up it opens is up, act gets it and must close it. A
    // pop-up left open is closed after five seconds, so a fault fails instead of hanging.
    template <class Dialog>
    static void clickAndHandlePopup(QPushButton* button, const std::function<void(Dialog&)>& act)
    {
        bool handled = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activePopupWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            handled = true;
            act(*dialog);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &guard, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        poll.start();
        guard.start(5000);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(handled) << "no pop-up opened";
    }

    // Clicks the dialog's button of that object name.
    template <class Dialog>
    static void choose(Dialog& dialog, const char* objectName)
    {
        auto* choice = dialog.template findChild<QAbstractButton*>(QString::fromLatin1(objectName));
        ASSERT_NE(choice, nullptr) << objectName;
        // Radio buttons take clicks on their indicator and label only.
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(6, choice->height() / 2));
    }

    std::unique_ptr<Config> config;
    Config* previousConfig = nullptr;
};
