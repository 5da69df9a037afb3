// One keystroke in the name field of the board panel in a project of 2,000 boards read back
// from its database: the board update it applies, the change broadcast and the panel's reload.

#include "ProjectDatabase.h"

#include "Forms/BoardForm.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Shell/Config.h"
#include "commands/CActionInfo.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/UiResources.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kAssemblies = 20;
constexpr int kBoardsPerAssembly = 100;

class SilentPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int, int escapeButton) override { return escapeButton; }
    void warn(const QString&, const QString&) override {}
    void inform(const QString&, const QString&) override {}
};

void loadLargeProject(CController& controller)
{
    auto* project = new CProject;
    project->setName("Large");
    project->setProjectDimension({100000, 100000, 100000});
    for (int a = 0; a < kAssemblies; ++a) {
        auto* assembly = new CAssembly;
        assembly->setName("Assembly " + std::to_string(a));
        assembly->setDimensions({5000, 5000, 5000});
        project->insertAssembly(assembly, -1);
        for (int b = 0; b < kBoardsPerAssembly; ++b) {
            auto* board = new CBoard;
            board->setName("Board " + std::to_string(b));
            board->setDimensions({500, 18, 400});
            assembly->insertBoard(board, -1);
        }
    }
    controller.newModel();
    static_cast<CModel*>(controller.accessModel())->setCurrentProject(project);
    controller.saveModel();
    controller.loadModel(0, controller.accessModel()->getCurrentProject()->getId());
}

void BoardNameKeystroke(benchmark::State& state)
{
    initUiResources();
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    ProjectDatabase database;
    CController* controller = CController::getController();
    controller->setVerifier(nullptr);
    controller->setPrompt(std::make_unique<SilentPrompt>());
    loadLargeProject(*controller);
    auto* model = static_cast<CModel*>(controller->accessModel());
    int id = -1;
    CAssembly* assembly = model->getCurrentProject()->getAssemblyByNumber(kAssemblies / 2, id);
    model->setCurrentItem(assembly->getBoardByNumber(kBoardsPerAssembly / 2, id));
    {
        BoardForm panel(nullptr, eBoardInAssembly);
        panel.show();
        auto* name = panel.findChild<QWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit");
        name->setCursorPosition(name->text().size());
        int broadcasts = 0;
        QObject::connect(controller, &IController::ModelChanged, &panel, [&broadcasts] { ++broadcasts; });
        bool add = true;
        for (auto _ : state) {
            // Typing and deleting in turn keeps the name's length.
            if (add)
                QTest::keyClick(name, Qt::Key_X);
            else
                QTest::keyClick(name, Qt::Key_Backspace);
            add = !add;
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
