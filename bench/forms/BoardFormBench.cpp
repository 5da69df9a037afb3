// One keystroke in the name field of the board panel in a project of 2,000 boards read back
// from its database: the board update it applies, the change broadcast and the panel's reload.

#include "AlternatingKeystroke.h"
#include "LargeProject.h"
#include "ProjectDatabase.h"

#include "Forms/BoardForm.h"
#include "Model/CModel.h"
#include "Shell/Config.h"
#include "commands/CActionInfo.h"
#include "commands/CController.h"
#include "ui/UiResources.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

void BoardNameKeystroke(benchmark::State& state)
{
    initUiResources();
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    ProjectDatabase database;
    CController* controller = CController::getController();
    controller->setVerifier(nullptr);
    controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
    LargeProject::load(*controller);
    auto* model = static_cast<CModel*>(controller->accessModel());
    int id = -1;
    CAssembly* assembly = model->getCurrentProject()->getAssemblyByNumber(LargeProject::kAssemblies / 2, id);
    model->setCurrentItem(assembly->getBoardByNumber(LargeProject::kBoardsPerAssembly / 2, id));
    {
        BoardForm panel(nullptr, eBoardInAssembly);
        panel.show();
        auto* name = panel.findChild<QWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit");
        name->setCursorPosition(name->text().size());
        int broadcasts = 0;
        QObject::connect(controller, &IController::ModelChanged, &panel, [&broadcasts] { ++broadcasts; });
        AlternatingKeystroke keystroke(name);
        for (auto _ : state) {
            keystroke.press();
            panel.Update({CActionInfo(eBoardInAssembly)});
        }
        // One board update per keystroke, or the figure means nothing.
        state.counters["broadcasts per keystroke"] =
            static_cast<double>(broadcasts) / static_cast<double>(state.iterations());
    }
    controller->newModel();
}

} // namespace

BENCHMARK(BoardNameKeystroke)->Unit(benchmark::kMillisecond)->MinTime(2.0);
