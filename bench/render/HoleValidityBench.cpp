// The render board's hole checks on a 600 x 400 x 19 board with four 3 mm round-over edges:
// all holes at once and the two checks of a trial profile, with 40 and with 200 holes.
#include "Assembly.h"
#include "Board.h"
#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "Project.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using render::Board;

// Times the board's hole checks without changing the board. The fixture starts the engine with no
// rendering, profiles all four edges, drills surface and edge holes and applies everything with
// one update, so the checks run on a finished board. One benchmark checks all holes in a single
// call; the other two share a helper that tries a profile on one edge against either kind of hole.
class ProfiledBoardWithHoles
{
public:
    explicit ProfiledBoardWithHoles(int holes)
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        mSession.start(mDir.path() + "/ogre.log", std::move(setup));
        mProject = std::make_unique<render::Project>();
        mAssembly = std::make_unique<render::Assembly>(mProject.get());
        board = std::make_unique<Board>(mAssembly.get());
        board->set({600, 400, 19});
        float radius = 3;
        float rest = 9;
        for (int e = 0; e < 4; ++e)
            board->setEdge(e, render::Edge::eRoundOver, &radius, 1, &rest, 1, nullptr, 0, false, false);
        // One hole in ten goes into an edge: 40 gives 4 edge and 36 surface holes, 200 gives 20
        // and 180.
        const int edgeHoles = holes / 10;
        for (int i = 0; i < holes - edgeHoles; ++i) {
            board->addHole({40.0f + 25.0f * static_cast<float>(i % 20), 40.0f + 25.0f * static_cast<float>(i / 20), 0},
                           8, 12, true);
        }
        // Dealt round the four edges in turn: 4 holes put one on each edge at 60 mm, 20 put five
        // on each, from 60 to 220 mm, at half the thickness.
        for (int i = 0; i < edgeHoles; ++i)
            board->addEdgeHole(i % 4, Ogre::Vector2(60.0f + 40.0f * static_cast<float>(i / 4), 9.5f), 5, 20, true);
        board->update(render::Object::AllPending);
    }

    ~ProfiledBoardWithHoles()
    {
        // Render objects are released before the session stops, the board first because it hangs
        // under the assembly.
        board.reset();
        mAssembly.reset();
        mProject.reset();
        mSession.stop();
    }

    // As the first member it would be destroyed last, after the session; the reset in the
    // destructor is what releases it in time.
    std::unique_ptr<Board> board;

private:
    QTemporaryDir mDir;
    render::EngineSession mSession;
    std::unique_ptr<render::Project> mProject;
    std::unique_ptr<render::Assembly> mAssembly;
};

void allHolePositions(benchmark::State& state)
{
    ProfiledBoardWithHoles scene(static_cast<int>(state.range(0)));
    // Reused by all rounds, so after the loop it holds what the checks left in it.
    std::string message;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.board->areHolePositionsValid(&message));
    // Goes by the message and not by the returned value: an empty text counts as valid, and any
    // other text is shown as the label.
    state.counters["valid"] = message.empty() ? 1 : 0;
    state.SetLabel(message);
}

// A deeper round-over tried on edge 0.
void trialProfile(benchmark::State& state, bool edgeHoles)
{
    ProfiledBoardWithHoles scene(static_cast<int>(state.range(0)));
    // The board was built with a radius of 3; the trial passes 4 as an argument and leaves the
    // edge itself as it is.
    float radius = 4;
    float rest = 9;
    std::string message;
    for (auto _ : state) {
        const bool hit = edgeHoles ? scene.board->isEdgeContourIntersectsEdgeHole(0, render::Edge::eRoundOver, &radius,
                                                                                  1, &rest, 1, nullptr, 0, false,
                                                                                  false, &message)
                                   : scene.board->isEdgeContourIntersectsSurfaceHole(0, render::Edge::eRoundOver,
                                                                                     &radius, 1, &rest, 1, nullptr, 0,
                                                                                     false, false, &message);
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(hit);
    }
}

// BENCHMARK takes a function of the state alone, so these two fix the flag.
void profileAgainstSurfaceHoles(benchmark::State& state) { trialProfile(state, false); }
void profileAgainstEdgeHoles(benchmark::State& state) { trialProfile(state, true); }

BENCHMARK(allHolePositions)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(profileAgainstSurfaceHoles)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(profileAgainstEdgeHoles)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
