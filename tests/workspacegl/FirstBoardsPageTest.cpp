// The new-project wizard's two pages in a wizard with the 3D engine running: the first-boards
// page names its boards in turn, refuses a turn that sticks out and an edit that does not fit,
// and Finish stores the project with its assembly and boards.

#include "ApplicationDatabase.h"
#include "EngineFixtures.h"
#include "../commands/ScriptedPrompt.h"

#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Onboarding/CAlternativeProjectWizardPage2.h"
#include "Onboarding/CAlternativeProjectWizardPage3.h"
#include "Shell/Config.h"
#include "commands/CController.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWizard>

#include <gtest/gtest.h>

namespace
{
// Drives the wizard's project page and boards page through their own widgets, with one CProject
// handed to both, and reads the outcome from fields, warnings and stored rows. SetUp brings up the
// engine, controller, prompt and wizard before a test body runs, and toTheBoardsPage fills the
// first page so that the second gets a room of 600 each way. Messages go to the scripted prompt,
// so a refused edit shows up as an entry in its warnings. Finish comes last, because it ends the
// wizard and writes the project.
class FirstBoardsPage : public GLEngineTest
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        ASSERT_TRUE(application.ready());
        // Created only when no instance exists, and not deleted in TearDown, so one left by an
        // earlier test is used again.
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        controller = CController::getController();
        prompt = new ScriptedPrompt;
        // The controller owns the prompt from here; the raw pointer is kept for reading its
        // warnings and holds only until another prompt is set.
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        controller->newModel();
        application.addCustomer("Smith");
        projectPage = new CAlternativeProjectWizardPage2;
        boardsPage = new CAlternativeProjectWizardPage3;
        wizard = std::make_unique<QWizard>();
        // addPage gives the pages to the wizard, so the two raw page pointers end with
        // wizard.reset().
        wizard->addPage(projectPage);
        wizard->addPage(boardsPage);
        project = new CProject;
        ASSERT_TRUE(projectPage->setProject(project));
        ASSERT_TRUE(boardsPage->setProject(project));
        // Showing a QWizard starts it on its first page; before that there is no current page and
        // next() does nothing.
        wizard->show();
    }

    void TearDown() override
    {
        // The pages were given the raw project pointer, so they go before the controller gets a
        // new model, and the engine stops last.
        wizard.reset();
        controller->newModel();
        stopEngine();
    }

    template <class Widget = QDoubleSpinBox>
    Widget* field(const char* name) const
    {
        // Both the object name and the widget type must match, otherwise the result is null; spin
        // boxes are the default type.
        return boardsPage->findChild<Widget*>(QLatin1String(name));
    }

    // The project page filled in: a 600 cube named "Shop".
    void toTheBoardsPage()
    {
        auto* name = projectPage->findChild<QLineEdit*>("lineEditProjectName");
        name->clear();
        QTest::keyClicks(name, "Shop");
        for (const char* box : {"doubleSpinBoxWidth", "doubleSpinBoxHeight", "doubleSpinBoxDepth"})
            projectPage->findChild<QDoubleSpinBox*>(box)->setValue(600);
        wizard->next();
        // next() stays on the page when its validation fails, so this also shows that the project
        // page accepted the values.
        ASSERT_EQ(wizard->currentPage(), boardsPage);
    }

    ApplicationDatabase application;
    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    CProject* project = nullptr;
    CAlternativeProjectWizardPage2* projectPage = nullptr;
    CAlternativeProjectWizardPage3* boardsPage = nullptr;
    std::unique_ptr<QWizard> wizard;
};
}

