#pragma once

// The engine on GL3+, one assembly of cabinet panels (600 x 560 x 18) in rows, and a four-view
// layout looking at it, shown on first use: the scene the view benchmarks measure.
#include "Assembly.h"
#include "Board.h"
#include "Engine/EngineSession.h"
#include "Project.h"
#include "Views/ViewLayout.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

class PanelRowsScene
{
public:
    // Gives a new panel its look before it is built; index counts from 0.
    using Dress = std::function<void(render::Board& board, int index)>;

    PanelRowsScene()
    {
        mSession.start(mDir.path() + "/ogre.log");
        engine()->createScene(engine()->mSceneManager);
        mProject = std::make_unique<render::Project>();
    }

    ~PanelRowsScene()
    {
        mLayout.reset();
        mBoards.clear();
        mAssembly.reset();
        mProject.reset();
        mSession.stop();
    }

    void addPanels(int count, int columns, const Dress& dress)
    {
        mAssembly = std::make_unique<render::Assembly>(mProject.get());
        mAssembly->set({columns * 620.0f, 600.0f, (count / columns) * 40.0f});
        mAssembly->update(render::Object::AllPending);
        for (int i = 0; i < count; ++i) {
            auto board = std::make_unique<render::Board>(mAssembly.get());
            board->set({600, 560, 18});
            board->setPosition(static_cast<float>(i % columns) * 620.0f, 0, static_cast<float>(i / columns) * 40.0f);
            dress(*board, i);
            board->update(render::Object::AllPending);
            mBoards.push_back(std::move(board));
        }
    }

    render::OgreEngine* engine() const { return mSession.engine(); }
    render::Assembly* assembly() const { return mAssembly.get(); }
    const std::vector<std::unique_ptr<render::Board>>& boards() const { return mBoards; }

    render::ViewLayout* layout(int width, int height)
    {
        if (!mLayout) {
            mLayout = std::make_unique<render::ViewLayout>(nullptr, false);
            mLayout->initialize();
            mLayout->resize(width, height);
            mLayout->show();
            if (!QTest::qWaitForWindowExposed(mLayout.get()))
                qFatal("the views never showed");
            mLayout->setViewMode(mAssembly.get());
            // The first frames build the shaders of every material.
            for (int frame = 0; frame < 2; ++frame)
                mLayout->updateAllViews();
        }
        return mLayout.get();
    }

private:
    QTemporaryDir mDir;
    render::EngineSession mSession;
    std::unique_ptr<render::Project> mProject;
    std::unique_ptr<render::Assembly> mAssembly;
    std::vector<std::unique_ptr<render::Board>> mBoards;
    std::unique_ptr<render::ViewLayout> mLayout;
};
