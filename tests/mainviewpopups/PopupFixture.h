/*
 * Gives each test a fresh model with a small known project and a prompt that answers by itself, so
 * no test waits for a user. The controller comes from getController() and is not owned here, so
 * SetUp installs a new prompt and model in it, and TearDown replaces both again. Tests compare
 * against the raw pointers kept to the entities.
 */
#pragma once

// The controller on a project built in memory: the assembly "Cabinet" 600 x 600 x 500 holding
// the board "Shelf" 18 high, 500 wide and 400 deep at (100, 50, 40). The prompt keeps every
// warning; the frames of the popups are parented to a host widget.

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class WarningPrompt : public IUserPrompt
{
public:
    // Answers with the escape choice, so a question takes its cancel path.
    int ask(const QString&, const QString&, const QStringList&, int, int escape) override { return escape; }
    void warn(const QString& title, const QString& text) override { warnings << title + ": " + text; }
    void inform(const QString& title, const QString& text) override { warnings << title + ": " + text; }

    QStringList warnings;
};

class PopupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller = CController::getController();
        auto scripted = std::make_unique<WarningPrompt>();
        // Taken before the move below, which leaves the unique_ptr empty.
        prompt = scripted.get();
        controller->setPrompt(std::move(scripted));
        controller->newModel();
        project = new CProject;
        project->setProjectDimension({2400, 3000, 3000});
        project->setUnits(eUnits::eMetric);
        cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({600, 600, 500});
        project->insertAssembly(cabinet, -1);
        shelf = new CBoard;
        shelf->setName("Shelf");
        shelf->setDimensions({18, 500, 400});
        shelf->setCoordinates({100, 50, 40});
        cabinet->insertBoard(shelf, -1);
        model()->setCurrentProject(project);
    }

    void TearDown() override
    {
        // The controller is not the fixture's own, so a verifier left by a test would go on
        // judging commands made after it.
        controller->setVerifier(nullptr);
        controller->newModel();
        controller->setPrompt(std::make_unique<WarningPrompt>());
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    CController* controller = nullptr;
    WarningPrompt* prompt = nullptr;
    CProject* project = nullptr;
    CAssembly* cabinet = nullptr;
    CBoard* shelf = nullptr;
    QWidget host;
};
