// A 512 x 512 picture of a project of 2,000 boards through the four-view layout on GL3+; run
// under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/screenshot_bench
#include "MainView/ViewUtils.h"

#include "Assembly.h"
#include "Board.h"
#include "Engine/EngineSession.h"
#include "Engine/OgreEngine.h"
#include "Project.h"
#include "Views/ViewLayout.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kAssemblies = 20;
constexpr int kBoardsPerAssembly = 100;

void ScreenshotOfTwoThousandBoards(benchmark::State& state)
{
    QTemporaryDir dir;
    render::EngineSession session;
    // The log goes into the temporary folder, which is declared before the session and so outlives
    // it.
    if (!session.start(dir.path() + "/ogre.log")) {
        state.SkipWithError("no GL3+ render system");
        return;
    }
    session.engine()->createScene(session.engine()->mSceneManager);
    {
        // The inner scope makes the layout, boards, assemblies and project go away before the
        // session stops. Within it, declaration order matters: boards point to their assembly and
        // assemblies to the project, so each is destroyed before what it points to.
        render::Project project;
        std::vector<std::unique_ptr<render::Assembly>> assemblies;
        std::vector<std::unique_ptr<render::Board>> boards;
        for (int a = 0; a < kAssemblies; ++a) {
            auto assembly = std::make_unique<render::Assembly>(&project);
            assembly->set({720, 600, 560});
            // Assemblies are 600 wide and 700 apart, which leaves a gap of 100 between neighbours.
            assembly->setPosition(0, 700.0f * static_cast<float>(a), 0);
            assembly->update(render::Object::AllPending);
            for (int b = 0; b < kBoardsPerAssembly; ++b) {
                auto board = std::make_unique<render::Board>(assembly.get());
                board->set({500, 18, 400});
                // Boards are 18 wide but only 5 apart, so they overlap; all 100 span 99 * 5 + 18 =
                // 513, less than the 600 of the assembly.
                board->setPosition(0, 5.0f * static_cast<float>(b), 0);
                board->setTemporaryColorMaterial(QColor(200, 120, 60));
                board->update(render::Object::AllPending);
                boards.push_back(std::move(board));
            }
            assemblies.push_back(std::move(assembly));
        }
        render::ViewLayout layout(nullptr, false);
        layout.initialize();
        layout.resize(800, 600);
        layout.show();
        // Delivers the pending show and resize events now, so that they are not handled during the
        // first measured picture.
        QCoreApplication::processEvents();
        for (auto _ : state)
            benchmark::DoNotOptimize(ViewUtils::getScreenshot(&project, &layout, QSize(512, 512)));
        state.counters["boards"] = kAssemblies * kBoardsPerAssembly;
    }
    session.stop();
}

BENCHMARK(ScreenshotOfTwoThousandBoards)->Unit(benchmark::kMillisecond);

} // namespace
