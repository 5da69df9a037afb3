// The start screen as screen 0 of the main window, with the workspace as screen 1, over a real
// database: new and chosen projects open in the workspace, closing brings the start screen
// back, and the workspace's restore command replaces the database.

#include "ProjectDialogsFixture.h"
#include "../support/SpinBoxTyping.h"

#include "CDatabaseBackuper.h"
#include "Forms/InsertObjectDialog.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/ShellResources.h"
#include "Widgets/FractionSpinBox.h"
#include "Workspace/PV_V21.h"
#include "ui/actions/ActionFactory.h"
#include "ui/misc/MainWindow.h"
#include "Application/MainWindowController.h"
#include "Onboarding/onboarding/Onboarding.h"
#include "Onboarding/onboarding/ProjectsModel.h"
#include "ui/widgets/StyledTableView.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{
struct OpenRequest
{
    int projectId;
    bool newProject;
};

class StartScreen : public ProjectDialogsFixture
{
protected:
    void SetUp() override
    {
        ProjectDialogsFixture::SetUp();
        initShellResources();
        settings = std::make_unique<ApplicationSettings>();
        windowController = std::make_unique<MainWindowController>(*prompt, actions);
        windowController->init();
        QObject::connect(windowController.get(), &MainWindowController::openProjectRequest,
                         [this](int id, bool newProject) { requests.push_back({id, newProject}); });
        windowController->runApplicationUi();
    }

    void TearDown() override
    {
        windowController.reset();
        settings.reset();
        ProjectDialogsFixture::TearDown();
    }

    MainWindow& window() const { return *windowController->mainWindow(); }
    Onboarding& startScreen() const { return *qobject_cast<Onboarding*>(window().applicationScreenAtIndex(0)); }
    void press(const char* button) const { QTest::mouseClick(child(startScreen(), button), Qt::LeftButton); }

    // Fills the new-project dialog once it runs and presses the button.
    static void whenNewProjectAsks(const char* name, const char* button)
    {
        whenModal([name, button](QWidget* dialog) {
            auto* edit = child<QLineEdit>(*dialog, "projectNameEdit");
            QTest::keyClicks(edit, QString::fromUtf8(name));
            for (const char* size : {"projectHeightSpinBox", "projectWidthSpinBox", "projectDepthSpinBox"})
                typeInto(*child<FractionSpinBox>(*dialog, size), QStringLiteral("600"));
            QTest::mouseClick(child(*dialog, button), Qt::LeftButton);
        });
    }

    // A new project asks for its first assembly in the insert dialog; the test cancels it.
    static void whenInsertDialogOpensCancelIt()
    {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            auto* dialog = qobject_cast<InsertObjectDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            dialog->reject();
        });
        poll->start();
    }

    std::unique_ptr<ApplicationSettings> settings;
    ActionFactory actions;
    std::unique_ptr<MainWindowController> windowController;
    std::vector<OpenRequest> requests;
};

TEST_F(StartScreen, IsScreenZeroWhenTheProgramStarts)
{
    EXPECT_EQ(window().currentApplicationScreen(), 0);
    EXPECT_EQ(child(startScreen(), "startNewProjectButton")->text(), "Start New Project");
    EXPECT_EQ(child(startScreen(), "openProjectButton")->text(), "Open Project");
}

TEST_F(StartScreen, ANewProjectOpensInTheWorkspaceAsNew)
{
    whenNewProjectAsks("Garage", "createButton");
    whenInsertDialogOpensCancelIt();
    press("startNewProjectButton");

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].newProject);
    EXPECT_EQ(window().currentApplicationScreen(), 1);
    ASSERT_NE(model()->getCurrentProject(), nullptr);
    EXPECT_EQ(model()->getCurrentProject()->getName(), "Garage");
    EXPECT_EQ(model()->getCurrentProject()->getId(), requests[0].projectId);
}

TEST_F(StartScreen, CancelInTheNewProjectDialogChangesNothing)
{
    whenNewProjectAsks("Garage", "cancelButton");
    press("startNewProjectButton");
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(window().currentApplicationScreen(), 0);
    EXPECT_TRUE(prompt->warnings.empty());
    EXPECT_EQ(application.count("project"), 0);
}

