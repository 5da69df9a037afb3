/*
 * Provides the tests of the main view form with a shown form, a scripted prompt and a small
 * project whose ids are known. SetUp leaves the model empty; buildProject fills it and load
 * announces it to the form by change records, so a test can alter the project between the two. The
 * controller owns the prompt and the project is handed to the model, while the fixture keeps plain
 * pointers to both. TearDown takes everything apart in the order the form needs.
 */
#pragma once

#include "BoxBoard.h"
#include "EngineFixtures.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CHardware.h"
#include "Model/CHole.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/HoleType.h"
#include "commands/CActionInfo.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"
#include "SelectionManager.h"
#include "Views/OgreView.h"

#include <QEvent>
#include <QTest>

#include <deque>
#include <memory>
#include <vector>

// Answers from a script and keeps what was shown: pickers get the next scripted row (-1 is
// Cancel), warnings over lists are kept with the number of assemblies registered by then.
class ChooserPrompt : public IUserPrompt
{
public:
    struct Choice
    {
        QString title;
        QString text;
        QStringList entries;
        bool fitRows;
    };
    struct ListWarning
    {
        QString title;
        QString text;
        QStringList lines;
        // Is -1 when the test has set no shownAssemblies.
        int assembliesShown;
    };

    // Returns the escape answer, so every question asked this way is declined.
    int ask(const QString&, const QString&, const QStringList&, int, int escape) override { return escape; }
    void warn(const QString& title, const QString& text) override { warnings << title + ": " + text; }
    void inform(const QString& title, const QString& text) override { warnings << title + ": " + text; }
    int choose(const QString& title, const QString& text, const QStringList& entries, bool fitRows) override
    {
        choices.push_back({title, text, entries, fitRows});
        // Without a scripted answer the picker is cancelled, so an unexpected one inserts nothing
        // but is still recorded in choices.
        if (answers.empty())
            return -1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void warnList(const QString& title, const QString& text, const QStringList& lines) override
    {
        // The count is taken at the moment of the warning, so a test can tell whether the
        // assemblies were registered before it.
        listWarnings.push_back({title, text, lines, shownAssemblies ? shownAssemblies() : -1});
    }

    std::deque<int> answers;
    std::vector<Choice> choices;
    std::vector<ListWarning> listWarnings;
    QStringList warnings;
    std::function<int()> shownAssemblies;
};

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, so counting does not keep it from
        // painting.
        return false;
    }
    int paints = 0;
};

// The engine on GL3+, the main view form shown with one view, and a project in the model:
// a cabinet with a block board, a door with a panel, a drawer, and a second cabinet. load()
// delivers the records of a project load, as the controller does.
class FormTest : public GLEngineTest
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        controller = CController::getController();
        auto scripted = std::make_unique<ChooserPrompt>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        prompt = scripted.get();
        controller->setPrompt(std::move(scripted));
        controller->newModel();
        form = std::make_unique<OgreForm>(nullptr, true);
        form->resize(640, 480);
        form->setViewNum(1);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        // The project goes while the form still exists, and the form goes before the engine is
        // taken down.
        controller->newModel();
        form.reset();
        // The registry is static and outlives the form, so leftover objects would be found by the
        // next test.
        GraphicsHolder::m_instance.clear();
        // Replaces the scripted prompt, so the prompt pointer must not be used from here on.
        controller->setPrompt(std::make_unique<ChooserPrompt>());
        GLEngineTest::TearDown();
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    void buildProject()
    {
        project = new CProject;
        project->setProjectDimension({2400, 3000, 3000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({600, 600, 500});
        // The ids are those returned by the inserts, and tests use them instead of assuming
        // numbers.
        cabinetId = project->insertAssembly(cabinet, -1);
        block = boxBoard("Block", {300, 400, 300}, {100, 100, 100});
        blockId = cabinet->insertBoard(block, -1);
        auto* door = new CDoor;
        door->setName("Door");
        door->setDimensions({600, 450, 18});
        doorId = cabinet->insertDoor(door, -1);
        door->insertBoard(boxBoard("Panel", {600, 450, 18}), -1);
        auto* drawer = new CDrawer;
        drawer->setName("Drawer");
        drawer->setDimensions({150, 500, 450});
        drawerId = cabinet->insertDrawer(drawer, -1);
        auto* second = new CAssembly;
        second->setName("Second");
        second->setDimensions({300, 300, 300});
        second->setCoordinates({0, 1000, 0});
        secondId = project->insertAssembly(second, -1);
        // The model gets the project only when it is complete. No record is sent here; that is
        // left to load().
        model()->setCurrentProject(project);
    }

    void load()
    {
        // A project that the test has already built, and perhaps altered, is kept.
        if (!project)
            buildProject();
        // The reset is sent by itself before the load records, so the form drops its old contents
        // first.
        controller->emitModelChanged({CActionInfo(eModelReset)});
        controller->emitModelChanged({CActionInfo(eModelLoaded), CActionInfo(eAllItems), CActionInfo(eHierarchyLevel)});
        // The first level record after the load finds the throttle free.
        controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    }

    GraphicsHolder& registry() const { return GraphicsHolder::m_instance; }
    // Identifiers are made anew at each call from the stored ids, which are -1 until buildProject
    // has run. The ids of the parents come first and the kind of item last.
    ItemIdentifier cabinet() const { return ItemIdentifier(cabinetId, eAssemblyItem); }
    ItemIdentifier blockIdentifier() const { return ItemIdentifier(cabinetId, blockId, eBoardInAssembly); }
    ItemIdentifier door() const { return ItemIdentifier(cabinetId, doorId, eDoorInAssembly); }
    ItemIdentifier drawer() const { return ItemIdentifier(cabinetId, drawerId, eDrawerInAssembly); }
    render::OgreView* perspective() const { return form->layout()->getOgreView(1); }

    CController* controller = nullptr;
    ChooserPrompt* prompt = nullptr;
    std::unique_ptr<OgreForm> form;
    // Handed over to the model, so it is not deleted here and is not to be used after newModel().
    CProject* project = nullptr;
    CBoard* block = nullptr;
    int cabinetId = -1;
    int blockId = -1;
    int doorId = -1;
    int drawerId = -1;
    int secondId = -1;
};
