#pragma once

#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"
#include "Views/IViewSelection.h"
#include "Views/OgreView.h"
#include "Views/ViewLayout.h"
#include "Views/ViewServices.h"

#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>

#include <QImage>
#include <QTest>

#include <memory>

// Moves the pointer to the window's point from the pixel beside it: Qt drops a move to where
// the pointer already is, as it is after an earlier test that ended there.
inline void movePointerTo(QWindow* window, QPoint p)
{
    QTest::mouseMove(window, p + QPoint(1, 0));
    QTest::mouseMove(window, p);
}

// The selection state the views put into each mode, kept as the selection would keep it.
class SelectionState : public render::IViewSelection
{
public:
    void updateSelection(render::View::ViewMode m) override { mode = m; }
    bool deselectAll(bool) override
    {
        ++deselections;
        const bool had = selected;
        selected = false;
        return had;
    }
    void setMultiSelection(bool on) override { multiSelection = on; }
    void setSelectionBuffer(int b) override { buffer = b; }
    int getSelectionFilter() const override { return filter; }
    void setSelectionFilter(int f) override { filter = f; }
    bool hasAnySelection() const override { return selected; }
    void holdSelection() override
    {
        held = selected;
        selected = false;
    }
    void restoreSelection() override { selected = held; }
    std::vector<render::Object*> selectedObjects() const override { return objects; }

    render::View::ViewMode mode = render::View::VM_NONE;
    bool multiSelection = true;
    int buffer = 0;
    int filter = 1023;
    bool selected = false;
    bool held = false;
    int deselections = 0;
    std::vector<render::Object*> objects;
};

// Counts the frames drawn into one render window.
class FrameCounter : public Ogre::RenderTargetListener
{
public:
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override { ++frames; }
    int frames = 0;
};

// The engine on GL3+, a project with one assembly holding a red board, and the selection
// state installed for the views.
class ViewTest : public GLEngineTest
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        engine->createScene(engine->mSceneManager);
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
        assembly->set({100, 80, 60});
        assembly->update(render::Object::AllPending);
        board = std::make_unique<render::Board>(assembly.get());
        board->set({60, 40, 18});
        board->setPosition(20, 20, 20);
        board->setTemporaryColorMaterial(QColor(255, 0, 0));
        board->update(render::Object::AllPending);
    }

    void TearDown() override
    {
        layout.reset();
        board.reset();
        assembly.reset();
        project.reset();
        GLEngineTest::TearDown();
    }

    // A layout of its own views (none when count is 0), shown at the given size.
    template <class Layout = render::ViewLayout>
    void showLayout(bool preview, int width = 400, int height = 300)
    {
        layout = std::make_unique<Layout>(nullptr, preview);
        layout->initialize();
        layout->resize(width, height);
        layout->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(layout.get()));
        QCoreApplication::processEvents();
    }

    render::OgreView* view(int i) const { return static_cast<render::OgreView*>(layout->views()[i]); }

    // The view's window as drawn last.
    static QImage grab(render::OgreView* view)
    {
        view->update();
        Ogre::RenderWindow* window = view->getRenderWindow();
        QImage image(static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()), QImage::Format_RGBA8888);
        const Ogre::PixelBox pixels(window->getWidth(), window->getHeight(), 1, Ogre::PF_BYTE_RGBA, image.bits());
        window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), pixels,
                                     Ogre::RenderTarget::FB_BACK);
        return image;
    }

    SelectionState selection;
    render::ViewServicesScope services{&selection, nullptr};
    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::unique_ptr<render::Board> board;
    std::unique_ptr<render::ViewLayout> layout;
};
