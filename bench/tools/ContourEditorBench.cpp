// The outline editor's update on every frame and verifyBoard after every edit, on outlines of
// 8, 100 and 500 points on an ellipse in a 600 x 400 board, every other edge a curve.
#include "Assembly.h"
#include "Board.h"
#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "OgreContourEditor.h"
#include "Project.h"

#include <OgreMath.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Owns a started engine session and, on top of it, a project, assembly, board and editor, each
// built from the one before. The session has to start first and stop last.
class OutlineScene
{
public:
    explicit OutlineScene(int points)
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        mSession.start(mDir.path() + "/ogre.log", std::move(setup));
        mProject = std::make_unique<render::Project>();
        mAssembly = std::make_unique<render::Assembly>(mProject.get());
        mBoard = std::make_unique<render::Board>(mAssembly.get());
        mBoard->set({600, 400, 19});
        mBoard->outline().clean();
        for (int i = 0; i < points; ++i) {
            // Eight points stand 45 degrees apart: point 0 at (550, 200), point 2 at (300, 350).
            // The ellipse spans 50 to 550 by 50 to 350, so it stays inside the board.
            const float a = Ogre::Math::TWO_PI * static_cast<float>(i) / static_cast<float>(points);
            mBoard->addPoint(Ogre::Vector2(300 + 250 * std::cos(a), 200 + 150 * std::sin(a)));
        }
        // Done once all points are in; with 8 points, edges 0, 2, 4 and 6 become curves.
        for (int i = 0; i < points; i += 2)
            mBoard->edgeToCurve(i);
        mEditor = std::make_unique<OgreContourEditor>(mBoard.get());
    }

    ~OutlineScene()
    {
        // Released by hand, children before parents, because members are otherwise destroyed only
        // after this body, when the session has already stopped.
        mEditor.reset();
        mBoard.reset();
        mAssembly.reset();
        mProject.reset();
        mSession.stop();
    }

    OgreContourEditor& editor() { return *mEditor; }
    render::Board& board() { return *mBoard; }

private:
    QTemporaryDir mDir;
    render::EngineSession mSession;
    std::unique_ptr<render::Project> mProject;
    std::unique_ptr<render::Assembly> mAssembly;
    std::unique_ptr<render::Board> mBoard;
    std::unique_ptr<OgreContourEditor> mEditor;
};

// A frame with nothing changed.
void BM_EditorFrame(benchmark::State& state)
{
    // Built ahead of the loop, so engine start and outline set-up are not timed.
    OutlineScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.editor().update();
}
BENCHMARK(BM_EditorFrame)->Arg(8)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// A frame of a drag: one point moved with its tangents, as the pointer moves it, the outline
// tessellated and the meshes written anew.
void BM_EditorFrameAfterEdit(benchmark::State& state)
{
    OutlineScene scene(static_cast<int>(state.range(0)));
    // The point a quarter of the way round: index 2 of 8, 25 of 100, 125 of 500. The reference is
    // held for the whole run, so nothing in the loop may remove the point.
    render::ContourPoint& dragged =
        *scene.board().outline().controlPoints.at(scene.board().outline().controlPoints.size() / 4);
    float offset = 0.5f;
    for (auto _ : state) {
        // The sign flips each time, so the point goes by -0.5 and back by 0.5 and the outline does
        // not drift over many iterations.
        offset = -offset;
        const Ogre::Vector2 step(offset, offset);
        dragged.location += step;
        // A tangent is moved only on a side that is curved, by the same step as the point, which
        // keeps its offset from the point.
        if (dragged.arrivesCurved())
            dragged.tangent1 += step;
        if (dragged.leavesCurved())
            dragged.tangent2 += step;
        // The point's fields were written directly, so the outline is marked and the point count
        // reset by hand, both ahead of update().
        scene.board().outline().dirty = 1;
        scene.editor().resetPointCount();
        scene.editor().update();
    }
}
BENCHMARK(BM_EditorFrameAfterEdit)->Arg(8)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_VerifyBoard(benchmark::State& state)
{
    OutlineScene scene(static_cast<int>(state.range(0)));
    std::string message;
    for (auto _ : state) {
        // Each call starts from an empty message, so text cannot pile up across iterations.
        message.clear();
        benchmark::DoNotOptimize(scene.editor().verifyBoard(&message));
    }
}
BENCHMARK(BM_VerifyBoard)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