TEST_F(StartScreen, ACreationTheDatabaseRefusesIsToldAndTheScreenStays)
{
    ASSERT_TRUE(application.run("CREATE TRIGGER refuse BEFORE INSERT ON project BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    whenNewProjectAsks("Garage", "createButton");
    press("startNewProjectButton");

    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Error");
    EXPECT_EQ(prompt->warnings[0].text, "Failed to create a new project.");
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(window().currentApplicationScreen(), 0);
}

enum class Choice
{
    OpenButton,
    DoubleClick,
};

class ChosenProject : public StartScreen, public ::testing::WithParamInterface<Choice>
{
};

TEST_P(ChosenProject, OpensInTheWorkspaceAndClosingBringsTheStartScreenBack)
{
    application.addProject("Attic", smith);
    const int bath = application.addProject("Bath", smith);
    const Choice choice = GetParam();
    whenModal([choice](QWidget* dialog) {
        auto* table = child<StyledTableView>(*dialog, "projectsTable");
        const int row = columnTexts(*table->model(), ProjectsModelColumns::Name).indexOf("Bath");
        if (choice == Choice::DoubleClick) {
            doubleClickCell(*table, row, ProjectsModelColumns::Notes);
            return;
        }
        clickCell(*table, row, ProjectsModelColumns::Name);
        QTest::mouseClick(child(*dialog, "openButton"), Qt::LeftButton);
    });
    press("openProjectButton");

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].projectId, bath);
    EXPECT_FALSE(requests[0].newProject);
    EXPECT_EQ(window().currentApplicationScreen(), 1);
    ASSERT_NE(model()->getCurrentProject(), nullptr);
    EXPECT_EQ(model()->getCurrentProject()->getId(), bath);

    PV_V21::getSingleton()->closeProject();
    EXPECT_EQ(window().currentApplicationScreen(), 0);
    EXPECT_EQ(model()->getCurrentProject(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, ChosenProject, ::testing::Values(Choice::OpenButton, Choice::DoubleClick),
                         [](const auto& info) {
                             return std::string(info.param == Choice::OpenButton ? "OpenButton" : "DoubleClick");
                         });

TEST_F(StartScreen, ACancelledOpenProjectDialogLeavesTheStartScreen)
{
    application.addProject("Attic", smith);
    whenModal([](QWidget* dialog) { QTest::mouseClick(child(*dialog, "cancelButton"), Qt::LeftButton); });
    press("openProjectButton");
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(window().currentApplicationScreen(), 0);
}

class WorkspaceRestore : public StartScreen
{
protected:
    void SetUp() override
    {
        StartScreen::SetUp();
        ASSERT_TRUE(CDatabaseBackuper(application.database().path()).backup(CDatabaseBackuper::Regular));
        kitchen = application.addProject("Kitchen", smith);
        PV_V21::getSingleton()->loadProjectById(kitchen, false);
        windowController->showScreen(MainWindowController::WorkspaceScreen);
        ASSERT_NE(model()->getCurrentProject(), nullptr);
    }

    void restore() const { PV_V21::getSingleton()->form().actionRestore_Database_Backup->trigger(); }

    int kitchen = 0;
};

TEST_F(WorkspaceRestore, NoKeepsTheProjectOpenAndShowsNoBackups)
{
    prompt->answers = {1};
    restore();
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Restore Backup");
    EXPECT_TRUE(dialogPrompt->backupLists.empty());
    EXPECT_NE(model()->getCurrentProject(), nullptr);
    EXPECT_EQ(window().currentApplicationScreen(), 1);
}

TEST_F(WorkspaceRestore, YesClosesTheProjectAndRestoresTheBackup)
{
    prompt->answers = {0};
    dialogPrompt->backupChoices = {0};
    dialogPrompt->yesNoAnswers = {true, false};
    restore();

    EXPECT_EQ(model()->getCurrentProject(), nullptr);
    EXPECT_EQ(window().currentApplicationScreen(), 0);
    ASSERT_EQ(dialogPrompt->backupLists.size(), 1u);
    EXPECT_EQ(dialogPrompt->backupLists[0].size(), 1);
    EXPECT_EQ(application.storedProject(kitchen), nullptr) << "the backup was made before the project";
}

TEST_F(WorkspaceRestore, AFailedSaveThatTheUserWillNotLoseKeepsTheProjectAndRestoresNothing)
{
    ASSERT_TRUE(application.run("CREATE TRIGGER refuse BEFORE UPDATE ON project BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    prompt->answers = {0, 1};
    dialogPrompt->backupChoices = {0};
    restore();

    ASSERT_EQ(prompt->questions.size(), 2u);
    EXPECT_EQ(prompt->questions[1].text,
              "The project could not be saved. Do you want to go on and lose the unsaved changes?\n"
              "The database said: no");
    EXPECT_NE(model()->getCurrentProject(), nullptr);
    EXPECT_TRUE(dialogPrompt->backupLists.empty());
    EXPECT_NE(application.storedProject(kitchen), nullptr);
}
}
