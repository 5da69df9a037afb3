#pragma once

#include "BoxBoard.h"
#include "EngineFixtures.h"

#include "MainView/ExportUtils.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/ShowBoardsDialog.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CActionInfo.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <ostream>

// Answers the file dialog from a script and keeps every question and message.
class ExportPrompt : public IUserPrompt
{
public:
    struct FileQuestion
    {
        QString caption;
        QString proposed;
        QString filter;
    };

    int ask(const QString&, const QString&, const QStringList&, int, int escape) override { return escape; }
    void warn(const QString&, const QString& text) override { messages << "warning: " + text; }
    void inform(const QString&, const QString& text) override { messages << "information: " + text; }
    QString saveFileName(const QString& caption, const QString& proposed, const QString& filter) override
    {
        fileQuestions.push_back({caption, proposed, filter});
        if (whenAsked)
            whenAsked();
        return fileAnswer;
    }

    QString fileAnswer;
    std::function<void()> whenAsked;
    std::vector<FileQuestion> fileQuestions;
    QStringList messages;
};

// The engine on GL3+, the central widget with one main view, and a project in the model whose
// boards stand in every kind of container: a cabinet with three boards, a rail (hardware)
// with a bar, a door with a panel and a drawer with a front; a second cabinet with a top.
class ExportLaunchTest : public GLEngineTest
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        controller = CController::getController();
        auto scripted = std::make_unique<ExportPrompt>();
        prompt = scripted.get();
        controller->setPrompt(std::move(scripted));
        controller->newModel();
        central = std::make_unique<MainViewProject>(nullptr);
        central->resize(640, 480);
        central->mainViewForm()->setViewNum(1);
        central->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(central.get()));
        ASSERT_TRUE(folder.isValid());
        buildProject();
        load();
        // The boards have no material, which the load reports.
        prompt->messages.clear();
    }

    void TearDown() override
    {
        controller->newModel();
        dialogWatch.reset();
        central.reset();
        GraphicsHolder::m_instance.clear();
        controller->setPrompt(std::make_unique<ExportPrompt>());
        GLEngineTest::TearDown();
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    void buildProject()
    {
        project = new CProject;
        project->setName("Kitchen");
        project->setProjectDimension({2400, 3000, 3000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({600, 600, 500});
        project->insertAssembly(cabinet, -1);
        side = boxBoard("Side", {600, 18, 500});
        cabinet->insertBoard(side, -1);
        back = boxBoard("Back", {600, 600, 6}, {0, 0, 494});
        cabinet->insertBoard(back, -1);
        shelf = boxBoard("Shelf", {18, 564, 480}, {300, 18, 0});
        cabinet->insertBoard(shelf, -1);
        auto* rail = new CHardware;
        rail->setName("Rail");
        rail->setDimensions({50, 500, 50});
        cabinet->insertHardware(rail, -1);
        bar = boxBoard("Bar", {20, 500, 20});
        rail->insertBoard(bar, -1);
        auto* door = new CDoor;
        door->setName("Door");
        door->setDimensions({600, 450, 18});
        cabinet->insertDoor(door, -1);
        panel = boxBoard("Panel", {600, 450, 18});
        door->insertBoard(panel, -1);
        auto* drawer = new CDrawer;
        drawer->setName("Drawer");
        drawer->setDimensions({150, 500, 450});
        cabinet->insertDrawer(drawer, -1);
        front = boxBoard("Front", {150, 500, 18});
        drawer->insertBoard(front, -1);
        auto* second = new CAssembly;
        second->setName("Second");
        second->setDimensions({300, 300, 300});
        second->setCoordinates({0, 1000, 0});
        project->insertAssembly(second, -1);
        top = boxBoard("Top", {18, 300, 300});
        second->insertBoard(top, -1);
        model()->setCurrentProject(project);
    }

    // The records of a project load, as the controller delivers them.
    void load()
    {
        controller->emitModelChanged({CActionInfo(eModelReset)});
        controller->emitModelChanged({CActionInfo(eModelLoaded), CActionInfo(eAllItems), CActionInfo(eHierarchyLevel)});
        controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    }

    static void hide(std::initializer_list<CBoard*> boards)
    {
        for (CBoard* hidden : boards)
            hidden->setHidden(true);
    }

    // Runs the steps on the hidden-boards dialog as soon as it is shown modally; counts it.
    void onDialog(std::function<void(ShowBoardsDialog&)> steps)
    {
        dialogWatch = std::make_unique<QTimer>();
        dialogWatch->setInterval(10);
        QObject::connect(dialogWatch.get(), &QTimer::timeout, [this, steps] {
            auto* dialog = qobject_cast<ShowBoardsDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogWatch->stop();
            ++dialogsShown;
            steps(*dialog);
        });
        dialogWatch->start();
    }

    // The dialog shown without running it, so that its boxes can be turned one at a time.
    std::unique_ptr<ShowBoardsDialog> openDialog() const
    {
        auto dialog = std::make_unique<ShowBoardsDialog>(central.get());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Turns the box of a row with the space key, as a user does.
    static void toggleRow(ShowBoardsDialog& dialog, int row)
    {
        QTableWidget* table = dialog.form().tbl_hiddenBoards;
        table->setFocus();
        table->setCurrentCell(row, 1);
        QTest::keyClick(table, Qt::Key_Space);
    }

    // Exports with the file dialog answering the path; the dialog, when one comes, is left
    // with OK.
    void exportTo(const QString& path)
    {
        prompt->fileAnswer = path;
        onDialog([](ShowBoardsDialog& dialog) { QTest::mouseClick(dialog.form().btn_ok, Qt::LeftButton); });
        ExportUtils(central.get()).exportPdf();
    }

    QString file(const QString& name) const { return folder.path() + "/" + name; }

    CController* controller = nullptr;
    ExportPrompt* prompt = nullptr;
    // The main window's central widget, whose render sides answer the boards' hidden state.
    std::unique_ptr<MainViewProject> central;
    QTemporaryDir folder;
    CProject* project = nullptr;
    CBoard* side = nullptr;
    CBoard* back = nullptr;
    CBoard* shelf = nullptr;
    CBoard* bar = nullptr;
    CBoard* panel = nullptr;
    CBoard* front = nullptr;
    CBoard* top = nullptr;
    std::unique_ptr<QTimer> dialogWatch;
    int dialogsShown = 0;
};
