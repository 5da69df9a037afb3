// One keystroke in the name field of the project panel while a project of 2,000 boards is open,
// read back from the application database: the name check against the customer's other
// projects and the project update it applies.

#include "../../tests/projects/ApplicationDatabase.h"
#include "AlternatingKeystroke.h"
#include "LargeProject.h"

#include "Forms/ProjectForm.h"
#include "Model/CModel.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "SchemaCheck.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "ui/UiResources.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace
{

void ProjectNameKeystroke(benchmark::State& state)
{
    initUiResources();
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"))};
    ModelStore::install(&store);
    const int customer = application.addCustomer("Bench");
    application.addProject("Other", customer);
    CController* controller = CController::getController();
    controller->setVerifier(nullptr);
    controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
    LargeProject::load(*controller, LargeProject::kAssemblies, LargeProject::kBoardsPerAssembly, customer);
    {
        ProjectForm panel;
        panel.show();
        int commands = 0;
        QObject::connect(controller, &IController::ModelChanged, &panel, [&commands] { ++commands; });
        auto* name = panel.findChild<QLineEdit*>("projectNameEdit");
        name->setCursorPosition(name->text().size());
        AlternatingKeystroke keystroke(name);
        for (auto _ : state)
            keystroke.press();
        // One project update per keystroke, or the figure means nothing.
        state.counters["commands per keystroke"] =
            static_cast<double>(commands) / static_cast<double>(state.iterations());
    }
    controller->newModel();
    ModelStore::install(nullptr);
}

} // namespace

BENCHMARK(ProjectNameKeystroke)->Unit(benchmark::kMillisecond)->MinTime(2.0);
