#pragma once

// A model board shown through a real render board in a headless engine.

#include "ControllerFixture.h"
#include "EngineFixtures.h"

#include "commands/ProjectEditModes.h"

#include "Model/CBoard.h"
#include "NullBoardRenderSide.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One model board shown in the views: a render board in a headless engine, reached through
// the model's render side. By default the bottom board, current and in surface edit mode.
class ShownBoardFixture : public ControllerFixture
{
protected:
    // A render board that shows which updates it has pending.
    class ViewBoard : public render::Board
    {
    public:
        using Board::Board;
        using Board::pendingUpdates;
    };

    struct RenderSide : NullBoardRenderSide
    {
        bool isShown(const CBoard& board) const override { return &board == shown; }
        render::Board* viewBoard(const CBoard& board) const override { return &board == shown ? view : nullptr; }

        const CBoard* shown = nullptr;
        render::Board* view = nullptr;
    };

    void SetUp() override
    {
        ControllerFixture::SetUp();
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, store.path() + "/ogre.log", std::move(setup), messages);
        renderProject = std::make_unique<render::Project>();
        renderAssembly = std::make_unique<render::Assembly>(renderProject.get());
        view = std::make_unique<ViewBoard>(renderAssembly.get());
        bottom = assembly->getBoardByID(1);
        // As the scene routines place it: the model's (18, 564, 560) at (0, 18, 0).
        show(bottom, Ogre::Vector3(564, 560, 18), Ogre::Vector3(18, 0, 0));
        ProjectEditModes::of(*project).surfaceEditMode = true;
    }

    // Makes the board current and shows it with that render size and position.
    void show(CBoard* board, const Ogre::Vector3& size, const Ogre::Vector3& position)
    {
        assembly->boards().setCurrentId(board->modelId());
        view->set(size, render::Board::ThicknessAlongZ, true);
        view->setPosition(position);
        view->update(render::Object::AllPending);
        renderSide.shown = board;
        renderSide.view = view.get();
        CBoard::setRenderSide(&renderSide);
    }

    void TearDown() override
    {
        CBoard::setRenderSide(nullptr);
        view.reset();
        renderAssembly.reset();
        renderProject.reset();
        session.stop();
        ControllerFixture::TearDown();
    }

    void drawViewOutline(const std::vector<std::pair<float, float>>& corners)
    {
        view->outline().clean();
        for (const auto& [x, y] : corners)
            view->outline().addPoint({x, y});
    }

    std::string viewOutline() const
    {
        std::string text;
        for (const auto& point : view->outline().controlPoints)
            text += "(" + ModelDump::num(point->location.x) + "," + ModelDump::num(point->location.y) + ")";
        return text;
    }

    static std::string vec(const Ogre::Vector3& v)
    {
        return ModelDump::vec(geometry::Vec3{v.x, v.y, v.z});
    }

    TemporarySettingsStore store;
    MessageRecord messages;
    render::EngineSession session;
    std::unique_ptr<render::Project> renderProject;
    std::unique_ptr<render::Assembly> renderAssembly;
    std::unique_ptr<ViewBoard> view;
    RenderSide renderSide;
    CBoard* bottom = nullptr;
};