TEST_F(FirstBoardsPage, StartsWithAThinBoardAndSlidersThatFollowTheRoom)
{
    EXPECT_EQ(field<QLabel>("labelWidth")->text(), "Thickness");
    // 99 is a QSlider's default maximum: the room's size reaches the sliders only when the page is
    // entered.
    EXPECT_EQ(field<QSlider>("horizontalSliderHeight")->maximum(), 99);
    EXPECT_EQ(field("doubleSpinBoxWidth")->value(), 1);
    toTheBoardsPage();
    EXPECT_EQ(field<QSlider>("horizontalSliderHeight")->maximum(), 600);
    field<QSlider>("horizontalSliderHeight")->setValue(120);
    EXPECT_EQ(field("doubleSpinBoxHeight")->value(), 120);
    field("doubleSpinBoxDepth")->setValue(45.75);
    // The slider holds whole numbers and 45.75 is cut to 45; rounding would give 46.
    EXPECT_EQ(field<QSlider>("horizontalSliderDepth")->value(), 45);
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(FirstBoardsPage, NamesBoardsInTurnRefusesWhatSticksOutAndFinishStoresThem)
{
    toTheBoardsPage();
    // The page starts with "Board" and each press moves on to the next name, so two presses leave
    // "Board_2" being edited.
    for (int press = 0; press < 2; ++press)
        QTest::mouseClick(field<QPushButton>("pushButtonAddBoard"), Qt::LeftButton);
    EXPECT_EQ(field<QLineEdit>("lineEditBoardName")->text(), "Board_2");
    EXPECT_TRUE(prompt->warnings.empty());

    // A board 500 high at 590 from the left cannot turn its thickness upright.
    field("doubleSpinBoxHeight")->setValue(500);
    // With thickness 1 the board ends at 591, inside 600; turned, its 500 would run from 590 to
    // 1090.
    field("doubleSpinBoxLeft")->setValue(590);
    QTest::mouseClick(field<QPushButton>("pushButtonTB"), Qt::LeftButton);
    EXPECT_TRUE(field<QPushButton>("pushButtonLR")->isChecked());
    EXPECT_FALSE(field<QPushButton>("pushButtonTB")->isChecked());
    EXPECT_EQ(field<QLabel>("labelWidth")->text(), "Thickness");

    // Moved up to 200 it would stick out at the top: every field shows the box before.
    field("doubleSpinBoxBottom")->setValue(200);
    // 200 + 500 = 700 exceeds the 600 room. Two changes have been refused by now, the turn and
    // this edit, yet there is one warning in all.
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().title, "Error");
    EXPECT_EQ(field("doubleSpinBoxBottom")->value(), 0);
    EXPECT_EQ(field<QSlider>("horizontalSliderBottom")->value(), 0);
    EXPECT_EQ(field("doubleSpinBoxHeight")->value(), 500);
    EXPECT_EQ(field<QSlider>("horizontalSliderLeft")->value(), 590);

    // Back at the left edge the turn fits: the height becomes the thickness.
    field("doubleSpinBoxLeft")->setValue(0);
    QTest::mouseClick(field<QPushButton>("pushButtonTB"), Qt::LeftButton);
    EXPECT_TRUE(field<QPushButton>("pushButtonTB")->isChecked());
    EXPECT_EQ(field<QLabel>("labelHeight")->text(), "Thickness");
    EXPECT_EQ(field("doubleSpinBoxHeight")->value(), 1);
    EXPECT_EQ(field("doubleSpinBoxWidth")->value(), 500);

    // "Board_2" was never confirmed with the add button, so the count of three below shows that
    // Finish stores the board still being edited too.
    QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    ASSERT_GT(project->getId(), 0);
    EXPECT_EQ(application.count("project WHERE project_project_name = 'Shop'"), 1);
    EXPECT_EQ(application.count("assembly WHERE assembly_assembly_name = 'Assembly0'"), 1);
    EXPECT_EQ(application.count("board WHERE board_board_name IN ('Board', 'Board_1', 'Board_2')"), 3);
    EXPECT_EQ(application.count("board WHERE board_board_name = 'Board_2' AND board_height = 1 AND board_width = 500"),
              1);
    // Pointers are compared: the object the pages edited becomes the current project, not a copy
    // of it.
    EXPECT_EQ(static_cast<CModel*>(controller->accessModel())->getCurrentProject(), project);
}
