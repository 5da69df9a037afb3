#pragma once

// The workspace window over the real controller and named actions, with the controller's
// questions scripted, and a project made current when a test asks for one. The workspace is the
// page of the main window's stack, made by the program's own composition of the window.

#include "../commands/ScriptedPrompt.h"
#include "../model/ProjectFixture.h"

#include "Forms/InsertObjectDialog.h"
#include "Model/CModel.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Workspace/PV_V21.h"
#include "Workspace/WorkspacePage.h"
#include "commands/CController.h"
#include "ui/actions/ActionFactory.h"
#include "ui/misc/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The workspace page of a main window made as the program makes it; the main window owns it.
class WorkspacePage
{
public:
    void make(ActionFactory& actions)
    {
        m_main = std::make_unique<MainWindow>();
        // At the index the program gives it; the only screen here, so the current one.
        constexpr int kWorkspaceScreen = 1;
        m_page = makeWorkspacePage(*m_main, kWorkspaceScreen, actions);
    }
    // The main window goes, and the page with it.
    void reset()
    {
        m_page = nullptr;
        m_main.reset();
    }
    PV_V21* get() const { return m_page; }
    PV_V21* operator->() const { return m_page; }
    PV_V21& operator*() const { return *m_page; }
    explicit operator bool() const { return m_page != nullptr; }
    // The window the user sees, the workspace's top-level window.
    MainWindow* mainWindow() const { return m_main.get(); }

private:
    std::unique_ptr<MainWindow> m_main;
    PV_V21* m_page = nullptr;
};

class WorkspaceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Config::instance()->m_autoSave = autoSaveAtStart;
        controller = CController::getController();
        prompt = new ScriptedPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        controller->newModel();
        settings = std::make_unique<ApplicationSettings>();
        window.make(actions);
    }

    void TearDown() override
    {
        window.reset();
        settings.reset();
        // None when the set-up stopped before it (an engine that did not start).
        if (controller)
            controller->newModel();
    }

    // The realistic fixture project, current in the model.
    void openFixtureProject()
    {
        ProjectFixture fixture;
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(fixture.project.release());
    }

    QAction* named(const char* name) const { return actions.get(QString::fromLatin1(name)); }
    const Ui_PV_V21Class& ui() const { return window->form(); }

    void showWindow()
    {
        MainWindow* main = window.mainWindow();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    // The workspace's size, by the size of the window it is shown in: its page and the margins
    // around the stack.
    void resizeWindow(int width, int height)
    {
        MainWindow* main = window.mainWindow();
        const QMargins margins = main->layout()->contentsMargins();
        main->resize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
    }

    // Clicks the item in a menu that is open or is opened here at the window's corner.
    static void clickInMenu(QMenu* menu, QAction* item)
    {
        if (!menu->isVisible())
            menu->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Runs after the modal loop of a popup or dialog has started.
    static void whenModal(std::function<void()> step)
    {
        QTimer::singleShot(0, qApp, std::move(step));
    }

    // Clicks the button, then the entry of the menu it opens.
    static void clickInPopup(QPushButton* button, const QString& entry)
    {
        whenModal([entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == entry) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            menu->close();
            FAIL() << "no menu entry " << entry.toStdString();
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks the button of the insert dialog once it runs modally, however late it opens; a
    // disabled button closes the dialog instead, so that the test fails rather than hangs.
    static void whenInsertDialogOpens(const char* button)
    {
        auto* poll = new QTimer(qApp);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, qApp, [poll, button] {
            auto* dialog = qobject_cast<InsertObjectDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            auto* target = dialog->findChild<QPushButton*>(button);
            if (target && target->isEnabled())
                QTest::mouseClick(target, Qt::LeftButton);
            if (dialog->isVisible())
                dialog->reject();
        });
        poll->start();
    }

    bool autoSaveAtStart = false;
    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    ActionFactory actions;
    std::unique_ptr<ApplicationSettings> settings;
    WorkspacePage window;
};
