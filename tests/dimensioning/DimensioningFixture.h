/*
 * Gives the dimensioning tests a controller with a fresh project and a prompt that needs no user.
 * The controller comes from a static accessor and outlives a single test, so SetUp and TearDown
 * both replace its model and its prompt. A test adds drawings, queues its answers before it
 * triggers a question, and afterwards reads the recorded texts.
 */
#pragma once

// The controller on a project built in memory, whose current level is the project "Cabinet";
// its dimension drawings are the ones the dialogs list. The prompt answers from a script (none
// left: the escape button) and keeps what it was shown.

#include "Model/CDimensionDrawing.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

class ScriptedPrompt : public IUserPrompt
{
public:
    int ask(const QString& title, const QString& text, const QStringList& buttons, int defaultButton,
            int escape) override
    {
        // Recorded before answering, so unscripted questions are kept too. The form is "Title:
        // text [Yes/No default 0]".
        questions << title + ": " + text + " [" + buttons.join('/') + " default " + QString::number(defaultButton) +
                         "]";
        if (answers.empty())
            return escape;
        // An answer is the index of a button, handed out in the order queued and not checked
        // against the number of buttons.
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void warn(const QString& title, const QString& text) override { shown << title + ": " + text; }
    // Shares its list with warn(), so an empty list means that neither was called.
    void inform(const QString& title, const QString& text) override { shown << title + ": " + text; }

    std::deque<int> answers;
    QStringList questions;
    QStringList shown;
};

class DimensioningFixture : public ::testing::Test
{
protected:
    // View types of the drawings.
    static constexpr int kFront = 3;
    static constexpr int kTop = 4;

    void SetUp() override
    {
        controller = CController::getController();
        auto scripted = std::make_unique<ScriptedPrompt>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The
        // controller owns the prompt from then on.
        prompt = scripted.get();
        controller->setPrompt(std::move(scripted));
        controller->newModel();
        project = new CProject;
        project->setName("Cabinet");
        project->setUnits(eUnits::eMetric);
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
    }

    void TearDown() override
    {
        controller->newModel();
        // Takes the place of the test's prompt, so the prompt member must not be used after this.
        controller->setPrompt(std::make_unique<ScriptedPrompt>());
    }

    // Returns the id under which the project stored the drawing, the value that drawing() and the
    // dialogs work with.
    int addDrawing(const char* name, int viewType)
    {
        auto* drawing = new CDimensionDrawing;
        drawing->setName(name);
        drawing->setViewType(viewType);
        return project->insertDimensionDrawing(drawing, -1);
    }
    CDimensionDrawing* drawing(int id) const
    {
        // A dynamic_cast of null is null, so an id that is not found comes back as nullptr instead
        // of failing.
        return dynamic_cast<CDimensionDrawing*>(project->getDimensionDrawingByID(id));
    }
    int drawingsCount() const { return project->dimensionDrawings().size(); }

    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    CProject* project = nullptr;
};
