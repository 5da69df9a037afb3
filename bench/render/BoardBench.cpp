// One geometry rebuild of a 600 x 400 x 19 board with four 10 mm round-over edges and its
// holes, and the mesh size after many rebuilds against one.
#include "Assembly.h"
#include "Board.h"
#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "Project.h"

#include <OgreSubMesh.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using render::Board;
using render::Object;

// Times full geometry rebuilds of a board and checks whether its meshes grow when it is rebuilt
// again and again. The scene starts the engine with no rendering, hangs one profiled and drilled
// board under an assembly and a project, and does a first rebuild in its constructor. Both
// benchmarks then call the same rebuild step on that board and read its state through the two
// measuring methods. The engine must be running before the project is created, and may stop only
// once board, assembly and project are gone.
class BoardScene
{
public:
    explicit BoardScene(int holes)
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        mSession.start(mDir.path() + "/ogre.log", std::move(setup));
        mProject = std::make_unique<render::Project>();
        mAssembly = std::make_unique<render::Assembly>(mProject.get());
        mBoard = std::make_unique<Board>(mAssembly.get());
        mBoard->set({600, 400, 19});
        // Radius and rest add up to the 19 mm thickness: 10 + 9.
        float radius = 10;
        float rest = 9;
        for (int e = 0; e < 4; ++e)
            mBoard->setEdge(e, render::Edge::eRoundOver, &radius, 1, &rest, 1, nullptr, 0, false, false);
        // 200 holes split into 20 edge holes and 180 surface holes; 8 holes all go into the
        // surface, so that run has none in its walls.
        const int edgeHoles = holes >= 200 ? 20 : 0;
        // Rows of 20 at a 25 mm pitch: hole 179 falls in column 19 of row 8, at x = 515 and y =
        // 240, still inside 600 x 400.
        for (int i = 0; i < holes - edgeHoles; ++i)
            mBoard->addHole({40.0f + 25.0f * static_cast<float>(i % 20), 40.0f + 25.0f * static_cast<float>(i / 20), 0},
                            8, 12, true);
        // The remainder picks the edge and the quotient the place along it, so 20 holes give five
        // per edge, at 50 to 130 mm; 9.5 is half the thickness.
        for (int i = 0; i < edgeHoles; ++i) {
            mBoard->addEdgeHole(i % 4, 1, 0, Ogre::Vector2(50.0f + 20.0f * static_cast<float>(i / 4), 9.5f),
                                Ogre::Vector3(30, 6, 8), true, false);
        }
        rebuild();
    }

    ~BoardScene()
    {
        // The session is stopped in this body, before members are destroyed, so the render objects
        // have to be released by hand first, children before parents.
        mBoard.reset();
        mAssembly.reset();
        mProject.reset();
        mSession.stop();
    }

    void rebuild()
    {
        // A zero offset keeps the surface where it is, so repeated rebuilds work on the same
        // shape.
        mBoard->moveSurface(0, Ogre::Vector2::ZERO);
        mBoard->update(Object::AllPending);
    }

    // Sub-meshes and the bytes of their vertex and index buffers, over both board meshes.
    std::pair<double, double> size() const
    {
        double subMeshes = 0;
        double bytes = 0;
        for (int slot : {Board::DetailedMesh, Board::PlainMesh, Board::WireframeMesh}) {
            const Ogre::MeshPtr& mesh = mBoard->mesh(slot);
            for (const Ogre::SubMesh* sub : mesh->getSubMeshes()) {
                ++subMeshes;
                // Counts a buffer once per binding; one bound twice would be added twice.
                for (const auto& binding : sub->vertexData->vertexBufferBinding->getBindings())
                    bytes += static_cast<double>(binding.second->getSizeInBytes());
                // A sub-mesh drawn without indices has no index buffer to add.
                if (sub->indexData->indexBuffer)
                    bytes += static_cast<double>(sub->indexData->indexBuffer->getSizeInBytes());
            }
        }
        return {subMeshes, bytes};
    }

    // Edge holes cut out of the side walls in the last build.
    double holesInWalls() const
    {
        // Summed per wall piece, so a hole that reaches into two pieces counts twice.
        double count = 0;
        for (const render::Edge& edge : mBoard->outline().edges) {
            for (const render::CachedContour& piece : edge.mWallContour.pieces)
                count += static_cast<double>(piece.holes.size());
        }
        return count;
    }

private:
    // Declared first and so destroyed last: the folder with the engine's log outlives the session.
    QTemporaryDir mDir;
    render::EngineSession mSession;
    std::unique_ptr<render::Project> mProject;
    std::unique_ptr<render::Assembly> mAssembly;
    std::unique_ptr<Board> mBoard;
};

void rebuildBoard(benchmark::State& state)
{
    BoardScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.rebuild();
    state.counters["holes"] = static_cast<double>(state.range(0));
    state.counters["holesInWalls"] = scene.holesInWalls();
}

BENCHMARK(rebuildBoard)->Arg(8)->Arg(200)->Unit(benchmark::kMillisecond);

void meshSizeAfterHundredRebuilds(benchmark::State& state)
{
    BoardScene scene(200);
    // Taken after the constructor's single rebuild, as the figure to compare with.
    const std::pair<double, double> once = scene.size();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            scene.rebuild();
    }
    const std::pair<double, double> after = scene.size();
    // Equal pairs mean that rebuilding leaves nothing behind; a higher second figure shows buffers
    // or sub-meshes piling up.
    state.counters["subMeshesAfterOne"] = once.first;
    state.counters["subMeshesAfterMany"] = after.first;
    state.counters["bytesAfterOne"] = once.second;
    state.counters["bytesAfterMany"] = after.second;
}

// One fixed iteration makes "many" exactly 100 further rebuilds, where the library would otherwise
// choose the count itself.
BENCHMARK(meshSizeAfterHundredRebuilds)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
