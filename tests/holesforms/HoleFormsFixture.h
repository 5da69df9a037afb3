#pragma once

// A board 300 high, 400 wide and 18 thick along its depth in the controller's model, with the
// boxes the hole forms would show answered by a script. No view shows the board, so positions
// are checked on a scratch copy of it.

#include "EngineFixtures.h"
#include "../model/ProjectFixture.h"

#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/UiResources.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CModel.h"
#include "Model/CSurface.h"
#include "Model/EntityGraphOperations.h"
#include "Model/FaceIdentifier.h"

#include <QStringList>

#include <deque>
#include <memory>

// Answers the questions in order (the escape button once the answers run out) and keeps
// every box as "title: text".
class ScriptedPrompt : public IUserPrompt
{
public:
    int ask(const QString& title, const QString& text, const QStringList&, int, int escapeButton) override
    {
        boxes << title + ": " + text;
        if (answers.empty())
            return escapeButton;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void warn(const QString& title, const QString& text) override { boxes << title + ": " + text; }
    void inform(const QString& title, const QString& text) override { boxes << title + ": " + text; }

    std::deque<int> answers;
    QStringList boxes;
};

class HoleFormsFixture : public HeadlessEngineTest
{
protected:
    static constexpr double kThickness = 18.0;

    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        initUiResources();
        controller = CController::getController();
        auto scripted = std::make_unique<ScriptedPrompt>();
        prompt = scripted.get();
        controller->setPrompt(std::move(scripted));
        controller->newModel();
        auto* project = new CProject;
        project->setUnits(eUnits::eMetric);
        auto* assembly = new CAssembly;
        assembly->setDimensions({1000, 1000, 1000});
        project->insertAssembly(assembly, -1);
        board = fixture::board("panel", eDepth, {300, 400, kThickness});
        assembly->insertBoard(board, -1);
        controller->accessModel()->setCurrentProject(project);
    }

    void TearDown() override
    {
        controller->newModel();
        controller->setPrompt(std::make_unique<ScriptedPrompt>());
        HeadlessEngineTest::TearDown();
    }

    CSurface* surface(int number) const
    {
        int id = -1;
        return board->getSurfaceByNumber(number, id);
    }

    // A hole put straight into the model, outside the undo list.
    CHole* addHole(CHoleMixinCollection& face, int type, geometry::Vec3 at, geometry::Vec3 size,
                   const std::string& name)
    {
        CHole* hole = fixture::hole(type, at, size, 0, name);
        if (type == eRoundHole)
            hole->setDiameter(size.x);
        face.insertHole(hole, -1);
        return hole;
    }

    template <class Identifier>
    static Identifier identifierOf(const IEntity& entity)
    {
        Identifier identifier;
        EntityGraphOperations::buildIdentifier(entity, identifier);
        return identifier;
    }

    // The holes of the face, in id order.
    static std::vector<CHole*> holesOf(const CHoleMixinCollection& face)
    {
        std::vector<CHole*> holes;
        int id = -1;
        for (int n = 0; n < face.getHoles().size(); ++n)
            holes.push_back(face.getHoleByNumber(n, id));
        return holes;
    }

    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    CBoard* board = nullptr;
};
