#pragma once

// A metric project with one assembly, "Box", 10 along each axis, and the one shrink and stretch
// tool installed; the test decides where the box stands and how much room the project leaves.

#include "../commands/ControllerFixture.h"

#include "ui/resize/ShrinkStretchManager.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/IBoardRenderSide.h"
#include "NullBoardRenderSide.h"
#include "ui/misc/IWorkspaceWindow.h"

#include <memory>
#include <set>

// A workspace window that only answers the slider step.
struct StepWindow : IWorkspaceWindow
{
    float getCurrentFormSliderStepValue(eDimensionNames) const override { return step; }
    void closeProject() override {}
    float step = 0.0f;
};

// Boards hidden in the views: a set the board update command clears through setHidden.
struct HidingRenderSide : NullBoardRenderSide
{
    bool isHidden(const CBoard& board) const override { return hidden.count(&board) > 0; }
    void setHidden(const CBoard& board, bool hide) override
    {
        if (hide)
            hidden.insert(&board);
        else
            hidden.erase(&board);
    }
    std::set<const CBoard*> hidden;
};

class BoxProject : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        auto* shop = new CProject;
        shop->setName("Shop");
        shop->setUnits(eUnits::eMetric);
        shop->setProjectDimension({100, 100, 100});
        box = new CAssembly;
        box->setName("Box");
        box->setFractional(false);
        box->setDimensions({10, 10, 10});
        shop->insertAssembly(box, -1);
        model()->setCurrentProject(shop);
        model()->setCurrentItem(box);
        manager = std::make_unique<ShrinkStretchManager>();
        ShrinkStretchManager::install(manager.get());
        IWorkspaceWindow::install(&window);
        CBoard::setRenderSide(&renderSide);
    }

    void TearDown() override
    {
        CBoard::setRenderSide(nullptr);
        IWorkspaceWindow::install(nullptr);
        manager.reset();
        ControllerFixture::TearDown();
    }

    // The box at that width coordinate in a project with that much room after it.
    void placeBox(double at, double roomAfter)
    {
        box->setCoordinates({0, at, 0});
        model()->getCurrentProject()->setProjectDimension({100, at + 10 + roomAfter, 100});
    }

    CBoard* addBoard(const char* name, eDimensionNames thickness, geometry::Vec3 size, geometry::Vec3 at = {})
    {
        CBoard* board = fixture::board(name, thickness, size, at);
        box->insertBoard(board, -1);
        model()->setCurrentItem(box);
        return board;
    }

    double width() const { return box->getDimensions().y; }

    CAssembly* box = nullptr;
    std::unique_ptr<ShrinkStretchManager> manager;
    StepWindow window;
    HidingRenderSide renderSide;
};
