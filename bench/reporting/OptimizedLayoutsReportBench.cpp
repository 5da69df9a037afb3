// The optimized layouts report over a project of 1,000 boards in two sheet materials, the
// material groups accepted as offered: the engine run of the report's hidden layout widget
// alone (the baseline), launch up to the report shown with every page built, and the PDF of
// every layout saved, with the peak resident memory growth while the report is open.
// Goals: pages under 50 ms a sheet beyond the engine run, PDF under 150 ms a layout, memory
// under 3 MB a sheet.

#include "../../tests/commands/ProjectDatabase.h"
#include "../../tests/model/ProjectFixture.h"
#include "../support/LargeProject.h"
#include "NullBoardRenderSide.h"

#include "Model/CAssembly.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Shell/Config.h"
#include "commands/AddNewMaterialCommand.h"
#include "commands/CController.h"
#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/optimized-layouts-report/OptimizedLayoutsReportDialog.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kBoards = 1000;

// Names the PDF file and keeps quiet.
class FilePrompt : public LargeProject::SilentPrompt
{
public:
    QString saveFileName(const QString&, const QString&, const QString&) override { return file; }
    QString file;
};

// Kilobytes of the process's resident set: "VmRSS" now, "VmHWM" its peak.
long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').front().toLong();
    return 0;
}

// Starts the peak anew at the current resident set.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct TwoMaterialProject
{
    TwoMaterialProject()
    {
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        CBoard::setRenderSide(&renderSide);
        controller = CController::getController();
        auto owned = std::make_unique<FilePrompt>();
        prompt = owned.get();
        controller->setPrompt(std::move(owned));
        controller->newModel();
        const int materials[] = {addMaterial("Birch ply"), addMaterial("MDF")};
        auto* project = new CProject;
        project->setName("Workshop");
        project->setUnits(eUnits::eMetric);
        project->setProjectDimension({100000, 100000, 100000});
        CAssembly* assembly = nullptr;
        for (int b = 0; b < kBoards; ++b) {
            if (b % 100 == 0) {
                assembly = new CAssembly;
                assembly->setName("Cabinet " + std::to_string(b / 100));
                assembly->setDimensions({5000, 5000, 5000});
                project->insertAssembly(assembly, -1);
            }
            CBoard* board = fixture::board("Board " + std::to_string(b), eDepth, {100.0 + b % 300, 200.0 + b % 700, 18});
            board->setTextureId(materials[b % 2]);
            assembly->insertBoard(board, -1);
        }
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
    }

    ~TwoMaterialProject()
    {
        ModalDialogs::install(nullptr);
        controller->newModel();
        CBoard::setRenderSide(nullptr);
    }

    int addMaterial(const QString& name)
    {
        auto* command = new AddNewMaterialCommand;
        command->m_name = name;
        command->m_type = 1;
        command->m_width = 1220;
        command->m_length = 2440;
        command->m_thickness = 18;
        command->m_units = eUnits::eMetric;
        command->m_grainDirection = 2;
        int id = 0;
        const auto connection = QObject::connect(controller, &IController::ModelChanged,
                                                 [&id](const std::vector<CActionInfo>& records) {
                                                     id = records.front().getDetails()->getIdentifier()->ids.at(0);
                                                 });
        controller->executeCommand(command, nullptr);
        QObject::disconnect(connection);
        return id;
    }

    ProjectDatabase database;
    NullBoardRenderSide renderSide;
    CController* controller = nullptr;
    FilePrompt* prompt = nullptr;
};

// The groups as the material groups widget offers them.
void queueOfferedGroups(CuttingLayoutWidget& widget)
{
    QDialog dialog;
    auto* groups = new MaterialOptimizationWidget(&dialog);
    groups->displayInDialog(dialog);
    for (int index = 0; index < groups->getGroupCount(); ++index) {
        int sizeId = -1;
        std::vector<CBoard*> boards;
        HeightWidth size;
        MaterialOptimizationWidget::Pieces offcuts;
        if (groups->getGroupParams(index, sizeId, boards, size, offcuts))
            widget.addOptimizationGroup(sizeId, boards, size, offcuts);
    }
}

// Accepts the groups dialog; the report, once shown, is handed to the step.
void answerModals(const std::function<void(OptimizedLayoutsReportDialog&)>& step)
{
    ModalDialogs::install([step](QDialog& dialog) {
        if (dialog.findChild<MaterialOptimizationWidget*>())
            return int(QDialog::Accepted);
        if (auto* report = qobject_cast<OptimizedLayoutsReportDialog*>(&dialog)) {
            report->show();
            step(*report);
        }
        return int(QDialog::Rejected);
    });
}

void BM_EngineRunOfTheHiddenWidget(benchmark::State& state)
{
    TwoMaterialProject project;
    int sheets = 0;
    for (auto _ : state) {
        CuttingLayoutWidget widget;
        widget.hide();
        queueOfferedGroups(widget);
        widget.refreshOptimizeTreeView();
        widget.startOptimization(false);
        sheets = widget.results.count();
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_EngineRunOfTheHiddenWidget)->Unit(benchmark::kMillisecond)->Iterations(3);

// Timed from launch until the report is shown; the memory is the peak above the resident set
// at launch, read while the report is open.
void BM_LaunchWithEveryPageBuilt(benchmark::State& state)
{
    TwoMaterialProject project;
    int sheets = 0;
    long startKb = 0;
    long growthKb = 0;
    QElapsedTimer clock;
    answerModals([&](OptimizedLayoutsReportDialog& report) {
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        sheets = report.pageCount();
        growthKb = statusKb("VmHWM:") - startKb;
    });
    for (auto _ : state) {
        resetPeak();
        startKb = statusKb("VmRSS:");
        clock.start();
        OptimizedLayoutsReportDialog::launch(nullptr);
    }
    state.counters["sheets"] = sheets;
    state.counters["peak_growth_MB_per_sheet"] = sheets ? growthKb / 1024.0 / sheets : 0.0;
}
BENCHMARK(BM_LaunchWithEveryPageBuilt)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_SaveEveryLayoutAsPdf(benchmark::State& state)
{
    TwoMaterialProject project;
    QTemporaryDir folder;
    project.prompt->file = folder.filePath(QStringLiteral("layouts.pdf"));
    int sheets = 0;
    answerModals([&](OptimizedLayoutsReportDialog& report) {
        sheets = report.pageCount();
        for (auto _ : state)
            report.form().saveButton->click();
    });
    OptimizedLayoutsReportDialog::launch(nullptr);
    state.counters["layouts"] = sheets;
    state.counters["PDF_MB"] = QFile(project.prompt->file).size() / 1048576.0;
}
BENCHMARK(BM_SaveEveryLayoutAsPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
