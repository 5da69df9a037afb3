/*
 * SetUp puts a project with a cabinet and a door into the controller, and the test then adds
 * boards and calls makeWidget() last, since the widget is given the boards gathered up to that
 * moment. The raw pointers to model objects are for looking things up; the fixture never deletes
 * through them. TearDown drops the widget, then the model, then the materials.
 */
#pragma once

// A project in the controller with a cabinet of birch ply boards, one of them in a door, and a
// cutting layout widget over them whose engine the test can hold.

#include "BlockingEngine.h"

#include "../commands/ScriptedPrompt.h"
#include "../optimizer/ResultsFixture.h"

#include "Model/CAssembly.h"
#include "Model/CDoor.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/eGrainDirection.h"
#include "Model/eUnits.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "optimizer/ui/CuttingLayoutWidget.h"

#include <gtest/gtest.h>

#include <memory>

class LayoutProject : public ::testing::Test
{
protected:
    static constexpr int kPly = 7;

    void SetUp() override
    {
        // The instance is created once and left in place for later tests; the flag is set again
        // for each one.
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::m_Instance->m_containerAutoResize = false;
        controller = CController::getController();
        prompt = new ScriptedPrompt;
        // The controller takes ownership; the plain pointer stays behind so that a test can reach
        // the prompt.
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        controller->newModel();
        // Made once the controller exists, whose construction would install the model's own.
        materials = std::make_unique<TestMaterials>();
        materials->add(kPly, 1, eGrainDirection::eNone, "Birch ply");

        project = new CProject;
        project->setName("Workshop");
        project->setUnits(units());
        cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({3000, 3000, 3000});
        project->insertAssembly(cabinet, -1);
        door = new CDoor;
        door->setName("Door");
        door->setDimensions({1000, 1000, 1000});
        cabinet->insertDoor(door, -1);
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
        stock.materialId = kPly;
        stock.width = 1000;
        stock.height = 500;
        stock.thickness = 18;
        stock.grainDirection = eGrainDirection::eNone;
        stock.costPerUnit = 40;
    }

    void TearDown() override
    {
        // The widget was given pointers to the boards, so it goes before newModel() replaces their
        // project.
        widget.reset();
        controller->newModel();
        materials.reset();
    }

    // Override to run the fixture in other units. The call comes from SetUp, after construction,
    // so the override is in effect.
    virtual eUnits units() const { return eUnits::eMetric; }

    // A board lying in the face plane (thickness along depth) of the given sides.
    CBoard* addBoard(const std::string& name, double first, double second, IEntity* into = nullptr)
    {
        // Only a CDoor is honoured as the target; null or any other entity puts the board into the
        // cabinet.
        CBoard* board = makeBoard(name, eDepth, eHeight, {first, second, 18}, kPly).release();
        if (auto* inDoor = dynamic_cast<CDoor*>(into))
            inDoor->insertBoard(board, -1);
        else
            cabinet->insertBoard(board, -1);
        boards.push_back(board);
        return board;
    }

    // Three boards that need a sheet each, and a small one.
    void addThreeSheetsOfBoards()
    {
        // On a 1000 x 500 sheet two 900 x 400 boards do not fit, as they need 800 one way or 1800
        // the other. The 80 x 80 panel fits into the strip of 100 left beside one of them.
        addBoard("Top", 900, 400);
        addBoard("Bottom", 900, 400);
        addBoard("Shelf", 900, 400);
        addBoard("Panel", 80, 80, door);
    }

    CuttingLayoutWidget& makeWidget()
    {
        // The engine belongs to the widget. The pointer stays null until the widget first asks for
        // an engine, and it must not be used after the widget is gone.
        widget = std::make_unique<CuttingLayoutWidget>(nullptr, [this] {
            auto made = std::make_unique<BlockingEngine>();
            engine = made.get();
            return made;
        });
        widget->addOptimizationGroup(1, boards, stock, {});
        widget->refreshOptimizeTreeView();
        widget->resize(1200, 800);
        widget->show();
        return *widget;
    }

    static ItemIdentifier identifierOf(const CBoard* board)
    {
        ItemIdentifier identifier;
        board->getIdentifier(&identifier);
        return identifier;
    }

    // A board that never received the mark yields an invalid QVariant and counts as unmarked.
    static bool marked(const CBoard* board)
    {
        const QVariant mark = board->getAuxiliaryData(kOptimizedBoardDataKey);
        return mark.isValid() && mark.toBool();
    }

    std::unique_ptr<TestMaterials> materials;
    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    CProject* project = nullptr;
    CAssembly* cabinet = nullptr;
    CDoor* door = nullptr;
    std::vector<CBoard*> boards;
    HeightWidth stock;
    std::unique_ptr<CuttingLayoutWidget> widget;
    BlockingEngine* engine = nullptr;
};
